// "scorer": the table-scorer database of an event.
//   scorer create SLOT [--session S] [--type bridgemate|bridgepad|bridgephone]  (prints the path)
//   scorer update SLOT --from-round R     movement from round R (the control program must run)
//   scorer settings SLOT                  rewrites the scorer options and has them reloaded
//   scorer reset SLOT                     resets every scorer (the control program must run)
//   scorer dump DB.bws TABLE              a table's rows, "|"-separated, after a header line
//   scorer poll SLOT [--session S] [--until-complete] [--timeout-s N]
//                                         receives results as the session screen does
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "app/console_ui.h"
#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/scorer_log.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"
#include "scorer/scorer_receiver.h"
#include "scorer/scorer_schema.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

struct ScorerArgs {
  int slot = 0;
  int session = 0;
  int from_round = 0;
  std::string type;
  std::string db;
  std::string table;
  bool until_complete = false;
  int timeout_s = -1;  // -1: none
  int interval_ms = kResultsIntervalMs;
};

ScorerArgs& Args() {
  static ScorerArgs args;
  return args;
}

// The scorer types as the type list names them.
const char* UnitName(const std::string& type) {
  const std::string t = ToLower(type);
  if (t == "bridgepad") return "BridgePad";
  if (t == "bridgephone") return "BridgePhone";
  return "Bridgemate";
}

// Loads the control event of the slot, the scorer type and the database name; false (with a
// message) when there is no such event.
bool LoadScorerEvent(CliContext& ctx) {
  Workspace& ws = ctx.ws;
  const int slot = Args().slot;
  auto rec = std::make_unique<EventRecord>();
  if (!ReadEventRecord(ws, slot, *rec) || rec->SlotNumber == 0) {
    ws.ui.Message("Event " + std::to_string(slot) + " does not exist");
    return false;
  }
  if (rec->EventKind != kKindMultiSection && rec->EventKind != kKindMultiSession) {
    ws.ui.Message("Event " + std::to_string(slot) + " is not a control event");
    return false;
  }
  if (!LoadNewEvent(ws, slot)) return false;
  ws.startup.BridgeUnitName = ws.settings.Get(setting::kBridgeUnit);
  return true;
}

// The database of an existing event: its name for the session, and whether the file is there.
bool ExistingDatabase(CliContext& ctx) {
  Workspace& ws = ctx.ws;
  if (ws.Current().EventKind == kKindMultiSession) {
    if (Args().session < 1) {
      ws.ui.Message("Please set Session Number");
      return false;
    }
    SetSession(ws, Args().session);
    ws.Module<ScorerState>().session = Args().session;
  }
  BMGetDBName(ws, Args().session);
  return true;
}

int Create(CliContext& ctx) {
  Workspace& ws = ctx.ws;
  if (!Args().type.empty()) {
    ws.settings.Save("RMT", "Bridgemate", "BridgeUnit", UnitName(Args().type));
  }
  if (!LoadScorerEvent(ctx)) return kExitRefused;
  if (!CreateScorerDatabase(ws, Args().session, 0)) return kExitRefused;
  ctx.out << ws.Module<ScorerState>().ScorerDatabasePath << '\n';
  return kExitOk;
}

int Update(CliContext& ctx) {
  Workspace& ws = ctx.ws;
  if (!LoadScorerEvent(ctx)) return kExitRefused;
  if (!UpdateScorerMovement(ws, Args().from_round, Args().session, 0)) return kExitRefused;
  RestoreFullSessionList(ws);
  return BackupEvent(ws, ws.CurrentEvent) ? kExitOk : kExitRefused;
}

int UpdateSettings(CliContext& ctx) {
  Workspace& ws = ctx.ws;
  if (!LoadScorerEvent(ctx) || !ExistingDatabase(ctx)) return kExitRefused;
  const std::string error = BMSetSettingsTable(ws);
  if (!error.empty()) {
    AppendScorerLog(ws, error);
    ws.ui.Message(error);
    return kExitRefused;
  }
  BMUpdateSettingsTable(ws);
  return kExitOk;
}

int Reset(CliContext& ctx) {
  Workspace& ws = ctx.ws;
  if (!LoadScorerEvent(ctx) || !ExistingDatabase(ctx)) return kExitRefused;
  const size_t shown = ctx.ui.messages().size();
  BMResetBridgemates(ws);
  return ctx.ui.messages().size() == shown ? kExitOk : kExitRefused;
}

int Dump(CliContext& ctx) {
  const TableDef* def = ScorerTable(Args().table);
  if (def == nullptr) {
    ctx.ws.ui.Message("No table " + Args().table + " in a scorer database");
    return kExitRefused;
  }
  ScorerDb db = ScorerDb::Open(Args().db);
  Recordset rs = db.OpenTable(def->name);
  auto print = [&](auto&& cell) {
    for (size_t i = 0; i < rs.columns().size(); ++i) ctx.out << (i ? "|" : "") << cell(i);
    ctx.out << '\n';
  };
  print([&](size_t i) { return rs.columns()[i]; });
  for (; !rs.AtEnd(); rs.MoveNext()) print([&](size_t i) { return rs.Get(rs.columns()[i]).AsText(); });
  return kExitOk;
}

