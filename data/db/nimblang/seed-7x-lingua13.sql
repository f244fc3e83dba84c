-- What the reference letter of an air flow's unit means, shown where a
-- screen writes Sm³/h, Nm³/h or Em³/h; %1 is the unit as written there.
BEGIN;
INSERT INTO Italiano VALUES (285, 285000, '%1: portata standard, aria secca a 20 °C e 1,013 bar');
INSERT INTO English VALUES (285, 285000, '%1: standard flow, dry air at 20 °C and 1.013 bar');
INSERT INTO Italiano VALUES (285, 285010, '%1: portata normale, aria secca a 0 °C e 1,013 bar');
INSERT INTO English VALUES (285, 285010, '%1: normal flow, dry air at 0 °C and 1.013 bar');
INSERT INTO Italiano VALUES (285, 285020, '%1: portata effettiva, l''aria all''ingresso alla sua temperatura, umidità e pressione');
INSERT INTO English VALUES (285, 285020, '%1: actual flow, the air at the inlet at its own temperature, humidity and pressure');
COMMIT;
