/*
 * Provides a text window that loads a file as HTML or plain text, lets the operator edit and style
 * it, and saves, prints and searches it. A find-and-replace dialog drives a FindBox model that
 * reaches the editor through TextEditTarget, which turns find, selection and replace requests into
 * QTextDocument calls. changed_ tracks unsaved edits: every text change sets it, each load, save
 * or close clears it, and AskToSave checks it. Window position and size are kept in the settings
 * in twips and converted to pixels on the way in and out.
 */
#include "ui/frm_text_viewer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/error.h"
#include "ui/print_service_qt.h"

namespace swiss {

namespace {

constexpr const char* kSection = "RTBEdit";
constexpr double kTwipsPerPixel = 15.0;  // 1440 twips an inch at 96 pixels an inch

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The find box's view of a QTextEdit.
class TextEditTarget : public FindTarget {
 public:
  explicit TextEditTarget(QTextEdit& edit) : edit_(edit) {}
  // Searches the document from character position from; a hit becomes the editor's selection, so
  // SelectionEnd afterwards gives the end of the match and the next search can start there.
  bool FindFrom(int from, const std::string& text, bool whole_word, bool match_case) override {
    QTextDocument::FindFlags flags;
    if (whole_word) flags |= QTextDocument::FindWholeWords;
    if (match_case) flags |= QTextDocument::FindCaseSensitively;
    QTextCursor found = edit_.document()->find(Q(text), from, flags);
    if (found.isNull()) return false;
    edit_.setTextCursor(found);
    return true;
  }
  int SelectionEnd() const override { return edit_.textCursor().selectionEnd(); }
  // insertText replaces the selection and leaves the cursor after the new text, so the selection
  // is rebuilt over the inserted text. Example: replacing the selection 10..13 with "bars" leaves
  // 10..14 selected and SelectionEnd returns 14. Lengths are counted in QString units, the same
  // units cursor positions use.
  void ReplaceSelection(const std::string& text) override {
    QTextCursor c = edit_.textCursor();
    const int start = c.selectionStart();
    c.insertText(Q(text));
    c.setPosition(start);
    c.setPosition(start + static_cast<int>(Q(text).size()), QTextCursor::KeepAnchor);
    edit_.setTextCursor(c);
  }

 private:
  QTextEdit& edit_;
};

}  // namespace

FrmTextViewer::FrmTextViewer(Workspace& ws, QWidget* parent) : QMainWindow(parent), ws_(ws) {
  setObjectName("frmRTBEdit");
  setAttribute(Qt::WA_DeleteOnClose);
  txtMain_ = new QTextEdit;
  txtMain_->setObjectName("txtMain");
  txtMain_->setLineWrapMode(QTextEdit::NoWrap);
  QFont font(Q(ws_.settings.Get("RMT", "Printer", "NotePadFont", "Courier New")));
  // The TypeWriter hint and fixed pitch steer Qt to a monospaced font when the stored font name is
  // not installed.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(ws_.settings.GetInt("RMT", "Printer", "NotePadFontSize", 10));
  txtMain_->setFont(font);
  setCentralWidget(txtMain_);
  lblLine_ = new QLabel;
  lblLine_->setObjectName("lblLineNumber");
  statusBar()->addWidget(lblLine_, 1);
  statusBar()->addPermanentWidget(new QLabel("INS"));
  BuildMenus();
  // Any text change, including those made by setPlainText, setHtml and clear, marks the text as
  // changed; LoadFile, SaveAs and CloseText reset the flag after their own changes.
  connect(txtMain_, &QTextEdit::textChanged, this, [this] { changed_ = true; });
  connect(txtMain_, &QTextEdit::cursorPositionChanged, this, [this] {
    ShowLineNumber();
    ShowSelectionState();
  });
  RestoreGeometry();
  ShowLineNumber();
}

FrmTextViewer* FrmTextViewer::ShowFile(Workspace& ws, const std::string& file) {
  const QString path = Q(file);
  // A visible viewer already showing the same path is reloaded from disk and brought to the front
  // instead of a second window opening; the reload replaces whatever text it was showing.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* viewer = qobject_cast<FrmTextViewer*>(w);
    if (viewer && viewer->file() == path && viewer->isVisible()) {
      viewer->LoadFile(path);
      viewer->raise();
      viewer->activateWindow();
      return viewer;
    }
  }
  auto* viewer = new FrmTextViewer(ws);
  // A new window that fails to load is deleted later and null is returned, so no empty viewer
  // appears.
  if (!viewer->LoadFile(path)) {
    viewer->deleteLater();
    return nullptr;
  }
  viewer->show();
  viewer->raise();
  return viewer;
}

