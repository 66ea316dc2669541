#pragma once

namespace tuppo::standins {

/// The stand-in server's tables. Skins count from 0, days are yyyyMMdd and moments Unix milliseconds.
inline constexpr const char* kServerSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    unionId TEXT PRIMARY KEY, nickname TEXT NOT NULL DEFAULT '', country TEXT NOT NULL,
    skin INTEGER NOT NULL DEFAULT 0, joinedAt INTEGER NOT NULL, isSample INTEGER NOT NULL DEFAULT 0,
    matchWins INTEGER NOT NULL DEFAULT 0, lastMatchWinAt INTEGER NOT NULL DEFAULT 0);

-- One row for each player and day of the daily game; the last two stay NULL until a win.
CREATE TABLE IF NOT EXISTS dailyResults (
    unionId TEXT NOT NULL REFERENCES players ON DELETE CASCADE, day INTEGER NOT NULL,
    games INTEGER NOT NULL, wins INTEGER NOT NULL DEFAULT 0, bestSeconds INTEGER, firstWinAt INTEGER,
    PRIMARY KEY (unionId, day));
CREATE INDEX IF NOT EXISTS dailyResultsByDay ON dailyResults (day);

CREATE TABLE IF NOT EXISTS prizes (unionId TEXT NOT NULL, code TEXT NOT NULL, wonAt INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS crazyTries (
    token TEXT PRIMARY KEY, unionId TEXT NOT NULL, day INTEGER NOT NULL, paid INTEGER NOT NULL,
    finished INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS crazyRecords (
    unionId TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE, seconds INTEGER NOT NULL,
    setAt INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS ticketChanges (
    unionId TEXT NOT NULL, day INTEGER NOT NULL, action TEXT NOT NULL, count INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS anniversaryDays (
    unionId TEXT NOT NULL, day INTEGER NOT NULL, PRIMARY KEY (unionId, day));

CREATE TABLE IF NOT EXISTS rooms (
    roomId TEXT PRIMARY KEY, host TEXT NOT NULL, guest TEXT NOT NULL, status INTEGER NOT NULL,
    createdAt INTEGER NOT NULL, startedAt INTEGER NOT NULL DEFAULT 0, startDay INTEGER NOT NULL DEFAULT 0,
    winner TEXT, rewardStatus INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS seats (
    roomId TEXT NOT NULL REFERENCES rooms, unionId TEXT NOT NULL, timeZone TEXT NOT NULL,
    score INTEGER NOT NULL DEFAULT 0, seenAt INTEGER NOT NULL, PRIMARY KEY (roomId, unionId));
)sql";

}  // namespace tuppo::standins
