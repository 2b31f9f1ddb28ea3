// swissteams-scorer-sim: a stand-in for the table-scorer control program. It takes the control
// program's command line, reads the scorer database the program wrote (sections, tables, the
// movement, settings, player names, hand records), acts on Tables.UpdateFromRound, and plays the
// session: for every round and table it writes results into ReceivedData (seeded random but legal
// contracts, with now and then an erased result, a percentage split, an arbitral average and a
// late correction) and the players' numbers into PlayerNumbers. It never touches the columns the
// program sets (Processed..., Updated).
//
//   swissteams-scorer-sim /f:"[DB.bws]" [/s] /r [/pi] [/h:[1,2]]
//       [--rounds N] [--delay-ms N] [--seed N] [--once]
//
// --rounds: rounds to play (default all that are in the movement); --delay-ms: pause after each
// row written; --seed: the random seed (printed, so a run can be repeated); --once: play what
// the movement holds and stop, instead of waiting for further rounds and signals.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/text.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"

namespace swiss {
namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

struct SimOptions {
  std::string db_path;
  bool server_reset = false;
  bool recover = false;
  bool concurrent = false;
  std::string hand_sections;
  int rounds = 0;  // 0 = every round in the movement
  int delay_ms = 0;
  unsigned seed = 0;
  bool seed_given = false;
  bool once = false;
};

// The path inside /f:"[...]" or /f:[...].
std::string DbPathOf(std::string arg) {
  arg = arg.substr(3);
  std::erase(arg, '"');
  if (arg.size() >= 2 && arg.front() == '[' && arg.back() == ']') arg = arg.substr(1, arg.size() - 2);
  return arg;
}

bool NumberArg(const std::vector<std::string>& args, size_t& i, int& out) {
  if (i + 1 >= args.size() || !IsNumeric(args[i + 1])) return false;
  out = std::stoi(args[++i]);
  return out >= 0;
}

// False (with a message) on a command line the program does not take.
bool ParseArgs(const std::vector<std::string>& args, SimOptions& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const std::string up = ToUpper(a);
    int n = 0;
    if (StartsWith(up, "/F:")) {
      o.db_path = DbPathOf(a);
    } else if (up == "PAIRSCORER" && i + 1 < args.size()) {
      o.db_path = args[++i];
    } else if (up == "START" || up == "WLAN") {
    } else if (up == "/S") {
      o.server_reset = true;
    } else if (up == "/R") {
      o.recover = true;
    } else if (up == "/PI" || up == "/R/PI") {
      o.concurrent = true;
      o.recover = o.recover || up == "/R/PI";
    } else if (StartsWith(up, "/H:")) {
      o.hand_sections = a.substr(3);
    } else if (a == "--rounds" && NumberArg(args, i, n)) {
      o.rounds = n;
    } else if (a == "--delay-ms" && NumberArg(args, i, n)) {
      o.delay_ms = n;
    } else if (a == "--seed" && NumberArg(args, i, n)) {
      o.seed = static_cast<unsigned>(n);
      o.seed_given = true;
    } else if (a == "--once") {
      o.once = true;
    } else {
      std::cerr << "swissteams-scorer-sim: unknown argument '" << a << "'\n";
      return false;
    }
  }
  if (o.db_path.empty()) {
    std::cerr << "swissteams-scorer-sim: no database (/f:\"[path]\")\n";
    return false;
  }
  return true;
}

// One table's match in one round, as RoundData gives it.
struct Match {
  int section = 0, table = 0, round = 0, ns = 0, ew = 0, low = 0, high = 0;
};

std::string DateNow(const char* format) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

class Sim {
 public:
  Sim(const SimOptions& o, ScorerDb db) : o_(o), db_(std::move(db)), rng_(o.seed) {}

