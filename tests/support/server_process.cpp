/*
 * Starts a Python test server as a child process and learns its port. The constructor forks, runs
 * the script with stdin and stdout on pipes, reads stdout's first line for up to 20 seconds, and
 * keeps only stdin's write end. The destructor closes that pipe, waits briefly for the child to
 * exit, and kills it otherwise.
 */
#include "support/server_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "support/test_paths.h"

namespace swiss::testing {
namespace {

// Debian's packages belong to the system interpreter, which may not be the first on PATH.
std::string Python() {
  // Prefers /usr/bin/python3 when it is executable, and otherwise lets PATH choose.
  return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

// Reads the first line within the time limit; "" when none came.
std::string FirstLine(int fd, std::chrono::milliseconds limit) {
  std::string line;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    // The +1 ms keeps the timeout above zero when under a millisecond remains. A poll that returns
    // early loops back to recheck the deadline.
    if (poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
    char c;
    // End of file or an error ends the read early. A partial line is returned on end of file or
    // timeout.
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return line;
    line += c;
  }
  return line;
}

}  // namespace

bool InCi() {
  const char* ci = std::getenv("CI");
  return ci && std::strcmp(ci, "true") == 0;
}

ServerProcess::ServerProcess(const std::string& script, const std::vector<std::string>& args) {
  int in[2], out[2];
  // On pipe failure pid_ stays −1 and port_ 0, so running() is false.
  if (pipe(in) != 0) return;
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return;
  }
  std::vector<std::string> words = {Python(), FixturesDir() + "/net/" + script};
  words.insert(words.end(), args.begin(), args.end());
  pid_ = fork();
  if (pid_ == 0) {
    // In the child, the pipes become stdin and stdout and the parent's ends are closed. _exit(127)
    // stops a failed exec from running the parent's code.
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  stdin_fd_ = in[1];
  const std::string line = FirstLine(out[0], std::chrono::seconds(20));
  close(out[0]);
  // For example, "port 8080" gives port_ 8080. Any other line becomes the problem.
  if (line.rfind("port ", 0) == 0) {
    port_ = std::atoi(line.c_str() + 5);
  } else {
    problem_ = line.empty() ? script + " did not start (is " + Python() + " installed?)" : line;
  }
}

void ServerProcess::Kill() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
}

ServerProcess::~ServerProcess() {
  if (stdin_fd_ >= 0) close(stdin_fd_);
  if (pid_ > 0) {
    // Closing its input ends it; give it a moment, then make sure.
    for (int i = 0; i < 50; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      usleep(20000);
    }
    Kill();
  }
}

}  // namespace swiss::testing
