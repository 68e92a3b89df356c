/*
 * Builds the dialog for a database's first account; in Embedded mode it adds two password boxes,
 * and in Server mode it shows the given user name read-only. The getters trim the text fields but
 * return passwords exactly as typed, and they return empty when the password boxes do not exist.
 * On each show the size is fixed and focus goes to the first editable box that is still empty.
 * clearPasswords empties both boxes, and the destructor calls it.
 */
#include "portiva/FirstAccountDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Portiva {

namespace {

// The default length matches QLineEdit's own limit, so the password boxes keep it.
QLineEdit *lineEdit(QWidget *parent, const char *name, int maxLength = 32767)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

FirstAccountDialog::FirstAccountDialog(Mode mode, const QString &userName, QWidget *parent)
    : QDialog(parent)
    , m_userName(lineEdit(this, "txtUserName", 64))
    , m_employeeCode(lineEdit(this, "txtEmployeeCode", 20))
    , m_employeeName(lineEdit(this, "txtEmployeeName", 100))
{
    setWindowTitle(tr("First Account - Mirrane"));

    auto *intro = new QLabel(tr("This database has no accounts yet. Create the first one: it belongs to the "
                                "HR department and has full rights."),
        this);
    intro->setWordWrap(true);

    m_userName->setText(userName);
    // In Server mode the name is shown but cannot be edited, and showEvent skips it when choosing
    // focus.
    m_userName->setReadOnly(mode == Mode::Server);

    auto *form = new QFormLayout;
    form->addRow(tr("&User name:"), m_userName);
    form->addRow(tr("&Employee code:"), m_employeeCode);
    form->addRow(tr("&Name:"), m_employeeName);
    // Only here are the password boxes made; otherwise m_password and m_confirm stay nullptr,
    // which asksPassword, the getters and clearPasswords test for.
    if (mode == Mode::Embedded) {
        m_password = lineEdit(this, "txtPassword");
        m_password->setEchoMode(QLineEdit::Password);
        m_confirm = lineEdit(this, "txtConfirm");
        m_confirm->setEchoMode(QLineEdit::Password);
        form->addRow(tr("&Password:"), m_password);
        form->addRow(tr("&Confirm password:"), m_confirm);
    }

    // OK calls accept() with no check of the fields here.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

void FirstAccountDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A fixed size: the window manager draws no resize handle under the dialog.
    setFixedSize(size());
    // The first box still to fill: after a complaint about the passwords, which are
    // then cleared, the first password box.
    for (QLineEdit *box : {m_userName, m_employeeCode, m_employeeName, m_password}) {
        // m_password may be null, hence the test. m_confirm is not in the list: when only the
        // confirmation is empty, the loop finds nothing and focus falls to the password box below.
        // Example: in Server mode with code and name filled, focus goes to the employee code.
        if (box && !box->isReadOnly() && box->text().trimmed().isEmpty()) {
            box->setFocus();
            return;
        }
    }
    (m_password ? m_password : m_employeeCode)->setFocus();
}

FirstAccountDialog::~FirstAccountDialog()
{
    clearPasswords();
}

QString FirstAccountDialog::userName() const
{
    // The text is trimmed, so spaces alone read as an empty name.
    return m_userName->text().trimmed();
}

QString FirstAccountDialog::employeeCode() const
{
    return m_employeeCode->text().trimmed();
}

QString FirstAccountDialog::employeeName() const
{
    return m_employeeName->text().trimmed();
}

QString FirstAccountDialog::password() const
{
    // Not trimmed: leading and trailing spaces belong to the password.
    return m_password ? m_password->text() : QString();
}

QString FirstAccountDialog::confirmation() const
{
    return m_confirm ? m_confirm->text() : QString();
}

void FirstAccountDialog::clearPasswords()
{
    if (m_password)
        m_password->clear();
    if (m_confirm)
        m_confirm->clear();
}

} // namespace Portiva
