// The event menu's "Live Results On/Off": the live results site of the current event, served on
// the local network from this program, following every score it stores, with the address the
// players type or scan (also shown by the scrolling display page as a QR code).
#pragma once

#include <memory>
#include <string>

#include "app/workspace.h"

namespace swiss {

class LiveServer;
class LiveSite;
class LivePublisher;

class LiveResults {
 public:
  static constexpr const char* kOffText = "Live results: off";

  explicit LiveResults(Workspace& ws);
  ~LiveResults();
  LiveResults(const LiveResults&) = delete;
  LiveResults& operator=(const LiveResults&) = delete;

  // Starts serving the current event on the address and port of the "ST" / "LiveResults"
  // settings "Bind" (0.0.0.0: every network interface) and "Port" (8080), or stops serving.
  // A failure to start is told through the Ui.
  void cmdLiveResults_Click();
  bool on() const;
  // The event served (0 when off).
  int slot() const { return slot_; }
  // "Live results: off", or "Live results on http://192.168.1.20:8080/" (one line per address;
  // "Live results of Event 3 on ..." while another event is open).
  std::string status() const;

 private:
  void Stop();
  Workspace& ws_;
  int slot_ = 0;
  std::unique_ptr<LiveSite> site_;
  std::unique_ptr<LivePublisher> publisher_;
  std::unique_ptr<LiveServer> server_;
};

}  // namespace swiss
