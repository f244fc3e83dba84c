-- Texts of a team's shared database: a save in place over a calculation
-- (or a heat-recovery project) another user stored meanwhile, a save that met a busy database, the
-- status bar of a password not given.
BEGIN;
INSERT INTO Italiano VALUES (271, 271000, 'Il calcolo %1 è stato salvato da %2 il %3, dopo che era stato aperto qui: il salvataggio non è stato fatto, per non cancellare quelle modifiche, e nell''archivio non è cambiato nulla.

Ricaricare il calcolo come è ora nell''archivio (le modifiche fatte qui vanno perse), o salvare le modifiche fatte qui come un nuovo calcolo o come una nuova revisione?');
INSERT INTO Italiano VALUES (271, 271010, 'Ricarica il calcolo memorizzato');
INSERT INTO Italiano VALUES (271, 271020, 'Salva come nuovo calcolo');
INSERT INTO Italiano VALUES (271, 271030, 'Salva come nuova revisione');
INSERT INTO Italiano VALUES (271, 271040, 'Calcolo modificato da un altro utente');
INSERT INTO Italiano VALUES (271, 271050, 'un altro utente');
INSERT INTO English VALUES (271, 271000, 'Calculation %1 was saved by %2 on %3, after it was opened here: it was not saved over, so as not to wipe out those changes, and nothing in the database has changed.

Reload the calculation as it is now in the database (the changes made here are lost), or save the changes made here as a new calculation or as a new revision?');
INSERT INTO English VALUES (271, 271010, 'Reload the stored calculation');
INSERT INTO English VALUES (271, 271020, 'Save as a new calculation');
INSERT INTO English VALUES (271, 271030, 'Save as a new revision');
INSERT INTO English VALUES (271, 271040, 'Calculation changed by another user');
INSERT INTO English VALUES (271, 271050, 'another user');
INSERT INTO Italiano VALUES (271, 271060, 'Il progetto di recupero %1 è stato salvato da %2 il %3, dopo che era stato aperto qui: il salvataggio non è stato fatto, per non cancellare quelle modifiche, e nell''archivio non è cambiato nulla.

Ricaricare il progetto come è ora nell''archivio (le modifiche fatte qui vanno perse), o salvare le modifiche fatte qui come un nuovo progetto?');
INSERT INTO Italiano VALUES (271, 271070, 'Ricarica il progetto memorizzato');
INSERT INTO Italiano VALUES (271, 271080, 'Salva come nuovo progetto');
INSERT INTO Italiano VALUES (271, 271090, 'Progetto modificato da un altro utente');
INSERT INTO English VALUES (271, 271060, 'Heat-recovery project %1 was saved by %2 on %3, after it was opened here: it was not saved over, so as not to wipe out those changes, and nothing in the database has changed.

Reload the project as it is now in the database (the changes made here are lost), or save the changes made here as a new project?');
INSERT INTO English VALUES (271, 271070, 'Reload the stored project');
INSERT INTO English VALUES (271, 271080, 'Save as a new project');
INSERT INTO English VALUES (271, 271090, 'Project changed by another user');
INSERT INTO Italiano VALUES (270, 270050, 'Archivio: %1, sola lettura (non è stata scritta la password del server)');
INSERT INTO English VALUES (270, 270050, 'Database: %1, read only (no password was typed for the server)');
COMMIT;
