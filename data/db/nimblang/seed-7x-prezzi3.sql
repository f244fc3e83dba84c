-- Texts of the price list: the question before lines not saved are replaced
-- by another list or cleared, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (229, 229000, 'Il listino prezzi ha righe non salvate. Salvarle prima di sostituirle?');
INSERT INTO English VALUES (229, 229000, 'The price list has lines that are not saved. Save them before they are replaced?');
COMMIT;
