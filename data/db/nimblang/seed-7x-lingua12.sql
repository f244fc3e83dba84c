-- Texts of the heat-recovery sheet that were written in English only: the
-- inlet air out of the coils' range and the calculation's tolerance.
BEGIN;
INSERT INTO Italiano VALUES (280, 280400, 'Temperatura fuori campo');
INSERT INTO English VALUES (280, 280400, 'Wrong temperature');
INSERT INTO Italiano VALUES (280, 280410, 'Calcolo a tolleranza standard');
INSERT INTO English VALUES (280, 280410, 'Standard calculation tolerance');
INSERT INTO Italiano VALUES (280, 280420, 'Calcolo a tolleranza ridotta');
INSERT INTO English VALUES (280, 280420, 'Reduced tolerance calculation');
INSERT INTO Italiano VALUES (280, 280430, 'Calcolo certificato');
INSERT INTO English VALUES (280, 280430, 'Certified calculation');
COMMIT;
