// The player database's record: one 297-byte MemberRecord per player, record n holding player
// number (PID) n. VisitFields lists the fields in file order for the shared record codec.
#pragma once

#include <cstdint>

#include "store/fixed.h"

namespace swiss {

inline constexpr int kMemberRecordLength = 297;
// The file never grows past this many records; hand-typed player numbers go up to kMemberLimit.
inline constexpr int kMaxMemberRecords = 349999;
inline constexpr int kMemberLimit = 350000;
// A membership number that stands for "not known yet"; the duplicate-number check ignores it.
inline constexpr const char* kPlaceholderNumber = "88888888";

struct MemberRecord {
  FixedText<24> County;  // 3-letter code from the national list, or a name as typed
  FixedText<1> Deleted;  // "N" in use; anything else is a free record
  FixedText<8> NBONo;    // national membership number, no leading zeros
  FixedText<60> Email;
  uint8_t EmailResults = 0;  // 0 only if played, 1 never, 2 always
  FixedText<12> FirstName;
  uint8_t Grade = 0;  // grade band 0..16 (GradeBand)
  float Handicap = 0;
  FixedText<40> House;
  FixedText<1> ClubMember;  // "Y" or "N"
  int16_t MPRank = 0;       // level in the national body's rank ladder; 0 unranked
  FixedText<30> Notes;
  FixedText<31> Partner;
  int32_t PID = 0;  // player number = record number
  FixedText<8> PostCode;
  FixedText<1> Strat;  // "A".."D"
  FixedText<18> Surname;
  FixedText<4> Tag;  // short tag for quick entry on the names screen
  FixedText<16> TelH;
  FixedText<16> TelM;
  int16_t Spare1 = 0;
  Arr<uint8_t, 4> Spare2;
  Arr<uint8_t, 4> Spare3;
  Arr<uint8_t, 3> Spare4;
  FixedText<1> Spare5;
  uint8_t Spare6 = 0;

  bool InUse() const { return Deleted.bytes[0] == 'N'; }
  bool operator==(const MemberRecord&) const = default;
};

// A fresh record: every text blank except ClubMember "N" and Strat "A", every number 0.
inline void InitialiseMember(MemberRecord& rec) {
  rec = MemberRecord{};
  rec.ClubMember = "N";
  rec.Strat = "A";
}

// clang-format off
template <class V> void VisitFields(MemberRecord& r, V&& v) {
  v("County", r.County); v("Deleted", r.Deleted); v("NBONo", r.NBONo); v("Email", r.Email);
  v("EmailResults", r.EmailResults); v("FirstName", r.FirstName); v("Grade", r.Grade);
  v("Handicap", r.Handicap); v("House", r.House); v("ClubMember", r.ClubMember);
  v("MPRank", r.MPRank); v("Notes", r.Notes); v("Partner", r.Partner); v("PID", r.PID);
  v("PostCode", r.PostCode); v("Strat", r.Strat); v("Surname", r.Surname); v("Tag", r.Tag);
  v("TelH", r.TelH); v("TelM", r.TelM); v("Spare1", r.Spare1); v("Spare2", r.Spare2);
  v("Spare3", r.Spare3); v("Spare4", r.Spare4); v("Spare5", r.Spare5); v("Spare6", r.Spare6);
}
// clang-format on

}  // namespace swiss
