// The sending screen (frmSendMail): a modal dialog over SendMailScreen.
#pragma once

#include <QDialog>

#include "net/send_mail_screen.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace swiss {

class FrmSendMail : public QDialog {
  Q_OBJECT
 public:
  FrmSendMail(Workspace& ws, SendMailScreen& model, QWidget* parent = nullptr);

 protected:
  void reject() override;  // the close box and Escape act as "Return"

 private:
  void Collect();
  void Refresh();

  Workspace& ws_;
  SendMailScreen& model_;
  QLineEdit *txtFrom_, *txtSMTP_, *txtPort_, *txtUserName_, *txtPassword_, *txtTo_, *txtBcc_,
      *txtSubject_;
  QCheckBox *chkRemoteServer_, *chkAuthorisation_, *chkSSL_;
  QPlainTextEdit* txtBody_;
  QListWidget *lstAttachments_, *lstStatus_;
};

}  // namespace swiss
