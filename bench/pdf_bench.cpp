// The PDF writer on the largest event's biggest text reports (500 teams, 20 rounds). The reports
// are written once; each iteration converts the text file to PDF (read, lay out, write), as
// "PDF" on the report screen does after the report is written.
//   Pdf/Ranks        the ranking with match scores for 20 rounds (about 520 lines)
//   Pdf/CheckSlips   every team's check slip for round 20, laid out for printing
#include <benchmark/benchmark.h>

#include <filesystem>

#include "largest_event.h"
#include "output/pdf_writer.h"
#include "reports/check_slips_report.h"
#include "reports/rank_report.h"
#include "reports/report_files.h"

namespace swiss {
namespace {

class Reports {
 public:
  Reports() {
    Workspace& ws = bench::Event().ws();
    folder_ = std::filesystem::temp_directory_path() / "swissteams-pdf-bench";
    std::filesystem::create_directories(folder_);
    ws.startup.ReportsFolder = folder_.string() + "/";
    RankRequest ranks;
    ranks.path = ws.startup.ReportsFolder + "Ranks1.txt";
    ranks.format = kFormatText;
    ranks.line_print = true;
    ranks.options.match_scores = true;
    ReportRanks(ws, ranks);
    CheckSlipsRequest slips;
    slips.path = ws.startup.ReportsFolder + "CheckSlips1.txt";
    slips.format = kFormatText;
    slips.round = bench::kRounds;
    slips.line_print = true;
    ReportCheckSlips(ws, slips);
  }
  ~Reports() { std::filesystem::remove_all(folder_); }
  std::string Path(const char* name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

Reports& Written() {
  static Reports reports;
  return reports;
}

void Convert(benchmark::State& state, const char* text, const char* pdf) {
  PdfWriter w;
  w.SourceFile = Written().Path(text);
  w.TargetFile = Written().Path(pdf);
  w.FontSize = 10;
  Ui& ui = bench::Event().ws().ui;
  for (auto _ : state) benchmark::DoNotOptimize(w.CreatePDFFile(ui));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(w.TargetFile));
  bench::Event().Check(state);
}

void BM_Pdf_Ranks(benchmark::State& state) { Convert(state, "Ranks1.txt", "Ranks1.pdf"); }
BENCHMARK(BM_Pdf_Ranks)->Unit(benchmark::kMillisecond);

void BM_Pdf_CheckSlips(benchmark::State& state) {
  Convert(state, "CheckSlips1.txt", "CheckSlips1.pdf");
}
BENCHMARK(BM_Pdf_CheckSlips)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swiss
