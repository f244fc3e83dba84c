-- Texts of the data sheets printed from the coil screens: a weight the
-- construction rules could not give.
BEGIN;
INSERT INTO Italiano VALUES (186, 186140, 'le regole costruttive non hanno potuto calcolare il peso della batteria');
INSERT INTO English VALUES (186, 186140, 'the construction rules could not weigh the coil');
COMMIT;
