// The program's text viewer and editor ("RTF Edit"): shows report files, edits them with the
// usual clipboard and style commands, finds and replaces text (frmFind), saves and prints.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <memory>
#include <string>

#include "app/workspace.h"
#include "output/find_box.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace swiss {

class FrmTextViewer : public QMainWindow {
  Q_OBJECT
 public:
  explicit FrmTextViewer(Workspace& ws, QWidget* parent = nullptr);

  // Shows `file` in a viewer window (one per file; an open one comes to the front).
  static FrmTextViewer* ShowFile(Workspace& ws, const std::string& file);

  // Loads a text (or HTML) file; the window is captioned with it.
  bool LoadFile(const QString& file);
  QTextEdit* text() const { return txtMain_; }
  bool changed() const { return changed_; }
  QString file() const { return file_; }

  // Menu commands, also used by tests.
  bool SaveAs();
  void Print();
  void Find();
  // "&Close": asks to save changes, then empties the viewer. False when the operator kept it.
  bool CloseText();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void ShowLineNumber();
  void ShowSelectionState();
  bool AskToSave();
  void RestoreGeometry();
  void SaveGeometry();

  Workspace& ws_;
  QTextEdit* txtMain_;
  QLabel* lblLine_;
  QString file_;
  bool changed_ = false;
  QAction *actBold_ = nullptr, *actItalic_ = nullptr, *actUnderline_ = nullptr;
  QAction *actLeft_ = nullptr, *actCenter_ = nullptr, *actRight_ = nullptr;
};

// The find box (frmFind) over a viewer's text.
class FrmFind : public QDialog {
  Q_OBJECT
 public:
  FrmFind(Ui& ui, QTextEdit& text, QWidget* parent = nullptr);
  FindBox& model() { return model_; }
  void Refresh();

 private:
  void Collect();
  std::unique_ptr<FindTarget> target_;
  FindBox model_;
  QLineEdit *txtFind_, *txtReplace_;
  QLabel* lblReplace_;
  QCheckBox *chkWholeWord_, *chkMatchCase_;
  QPushButton *cmdFind_, *cmdReplace_, *cmdReplaceAll_;
};

}  // namespace swiss
