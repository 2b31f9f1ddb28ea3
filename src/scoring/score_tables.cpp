// Builds the code tables and the possible-score sets; the score sets come from the scoring
// rules themselves (DeclarerScore), so they cannot drift from what CalculateScore produces.
#include "scoring/score_tables.h"

#include "scoring/table_score.h"

namespace swiss {
namespace {

constexpr std::string_view kLeadSuits = "CDHS";
constexpr std::array<std::string_view, 13> kRanks = {"2", "3",  "4", "5", "6", "7", "8",
                                                     "9", "10", "J", "Q", "K", "A"};

// Cycle positions 1..16; which side is vulnerable at each.
constexpr std::array<int, 16> kCycle = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};
// Indexed by kCycle: 0 none, 1 NS, 2 EW, 3 both vulnerable. Board 2 is position 2, kCycle[1] is 1,
// so it is NS Game.
constexpr std::array<VulnerabilityInfo, 4> kVulKinds = {{
    {"-", "Love All", false, false},
    {"NS", "NS Game", true, false},
    {"EW", "EW Game", false, true},
    {"All", "Game All", true, true},
}};

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

// Maps each text to its code. emplace keeps the first code of a repeated text, and the keys view
// the table's own strings.
template <size_t N>
void Index(const std::array<std::string, N>& texts,
           std::unordered_map<std::string_view, uint8_t>& index) {
  for (size_t i = 0; i < N; ++i) index.emplace(texts[i], static_cast<uint8_t>(i));
}

void BuildContracts(ScoreTables& t) {
  t.contracts[0] = " ";
  t.contracts[kPassCode] = "PASS";
  constexpr std::array<std::string_view, 3> kDoublings = {"", "x", "xx"};
  for (int doubling = 0; doubling < 3; ++doubling) {
    for (int level = 1; level <= 7; ++level) {
      for (int strain = 0; strain < 5; ++strain) {
        // Codes 2..106 use 35 per doubling, 5 per level, then strain: level 3, strain 4, doubled
        // gives 2 + 35 + 10 + 4 = 51.
        int code = 2 + 35 * doubling + 5 * (level - 1) + strain;
        t.contracts[code] = std::to_string(level) + std::string(kStrainTexts[strain]) +
                            std::string(kDoublings[doubling]);
      }
    }
  }
  Index(t.contracts, t.contract_index);
}

void BuildLeads(ScoreTables& t) {
  t.leads[0] = " ";
  // Codes 1..52 are suit then rank (C2 to SA) and 53..104 rank then suit. Then come 105..116: the
  // suit alone, suit + T and T + suit, four of each.
  int code = 1;
  for (char suit : kLeadSuits) {
    for (auto rank : kRanks) t.leads[code++] = std::string(1, suit) + std::string(rank);
  }
  for (char suit : kLeadSuits) {
    for (auto rank : kRanks) t.leads[code++] = std::string(rank) + std::string(1, suit);
  }
  for (char suit : kLeadSuits) t.leads[code++] = std::string(1, suit);
  for (char suit : kLeadSuits) t.leads[code++] = std::string(1, suit) + "T";
  for (char suit : kLeadSuits) t.leads[code++] = "T" + std::string(1, suit);
  Index(t.leads, t.lead_index);
}

void BuildResults(ScoreTables& t) {
  t.results[0] = "";
  // Code 0 is empty, 1..13 down one to thirteen, 14 made exactly, 15..20 one to six overtricks.
  for (int down = 1; down <= 13; ++down) t.results[down] = "-" + std::to_string(down);
  t.results[14] = "=";
  for (int over = 1; over <= 6; ++over) t.results[14 + over] = "+" + std::to_string(over);
  Index(t.results, t.result_index);
}

// Every score of every contract, doubling and number of tricks, on both vulnerabilities.
void BuildScoreSets(ScoreTables& t) {
  for (int vul = 0; vul < 2; ++vul) {
    // 0 counts as a making score, for a passed-out board.
    t.making[vul].set(0);
    for (int level = 1; level <= 7; ++level) {
      for (int strain = 0; strain < 5; ++strain) {
        for (int doubling = 0; doubling < 3; ++doubling) {
          // q is tricks over the contract, from -(level + 6), no tricks taken, to 7 - level, all
          // thirteen; level 3 runs -9..+4.
          for (int q = -(level + 6); q <= 7 - level; ++q) {
            int score = DeclarerScore(level, strain, doubling, q, vul == 1);
            if (q >= 0) {
              t.making[vul].set(score);
            } else {
              // Penalties are stored as positive amounts.
              t.penalties[vul].set(-score);
            }
          }
        }
      }
    }
  }
}

// The indexes view the texts, so the tables are built where they stay.
void BuildTables(ScoreTables& t) {
  BuildContracts(t);
  BuildLeads(t);
  BuildResults(t);
  t.vulnerability[0] = kVulKinds[0];
  // Position 0 is Love All; positions 1..16 follow the cycle.
  for (int p = 1; p <= 16; ++p) t.vulnerability[p] = kVulKinds[kCycle[p - 1]];
  BuildScoreSets(t);
}

struct TablesHolder {
  ScoreTables tables;
  TablesHolder() { BuildTables(tables); }
};

uint8_t Lookup(const std::unordered_map<std::string_view, uint8_t>& index, std::string_view text) {
  auto it = index.find(text);
  // Unknown text gives code 0.
  return it == index.end() ? 0 : it->second;
}

template <size_t N>
std::string_view TextOf(const std::array<std::string, N>& texts, int code) {
  // A code outside the table gives an empty text.
  if (code < 0 || code >= static_cast<int>(N)) return {};
  return texts[code];
}

}  // namespace

const ScoreTables& GetScoreTables() {
  // Built once, on first use; a function-local static is initialised thread-safely.
  static const TablesHolder holder;
  return holder.tables;
}

// Forces the build up front instead of on first lookup.
void InitialiseScores() { GetScoreTables(); }

// Maps any board, zero and negatives included, onto 1..16: board 17 gives 1 and board 0 gives 16.
int VulnerabilityPosition(int board) { return ((board - 1) % 16 + 16) % 16 + 1; }

const VulnerabilityInfo& Vulnerability(int board) {
  return GetScoreTables().vulnerability[VulnerabilityPosition(board)];
}

std::string_view ContractText(int code) { return TextOf(GetScoreTables().contracts, code); }
std::string_view LeadText(int code) { return TextOf(GetScoreTables().leads, code); }
std::string_view ResultText(int code) { return TextOf(GetScoreTables().results, code); }

uint8_t EncodeContract(std::string_view text) {
  std::string t = WithoutBlanks(text);
  // Empty text looks up the blank contract " ", code 0.
  if (t.empty()) t = " ";
  // A second character N not followed by T gets a T inserted: "3N" and "3NT" both look up "3NT",
  // and "3Nx" becomes "3NTx".
  if (t.size() >= 2 && t[1] == 'N' && (t.size() < 3 || t[2] != 'T')) t.insert(2, "T");
  return Lookup(GetScoreTables().contract_index, t);
}

uint8_t EncodeLead(std::string_view text) {
  std::string t = WithoutBlanks(text);
  if (t.empty()) t = " ";
  return Lookup(GetScoreTables().lead_index, t);
}

uint8_t EncodeResult(std::string_view text) {
  // Blank text becomes empty, which is result code 0.
  return Lookup(GetScoreTables().result_index, WithoutBlanks(text));
}

}  // namespace swiss
