/*
 * Loads, saves, creates, deletes and retrieves event slots between the data files and the
 * in-memory image, and builds control events (multi-section or multi-session) whose SectionSlots
 * list component slots. Each file operation runs inside Guarded, which turns any exception into a
 * fault report under modEventList and a failure value. A multi-session event's full component list
 * is copied into the image (FullSessionSlots, with FullSessionOwner) when it is loaded, so
 * SetSession can narrow SectionSlots to one session and SaveEvent puts the full list back before
 * writing. Combining runs MultiValid to gather totals from the selected slots, ValidComponents to
 * check them, an undo snapshot, then CombineEvents to build and write the control record.
 */
#include "store/lifecycle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/error.h"
#include "app/text.h"
#include "store/data_files.h"
#include "store/record_values.h"
#include "store/undo.h"

namespace swiss {
namespace {

// Module name handed to ReportCurrentError by every guarded operation, so it appears in each fault
// message.
constexpr const char* kModule = "modEventList";

// Runs a file operation; a run-time fault is reported under the operation's name and `failed`
// returned.
template <class R, class F>
R Guarded(Workspace& ws, const char* procedure, R failed, F&& f) {
  // catch (...) takes every exception type, so a caller only ever sees `failed`; the lambda's
  // return type must match R.
  try {
    return f();
  } catch (...) {
    ReportCurrentError(ws.ui, procedure, kModule);
    return failed;
  }
}

// Only these two kinds list other slots in SectionSlots; every other kind is treated as a single
// section.
bool IsControl(int kind) { return kind == kKindMultiSection || kind == kKindMultiSession; }

// The components a control event lists (SectionSlots 1..SectionSlotCount, zeros skipped).
std::vector<int> ComponentsOf(const EventRecord& ev) {
  std::vector<int> comps;
  if (!IsControl(ev.EventKind)) return comps;
  // Clamped so a stored count larger than the array cannot index past it; zeros are skipped, so a
  // count of 4 with slots {3,0,7,9} gives {3,7,9}.
  int count = std::min<int>(ev.SectionSlotCount, kMaxComponents);
  for (int j = 1; j <= count; ++j) {
    if (ev.SectionSlots(j) != 0) comps.push_back(ev.SectionSlots(j));
  }
  return comps;
}

// Acts only when `slot` owns the saved list; all kMaxComponents entries are copied back, not just
// the count, so entries zeroed by SetSession return as well.
void RestoreFullList(Workspace& ws, int slot) {
  auto& img = ws.image;
  if (slot < 1 || img.FullSessionOwner != slot) return;
  auto& ev = img.Event(slot);
  ev.SectionSlotCount = static_cast<uint8_t>(img.FullSessionSlotCount);
  for (int j = 1; j <= kMaxComponents; ++j) {
    ev.SectionSlots(j) = static_cast<uint8_t>(img.FullSessionSlots(j));
  }
}

bool InSlotRange(int slot) { return slot >= 1 && slot <= kMaxSlots; }

std::string ScaleSuffix(int vp_scale) {
  static const char* const kSuffix[] = {"->HRAVPs",    "->SBUVPs",    "->WBFVPs",   "->CBAIVPs",
                                        "->ACBL20VPs", "->ACBL30VPs", "->WBF-CVPs", "->WBF-DVPs"};
  // VPScale 0..7 picks a suffix; any other value, negative included, leaves "Imps" with no suffix.
  return vp_scale >= 0 && vp_scale < 8 ? kSuffix[vp_scale] : "";
}

// Joins the scoring method and the results mode, e.g. ScoringMethod 0, VPScale 2, ResultsMode 2
// gives "Imps->WBFVPs Match VP".
std::string ScoringText(const EventRecord& ev) {
  std::string text;
  if (ev.ScoringMethod == 0) {
    text = "Imps" + ScaleSuffix(ev.VPScale);
  } else if (ev.ScoringMethod == 1) {
    text = "Point a Board";
  } else {
    text = "???";
  }
  switch (ev.ResultsMode) {
    case 0:
      return text + " Board";
    case 1:
      return text + " Match IMP";
    case 2:
      return text + " Match VP";
    default:
      return text + "???";
  }
}

// Boards per round rounded to nearest: 27 boards over 7 rounds is 3.857, giving 4; zero rounds
// gives 0 and avoids the division.
int BoardSetOf(const EventImage& img, int slot) {
  int rounds = img.RoundsBySlot(slot);
  if (rounds == 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(img.BoardsBySlot(slot)) / rounds));
}

// Compares the unrounded ratio exactly: 28 boards over 7 rounds equals 4, but 27 over 7 does not,
// even though BoardSetOf rounds it to 4.
bool SameBoardSet(const EventImage& img, int slot, int board_set) {
  int rounds = img.RoundsBySlot(slot);
  double ratio = rounds == 0 ? 0.0 : static_cast<double>(img.BoardsBySlot(slot)) / rounds;
  return ratio == board_set;
}

// Returns false so a check can show its message and fail in a single return statement.
bool Refuse(Workspace& ws, const std::string& text) {
  ws.ui.Message(text);
  return false;
}

}  // namespace

