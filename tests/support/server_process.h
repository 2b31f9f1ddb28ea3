// A test server run by Debian's Python (tests/fixtures/net/*.py) on 127.0.0.1: started with a
// pipe on its standard input, it prints "port N" once listening and ends when the pipe closes (or
// by itself after two minutes), so no server outlives its test.
#pragma once

#include <string>
#include <vector>

namespace swiss::testing {

class ServerProcess {
 public:
  // Starts tests/fixtures/net/<script> with the arguments and waits (at most 20 s) for its port.
  ServerProcess(const std::string& script, const std::vector<std::string>& args);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool running() const { return port_ > 0; }
  int port() const { return port_; }
  // Why it did not start: a missing Python package, or the script's first words.
  const std::string& problem() const { return problem_; }
  // Ends the server at once (SIGKILL), as a server that vanishes would.
  void Kill();

 private:
  int pid_ = -1;
  int stdin_fd_ = -1;
  int port_ = 0;
  std::string problem_;
};

// In CI a server that cannot start fails the test; on a developer machine without the package the
// test is skipped with the reason.
#define SWISS_REQUIRE_SERVER(server)                              \
  do {                                                            \
    if (!(server).running()) {                                    \
      if (::swiss::testing::InCi()) FAIL() << (server).problem(); \
      GTEST_SKIP() << (server).problem();                         \
    }                                                             \
  } while (0)

bool InCi();

}  // namespace swiss::testing
