-- Rows a stored calculation keeps beside its own, keyed by IDCALCOLO and
-- TIPOCALCOLO (1 single-phase, 2 evaporator, 3 condenser). They live here,
-- in the calculation database, so that one transaction saves a calculation
-- with all its rows, or none of them.

-- Components of the gas mixture (IDGAS, KG) and of the liquid mixture
-- (NOMEFLUIDO, KG or PERC, PM, TEMP, PRES) of a stored calculation.
CREATE TABLE MISCELA (
  IDMISCELA INTEGER PRIMARY KEY AUTOINCREMENT,
  IDCALCOLO INTEGER,
  TIPOCALCOLO INTEGER,
  IDGAS INTEGER,                  -- gas mixture: gas code of the component
  KG REAL,                        -- mass; empty for a liquid mixture given in percent
  NOMEFLUIDO TEXT,                -- liquid mixture: component name
  TEMP REAL,                      -- liquid mixture temperature, C
  PRES REAL,                      -- liquid mixture pressure, bar
  PERC REAL,                      -- share when the liquid mixture is given in percent
  PM REAL                         -- molar mass of the component, kg/kmol
);
CREATE INDEX MISCELA_CALCOLO ON MISCELA (IDCALCOLO, TIPOCALCOLO);

-- Dimension values of the drawing of a stored calculation, replaced at
-- every save.
CREATE TABLE QUOTE (
  IDQUOTEVAL INTEGER PRIMARY KEY AUTOINCREMENT,
  IDCALCOLO INTEGER,
  TIPOCALCOLO INTEGER,
  IDQUOTEDIS INTEGER,             -- the drawing's dimension id
  VALORE REAL,
  VALORES TEXT,
  IDDISEGNO INTEGER,
  poslavoro INTEGER
);
CREATE INDEX QUOTE_CALCOLO ON QUOTE (IDCALCOLO, TIPOCALCOLO);

-- Results rows are found by calculation, project and table kind.
CREATE INDEX RISULTATI_TABELLA ON RISULTATI (IDCALCOLI, IDPROGETTO, TIPOTABELLA);

-- The sizes and pressure drop of the air-side fittings of a stored
-- calculation. Positions 36 and 38 and FLANGEINB / FLANGEOUTB of the
-- calculation row also carry the flange choice, which overwrites the sizes
-- there; this row keeps the sizes themselves.
CREATE TABLE RACCORDI (
  IDRACCORDI INTEGER PRIMARY KEY AUTOINCREMENT,
  IDCALCOLO INTEGER,
  TIPOCALCOLO INTEGER,
  INLATO1 REAL, INLATO2 REAL, INDP REAL,       -- inlet: side 1, side 2 (mm), pressure drop (Pa)
  OUTLATO1 REAL, OUTLATO2 REAL, OUTDP REAL     -- outlet: the same
);
CREATE INDEX RACCORDI_CALCOLO ON RACCORDI (IDCALCOLO, TIPOCALCOLO);
