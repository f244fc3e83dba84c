-- A queued calculation keeps a full copy of what its data sheet prints (the
-- three records, the settings, the document's and the offer's values) as
-- JSON text, so that print-all prints each row from its own copy.
ALTER TABLE STAMPATEMP ADD COLUMN DATICALCOLO TEXT;
