#pragma once

#include <QDialog>

class QLineEdit;

namespace Portiva {

// Asks for the first account of a database that has none: user name, employee code,
// display name and, on the embedded database, the password typed twice. On a server
// database the server checks passwords, so there are no password fields and the user
// name is the server log-in's, which cannot be changed here.
class FirstAccountDialog : public QDialog {
    Q_OBJECT

public:
    enum class Mode { Embedded, Server };

    FirstAccountDialog(Mode mode, const QString &userName, QWidget *parent = nullptr);
    ~FirstAccountDialog() override;

    bool asksPassword() const { return m_password != nullptr; }
    QString userName() const;
    QString employeeCode() const;
    QString employeeName() const;
    QString password() const; // empty when not asked
    QString confirmation() const; // empty when not asked
    void clearPasswords();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_userName;
    QLineEdit *m_employeeCode;
    QLineEdit *m_employeeName;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_confirm = nullptr;
};

} // namespace Portiva
