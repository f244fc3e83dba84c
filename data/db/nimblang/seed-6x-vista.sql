-- Texts of the coil-calculation base view and its run dialog, in Italian and
-- English.
BEGIN;
INSERT INTO Italiano VALUES (168, 168000, 'Elaborazione dati ...');
INSERT INTO English VALUES (168, 168000, 'Data processing ...');
INSERT INTO Italiano VALUES (168, 168010, '%1: %2');
INSERT INTO English VALUES (168, 168010, '%1: %2');
INSERT INTO Italiano VALUES (168, 168030, 'Il calcolo non ha dato risultati.');
INSERT INTO English VALUES (168, 168030, 'The calculation gave no result.');
INSERT INTO Italiano VALUES (168, 168050, 'Il calcolo %1 non si è potuto caricare: non viene stampato.');
INSERT INTO English VALUES (168, 168050, 'Calculation %1 could not be loaded: it is not printed.');
COMMIT;
