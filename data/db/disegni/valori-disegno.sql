-- Rows of the drawing library's tables for every drawing of the archive.
BEGIN;

INSERT INTO [ESECUZIONE DISEGNO] (IDIMG, FAMIGLIA, LATI, COLLETTORIDOPPI, FLANGIATO, POSLAVORO) VALUES
  (121, 1, 1, 0, 0, 9), (122, 1, 2, 0, 0, 9), (123, 1, 1, 0, 0, 9), (124, 1, 1, 1, 0, 9), (125, 1, 1, 0, 0, 9),
  (148, 2, 1, 0, 0, 4), (149, 2, 1, 0, 0, 4),
  (202, 3, 1, 0, 0, 5), (203, 3, 1, 0, 0, 5),
  (297, 4, 2, 0, 0, 6), (298, 4, 2, 0, 0, 6);
INSERT INTO [ESECUZIONE DISEGNO] (IDIMG, FAMIGLIA, LATI, COLLETTORIDOPPI, FLANGIATO, POSLAVORO)
SELECT IDIMG, 5, iif(POSCOLLSTD = 1, 2, 1), EDDOPPIOCOLL, iif(IDIMG BETWEEN 75 AND 77, 1, 0), 3
FROM [ARCHIVIO DISEGNI] WHERE IDCATEGORIA = 5;

-- Which geometries each drawing fits. Every geometry of the coil database,
-- with its tube: copper (c), steel (s), bare tube (b), spiral fin (f), and
-- its tube pitch.
CREATE TEMP TABLE GEO (ID INTEGER, TUBO TEXT, PASSO REAL);
INSERT INTO GEO VALUES
  (27, 'c', 25), (87, 'c', 25), (113, 'c', 25), (2, 'c', 30), (26, 'c', 30), (85, 'c', 30),
  (94, 'c', 40), (6, 'c', 40), (83, 'c', 40), (107, 'c', 40), (96, 's', 40), (105, 's', 40), (106, 's', 40),
  (9, 'c', 48), (5, 'c', 50), (1, 'c', 60), (8, 'c', 60), (84, 'c', 60), (25, 'c', 60), (13, 'c', 60),
  (86, 'c', 60), (14, 'c', 60), (95, 'c', 60), (120, 'b', 40), (121, 'f', 60);
-- Liquid coils: every geometry.
INSERT INTO [DISEGNI PER GEOMETRIA] SELECT D.column1, G.ID FROM (VALUES (121), (122), (123), (124), (125)) AS D, GEO AS G;
-- Refrigerant coils: finned copper tubes only (brazed distributors and headers).
INSERT INTO [DISEGNI PER GEOMETRIA] SELECT D.column1, G.ID FROM (VALUES (148), (149), (202), (203)) AS D, GEO AS G
  WHERE G.TUBO = 'c';
-- Steam coils: not on the 3/8" tubes of the 25 mm pattern.
INSERT INTO [DISEGNI PER GEOMETRIA] SELECT D.column1, G.ID FROM (VALUES (297), (298)) AS D, GEO AS G WHERE G.PASSO > 25;
-- Modular units: the 30 and 40 mm copper patterns.
INSERT INTO [DISEGNI PER GEOMETRIA] SELECT A.IDIMG, G.ID FROM [ARCHIVIO DISEGNI] AS A, GEO AS G
  WHERE A.IDCATEGORIA = 5 AND G.TUBO = 'c' AND G.PASSO IN (30, 40);
DROP TABLE GEO;

-- Accessories the drawings cannot show.
INSERT INTO [ACCESSORI ESCLUSI] (IDIMG, ACCESSORIO) VALUES
  -- Opposite ends: the outlet header stands where the outer plates would.
  (122, 1),
  -- Double headers leave no room for a header box.
  (124, 5),
  -- Refrigerant connections are brazed, never flanged.
  (148, 9), (149, 9), (202, 9), (203, 9),
  -- Steam coils: headers on both ends, condensate drains down the coil.
  (297, 1), (297, 2), (298, 1), (298, 2);
-- Modular units have their own casing: no outer plates, intermediate tray or duct flanges.
INSERT INTO [ACCESSORI ESCLUSI] (IDIMG, ACCESSORIO)
SELECT A.IDIMG, X.column1 FROM [ARCHIVIO DISEGNI] AS A, (VALUES (1), (2), (8)) AS X WHERE A.IDCATEGORIA = 5;

