-- Texts of the database layer's own error boxes (the composed box's labels,
-- a coil database or a file that cannot be opened, the provider's error
-- record) and of file dialog filters, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (230, 230000, 'Errore:');
INSERT INTO English VALUES (230, 230000, 'Error:');
INSERT INTO Italiano VALUES (230, 230010, 'Messaggio:');
INSERT INTO English VALUES (230, 230010, 'Msg:');
INSERT INTO Italiano VALUES (230, 230020, 'Descrizione:');
INSERT INTO English VALUES (230, 230020, 'Description:');
INSERT INTO Italiano VALUES (230, 230030, 'Impossibile aprire %1: il programma si ferma.');
INSERT INTO English VALUES (230, 230030, 'unable to open %1. Program stops execution');
INSERT INTO Italiano VALUES (230, 230040, 'Il file ''%1'' non si trova.');
INSERT INTO English VALUES (230, 230040, 'Could not find file ''%1''.');
INSERT INTO Italiano VALUES (230, 230050, 'Il driver PostgreSQL di Qt (QPSQL) non è installato.');
INSERT INTO English VALUES (230, 230050, 'The PostgreSQL driver of Qt (QPSQL) is not installed.');
INSERT INTO Italiano VALUES (230, 230060, 'Criterio non valido ''%1'': %2');
INSERT INTO English VALUES (230, 230060, 'Invalid criteria ''%1'': %2');
INSERT INTO Italiano VALUES (230, 230070, 'ErrorRecord:  HResult: 0x%1
Descrizione: %2
Origine: %3
File: %4, riga: %5');
INSERT INTO English VALUES (230, 230070, 'ErrorRecord:  HResult: 0x%1
Description: %2
Source: %3
File: %4, Line: %5');
INSERT INTO Italiano VALUES (230, 230100, 'Immagini bitmap (*.bmp)');
INSERT INTO English VALUES (230, 230100, 'Bitmap files (*.bmp)');
INSERT INTO Italiano VALUES (230, 230110, 'Disegni AutoCAD R12 (*.dwg)');
INSERT INTO English VALUES (230, 230110, 'AutoCAD R12 files (*.dwg)');
COMMIT;
-- A fin's profile in the fin lists, by its code (ALETTE.PROFILO).
BEGIN;
INSERT INTO Italiano VALUES (230, 230200, 'liscia');
INSERT INTO English VALUES (230, 230200, 'plain');
INSERT INTO Italiano VALUES (230, 230201, 'ondulata');
INSERT INTO English VALUES (230, 230201, 'wavy');
INSERT INTO Italiano VALUES (230, 230202, 'spiroidale');
INSERT INTO English VALUES (230, 230202, 'spiral');
COMMIT;