// Rebuilds SlotInUse from the events file, storing each record's SlotNumber under its slot (0 for
// a free record), then takes the lowest slot still 0.
bool CreateEvent(Workspace& ws) {
  return Guarded(ws, "CreateEvent", false, [&] {
    auto& img = ws.image;
    // Cleared first so a slot freed since the last scan is not still counted as taken.
    for (int n = 1; n <= kMaxSlots; ++n) img.SlotInUse(n) = 0;
    ScanEvents(ws, kMaxSlots,
               [&](int slot, const EventRecord& rec) { img.SlotInUse(slot) = rec.SlotNumber; });
    int n = 1;
    while (n <= kMaxSlots && img.SlotInUse(n) != 0) ++n;
    // Every slot taken: returns false with no message or fault report.
    if (n > kMaxSlots) return false;
    img.SlotInUse(n) = static_cast<int16_t>(n);
    ws.CurrentEvent = n;
    ws.EventTitle = "Event " + std::to_string(n);
    SetCreationValues(ws, n);
    return true;
  });
}

bool LoadEvent(Workspace& ws, int slot) {
  return Guarded(ws, "LoadEvent", false, [&] {
    // The event record is read first because the components to read next come from its
    // SectionSlots.
    ReadIntoImage(ws, DataFile::kEvents, {slot});
    std::vector<int> comps = ComponentsOf(ws.image.Event(slot));
    ReadIntoImage(ws, DataFile::kEvents, comps);
    std::vector<int> all{slot};
    all.insert(all.end(), comps.begin(), comps.end());
    // Boards, contracts and names are read for the slot and every component together.
    for (DataFile file : {DataFile::kBoards, DataFile::kContracts, DataFile::kNames}) {
      ReadIntoImage(ws, file, all);
    }
    ws.CurrentEvent = slot;
    // Must follow the CurrentEvent assignment, since SaveFullSessionList reads the current event;
    // the snapshot lets a later SetSession narrowing be undone.
    if (ws.image.Event(slot).EventKind == kKindMultiSession) SaveFullSessionList(ws);
    return true;
  });
}

bool LoadNewEvent(Workspace& ws, int slot) {
  // Headers are set only when the load succeeded.
  if (!LoadEvent(ws, slot)) return false;
  SetEventHeaders(ws, slot);
  return true;
}

namespace {

// The slot's event and its components saved: every record, or only those noted as touched.
bool SaveEvent(Workspace& ws, int slot, bool touched_only) {
  // Both BackupEvent and BackupTouched report faults under "BackupEvent"; a slot not yet in the
  // image is read first so it can still be saved.
  return Guarded(ws, "BackupEvent", false, [&] {
    if (!ws.image.HasEvent(slot)) ReadIntoImage(ws, DataFile::kEvents, {slot});
    auto& ev = ws.image.Event(slot);
    // The full list is restored before ComponentsOf runs, so the components of every session are
    // written, not only those of the narrowed session.
    if (ev.EventKind == kKindMultiSession) RestoreFullList(ws, slot);
    // SlotNumber is forced to match the slot and marked touched, so a touched-only save still
    // writes the corrected record.
    if (ev.SlotNumber != slot) {
      ev.SlotNumber = static_cast<int16_t>(slot);
      MarkTouched(ws, DataFile::kEvents, slot);
    }
    std::vector<int> slots{slot};
    for (int c : ComponentsOf(ev)) slots.push_back(c);
    if (touched_only) {
      SaveTouched(ws, slots);
    } else {
      SaveSlots(ws, slots);
    }
    return true;
  });
}

}  // namespace

