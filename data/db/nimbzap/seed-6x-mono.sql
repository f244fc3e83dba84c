-- The maintenance template of the calculation database keeps its schema.
-- Stored calculations keep the two fouling factors each in a column of its
-- own (FOULINGTUBI tube side, FOULINGARIA air side, m2K/W), exactly as
-- entered. The packed column 17 (air x 100000 + tube) is still written for
-- the readers that know only it, and read for rows stored before these
-- columns existed (both NULL).
ALTER TABLE CALCOLI ADD COLUMN FOULINGTUBI REAL;
ALTER TABLE CALCOLI ADD COLUMN FOULINGARIA REAL;
ALTER TABLE CALCOLICOND ADD COLUMN FOULINGTUBI REAL;
ALTER TABLE CALCOLICOND ADD COLUMN FOULINGARIA REAL;
ALTER TABLE CALCOLIEVAP ADD COLUMN FOULINGTUBI REAL;
ALTER TABLE CALCOLIEVAP ADD COLUMN FOULINGARIA REAL;
