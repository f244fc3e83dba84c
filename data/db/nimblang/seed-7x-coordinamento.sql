-- The reference of a price-list line on the printed offer, in the print language.
BEGIN;
INSERT INTO Italiano VALUES (251, 251000, 'Rif.:');
INSERT INTO English VALUES (251, 251000, 'Ref:');
COMMIT;
-- The optimisation form's length step and extra tube rows.
BEGIN;
INSERT INTO Italiano VALUES (251, 251010, 'Extra tubo');
INSERT INTO English VALUES (251, 251010, 'Extra tubes');
INSERT INTO Italiano VALUES (251, 251020, 'passo');
INSERT INTO English VALUES (251, 251020, 'step');
COMMIT;
