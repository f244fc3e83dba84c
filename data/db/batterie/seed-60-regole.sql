-- Frame depths for every header position the construction rules can ask for.
-- The position of a frame row is the outlet header's size index less 2 (at
-- least 1), for the 25 mm pattern its size index plus 1, so that headers up
-- to DN150 (and the three sizes a header table may hold beyond it) find their
-- row. Depth: the finned depth plus 40 mm, rounded up to 5 mm, plus the
-- allowance of the header position: 20 mm more per position from 50 mm at
-- position 4, 15 mm more per position for the 25 mm pattern. The 25 mm
-- pattern has a second set of rows (DISPY 26) for coils with intermediate
-- supports, drip trays or more than two circuits per tube row, 10 mm deeper.
-- Frames with folded flanges ([SPESSORI TELAIO PER JOV1]) are 20 mm deeper.
CREATE TEMP TABLE ALTRE_POSIZIONI (DISPX REAL, DISPY REAL, POS INTEGER, EXTRA INTEGER);
WITH RECURSIVE P(POS) AS (SELECT 5 UNION ALL SELECT POS + 1 FROM P WHERE POS < 10),
     PASSI(DISPX, DISPY) AS (VALUES (26.0, 30.0), (34.64, 40.0), (41.57, 48.0), (25.0, 50.0),
       (52.0, 60.0), (30.0, 60.0))
INSERT INTO ALTRE_POSIZIONI SELECT DISPX, DISPY, POS, 50 + 20 * (POS - 4) FROM PASSI, P;
WITH RECURSIVE P(POS) AS (SELECT 1 UNION ALL SELECT POS + 1 FROM P WHERE POS < 15)
INSERT INTO ALTRE_POSIZIONI
SELECT 21.65, 25.0, POS, 50 + 15 * (POS - 4) FROM P WHERE POS >= 5
UNION ALL
SELECT 21.65, 26.0, POS, 10 + CASE POS WHEN 1 THEN 0 WHEN 2 THEN 15 WHEN 3 THEN 30 WHEN 4 THEN 50
                                      ELSE 50 + 15 * (POS - 4) END FROM P;

WITH RECURSIVE R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < 30),
     V AS (SELECT DISPX, DISPY, POS, N, CAST((N * DISPX + 40.0 + 4.99) / 5 AS INTEGER) * 5 + EXTRA AS MM
           FROM ALTRE_POSIZIONI, R)
INSERT INTO [SPESSORI TELAIO PER JOV] (S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12,
  S13, S14, S15, S16, S17, S18, S19, S20, S21, S22, S23, S24, S25, S26, S27, S28, S29, S30,
  DISPX, DISPY, POS)
SELECT sum(iif(N = 1, MM, 0)), sum(iif(N = 2, MM, 0)), sum(iif(N = 3, MM, 0)),
       sum(iif(N = 4, MM, 0)), sum(iif(N = 5, MM, 0)), sum(iif(N = 6, MM, 0)),
       sum(iif(N = 7, MM, 0)), sum(iif(N = 8, MM, 0)), sum(iif(N = 9, MM, 0)),
       sum(iif(N = 10, MM, 0)), sum(iif(N = 11, MM, 0)), sum(iif(N = 12, MM, 0)),
       sum(iif(N = 13, MM, 0)), sum(iif(N = 14, MM, 0)), sum(iif(N = 15, MM, 0)),
       sum(iif(N = 16, MM, 0)), sum(iif(N = 17, MM, 0)), sum(iif(N = 18, MM, 0)),
       sum(iif(N = 19, MM, 0)), sum(iif(N = 20, MM, 0)), sum(iif(N = 21, MM, 0)),
       sum(iif(N = 22, MM, 0)), sum(iif(N = 23, MM, 0)), sum(iif(N = 24, MM, 0)),
       sum(iif(N = 25, MM, 0)), sum(iif(N = 26, MM, 0)), sum(iif(N = 27, MM, 0)),
       sum(iif(N = 28, MM, 0)), sum(iif(N = 29, MM, 0)), sum(iif(N = 30, MM, 0)),
       DISPX, DISPY, POS
FROM V GROUP BY DISPX, DISPY, POS;

INSERT INTO [SPESSORI TELAIO PER JOV1] (S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12,
  S13, S14, S15, S16, S17, S18, S19, S20, S21, S22, S23, S24, S25, S26, S27, S28, S29, S30,
  DISPX, DISPY, POS)
SELECT T.S1 + 20, T.S2 + 20, T.S3 + 20, T.S4 + 20, T.S5 + 20, T.S6 + 20, T.S7 + 20, T.S8 + 20,
       T.S9 + 20, T.S10 + 20, T.S11 + 20, T.S12 + 20, T.S13 + 20, T.S14 + 20, T.S15 + 20,
       T.S16 + 20, T.S17 + 20, T.S18 + 20, T.S19 + 20, T.S20 + 20, T.S21 + 20, T.S22 + 20,
       T.S23 + 20, T.S24 + 20, T.S25 + 20, T.S26 + 20, T.S27 + 20, T.S28 + 20, T.S29 + 20,
       T.S30 + 20, T.DISPX, T.DISPY, T.POS
FROM [SPESSORI TELAIO PER JOV] AS T
INNER JOIN ALTRE_POSIZIONI AS A ON A.DISPX = T.DISPX AND A.DISPY = T.DISPY AND A.POS = T.POS;
DROP TABLE ALTRE_POSIZIONI;
