// The program's browser window ("WebBrowser"): shows an HTML or text file captioned with its
// name, saves it, and sets up, previews and prints the page; "Font Size" zooms the text.
#pragma once

#include <QMainWindow>
#include <string>

#include "app/workspace.h"

class QTextBrowser;

namespace swiss {

class FrmWebBrowser : public QMainWindow {
  Q_OBJECT
 public:
  explicit FrmWebBrowser(Workspace& ws, QWidget* parent = nullptr);
  // Opens a browser window on the file.
  static FrmWebBrowser* ShowFile(Workspace& ws, const std::string& file);

  bool LoadFile(const QString& file);
  QTextBrowser* browser() const { return browser_; }
  // "Font Size": 0 "Smallest" .. 4 "Largest"; 2 is the page's own size.
  void SetFontSize(int step);
  bool Save();

 private:
  Workspace& ws_;
  QTextBrowser* browser_;
  QString file_;
  int zoom_ = 2;
};

}  // namespace swiss