bool BackupEvent(Workspace& ws, int slot) { return SaveEvent(ws, slot, false); }

bool BackupTouched(Workspace& ws, int slot) { return SaveEvent(ws, slot, true); }

bool DeleteEvent(Workspace& ws, int slot) {
  return Guarded(ws, "DeleteEvent", false, [&] {
    // The record is read fresh from disk onto the heap, so fields of a record not loaded into the
    // image are kept when it is written back.
    auto rec = std::make_unique<EventRecord>();
    ReadEventRecord(ws, slot, *rec);
    // SlotNumber 0 is what marks the slot free; zeroing SectionSlots leaves no component link in
    // the stored record.
    rec->SlotNumber = 0;
    rec->SectionSlots.Fill(0);
    SaveEventRecord(ws, slot, *rec);
    // The loaded copy, if any, gets the same change so a later save cannot bring the event back.
    if (ws.image.HasEvent(slot)) {
      ws.image.Event(slot).SlotNumber = 0;
      ws.image.Event(slot).SectionSlots.Fill(0);
    }
    ws.image.SlotInUse(slot) = 0;
    // Clearing this slot's column stops MultiComponent and ValidComponents from treating it as an
    // owner.
    for (int j = 1; j <= kMaxComponents; ++j) ws.image.AllSectionSlots(j, slot) = 0;
    return true;
  });
}

bool RetrieveEvent(Workspace& ws, int slot) {
  bool read = Guarded(ws, "RetrieveEvent", false, [&] {
    ReadIntoImage(ws, DataFile::kEvents, {slot});
    return true;
  });
  if (!read) return false;
  const auto& ev = ws.image.Event(slot);
  if (IsControl(ev.EventKind)) {
    std::vector<int> comps;
    int count = std::min<int>(ev.SectionSlotCount, kMaxComponents);
    // Components come from the AllSectionSlots table of the last list load, not from the record
    // just read.
    for (int j = 1; j <= count; ++j) comps.push_back(ws.image.AllSectionSlots(j, slot));
    // Membership is not checked: the components belong to this very control event and would be
    // refused.
    if (!ValidComponents(ws, false, comps, ev.EventKind, ev.PartCount, ev.SectionSlotCount,
                         ev.TeamSlots, ev.RoundCount)) {
      return false;
    }
  }
  return LoadNewEvent(ws, slot);
}

SlotLookup MultiPart(Workspace& ws, int slot) {
  // A fault gives the default lookup, found false and slot 0.
  return Guarded(ws, "MultiPart", SlotLookup{}, [&] {
    SlotLookup result;
    ScanEvents(ws, kMaxSlots, [&](int n, const EventRecord& rec) {
      // The slot's own record is skipped; once a match is found the remaining records are ignored,
      // so the first owner in scan order wins.
      if (result.found || n == slot) return;
      for (int j = 1; j <= kMaxComponents; ++j) {
        if (rec.SectionSlots(j) == slot) {
          result = {true, n};
          return;
        }
      }
    });
    return result;
  });
}

// Uses only memory, so no guard; owners are searched upward, so the lowest owning slot is
// returned.
SlotLookup MultiComponent(Workspace& ws, int slot) {
  for (int owner = 1; owner <= kMaxSlots; ++owner) {
    for (int j = 1; j <= kMaxComponents; ++j) {
      if (ws.image.AllSectionSlots(j, owner) == slot) return {true, owner};
    }
  }
  return {};
}

