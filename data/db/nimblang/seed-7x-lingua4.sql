-- What is wrong with a search or filter criterion, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (238, 238000, 'criterio vuoto');
INSERT INTO English VALUES (238, 238000, 'empty criterion');
INSERT INTO Italiano VALUES (238, 238010, 'testo inatteso alla posizione %1');
INSERT INTO English VALUES (238, 238010, 'unexpected text at position %1');
INSERT INTO Italiano VALUES (238, 238020, 'manca '')''');
INSERT INTO English VALUES (238, 238020, 'missing '')''');
INSERT INTO Italiano VALUES (238, 238030, 'nome di campo atteso alla posizione %1');
INSERT INTO English VALUES (238, 238030, 'field name expected at position %1');
INSERT INTO Italiano VALUES (238, 238040, 'NULL atteso dopo IS');
INSERT INTO English VALUES (238, 238040, 'NULL expected after IS');
INSERT INTO Italiano VALUES (238, 238050, 'confronto atteso dopo %1');
INSERT INTO English VALUES (238, 238050, 'comparison expected after %1');
INSERT INTO Italiano VALUES (238, 238060, 'valore atteso dopo %1 %2');
INSERT INTO English VALUES (238, 238060, 'value expected after %1 %2');
INSERT INTO Italiano VALUES (238, 238070, 'l''elenco non ha la colonna %1');
INSERT INTO English VALUES (238, 238070, 'the list has no column %1');
COMMIT;
