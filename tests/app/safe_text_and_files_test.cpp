// Texts that may reach terminals and listings, whole-file rewrites, and the data-set lock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/atomic_file.h"
#include "app/error.h"
#include "app/safe_text.h"
#include "store/data_set_lock.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

TEST(SafeText, ControlCharactersAreFoundAndListingFieldsSplitBack) {
  struct Case {
    std::string text;
    bool control;
    std::string field;
  };
  const Case cases[] = {
      {"Smith & Jones", false, "Smith & Jones"},
      {"A|B", false, "A\\|B"},
      {"C:\\path", false, "C:\\\\path"},
      {"\x1b[2J", true, "\\x1B[2J"},
      {std::string("nul\0in", 6), true, "nul\\x00in"},
      {"tab\there", true, "tab\\x09here"},
      {"del\x7f", true, "del\\x7F"},
      {"Fran\xc3\xa7oise", false, "Fran\xc3\xa7oise"},  // UTF-8 is not a control character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(HasControlCharacter(c.text), c.control);
    EXPECT_EQ(ListingField(c.text), c.field);
  }
  // A NUL read back from a record's padding is not a typed character; anything else is.
  EXPECT_FALSE(HasTypedControlCharacter(std::string("Ann\0\0", 5)));
  EXPECT_TRUE(HasTypedControlCharacter("Ann\x1b"));
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
  testing::TempDir dir;
  const fs::path file = dir.path() / "export.csv";
  std::ofstream(file) << "old contents that are longer than the new ones\n";
  WriteFileAtomically(file.string(), "new\n");
  EXPECT_EQ(Read(file), "new\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);

  // A folder that does not exist: refused with the reason, nothing left behind.
  const fs::path missing = dir.path() / "no" / "such.csv";
  try {
    WriteFileAtomically(missing.string(), "x");
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.number(), ENOENT);
  }
}

TEST(DataSetLock, ASecondWriterIsToldWhoHoldsTheDataSet) {
  testing::TempDir dir;
  DataSetLock first, second;
  ASSERT_TRUE(first.Acquire(dir.str(), "swissteams", std::chrono::milliseconds(0)));
  EXPECT_FALSE(second.Acquire(dir.str(), "swissteams-cli", std::chrono::milliseconds(100)));
  const std::string holder = "swissteams (process " + std::to_string(::getpid()) + ")";
  EXPECT_EQ(second.holder(), holder);
  EXPECT_EQ(DataSetBusyText("/data", second.holder()),
            "The data set in /data is in use by " + holder + ". Try again when it has finished.");
  first.Release();
  EXPECT_TRUE(second.Acquire(dir.str(), "swissteams-cli", std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace swiss