void FrmTextViewer::BuildMenus() {
  // Adds a menu command, names it when a name is passed and connects its triggered signal to slot;
  // slot may take the checked state as a bool, as Bold, Italic and Underline do.
  auto action = [this](QMenu* menu, const QString& text, auto slot, const QString& name = {}) {
    QAction* a = menu->addAction(text);
    if (!name.isEmpty()) a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* file = menuBar()->addMenu("&File");
  QAction* open = action(
      file, "&Open...",
      [this] {
        auto chosen = ws_.ui.ChooseOpenFile("Open", file_.toStdString(),
                                            "Rich Text Format (*.RTF)|*.RTF|All Files (*.*)|*.*");
        if (chosen) LoadFile(Q(*chosen));
      },
      "mnuOpen");
  action(
      file, "&Close", [this] { CloseText(); }, "mnuClose");
  QAction* save = action(
      file, "Save &As...", [this] { SaveAs(); }, "mnuSaveAs");
  QAction* print = action(
      file, "&Print", [this] { Print(); }, "mnuPrint");
  action(
      file, "E&xit", [this] { close(); }, "mnuExit");

  QMenu* edit = menuBar()->addMenu("&Edit");
  QAction* cut = action(edit, "Cu&t", [this] { txtMain_->cut(); });
  QAction* copy = action(edit, "&Copy", [this] { txtMain_->copy(); });
  QAction* paste = action(edit, "&Paste", [this] { txtMain_->paste(); });
  action(edit, "&Select All", [this] { txtMain_->selectAll(); });
  QAction* find = action(
      edit, "&Find...", [this] { Find(); }, "mnuFind");
  find->setShortcut(QKeySequence::Find);

  QMenu* format = menuBar()->addMenu("F&ormat");
  action(format, "&All Caps", [this] {
    QTextCursor c = txtMain_->textCursor();
    if (c.hasSelection()) c.insertText(c.selectedText().toUpper());
  });
  action(format, "&Font...", [this] {
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, txtMain_->currentFont(), this);
    if (ok) txtMain_->setCurrentFont(f);
  });
  actBold_ = action(format, "&Bold",
                    [this](bool on) { txtMain_->setFontWeight(on ? QFont::Bold : QFont::Normal); });
  actItalic_ = action(format, "&Italic", [this](bool on) { txtMain_->setFontItalic(on); });
  actUnderline_ = action(format, "&Underline", [this](bool on) { txtMain_->setFontUnderline(on); });
  for (QAction* a : {actBold_, actItalic_, actUnderline_}) a->setCheckable(true);

  QToolBar* bar = addToolBar("Tools");
  bar->setObjectName("tbToolBar");
  bar->addAction("New", this, [open] { open->trigger(); });
  bar->addAction(open);
  bar->addAction(save);
  bar->addAction(print);
  bar->addSeparator();
  for (QAction* a : {cut, copy, paste}) bar->addAction(a);
  bar->addSeparator();
  for (QAction* a : {actBold_, actItalic_, actUnderline_}) bar->addAction(a);
  bar->addSeparator();
  const std::pair<const char*, Qt::Alignment> kAligns[] = {
      {"Align Left", Qt::AlignLeft}, {"Center", Qt::AlignHCenter}, {"Align Right", Qt::AlignRight}};
  // Pointers to the three alignment members, filled in order by the loop below so that actLeft_,
  // actCenter_ and actRight_ end up holding the toolbar actions.
  QAction** aligns[] = {&actLeft_, &actCenter_, &actRight_};
  int n = 0;
  for (const auto& [caption, align] : kAligns) {
    QAction* a =
        bar->addAction(caption, this, [this, align = align] { txtMain_->setAlignment(align); });
    a->setCheckable(true);
    *aligns[n++] = a;
  }
  bar->addSeparator();
  bar->addAction(find);
}

bool FrmTextViewer::LoadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    ws_.ui.Message(path.toStdString() + " File does not exist");
    return false;
  }
  const QByteArray bytes = f.readAll();
  const QString suffix = QFileInfo(path).suffix().toLower();
  // Files ending in htm or html, in any letter case, are read as HTML and everything else as plain
  // text; the bytes are decoded as UTF-8 either way.
  if (suffix == "htm" || suffix == "html") {
    txtMain_->setHtml(QString::fromUtf8(bytes));
  } else {
    txtMain_->setPlainText(QString::fromUtf8(bytes));
  }
  file_ = path;
  // changed_ is cleared after the text is set, because setting the text raises textChanged and
  // marks it changed.
  changed_ = false;
  setWindowTitle(path);
  return true;
}

