/*
 * Turns live serving of the current event on and off and reports where it is served. A click
 * builds the site, then the publisher that fills it from the workspace, then the server over it.
 * Stop undoes this and clears the scrolling page's link. `slot_` keeps the event being served, so
 * that `status` can name it once another event is open.
 */
#include "live/live_results.h"

#include "live/live_server.h"
#include "live/live_site.h"
#include "publish/scroll_page.h"

namespace swiss {

LiveResults::LiveResults(Workspace& ws) : ws_(ws) {}

LiveResults::~LiveResults() {
  if (on()) Stop();
}

bool LiveResults::on() const { return server_ != nullptr; }

void LiveResults::Stop() {
  if (server_) server_->Stop();
  // The server is stopped before anything else goes, so no request is still rendering from the
  // site. The publisher goes before the site because its saved hook refers to the site.
  server_.reset();
  publisher_.reset();
  site_.reset();
  slot_ = 0;
  ws_.Module<ScrollLiveLink>().url.clear();
}

void LiveResults::cmdLiveResults_Click() {
  if (on()) {
    Stop();
    return;
  }
  if (ws_.CurrentEvent == 0) return;
  LiveServerOptions options;
  options.bind = ws_.settings.Get("ST", "LiveResults", "Bind");
  options.port = ws_.settings.GetInt("ST", "LiveResults", "Port");
  site_ = std::make_unique<LiveSite>();
  publisher_ = std::make_unique<LivePublisher>(ws_, *site_);
  server_ = std::make_unique<LiveServer>(*site_);
  std::string error;
  if (!server_->Start(options, error)) {
    server_.reset();
    // The server never ran, so it is dropped first. Stop then discards the site and publisher
    // already made and clears the link, which leaves `on()` false.
    Stop();
    ws_.ui.Message(error);
    return;
  }
  slot_ = ws_.CurrentEvent;
  auto urls = server_->Addresses();
  // Only the first address goes to the scrolling page; with none, the link is left empty.
  ws_.Module<ScrollLiveLink>().url = urls.empty() ? std::string() : urls.front();
}

std::string LiveResults::status() const {
  if (!on()) return kOffText;
  // Another event opened meanwhile: say which one the phones see.
  const std::string which =
      slot_ == ws_.CurrentEvent ? "" : " of Event " + std::to_string(slot_);
  std::string text;
  for (const std::string& url : server_->Addresses()) {
    if (!text.empty()) text += "\n";
    text += "Live results" + which + " on " + url;
  }
  return text;
}

}  // namespace swiss
