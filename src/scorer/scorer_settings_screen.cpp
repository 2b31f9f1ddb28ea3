/*
 * Edits the scorer unit options: Form_Load builds one ScorerOption per caption in caption order
 * and then the extras, taking each default and kind from the Settings columns, and loads their
 * values from the "ST" Settings section. Every value is held as text normalised for its control,
 * so ticks are kept as "1" or "0". The buttons copy the whole list to or from the club section, or
 * overwrite listed options with national defaults. OK stores it as Settings and, when the database
 * file exists and the control program is not running, writes it into the database.
 */
#include "scorer/scorer_settings_screen.h"

#include <filesystem>
#include <map>

#include "app/handler_error.h"
#include "app/text.h"
#include "app/ui.h"
#include "scorer/control_program.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"
#include "scorer/scorer_schema.h"

namespace swiss {
namespace {

// The captions of the options, by key, in the order the screen shows them. Options the Settings
// row does not carry come last (home-table entry, concurrent mode, section names as letters).
struct Caption {
  const char* key;
  const char* caption;
};
// Each key here must also appear in ScorerSettingColumns, because Form_Load looks it up with at,
// which throws on a missing key.
constexpr Caption kCaptions[] = {
    {"ShowResults", "Show previous results"},
    {"MaximumResults", "Maximum results shown (0 = Unlimited)"},
    {"RepeatResults", "Repeat results"},
    {"ShowOwnResult", "Show own result"},
    {"ShowPercentage", "Show percentage"},
    {"GroupSections", "Group sections"},
    {"ScorePoints", "Score points (0 = from North-South)"},
    {"EnterResultsMethod", "Results entry (0 = tricks, 1 = up/down)"},
    {"AutopoweroffTime", "Auto power-off time (s)"},
    {"VerificationTime", "Verification time (s)"},
    {"ShowContract", "Show contract (0 = symbols, 1 = characters)"},
    {"LeadCard", "Enter lead card"},
    {"MemberNumbers", "Member numbers"},
    {"NoBlankEntry", "No blank member number"},
    {"BoardOrder", "Board-order verification"},
    {"AutoShutDownBPC", "Automatic shutdown of the control program"},
    {"BM2PINCode", "PIN code"},
    {"BM2ConfirmNP", "Confirm \"No Play\""},
    {"BM2RemainingBoards", "Show remaining boards"},
    {"BM2NextSeatings", "Show next seatings"},
    {"BM2ScoreRecap", "Score recap"},
    {"BM2AutoShowScoreRecap", "Show score recap automatically"},
    {"BM2ScoreCorrection", "Score correction at the table"},
    {"BM2AutoBoardNumber", "Automatic board number"},
    {"BM2FirstBoardManually", "First board entered manually"},
    {"BM2ResultsOverview", "Results overview"},
    {"BM2ShowPlayerNames", "Show player names"},
    {"BM2Ranking", "Show ranking"},
    {"BM2GameSummary", "Game summary"},
    {"BM2SummaryPoints", "Summary points"},
    {"BM2PairNumberEntry", "Pair-number entry"},
    {"BM2ResetFunctionKey", "Reset function key"},
    {"BM2RecordBidding", "Record bidding"},
    {"BM2RecordPlay", "Record play"},
    {"BM2ValidateRecording", "Validate recording"},
    {"BM2ShowHands", "Show hands"},
    {"BM2NumberValidation", "Number validation"},
    {"BM2NameSource", "Name source"},
    {"BM2ViewHandRecord", "View hand record"},
    {"BM2EnterHandRecord", "Enter hand record"},
    {"BM2EnterHandRecordWhen", "Enter hand record (0 = start, 1 = end of round)"},
    {"BM2TextBasedNumber", "Text-based number search"},
    {"BM2NumberEntryEachRound", "Allow for changes in line-up (Teams only)"},
};

struct Extra {
  const char* key;
  const char* caption;
  const char* default_value;
};
// These options have no Settings column, so they are always tick boxes and carry their own
// defaults.
constexpr Extra kExtras[] = {
    {"HomeTableEntry", "Home-table player entry", "0"},
    {"BM2BMPro", "Concurrent mode (/pi)", "0"},
    {"BMLetters", "Section names as section letters", "0"},
};

// The national defaults ("Set Swiss Pairs Defaults").
constexpr std::pair<const char*, const char*> kNationalDefaults[] = {
    {"ShowResults", "1"},          {"MaximumResults", "0"},       {"BM2ResultsOverview", "1"},
    {"ShowOwnResult", "1"},        {"GroupSections", "1"},        {"ShowPercentage", "0"},
    {"ScorePoints", "0"},          {"EnterResultsMethod", "1"},   {"AutopoweroffTime", "25"},
    {"VerificationTime", "1"},     {"ShowContract", "1"},         {"LeadCard", "1"},
    {"MemberNumbers", "1"},        {"NoBlankEntry", "0"},         {"HomeTableEntry", "0"},
    {"BoardOrder", "0"},           {"AutoShutDownBPC", "0"},      {"BM2PINCode", "7315"},
    {"BM2ConfirmNP", "1"},         {"BM2RemainingBoards", "0"},   {"BM2NextSeatings", "0"},
    {"BM2ScoreRecap", "1"},        {"BM2AutoShowScoreRecap", "1"}, {"BM2ScoreCorrection", "0"},
    {"BM2AutoBoardNumber", "0"},   {"BM2FirstBoardManually", "0"}, {"BM2ShowPlayerNames", "1"},
    {"BM2Ranking", "0"},           {"BM2GameSummary", "0"},       {"BM2SummaryPoints", "1"},
    {"BM2PairNumberEntry", "0"},   {"BM2ResetFunctionKey", "0"},  {"BM2RecordBidding", "0"},
    {"BM2RecordPlay", "0"},        {"BM2ValidateRecording", "0"}, {"BM2ShowHands", "0"},
    {"BM2NumberValidation", "0"},  {"BM2NameSource", "3"},        {"BM2ViewHandRecord", "0"},
    {"BM2EnterHandRecord", "0"},   {"BM2EnterHandRecordWhen", "1"}, {"BM2TextBasedNumber", "0"},
};

// Derives the control from the column type: boolean gives a tick box, text a text box, any other
// type a number box; a column not found in the Settings table gives a tick box.
ScorerOption::Kind KindOf(const char* column) {
  const TableDef& def = *ScorerTable("Settings");
  for (const FieldDef& f : def.fields) {
    if (f.name != column) continue;
    if (f.type == FieldType::kBoolean) return ScorerOption::Kind::kCheck;
    if (f.type == FieldType::kText) return ScorerOption::Kind::kText;
    return ScorerOption::Kind::kNumber;
  }
  return ScorerOption::Kind::kCheck;
}

// A stored text as the control shows it: ticks as "1" / "0".
std::string Normalise(const ScorerOption& o, const std::string& text) {
  if (o.kind != ScorerOption::Kind::kCheck) return Trim(text);
  const std::string t = ToUpper(Trim(text));
  // Any tick value other than "TRUE" or a non-zero number becomes "0"; " true " and "-1" give "1",
  // while "Yes" and "" give "0".
  return t == "TRUE" || (IsNumeric(t) && std::stod(t) != 0) ? "1" : "0";
}

bool DatabaseExists(Workspace& ws) {
  const std::string& path = ws.Module<ScorerState>().ScorerDatabasePath;
  std::error_code ec;
  // A missing path or an error while checking counts as no database.
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void ScorerSettingsScreen::Form_Load() {
  RunHandler(ws_.ui, "Form_Load", kForm, [&] {
    const std::string unit = ws_.startup.BridgeUnitName.empty() ? "Bridgemate" : ws_.startup.BridgeUnitName;
    caption = unit + " Options";
    // Reset is offered only when the unit name is "Bridgemate" in any letter case.
    cmdResetBM_visible = ToUpper(unit) == "BRIDGEMATE";
    options.clear();
    std::map<std::string, const SettingColumn*> by_key;
    for (const SettingColumn& c : ScorerSettingColumns()) by_key[c.key] = &c;
    const std::string code = ws_.startup.NationalBodyCode;
    for (const Caption& c : kCaptions) {
      const SettingColumn* col = by_key.at(c.key);
      ScorerOption o{c.key, c.caption, KindOf(col->column), {}, {}, col->default_value};
      // The name source is shown as a four-item list instead of the kind its column gives; the
      // second and fourth items carry the national body code.
      if (o.key == "BM2NameSource") {
        o.kind = ScorerOption::Kind::kList;
        o.items = {"Player Names Table", code + " Names Table", "Preset or Updated by Program",
                   "Player & " + code + " Names Table"};
      }
      options.push_back(std::move(o));
    }
    for (const Extra& e : kExtras) {
      options.push_back({e.key, e.caption, ScorerOption::Kind::kCheck, {}, {}, e.default_value});
    }
    // Values come from the "ST" Settings section, falling back to each option's default.
    Load("Settings");
  });
}

ScorerOption* ScorerSettingsScreen::Option(const std::string& key) {
  for (ScorerOption& o : options) {
    if (o.key == key) return &o;
  }
  return nullptr;
}

void ScorerSettingsScreen::SetValue(const std::string& key, const std::string& value) {
  // Unknown keys are ignored.
  if (ScorerOption* o = Option(key)) o->value = Normalise(*o, value);
}

void ScorerSettingsScreen::Load(const char* section) {
  for (ScorerOption& o : options) {
    o.value = Normalise(o, ws_.settings.Get("ST", section, o.key, o.default_value));
  }
}

void ScorerSettingsScreen::Store(const char* section) {
  // Saves every option, including the extras, under the given section.
  for (const ScorerOption& o : options) ws_.settings.Save("ST", section, o.key, o.value);
}

void ScorerSettingsScreen::cmdStoreClub_Click() {
  RunHandler(ws_.ui, "cmdStoreClub_Click", kForm, [&] { Store("ClubSettings"); });
}

void ScorerSettingsScreen::cmdRestoreClub_Click() {
  RunHandler(ws_.ui, "cmdRestoreClub_Click", kForm, [&] {
    if (ws_.ui.YesNo("Confirm you wish to restore Club Defaults?") != kAnswerYes) return;
    Load("ClubSettings");
  });
}

void ScorerSettingsScreen::cmdNational_Click() {
  RunHandler(ws_.ui, "cmdNational_Click", kForm, [&] {
    if (ws_.ui.YesNo("Confirm you wish to restore " + ws_.startup.NationalBodyCode +
                     " Defaults?") != kAnswerYes) {
      return;
    }
    // Only the listed keys change; options with no national default, such as
    // BM2NumberEntryEachRound, keep their current values.
    for (const auto& [key, value] : kNationalDefaults) SetValue(key, value);
  });
}

void ScorerSettingsScreen::cmdResetBM_Click() {
  RunHandler(ws_.ui, "cmdResetBM_Click", kForm, [&] { BMResetBridgemates(ws_); });
}

void ScorerSettingsScreen::cmdOK_Click() {
  RunHandler(ws_.ui, "cmdOK_Click", kForm, [&] {
    const EventRecord& ev = ws_.Current();
    const int session = ws_.Module<ScorerState>().session;
    // Both keys are in kCaptions, so both options exist once Form_Load has run.
    ScorerOption* numbers = Option("MemberNumbers");
    ScorerOption* each_round = Option("BM2NumberEntryEachRound");
    // From the second session of a multi-session event, member numbers are turned off unless
    // numbers are entered each round; the option stays "0" on screen even if the warning is
    // cancelled, and cancelling skips storing.
    if (ev.EventKind == kKindMultiSession && session >= 2 && numbers->value == "1" &&
        each_round->value != "1") {
      numbers->value = "0";
      if (ws_.ui.OkCancel("Warning - Member Number has been unset. It is not needed for "
                          "Multissesion 2 or later!") != kAnswerOk) {
        return;
      }
    }
    // The store is written before the running check, so the options are saved even when the
    // database is left unchanged.
    Store("Settings");
    ws_.settings.Save("RFCM", "Settings", "OverrideDBSettings", "No");
    const bool database = DatabaseExists(ws_);
    if (BCSRunning(ws_)) {
      ws_.ui.Message(database ? "Due to a BCS bug (Mar2014), BM Settings updates may not be done "
                                "in Swiss programs once they are running"
                              : "BCS running but no Database exists?");
      // Returns without setting closed, so the screen stays open.
      return;
    }
    // The control program reads the options from the database when it starts.
    if (database) {
      const std::string error = BMSetSettingsTable(ws_);
      if (!error.empty()) ws_.ui.Message(error);
    }
    // Closes even when writing the settings table reported an error.
    closed = true;
  });
}

void ScorerSettingsScreen::cmdCancel_Click() {
  RunHandler(ws_.ui, "cmdCancel_Click", kForm, [&] {
    // The confirmation is asked only when a database file exists; otherwise Cancel closes at once.
    if (DatabaseExists(ws_) &&
        ws_.ui.YesNo("Confirm you wish to Cancel ?", DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    closed = true;
  });
}

}  // namespace swiss
