-- Texts of the multi-calculation screen's print-all.
BEGIN;
INSERT INTO Italiano VALUES (199, 199710, 'Nessuna riga calcolata è spuntata per la stampa.');
INSERT INTO Italiano VALUES (199, 199720, 'Queste righe non sono state memorizzate e non sono state stampate: %1');
INSERT INTO English VALUES (199, 199710, 'No calculated row is checked for printing.');
INSERT INTO English VALUES (199, 199720, 'These rows could not be stored and were not printed: %1');
COMMIT;
