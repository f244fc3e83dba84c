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
