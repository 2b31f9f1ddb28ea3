// The scorer database engine: faults numbered as the control program's engine numbers them,
// locks shared with another program, names that may be spliced, and consistent copies.
#include "scorer/scorer_db.h"

#include <gtest/gtest.h>

#include "scorer/scorer_schema.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

// Before each test, creates a fresh file with every table that ScorerTables lists.
class ScorerDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScorerDb::Create(path);
    ScorerDb db = ScorerDb::Open(path);
    for (const TableDef& t : ScorerTables()) db.CreateTable(t);
  }
  // Returns the number of the ScorerDbError that f throws, or 0 when f completes; other exceptions
  // pass through.
  int ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const ScorerDbError& e) {
      return e.number();
    }
    return 0;
  }
  testing::TempDir dir;
  std::string path = dir.str() + "/x.bws";
};

TEST_F(ScorerDbTest, WritesOutsideTheColumnsAreRefusedByNumber) {
  ScorerDb db = ScorerDb::Open(path);
  struct Case {
    const char* table;
    const char* column;
    DbValue value;
    int error;
  };
  // Each case writes one value to a new row and names the error number the write must give, 0 for
  // success.
  const Case cases[] = {
      {"ReceivedData", "Contract", "4 S", 0},
      {"ReceivedData", "Contract", "4 S doubled!", 3163},  // longer than 10
      {"ReceivedData", "Remarks", "", 0},                   // zero length allowed
      {"Clients", "Computer", "", 3315},                    // zero length not allowed
      {"Tables", "Status", 40000, 6},                       // beyond a 16-bit integer
      {"Tables", "NoSuchColumn", 1, 3265},
  };
  for (const Case& c : cases) {
    Recordset rs = db.OpenTable(c.table);
    EXPECT_EQ(ErrorOf([&] {
                rs.AddNew();
                rs.Set(c.column, c.value);
                rs.Update();
              }),
              c.error)
        << c.table << "." << c.column;
  }
  // A table name that carries quotes and SQL is refused by number instead of being run.
  EXPECT_EQ(ErrorOf([&] { db.OpenTable("Clients\"; DROP TABLE Tables; --"); }), 3078);
  // Quote refuses a name that contains a double quote.
  EXPECT_EQ(ErrorOf([&] { ScorerDb::Quote("a\"b"); }), 3125);
  // Create on an existing file and Open on a missing file each fail with their own number.
  EXPECT_EQ(ErrorOf([&] { ScorerDb::Create(path); }), 3204);
  EXPECT_EQ(ErrorOf([&] { ScorerDb::Open(dir.str() + "/none.bws"); }), 3024);
  EXPECT_TRUE(db.ColumnExists("ReceivedData", "NS/EW"));
  EXPECT_FALSE(db.ColumnExists("ReceivedData", "Score"));
}

TEST_F(ScorerDbTest, AutoNumberIsReadBackAndValuesKeepTheirTypes) {
  ScorerDb db = ScorerDb::Open(path);
  Recordset rs = db.OpenTable("ReceivedData");
  for (int i = 0; i < 2; ++i) {
    rs.AddNew();
    rs.Set("Board", 7);
    rs.Set("Contract", "3 NT");
    rs.Set("Processed", false);
    // Update returns the autonumber ID of the new row, 1 and then 2.
    EXPECT_EQ(rs.Update(), i + 1);
    EXPECT_EQ(rs.Get("ID").AsInt(), i + 1);
  }
  // ?1 is bound from the list of values, and both rows match the filter.
  Recordset unread = db.OpenTable("ReceivedData", "Processed = FALSE AND Board = ?1", {7});
  EXPECT_EQ(unread.RecordCount(), 2u);
  // A column that was never set reads back as null.
  EXPECT_TRUE(unread.Get("LeadCard").IsNull());
  EXPECT_EQ(unread.Get("Contract").AsText(), "3 NT");
  unread.Edit();
  unread.Set("Processed", true);
  unread.Update();
  EXPECT_EQ(db.OpenTable("ReceivedData", "Processed = TRUE").RecordCount(), 1u);
  // Execute returns the count of rows it changed.
  EXPECT_EQ(db.Execute("UPDATE ReceivedData SET Processed = ?1 WHERE ID = ?2", {true, 2}), 1);
}

// While the other program holds the file, a write fails with the tolerated lock error and a copy
// still reads the last committed state.
TEST_F(ScorerDbTest, LockHeldByTheOtherProgramGivesTheToleratedError) {
  ScorerDb other = ScorerDb::Open(path);
  other.Execute("INSERT INTO Clients (Computer) VALUES ('a')");
  ScorerDb mine = ScorerDb::Open(path);
  // The short busy timeout makes the blocked write give up quickly instead of waiting for the
  // other handle's transaction.
  mine.SetBusyTimeout(10);
  other.BeginTrans();
  other.Execute("INSERT INTO Clients (Computer) VALUES ('b')");
  const int write_error = ErrorOf([&] { mine.Execute("DELETE FROM Clients"); });
  EXPECT_EQ(write_error, 3260);
  EXPECT_TRUE(IsLockError(write_error));
  other.CommitTrans();
  const std::string copy = dir.str() + "/copy.bws";
  // The copy is taken after the commit, so it holds both inserted rows.
  ScorerDb::Backup(path, copy);
  EXPECT_EQ(ScorerDb::Open(copy).OpenTable("Clients").RecordCount(), 2u);
}

TEST(ScorerDbCreate, RecordsLocaleAndFormatAndRefusesOthers) {
  testing::TempDir dir;
  ScorerDb::Create(dir.str() + "/a.bws");
  Recordset rs = ScorerDb::Open(dir.str() + "/a.bws")
                     .OpenQuery("SELECT * FROM pragma_application_id, pragma_user_version");
  // Create stores these two values in the file's header fields.
  EXPECT_EQ(rs.Get("application_id").AsInt(), 0x0409);
  EXPECT_EQ(rs.Get("user_version").AsInt(), 32);
  // Any other locale or format is refused with a throw.
  EXPECT_THROW(ScorerDb::Create(dir.str() + "/b.bws", ";CP=1252", 32), ScorerDbError);
  EXPECT_THROW(ScorerDb::Create(dir.str() + "/c.bws", kScorerDbLocale, 64), ScorerDbError);
}

}  // namespace
}  // namespace swiss
