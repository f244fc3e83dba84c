-- Texts of the condenser and evaporator screens.
BEGIN;
INSERT INTO Italiano VALUES (48, 48950, 'Surriscaldamento e sottoraffreddamento non possono essere negativi');
INSERT INTO Italiano VALUES (48, 48951, 'Con questo sottoraffreddamento il liquido scende sotto la temperatura minima del refrigerante');
INSERT INTO English VALUES (48, 48950, 'Superheat and subcooling cannot be negative');
INSERT INTO English VALUES (48, 48951, 'With this subcooling the liquid falls below the refrigerant''s lowest temperature');
COMMIT;
