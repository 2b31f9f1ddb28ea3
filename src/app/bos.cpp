/*
 * Reads a launch line of the form "event=… session=… bos=…" into ws.startup and then opens or
 * creates the event it names. BOSInitialise must run before BOSStart, because it sets BOSMode,
 * BOSEventName, BOSSession and BOSFolder, which BOSStart reads. SplitAtKeys cuts the line so that
 * each part holds one key and its value. BOSStart looks the event up by name and follows MultiPart
 * to the owning event. When no event has the name, it creates one filled from the launch details
 * and returns the screen to show next.
 */
#include "app/bos.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/text.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

// The keys are lower case because they are matched against the lowered copy of the line.
constexpr const char* kKeys[] = {"event=", "session=", "bos="};

// Splits the command line before every key. Keys are found case-insensitively; the parts keep
// their original case because folder names matter on this platform.
std::vector<std::string> SplitAtKeys(const std::string& line) {
  const std::string lower = ToLower(line);
  std::vector<size_t> cuts;
  for (const char* key : kKeys) {
    // Searching again from p + 1 finds every occurrence, so a repeated key adds a cut and an extra
    // part.
    for (size_t p = lower.find(key); p != std::string::npos; p = lower.find(key, p + 1)) {
      cuts.push_back(p);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  std::string marked;
  size_t from = 0;
  for (size_t cut : cuts) {
    // A '#' marks each cut. "event=A session=2 bos=/x" becomes "#event=A #session=2 #bos=/x",
    // which splits into "", "event=A ", "session=2 " and "bos=/x".
    marked += line.substr(from, cut - from) + "#";
    from = cut;
  }
  marked += line.substr(from);
  return Split(marked, '#');
}

// The first slot of the events file in use whose trimmed EventName is `name`; 0 when none. A
// freed slot keeps its old name on disk, so it must not match.
int FindEventByName(Workspace& ws, const std::string& name) {
  int found = 0;
  // Slots are scanned in order, and only the first match is kept.
  ScanEvents(ws, kMaxSlots, [&](int slot, const EventRecord& rec) {
    if (found == 0 && rec.SlotNumber != 0 && Trim(rec.EventName.Get()) == name) found = slot;
  });
  return found;
}

int SessionNumber(const std::string& text) {
  // stod accepts decimals, and the result is rounded, then clamped to the int16 range: "2.6" gives
  // 3 and "99999" gives 32767.
  const double v = std::stod(Trim(text));
  return static_cast<int>(std::clamp(std::lround(v), -32768L, 32767L));
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const auto& a : arguments) {
    // A blank goes only between arguments, never before the first one or after the last.
    if (!line.empty()) line += ' ';
    line += a;
  }
  return line;
}

bool BOSInitialise(Workspace& ws, const std::string& command_line) {
  auto& st = ws.startup;
  // BOSMode is cleared first, so an empty or rejected line leaves the program in normal mode.
  st.BOSMode = false;
  if (Trim(command_line).empty()) return true;

  const auto parts = SplitAtKeys(command_line);
  // A valid line has four parts: an empty lead and one part per key. A missing or repeated key, or
  // text before the first key, ends up here. Only a No answer ends the program; any other answer
  // continues in normal mode.
  if (parts.size() != 4 || !Trim(parts[0]).empty()) {
    const int answer =
        MessBox(ws.ui, "Warning: Missing Parameter (one of Event=,Session=,Bos=).  Continue?");
    return answer != kAnswerNo;
  }

  bool session_ok = true;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string part = Trim(parts[i]);
    const std::string lower = ToLower(part);
    if (StartsWith(lower, "event=")) {
      // The name comes from the lowered text, so it is stored in lower case. FindEventByName
      // compares it exactly, and an event created from it gets this lower-case name.
      st.BOSEventName = lower.substr(6);
    } else if (StartsWith(lower, "session=")) {
      // The value is taken from the original text; 8 is the length of "session=".
      const std::string value = part.substr(8);
      if (IsNumeric(value)) {
        st.BOSSession = SessionNumber(value);
      } else {
        ws.ui.Message("NonNumeric Session specified?");
        session_ok = false;
      }
    } else if (StartsWith(lower, "bos=")) {
      st.BOSFolder = part.substr(4);
      // Parts follow their order on the line, so the event name is already known here only when
      // event= comes before bos=.
      const std::string data = st.BOSFolder + "/" + st.BOSEventName + "/Data";
      if (!fs::is_directory(data) &&
          MessBox(ws.ui, "Folder " + data + " does not exist - Create it now ?") == kAnswerYes) {
        // The folder is created only on Yes; on any other answer the launch continues without it.
        fs::create_directories(data);
      }
    } else {
      ws.ui.Message("Invalid argument: " + lower);
    }
  }
  // A non-numeric session keeps BOSMode off, but the function still returns true and the program
  // runs normally.
  st.BOSMode = session_ok;
  return true;
}

BosScreen BOSStart(Workspace& ws) {
  auto& st = ws.startup;
  const std::string wanted = Trim(st.BOSEventName);
  int slot = FindEventByName(ws, wanted);
  if (slot > 0) {
    const SlotLookup owner = MultiPart(ws, slot);
    // When the found slot belongs to a combined event, that owning event is loaded instead.
    if (owner.found) slot = owner.slot;
    if (!LoadNewEvent(ws, slot)) return BosScreen::kMainMenu;  // it has reported why
    ws.ui.Message("Retrieved BOS Event");
  } else {
    if (!CreateEvent(ws)) {
      ws.ui.Message("Unable to create BOS Event - Scorer Event list is probably full?");
      return BosScreen::kMainMenu;
    }
    slot = ws.CurrentEvent;
    auto& ev = ws.Current();
    ev.ClubName = "BOS User";
    ev.EventName = st.BOSEventName;
    ev.EventDate = FormatDate(ws.clock.Now());
    // The clamp in SessionNumber keeps this 16-bit cast within range.
    ev.PartNumber = static_cast<int16_t>(st.BOSSession);
    ev.SectionName = "Red";
    ws.ui.Message("New BOS Event created in Scorer");
  }
  const auto& ev = ws.Current();
  ws.EventTitle = "Event " + std::to_string(slot) + ": " + ev.ClubName.Get() + " " +
                  ev.EventName.Get() + " " + Trim(ev.EventDate.Get());
  // An event whose kind is still kKindCreated goes to the details screen; any other goes to the
  // event menu.
  return ev.EventKind == kKindCreated ? BosScreen::kEventDetails : BosScreen::kEventMenu;
}

}  // namespace swiss