// Prints what a tick applied and refused; false after a fault other than a lock.
bool PrintTick(CliContext& ctx, const TickOutcome& tick) {
  for (const AppliedResult& a : tick.results.applied) {
    ctx.out << a.round << '|' << a.section << '|' << a.table << '|' << a.board << '|' << a.score
            << '\n';
  }
  for (const std::string& a : tick.results.anomalies) ctx.out << "ANOMALY|" << a << '\n';
  for (const std::string& a : tick.players.refusals) ctx.out << "ANOMALY|" << a << '\n';
  ctx.out.flush();
  if (tick.error.empty()) return true;
  ctx.ws.ui.Message(tick.error);
  return false;
}

int Poll(CliContext& ctx) {
  Workspace& ws = ctx.ws;
  if (!LoadScorerEvent(ctx) || !ExistingDatabase(ctx)) return kExitRefused;
  const std::string& path = ws.Module<ScorerState>().ScorerDatabasePath;
  if (!std::filesystem::is_regular_file(path)) {
    ws.ui.Message("Database File does not exist? - " + path);
    return kExitRefused;
  }
  const ScorerArgs& a = Args();
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto interval = std::chrono::milliseconds(std::max(a.interval_ms, 1));
  // Player numbers are polled at the screen's ratio of the two timers.
  const int numbers_every = std::max(1, kNumbersIntervalMs / kResultsIntervalMs);
  auto timed_out = [&] {
    return a.timeout_s >= 0 && Clock::now() - start >= std::chrono::seconds(a.timeout_s);
  };
  BMStartReceiving(ws);
  int exit = kExitOk;
  for (int tick = 0;; ++tick) {
    bool ok = PrintTick(ctx, ResultsTick(ws, false));
    if (tick % numbers_every == 0) ok = PrintTick(ctx, NumbersTick(ws, false)) && ok;
    if (!ok) {
      exit = kExitRefused;
      break;
    }
    if (a.until_complete && SessionComplete(ws)) {
      PrintTick(ctx, NumbersTick(ws, false));  // the last players entered
      break;
    }
    if (!a.until_complete && a.timeout_s < 0) break;  // one poll
    if (timed_out()) {
      if (a.until_complete) {
        ws.ui.Message("The session is not complete yet");
        exit = kExitRefused;
      }
      break;
    }
    std::this_thread::sleep_for(interval);
  }
  BMStopReceiving(ws);
  for (const std::string& line : BMShowAnomalies(ws)) ctx.out << "ANOMALY|" << line << '\n';
  return exit;
}

// Runs an action, turning a run-time fault into the program-wide message.
Action Guarded(int (*action)(CliContext&), const char* procedure) {
  return [action, procedure](CliContext& ctx) {
    try {
      return action(ctx);
    } catch (const UnansweredQuestion&) {
      throw;
    } catch (...) {
      ReportCurrentError(ctx.ws.ui, procedure, "modBridgemate");
      return kExitRefused;
    }
  };
}

void Register(CLI::App& root, Action& chosen) {
  ScorerArgs& a = Args();
  a = ScorerArgs{};
  auto* scorer = root.add_subcommand("scorer", "The table-scorer database of an event");
  scorer->require_subcommand(1);
  auto slot_command = [&](const char* name, const char* help) {
    auto* c = scorer->add_subcommand(name, help);
    c->add_option("SLOT", a.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
    c->add_option("--session", a.session, "Session of a multi-session event")
        ->check(CLI::Range(1, kMaxSessions));
    return c;
  };
  auto* create = slot_command("create", "Create the scorer database; prints its path");
  create->add_option("--type", a.type, "Scorer type")
      ->check(CLI::IsMember({"bridgemate", "bridgepad", "bridgephone"}, CLI::ignore_case));
  create->callback([&chosen] { chosen = Guarded(Create, "BMCreateDatabase"); });

  auto* update = slot_command("update", "Update the movement from a round");
  update->add_option("--from-round", a.from_round, "First round to reload")
      ->required()
      ->check(CLI::Range(1, kMaxRounds));
  update->callback([&chosen] { chosen = Guarded(Update, "UpdateMovement"); });

  auto* settings = slot_command("settings", "Write the scorer options and have them reloaded");
  settings->callback([&chosen] { chosen = Guarded(UpdateSettings, "BMUpdateSettingsTable"); });

  auto* reset = slot_command("reset", "Reset every scorer");
  reset->callback([&chosen] { chosen = Guarded(Reset, "BMResetBridgemates"); });

  auto* poll = slot_command("poll", "Receive results and player numbers from the scorers");
  poll->add_flag("--until-complete", a.until_complete, "Poll until every match is scored");
  poll->add_option("--timeout-s", a.timeout_s, "Stop after this many seconds")
      ->check(CLI::NonNegativeNumber);
  poll->add_option("--interval-ms", a.interval_ms, "Pause between two polls (3000)")
      ->check(CLI::Range(1, 600000));
  poll->callback([&chosen] { chosen = Guarded(Poll, "BMReadResults"); });

  auto* dump = scorer->add_subcommand("dump", "Print a table of a scorer database");
  dump->add_option("DB", a.db, "Scorer database (.bws)")->required()->check(CLI::ExistingFile);
  dump->add_option("TABLE", a.table, "Table name")->required();
  dump->callback([&chosen] { chosen = Guarded(Dump, "Dump"); });
}

const RegisterCommands kRegister(70, Register);

}  // namespace
}  // namespace swiss::cli
