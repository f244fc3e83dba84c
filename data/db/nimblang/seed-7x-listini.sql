-- Texts of the price list and its printouts: the question before closing
-- with lines not saved, the volume column, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (221, 221000, 'Il listino prezzi ha righe non salvate. Salvarle prima di uscire?');
INSERT INTO English VALUES (221, 221000, 'The price list has lines that are not saved. Save them before leaving?');
INSERT INTO Italiano VALUES (221, 221010, 'Volume (l)');
INSERT INTO English VALUES (221, 221010, 'Volume (l)');
COMMIT;
