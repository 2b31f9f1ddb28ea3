// "calc vp" (one margin through the event's VP scale) and "calc vp-scale" (the scale printout in
// any of the grid writers' formats).
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/error.h"
#include "cli/calc_verbs.h"
#include "cli/cli_app.h"
#include "output/grid_writers.h"
#include "scoring/vp_scale_print.h"
#include "scoring/vp_scales.h"

namespace swiss::cli {
namespace {

constexpr const char* kVpUsage = "vp [--triple] [--bam] --scale CODE --boards N MARGIN";
constexpr const char* kVpScaleUsage =
    "vp-scale [--bam] --scale CODE --boards N [--short-set M] [--format text|csv|html|xls] "
    "[--out FILE]";

// The whole string must be a decimal integer within [lo, hi]: "12x", "" or a leading '+' fail,
// since from_chars takes no '+' and no blanks.
bool ParseInt(const std::string& s, int lo, int hi, int& value) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, value);
  return ec == std::errc() && ptr == end && value >= lo && value <= hi;
}

bool ParseFloat(const std::string& s, float& value) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, value);
  // from_chars accepts "inf" and "nan", so isfinite is what rejects them.
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// The options both verbs share, read in any order; everything else lands in `rest`.
struct VpOptions {
  bool triple = false;
  bool bam = false;
  // -1 means "not given"; ParseOptions fails if scale or boards is still negative after all
  // arguments are read.
  int scale = -1;
  int boards = -1;
  int short_set = 0;
  std::string format = "text";
  std::string out;
  std::vector<std::string> rest;
};

// False (after a usage line) when an option is unknown or its value is missing or out of range.
bool ParseOptions(const std::vector<std::string>& args, bool printout, VpOptions& o,
                  std::ostream& err, const char* usage) {
  // Prints the reason and the verb's usage line, and returns false so callers can write "return
  // fail(...)".
  auto fail = [&](const std::string& why) {
    err << why << "\nusage: calc " << usage << '\n';
    return false;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Anything not starting with "--" is a positional, so a negative margin such as "-3.5" goes to
    // rest.
    if (a.rfind("--", 0) != 0) {
      o.rest.push_back(a);
      continue;
    }
    if (a == "--bam") {
      o.bam = true;
      continue;
    }
    // --triple is accepted only for vp; for vp-scale it falls through to "unknown option".
    if (a == "--triple" && !printout) {
      o.triple = true;
      continue;
    }
    // printout enables the three options only vp-scale accepts.
    bool takes_value = a == "--scale" || a == "--boards" ||
                       (printout && (a == "--short-set" || a == "--format" || a == "--out"));
    if (!takes_value) return fail("unknown option " + a);
    if (i + 1 >= args.size()) return fail(a + " needs a value");
    // The value is consumed by advancing i, so "--scale 3" uses two entries of args.
    const std::string& v = args[++i];
    bool ok = true;
    // scale, boards and short_set are each limited to 0..255.
    if (a == "--scale") ok = ParseInt(v, 0, 255, o.scale);
    if (a == "--boards") ok = ParseInt(v, 0, 255, o.boards);
    if (a == "--short-set") ok = ParseInt(v, 0, 255, o.short_set);
    if (a == "--format") {
      o.format = v;
      ok = v == "text" || v == "csv" || v == "html" || v == "xls";
    }
    if (a == "--out") o.out = v;
    if (!ok) return fail("bad value for " + a + ": " + v);
  }
  // Required options are checked only after the whole list, so they can appear in any order.
  if (o.scale < 0) return fail("--scale is needed");
  if (o.boards < 0) return fail("--boards is needed");
  return true;
}

int CalcVp(Workspace& ws, const std::vector<std::string>& args, std::ostream& out,
           std::ostream& err) {
  VpOptions o;
  if (!ParseOptions(args, false, o, err, kVpUsage)) return kExitUsage;
  float margin = 0;
  if (o.rest.size() != 1 || !ParseFloat(o.rest[0], margin)) {
    err << "one MARGIN is needed\nusage: calc " << kVpUsage << '\n';
    return kExitUsage;
  }
  std::optional<VpSplit> split;
  try {
    // --bam selects the point-a-board scoring kind, otherwise IMPs to VPs; the same choice is made
    // in CalcVpScale.
    split = ImpsToVPs(o.bam ? kScoringPointABoard : kScoringImpsToVPs, o.scale, margin, o.boards,
                      o.triple);
  } catch (const AppError&) {
    // Only this line fails; a --stdin run goes on with the next.
    ReportCurrentError(ws.ui, "ImpsToVPs", "modScores");
    return kExitRefused;
  }
  // No split: a triple request on a known scale gets the triple-specific message, while every
  // other case is reported as no scale set.
  if (!split) {
    ws.ui.Message(IsKnownVPScale(o.scale) && o.triple
                      ? "No triple VP scale for " + VPScaleName(o.scale)
                      : "No VP Scale Set");
    return kExitRefused;
  }
  // The side's VPs, then the opponents', each with two decimals.
  out << fmt::format("{:.2f} {:.2f}\n", split->vps, split->opp_vps);
  return kExitOk;
}

int CalcVpScale(Workspace& ws, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err) {
  VpOptions o;
  if (!ParseOptions(args, true, o, err, kVpScaleUsage)) return kExitUsage;
  if (!o.rest.empty()) {
    err << "unexpected argument " << o.rest[0] << "\nusage: calc " << kVpScaleUsage << '\n';
    return kExitUsage;
  }
  auto grid = DisplayVPScalesTM(ws, o.bam ? kScoringPointABoard : kScoringImpsToVPs, o.scale,
                                o.boards, o.short_set);
  // A missing grid yields kExitRefused and nothing is printed.
  if (!grid) return kExitRefused;
  // With --out, only the file writer for the format runs and nothing goes to out. The format was
  // checked to be one of the four values, so exactly one branch matches.
  if (!o.out.empty()) {
    if (o.format == "csv") FlexToCSV(o.out, *grid);
    // The same 2 is passed as in the stdout text form, so the file and the printed text match.
    if (o.format == "text") FlexToTxt(o.out, *grid, 2);
    if (o.format == "html") FlexToHTM(ws.startup, o.out, *grid, false);
    if (o.format == "xls") FlexToExcel(ws.startup, o.out, *grid);
    return kExitOk;
  }
  if (o.format == "csv") out << FlexCsvText(*grid);
  if (o.format == "text") out << FlexTxtText(*grid, 2);
  if (o.format == "html") out << FlexHtmText(ws.startup, *grid, false);
  if (o.format == "xls") out << FlexExcelText(ws.startup, *grid);
  return kExitOk;
}

const RegisterCalcVerb kVp("vp", kVpUsage, CalcVp);
const RegisterCalcVerb kVpScale("vp-scale", kVpScaleUsage, CalcVpScale);

}  // namespace
}  // namespace swiss::cli
