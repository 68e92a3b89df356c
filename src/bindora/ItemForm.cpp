/*
 * Builds and runs the dialog that adds or edits one list row. The constructor lays out a code box,
 * a name box and one box per extra column of the definition, with a DateBox for date columns.
 * item() reads them back, and accept() checks the dates, passes the row to the save callback, and
 * closes only when that call does not throw. m_extras keeps the extra boxes in definition order,
 * so extra i matches heading i + 2 both when the boxes are built and when a bad date is reported.
 */
#include "bindora/ItemForm.h"

#include "bindora/ListStore.h"
#include "platform/core/Convert.h"
#include "platform/db/Error.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/KeyboardMovement.h"
#include "server/ListDefinitions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Bindora {

ItemForm::ItemForm(const Server::ListDefinition &definition, const QString &title, const QStringList &headings,
    const ListItem &item, bool adding, Save save, QWidget *parent)
    : QDialog(parent)
    , m_title(title)
    , m_save(std::move(save))
    , m_code(new Ui::EntryBox(this))
    , m_name(new Ui::EntryBox(this))
    , m_keys(new Ui::KeyboardMovement(this))
    , m_colours(new Ui::FocusColours(this))
{
    // The headings are kept for accept's date message.
    m_headings = headings;
    setWindowTitle((adding ? tr("Add - %1") : tr("Edit - %1")).arg(title));

    auto *form = new QFormLayout;
    // Each box is named for lookup by object name and labelled with its heading. An index past the
    // headings gives a bare ":" label.
    const auto addField = [&](QLineEdit *box, const QString &objectName, int heading) {
        box->setObjectName(objectName);
        form->addRow(headings.value(heading) + QLatin1Char(':'), box);
    };
    m_code->setText(item.code);
    m_name->setText(item.name);
    addField(m_code, QStringLiteral("txtCode"), 0);
    addField(m_name, QStringLiteral("txtName"), 1);
    // Extra value i fills column i's box; a shorter extras list leaves the rest empty.
    for (qsizetype i = 0; i < definition.extraColumns.size(); ++i) {
        const QString &column = definition.extraColumns.at(i);
        QLineEdit *box = nullptr;
        // Date columns are matched regardless of case.
        if (definition.dateColumns.contains(column, Qt::CaseInsensitive)) {
            auto *date = new Ui::DateBox(this);
            date->setValue(item.extras.value(i));
            box = date;
        } else {
            box = new Ui::EntryBox(this);
            box->setText(item.extras.value(i));
        }
        addField(box, QStringLiteral("txt") + column, int(i) + 2);
        m_extras << box;
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ItemForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ItemForm::reject);
    // The keyboard helper's save key accepts just as OK does.
    connect(m_keys, &Ui::KeyboardMovement::savePressed, this, &ItemForm::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons);
    m_colours->watch(this);
    setMinimumWidth(420);
    (adding ? m_code : m_name)->setFocus();
}

ItemForm::~ItemForm() = default;

void ItemForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A fixed size: the window manager draws no resize handle under the form.
    setFixedSize(size());
}

ListItem ItemForm::item() const
{
    ListItem out{m_code->text().trimmed(), m_name->text().trimmed(), {}};
    for (const QLineEdit *box : m_extras) {
        // Date boxes give their value untrimmed; other boxes give trimmed text.
        const auto *date = qobject_cast<const Ui::DateBox *>(box);
        out.extras << (date ? date->value() : box->text().trimmed());
    }
    return out;
}

void ItemForm::accept()
{
    for (qsizetype i = 0; i < m_extras.size(); ++i) {
        auto *date = qobject_cast<Ui::DateBox *>(m_extras.at(i));
        // Non-date boxes, blank dates and dates that parse pass. Only text that does not parse
        // stops the save.
        if (!date || date->value() == Core::BlankDate || date->date())
            continue;
        Ui::Dialogs::instance().message(tr("%1: \"%2\" is not a date. Type it as month/day/year, or leave it blank.")
                                            .arg(m_headings.value(int(i) + 2), date->value()),
            Ui::Msg::OkOnly + Ui::Msg::Exclamation, m_title);
        date->setFocus();
        date->selectAll();
        return;
    }
    // When the server refuses the row, the reason is shown, focus returns to the code, and the
    // dialog stays open with saved() still false.
    try {
        m_save(item());
    } catch (const Db::Error &error) {
        Ui::Dialogs::instance().message(ListStore::userMessage(error), Ui::Msg::OkOnly + Ui::Msg::Exclamation, m_title);
        m_code->setFocus();
        return;
    }
    // Set before closing, so saved() is true once exec returns.
    m_saved = true;
    QDialog::accept();
}

} // namespace Bindora
