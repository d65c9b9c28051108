-- On PostgreSQL, writes the movement lines back with the vouchers of all the periods mixed in the file, as
-- shuffle_movements.sql does in SQLite: each period's vouchers keep their order of posting, and so do a voucher's
-- lines, so every report must print the same pages as before. The mixing is the same every time.
BEGIN;
CREATE TEMP TABLE vouchers AS
  SELECT COMPANIA, MIN(ANO) AS ANO, MIN(MES) AS MES, MCPCNS, (MIN(ROWID) * 2654435761) % 4294967296 AS draw,
         ROW_NUMBER() OVER (PARTITION BY COMPANIA, MIN(ANO), MIN(MES) ORDER BY MIN(ROWID)) AS posted
  FROM MCH GROUP BY COMPANIA, MCPCNS;
-- A period's vouchers take its draws in their order.
CREATE TEMP TABLE draws AS
  SELECT COMPANIA, ANO, MES, draw, ROW_NUMBER() OVER (PARTITION BY COMPANIA, ANO, MES ORDER BY draw) AS drawn
  FROM vouchers;
CREATE TEMP TABLE turns AS
  SELECT vouchers.COMPANIA, vouchers.MCPCNS, draws.draw AS turn FROM vouchers JOIN draws
    ON draws.COMPANIA = vouchers.COMPANIA AND draws.ANO = vouchers.ANO AND draws.MES = vouchers.MES
   AND draws.drawn = vouchers.posted;
-- The lines take new numbers of posting in their new order.
CREATE TEMP TABLE lines AS
  SELECT MCH.*, ROW_NUMBER() OVER (ORDER BY turns.turn, MCH.ROWID) AS posting
  FROM MCH JOIN turns USING (COMPANIA, MCPCNS);
UPDATE lines SET ROWID = posting;
ALTER TABLE lines DROP COLUMN posting;
TRUNCATE MCH;
INSERT INTO MCH SELECT * FROM lines ORDER BY ROWID;
SELECT setval(pg_get_serial_sequence('mch', 'rowid'), (SELECT MAX(ROWID) FROM MCH));
COMMIT;
VACUUM ANALYZE MCH;
