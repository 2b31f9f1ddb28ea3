/*
 * Shows one file in a rich-text browser window with toolbar commands to save a copy, set up the
 * page, preview, print and change the text size. Page setup, preview and printing all use the
 * printer object from QtPrinter(ws_), so settings chosen in one carry over to the others. Unlike
 * the text viewer, ShowFile opens a new window on every call.
 */
#include "ui/frm_web_browser.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "ui/print_service_qt.h"

namespace swiss {

FrmWebBrowser::FrmWebBrowser(Workspace& ws, QWidget* parent) : QMainWindow(parent), ws_(ws) {
  setObjectName("frmWebBrowser");
  setAttribute(Qt::WA_DeleteOnClose);
  browser_ = new QTextBrowser;
  browser_->setObjectName("WebBrowser");
  // Clicked links to external sites are handed to the desktop's default handler rather than opened
  // inside this window.
  browser_->setOpenExternalLinks(true);
  setCentralWidget(browser_);
  QToolBar* bar = addToolBar("Browser");
  bar->setObjectName("tbBrowser");
  bar->addAction("Save", this, [this] { Save(); });
  bar->addAction("Page Setup", this, [this] {
    QPageSetupDialog dialog(&QtPrinter(ws_).printer(), this);
    dialog.exec();
  });
  bar->addAction("Print Preview", this, [this] {
    QPrintPreviewDialog preview(&QtPrinter(ws_).printer(), this);
    preview.setWindowTitle(windowTitle());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { browser_->document()->print(p); });
    preview.exec();
  });
  bar->addAction("Print", this, [this] {
    QtPrintService& printer = QtPrinter(ws_);
    if (printer.PrinterSetNew(this)) browser_->document()->print(&printer.printer());
  });
  auto* sizes = new QMenu("Font Size", this);
  const char* kSizes[] = {"Smallest", "Small", "Medium", "Large", "Largest"};
  for (int i = 0; i < 5; ++i) sizes->addAction(kSizes[i], this, [this, i] { SetFontSize(i); });
  auto* size_button = new QToolButton;
  size_button->setText("Font Size");
  size_button->setMenu(sizes);
  size_button->setPopupMode(QToolButton::InstantPopup);
  bar->addWidget(size_button);
  resize(900, 650);
}

FrmWebBrowser* FrmWebBrowser::ShowFile(Workspace& ws, const std::string& file) {
  auto* window = new FrmWebBrowser(ws);
  if (!window->LoadFile(QString::fromStdString(file))) {
    window->deleteLater();
    return nullptr;
  }
  window->show();
  window->raise();
  return window;
}

bool FrmWebBrowser::LoadFile(const QString& file) {
  if (!QFileInfo::exists(file)) {
    ws_.ui.Message(file.toStdString() + " File does not exist");
    return false;
  }
  file_ = file;
  browser_->setSource(QUrl::fromLocalFile(file));
  setWindowTitle(file);
  return true;
}

void FrmWebBrowser::SetFontSize(int step) {
  // zoomIn takes a relative step, so only the difference from the current size is applied. Going
  // from 2 to 4 calls zoomIn(4), and going from 4 back to 0 calls zoomIn(-8), which makes the text
  // smaller.
  browser_->zoomIn((step - zoom_) * 2);
  zoom_ = step;
}

bool FrmWebBrowser::Save() {
  auto chosen = ws_.ui.ChooseSaveFile("Save As", file_.toStdString(),
                                      "Web Page (*.htm *.html)|*.htm;*.html|All Files (*.*)|*.*");
  if (!chosen) return false;
  const QString target = QString::fromStdString(*chosen);
  // Saving onto the shown file counts as done, because removing the target first would otherwise
  // delete the very file being copied.
  if (target == file_) return true;
  // QFile::copy does not overwrite an existing file, so any old file at the target is removed
  // first.
  QFile::remove(target);
  if (!QFile::copy(file_, target)) {
    ws_.ui.Message("Unable to save " + *chosen);
    return false;
  }
  return true;
}

}  // namespace swiss
