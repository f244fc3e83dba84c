-- Reasons the construction and cost rules give when a coil cannot be priced
-- or sized ("%1" ... are filled in by the rules).
BEGIN;
INSERT INTO Italiano VALUES
  (79, 79100, 'Prezzo non disponibile: il database delle batterie o dei prezzi non è aperto.'),
  (79, 79110, 'Nessun prezzo per la categoria PED %1 (superiore alla II).'),
  (79, 79120, 'L''articolo %1 manca nel listino prezzi.'),
  (79, 79130, 'La lavorazione %1 manca nella tabella dei tempi di lavorazione.'),
  (79, 79140, 'Lavorazione %1: il valore T%2 manca o è zero.'),
  (79, 79150, 'Il materiale %1 manca nella tabella dei materiali.'),
  (79, 79160, 'Nessun costo al kg per i collettori di materiale %1, misura %2.'),
  (79, 79170, 'Nessuno spessore telaio per passo ranghi %1, passo tubi %2, posizione %3, %4 ranghi.'),
  (79, 79180, 'La bacinella %1 manca nella tabella delle bacinelle.'),
  (79, 79190, 'Nessun prezzo delle curve per la geometria %1, materiale %2.'),
  (79, 79220, 'Il peso della batteria non può essere calcolato.'),
  (79, 79230, 'Nessuna misura di collettore è adatta a questa batteria (%1 circuiti).'),
  (79, 79240, 'Nessuna misura di collettore per la ditta %1, tipo collettore %2, materiale %3.'),
  (79, 79250, 'Un distributore con %1 uscite supera la classe più grande (44).'),
  (79, 79260, 'I dati della batteria non sono utilizzabili (ranghi, tubi, lunghezza, passi o tubo).'),
  (79, 79270, 'Nessuna flangia per la misura di collettore %1, norma %2, materiale %3.'),
  (79, 79280, 'Nessun prezzo per la flangia %1.'),
  (79, 79290, 'La misura di collettore %1 è fuori dalla tabella dei collettori.');
INSERT INTO English VALUES
  (79, 79100, 'No price: the coil or price database is not open.'),
  (79, 79110, 'No price for pressure-equipment category %1 (above II).'),
  (79, 79120, 'Article %1 is missing from the price list.'),
  (79, 79130, 'Workshop operation %1 is missing from the times table.'),
  (79, 79140, 'Workshop operation %1: value T%2 is missing or zero.'),
  (79, 79150, 'Material %1 is missing from the material table.'),
  (79, 79160, 'No cost per kg for headers of material %1, size %2.'),
  (79, 79170, 'No frame depth for row pitch %1, tube pitch %2, position %3, %4 rows.'),
  (79, 79180, 'Drip tray %1 is missing from the drip-tray table.'),
  (79, 79190, 'No return-bend price for geometry %1, material %2.'),
  (79, 79220, 'The coil weight cannot be computed.'),
  (79, 79230, 'No header size can carry this coil (%1 circuits).'),
  (79, 79240, 'No header sizes for edition %1, header type %2, material %3.'),
  (79, 79250, 'A distributor with %1 outlets is beyond the largest class (44).'),
  (79, 79260, 'The coil data are not usable (rows, tubes, length, pitches or tube).'),
  (79, 79270, 'No flange for header size %1, standard %2, material %3.'),
  (79, 79280, 'No price for flange %1.'),
  (79, 79290, 'Header size %1 is outside the header table.');
COMMIT;
