// TEMPORARY in-memory stand-in for the lifecycle until the store branch lands; removed on merge.
#include "store/lifecycle.h"

namespace swiss {

// Scans slots 1 to kMaxSlots and claims the first one that has no event or whose event's
// SlotNumber is 0. It makes that slot current and resets the slot's record to new-event defaults.
// It returns false only when every slot holds an event with a non-zero SlotNumber.
bool CreateEvent(Workspace& ws) {
  for (int n = 1; n <= kMaxSlots; ++n) {
    if (ws.image.HasEvent(n) && ws.image.Event(n).SlotNumber != 0) continue;
    ws.image.SlotInUse(n) = static_cast<int16_t>(n);
    ws.CurrentEvent = n;
    ws.EventTitle = "Event " + std::to_string(n);
    auto& ev = ws.image.Event(n);
    // Value-initialising the record first means nothing from an event that used the slot before
    // survives.
    ev = EventRecord{};
    ev.EventKind = kKindCreated;
    // The new event lists itself as its only section.
    ev.SectionSlots(1) = static_cast<uint8_t>(n);
    ev.SectionSlotCount = 1;
    ev.PartCount = 1;
    ev.PartNumber = 1;
    ev.FirstBoard = ev.FirstRound = 1;
    ev.FirstTable = ev.FirstTeam = 1;
    ev.LongTriple = kTrue;
    ev.MaxPlayers = 4;
    ev.DeductGreenAwards = kTrue;
    ev.SPRoundUp = kTrue;
    ev.TripleLowBoard = 1;
    ev.EventCodeText = "FFFF";
    // Country, scoring method, VP scale and EventCode come from the stored settings, defaulting to
    // England, 0, 7 and 0; the uint8_t casts keep only the low byte of larger values.
    ev.Country = ws.settings.Get("RMT", "Event Details", "Country", "England");
    ev.ScoringMethod =
        static_cast<uint8_t>(ws.settings.GetInt("ST", "Event Details", "Scoring", 0));
    ev.VPScale = static_cast<uint8_t>(ws.settings.GetInt("ST", "Event Details", "VPScale", 7));
    ev.EventCode = static_cast<uint8_t>(ws.settings.GetInt("ST", "Event Details", "P2PCharged", 0));
    return true;
  }
  return false;
}

void LoadEvent(Workspace& ws, int slot) { ws.CurrentEvent = slot; }
void LoadNewEvent(Workspace& ws, int slot) { LoadEvent(ws, slot); }
// A slot counts as taken by CreateEvent and CombineEvents only once its SlotNumber is non-zero,
// which this sets.
void BackupEvent(Workspace& ws, int slot) {
  ws.image.Event(slot).SlotNumber = static_cast<int16_t>(slot);
}
void SetEventHeaders(Workspace&, int) {}

// Writes a combined event into the first free slot and returns that slot, or 0 when none is free.
// It starts from a copy of the first component's record, so components must not be empty.
int CombineEvents(Workspace& ws, const std::vector<int>& components, int kind, int sessions,
                  int count, int team_slots, int boards, int rounds, int teams) {
  int slot = 0;
  for (int n = 1; n <= kMaxSlots && !slot; ++n) {
    if (!ws.image.HasEvent(n) || ws.image.Event(n).SlotNumber == 0) slot = n;
  }
  if (!slot) return 0;
  EventRecord ev = ws.image.Event(components[0]);
  // Section slots are cleared first so only the given components remain, e.g. {3, 4} leaves
  // sections 1 and 2 holding 3 and 4 and the rest 0.
  ev.SectionSlots.Fill(0);
  for (size_t i = 0; i < components.size(); ++i)
    ev.SectionSlots(static_cast<int>(i) + 1) = static_cast<uint8_t>(components[i]);
  ev.EventKind = static_cast<uint8_t>(kind);
  ev.SectionSlotCount = static_cast<uint8_t>(count);
  ev.PartCount = static_cast<uint8_t>(sessions);
  ev.TeamSlots = static_cast<int16_t>(team_slots);
  ev.SessionBoards = static_cast<uint8_t>(boards);
  ev.RoundCount = ev.LastRound = static_cast<uint8_t>(rounds);
  ev.TeamCount = static_cast<int16_t>(teams);
  ev.FirstRound = 1;
  ev.SlotNumber = static_cast<int16_t>(slot);
  // Kind 10 gets part number 0 and is named "Multi" only with fewer sessions than sections; kind 9
  // is always named "Multi".
  if (kind == 10) ev.PartNumber = 0;
  if (kind == 10 && sessions < count) ev.SectionName = "Multi";
  if (kind == 9) ev.SectionName = "Multi";
  ws.image.Event(slot) = ev;
  // The current event returns to the first component, not the new slot.
  ws.CurrentEvent = components[0];
  return slot;
}

}  // namespace swiss
