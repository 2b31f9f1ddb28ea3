#include "live/live_site.h"

#include <map>
#include <regex>

#include "app/clock.h"
#include "app/text.h"
#include "live/live_pages.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss {

namespace {

// The copy's computations may not ask or tell anybody anything: the server has no screen.
class SilentUi : public Ui {
 public:
  void Message(const std::string&, const std::string&) override {}
  int YesNo(const std::string&, DefaultButton, const std::string&) override { return kAnswerNo; }
  int OkCancel(const std::string&, DefaultButton, const std::string&) override {
    return kAnswerCancel;
  }
  int YesNoCancel(const std::string&, DefaultButton, const std::string&) override {
    return kAnswerCancel;
  }
  std::optional<std::string> Input(const std::string&, const std::string&,
                                   const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Beep() override {}
  void OpenInViewer(const std::string&) override {}
  void OpenInBrowser(const std::string&) override {}
  void OpenInEditor(const std::string&) override {}
};

std::vector<int> EventSlots(Workspace& ws, int slot) {
  std::vector<int> slots{slot};
  EventRecord& ev = ws.image.Event(slot);
  // A multi-session event narrowed to one session still publishes all of its sessions.
  const bool narrowed = ws.image.FullSessionOwner == slot;
  int count = narrowed ? ws.image.FullSessionSlotCount : ev.SectionSlotCount;
  count = std::min(count, kMaxComponents);
  for (int j = 1; j <= count; ++j) {
    int s = narrowed ? ws.image.FullSessionSlots(j) : ev.SectionSlots(j);
    if (s >= 1 && s <= kMaxSlots) slots.push_back(s);
  }
  return slots;
}

}  // namespace

// One published state of the event: its own workspace, the pages rendered from it so far.
struct LiveSite::Snapshot {
  explicit Snapshot(LiveHands& hands) : event(ws, &hands) {}
  SilentUi ui;
  SettingsStore settings = SettingsStore::InMemory();
  SystemClock clock;
  Workspace ws{ui, settings, clock};
  LiveEvent event;
  std::mutex mu;  // one rendering at a time: the workspace's tables are shared
  std::map<std::string, LivePage> pages;
};

LiveSite::LiveSite() = default;
LiveSite::~LiveSite() = default;

void LiveSite::Publish(Workspace& ws) {
  const int slot = ws.CurrentEvent;
  auto snap = std::make_shared<Snapshot>(hands_);
  if (slot >= 1 && slot <= kMaxSlots) {
    Workspace& copy = snap->ws;
    copy.startup = ws.startup;
    for (int s : EventSlots(ws, slot)) {
      copy.image.Event(s) = ws.image.Event(s);
      copy.image.Boards(s) = ws.image.Boards(s);
      copy.image.Contracts(s) = ws.image.Contracts(s);
      copy.image.Names(s) = ws.image.Names(s);
    }
    copy.image.FullSessionSlots = ws.image.FullSessionSlots;
    copy.image.FullSessionSlotCount = ws.image.FullSessionSlotCount;
    copy.image.FullSessionOwner = ws.image.FullSessionOwner;
    copy.CurrentEvent = slot;
    if (copy.image.FullSessionOwner == slot) RestoreFullSessionList(copy);
    SetEventHeaders(copy, slot);
  }
  std::shared_ptr<Snapshot> old;
  {
    std::lock_guard<std::mutex> lock(mu_);
    old = std::move(snapshot_);
    snapshot_ = std::move(snap);
    version_.fetch_add(1);
  }
  changed_.notify_all();
  // `old` goes here, outside the lock; a page being rendered from it keeps it alive till done.
}

std::shared_ptr<LiveSite::Snapshot> LiveSite::Current() {
  std::lock_guard<std::mutex> lock(mu_);
  return snapshot_;
}

namespace {

// Only the site's own paths; numbers are short so that nothing else can reach the renderers.
LivePage Render(LiveEvent& ev, const std::string& path, const std::string& query) {
  static const std::regex team(R"(/team/([0-9]{1,3}))"), board(R"(/board/([0-9]{1,2}))");
  std::smatch m;
  if (path == "/") return {200, RankingPage(ev, false)};
  if (path == "/after") return {200, RankingPage(ev, true)};
  if (path == "/draw") return {200, DrawPage(ev, query)};
  if (path == "/boards") return {200, BoardsPage(ev)};
  if (std::regex_match(path, m, team)) return {200, TeamPage(ev, std::stoi(m[1]))};
  if (std::regex_match(path, m, board)) return {200, BoardPage(ev, std::stoi(m[1]))};
  return {404, NotFoundPage("Page not found")};
}

}  // namespace

LivePage LiveSite::Page(const std::string& path, const std::string& query) {
  std::shared_ptr<Snapshot> snap = Current();
  if (!snap || snap->ws.CurrentEvent == 0) return {503, NotFoundPage("No event is published")};
  // The search text is part of the draw page only; other pages ignore it.
  const std::string key = path == "/draw" ? path + "?" + query : path;
  std::lock_guard<std::mutex> lock(snap->mu);
  auto it = snap->pages.find(key);
  if (it != snap->pages.end()) return it->second;
  LivePage page = Render(snap->event, path, path == "/draw" ? query : std::string());
  // Searches are as many as the phones' typing: keep only the pages everybody shares.
  if (path != "/draw" || query.empty()) snap->pages.emplace(key, page);
  return page;
}

uint64_t LiveSite::WaitForChange(uint64_t seen, std::chrono::milliseconds timeout,
                                 const std::atomic<bool>& stop) {
  std::unique_lock<std::mutex> lock(mu_);
  changed_.wait_for(lock, timeout, [&] { return version_.load() != seen || stop.load(); });
  return version_.load();
}

void LiveSite::Wake() {
  { std::lock_guard<std::mutex> lock(mu_); }
  changed_.notify_all();
}

LivePublisher::LivePublisher(Workspace& ws, LiveSite& site) : ws_(ws) {
  const int slot = ws.CurrentEvent;
  site.Publish(ws);
  // The site keeps serving this event even when another one is opened meanwhile.
  SetSavedHook(ws, [&site, &ws, slot] {
    int current = ws.CurrentEvent;
    ws.CurrentEvent = slot;
    site.Publish(ws);
    ws.CurrentEvent = current;
  });
}

LivePublisher::~LivePublisher() { SetSavedHook(ws_, {}); }

}  // namespace swiss
