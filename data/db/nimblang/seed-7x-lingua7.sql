-- Texts the program wrote in one language whatever the user chose: the About
-- command's tooltip and a module's version in the About box, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (246, 246000, 'Informazioni su Zeduz6');
INSERT INTO English VALUES (246, 246000, 'About Zeduz6');
INSERT INTO Italiano VALUES (246, 246010, 'Versione: %1');
INSERT INTO English VALUES (246, 246010, 'Version: %1');
COMMIT;
