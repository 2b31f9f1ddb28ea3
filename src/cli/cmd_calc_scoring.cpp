// calc verbs for a single board: entry (decode and score a typed contract), imps, legal and
// compare (the two tables of a match). Arguments are parsed by hand: calc --stdin runs these
// for every input line.
#include <fmt/format.h>

#include <charconv>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/text.h"
#include "cli/calc_verbs.h"
#include "cli/cli_app.h"
#include "scoring/board_comparison.h"
#include "scoring/contract_entry.h"
#include "scoring/imps.h"
#include "scoring/table_score.h"

namespace swiss::cli {
namespace {

// Splits arguments into --options and positional words; "-620" is a number, not an option.
struct Args {
  std::vector<std::string_view> positional;
  std::vector<std::string_view> options;
};

Args SplitArgs(const std::vector<std::string>& args) {
  Args out;
  for (const auto& a : args) {
    (StartsWith(a, "--") ? out.options : out.positional).push_back(a);
  }
  return out;
}

bool ParseInt(std::string_view s, int& value) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && p == s.data() + s.size();
}

// Checks the shape of a verb line: exactly `count` positional words and only the one optional
// flag. Sets `flag` when it was given.
bool CheckShape(const Args& a, size_t count, std::string_view flag_name, bool& flag) {
  flag = false;
  for (auto o : a.options) {
    if (flag_name.empty() || o != flag_name) return false;
    flag = true;
  }
  return a.positional.size() == count;
}

int Usage(std::ostream& err, std::string_view usage) {
  err << "calc: usage: " << usage << '\n';
  return kExitUsage;
}

// Up to two decimals, without trailing zeros: 3, -2.5, 0.15, 29999.
std::string Number(float v) {
  std::string s = fmt::format("{:.2f}", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

constexpr const char* kEntryUsage = "entry [--us-style] BOARD TEXT";
constexpr const char* kImpsUsage = "imps DIFF";
constexpr const char* kLegalUsage = "legal [--any-vul] SCORE BOARD";
constexpr const char* kCompareUsage = "compare [--bam] HERE OTHER";

int Entry(Workspace&, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Args a = SplitArgs(args);
  bool us_style;
  int board;
  if (!CheckShape(a, 2, "--us-style", us_style) || !ParseInt(a.positional[0], board)) {
    return Usage(err, kEntryUsage);
  }
  // As a score cell holds it: upper-cased, blanks removed.
  std::string text;
  for (char c : ToUpper(a.positional[1])) {
    if (c != ' ') text.push_back(c);
  }
  DecodedEntry d = DecodeContract(text, us_style);
  TableScore s = CalculateScore(board, d.contract, d.declarer, d.result);
  out << d.contract << ';' << d.declarer << ';' << d.result << ';' << d.lead << ';' << s.score
      << '\n';
  return kExitOk;
}

int ImpsVerb(Workspace&, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
  Args a = SplitArgs(args);
  bool unused;
  int diff;
  if (!CheckShape(a, 1, "", unused) || !ParseInt(a.positional[0], diff)) {
    return Usage(err, kImpsUsage);
  }
  out << Imps(diff) << '\n';
  return kExitOk;
}

int LegalVerb(Workspace&, const std::vector<std::string>& args, std::ostream& out,
              std::ostream& err) {
  Args a = SplitArgs(args);
  bool any_vul;
  int score;
  int board;
  if (!CheckShape(a, 2, "--any-vul", any_vul) || !ParseInt(a.positional[0], score) ||
      !ParseInt(a.positional[1], board)) {
    return Usage(err, kLegalUsage);
  }
  out << (Legal(score, board, any_vul) ? "true" : "false") << '\n';
  return kExitOk;
}

int Compare(Workspace& ws, const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err) {
  Args a = SplitArgs(args);
  bool bam;
  int here;
  int other;
  if (!CheckShape(a, 2, "--bam", bam) || !ParseInt(a.positional[0], here) ||
      !ParseInt(a.positional[1], other)) {
    return Usage(err, kCompareUsage);
  }
  // Section 1 of the current event and its partner: weighted codes need an event to mean
  // anything; without one they compare as not played.
  BoardResult r = bam ? Teamof4Pab(ws, 1, here, 2, other) : Teamof4Imps(ws, 1, here, 2, other);
  out << Number(r.ns) << ' ' << Number(r.ew) << '\n';
  return kExitOk;
}

const RegisterCalcVerb kEntry("entry", kEntryUsage, Entry);
const RegisterCalcVerb kImps("imps", kImpsUsage, ImpsVerb);
const RegisterCalcVerb kLegal("legal", kLegalUsage, LegalVerb);
const RegisterCalcVerb kCompare("compare", kCompareUsage, Compare);

}  // namespace
}  // namespace swiss::cli