-- Dimension lists. Each family lists its kinds in the order they are
-- stored; a drawing's dimension ids are its IDIMG x 100 + the position.
CREATE TEMP TABLE ELENCO (FAMIGLIA TEXT, POSIZIONE INTEGER, TIPO INTEGER, PREDEFINITO REAL);
INSERT INTO ELENCO VALUES
  ('acqua', 1, 1, 0), ('acqua', 2, 2, 0), ('acqua', 3, 3, 0), ('acqua', 4, 4, 0), ('acqua', 5, 5, 0),
  ('acqua', 6, 6, 0), ('acqua', 7, 8, 0), ('acqua', 8, 9, 0), ('acqua', 9, 10, 0), ('acqua', 10, 11, 0),
  ('acqua', 11, 13, 0), ('acqua', 12, 14, 0), ('acqua', 13, 17, 0), ('acqua', 14, 25, 0), ('acqua', 15, 34, 0),
  ('acqua', 16, 41, 0), ('acqua', 17, 45, 0), ('acqua', 18, 46, 0),
  ('opposti', 19, 24, 0),
  ('bordo', 30, 43, 0), ('bordo', 31, 47, 0),
  ('cond', 1, 1, 0), ('cond', 2, 2, 0), ('cond', 3, 3, 0), ('cond', 4, 4, 0), ('cond', 5, 5, 0),
  ('cond', 6, 6, 0), ('cond', 7, 8, 0), ('cond', 8, 9, 0), ('cond', 9, 10, 0), ('cond', 10, 14, 0),
  ('cond', 11, 17, 0), ('cond', 12, 25, 0), ('cond', 13, 34, 0), ('cond', 14, 41, 0), ('cond', 15, 45, 0),
  ('cond', 16, 46, 0),
  ('evap', 1, 1, 0), ('evap', 2, 2, 0), ('evap', 3, 3, 0), ('evap', 4, 4, 0), ('evap', 5, 6, 0),
  ('evap', 6, 7, 0), ('evap', 7, 8, 0), ('evap', 8, 9, 0), ('evap', 9, 10, 0), ('evap', 10, 14, 0),
  ('evap', 11, 17, 0), ('evap', 12, 25, 0), ('evap', 13, 34, 0), ('evap', 14, 41, 0), ('evap', 15, 42, 0),
  ('evap', 16, 45, 0), ('evap', 17, 46, 0),
  -- Kind 26 keeps the value handed in for headers above the table's sizes.
  ('vapore', 1, 1, 0), ('vapore', 2, 2, 0), ('vapore', 3, 3, 0), ('vapore', 4, 4, 0), ('vapore', 5, 24, 0),
  ('vapore', 6, 5, 0), ('vapore', 7, 6, 0), ('vapore', 8, 8, 0), ('vapore', 9, 11, 0), ('vapore', 10, 13, 0),
  ('vapore', 11, 17, 0), ('vapore', 12, 25, 0), ('vapore', 13, 26, 175), ('vapore', 14, 34, 0),
  ('vapore', 15, 41, 0), ('vapore', 16, 45, 0),
  ('modulo', 1, 1, 0), ('modulo', 2, 2, 0), ('modulo', 3, 3, 0), ('modulo', 4, 4, 0), ('modulo', 5, 5, 0),
  ('modulo', 6, 6, 0), ('modulo', 7, 8, 0), ('modulo', 8, 9, 0), ('modulo', 9, 10, 0), ('modulo', 10, 14, 0),
  ('modulo', 11, 25, 0), ('modulo', 12, 28, 0), ('modulo', 13, 31, 0), ('modulo', 14, 34, 0),
  ('modulo', 15, 41, 0), ('modulo', 16, 45, 0), ('modulo', 17, 46, 0), ('modulo', 18, 48, 0),
  ('flangiato', 20, 11, 0), ('flangiato', 21, 13, 0);

CREATE TEMP TABLE FAMIGLIE (IDIMG INTEGER, FAMIGLIA TEXT);
INSERT INTO FAMIGLIE VALUES
  (121, 'acqua'), (122, 'acqua'), (122, 'opposti'), (123, 'acqua'), (123, 'bordo'), (124, 'acqua'), (125, 'acqua'),
  (148, 'cond'), (149, 'cond'), (149, 'bordo'),
  (202, 'evap'), (203, 'evap'), (203, 'bordo'),
  (297, 'vapore'), (298, 'vapore'), (298, 'bordo');
INSERT INTO FAMIGLIE SELECT IDIMG, 'modulo' FROM [ESECUZIONE DISEGNO] WHERE FAMIGLIA = 5;
INSERT INTO FAMIGLIE SELECT IDIMG, 'opposti' FROM [ESECUZIONE DISEGNO] WHERE FAMIGLIA = 5 AND LATI = 2;
INSERT INTO FAMIGLIE SELECT IDIMG, 'flangiato' FROM [ESECUZIONE DISEGNO] WHERE FAMIGLIA = 5 AND FLANGIATO = 1;

INSERT INTO [QUOTE DEL DISEGNO] (IDQUOTEDIS, IDIMG, ORDINE, TIPOQUOTA, PREDEFINITO)
SELECT F.IDIMG * 100 + E.POSIZIONE, F.IDIMG, E.POSIZIONE, E.TIPO, E.PREDEFINITO
FROM FAMIGLIE AS F JOIN ELENCO AS E ON E.FAMIGLIA = F.FAMIGLIA;
DROP TABLE FAMIGLIE;
DROP TABLE ELENCO;

-- Frame depth of the modular units (table kind 5), fixed by their casing:
-- 100 mm plus the rows at 34.64 mm, in steps of 10 mm, up to their 8 rows;
-- every header material and size.
INSERT INTO [VALORI QUOTE PER DISEGNO] (IDIMG, TIPOQUOTA, TIPOMAT, IDCOLL,
  R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13, R14, R15, R16, R17, R18, R19, R20)
SELECT A.IDIMG, 5, M.column1, S.value,
       140, 170, 210, 240, 280, 310, 350, 380, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
FROM [ARCHIVIO DISEGNI] AS A, (VALUES (1), (6), (3), (17)) AS M,
     (WITH RECURSIVE N(value) AS (SELECT 1 UNION ALL SELECT value + 1 FROM N WHERE value < 12) SELECT value FROM N) AS S
WHERE A.IDCATEGORIA = 5;

-- Header overhangs of the register: class 1 the standard patterns, 2 the
-- large tubes of geometries 8, 9 and 14, 3 the geometries above 27; 45 mm
-- plus 5 mm per size step, 10 mm more per class.
INSERT INTO [SPORGENZE COLLETTORI] (CLASSE, IDCOLL, SPORGENZA)
SELECT C.column1, S.value, 45 + 5 * S.value + 10 * (C.column1 - 1)
FROM (VALUES (1), (2), (3)) AS C,
     (WITH RECURSIVE N(value) AS (SELECT 1 UNION ALL SELECT value + 1 FROM N WHERE value < 13) SELECT value FROM N) AS S;

COMMIT;