bool FrmTextViewer::SaveAs() {
  auto chosen = ws_.ui.ChooseSaveFile("Save As", file_.toStdString(),
                                      "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
  if (!chosen) return false;
  QFile f(Q(*chosen));
  const QString suffix = QFileInfo(f.fileName()).suffix().toLower();
  // HTML is written only for an htm or html suffix; any other name gets plain text, so styling
  // made in the editor is not kept.
  const QString text =
      suffix == "htm" || suffix == "html" ? txtMain_->toHtml() : txtMain_->toPlainText();
  // write returns -1 on failure; a failed open or write leaves file_, the title and changed_ as
  // they were.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0) {
    ws_.ui.Message("Unable to save " + *chosen);
    return false;
  }
  file_ = f.fileName();
  changed_ = false;
  setWindowTitle(file_);
  return true;
}

void FrmTextViewer::Print() {
  QtPrintService& printer = QtPrinter(ws_);
  // The current printer is remembered and, if there was one, selected again after printing;
  // nothing prints when PrinterSetNew returns false.
  const QString before = printer.CurrentPrinter();
  if (!printer.PrinterSetNew(this)) return;
  txtMain_->document()->print(&printer.printer());
  if (!before.isEmpty()) printer.PrinterSetOld(before);
}

void FrmTextViewer::Find() {
  // Each call opens a new modeless find box that deletes itself when closed.
  auto* box = new FrmFind(ws_.ui, *txtMain_, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
}

bool FrmTextViewer::AskToSave() {
  if (!changed_) return true;
  // Yes saves and returns whether the save went through, so cancelling the save dialog also keeps
  // the text; No discards; any other answer keeps the text.
  int answer = ws_.ui.YesNo("Would you like to save your changes?");
  if (answer == kAnswerYes) return SaveAs();
  return answer == kAnswerNo;
}

bool FrmTextViewer::CloseText() {
  if (!AskToSave()) return false;
  txtMain_->clear();
  file_.clear();
  changed_ = false;
  setWindowTitle({});
  return true;
}

void FrmTextViewer::closeEvent(QCloseEvent* event) {
  if (!AskToSave()) {
    // Ignoring the event keeps the window open when the operator chose to keep unsaved text.
    event->ignore();
    return;
  }
  // Geometry is not stored while minimized, so the next window opens at the last normal position
  // and size.
  if (!isMinimized()) SaveGeometry();
  event->accept();
}

void FrmTextViewer::ShowLineNumber() {
  // blockNumber counts from 0, hence the +1; with wrapping off each block is one displayed line.
  lblLine_->setText("Line Number: " + QString::number(txtMain_->textCursor().blockNumber() + 1));
}

void FrmTextViewer::ShowSelectionState() {
  // Syncs the checkable style and alignment buttons with the format at the cursor; weights heavier
  // than Bold also count as bold.
  actBold_->setChecked(txtMain_->fontWeight() >= QFont::Bold);
  actItalic_->setChecked(txtMain_->fontItalic());
  actUnderline_->setChecked(txtMain_->fontUnderline());
  const Qt::Alignment a = txtMain_->alignment();
  actLeft_->setChecked(a & Qt::AlignLeft);
  actCenter_->setChecked(a & Qt::AlignHCenter);
  actRight_->setChecked(a & Qt::AlignRight);
}

void FrmTextViewer::RestoreGeometry() {
  const SettingsStore& s = ws_.settings;
  // Stored values are in twips and are divided by 15 to get pixels; the default width 9675 and
  // height 7230 give a 645 by 482 window.
  QRect want(static_cast<int>(s.GetInt("ST", kSection, "MainLeft", 0) / kTwipsPerPixel),
             static_cast<int>(s.GetInt("ST", kSection, "MainTop", 0) / kTwipsPerPixel),
             static_cast<int>(s.GetInt("ST", kSection, "MainWidth", 9675) / kTwipsPerPixel),
             static_cast<int>(s.GetInt("ST", kSection, "MainHeight", 7230) / kTwipsPerPixel));
  // Only onto a screen that is there now, and never larger than it.
  QScreen* screen = QGuiApplication::screenAt(want.topLeft());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) {
    resize(want.size());
    return;
  }
  const QRect avail = screen->availableGeometry();
  want.setWidth(std::min(want.width(), avail.width()));
  want.setHeight(std::min(want.height(), avail.height()));
  // The size is clamped to the screen's available area first, then a top-left corner outside that
  // area is moved to the area's own top-left corner.
  if (!avail.contains(want.topLeft())) want.moveTopLeft(avail.topLeft());
  resize(want.size());
  move(want.topLeft());
}

