-- Texts of the capacity analysis: the range captions, the liquid flow in
-- gallons, and what a run says when it cannot start or a point gives no
-- result.
BEGIN;
INSERT INTO Italiano VALUES (29, 29100, 'Da');
INSERT INTO Italiano VALUES (29, 29110, 'A');
INSERT INTO Italiano VALUES (29, 29120, 'Passo');
INSERT INTO Italiano VALUES (29, 29130, 'Portata (GPM)');
INSERT INTO Italiano VALUES (29, 29140, 'Nessuna batteria da analizzare: i dati del calcolo o il suo fluido non si sono potuti leggere. Tornare alla schermata di calcolo e controllare il fluido.');
INSERT INTO Italiano VALUES (29, 29150, 'L''analisi ha %1 punti: se ne calcolano al massimo %2. Allargare i passi.');
INSERT INTO Italiano VALUES (29, 29160, 'Punti senza un risultato utilizzabile (non riportati nella tabella):');
INSERT INTO Italiano VALUES (29, 29170, 'Punto %1: %2');
INSERT INTO Italiano VALUES (29, 29180, 'stato %1');
INSERT INTO Italiano VALUES (29, 29190, 'il refrigerante non ha uno stato di saturazione a questa pressione');
INSERT INTO Italiano VALUES (29, 29195, 'il liquido dal condensatore non può alimentare la batteria a questa pressione');
INSERT INTO Italiano VALUES (202, 202510, 'nessuno spessore dei tubi della batteria regge questa pressione');
INSERT INTO English VALUES (29, 29100, 'From');
INSERT INTO English VALUES (29, 29110, 'To');
INSERT INTO English VALUES (29, 29120, 'Step');
INSERT INTO English VALUES (29, 29130, 'Flow (GPM)');
INSERT INTO English VALUES (29, 29140, 'No coil to analyse: the calculation''s data or its fluid could not be read. Go back to the calculation screen and check the fluid.');
INSERT INTO English VALUES (29, 29150, 'The analysis has %1 points: at most %2 are calculated. Make the steps larger.');
INSERT INTO English VALUES (29, 29160, 'Points without a usable result (not listed in the table):');
INSERT INTO English VALUES (29, 29170, 'Point %1: %2');
INSERT INTO English VALUES (29, 29180, 'status %1');
INSERT INTO English VALUES (29, 29190, 'the refrigerant has no saturation state at this pressure');
INSERT INTO English VALUES (29, 29195, 'the liquid from the condenser cannot feed the coil at this pressure');
INSERT INTO English VALUES (202, 202510, 'no tube wall of the coil holds this pressure');
COMMIT;