void SetSession(Workspace& ws, int session) {
  auto& img = ws.image;
  // A list kept for another event must not leak into this one: start from this event's own.
  if (img.FullSessionOwner != ws.CurrentEvent) SaveFullSessionList(ws);
  auto& ev = ws.Current();
  int count = 0;
  // Filters the full list, not the current SectionSlots, so switching from session 1 to session 2
  // still finds session 2's components. Example: full list {5,6,7,8} with PartNumbers 1,1,2,2 and
  // session 2 gives {7,8} and a count of 2.
  for (int j = 1; j <= img.FullSessionSlotCount; ++j) {
    int comp = img.FullSessionSlots(j);
    if (InSlotRange(comp) && img.Event(comp).PartNumber == session) {
      ev.SectionSlots(++count) = static_cast<uint8_t>(comp);
    }
  }
  // Zeroed so components from a previous narrowing do not remain after the new count.
  for (int j = count + 1; j <= kMaxComponents; ++j) ev.SectionSlots(j) = 0;
  ev.SectionSlotCount = static_cast<uint8_t>(count);
}

void SaveFullSessionList(Workspace& ws) {
  auto& img = ws.image;
  const auto& ev = ws.Current();
  img.FullSessionSlotCount = std::min<int>(ev.SectionSlotCount, kMaxComponents);
  // All 72 entries are kept, so putting them back leaves the record exactly as it was.
  for (int j = 1; j <= kMaxComponents; ++j) img.FullSessionSlots(j) = ev.SectionSlots(j);
  // Records the owner so RestoreFullList and SetSession can tell whose list is held.
  img.FullSessionOwner = ws.CurrentEvent;
}

void RestoreFullSessionList(Workspace& ws) { RestoreFullList(ws, ws.CurrentEvent); }

void SetEventHeaders(Workspace& ws, int slot) {
  const auto& ev = ws.image.Event(slot);
  // The stored date bytes are CP1252 and are converted to UTF-8 before going into both strings.
  const std::string date = Cp1252ToUtf8(ev.EventDate.Raw());
  std::string title = "Event " + std::to_string(slot) + "   " + ev.ClubName.Get() + " " +
                      ev.EventName.Get() + " " + date;
  if (ev.EventKind == kKindMultiSession) {
    title += " MultiSession";
  } else if (ev.EventKind == kKindMultiSection) {
    title += " MultiSection Session " + std::to_string(ev.PartNumber);
  } else {
    title += " Section " + ev.SectionName.Get() + " Session " + std::to_string(ev.PartNumber);
  }
  if (IsTrue(ev.American)) {
    title += " American ";
  } else if (IsTrue(ev.Australian)) {
    title += " Australian ";
    if (IsTrue(ev.AustralianMulti)) title += "(Groups) ";
  } else {
    title += " UK ";
  }
  title += " " + ScoringText(ev);
  ws.EventTitle = title;
  ws.EventHeading = ev.ClubName.Get() + " " + ev.EventName.Get() + " " + date;
}

