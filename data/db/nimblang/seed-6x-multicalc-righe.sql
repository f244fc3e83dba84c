-- Texts of the multi-calculation screen: rows built on their own
-- construction, evaporator rows' inlet state, the liquid series searched by flow.
BEGIN;
INSERT INTO Italiano VALUES (199, 199510, '%1 %2 non è negli elenchi della costruzione');
INSERT INTO Italiano VALUES (199, 199520, 'Titolo in ingresso non valido: il liquido dal condensatore (%1 °C) non è più caldo dell''evaporazione (%2 °C)');
INSERT INTO Italiano VALUES (199, 199530, 'La serie sul liquido non raggiunge la temperatura di mandata di %1 °C: nessuna portata fra %2 e %3 l/h la dà.');
INSERT INTO Italiano VALUES (199, 199540, 'Alettata');
INSERT INTO Italiano VALUES (199, 199550, 'Aletta spiroidale');
INSERT INTO English VALUES (199, 199510, '%1 %2 is not in the construction lists');
INSERT INTO English VALUES (199, 199520, 'Inlet vapour quality not valid: the liquid from the condenser (%1 °C) is not warmer than the evaporating temperature (%2 °C)');
INSERT INTO English VALUES (199, 199530, 'The liquid series cannot reach the supply temperature of %1 °C: no flow between %2 and %3 l/h gives it.');
INSERT INTO English VALUES (199, 199540, 'Finned');
INSERT INTO English VALUES (199, 199550, 'Spiral fin');
COMMIT;
