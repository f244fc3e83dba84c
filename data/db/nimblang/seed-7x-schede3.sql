-- Texts of the coil data sheets: a steam coil's own title and captions, the
-- condenser's vapour inlet temperature (its unit in its own column), in
-- Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (214, 214300, 'Scheda tecnica batteria a vapore');
INSERT INTO English VALUES (214, 214300, 'Steam coil data sheet');
INSERT INTO Italiano VALUES (214, 214310, 'Fluido');
INSERT INTO English VALUES (214, 214310, 'Fluid');
INSERT INTO Italiano VALUES (214, 214320, 'Portata vapore');
INSERT INTO English VALUES (214, 214320, 'Steam flow');
INSERT INTO Italiano VALUES (214, 214330, 'Temperatura ingresso vapore');
INSERT INTO English VALUES (214, 214330, 'Vapour inlet temperature');
COMMIT;
