-- Texts of the results sheet's warning of the figures shown in red, in Italian
-- and English.
BEGIN;
INSERT INTO Italiano VALUES (241, 241000, 'Valori in rosso, fuori dai limiti:');
INSERT INTO English VALUES (241, 241000, 'Values in red, outside their limits:');
INSERT INTO Italiano VALUES (241, 241010, '%1 %2: %3');
INSERT INTO English VALUES (241, 241010, '%1 %2: %3');
INSERT INTO Italiano VALUES (241, 241020, 'il gas surriscaldato entra a %1 °C');
INSERT INTO English VALUES (241, 241020, 'the superheated gas enters at %1 °C');
COMMIT;
