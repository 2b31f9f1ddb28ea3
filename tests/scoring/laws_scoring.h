// Duplicate scoring written the way the laws' scoring table states it (trick by trick), as an
// independent check on the program's own formulation.
#pragma once

#include <set>

namespace swiss::testing {

// Declaring side's score; strain 0..4 = C, D, H, S, NT; doubling 0, 1 (x), 2 (xx).
inline int LawsScore(int level, int strain, int doubling, int tricks, bool vul) {
  const int needed = level + 6;
  const int multiplier = doubling == 0 ? 1 : doubling == 1 ? 2 : 4;
  if (tricks >= needed) {
    int trick_points = 0;
    for (int odd = 1; odd <= level; ++odd) {
      trick_points += strain < 2 ? 20 : strain < 4 ? 30 : (odd == 1 ? 40 : 30);
    }
    trick_points *= multiplier;
    int score = trick_points;
    const int over = tricks - needed;
    if (doubling == 0) {
      score += over * (strain < 2 ? 20 : 30);
    } else {
      score += over * (vul ? 200 : 100) * (multiplier / 2);
    }
    score += trick_points >= 100 ? (vul ? 500 : 300) : 50;
    if (level == 6) score += vul ? 750 : 500;
    if (level == 7) score += vul ? 1500 : 1000;
    if (doubling == 1) score += 50;
    if (doubling == 2) score += 100;
    return score;
  }
  int penalty = 0;
  for (int down = 1; down <= needed - tricks; ++down) {
    if (doubling == 0) {
      penalty += vul ? 100 : 50;
    } else if (vul) {
      penalty += down == 1 ? 200 : 300;
    } else {
      penalty += down == 1 ? 100 : down <= 3 ? 200 : 300;
    }
  }
  return -penalty * (doubling == 2 ? 2 : 1);
}

// Every North-South score possible when the sides' vulnerabilities are as given (0 included).
inline std::set<int> PossibleNSScores(bool ns_vul, bool ew_vul) {
  std::set<int> scores = {0};
  for (int level = 1; level <= 7; ++level) {
    for (int strain = 0; strain < 5; ++strain) {
      for (int doubling = 0; doubling < 3; ++doubling) {
        for (int tricks = 0; tricks <= 13; ++tricks) {
          scores.insert(LawsScore(level, strain, doubling, tricks, ns_vul));
          scores.insert(-LawsScore(level, strain, doubling, tricks, ew_vul));
        }
      }
    }
  }
  return scores;
}

}  // namespace swiss::testing
