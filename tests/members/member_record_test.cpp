// Pins the member record's byte layout and its text handling.
#include "members/member_record.h"

#include <gtest/gtest.h>

#include "store/record_codec.h"

namespace swiss {
namespace {

// Each entry gives a field's name, its byte offset and its width in the stored record. The fields
// sit back to back, so each offset is the one before plus its width: for example, Email at 33 plus
// 60 gives EmailResults at 93.
TEST(MemberRecord, FieldsSitAtTheirOffsets) {
  struct Expected {
    const char* name;
    size_t offset, size;
  };
  const Expected expected[] = {
      {"County", 0, 24},       {"Deleted", 24, 1},     {"NBONo", 25, 8},     {"Email", 33, 60},
      {"EmailResults", 93, 1}, {"FirstName", 94, 12},  {"Grade", 106, 1},    {"Handicap", 107, 4},
      {"House", 111, 40},      {"ClubMember", 151, 1}, {"MPRank", 152, 2},   {"Notes", 154, 30},
      {"Partner", 184, 31},    {"PID", 215, 4},        {"PostCode", 219, 8}, {"Strat", 227, 1},
      {"Surname", 228, 18},    {"Tag", 246, 4},        {"TelH", 250, 16},    {"TelM", 266, 16},
      {"Spare1", 282, 2},      {"Spare2", 284, 4},     {"Spare3", 288, 4},   {"Spare4", 292, 3},
      {"Spare5", 295, 1},      {"Spare6", 296, 1},
  };
  auto layout = RecordLayout<MemberRecord>();
  // The size is asserted first so that the loop below indexes expected[] only within its bounds.
  ASSERT_EQ(layout.size(), std::size(expected));
  for (size_t i = 0; i < layout.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(layout[i].name, expected[i].name);
    EXPECT_EQ(layout[i].offset, expected[i].offset);
    EXPECT_EQ(layout[i].size, expected[i].size);
  }
  // The last field, Spare6, ends at 296 + 1 = 297, which must equal the whole record length, so
  // the record has no gap or trailing bytes.
  EXPECT_EQ(layout.back().offset + layout.back().size, size_t{kMemberRecordLength});
}

TEST(MemberRecord, EncodesLittleEndianAndWindows1252) {
  MemberRecord rec;
  InitialiseMember(rec);
  // 0x01020304 written at offset 215 puts its low byte 0x04 first and 0x01 at 218, which is
  // little-endian. MPRank -2 fills its two bytes as 0xFE 0xFF.
  rec.PID = 0x01020304;
  rec.MPRank = -2;
  rec.Surname = "Müller";
  auto bytes = EncodeRecord(rec, kMemberRecordLength);
  EXPECT_EQ(bytes[215], 0x04);
  EXPECT_EQ(bytes[218], 0x01);
  EXPECT_EQ(bytes[152], 0xFE);
  EXPECT_EQ(bytes[153], 0xFF);
  // Surname starts at 228, so the ü of Müller lands at 229 as one byte.
  EXPECT_EQ(bytes[229], 0xFC);  // u with diaeresis, one byte
  EXPECT_EQ(bytes[151], 'N');   // ClubMember of a fresh record
  EXPECT_EQ(bytes[227], 'A');   // Strat of a fresh record
  MemberRecord back;
  DecodeRecord(back, bytes.data());
  // Decoding the bytes again must give an equal record, and the surname must come back as the same
  // UTF-8 text.
  EXPECT_EQ(back, rec);
  EXPECT_EQ(back.Surname.Get(), "Müller");
}

TEST(MemberRecord, LongTextIsCutToItsWidth) {
  MemberRecord rec;
  // FirstName is 12 bytes wide, so this 21-character name keeps only its first 12: "Bartholomew-".
  rec.FirstName = "Bartholomew-Alexander";
  EXPECT_EQ(rec.FirstName.Get(), "Bartholomew-");
}

}  // namespace
}  // namespace swiss
