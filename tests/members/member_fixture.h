// Small helpers that fill a member file for tests (header only: the names tests use them too).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "members/member_file.h"
#include "members/member_record.h"
#include "members/members.h"
#include "store/record_codec.h"

namespace swiss::testing {

struct PlayerSpec {
  std::string first, surname, number, tag;
  bool club_member = true;
};

inline MemberRecord MakePlayer(const PlayerSpec& p) {
  MemberRecord rec;
  InitialiseMember(rec);
  rec.FirstName = p.first;
  rec.Surname = p.surname;
  rec.NBONo = p.number;
  rec.Tag = p.tag;
  rec.ClubMember = p.club_member ? "Y" : "N";
  return rec;
}

// Adds the players in order; returns their player numbers.
inline std::vector<int> AddPlayers(Workspace& ws, const std::vector<PlayerSpec>& players) {
  std::vector<int> pids;
  for (const auto& p : players) {
    MemberRecord rec = MakePlayer(p);
    pids.push_back(AddMember(ws, rec));
  }
  return pids;
}

// Writes `count` in-use players straight to a file in one go (large files for speed tests):
// player n is "First<n> Surname<n>" with membership number 1000000 + n and tag T<n % 10000>.
inline void WriteLargeMemberFile(const std::string& path, int count) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::vector<uint8_t> buf(kMemberRecordLength);
  for (int n = 1; n <= count; ++n) {
    MemberRecord rec;
    InitialiseMember(rec);
    rec.Deleted = "N";
    rec.PID = n;
    rec.FirstName = "First" + std::to_string(n % 5000);
    rec.Surname = "Surname" + std::to_string(n);
    rec.NBONo = std::to_string(1000000 + n);
    rec.Tag = "T" + std::to_string(n % 10000);
    EncodeRecord(rec, buf.data(), buf.size());
    std::fwrite(buf.data(), 1, buf.size(), f);
  }
  std::fclose(f);
}

}  // namespace swiss::testing
