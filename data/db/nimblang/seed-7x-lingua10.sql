-- Names of the fluid kinds of the PED category calculation, shown after
-- their codes, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (249, 249000, 'Acqua calda (fino a 100 °C)');
INSERT INTO English VALUES (249, 249000, 'Hot water (up to 100 °C)');
INSERT INTO Italiano VALUES (249, 249010, 'Acqua refrigerata');
INSERT INTO English VALUES (249, 249010, 'Chilled water');
INSERT INTO Italiano VALUES (249, 249020, 'Vapore');
INSERT INTO English VALUES (249, 249020, 'Steam');
INSERT INTO Italiano VALUES (249, 249030, 'Refrigerante in condensazione');
INSERT INTO English VALUES (249, 249030, 'Condensing refrigerant');
INSERT INTO Italiano VALUES (249, 249040, 'Espansione diretta');
INSERT INTO English VALUES (249, 249040, 'Direct expansion');
INSERT INTO Italiano VALUES (249, 249050, 'Acqua surriscaldata (oltre 100 °C)');
INSERT INTO English VALUES (249, 249050, 'Superheated water (above 100 °C)');
INSERT INTO Italiano VALUES (249, 249060, 'Olio');
INSERT INTO English VALUES (249, 249060, 'Oil');
COMMIT;
