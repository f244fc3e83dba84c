-- Texts of the coil optimisation screen.
BEGIN;
INSERT INTO Italiano VALUES (169, 169400, 'La portata del liquido della batteria è zero: inserirla prima nel calcolo della batteria.');
INSERT INTO Italiano VALUES (169, 169401, 'n.d.');
INSERT INTO Italiano VALUES (169, 169402, 'La riga %1 non è stata salvata come calcolo: non viene stampata.');
INSERT INTO Italiano VALUES (169, 169403, 'il limite superiore è minore di quello inferiore');
INSERT INTO Italiano VALUES (169, 169404, 'La pagina è stata scritta in %1.');
INSERT INTO Italiano VALUES (169, 169405, 'Impossibile scrivere la pagina in %1.');
INSERT INTO Italiano VALUES (169, 169406, 'La portata d''aria della batteria è zero: inserirla prima nel calcolo della batteria.');
INSERT INTO English VALUES (169, 169400, 'The liquid flow of the coil is zero: enter it on the coil screen first.');
INSERT INTO English VALUES (169, 169401, 'n/a');
INSERT INTO English VALUES (169, 169402, 'Row %1 could not be stored as a calculation: it is not printed.');
INSERT INTO English VALUES (169, 169403, 'the upper bound is below the lower one');
INSERT INTO English VALUES (169, 169404, 'The page was written to %1.');
INSERT INTO English VALUES (169, 169405, 'The page could not be written to %1.');
INSERT INTO English VALUES (169, 169406, 'The air flow of the coil is zero: enter it on the coil screen first.');
COMMIT;
