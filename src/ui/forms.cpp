#include "ui/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ui/shell.h"

namespace swiss {
namespace {

// Set while the program itself closes forms, so their close boxes do not ask.
bool g_program_unloading = false;

constexpr int kTitleGrab = 100;   // px of the title bar that must show
constexpr int kTitleHeight = 20;  // px

// The available area of each screen, the primary one first.
QList<QRect> AvailableAreas() {
  QList<QRect> areas;
  if (QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
  for (QScreen* s : QGuiApplication::screens()) {
    if (s != QGuiApplication::primaryScreen()) areas << s->availableGeometry();
  }
  return areas;
}

// What the window frame adds to the form's size: known once shown, else a typical title bar.
QSize FrameExtra(const QWidget& form) {
  if (form.isVisible()) return form.frameGeometry().size() - form.size();
  return {0, form.fontMetrics().height() + 12};
}

bool IsForm(const QWidget* w) {
  return w->objectName().startsWith("frm") && !w->property("unloaded").toBool();
}

}  // namespace

bool TitleBarOnScreen(QPoint top_left, int width, const QList<QRect>& screens) {
  // The part of the title bar a user grabs: its first stretch and a title bar's height.
  const QPoint grab_end = top_left + QPoint(std::clamp(width, 1, kTitleGrab) - 1, kTitleHeight);
  for (const QRect& area : screens) {
    if (area.contains(top_left) && area.contains(grab_end)) return true;
  }
  return false;
}

QRect PlaceWindow(QPoint saved, QSize wanted, const QList<QRect>& screens) {
  if (screens.isEmpty()) return {saved, wanted};
  for (const QRect& area : screens) {
    if (!TitleBarOnScreen(saved, wanted.width(), {area})) continue;
    // No larger than the screen, and moved back just enough to show all of it.
    const QSize size = wanted.boundedTo(area.size());
    const QPoint at(std::min(saved.x(), area.right() + 1 - size.width()),
                    std::min(saved.y(), area.bottom() + 1 - size.height()));
    return {at, size};
  }
  const QRect& primary = screens.front();
  const QSize size = wanted.boundedTo(primary.size());
  return {primary.topLeft() +
              QPoint((primary.width() - size.width()) / 2, (primary.height() - size.height()) / 2),
          size};
}

void RestoreFormPosition(Workspace& ws, QWidget& form, const std::string& section) {
  const QPoint saved(ws.settings.GetInt("ST", section, "Left"),
                     ws.settings.GetInt("ST", section, "Top"));
  const QList<QRect> screens = AvailableAreas();
  // The frame adds a title bar and borders around the size the form asks for.
  const QSize frame = FrameExtra(form);
  // A form not sized by its screen takes its layout's size now, so showing it does not resize it
  // afterwards (which would move its title bar off the place chosen here).
  QSize wanted = form.testAttribute(Qt::WA_Resized) ? form.size() : form.sizeHint();
  wanted = wanted.expandedTo(form.minimumSizeHint());
  const QRect place = PlaceWindow(saved, wanted + frame, screens);
  form.resize((place.size() - frame).expandedTo(QSize(1, 1)));
  form.move(place.topLeft());
}

void FitToScreen(QWidget& window) {
  QSize wanted = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
  wanted = wanted.expandedTo(window.minimumSizeHint());
  const QSize frame = FrameExtra(window);
  // Over the middle of the window it belongs to; a place on no screen centres it on the primary.
  QPoint at(-100000, -100000);
  if (const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr) {
    at = owner->frameGeometry().center() - QPoint(wanted.width() / 2, wanted.height() / 2);
  }
  const QRect place = PlaceWindow(at, wanted + frame, AvailableAreas());
  window.resize((place.size() - frame).expandedTo(QSize(1, 1)));
  window.move(place.topLeft());
}

void SaveFormPosition(Workspace& ws, const QWidget& form, const std::string& section) {
  const QPoint at = form.frameGeometry().topLeft();
  if (!TitleBarOnScreen(at, form.frameGeometry().width(), AvailableAreas())) return;
  ws.settings.SaveInt("ST", section, "Left", at.x());
  ws.settings.SaveInt("ST", section, "Top", at.y());
}

bool FormLoaded(const std::string& name) {
  const QString n = QString::fromStdString(name);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (IsForm(w) && w->objectName() == n) return true;
  }
  return false;
}

void UnloadForm(QWidget* form) {
  if (!form || form->property("unloaded").toBool()) return;
  const bool was = g_program_unloading;
  g_program_unloading = true;
  form->setProperty("unloaded", true);
  form->close();
  form->deleteLater();
  g_program_unloading = was;
}

void UnloadAllForms(const std::string& except) {
  const QString keep = QString::fromStdString(except);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (IsForm(w) && (keep.isEmpty() || w->objectName() != keep)) UnloadForm(w);
  }
  // The table-scorer link is closed here once the table-scorer screen exists.
}

MainScreen::MainScreen(Shell& shell, ScreenId id) : shell_(shell), id_(id) {
  setObjectName(FormName(id));
  setAttribute(Qt::WA_QuitOnClose, true);
}

void MainScreen::closeEvent(QCloseEvent* event) {
  if (g_program_unloading) {
    event->accept();
    return;
  }
  if (shell_.ws().ui.YesNo("Confirm you wish to exit the program?", DefaultButton::kSecond) !=
      kAnswerYes) {
    event->ignore();
    return;
  }
  event->accept();
  shell_.EndProgram();
}

}  // namespace swiss
