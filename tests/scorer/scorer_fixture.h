// A workspace with a drawn event and helpers to read the scorer database back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movement/draw_event_builder.h"
#include "movement/swiss_draw.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"
#include "support/test_workspace.h"

namespace swiss {

using Rows = std::vector<std::vector<std::string>>;

class ScorerTest : public ::testing::Test {
 protected:
  testing::TestWorkspace tw;
  Workspace& ws = tw.ws();
  ScriptedUi& ui = tw.ui();
  testing::FixedRanking ranking;
  DrawOptions options;

  // Builds the event, dated 5 January 2024, and draws its first `rounds` rounds.
  void BuildAndDraw(const testing::DrawEventSpec& spec, int rounds = 1) {
    testing::BuildDrawEvent(ws, spec);
    ws.Current().EventDate = "05/01/2024";
    ws.Current().EventName = "Winter Swiss";
    options.remove_top3_fix = true;  // small sections soon run out of new opponents
    for (int r = 1; r <= rounds; ++r) {
      if (r > 1) testing::ScoreRound(ws, r - 1);
      ASSERT_TRUE(DrawRound(ws, ranking, r, options, false)) << ui.LastMessage();
    }
  }
  int Component(int position) { return ws.Current().SectionSlots(position); }
  const std::string& DbPath() { return ws.Module<ScorerState>().ScorerDatabasePath; }

  // Every row of a table, each value as text, in row order.
  Rows Read(const std::string& table, const std::vector<std::string>& columns) {
    ScorerDb db = ScorerDb::Open(DbPath());
    Rows out;
    for (Recordset rs = db.OpenTable(table); !rs.AtEnd(); rs.MoveNext()) {
      std::vector<std::string> row;
      for (const std::string& c : columns) row.push_back(rs.Get(c).AsText());
      out.push_back(std::move(row));
    }
    return out;
  }
};

}  // namespace swiss
