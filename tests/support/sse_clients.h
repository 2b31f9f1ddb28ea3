// Many open pages at once, as raw connections to a live results stream on 127.0.0.1, read with
// poll() on one thread so a test or benchmark can hold hundreds of them cheaply. Every wait is
// bounded.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace swiss::testing {

class SseClients {
 public:
  // Opens `count` streams on `path`; fds that could not connect are left at -1.
  SseClients(int port, int count, const std::string& path = "/events") {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int i = 0; i < count; ++i) {
      int fd = ::socket(AF_INET, SOCK_STREAM, 0);
      if (fd >= 0 && (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
                      ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) < 0)) {
        ::close(fd);
        fd = -1;
      }
      fds_.push_back(fd);
      buffers_.emplace_back();
      closed_.push_back(fd < 0);
    }
  }
  ~SseClients() {
    for (int fd : fds_) {
      if (fd >= 0) ::close(fd);
    }
  }
  SseClients(const SseClients&) = delete;
  SseClients& operator=(const SseClients&) = delete;

  // Waits until every open stream has received `marker` since the last wait; false on timeout.
  // The streams' text up to there is dropped.
  bool WaitAll(const std::string& marker, std::chrono::milliseconds timeout) {
    auto done = [&](size_t i) { return buffers_[i].find(marker) != std::string::npos; };
    bool ok = Pump(timeout, [&] {
      for (size_t i = 0; i < fds_.size(); ++i) {
        if (closed_[i] || !done(i)) return false;
      }
      return true;
    });
    for (auto& b : buffers_) {
      size_t at = b.find(marker);
      b = at == std::string::npos ? std::string() : b.substr(at + marker.size());
    }
    return ok;
  }
  // Waits until the server has closed every stream; false on timeout.
  bool WaitClosed(std::chrono::milliseconds timeout) {
    return Pump(timeout, [&] {
      for (bool c : closed_) {
        if (!c) return false;
      }
      return true;
    });
  }
  int open() const {
    int n = 0;
    for (bool c : closed_) n += c ? 0 : 1;
    return n;
  }

 private:
  template <class Done>
  bool Pump(std::chrono::milliseconds timeout, Done done) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    char chunk[4096];
    while (!done()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      std::vector<pollfd> polls;
      std::vector<size_t> index;
      for (size_t i = 0; i < fds_.size(); ++i) {
        if (closed_[i]) continue;
        polls.push_back({fds_[i], POLLIN, 0});
        index.push_back(i);
      }
      if (polls.empty()) return done();
      int n = ::poll(polls.data(), polls.size(), static_cast<int>(left.count()));
      if (n <= 0) continue;
      for (size_t k = 0; k < polls.size(); ++k) {
        if (polls[k].revents == 0) continue;
        ssize_t got = ::recv(polls[k].fd, chunk, sizeof chunk, 0);
        if (got <= 0) {
          closed_[index[k]] = true;
        } else {
          buffers_[index[k]].append(chunk, static_cast<size_t>(got));
        }
      }
    }
    return true;
  }

  std::vector<int> fds_;
  std::vector<std::string> buffers_;
  std::vector<bool> closed_;
};

}  // namespace swiss::testing
