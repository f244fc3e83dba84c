-- Texts of the batch screens' files and of closing with a batch not saved.
BEGIN;
INSERT INTO Italiano VALUES (266, 266100, 'I calcoli multipli contengono righe non salvate. Salvarle in un file prima di chiudere?');
INSERT INTO English VALUES (266, 266100, 'The multiple calculations hold rows that were not saved. Save them to a file before closing?');
INSERT INTO Italiano VALUES (266, 266110, 'contiene un sistema vapore-condensa, che si apre dalla schermata dei sistemi vapore-condensa');
INSERT INTO English VALUES (266, 266110, 'it holds a steam-condensate system, which opens on the steam-condensate systems screen');
INSERT INTO Italiano VALUES (266, 266120, 'non contiene calcoli multipli');
INSERT INTO English VALUES (266, 266120, 'it holds no multiple calculations');
INSERT INTO Italiano VALUES (266, 266130, 'contiene calcoli multipli, che si aprono dalla schermata dei calcoli multipli');
INSERT INTO English VALUES (266, 266130, 'it holds multiple calculations, which open on the multiple-calculation screen');
INSERT INTO Italiano VALUES (266, 266140, 'non contiene un sistema vapore-condensa');
INSERT INTO English VALUES (266, 266140, 'it holds no steam-condensate system');
COMMIT;
