/*
 * A three-field log-in dialog: server and user are trimmed when read, while the password is
 * returned as typed and emptied by clearPassword or the destructor. A caller can fill in server
 * and user with the setters before showing the dialog again. On each show the size is fixed and
 * focus goes to the user box if it is empty, otherwise to the password box.
 */
#include "portiva/LoginDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Portiva {

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent)
    , m_server(new QLineEdit(this))
    , m_user(new QLineEdit(this))
    , m_password(new QLineEdit(this))
{
    setWindowTitle(tr("Log In - Mirrane"));

    m_server->setObjectName(QStringLiteral("txtServer"));
    // The placeholder only shows in an empty box; server() then returns an empty string, not
    // "(local)".
    m_server->setPlaceholderText(QStringLiteral("(local)"));
    m_server->setToolTip(tr("Leave empty for the database on this computer, "
                            "or give the database server as host or host:port."));
    m_user->setObjectName(QStringLiteral("txtUser"));
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    form->addRow(tr("&Server:"), m_server);
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("&Password:"), m_password);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

LoginDialog::~LoginDialog()
{
    // Empties the password box before its widget goes with the dialog.
    clearPassword();
}

QString LoginDialog::server() const
{
    // Trimmed, so a server of spaces alone reads as empty.
    return m_server->text().trimmed();
}

QString LoginDialog::user() const
{
    return m_user->text().trimmed();
}

QString LoginDialog::password() const
{
    // Not trimmed: spaces count as part of the password.
    return m_password->text();
}

void LoginDialog::setServer(const QString &server)
{
    m_server->setText(server);
}

void LoginDialog::setUser(const QString &user)
{
    m_user->setText(user);
}

void LoginDialog::clearPassword()
{
    // The server and user boxes keep their text, so a retry needs only the password.
    m_password->clear();
}

void LoginDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A fixed size: the window manager draws no resize handle under the dialog.
    setFixedSize(size());
    // Shown again after a failed attempt: server and user stay, the password is typed anew.
    (m_user->text().isEmpty() ? m_user : m_password)->setFocus();
}

} // namespace Portiva
