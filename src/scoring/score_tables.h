// The code tables of a single result at a table: contract, lead and result texts with their
// stored codes, the 16-board vulnerability cycle, and the sets of scores bridge can produce.
// The tables are constant; they are built once, on first use or by InitialiseScores, and may be
// read from any thread.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace swiss {

inline constexpr int kContractCodeCount = 107;  // 0 blank, 1 PASS, 2..36, x 37..71, xx 72..106
inline constexpr int kLeadCodeCount = 117;
inline constexpr int kResultCodeCount =
    21;  // 0 empty, 1..13 "-1".."-13", 14 "=", 15..20 "+1".."+6"
inline constexpr int kPassCode = 1;

// Strains in code order.
inline constexpr std::array<std::string_view, 5> kStrainTexts = {"C", "D", "H", "S", "NT"};

struct VulnerabilityInfo {
  std::string_view short_text;  // "-", "NS", "EW", "All": the score grid's "Vul" column
  std::string_view long_text;   // "Love All", "NS Game", "EW Game", "Game All"
  bool ns = false;              // North-South vulnerable
  bool ew = false;              // East-West vulnerable
};

// Absolute scores bridge can produce, indexed by score (0..7600).
using ScoreSet = std::bitset<7601>;

struct ScoreTables {
  ScoreTables() = default;
  ScoreTables(const ScoreTables&) = delete;  // the indexes view the texts in place
  ScoreTables& operator=(const ScoreTables&) = delete;

  std::array<std::string, kContractCodeCount> contracts;
  std::array<std::string, kLeadCodeCount> leads;
  std::array<std::string, kResultCodeCount> results;
  // Text -> code, exact and case-sensitive. Keys view the texts above.
  std::unordered_map<std::string_view, uint8_t> contract_index;
  std::unordered_map<std::string_view, uint8_t> lead_index;
  std::unordered_map<std::string_view, uint8_t> result_index;
  std::array<VulnerabilityInfo, 17> vulnerability;  // by cycle position 1..16
  // [0] not vulnerable, [1] vulnerable. Making scores include 0; penalties are the defenders'.
  std::array<ScoreSet, 2> making;
  std::array<ScoreSet, 2> penalties;
};

// Builds the tables (once; later calls do nothing). Start-up calls it so that the first score
// entered does not pay for it.
void InitialiseScores();
const ScoreTables& GetScoreTables();

// Position 1..16 of a board in the vulnerability cycle (board 17 is like board 1).
int VulnerabilityPosition(int board);
const VulnerabilityInfo& Vulnerability(int board);

// Texts of stored codes; an unknown code gives "".
std::string_view ContractText(int code);
std::string_view LeadText(int code);
std::string_view ResultText(int code);

// Stored codes of typed texts; 0 when the text is not in the table. Blanks are removed first.
// EncodeContract also reads "3N" / "3Nx" as "3NT" / "3NTx"; "PASS" gives 1, "Pass" 0.
uint8_t EncodeContract(std::string_view text);
uint8_t EncodeLead(std::string_view text);
uint8_t EncodeResult(std::string_view text);

}  // namespace swiss