int CombineEvents(Workspace& ws, const std::vector<int>& components, int kind, int sessions,
                  int count, int team_slots, int boards, int rounds, int teams) {
  // No components, no free slot or a failed load of the first component each return 0 before
  // anything is written.
  if (components.empty()) return 0;
  auto& img = ws.image;
  int slot = 1;
  while (slot <= kMaxSlots && img.SlotInUse(slot) != 0) ++slot;
  if (slot > kMaxSlots) return 0;
  // Loading the first component makes it CurrentEvent and brings its record into the image, whose
  // fields are copied below.
  if (!LoadNewEvent(ws, components.front())) return 0;
  return Guarded(ws, "CombineEvents", 0, [&] {
    const auto& first = img.Event(components.front());
    // Built from a clean record so nothing of an earlier event in this slot survives.
    auto rec = std::make_unique<EventRecord>();
    auto& ev = *rec;
    // At most kMaxComponents entries are stored; any further ones are dropped, while `count` is
    // stored as given.
    for (size_t j = 0; j < components.size() && j < static_cast<size_t>(kMaxComponents); ++j) {
      ev.SectionSlots(static_cast<int>(j) + 1) = static_cast<uint8_t>(components[j]);
    }
    ev.BridgeWebsClub = first.BridgeWebsClub;
    ev.BridgeWebsCode = first.BridgeWebsCode;
    ev.ClubNumber = first.ClubNumber;
    ev.ClubName = first.ClubName;
    ev.ContactEmail = first.ContactEmail;
    ev.ContactName = first.ContactName;
    ev.ContactPhone = first.ContactPhone;
    ev.Country = first.Country;
    ev.DirectorName = first.DirectorName;
    ev.HRTopAwardA = first.HRTopAwardA;
    ev.HRTopAwardB = first.HRTopAwardB;
    ev.HRTopAwardC = first.HRTopAwardC;
    ev.HRTopAwardD = first.HRTopAwardD;
    ev.HRLowestAwardA = first.HRLowestAwardA;
    ev.HRLowestAwardB = first.HRLowestAwardB;
    ev.HRLowestAwardC = first.HRLowestAwardC;
    ev.HRLowestAwardD = first.HRLowestAwardD;
    ev.HRPercentA = first.HRPercentA;
    ev.HRPercentB = first.HRPercentB;
    ev.HRPercentC = first.HRPercentC;
    ev.HRPercentD = first.HRPercentD;
    ev.EventCode = first.EventCode;
    ev.EventDate = first.EventDate;
    ev.EventName = first.EventName;
    ev.EventCodeText = first.EventCodeText;
    ev.SPRoundUp = first.SPRoundUp;
    ev.BluePointed = first.BluePointed;
    ev.ClubFactor = first.ClubFactor;
    ev.MPScaleCode = first.MPScaleCode;
    ev.ScorerName = first.ScorerName;
    ev.ScoringMethod = first.ScoringMethod;
    ev.Stratified = first.Stratified;
    ev.American = first.American;
    ev.RoundDrawScope = first.RoundDrawScope;
    ev.Australian = first.Australian;
    ev.AustralianMulti = first.AustralianMulti;
    ev.BoardSet = first.BoardSet;
    ev.HighBoard = first.HighBoard;
    ev.LastAssignedRound = first.LastAssignedRound;
    ev.LongTriple = first.LongTriple;
    ev.ResultsMode = first.ResultsMode;
    ev.ShortSet = first.ShortSet;
    ev.TripleLowBoard = first.TripleLowBoard;
    ev.Triple3LowBoard = first.Triple3LowBoard;
    ev.TripleKind = first.TripleKind;
    ev.VPScale = first.VPScale;
    // Missing and sitter teams are copied only when the first entry is positive; otherwise the
    // clean record's defaults stay.
    if (first.MissingTeams(1) > 0) ev.MissingTeams = first.MissingTeams;
    if (first.SitterTeams(1) > 0) {
      ev.SitterTeams = first.SitterTeams;
      ev.SitterValues = first.SitterValues;
    }

    ev.EventKind = static_cast<uint8_t>(kind);
    ev.SectionSlotCount = static_cast<uint8_t>(count);
    ev.PartCount = static_cast<uint8_t>(sessions);
    ev.TeamSlots = static_cast<int16_t>(team_slots);
    ev.SessionBoards = static_cast<uint8_t>(boards);
    ev.RoundCount = static_cast<uint8_t>(rounds);
    ev.LastRound = static_cast<uint8_t>(rounds);
    ev.TeamCount = static_cast<int16_t>(teams);
    ev.FirstBoard = 1;
    ev.FirstRound = 1;
    ev.FirstTable = 1;
    ev.FirstTeam = 1;
    ev.MaxPlayers = 4;
    ev.DeductGreenAwards = kTrue;
    ev.StratLevel.Fill(FixedText<1>("A"));
    if (kind == kKindMultiSession) {
      ev.PartNumber = 0;
      // More sections than sessions (e.g. 4 sections over 2 sessions) gives "Multi"; one section
      // per session keeps the first component's section name.
      ev.SectionName = sessions < count ? FixedText<30>("Multi") : first.SectionName;
    } else {
      // A multi-section event keeps the first component's session number.
      ev.PartNumber = first.PartNumber;
      ev.SectionName = "Multi";
    }
    ev.SlotNumber = static_cast<int16_t>(slot);
    img.Event(slot) = ev;
    // Only the events file is written; the slot is marked in use only after that write returns.
    SaveSlots(ws, {slot}, {DataFile::kEvents});
    img.SlotInUse(slot) = static_cast<int16_t>(slot);
    return slot;
  });
}

