-- Texts of the shared-database layer: a server out of reach, a save the server
-- cut off or refused, an older server database, the password box.
BEGIN;
INSERT INTO Italiano VALUES (218, 218000, 'Il server di database %1 non è raggiungibile.
(%2)');
INSERT INTO Italiano VALUES (218, 218010, 'Il server di database %1 ha rifiutato il nome utente o la password.
(%2)');
INSERT INTO Italiano VALUES (218, 218020, 'Il programma prosegue con l''archivio locale %1 in sola lettura: non si può salvare nulla finché il programma non viene riavviato con il server raggiungibile.');
INSERT INTO Italiano VALUES (218, 218030, 'Non si può salvare nulla: il server di database %1 non era raggiungibile all''avvio del programma e l''archivio locale %2 è aperto in sola lettura, perché nulla di salvato prenda un numero già usato nell''archivio condiviso.
Riavviare il programma quando il server è raggiungibile.');
INSERT INTO Italiano VALUES (218, 218035, 'Non si può salvare nulla: l''archivio condiviso %1 è di una versione precedente del programma e l''archivio locale %2 è aperto in sola lettura.
L''amministratore lo aggiorna, conservandone i dati, con scripts/crea-database-server -a; poi riavviare il programma.');
INSERT INTO Italiano VALUES (218, 218040, 'Non è stato salvato nulla: il server di database %1 non è raggiungibile.
(%2)
Salvare di nuovo quando il server è tornato raggiungibile.');
INSERT INTO Italiano VALUES (218, 218050, 'Il collegamento con il server di database %1 si è interrotto durante il salvataggio.
(%2)
Non è stato salvato nulla. Salvare di nuovo quando il server è tornato raggiungibile.');
INSERT INTO Italiano VALUES (218, 218060, 'L''archivio è occupato: un altro utente sta salvando. Riprovare fra un momento: non è stato salvato nulla.');
INSERT INTO Italiano VALUES (218, 218070, 'Il server di database %1 ha rifiutato il salvataggio:
%2
Non è stato salvato nulla. Se si ripete, avvisare l''amministratore del database.');
INSERT INTO Italiano VALUES (218, 218080, 'L''archivio condiviso %1 è di una versione precedente del programma: gli mancano tabelle o colonne che questa versione usa, o le tiene in un altro tipo: %2.
L''amministratore lo aggiorna, conservandone i dati, con scripts/crea-database-server -a.');
INSERT INTO Italiano VALUES (218, 218090, ' e altri %1');
INSERT INTO Italiano VALUES (218, 218100, 'L''archivio condiviso indicato in %1 non può essere usato.
Il programma prosegue con l''archivio locale %2 in sola lettura.');
INSERT INTO Italiano VALUES (218, 218110, 'Il file Data Link %1 contiene una password in chiaro: non viene usata.
Toglierla dal file; tenerla nel file delle password di PostgreSQL (~/.pgpass) o scriverla quando il programma la chiede.');
INSERT INTO Italiano VALUES (218, 218120, 'Server di database');
INSERT INTO Italiano VALUES (218, 218130, 'Password per %1:');
INSERT INTO Italiano VALUES (218, 218140, 'Il server ha rifiutato la password.');
INSERT INTO Italiano VALUES (218, 218150, 'Archivio: %1, sola lettura (l''archivio del server è di una versione precedente)');
INSERT INTO Italiano VALUES (218, 218160, 'Le quote del disegno non si possono leggere dall''archivio dei disegni: il calcolo non è stato salvato, nulla è cambiato nell''archivio. Salvare di nuovo quando l''archivio dei disegni è di nuovo raggiungibile.');
INSERT INTO English VALUES (218, 218000, 'The database server %1 cannot be reached.
(%2)');
INSERT INTO English VALUES (218, 218010, 'The database server %1 refused the user name or the password.
(%2)');
INSERT INTO English VALUES (218, 218020, 'The program goes on with the local database %1 for reading only: nothing can be saved until the program is started again with the server within reach.');
INSERT INTO English VALUES (218, 218030, 'Nothing can be saved: the database server %1 could not be reached when the program started, and the local database %2 is open for reading only, so that nothing saved takes a number the shared database already uses.
Start the program again once the server can be reached.');
INSERT INTO English VALUES (218, 218035, 'Nothing can be saved: the shared database %1 is of an earlier version of the program, and the local database %2 is open for reading only.
The administrator brings it up to date, keeping its data, with scripts/crea-database-server -a; then start the program again.');
INSERT INTO English VALUES (218, 218040, 'Nothing was saved: the database server %1 cannot be reached.
(%2)
Save again once the server is back.');
INSERT INTO English VALUES (218, 218050, 'The connection to the database server %1 was lost during the save.
(%2)
Nothing was saved. Save again once the server is back.');
INSERT INTO English VALUES (218, 218060, 'The database is busy: another user is saving. Try again in a moment: nothing was saved.');
INSERT INTO English VALUES (218, 218070, 'The database server %1 refused the save:
%2
Nothing was saved. If it happens again, tell the database''s administrator.');
INSERT INTO English VALUES (218, 218080, 'The shared database %1 is of an earlier version of the program: it lacks tables or columns this version uses, or holds them in another type: %2.
The administrator brings it up to date, keeping its data, with scripts/crea-database-server -a.');
INSERT INTO English VALUES (218, 218090, ' and %1 more');
INSERT INTO English VALUES (218, 218100, 'The shared database named in %1 cannot be used.
The program goes on with the local database %2 for reading only.');
INSERT INTO English VALUES (218, 218110, 'The Data Link file %1 holds a password in the clear: it is not used.
Remove it from the file; keep it in the PostgreSQL password file (~/.pgpass) or type it when the program asks for it.');
INSERT INTO English VALUES (218, 218120, 'Database server');
INSERT INTO English VALUES (218, 218130, 'Password for %1:');
INSERT INTO English VALUES (218, 218140, 'The server refused the password.');
INSERT INTO English VALUES (218, 218150, 'Database: %1, read only (the server''s database is of an earlier version)');
INSERT INTO English VALUES (218, 218160, 'The dimensions of the drawing cannot be read from the drawing database: the calculation was not saved, nothing in the database has changed. Save again once the drawing database can be reached.');
COMMIT;
