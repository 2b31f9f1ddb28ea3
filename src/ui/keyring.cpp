/*
 * Keeps account secrets in the system keychain through QtKeychain, with a copy in a session store.
 * Each job runs synchronously; the first failure other than a missing entry sets unavailable_,
 * after which reads and writes use only the session store. InstallNetServices wires one shared
 * Keyring, the send-mail dialog and one reused text-browser window into the network module.
 */
#include "ui/keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QPointer>
#include <QTextBrowser>
#include <memory>

#include "app/workspace.h"
#include "net/net_services.h"
#include "ui/frm_send_mail.h"

namespace swiss {
namespace {

constexpr const char* kService = "swissteams";

// Runs a keychain job to its end.
void Wait(QKeychain::Job& job) {
  // The job lives on the caller's stack, so it must not delete itself; finished is connected
  // before start so the local loop cannot miss it.
  job.setAutoDelete(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
}

}  // namespace

std::optional<std::string> Keyring::Read(const std::string& account) {
  if (!unavailable_) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(QString::fromStdString(account));
    Wait(job);
    if (job.error() == QKeychain::NoError) return job.textData().toStdString();
    // A missing entry leaves the keychain in use and falls back to the session copy.
    if (job.error() == QKeychain::EntryNotFound) return session_.Read(account);
    unavailable_ = true;
  }
  return session_.Read(account);
}

bool Keyring::Write(const std::string& account, const std::string& secret) {
  // The session copy is written first, so Read still finds the secret when the keychain write
  // fails.
  session_.Write(account, secret);
  if (unavailable_) return false;
  QKeychain::WritePasswordJob job(kService);
  job.setKey(QString::fromStdString(account));
  job.setTextData(QString::fromStdString(secret));
  Wait(job);
  if (job.error() == QKeychain::NoError) return true;
  unavailable_ = true;
  return false;
}

void Keyring::Erase(const std::string& account) {
  session_.Erase(account);
  if (unavailable_) return;
  QKeychain::DeletePasswordJob job(kService);
  job.setKey(QString::fromStdString(account));
  Wait(job);
}

void InstallNetServices(Workspace& ws) {
  auto& net = ws.Module<NetServices>();
  // A set send screen means this has run already, so repeated calls change nothing.
  if (net.show_send_screen) return;
  static Keyring keyring;
  net.keyring = &keyring;
  net.show_send_screen = [&ws](SendMailScreen& model) {
    FrmSendMail dialog(ws, model);
    dialog.exec();
  };
  // The program's own browser window: one, reused, captioned with the address.
  auto browser = std::make_shared<QPointer<QTextBrowser>>();
  // Both window functions share browser; the QPointer turns null once the window closes and
  // deletes itself, so the next call builds a new one.
  auto show = [browser, &ws](const std::string& address, bool scroller) {
    const QString a = QString::fromStdString(address);
    // The window shows local pages; web addresses go to the desktop's browser.
    if (a.startsWith("http") || a.startsWith("mailto:")) {
      ws.ui.OpenInBrowser(address);
      return;
    }
    if (!*browser) {
      *browser = new QTextBrowser;
      (*browser)->setObjectName("WebBrowser");
      (*browser)->setAttribute(Qt::WA_DeleteOnClose);
      (*browser)->setOpenExternalLinks(true);
      (*browser)->resize(900, 650);
    }
    (*browser)->setSource(a.startsWith("file:") ? QUrl(a) : QUrl::fromLocalFile(a));
    (*browser)->setWindowTitle(a);
    if (scroller) {
      (*browser)->showNormal();
    } else {
      (*browser)->showMaximized();
    }
    (*browser)->raise();
  };
  net.browser_window = [show](const std::string& a) { show(a, false); };
  net.scroll_window = [show](const std::string& a) { show(a, true); };
}

}  // namespace swiss
