-- Texts of the one price of a calculation: the multiplier's range, the print
-- windows' checks and the price screen's word on what the multiplier scales.
BEGIN;
INSERT INTO Italiano VALUES (212, 212000, 'Il moltiplicatore %1 è fuori dall''intervallo accettato, da %2 a %3: nessun prezzo è stato calcolato.');
INSERT INTO English VALUES (212, 212000, 'The multiplier %1 is outside the accepted range, %2 to %3: no price was computed.');
INSERT INTO Italiano VALUES (212, 212010, 'Il moltiplicatore %1 è fuori dall''intervallo accettato, da %2 a %3 (con 0 l''offerta si stampa senza prezzi).');
INSERT INTO English VALUES (212, 212010, 'The multiplier %1 is outside the accepted range, %2 to %3 (0 prints the offer without prices).');
INSERT INTO Italiano VALUES (212, 212020, 'Il moltiplicatore M scala il margine: prezzo = costo × ((M + 0,06) / 1,95 + margine di lunghezza), mai sotto il costo; flange, separatore e bacinelle × (M + 0,06) / 1,95.');
INSERT INTO English VALUES (212, 212020, 'The multiplier M scales the margin: price = cost × ((M + 0.06) / 1.95 + length margin), never below cost; flanges, separator and trays × (M + 0.06) / 1.95.');
INSERT INTO Italiano VALUES (212, 212030, 'Nessun moltiplicatore prezzi: i documenti si stampano senza prezzo. Stamparli lo stesso? (Scriverlo qui, o impostarne il valore iniziale in Strumenti > Opzioni, scheda %1.)');
INSERT INTO English VALUES (212, 212030, 'No price multiplier: the documents print without their price. Print them all the same? (Type it here, or set its default in Tools > Options..., tab %1.)');
INSERT INTO Italiano VALUES (212, 212040, 'Prezzi LUMO non attivi: li attiva il valore Prezzi=1 della sezione [LUMO] del file di configurazione %1, impostato dall''azienda.');
INSERT INTO English VALUES (212, 212040, 'LUMO prices are off: the company turns them on with the value Prezzi=1 of section [LUMO] of the configuration file %1.');
COMMIT;
