-- How the drawing library draws each drawing of the archive, which coils it
-- fits, the accessories it cannot show, its dimension list and the header
-- overhangs of the drawing register.

-- The drawing family (1 liquid coil, 2 condenser, 3 evaporator with
-- distributor, 4 steam coil, 5 modular unit of a customer), the connection
-- arrangement (LATI 1 one end, 2 opposite ends), two headers on each side,
-- connections always flanged, and the work position where the coil is made.
CREATE TABLE [ESECUZIONE DISEGNO] (
  IDIMG INTEGER PRIMARY KEY,
  FAMIGLIA INTEGER NOT NULL,
  LATI INTEGER NOT NULL DEFAULT 1,
  COLLETTORIDOPPI INTEGER NOT NULL DEFAULT 0,
  FLANGIATO INTEGER NOT NULL DEFAULT 0,
  POSLAVORO INTEGER NOT NULL DEFAULT 9
);

-- The geometries a drawing is made for; a drawing without rows here fits
-- every geometry.
CREATE TABLE [DISEGNI PER GEOMETRIA] (
  IDIMG INTEGER NOT NULL,
  IDGEOMETRIA INTEGER NOT NULL,
  PRIMARY KEY (IDIMG, IDGEOMETRIA)
);

-- Accessories a drawing cannot show: 1 outer plates, 2 intermediate drip
-- tray, 3 flat drip tray, 4 sloped drip tray, 5 header box, 6 high edge,
-- 7 droplet separator, 8 duct flanges, 9 flanged connections. The coil
-- screens take such an accessory back when the drawing is chosen.
CREATE TABLE [ACCESSORI ESCLUSI] (
  IDIMG INTEGER NOT NULL,
  ACCESSORIO INTEGER NOT NULL,
  PRIMARY KEY (IDIMG, ACCESSORIO)
);

-- The dimension list of a drawing, in order: the dimension id stored with
-- the values (QUOTE.IDQUOTEDIS), the kind the program computes (1 to 48)
-- and the value handed in with the question.
CREATE TABLE [QUOTE DEL DISEGNO] (
  IDQUOTEDIS INTEGER PRIMARY KEY,
  IDIMG INTEGER NOT NULL,
  ORDINE INTEGER NOT NULL,
  TIPOQUOTA INTEGER NOT NULL,
  PREDEFINITO REAL NOT NULL DEFAULT 0
);
CREATE INDEX QUOTEDELDISEGNO_DISEGNO ON [QUOTE DEL DISEGNO] (IDIMG, ORDINE);

-- Header axis distance from the end plate (mm) by overhang class and header
-- size index + 1, for the register's drawings.
CREATE TABLE [SPORGENZE COLLETTORI] (
  CLASSE INTEGER NOT NULL,
  IDCOLL INTEGER NOT NULL,
  SPORGENZA REAL NOT NULL,
  PRIMARY KEY (CLASSE, IDCOLL)
);
