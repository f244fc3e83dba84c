-- The kinds of document a result grid's printed file names: each screen's
-- grid print its own, apart from the screen's data sheets and reports.
BEGIN;
INSERT INTO Italiano VALUES (284, 284000, 'Griglia calcoli multipli');
INSERT INTO English VALUES (284, 284000, 'Multiple calculations grid');
INSERT INTO Italiano VALUES (284, 284010, 'Griglia analisi resa');
INSERT INTO English VALUES (284, 284010, 'Capacity analysis grid');
INSERT INTO Italiano VALUES (284, 284020, 'Griglia sistemi vapore-condensa');
INSERT INTO English VALUES (284, 284020, 'Steam and condensate systems grid');
INSERT INTO Italiano VALUES (284, 284030, 'Griglia ottimizzazione');
INSERT INTO English VALUES (284, 284030, 'Optimisation grid');
INSERT INTO Italiano VALUES (284, 284040, 'Griglia dry cooler');
INSERT INTO English VALUES (284, 284040, 'Dry cooler grid');
COMMIT;
-- The geometries whose stored description holds words, by IDGEOMETRIA.
BEGIN;
INSERT INTO Italiano VALUES (284, 284113, 'P60L 60x30 5/8 in linea');
INSERT INTO English VALUES (284, 284113, 'P60L 60x30 5/8 in line');
INSERT INTO Italiano VALUES (284, 284186, 'P60L 60x30 5/8 in linea');
INSERT INTO English VALUES (284, 284186, 'P60L 60x30 5/8 in line');
INSERT INTO Italiano VALUES (284, 284196, 'P40FE 40x34.64 16 mm acciaio');
INSERT INTO English VALUES (284, 284196, 'P40FE 40x34.64 16 mm steel');
INSERT INTO Italiano VALUES (284, 284205, 'P40 40x34.64 16 mm acciaio zincato');
INSERT INTO English VALUES (284, 284205, 'P40 40x34.64 16 mm galvanised steel');
INSERT INTO Italiano VALUES (284, 284206, 'P40 40x34.64 16 mm inox');
INSERT INTO English VALUES (284, 284206, 'P40 40x34.64 16 mm stainless steel');
INSERT INTO Italiano VALUES (284, 284207, 'P40 40x34.64 5/8 cupronichel');
INSERT INTO English VALUES (284, 284207, 'P40 40x34.64 5/8 copper-nickel');
INSERT INTO Italiano VALUES (284, 284220, 'Tubo liscio 5/8 40x34.64');
INSERT INTO English VALUES (284, 284220, 'Smooth tube 5/8 40x34.64');
INSERT INTO Italiano VALUES (284, 284221, 'Alettato spiroidale 1 60x52');
INSERT INTO English VALUES (284, 284221, 'Spiral fin 1 60x52');
COMMIT;
