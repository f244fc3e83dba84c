-- Texts of the steam coil: the circuits the calculation itself chooses,
-- named when circuits typed drive the steam past its velocity limit.
BEGIN;
INSERT INTO Italiano VALUES (231, 231000, 'Con %1 circuiti, il numero che il calcolo sceglie da sé con i circuiti a 0, il vapore scorre a %2 m/s (entro %3 m/s) su %4 ranghi.');
INSERT INTO English VALUES (231, 231000, 'With %1 circuits, the count the calculation chooses itself with the circuits at 0, the steam runs at %2 m/s (within %3 m/s) on %4 rows.');
COMMIT;
