-- Texts of the header sizing that ends a coil's rating, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (168, 168070, 'Non è stato possibile dimensionare i collettori: %1');
INSERT INTO English VALUES (168, 168070, 'The headers could not be sized: %1');
COMMIT;
