-- Texts of the batch screens' prints and workbooks.
BEGIN;
INSERT INTO Italiano VALUES (201, 201900, 'Le cartelle di lavoro si scrivono solo in formato .xlsx');
INSERT INTO English VALUES (201, 201900, 'Workbooks are written as .xlsx only');
INSERT INTO Italiano VALUES (201, 201910, 'La griglia è stata scritta in %1');
INSERT INTO English VALUES (201, 201910, 'The grid was written to %1');
INSERT INTO Italiano VALUES (201, 201920, 'Il calcolo non può partire: il motore rifiuta la prima riga (il suo gas o il suo liquido non è noto). Non è stato calcolato nulla.');
INSERT INTO English VALUES (201, 201920, 'The calculation cannot start: the engine refuses the first row (its gas or its liquid is not known). Nothing was calculated.');
COMMIT;
