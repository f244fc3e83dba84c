-- The reference of a price-list line on the printed offer, in the print language.
BEGIN;
INSERT INTO Italiano VALUES (251, 251000, 'Rif.:');
INSERT INTO English VALUES (251, 251000, 'Ref:');
COMMIT;
