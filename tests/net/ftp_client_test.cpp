// The FTP client against a real FTP server (Debian's python3-pyftpdlib) that each test starts on
// 127.0.0.1 and stops.
#include "net/ftp_client.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/server_process.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;
using testing::ServerProcess;
using testing::TempDir;

constexpr const char* kUser = "scorer";
constexpr const char* kPassword = "Pa55-word";

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Every byte value, 4 whole blocks long.
std::string BinaryContent() {
  std::string s;
  for (int i = 0; i < 4 * FtpClient::kBlockSize; ++i) s += static_cast<char>(i % 256);
  return s;
}

struct FtpFixture : ::testing::Test {
  TempDir dir;
  fs::path root = dir.path() / "root";
  fs::path local = dir.path() / "local";
  std::unique_ptr<ServerProcess> server;

  void SetUp() override {
    fs::create_directories(root);
    fs::create_directories(local);
    server = std::make_unique<ServerProcess>(
        "ftp_server.py", std::vector<std::string>{root.string(), kUser, kPassword});
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(server->port()); }
};

struct TransferCase {
  const char* name;
  bool ascii;
  bool active;
};

class FtpTransfer : public FtpFixture, public ::testing::WithParamInterface<TransferCase> {};

// A binary upload arrives byte for byte in whole blocks; an ASCII upload arrives as the server's
// text (its line ends), whichever line ends the local file had; both ways round in both modes.
TEST_P(FtpTransfer, UploadsAndDownloadsInEveryMode) {
  SWISS_REQUIRE_SERVER(*server);
  const TransferCase& c = GetParam();
  // The ASCII text has a CR LF split between the first two blocks.
  const std::string pad(FtpClient::kBlockSize - 8, 'x');
  const std::string content =
      c.ascii ? "Rank 1\n" + pad + "\r\nRank 2\r\nRank 3\n" : BinaryContent();
  // Text travels with CR LF line ends and lands in the server's own (LF), whatever the local
  // file had; it comes back in this computer's.
  const std::string expected = c.ascii ? "Rank 1\n" + pad + "\nRank 2\nRank 3\n" : content;
  WriteBytes(local / "ranks.htm", content);

  FtpClient ftp;
  if (c.active) ftp.SetModeActive();
  if (c.ascii) ftp.SetTransferASCII();
  std::vector<int64_t> progress;
  std::vector<int64_t> totals;
  ftp.SetProgress([&](int64_t done, int64_t total) {
    progress.push_back(done);
    totals.push_back(total);
  });
  ASSERT_TRUE(ftp.OpenConnection(address(), kUser, kPassword)) << ftp.GetLastErrorMessage();
  ASSERT_TRUE(ftp.FTPUploadFile((local / "ranks.htm").string(), "live/ranks.htm"))
      << ftp.GetLastErrorMessage();
  EXPECT_EQ(ReadBytes(root / "live" / "ranks.htm"), expected);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), static_cast<int64_t>(content.size()));
  EXPECT_EQ(totals.back(), static_cast<int64_t>(content.size()));
  if (!c.ascii) {
    // An exact multiple of the block size: no empty last block.
    EXPECT_EQ(progress.size(), 4u);
  }

  ASSERT_TRUE(ftp.FTPDownloadFile((local / "back.htm").string(), "live/ranks.htm"))
      << ftp.GetLastErrorMessage();
  EXPECT_EQ(ReadBytes(local / "back.htm"), expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, FtpTransfer,
                         ::testing::Values(TransferCase{"BinaryPassive", false, false},
                                           TransferCase{"BinaryActive", false, true},
                                           TransferCase{"AsciiPassive", true, false},
                                           TransferCase{"AsciiActive", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FtpFixture, RefusedLoginFailsWithTheReasonAndWithoutThePassword) {
  SWISS_REQUIRE_SERVER(*server);
  FtpClient ftp;
  EXPECT_FALSE(ftp.OpenConnection(address(), kUser, "wrong-secret"));
  EXPECT_FALSE(ftp.connected());
  const std::string error = ftp.GetLastErrorMessage();
  EXPECT_EQ(error.rfind("InternetConnect error code: 67 Message: ", 0), 0u) << error;
  EXPECT_EQ(error.find("wrong-secret"), std::string::npos) << error;
  WriteBytes(local / "a.htm", "x");
  EXPECT_FALSE(ftp.FTPUploadFile((local / "a.htm").string(), "a.htm"));
}

TEST_F(FtpFixture, AServerThatVanishesMidTransferFailsTheUpload) {
  SWISS_REQUIRE_SERVER(*server);
  WriteBytes(local / "big.htm", std::string(4 << 20, 'x'));
  FtpClient ftp;
  ftp.SetTimeouts(5000, 5000);
  bool killed = false;
  ftp.SetProgress([&](int64_t, int64_t) {
    if (!killed) server->Kill();
    killed = true;
  });
  ASSERT_TRUE(ftp.OpenConnection(address(), kUser, kPassword)) << ftp.GetLastErrorMessage();
  EXPECT_FALSE(ftp.FTPUploadFile((local / "big.htm").string(), "big.htm"));
  EXPECT_TRUE(killed);
  EXPECT_EQ(ftp.GetLastErrorMessage().rfind("FtpOpenFile:PutFile error code: ", 0), 0u)
      << ftp.GetLastErrorMessage();
}

// No server needed: the names are checked before anything is opened.
TEST(FtpClient, AnEmptyNameFailsAtOnce) {
  FtpClient ftp;
  for (auto [l, r] : {std::pair{"", "x.htm"}, std::pair{"x.htm", "  "}}) {
    EXPECT_FALSE(ftp.FTPUploadFile(l, r));
    EXPECT_NE(ftp.GetLastErrorMessage().find("a file name is empty"), std::string::npos);
  }
}

}  // namespace
}  // namespace swiss
