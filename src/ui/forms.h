// What every full-screen form shares: its saved position, whether a form is loaded, unloading
// them all, and the close box that asks before ending the program.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>
#include <string>

#include "app/navigation.h"
#include "app/workspace.h"

class QCloseEvent;

namespace swiss {

class Shell;

// Moves the form to the saved position ("ST" / section / "Left", "Top"; default 0, 0) when its
// title bar lies on a screen present now, else centres it on the primary screen; either way the
// form is made no larger than the screen's available area. Grid-output windows use section
// "FormFlexPosition".
void RestoreFormPosition(Workspace& ws, QWidget& form, const std::string& section = "FormPosition");
// For a window that keeps no position of its own (dialogs, helper windows): over the middle of the
// window it belongs to, no larger than the screen, and wholly on a screen present now.
void FitToScreen(QWidget& window);
// Saves the form's position for the next form to take, unless its title bar is off every screen.
void SaveFormPosition(Workspace& ws, const QWidget& form,
                      const std::string& section = "FormPosition");
// Where a window of size `wanted` goes given its saved top-left and the screens' available areas
// (the first is the primary): at the saved place when its title bar is on one of them (moved back
// as far as it needs to show whole), else centred on the primary one; never larger than the
// screen it goes to.
QRect PlaceWindow(QPoint saved, QSize wanted, const QList<QRect>& screens);
// Whether a window whose frame's top-left is `top_left` and width `width` shows its title bar on
// one of the screens.
bool TitleBarOnScreen(QPoint top_left, int width, const QList<QRect>& screens);

// True when a form of that name (its objectName) is loaded.
bool FormLoaded(const std::string& name);
// Unloads every loaded form whose name differs from `except` (empty: all of them).
void UnloadAllForms(const std::string& except = {});
// Unloads one form as the program does (no close-box question).
void UnloadForm(QWidget* form);

// A full-screen form: a top-level window named after its screen. Closing it with the window's
// close box asks "Confirm you wish to exit the program?" (No preselected); Yes unloads every
// form, which ends the program.
class MainScreen : public QWidget {
  Q_OBJECT
 public:
  MainScreen(Shell& shell, ScreenId id);
  ScreenId id() const { return id_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  Shell& shell_;

 private:
  ScreenId id_;
};

}  // namespace swiss
