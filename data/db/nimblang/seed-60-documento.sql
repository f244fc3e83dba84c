-- Texts of the calculation document: saving and loading stored calculations.
BEGIN;
INSERT INTO Italiano VALUES (79, 79400, 'Il calcolo non è stato salvato: l''archivio non è stato modificato.');
INSERT INTO Italiano VALUES (79, 79410, 'L''archivio dei calcoli è in uso da un altro programma. Riprovare: nulla è stato modificato.');
INSERT INTO Italiano VALUES (79, 79420, 'Valore non memorizzabile: %1. Il calcolo non è stato salvato.');
INSERT INTO Italiano VALUES (79, 79430, 'Il progetto %1 non esiste più. Salvare il calcolo in un nuovo progetto.');
INSERT INTO Italiano VALUES (79, 79440, 'Il calcolo %1 non esiste più. Salvarlo come nuovo calcolo.');
INSERT INTO Italiano VALUES (79, 79450, 'I risultati non sono validi (calcolo non riuscito, codice %1): ricalcolare prima di salvare.');
INSERT INTO Italiano VALUES (79, 79460, 'Il calcolo %1 non è stato caricato: il modulo e i dati sono rimasti come erano.');
INSERT INTO Italiano VALUES (79, 79470, 'Alcuni valori del calcolo memorizzato non sono stati letti e sono rimasti come erano: %1');
INSERT INTO Italiano VALUES (79, 79480, 'L''archivio dei calcoli non è aperto.');
INSERT INTO Italiano VALUES (79, 79490, 'Il calcolo è stato salvato con i suoi risultati, validi con l''avvertenza del calcolo (codice %1).');
INSERT INTO English VALUES (79, 79400, 'The calculation was not saved: nothing in the database has changed.');
INSERT INTO English VALUES (79, 79410, 'The calculation database is in use by another program. Try again: nothing has been changed.');
INSERT INTO English VALUES (79, 79420, 'A value cannot be stored: %1. The calculation was not saved.');
INSERT INTO English VALUES (79, 79430, 'Project %1 no longer exists. Save the calculation in a new project.');
INSERT INTO English VALUES (79, 79440, 'Calculation %1 no longer exists. Save it as a new calculation.');
INSERT INTO English VALUES (79, 79450, 'The results are not valid (the calculation failed, code %1): calculate again before saving.');
INSERT INTO English VALUES (79, 79460, 'Calculation %1 was not loaded: the form and the data are as they were.');
INSERT INTO English VALUES (79, 79470, 'Some values of the stored calculation could not be read and were left as they were: %1');
INSERT INTO English VALUES (79, 79480, 'The calculation database is not open.');
INSERT INTO English VALUES (79, 79490, 'The calculation was saved with its results, valid with the calculation''s warning (code %1).');
-- The seventh column of the picker's lower lists is the revision's reason.
UPDATE Italiano SET DESCR = 'Motivo revisione' WHERE IDDESCR = 73280;
UPDATE English SET DESCR = 'Reason for revision' WHERE IDDESCR = 73280;
COMMIT;
