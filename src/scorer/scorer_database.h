// The scorer database of the current event (modBridgemate): its name and place, creation, the
// table fillers (sections, tables, the movement of every round, player numbers and names,
// settings, hand records), the later updates (movement from a round, settings, reset) and the
// Australian team-to-pair links. Every step goes to the scorer log.
//
// The fillers each open the database, work and close it. Their run-time faults do not escape:
// they come back as the error text "Error n (description) in procedure P of Module modBridgemate",
// which the caller shows and logs; the file is closed whatever happened.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

inline constexpr int kAddModeNew = 0;        // BMAddNewRecords: a new database
inline constexpr int kAddModeMovement = -1;  // BMAddNewRecords: movement update
// Tables.UpdateFromRound values the control program acts on.
inline constexpr int kReloadSettings = 997;
inline constexpr int kResetScorers = 998;
inline constexpr int kBridgemateRoundBase = 256;  // Bridgemate reloads from round n at 256 + n

// The scorer state of the program run (one struct in the Workspace).
struct ScorerState {
  std::string ScorerDatabaseName;
  std::string ScorerDatabasePath;
  int64_t ScorerClientID = 0;
  // Australian movements: team number <-> scorer pair number (index 1..500; 0 = none).
  std::vector<int> PairOfTeam, TeamOfPair;
  int session = 0;  // the session the database was created for (0 = none)
};

// The 78 section letters "A" .. "Z", "AA" .. "ZZ", "AAA" .. "ZZZ".
const std::vector<std::string>& SectionLetters();

// Sets ScorerDatabaseName and ScorerDatabasePath for the current event and session.
void BMGetDBName(Workspace& ws, int session);

struct CreateOutcome {
  std::string error;  // empty when created (or resumed)
  int answer = 6;     // 6 created, 7 the user chose to resume the existing database
};
// Creates the empty database with its eleven tables at `path` (asking before replacing one).
CreateOutcome BMCreateDatabase(Workspace& ws, const std::string& path);

// Fills the tables: mode 0 a new database, -1 the movement from round `from`; choice 0 = all
// sections, c = only sections 2c - 1 and 2c get this computer. Returns the error text.
std::string BMAddNewRecords(Workspace& ws, int mode, int from, int choice);

std::string BMSetClientsTable(Workspace& ws, int mode);
std::string BMSetSectionTable(Workspace& ws);
std::string BMSetTablesTable(Workspace& ws, int mode, int from, int choice);
std::string BMSetRoundDataTable(Workspace& ws);
std::string BMSetPlayerNumbersTable(Workspace& ws);
std::string BMSetPlayerNamesTable(Workspace& ws);
std::string BMSetSettingsTable(Workspace& ws);
std::string BMSetHandRecordsTable(Workspace& ws);

// A column of the Settings row, the key under "ST" / "Settings" (and "ST" / "ClubSettings") it is
// taken from, and the default.
struct SettingColumn {
  const char* column;
  const char* key;
  const char* default_value;
};
std::span<const SettingColumn> ScorerSettingColumns();

// One board's hands for the HandRecord table: sixteen holdings, North, East, South, West, each
// spades, hearts, diamonds, clubs ("-" or "" for a void).
using BoardHands = std::array<std::string, 16>;
// Writes the hands of boards first..last (those present in `deals`) for every section (section
// 1 only in an Australian movement), replacing what the table held. Returns the error text.
std::string BMWriteHandRecords(Workspace& ws, const std::map<int, BoardHands>& deals);

// The Australian team <-> pair links for a session (identity unless a multi-section Australian
// event in session 2 or later); fills PairOfTeam and TeamOfPair of the scorer state.
const ScorerState& BMSetAustLinks(Workspace& ws, int session);
// The scorer table number of table j of section i (1-based entry of SectionSlots) in an
// Australian movement when j is one of the round's triple tables starting at `first`: one block
// of three tables per primary/mirror pair, numbered on after the teams' own tables.
int AustralianTripleTable(int team_count, int section, int j, int first);

// "Create Database": the checks, the database and its contents. session: the chosen session of a
// multi-session event (0 otherwise); choice as in BMAddNewRecords. Shows every refusal and error.
// Returns true when the database is ready (created or resumed).
bool CreateScorerDatabase(Workspace& ws, int session, int choice);

// "Update Movement" from round n: asks, backs the database up and rewrites the movement.
bool UpdateScorerMovement(Workspace& ws, int n, int session, int choice);

// Tells the control program to reload the settings (after rewriting the Settings table).
void BMUpdateSettingsTable(Workspace& ws);
// Asks, then tells the control program to reset every scorer.
void BMResetBridgemates(Workspace& ws);

// Copies the database to BackupsFolder + ScorerDatabaseName + "-hhmm-ss.bws".
void BackupScorerDatabase(Workspace& ws);

}  // namespace swiss
