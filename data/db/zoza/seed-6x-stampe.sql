-- A queued calculation keeps a full copy of what its data sheet prints (the
-- three records, the settings, the document's and the offer's values) as
-- JSON text, so that print-all prints each row from its own copy.
ALTER TABLE STAMPATEMP ADD COLUMN DATICALCOLO TEXT;
-- A calculation's results keep the sheet its last print printed: its
-- language, layout and full copy (the print-queue row's DATICALCOLO), which
-- "Stampa Tutti" prints. Added at the end, where the upgrade of an older
-- file adds them too.
ALTER TABLE RISULTATI ADD COLUMN LANGUAGE TEXT;
ALTER TABLE RISULTATI ADD COLUMN REPORT TEXT;
ALTER TABLE RISULTATI ADD COLUMN DATICALCOLO TEXT;
-- Each program's print-all queue is its own: the key of the program that
-- queued the row. A program that ends empties the key of its rows, which then
-- pass to the user's next print-all, as rows queued before the key was kept.
ALTER TABLE STAMPATEMP ADD COLUMN SESSIONE TEXT;
