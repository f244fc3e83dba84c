-- The revision stamp of a stored calculation: 1 when its row is added, one
-- more at every save over it. A save in place writes only over the stamp the
-- screen loaded, checked inside the save's own transaction; otherwise another
-- user (OPERATORE) stored it meanwhile, at ORASALVATAGGIO (local date and
-- time, yyyy-MM-dd HH:mm:ss), and the user is asked what to do. Rows stored
-- before these columns existed hold NULL, read as stamp 0.
ALTER TABLE CALCOLI ADD COLUMN TIMBRO INTEGER;
ALTER TABLE CALCOLI ADD COLUMN ORASALVATAGGIO TEXT;
ALTER TABLE CALCOLICOND ADD COLUMN TIMBRO INTEGER;
ALTER TABLE CALCOLICOND ADD COLUMN ORASALVATAGGIO TEXT;
ALTER TABLE CALCOLIEVAP ADD COLUMN TIMBRO INTEGER;
ALTER TABLE CALCOLIEVAP ADD COLUMN ORASALVATAGGIO TEXT;
