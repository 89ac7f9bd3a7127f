-- A game server database as the first version of its schema wrote it: one player
-- with four orders and a transfer issued when it had three, its orders copied.
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY,
  usr_id TEXT NOT NULL UNIQUE,
  created_at INTEGER NOT NULL DEFAULT (unixepoch())
);
CREATE TABLE IF NOT EXISTS orders (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id),
  code INTEGER NOT NULL CHECK (code BETWEEN 0 AND 3628799),
  UNIQUE (player, code)
);
CREATE TABLE IF NOT EXISTS transfers (
  id INTEGER PRIMARY KEY,
  code TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  player INTEGER NOT NULL REFERENCES players(id),
  created_at INTEGER NOT NULL DEFAULT (unixepoch()),
  completed_at INTEGER
);
CREATE TABLE IF NOT EXISTS transfer_fields (
  transfer INTEGER NOT NULL REFERENCES transfers(id),
  position INTEGER NOT NULL,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (transfer, position)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS transfer_orders (
  transfer INTEGER NOT NULL REFERENCES transfers(id),
  position INTEGER NOT NULL,
  code INTEGER NOT NULL,
  PRIMARY KEY (transfer, position)
) WITHOUT ROWID;
INSERT INTO players (id, usr_id) VALUES (1, '111222333');
INSERT INTO orders (player, code) VALUES (1, 5), (1, 6), (1, 7);
INSERT INTO transfers (id, code, password_hash, player) VALUES (1, '123456789', '{hash}', 1);
INSERT INTO transfer_orders (transfer, position, code) VALUES (1, 0, 5), (1, 1, 6), (1, 2, 7);
INSERT INTO orders (player, code) VALUES (1, 8);
PRAGMA user_version = 1;
