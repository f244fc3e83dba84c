-- Texts of the fan selection dialog and of the selection screens.
BEGIN;
INSERT INTO Italiano VALUES (201, 201700, 'Cerca');
INSERT INTO English VALUES (201, 201700, 'Search');
INSERT INTO Italiano VALUES (201, 201710, 'Nessun ventilatore adatto: nessuno resta sotto %1 dB(A) per l''insieme dei ventilatori con angolo delle pale tra 10° e 30° e il rendimento minimo. Alzare il limite di rumore o cambiare i dati.');
INSERT INTO English VALUES (201, 201710, 'No suitable fan: none keeps the whole array below %1 dB(A) with a blade angle between 10° and 30° and the least efficiency. Raise the sound limit or change the data.');
INSERT INTO Italiano VALUES (201, 201720, 'Premente');
INSERT INTO English VALUES (201, 201720, 'Forced');
INSERT INTO Italiano VALUES (201, 201730, 'Aspirante');
INSERT INTO English VALUES (201, 201730, 'Induced');
INSERT INTO Italiano VALUES (201, 201740, 'Impossibile aprire la stampante fax %1: non è stato inviato nulla.');
INSERT INTO English VALUES (201, 201740, 'The fax printer %1 cannot be opened: nothing was sent.');
INSERT INTO Italiano VALUES (201, 201750, 'L''aria entra calda quanto il liquido o più: non può raffreddarlo. Abbassare la temperatura dell''aria o alzare quella del liquido.');
INSERT INTO English VALUES (201, 201750, 'The air enters as warm as the liquid or warmer: it cannot cool it. Lower the air temperature or raise the liquid''s.');
INSERT INTO Italiano VALUES (201, 201760, 'La temperatura di uscita del liquido deve essere inferiore a quella di ingresso.');
INSERT INTO English VALUES (201, 201760, 'The liquid outlet temperature must be below its inlet temperature.');
INSERT INTO Italiano VALUES (201, 201770, 'Stampa');
INSERT INTO English VALUES (201, 201770, 'Print');
COMMIT;
