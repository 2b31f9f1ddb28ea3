/*
 * Serves the live site over HTTP with cpp-httplib. Fixed GET routes render pages through LiveSite,
 * with a fresh nonce put into both the page and its Content-Security-Policy. `/events` holds one
 * Server-Sent Events stream per open page; it waits on the site's version and sends "changed" when
 * that moves. Start builds a fresh Impl, sets up the pool, timeouts and routes, binds, and runs
 * the listen loop on its own thread. Stop sets `stopping` and wakes stream waiters so they end,
 * then stops the server and joins the thread.
 */
#include "live/live_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <random>
#include <thread>

#include "live/live_pages.h"

namespace swiss {

namespace {

constexpr size_t kMaxSearch = 40;       // characters of a team search kept
constexpr size_t kMaxRequestBody = 0;   // the site takes no uploads
constexpr auto kStreamPing = std::chrono::seconds(15);  // finds phones that went away
constexpr int kBacklog = 1024;  // a room of phones connecting at once must not be turned away

// A fresh value per page for the page's own style and script, so nothing else can run.
std::string Nonce() {
  std::random_device rd;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string n;
  for (int i = 0; i < 4; ++i) {
    uint32_t v = rd();
    // Each 32-bit value gives 8 hex digits, low nibble first, so 4 values make 32 characters.
    for (int j = 0; j < 8; ++j, v >>= 4) n += kHex[v & 15];
  }
  return n;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos)) {
    text.replace(pos, from.size(), to);
    // Searching resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    pos += to.size();
  }
}

std::string Policy(const std::string& nonce) {
  return "default-src 'none'; script-src 'nonce-" + nonce + "'; style-src 'nonce-" + nonce +
         "'; connect-src 'self'; img-src 'self' data:; base-uri 'none'; form-action 'self'; "
         "frame-ancestors 'none'";
}

}  // namespace

struct LiveServer::Impl {
  explicit Impl(LiveSite& s) : site(s) {}
  LiveSite& site;
  httplib::Server server;
  std::thread thread;
  LiveServerOptions options;
  std::atomic<bool> stopping{false};
  std::atomic<int> streams{0};
  int port = 0;
  int listen_fd = -1;
  bool running = false;

  void Routes();
  void ServePage(const httplib::Request& req, httplib::Response& res);
  void ServeStream(httplib::Response& res);
};

void LiveServer::Impl::ServePage(const httplib::Request& req, httplib::Response& res) {
  std::string query = req.get_param_value("q");
  // Only the first 40 bytes of the search are kept.
  if (query.size() > kMaxSearch) query.resize(kMaxSearch);
  LivePage page = site.Page(req.path, query);
  const std::string nonce = Nonce();
  ReplaceAll(page.html, kNonceToken, nonce);
  res.status = page.status;
  res.headers.erase("Content-Security-Policy");  // the default one would forbid the page's own
  res.set_header("Content-Security-Policy", Policy(nonce));
  res.set_content(std::move(page.html), "text/html; charset=utf-8");
}

void LiveServer::Impl::ServeStream(httplib::Response& res) {
  // Beyond `max_streams` (320 by default) a page gets a 503 with a short body instead of a stream.
  if (streams.load() >= options.max_streams) {
    res.status = 503;
    res.set_header("Retry-After", "10");
    res.set_content("Too many pages open\n", "text/plain; charset=utf-8");
    return;
  }
  ++streams;
  // These live in shared pointers so their values persist across the provider's repeated calls.
  auto seen = std::make_shared<uint64_t>(0);
  auto first = std::make_shared<bool>(true);
  // The second callback runs when the stream ends and gives back the slot counted above.
  res.set_chunked_content_provider(
      "text/event-stream",
      [this, seen, first](size_t, httplib::DataSink& sink) {
        // Returning false ends the stream; this happens here once Stop has begun.
        if (stopping.load()) return false;
        if (*first) {
          *first = false;
          *seen = site.version();
          // The first call only greets. It sends the current version and asks the browser to wait
          // 2000 ms before reconnecting.
          std::string hello = "retry: 2000\nevent: hello\ndata: " + std::to_string(*seen) + "\n\n";
          return sink.write(hello.data(), hello.size());
        }
        // Blocks for up to 15 s. An unchanged version means a timeout, so a comment line is sent;
        // its write fails once the phone has gone, and that closes the stream.
        uint64_t now = site.WaitForChange(*seen, kStreamPing, stopping);
        if (stopping.load()) return false;
        if (now == *seen) return sink.write(":\n\n", 3);
        *seen = now;
        std::string event = "event: changed\ndata: " + std::to_string(now) + "\n\n";
        return sink.write(event.data(), event.size());
      },
      [this](bool) { --streams; });
}