bool ValidComponents(Workspace& ws, bool check_membership, const std::vector<int>& components,
                     int kind, int sessions, int count, int team_slots, int rounds) {
  const auto& img = ws.image;
  // Count must be even and at least 2, so 2, 4, 6 and so on pass; the first failing check shows
  // its message and ends the run.
  if (count % 2 != 0) return Refuse(ws, "Error - Odd Number of Sections in Combined Event");
  if (count < 2) return Refuse(ws, "Error - Combined Event must have more than 1 Section");
  for (int c : components) {
    if (!InSlotRange(c) || img.SlotInUse(c) == 0) {
      return Refuse(ws, "Component Event no longer exists");
    }
    // Membership is skipped when re-checking an existing control event's own components.
    if (!check_membership) continue;
    for (int j = 1; j <= kMaxSlots; ++j) {
      // Any control event in the per-slot tables that already lists c refuses the combine.
      if (!IsControl(img.KindBySlot(j))) continue;
      for (int k = 1; k <= kMaxComponents; ++k) {
        if (img.AllSectionSlots(k, j) == c) {
          return Refuse(ws, "Error - Event " + std::to_string(c) + " already part of Multi Event " +
                                std::to_string(j));
        }
      }
    }
  }
  const int first = components.empty() ? 0 : components.front();
  if (kind == kKindMultiSection) {
    // Every component is compared with the first: same session, rounds and boards.
    for (int c : components) {
      if (img.PartBySlot(c) != img.PartBySlot(first)) {
        return Refuse(ws, "Error - Different Session numbers");
      }
      if (img.RoundsBySlot(c) != img.RoundsBySlot(first)) {
        return Refuse(ws, "Error - Different numbers of Rounds");
      }
      if (img.BoardsBySlot(c) != img.BoardsBySlot(first)) {
        return Refuse(ws, "Error - Different BoardSets");
      }
    }
  }
  if (kind == kKindMultiSession) {
    if (sessions < 2) return Refuse(ws, "Multisession must have more than 1 Session");
    for (int c : components) {
      if (img.PartBySlot(c) > kMaxSessions) {
        return Refuse(ws, "Error - Session > " + std::to_string(kMaxSessions));
      }
    }
    struct Session {
      int sections = 0, team_slots = 0, rounds = 0;
    };
    // Indexed by session number 1..sessions with entry 0 unused; max(sessions,1) keeps the vector
    // at least two long.
    std::vector<Session> per(static_cast<size_t>(std::max(sessions, 1)) + 1);
    for (int c : components) {
      int s = img.PartBySlot(c);
      // Out-of-range sessions are not counted; a session left empty, e.g. sessions 3 with
      // components only in 1 and 3, fails the check below.
      if (s < 1 || s > sessions) continue;
      auto& ps = per[static_cast<size_t>(s)];
      ++ps.sections;
      ps.team_slots += img.TeamSlotsBySlot(c);
      // The last component seen sets the session's rounds; the loop below compares each section
      // against it.
      ps.rounds = img.RoundsBySlot(c);
    }
    const int board_set = BoardSetOf(img, first);
    for (int s = 1; s <= sessions; ++s) {
      const auto& ps = per[static_cast<size_t>(s)];
      if (ps.sections == 0) return Refuse(ws, "Error - Multisession must have Sessions 1,2... ");
      if (ps.sections != per[1].sections) {
        return Refuse(ws, "Error - Different number of Sections in each Session");
      }
      if (ps.team_slots != per[1].team_slots) {
        return Refuse(ws, "Error - Sessions must have equal numbers of tables");
      }
      for (int c : components) {
        if (img.PartBySlot(c) != s) continue;
        // These two checks only ask: Yes lets the loop go on, any other answer returns false with
        // no further message.
        if (img.RoundsBySlot(c) != ps.rounds &&
            MessBox2(ws.ui,
                     "Error - Sections within a Session must have same number of Rounds. "
                     "Continue?") != kAnswerYes) {
          return false;
        }
        if (!SameBoardSet(img, c, board_set) &&
            MessBox2(ws.ui, "Error - Boardsets must be identical throughout. Continue") !=
                kAnswerYes) {
          return false;
        }
      }
    }
  }
  // The limits are checked last, after the kind-specific checks.
  if (rounds > kMaxRounds) {
    return Refuse(ws, "Error - Number of Rounds > " + std::to_string(kMaxRounds));
  }
  if (team_slots > kMaxTeams) {
    return Refuse(ws, "Error - Number of Tables > " + std::to_string(kMaxTeams));
  }
  return true;
}

