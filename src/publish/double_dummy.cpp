// The bridge between the deal table and the DDS solver.
#include "publish/double_dummy.h"

#include <dds/dll.h>

#include <mutex>
#include <vector>

#include "app/error.h"
#include "scoring/score_tables.h"

namespace swiss {
namespace {

// The solver keeps process-wide tables; one batch at a time.
std::mutex& SolverMutex() {
  // A function-local static is built on first use, and this stays sound even when several threads
  // call at once.
  static std::mutex m;
  return m;
}

// A void's "-" and any non-rank character add no bit; hand and suit indexes go over unchanged.
ddTableDeal ToSolver(const Deal& deal) {
  ddTableDeal d{};
  for (int hand = 0; hand < 4; ++hand) {
    for (int suit = 0; suit < 4; ++suit) {
      for (char c : deal.Holding(hand, suit)) {
        size_t i = kRankOrder.find(c);
        if (i == std::string_view::npos) continue;
        d.cards[hand][suit] |= 1u << (14 - static_cast<int>(i));  // ace = bit 14, two = bit 2
      }
    }
  }
  return d;
}

// DDS vulnerability code: 0 none, 1 both, 2 North-South, 3 East-West.
int SolverVulnerability(int board) {
  const VulnerabilityInfo& v = Vulnerability(board);
  if (v.ns && v.ew) return 1;
  if (v.ns) return 2;
  if (v.ew) return 3;
  return 0;
}

std::string ParText(const parResultsMaster& par) {
  // No par contract or a zero score prints "Pass". Only the first of the solver's contracts is
  // shown, so level 4, denom 1, seats 0 gives "4S N".
  if (par.number < 1 || par.score == 0) return "Pass";
  static constexpr std::array<const char*, 5> kDenoms = {"NT", "S", "H", "D", "C"};
  static constexpr std::array<const char*, 6> kSeats = {"N", "E", "S", "W", "NS", "EW"};
  const contractType& c = par.contracts[0];
  std::string s = std::to_string(c.level) + kDenoms.at(static_cast<size_t>(c.denom));
  // A contract that goes down is printed doubled, so level 5, denom 3, seats 5 and underTricks 2
  // give "5Dx EW -2".
  if (c.underTricks > 0) s += "x";
  s += std::string(" ") + kSeats.at(static_cast<size_t>(c.seats));
  if (c.underTricks > 0) s += " -" + std::to_string(c.underTricks);
  if (c.overTricks > 0) s += " +" + std::to_string(c.overTricks);
  return s;
}

void Check(int rc, const char* what) {
  if (rc == RETURN_NO_FAULT) return;
  char text[80] = {};
  ErrorMessage(rc, text);
  // Any solver code other than RETURN_NO_FAULT becomes AppError 5, with the solver's own text
  // after the step's name.
  throw AppError(5, std::string(what) + ": " + text);
}

// DDS strain index (S, H, D, C, NT) of our strain order (NT, S, H, D, C).
constexpr std::array<int, 5> kSolverStrain = {4, 0, 1, 2, 3};

}  // namespace

std::map<int, DoubleDummy> SolveDeals(const DealTable& table) {
  std::vector<int> boards;
  for (int b = table.first; b <= table.last; ++b) {
    if (table.Has(b)) boards.push_back(b);
  }
  std::map<int, DoubleDummy> out;
  // The lock is held for the whole set, so a second caller waits until every batch is done. An
  // empty range runs no batch and returns an empty map.
  std::lock_guard<std::mutex> lock(SolverMutex());
  int filter[DDS_STRAINS] = {0, 0, 0, 0, 0};
  // The solver takes MAXNOOFTABLES deals per call with all five strains.
  for (size_t start = 0; start < boards.size(); start += MAXNOOFTABLES) {
    size_t count = std::min<size_t>(MAXNOOFTABLES, boards.size() - start);
    auto deals = std::make_unique<ddTableDeals>();
    auto results = std::make_unique<ddTablesRes>();
    auto pars = std::make_unique<allParResults>();
    deals->noOfTables = static_cast<int>(count);
    for (size_t i = 0; i < count; ++i) deals->deals[i] = ToSolver(table.Board(boards[start + i]));
    // Mode -1 asks CalcAllTables for no par; par is worked out per board below with DealerParBin,
    // from the board's dealer and vulnerability.
    Check(CalcAllTables(deals.get(), -1, filter, results.get(), pars.get()), "CalcAllTables");
    for (size_t i = 0; i < count; ++i) {
      int board = boards[start + i];
      ddTableResults& r = results->results[i];
      DoubleDummy dd;
      for (size_t s = 0; s < 5; ++s) {
        for (int hand = 0; hand < 4; ++hand) {
          // Strain s of kDDStrains reads DDS strain kSolverStrain[s], so NT (0) reads DDS 4 and
          // spades (1) read DDS 0.
          dd.tricks[s][static_cast<size_t>(hand)] = r.resTable[kSolverStrain[s]][hand];
        }
      }
      parResultsMaster par{};
      Check(DealerParBin(&r, &par, DealerOf(board), SolverVulnerability(board)), "DealerParBin");
      dd.par_score = par.score;
      dd.par_contract = ParText(par);
      out[board] = dd;
    }
  }
  return out;
}

std::string TricksDigits(const DoubleDummy& dd) {
  static constexpr std::array<int, 4> kDeclarers = {0, 2, 1, 3};  // N, S, E, W
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (int hand : kDeclarers) {
    for (size_t strain = 0; strain < 5; ++strain) {
      // Trick counts run from 0 to 13, so each fits in one hex digit; kDeclarers orders the
      // declarers N, S, E, W.
      s += kHex[dd.tricks[strain][static_cast<size_t>(hand)] & 15];
    }
  }
  return s;
}

}  // namespace swiss
