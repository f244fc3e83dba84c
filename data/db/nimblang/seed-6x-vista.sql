-- Texts of the coil-calculation base view and its run dialog, in Italian and
-- English.
BEGIN;
INSERT INTO Italiano VALUES (168, 168000, 'Elaborazione dati ...');
INSERT INTO English VALUES (168, 168000, 'Data processing ...');
INSERT INTO Italiano VALUES (168, 168010, '%1: %2');
INSERT INTO English VALUES (168, 168010, '%1: %2');
INSERT INTO Italiano VALUES (168, 168030, 'Il calcolo non ha dato risultati.');
INSERT INTO English VALUES (168, 168030, 'The calculation gave no result.');
INSERT INTO Italiano VALUES (168, 168050, 'Questi calcoli del progetto non hanno il foglio della loro stampa e non vengono stampati: %1. Stampateli una volta dalla loro schermata.');
INSERT INTO English VALUES (168, 168050, 'These calculations of the project have no sheet kept from their print and are not printed: %1. Print each of them once from its own screen.');
COMMIT;