void LiveServer::Impl::Routes() {
  // Fixed paths only: no request names a file, so none can reach the disk.
  auto page = [this](const httplib::Request& req, httplib::Response& res) { ServePage(req, res); };
  // httplib matches these as whole-path patterns: team numbers take 1 to 3 digits, board numbers 1
  // or 2.
  for (const char* path : {"/", "/after", "/draw", "/boards", R"(/team/[0-9]{1,3})",
                           R"(/board/[0-9]{1,2})"}) {
    server.Get(path, page);
  }
  server.Get("/events", [this](const httplib::Request&, httplib::Response& res) {
    ServeStream(res);
  });
  // Only empty bodies are filled. For example, an unknown path gets "404\n", while the stream's
  // 503 keeps its own text.
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    res.set_content(std::to_string(res.status) + "\n", "text/plain; charset=utf-8");
  });
  // These go on every response. ServePage swaps the strict policy for one that carries its nonce.
  server.set_default_headers({{"X-Content-Type-Options", "nosniff"},
                              {"Referrer-Policy", "no-referrer"},
                              {"X-Frame-Options", "DENY"},
                              {"Cache-Control", "no-store"},
                              {"Content-Security-Policy", "default-src 'none'"}});
}

LiveServer::LiveServer(LiveSite& site) : impl_(std::make_unique<Impl>(site)) {}

LiveServer::~LiveServer() { Stop(); }

bool LiveServer::Start(const LiveServerOptions& options, std::string& error) {
  if (impl_->running) Stop();
  // A stopped httplib server cannot listen again: start from a fresh one.
  LiveSite& site = impl_->site;
  // The site reference is taken before the old Impl is destroyed, so the new one serves the same
  // site.
  impl_ = std::make_unique<Impl>(site);
  Impl& s = *impl_;
  s.options = options;
  // Each open stream holds a worker, so at least 8 are left for pages. With the defaults, max(352,
  // 328) gives 352.
  const size_t workers = static_cast<size_t>(std::max(options.workers, options.max_streams + 8));
  s.server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  s.server.set_payload_max_length(kMaxRequestBody);
  s.server.set_read_timeout(options.read_timeout_s, 0);
  s.server.set_write_timeout(options.read_timeout_s, 0);
  s.server.set_keep_alive_timeout(options.read_timeout_s);
  // A kept-alive connection serves at most 50 requests before closing.
  s.server.set_keep_alive_max_count(50);
  s.Routes();
  // Address reuse only: another server on the same port must make this one fail, not share it.
  s.server.set_socket_options([&s](socket_t fd) {
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The descriptor is kept for the larger backlog set after binding.
    s.listen_fd = fd;
  });
  // Port 0 asks for any free port, which the call returns, or a negative value on failure.
  if (options.port == 0) {
    s.port = s.server.bind_to_any_port(options.bind);
  } else {
    s.port = s.server.bind_to_port(options.bind, options.port) ? options.port : -1;
  }
  if (s.port <= 0) {
    error = "Cannot serve on " + options.bind + " port " + std::to_string(options.port) +
            " (the address is not this computer's, or the port is in use)";
    // After a failure, `port()` reads 0.
    s.port = 0;
    return false;
  }
  // The library listens with a backlog of 5; a second listen() only enlarges it.
  if (s.listen_fd >= 0) ::listen(s.listen_fd, kBacklog);
  s.running = true;
  // The thread uses the heap-held Impl by reference; Stop, also run by the destructor, joins it
  // before the Impl can go.
  s.thread = std::thread([&s] { s.server.listen_after_bind(); });
  // A stop that came before the server runs would be lost: return once it runs.
  for (int i = 0; i < 5000 && !s.server.is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void LiveServer::Stop() {
  Impl& s = *impl_;
  if (!s.running) return;
  s.stopping = true;
  // `stopping` is set first, so streams woken from WaitForChange see it and end, instead of
  // waiting out their 15 s.
  s.site.Wake();
  s.server.stop();
  if (s.thread.joinable()) s.thread.join();
  s.running = false;
}

bool LiveServer::running() const { return impl_->running; }
int LiveServer::port() const { return impl_->port; }
int LiveServer::streams() const { return impl_->streams.load(); }

std::vector<std::string> LiveServer::Addresses() const {
  const Impl& s = *impl_;
  std::vector<std::string> hosts;
  // An empty bind also means every interface; with no interface found, the loopback address is
  // offered.
  if (s.options.bind == "0.0.0.0" || s.options.bind.empty()) {
    hosts = LocalAddresses();
    if (hosts.empty()) hosts.push_back("127.0.0.1");
  } else {
    hosts.push_back(s.options.bind);
  }
  std::vector<std::string> urls;
  for (const auto& h : hosts) {
    std::string host = h.find(':') != std::string::npos ? "[" + h + "]" : h;
    urls.push_back("http://" + host + ":" + std::to_string(s.port) + "/");
  }
  return urls;
}

std::vector<std::string> LocalAddresses() {
  std::vector<std::string> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
    // Only IPv4 interfaces that are up and not loopback are listed.
    if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET) continue;
    if ((a->ifa_flags & IFF_LOOPBACK) != 0 || (a->ifa_flags & IFF_UP) == 0) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr) out.push_back(text);
  }
  freeifaddrs(list);
  return out;
}

}  // namespace swiss