  int Run() {
    LoadSettings();
    LoadNames();
    LoadMovement();
    int round = StartRound();
    int played = 0;
    while (!g_stop) {
      if (const int from = TakeSignal(); from > 0) round = from;
      const bool wanted = o_.rounds == 0 || played < o_.rounds;
      if (wanted && HasRound(round)) {
        PlayRound(round++);
        ++played;
        continue;
      }
      if (o_.once) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(std::max(o_.delay_ms, 500)));
      LoadMovement();
    }
    return 0;
  }

 private:
  template <class F>
  auto Retry(F&& f) {
    for (int attempt = 0;; ++attempt) {
      try {
        return f();
      } catch (const ScorerDbError& e) {
        if (!IsLockError(e.number()) || attempt >= 50 || g_stop) throw;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
  }

  void LoadSettings() {
    Retry([&] {
      Recordset rs = db_.OpenTable("Settings");
      if (rs.AtEnd()) return;
      lead_card_ = rs.Get("LeadCard").AsBool();
      member_numbers_ = rs.Get("MemberNumbers").AsBool();
      each_round_ = rs.Get("BM2NumberEntryEachRound").AsBool();
    });
  }

  void LoadNames() {
    Retry([&] {
      names_.clear();
      for (Recordset rs = db_.OpenTable("PlayerNames"); !rs.AtEnd(); rs.MoveNext()) {
        names_.emplace_back(rs.Get("strID").AsText(), rs.Get("Name").AsText());
      }
    });
  }

  void LoadMovement() {
    Retry([&] {
      movement_.clear();
      for (Recordset rs = db_.OpenTable("RoundData"); !rs.AtEnd(); rs.MoveNext()) {
        Match m;
        m.section = static_cast<int>(rs.Get("Section").AsInt());
        m.table = static_cast<int>(rs.Get("Table").AsInt());
        m.round = static_cast<int>(rs.Get("Round").AsInt());
        m.ns = static_cast<int>(rs.Get("NSPair").AsInt());
        m.ew = static_cast<int>(rs.Get("EWPair").AsInt());
        m.low = static_cast<int>(rs.Get("LowBoard").AsInt());
        m.high = static_cast<int>(rs.Get("HighBoard").AsInt());
        if (m.ns > 0 && m.ew > 0 && m.low > 0 && m.high >= m.low) movement_.push_back(m);
      }
    });
  }

  bool HasRound(int round) const {
    for (const Match& m : movement_) {
      if (m.round == round) return true;
    }
    return false;
  }

  // A server reset starts at the round the program wrote; a recovery where the tables were.
  int StartRound() {
    const int signal = TakeSignal();
    if (signal > 0) return signal;
    if (o_.server_reset) return 1;
    return Retry([&] {
      int round = 1;
      for (Recordset rs = db_.OpenTable("Tables"); !rs.AtEnd(); rs.MoveNext()) {
        round = std::max(round, static_cast<int>(rs.Get("CurrentRound").AsInt()));
      }
      return round;
    });
  }

  // Acts on Tables.UpdateFromRound and clears it: returns the round to go on from (0 = carry
  // on as before).
  int TakeSignal() {
    const int value = Retry([&] {
      int v = 0;
      for (Recordset rs = db_.OpenTable("Tables"); !rs.AtEnd(); rs.MoveNext()) {
        v = std::max(v, static_cast<int>(rs.Get("UpdateFromRound").AsInt()));
      }
      if (v != 0) db_.Execute("UPDATE Tables SET UpdateFromRound = 0");
      return v;
    });
    if (value == 0) return 0;
    if (value == kReloadSettings) {
      std::cout << "settings reloaded\n";
      LoadSettings();
      return 0;
    }
    if (value == kResetScorers) {
      std::cout << "scorers reset\n";
      return 0;
    }
    const int from = value > kBridgemateRoundBase ? value - kBridgemateRoundBase : value;
    std::cout << "movement reloaded from round " << from << '\n';
    LoadMovement();
    LoadNames();
    return from;
  }

  void Pause() {
    if (o_.delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o_.delay_ms));
  }

  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // A legal contract and result: mostly part scores and games made or one off, now and then a
  // slam, a doubled contract or a passed-out board.
  struct Result {
    std::string contract, seat, result, lead;
    int declarer_pair = 0;
  };
  Result RandomResult(const Match& m) {
    static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
    static const char* kSeats[] = {"N", "E", "S", "W"};
    static const char* kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "J", "Q", "K", "A"};
    static const char* kSuits[] = {"S", "H", "D", "C"};
    Result r;
    if (Pick(0, 99) < 3) {
      r.contract = "PASS";
      return r;
    }
    const int level = Pick(0, 99) < 5 ? Pick(6, 7) : Pick(1, 4);
    r.contract = fmt::format("{} {}", level, kStrains[Pick(0, 4)]);
    const int doubled = Pick(0, 99);
    if (doubled < 8) r.contract += doubled < 1 ? " xx" : " x";
    r.seat = kSeats[Pick(0, 3)];
    r.declarer_pair = r.seat == "N" || r.seat == "S" ? m.ns : m.ew;
    // Tricks over or under the contract, within 0..13 tricks.
    const int over = std::clamp(Pick(0, 99) < 55 ? Pick(0, 1) : Pick(-3, 2), -(level + 6), 7 - level);
    r.result = over == 0 ? "=" : fmt::format("{:+d}", over);
    if (lead_card_) r.lead = std::string(kSuits[Pick(0, 3)]) + kRanks[Pick(0, 11)];
    return r;
  }

  void Write(const Match& m, int board, const Result& r, const std::string& remarks, bool erased) {
    Retry([&] {
      Recordset rs = db_.OpenTable("ReceivedData", "0 = 1");
      rs.AddNew();
      const std::pair<const char*, DbValue> values[] = {
          {"Section", m.section},      {"Table", m.table},
          {"Round", m.round},          {"Board", board},
          {"PairNS", m.ns},            {"PairEW", m.ew},
          {"Declarer", r.declarer_pair}, {"NS/EW", r.seat},
          {"Contract", r.contract},    {"Result", r.result},
          {"LeadCard", r.lead},        {"Remarks", remarks},
          {"DateLog", DateNow("%Y-%m-%d")}, {"TimeLog", DateNow("%H:%M:%S")},
          {"Processed", false},        {"Processed1", false},
          {"Processed2", false},       {"Processed3", false},
          {"Processed4", false},       {"Erased", erased}};
      for (const auto& [column, value] : values) rs.Set(column, value);
      rs.Update();
    });
    ++rows_;
    Pause();
  }

  void PlayBoard(const Match& m, int board) {
    const int odd = Pick(0, 99);
    if (odd < 2) {
      static const char* kSplits[] = {"60%-40%", "40%-60%", "50%-50%", "70%-30%"};
      Write(m, board, Result{}, kSplits[Pick(0, 3)], false);
      return;
    }
    if (odd < 4) {
      Write(m, board, Result{}, "ARB AVERAGE", false);
      return;
    }
    const Result first = RandomResult(m);
    Write(m, board, first, "", false);
    if (odd < 7) {  // entered by mistake, erased and entered again
      Write(m, board, first, "", true);
      Write(m, board, RandomResult(m), "", false);
    }
  }

  void WritePlayers(const Match& m) {
    Retry([&] {
      Recordset rs = db_.OpenTable("PlayerNumbers", "0 = 1");
      for (const char* dir : {"N", "S", "E", "W"}) {
        std::string number, name;
        if (!names_.empty()) {
          const auto& picked = names_[static_cast<size_t>(Pick(0, static_cast<int>(names_.size()) - 1))];
          number = picked.first;
          name = picked.second;
        } else {
          number = std::to_string(Pick(1000, 99999));
        }
        rs.AddNew();
        const std::pair<const char*, DbValue> values[] = {
            {"Section", m.section}, {"Table", m.table},  {"Direction", dir},
            {"Number", number},     {"TimeLog", DateNow("%H:%M:%S")},
            {"Processed", false},   {"Round", m.round},  {"Name", name},
            {"Updated", false}};
        for (const auto& [column, value] : values) rs.Set(column, value);
        rs.Update();
      }
    });
  }

  void SetTableState(const Match& m, int board) {
    Retry([&] {
      db_.Execute(
          "UPDATE Tables SET CurrentRound = ?1, CurrentBoard = ?2 WHERE Section = ?3 AND "
          "\"Table\" = ?4",
          {m.round, board, m.section, m.table});
    });
  }

  void PlayRound(int round) {
    const int before = rows_;
    std::vector<Match> tables;
    for (const Match& m : movement_) {
      if (m.round == round) tables.push_back(m);
    }
    for (const Match& m : tables) {
      if (g_stop) return;
      if (member_numbers_ && (each_round_ || players_entered_.insert({m.section, m.table}).second)) {
        WritePlayers(m);
      }
      for (int b = m.low; b <= m.high && !g_stop; ++b) {
        SetTableState(m, b);
        PlayBoard(m, b);
      }
      if (Pick(0, 99) < 10) {  // a late correction of one of the table's boards
        const int board = Pick(m.low, m.high);
        Write(m, board, RandomResult(m), "", false);
      }
    }
    std::cout << "round " << round << ": " << tables.size() << " tables, " << rows_ - before
              << " results\n"
              << std::flush;
  }

  SimOptions o_;
  ScorerDb db_;
  std::mt19937 rng_;
  bool lead_card_ = false, member_numbers_ = false, each_round_ = false;
  std::vector<std::pair<std::string, std::string>> names_;
  std::vector<Match> movement_;
  std::set<std::pair<int, int>> players_entered_;
  int rows_ = 0;
};

}  // namespace
}  // namespace swiss

int main(int argc, char** argv) {
  using namespace swiss;
  SimOptions o;
  if (!ParseArgs(std::vector<std::string>(argv + 1, argv + argc), o)) return 2;
  if (!o.seed_given) o.seed = std::random_device{}();
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  std::cout << "seed " << o.seed << '\n' << std::flush;
  try {
    Sim sim(o, ScorerDb::Open(o.db_path));
    return sim.Run();
  } catch (const std::exception& e) {
    std::cerr << "swissteams-scorer-sim: " << e.what() << '\n';
    return 1;
  }
}
