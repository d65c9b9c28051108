-- Writes the movement lines back with the vouchers of all the periods mixed in the file, as where they were posted
-- late or by several offices. Each period's vouchers keep their order of posting, and so do a voucher's lines, so
-- every report must print the same pages as before. The mixing is pseudo-random and the same every time.
PRAGMA cache_size = -500000;
BEGIN;
CREATE TEMP TABLE vouchers AS
  SELECT COMPANIA, ANO, MES, MCPCNS, (MIN(ROWID) * 2654435761) % 4294967296 AS draw,
         ROW_NUMBER() OVER (PARTITION BY COMPANIA, ANO, MES ORDER BY MIN(ROWID)) AS posted
  FROM MCH GROUP BY COMPANIA, MCPCNS;
-- A period's vouchers take its draws in their order.
CREATE TEMP TABLE draws AS
  SELECT COMPANIA, ANO, MES, draw, ROW_NUMBER() OVER (PARTITION BY COMPANIA, ANO, MES ORDER BY draw) AS drawn
  FROM vouchers;
CREATE INDEX temp.draws_in_order ON draws (COMPANIA, ANO, MES, drawn);
CREATE TEMP TABLE turns AS
  SELECT vouchers.COMPANIA, vouchers.MCPCNS, draws.draw AS turn FROM vouchers JOIN draws
    ON draws.COMPANIA = vouchers.COMPANIA AND draws.ANO = vouchers.ANO AND draws.MES = vouchers.MES
   AND draws.drawn = vouchers.posted;
CREATE INDEX temp.turns_of_vouchers ON turns (COMPANIA, MCPCNS);
CREATE TEMP TABLE lines AS
  SELECT MCH.* FROM MCH JOIN turns USING (COMPANIA, MCPCNS) ORDER BY turns.turn, MCH.ROWID;
-- The lines take new numbers of posting in their new order; _ROWID_ is the order in which they were copied.
UPDATE lines SET ROWID = NULL;
DELETE FROM MCH;
INSERT INTO MCH SELECT * FROM lines ORDER BY _ROWID_;
COMMIT;
