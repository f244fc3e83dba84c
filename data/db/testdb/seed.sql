-- Test customers, one per edition; the folders are relative to the working
-- folder and are the installation's to change. The build writes each
-- customer's reference offers (offerte.prc) and their first run, the valid
-- test, from the template price data (prices/OfferteRiferimento.cpp).
INSERT INTO [ELENCO CLIENTI PER TEST] (IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT, MOLTIPLICATORE) VALUES
  (1, 'Offerte di prova LUMO',    'TEST/LUMO',    'TEST/LUMO/RISULTATI',    1.7),
  (2, 'Offerte di prova JOV',     'TEST/JOV',     'TEST/JOV/RISULTATI',     1.7),
  (3, 'Offerte di prova FENDRIX', 'TEST/FENDRIX', 'TEST/FENDRIX/RISULTATI', 1.7);
