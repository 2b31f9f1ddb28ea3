/*
 * Builds the modal mail dialog over a SendMailScreen model and moves data both ways between the
 * widgets and the model. Each button handler first calls Collect to copy every field into the
 * model, then runs the model's matching command, then calls Refresh to redraw every control from
 * the model. The model therefore holds the state and the widgets only mirror it. Return, the close
 * box and Escape all end in reject, which collects and runs the model's return command before the
 * dialog closes.
 */
#include "ui/frm_send_mail.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace swiss {
namespace {

// Sets the Qt object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

FrmSendMail::FrmSendMail(Workspace& ws, SendMailScreen& model, QWidget* parent)
    : QDialog(parent), ws_(ws), model_(model) {
  setObjectName(kSendMailForm);
  setWindowTitle(Q(model_.caption));
  setModal(true);
  auto* top = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  auto* server = new QGroupBox("Mail Server");
  auto* sf = new QFormLayout(server);
  txtFrom_ = Named(new QLineEdit, "txtFrom");
  txtSMTP_ = Named(new QLineEdit, "txtSMTP");
  txtPort_ = Named(new QLineEdit, "txtPort");
  // The mask lets the port field take at most five digits and nothing else.
  txtPort_->setInputMask("00000");
  txtUserName_ = Named(new QLineEdit, "txtUserName");
  txtPassword_ = Named(new QLineEdit, "txtPassword");
  txtPassword_->setEchoMode(QLineEdit::Password);
  chkRemoteServer_ = Named(new QCheckBox("Remote Server"), "chkRemoteServer");
  chkAuthorisation_ =
      Named(new QCheckBox("Authorisation against a Remote Server"), "chkAuthorisation");
  chkSSL_ = Named(new QCheckBox("Use SSL"), "chkSSL");
  sf->addRow("From", txtFrom_);
  sf->addRow(chkRemoteServer_);
  sf->addRow("SMTP Server", txtSMTP_);
  sf->addRow("Port", txtPort_);
  sf->addRow(chkAuthorisation_);
  sf->addRow("User Name", txtUserName_);
  sf->addRow("Password", txtPassword_);
  sf->addRow(chkSSL_);
  left->addWidget(server);
  auto* status = new QGroupBox("Status");
  auto* sl = new QVBoxLayout(status);
  lstStatus_ = Named(new QListWidget, "lstStatus");
  sl->addWidget(lstStatus_);
  left->addWidget(status, 1);
  top->addLayout(left, 2);

  auto* right = new QVBoxLayout;
  auto* message = new QGroupBox("Message");
  auto* mf = new QFormLayout(message);
  txtTo_ = Named(new QLineEdit, "txtTo");
  txtBcc_ = Named(new QLineEdit, "txtBcc");
  txtSubject_ = Named(new QLineEdit, "txtSubject");
  txtBody_ = Named(new QPlainTextEdit, "txtBody");
  mf->addRow("To", txtTo_);
  mf->addRow("Bcc", txtBcc_);
  mf->addRow("Subject", txtSubject_);
  mf->addRow("Text", txtBody_);
  right->addWidget(message, 1);
  auto* files = new QGroupBox("Attachments");
  auto* fl = new QHBoxLayout(files);
  lstAttachments_ = Named(new QListWidget, "lstAttachments");
  fl->addWidget(lstAttachments_, 1);
  auto* fb = new QVBoxLayout;
  auto* add = Named(new QPushButton("Add"), "cmdAdd");
  auto* remove = Named(new QPushButton("Remove"), "cmdRemove");
  fb->addWidget(add);
  fb->addWidget(remove);
  fb->addStretch();
  fl->addLayout(fb);
  right->addWidget(files);
  auto* buttons = new QHBoxLayout;
  auto* send = Named(new QPushButton("Send Email"), "cmdSend");
  auto* ret = Named(new QPushButton("Return"), "cmdReturn");
  buttons->addStretch();
  buttons->addWidget(send);
  buttons->addWidget(ret);
  right->addLayout(buttons);
  top->addLayout(right, 3);

  connect(add, &QPushButton::clicked, this, [this] {
    Collect();
    model_.cmdAdd_Click();
    Refresh();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    Collect();
    model_.cmdRemove_Click();
    Refresh();
  });
  connect(send, &QPushButton::clicked, this, [this] {
    Collect();
    // The wait cursor and the status line are shown before cmdSend_Click runs; repaint draws the
    // new line at once, because the event loop does not run again until this handler returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lstStatus_->addItem("Sending Email...");
    lstStatus_->repaint();
    model_.cmdSend_Click();
    QApplication::restoreOverrideCursor();
    // Refresh rebuilds the status list from the model, so the "Sending Email..." line added here
    // is replaced by whatever lines the model now holds.
    Refresh();
  });
  // Goes through reject rather than close, so the button takes the same path as Escape and the
  // close box.
  connect(ret, &QPushButton::clicked, this, [this] { reject(); });
  Refresh();
}

void FrmSendMail::Collect() {
  model_.txtFrom = S(txtFrom_->text());
  model_.txtSMTP = S(txtSMTP_->text());
  model_.txtPort = S(txtPort_->text());
  model_.txtUserName = S(txtUserName_->text());
  model_.txtPassword = S(txtPassword_->text());
  model_.chkRemoteServer = chkRemoteServer_->isChecked();
  model_.chkAuthorisation = chkAuthorisation_->isChecked();
  model_.chkSSL = chkSSL_->isChecked();
  model_.txtTo = S(txtTo_->text());
  model_.txtBcc = S(txtBcc_->text());
  model_.txtSubject = S(txtSubject_->text());
  model_.txtBody = S(txtBody_->toPlainText());
  // currentRow is -1 when no attachment is selected, and the model receives that value unchanged.
  model_.lstAttachments_index = lstAttachments_->currentRow();
}

void FrmSendMail::Refresh() {
  txtFrom_->setText(Q(model_.txtFrom));
  txtSMTP_->setText(Q(model_.txtSMTP));
  txtPort_->setText(Q(model_.txtPort));
  txtUserName_->setText(Q(model_.txtUserName));
  txtPassword_->setText(Q(model_.txtPassword));
  chkRemoteServer_->setChecked(model_.chkRemoteServer);
  chkAuthorisation_->setChecked(model_.chkAuthorisation);
  chkSSL_->setChecked(model_.chkSSL);
  txtTo_->setText(Q(model_.txtTo));
  txtBcc_->setText(Q(model_.txtBcc));
  txtSubject_->setText(Q(model_.txtSubject));
  // The body is replaced only when it differs, because setPlainText resets the editor's caret,
  // scrolling and undo history.
  if (S(txtBody_->toPlainText()) != model_.txtBody) txtBody_->setPlainText(Q(model_.txtBody));
  // The attachment list is cleared and refilled on every refresh, then its selection is set from
  // the model; an index of -1 leaves no row selected.
  lstAttachments_->clear();
  for (const auto& name : model_.AttachmentNames()) lstAttachments_->addItem(Q(name));
  lstAttachments_->setCurrentRow(model_.lstAttachments_index);
  lstStatus_->clear();
  for (const auto& line : model_.lstStatus) lstStatus_->addItem(Q(line));
  lstStatus_->scrollToBottom();
}

void FrmSendMail::reject() {
  // Fields are collected first so the model's return command sees what the operator last typed;
  // the base class then closes the dialog.
  Collect();
  model_.cmdReturn_Click();
  QDialog::reject();
}

}  // namespace swiss
