-- Texts of the coil screens: the circuits that keep a steam coil within its
-- velocity, a rule that changed a list the user had chosen, in Italian and English.
BEGIN;
INSERT INTO Italiano VALUES (223, 223000, 'Con %1 circuiti il vapore scende a circa %2 m/s (entro %3 m/s) alla stessa portata; con i circuiti a 0 il calcolo sceglie da sé un numero entro i limiti.');
INSERT INTO English VALUES (223, 223000, 'With %1 circuits the steam slows to about %2 m/s (within %3 m/s) at the same flow; with the circuits at 0 the calculation chooses a count within the limits itself.');
INSERT INTO Italiano VALUES (223, 223010, 'Nessun numero di circuiti tiene il vapore entro %1 m/s: ne servono almeno %2, mentre %3 tubi per rango per %4 ranghi ne ammettono al più %5 (alimentazioni per tubo comprese). Più tubi per rango o una pressione del vapore più alta abbassano la velocità.');
INSERT INTO English VALUES (223, 223010, 'No number of circuits keeps the steam within %1 m/s: it needs at least %2 circuits, while %3 tubes per row x %4 rows take at most %5 (feeds per tube included). More tubes per row or a higher steam pressure lower the velocity.');
INSERT INTO Italiano VALUES (223, 223020, '%1 cambiato da "%2" a "%3": %4');
INSERT INTO English VALUES (223, 223020, '%1 changed from "%2" to "%3": %4');
INSERT INTO Italiano VALUES (223, 223030, 'la temperatura di progetto di %1 °C lo richiede');
INSERT INTO English VALUES (223, 223030, 'a design temperature of %1 °C needs it');
INSERT INTO Italiano VALUES (223, 223040, 'la pressione di progetto di %1 bar lo richiede');
INSERT INTO English VALUES (223, 223040, 'a design pressure of %1 bar needs it');
COMMIT;
