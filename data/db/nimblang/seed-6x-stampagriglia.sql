-- Texts of the result-grid printing of the batch screens: printers that
-- cannot be opened, files not written, the file dialogs' filters.
BEGIN;
INSERT INTO Italiano VALUES (29, 29200, 'Impossibile aprire la stampante %1: non è stato stampato nulla. Controllare la stampante fax nelle opzioni generali.');
INSERT INTO Italiano VALUES (29, 29210, 'Nessuna stampante predefinita: non è stato stampato nulla.');
INSERT INTO Italiano VALUES (29, 29220, 'Stampa su %1 non riuscita: le pagine non sono state inviate.');
INSERT INTO Italiano VALUES (29, 29230, '%1 non è stato scritto: %2');
INSERT INTO Italiano VALUES (29, 29240, 'La cartella di lavoro %1 è stata scritta ma non si è potuta aprire.');
INSERT INTO Italiano VALUES (29, 29250, '%1 esiste già. Sostituirlo?');
INSERT INTO Italiano VALUES (29, 29260, 'File PDF (*.pdf)');
INSERT INTO Italiano VALUES (29, 29270, 'Cartelle di lavoro Excel (*.xlsx)');
INSERT INTO English VALUES (29, 29200, 'The printer %1 cannot be opened: nothing was printed. Check the fax printer in the general options.');
INSERT INTO English VALUES (29, 29210, 'There is no default printer: nothing was printed.');
INSERT INTO English VALUES (29, 29220, 'Printing on %1 failed: the pages could not be sent.');
INSERT INTO English VALUES (29, 29230, '%1 was not written: %2');
INSERT INTO English VALUES (29, 29240, 'The workbook %1 was written but could not be opened.');
INSERT INTO English VALUES (29, 29250, '%1 already exists. Replace it?');
INSERT INTO English VALUES (29, 29260, 'PDF files (*.pdf)');
INSERT INTO English VALUES (29, 29270, 'Excel workbooks (*.xlsx)');
COMMIT;
