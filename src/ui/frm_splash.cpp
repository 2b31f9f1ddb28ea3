/*
 * Shows a frameless, always-on-top splash window and emits continueStartup once, after a
 * single-shot timer of kMinimumMs has fired and ReadyToWork has been called. ShowSplash starts the
 * timer, centres and shows the window, then marks it ready itself, so here the signal comes when
 * the timer fires.
 */
#include "ui/frm_splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/event_menu.h"

namespace swiss {

FrmSplash::FrmSplash(const std::string& version_text, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x79));
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(40, 30, 40, 30);
  layout->setSpacing(12);
  auto add = [&](const char* name, const QString& text, int point_size, bool bold) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSize(point_size);
    f.setBold(bold);
    label->setFont(f);
    layout->addWidget(label);
  };
  add("lblProductName", QString(kProductName) + " Scorer", 24, true);
  add("lblSubtitle", "Swiss teams events for duplicate bridge", 11, false);
  add("lblCompany", "Supplied by Harrowmere", 12, false);
  add("lblVersion", "Version " + QString::fromStdString(version_text), 11, false);
  // The window is fixed at 460 by 240 pixels, or larger in either direction where the labels need
  // more room.
  setFixedSize(sizeHint().expandedTo(QSize(460, 240)));

  tmrSplash_.setSingleShot(true);
  tmrSplash_.setInterval(kMinimumMs);
  tmrSplash_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5% early
  connect(&tmrSplash_, &QTimer::timeout, this, &FrmSplash::tmrSplash_Timer);
}

void FrmSplash::ShowSplash() {
  tmrSplash_.start();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Example: with an available area of 1920 by 1040 at the origin and a 460 by 240 window, the
    // centres are (959, 519) and (229, 119), so the window moves to (730, 400).
    move(area.center() - rect().center());
  }
  show();
  raise();
  ReadyToWork();
}

void FrmSplash::ReadyToWork() {
  ready_ = true;
  MaybeContinue();
}

void FrmSplash::tmrSplash_Timer() {
  tmrSplash_.stop();
  timer_done_ = true;
  MaybeContinue();
}

void FrmSplash::MaybeContinue() {
  // continued_ stops a later call, such as another ReadyToWork after the signal, from emitting
  // again.
  if (!ready_ || !timer_done_ || continued_) return;
  continued_ = true;
  emit continueStartup();
}

}  // namespace swiss