int MultiValid(Workspace& ws, const std::vector<int>& selection, int kind) {
  const auto& img = ws.image;
  std::vector<int> comps;
  std::string text;
  // Any control event in the selection refuses at once; duplicates are skipped, and `text`
  // collects the slots, e.g. "3 5 8 ".
  for (int slot : selection) {
    if (img.KindBySlot(slot) == kKindMultiSession) {
      Refuse(ws, "MultiSession Events may not be combined");
      return 0;
    }
    if (img.KindBySlot(slot) == kKindMultiSection) {
      Refuse(ws, "MultiSection Events may not be combined");
      return 0;
    }
    if (std::find(comps.begin(), comps.end(), slot) != comps.end()) continue;
    if (comps.size() == static_cast<size_t>(kMaxComponents)) {
      Refuse(ws, "Max " + std::to_string(kMaxComponents) + " Combined EventNos");
      return 0;
    }
    comps.push_back(slot);
    text += std::to_string(slot) + " ";
  }
  // Counts the selection as given, duplicates included.
  if (selection.size() < 2) {
    Refuse(ws, "Please select more than one Event Record");
    return 0;
  }

  int team_slots = 0, teams = 0, sessions = 1, boards = 0, rounds = 0;
  std::vector<int> session_rounds(kMaxSessions + 2, 0);
  for (int c : comps) {
    int part = img.PartBySlot(c);
    if (kind == kKindMultiSession) sessions = std::max(sessions, part);
    // A multi-session event counts team slots only from session-1 components; a multi-section
    // event sums them all. Example: two multi-section components of 8 team slots give team_slots
    // 16 and teams 14.
    if (kind != kKindMultiSession || part == 1) {
      team_slots += img.TeamSlotsBySlot(c);
      // As the details screen counts them: every team slot of a section but its one spare.
      teams += std::max(img.TeamSlotsBySlot(c) - 1, 0);
    }
    boards = std::max(boards, img.BoardsBySlot(c));
    // Each session keeps the rounds of its last component seen.
    if (part >= 1 && part <= kMaxSessions)
      session_rounds[static_cast<size_t>(part)] = img.RoundsBySlot(c);
    // A multi-section event takes the last component's rounds; a multi-session one sums a round
    // count per session, e.g. 7 plus 6 gives 13.
    if (kind == kKindMultiSection) rounds = img.RoundsBySlot(c);
  }
  if (kind == kKindMultiSession) {
    for (int s = 1; s <= std::min(sessions, kMaxSessions); ++s) {
      rounds += session_rounds[static_cast<size_t>(s)];
    }
  }
  const int count = static_cast<int>(comps.size());
  if (!ValidComponents(ws, true, comps, kind, sessions, count, team_slots, rounds)) return 0;
  // The question is the last step before anything is saved; any answer but Yes returns 0.
  if (ws.ui.YesNo("Combine Events " + text + "?") != kAnswerYes) return 0;
  // Filed under the slot the control event will take, with that slot as it stands now.
  int control = 1;
  while (control <= kMaxSlots && img.SlotInUse(control) != 0) ++control;
  // Found the same way CombineEvents finds its slot; the snapshot keeps the components and that
  // slot. With no free slot the snapshot is skipped and CombineEvents returns 0.
  if (control <= kMaxSlots) {
    std::vector<int> kept = comps;
    kept.push_back(control);
    SaveUndoSnapshot(
        ws, control,
        (kind == kKindMultiSession ? "Combine of Events " : "Merge of Events ") + Trim(text), kept);
  }
  return CombineEvents(ws, comps, kind, sessions, count, team_slots, boards, rounds, teams);
}

}  // namespace swiss