void FrmTextViewer::SaveGeometry() {
  SettingsStore& s = ws_.settings;
  const QRect g = geometry();
  // Pixels are multiplied by 15 back into twips, so a window 645 pixels wide is stored as 9675.
  s.SaveInt("ST", kSection, "MainLeft", static_cast<int>(g.x() * kTwipsPerPixel));
  s.SaveInt("ST", kSection, "MainTop", static_cast<int>(g.y() * kTwipsPerPixel));
  s.SaveInt("ST", kSection, "MainWidth", static_cast<int>(g.width() * kTwipsPerPixel));
  s.SaveInt("ST", kSection, "MainHeight", static_cast<int>(g.height() * kTwipsPerPixel));
}

FrmFind::FrmFind(Ui& ui, QTextEdit& text, QWidget* parent)
    : QDialog(parent), target_(std::make_unique<TextEditTarget>(text)), model_(ui, *target_) {
  setObjectName("frmFind");
  setWindowTitle("Find");
  model_.txtFind = text.textCursor().selectedText().toStdString();
  auto* top = new QHBoxLayout(this);
  auto* form = new QFormLayout;
  txtFind_ = new QLineEdit;
  txtFind_->setObjectName("txtFind");
  txtReplace_ = new QLineEdit;
  txtReplace_->setObjectName("txtReplace");
  lblReplace_ = new QLabel("Replace &With:");
  lblReplace_->setBuddy(txtReplace_);
  auto* lblFind = new QLabel("Fi&nd What:");
  lblFind->setBuddy(txtFind_);
  form->addRow(lblFind, txtFind_);
  form->addRow(lblReplace_, txtReplace_);
  chkWholeWord_ = new QCheckBox("Find Whole Word &Only");
  chkWholeWord_->setObjectName("chkWholeWord");
  chkMatchCase_ = new QCheckBox("Match Ca&se");
  chkMatchCase_->setObjectName("chkMatchCase");
  form->addRow(chkWholeWord_);
  form->addRow(chkMatchCase_);
  top->addLayout(form, 1);
  auto* buttons = new QVBoxLayout;
  auto button = [&](const char* name, void (FindBox::*handler)()) {
    auto* b = new QPushButton;
    b->setObjectName(name);
    // Each button copies the fields into the model, calls its handler through the member pointer,
    // then redraws captions, enabled states and visibility from the model.
    connect(b, &QPushButton::clicked, this, [this, handler] {
      Collect();
      (model_.*handler)();
      Refresh();
    });
    buttons->addWidget(b);
    return b;
  };
  cmdFind_ = button("cmdFind", &FindBox::cmdFind_Click);
  cmdFind_->setDefault(true);
  cmdReplace_ = button("cmdReplace", &FindBox::cmdReplace_Click);
  cmdReplaceAll_ = button("cmdReplaceAll", &FindBox::cmdReplaceAll_Click);
  cmdReplaceAll_->setText("Replace &All");
  auto* cancel = new QPushButton("Cancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
  buttons->addWidget(cancel);
  buttons->addStretch();
  top->addLayout(buttons);
  txtFind_->setText(Q(model_.txtFind));
  Refresh();
}

void FrmFind::Collect() {
  model_.txtFind = txtFind_->text().toStdString();
  model_.txtReplace = txtReplace_->text().toStdString();
  model_.chkWholeWord = chkWholeWord_->isChecked();
  model_.chkMatchCase = chkMatchCase_->isChecked();
}

void FrmFind::Refresh() {
  cmdFind_->setText(Q(model_.cmdFind_caption));
  cmdReplace_->setText(Q(model_.cmdReplace_caption));
  cmdReplace_->setEnabled(model_.cmdReplace_enabled);
  cmdReplaceAll_->setEnabled(model_.cmdReplaceAll_enabled);
  lblReplace_->setVisible(model_.replace_visible);
  txtReplace_->setVisible(model_.replace_visible);
  cmdReplaceAll_->setVisible(model_.replace_visible);
}

}  // namespace swiss
