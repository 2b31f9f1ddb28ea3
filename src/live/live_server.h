// The live results server: the site's pages over HTTP on the local network, read-only, with a
// stream of "changed" events (Server-Sent Events) that keeps open pages up to date.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "live/live_site.h"

namespace swiss {

struct LiveServerOptions {
  std::string bind = "0.0.0.0";  // every local network interface
  int port = 8080;               // 0: any free port
  int max_streams = 320;         // open pages kept up to date at once; more are told to retry
  int workers = 352;             // connections served at once (each open page holds one)
  int read_timeout_s = 3;        // a request must arrive within this; idle connections close
};

class LiveServer {
 public:
  explicit LiveServer(LiveSite& site);
  ~LiveServer();  // stops
  LiveServer(const LiveServer&) = delete;
  LiveServer& operator=(const LiveServer&) = delete;

  // Binds and starts serving on threads of its own. False with `error` set when the address
  // cannot be used.
  bool Start(const LiveServerOptions& options, std::string& error);
  // Closes every connection and waits for the server's threads to end.
  void Stop();
  bool running() const;
  int port() const;
  // The addresses the players type or scan: "http://192.168.1.20:8080/" for each network
  // interface when bound to all of them.
  std::vector<std::string> Addresses() const;
  // Pages currently kept up to date.
  int streams() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The addresses of this machine's IPv4 network interfaces other than loopback, in the order the
// system lists them.
std::vector<std::string> LocalAddresses();

}  // namespace swiss
