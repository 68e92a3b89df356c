#pragma once

#include <QDialog>

class QLineEdit;

namespace Portiva {

// The log-in window: server, user name and password.
//
// An empty server (or "(local)") is the embedded database on this computer; any other
// text is a PostgreSQL host[:port].
class LoginDialog : public QDialog {
    Q_OBJECT

public:
    explicit LoginDialog(QWidget *parent = nullptr);
    ~LoginDialog() override;

    QString server() const;
    QString user() const;
    QString password() const;
    void setServer(const QString &server);
    void setUser(const QString &user);
    void clearPassword();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_server;
    QLineEdit *m_user;
    QLineEdit *m_password;
};

} // namespace Portiva
