-- The print queue keeps the two fouling factors each in a column of its own
-- (FOULINGTUBI tube side, FOULINGARIA air side, m2K/W) and the air-side
-- working pressure always in bar (PRESSIONE), beside the unit it was entered
-- in (UNITAPRESSIONE). The packed FOULING column is no longer written.
ALTER TABLE STAMPATEMP ADD COLUMN FOULINGTUBI REAL;
ALTER TABLE STAMPATEMP ADD COLUMN FOULINGARIA REAL;

-- The queued rows of one user and report type (the print-all report reads
-- them, then deletes them).
INSERT INTO QUERY_SALVATE VALUES
  ('CODA DI STAMPA', 'SELECT * FROM STAMPATEMP WHERE OPERATORE = ?1 AND TIPOST = ?2');
