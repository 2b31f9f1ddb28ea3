/*
 * Binds the club lookup dialog's text box and OK/Cancel buttons to a ClubScreen held by reference,
 * so the caller's screen sees every change. Each edit goes to txtClub_Change, and the completed
 * text and selection it produces are written back into the box. Key presses reach txtClub_KeyDown
 * before the edit arrives, so the model knows whether Backspace or Delete caused it.
 */
#include "ui/frm_club.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace swiss {

FrmClub::FrmClub(ClubScreen& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("frmClub");
  setWindowTitle("Club Lookup");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Club Name"));
  txtClub_ = new QLineEdit;
  txtClub_->setObjectName("txtClub");
  txtClub_->installEventFilter(this);
  layout->addWidget(txtClub_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("cmdCancel");
  layout->addWidget(buttons);

  connect(txtClub_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // updating_ is set while the completion is written back, so any edit signal raised by that
    // write is ignored rather than sent to the model as typing.
    if (updating_) return;
    model_.txtClub_Change(text.toStdString());
    updating_ = true;
    txtClub_->setText(QString::fromStdString(model_.txtClub));
    txtClub_->setSelection(model_.SelStart, model_.SelLength);
    updating_ = false;
  });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    model_.txtClub = txtClub_->text().toStdString();
    // Only a result of 1 closes the dialog; any other value keeps it open for another try.
    if (model_.cmdOK_Click() == 1) done(1);
  });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(model_.cmdCancel_Click()); });
}

bool FrmClub::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtClub_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    model_.txtClub_KeyDown(key == Qt::Key_Backspace || key == Qt::Key_Delete);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace swiss
