-- The results sheet's warning that the air side was rated outside the data of
-- its fin correlation (%1: the groups held at the data's edge), in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (224, 224000, 'Lato aria: la geometria è fuori dai dati della correlazione dell''aletta (%1); i valori sono tenuti al limite dei dati.');
INSERT INTO English VALUES (224, 224000, 'Air side: the geometry lies outside the data of the fin correlation (%1); the values are held at the edge of the data.');
COMMIT;
