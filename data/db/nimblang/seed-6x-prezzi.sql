-- Texts of the price screens (price sheet, cost breakdown, price lists and
-- their files), in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (186, 186000, 'nessun prezzo');
INSERT INTO English VALUES (186, 186000, 'no price');
INSERT INTO Italiano VALUES (186, 186010, 'Dati per distributore non corretti');
INSERT INTO English VALUES (186, 186010, 'Distributor data not correct');
INSERT INTO Italiano VALUES (186, 186020, 'Massimo numero di capillari per circuito è 34');
INSERT INTO English VALUES (186, 186020, 'At most 34 capillaries per distributor');
INSERT INTO Italiano VALUES (186, 186030, 'La tabella %1 non ha la riga %2: la batteria non si può costruire.');
INSERT INTO English VALUES (186, 186030, 'Table %1 has no row %2: the coil cannot be built.');
INSERT INTO Italiano VALUES (186, 186100, '%1 non è un listino prezzi: non è stato caricato nulla.');
INSERT INTO English VALUES (186, 186100, '%1 is not a price list: nothing was loaded.');
INSERT INTO Italiano VALUES (186, 186110, '%1 è un listino della versione %2, che questo programma non legge: non è stato caricato nulla.');
INSERT INTO English VALUES (186, 186110, '%1 is a price list of version %2, which this program does not read: nothing was loaded.');
INSERT INTO Italiano VALUES (186, 186120, '%1 è danneggiato (%2): non è stato caricato nulla.');
INSERT INTO English VALUES (186, 186120, '%1 is damaged (%2): nothing was loaded.');
INSERT INTO Italiano VALUES (186, 186130, 'Il listino non è stato salvato in %1: %2');
INSERT INTO English VALUES (186, 186130, 'The price list was not saved to %1: %2');
INSERT INTO Italiano VALUES (186, 186140, '%1 righe senza prezzo non sono nel totale.');
INSERT INTO English VALUES (186, 186140, '%1 lines without a price are not in the total.');
INSERT INTO Italiano VALUES (186, 186300, 'Dettaglio prezzi');
INSERT INTO English VALUES (186, 186300, 'Cost breakdown');
COMMIT;
