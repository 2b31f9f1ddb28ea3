// "dc-file add SLOT...", "dc-file remove SLOT", "dc-file show", "dc-file finalise" and
// "certificates SLOT [--all]": the direct-credit file and the masterpoint certificates, driven
// through the Electronic Masterpoints screen's model. The club name and number come from the
// screen's settings, or from --club-name / --club-number (which are then kept, as the screen
// keeps them).
//   show: the DC file's path, then DATE|EVENT|ALL|SENT|PRINTED per event.
//   certificates: writes the certificates file (screen layout, numbers untouched) and prints its
//   path; --all includes players with a membership number.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "masterpoints/dc_file.h"
#include "masterpoints/masterpoints_screen.h"

namespace swiss::cli {
namespace {

struct DcArgs {
  std::vector<int> slots;
  int slot = 0;
  std::string club_name, club_number;
  bool all = false;
};

// The screen as it opens, with the club details of the options, and the current DC file set.
bool OpenScreen(const DcArgs& a, MasterpointsScreen& s, bool set_file) {
  s.Form_Load(false);
  if (!a.club_name.empty()) s.txtClubName = a.club_name;
  if (!a.club_number.empty()) s.txtClubNo = a.club_number;
  if (!a.club_name.empty() || !a.club_number.empty()) s.cmdReturn_Click();
  return !set_file || s.CreateDCFile(false);
}

int Add(CliContext& ctx, const DcArgs& a) {
  MasterpointsScreen s(ctx.ws);
  if (!OpenScreen(a, s, true)) return kExitRefused;
  int rc = kExitOk;
  for (int slot : a.slots) {
    if (!s.AddEvent(slot, false)) rc = kExitRefused;
  }
  ctx.out << s.DCFilePath() << '\n';
  return rc;
}

// The position of the slot's event in the current DC file.
int Remove(CliContext& ctx, const DcArgs& a) {
  MasterpointsScreen s(ctx.ws);
  if (!OpenScreen(a, s, true)) return kExitRefused;
  const EventRecord& ev = ctx.ws.image.Event(a.slot);
  const std::vector<DCEvent> events = ReadDCEvents(s.DCFilePath());
  for (size_t k = 0; k < events.size(); ++k) {
    if (events[k].date == DCField(ev.EventDate.Get()) &&
        events[k].name == DCField(ev.EventName.Get())) {
      s.RemoveEvent(k, false);
      return kExitOk;
    }
  }
  ctx.ws.ui.Message("Event " + std::to_string(a.slot) + " is not in the Direct Credit File");
  return kExitRefused;
}

int Show(CliContext& ctx, const DcArgs& a) {
  MasterpointsScreen s(ctx.ws);
  if (!OpenScreen(a, s, true)) return kExitRefused;
  ctx.out << s.DCFilePath() << '\n';
  for (const DCEvent& e : ReadDCEvents(s.DCFilePath())) {
    ctx.out << e.date << '|' << e.name << '|' << e.all << '|' << e.sent << '|' << e.printed << '\n';
  }
  return kExitOk;
}

int Finalise(CliContext& ctx, const DcArgs& a) {
  MasterpointsScreen s(ctx.ws);
  if (!OpenScreen(a, s, true)) return kExitRefused;
  const std::string path = s.DCFilePath();
  if (!s.FinaliseDCFile(false)) return kExitRefused;
  ctx.out << path << '\n';
  return kExitOk;
}

int Certificates(CliContext& ctx, const DcArgs& a) {
  MasterpointsScreen s(ctx.ws);
  if (!OpenScreen(a, s, false)) return kExitRefused;
  s.chkNonHRA = !a.all;
  if (!s.WriteCertificates(a.slot)) return kExitRefused;
  ctx.out << s.certificates_file << '\n';
  return kExitOk;
}

void AddClubOptions(CLI::App* cmd, DcArgs& a) {
  cmd->add_option("--club-name", a.club_name, "Club name for the DC file (kept)");
  cmd->add_option("--club-number", a.club_number, "Club number for the DC file (kept)");
}

void Register(CLI::App& root, Action& chosen) {
  static DcArgs a;
  a = DcArgs{};
  auto* dc = root.add_subcommand("dc-file", "The masterpoint direct-credit file");
  dc->require_subcommand(1);
  auto* add = dc->add_subcommand("add", "Add events' awards to the current DC file");
  add->add_option("SLOT", a.slots, "Event slots")->required()->check(CLI::Range(1, kMaxSlots));
  AddClubOptions(add, a);
  add->callback([&chosen] { chosen = [](CliContext& ctx) { return Add(ctx, a); }; });
  auto* remove = dc->add_subcommand("remove", "Remove an event from the current DC file");
  remove->add_option("SLOT", a.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  AddClubOptions(remove, a);
  remove->callback([&chosen] { chosen = [](CliContext& ctx) { return Remove(ctx, a); }; });
  auto* show = dc->add_subcommand("show", "The current DC file and its events");
  AddClubOptions(show, a);
  show->callback([&chosen] { chosen = [](CliContext& ctx) { return Show(ctx, a); }; });
  auto* fin = dc->add_subcommand("finalise", "Close the current DC file and start the next");
  AddClubOptions(fin, a);
  fin->callback([&chosen] { chosen = [](CliContext& ctx) { return Finalise(ctx, a); }; });

  auto* cert =
      root.add_subcommand("certificates", "Write the masterpoint certificates of an event");
  cert->add_option("SLOT", a.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  cert->add_flag("--all", a.all, "Also players with a membership number");
  AddClubOptions(cert, a);
  cert->callback([&chosen] { chosen = [](CliContext& ctx) { return Certificates(ctx, a); }; });
}

const RegisterCommands kRegister(57, Register);

}  // namespace
}  // namespace swiss::cli
