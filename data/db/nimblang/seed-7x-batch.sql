-- Texts of the batch and selection screens: dry cooler, multiple calculations, steam-condensate systems,
-- capacity analysis and heat recovery.
BEGIN;
INSERT INTO Italiano VALUES (215, 215000, 'Inserire la perdita di carico ammessa per il liquido (Dp liquido, kPa)');
INSERT INTO English VALUES (215, 215000, 'Enter the liquid pressure drop allowed (Dp liquid, kPa)');
INSERT INTO Italiano VALUES (215, 215010, 'SPL totale');
INSERT INTO English VALUES (215, 215010, 'Total SPL');
INSERT INTO Italiano VALUES (215, 215020, 'Segnare nella colonna di stampa la riga da salvare come offerta');
INSERT INTO English VALUES (215, 215020, 'Mark the row to save as an offer in the print column');
INSERT INTO Italiano VALUES (215, 215030, 'Offerta n. %1 salvata');
INSERT INTO English VALUES (215, 215030, 'Offer no. %1 saved');
INSERT INTO Italiano VALUES (215, 215040, 'La perdita di carico del liquido supera quella richiesta nelle righe: %1');
INSERT INTO English VALUES (215, 215040, 'The liquid pressure drop exceeds the one required in rows: %1');
INSERT INTO Italiano VALUES (215, 215050, 'Nessun intervallo da calcolare: in almeno una riga (%1) inserire un valore "A" diverso da "Da".');
INSERT INTO English VALUES (215, 215050, 'Nothing to sweep: in at least one row (%1) give a "To" different from "From".');
INSERT INTO Italiano VALUES (215, 215060, 'Il progetto si salva quando si stampa: ogni stampa lo registra come nuovo progetto.');
INSERT INTO English VALUES (215, 215060, 'The project is saved when it is printed: each print stores it as a new project.');
INSERT INTO Italiano VALUES (215, 215070, 'ventilatori %1');
INSERT INTO English VALUES (215, 215070, 'fans %1');
COMMIT;
