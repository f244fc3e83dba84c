-- The price sheet's missing multiplier in an edition whose options keep no
-- default multiplier, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (227, 227000, 'Manca il moltiplicatore dei prezzi: nessun prezzo è stato calcolato. Scriverlo nel campo Moltiplicatore.');
INSERT INTO English VALUES (227, 227000, 'The price multiplier is missing: no price was calculated. Type it into the Multiplier field.');
COMMIT;
