// The live results site's content: a copy of the current event taken on the program's own thread
// whenever something is stored, from which the server's threads render and cache the pages, and
// the version number that tells connected pages that something changed.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "app/workspace.h"
#include "live/live_pages.h"

namespace swiss {

// One page as the server sends it.
struct LivePage {
  int status = 200;
  std::string html;
};

class LiveSite {
 public:
  LiveSite();
  ~LiveSite();
  LiveSite(const LiveSite&) = delete;
  LiveSite& operator=(const LiveSite&) = delete;

  // On the thread that owns `ws`: copies its current event (control event and components) and
  // tells the waiting streams. Nothing of `ws` is touched afterwards.
  void Publish(Workspace& ws);

  // Any thread: the page at `path` ("/", "/draw", "/team/7", ...); 404 for any other path.
  // `query` is the draw page's team search.
  LivePage Page(const std::string& path, const std::string& query = {});

  // Counts the publications; 0 before the first.
  uint64_t version() const { return version_.load(); }
  // Waits until the version is no longer `seen`, `stop` is set (and Wake called) or `timeout`
  // passes; returns the version then.
  uint64_t WaitForChange(uint64_t seen, std::chrono::milliseconds timeout,
                         const std::atomic<bool>& stop);
  // Wakes every waiter (to let them see their stop flag).
  void Wake();

 private:
  struct Snapshot;
  std::shared_ptr<Snapshot> Current();

  mutable std::mutex mu_;
  std::condition_variable changed_;
  LiveHands hands_;
  std::shared_ptr<Snapshot> snapshot_;
  std::atomic<uint64_t> version_{0};
};

// Connects a site to a workspace's saves: every save of the workspace publishes the event again
// for as long as the object lives.
class LivePublisher {
 public:
  LivePublisher(Workspace& ws, LiveSite& site);
  ~LivePublisher();
  LivePublisher(const LivePublisher&) = delete;
  LivePublisher& operator=(const LivePublisher&) = delete;

 private:
  Workspace& ws_;
};

}  // namespace swiss
