-- Texts of the tube wall the design rules give a batch row: the row's notice
-- and the multi-calculation's closing list, the steam-condensate results'
-- column that shows it, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (236, 236000, 'Parete del tubo cambiata da %1 a %2 mm: %3');
INSERT INTO English VALUES (236, 236000, 'Tube wall changed from %1 to %2 mm: %3');
INSERT INTO Italiano VALUES (236, 236010, 'Le regole di progetto hanno cambiato la parete del tubo delle righe:
%1');
INSERT INTO English VALUES (236, 236010, 'The design rules changed the tube wall of rows:
%1');
INSERT INTO Italiano VALUES (236, 236020, 'Note');
INSERT INTO English VALUES (236, 236020, 'Notes');
COMMIT;
