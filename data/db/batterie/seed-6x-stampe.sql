-- The offer of one coil, beside the data sheets, in the JOV and FENDRIX
-- editions (DESC is the text id of the layout's name).
INSERT INTO [ELENCO PROSPETTI DI STAMPA] ([DESC], DITTA, NOMEREPORT, TIPOREPORT) VALUES
  (187540, 2, 'jovoffmono.ogl', 1),
  (187540, 2, 'jovoffevap.ogl', 2),
  (187540, 2, 'jovoffcond.ogl', 3),
  (187540, 3, 'fenoffmono.ogl', 1),
  (187540, 3, 'fenoffevap.ogl', 2),
  (187540, 3, 'fenoffcond.ogl', 3);
