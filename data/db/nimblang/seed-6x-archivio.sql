-- Texts of the status bar pane that names the calculation database in use.
BEGIN;
INSERT INTO Italiano VALUES (79, 79510, 'Archivio: %1');
INSERT INTO Italiano VALUES (79, 79520, 'Archivio: %1, sola lettura (server non raggiungibile)');
INSERT INTO English VALUES (79, 79510, 'Database: %1');
INSERT INTO English VALUES (79, 79520, 'Database: %1, read only (server out of reach)');
COMMIT;
