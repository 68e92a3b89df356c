/*
 * Shows a ListStore's rows through a ListBrowser, with Add, Edit and Delete buttons only when the
 * list's definition is editable and a Select button only when the window is opened to pick. Add
 * and Edit run an ItemForm whose save callback writes through the store. After a written form or a
 * delete, the rows are read again from the store and the buttons follow the current row. When the
 * store throws Db::Error, the rows are read again and any error from that read is swallowed, so
 * the clerk sees the first refusal. An event filter on the row view and the search box catches F5,
 * Insert and Delete.
 */
#include "bindora/TableEditor.h"

#include "bindora/ItemForm.h"
#include "bindora/ListBrowser.h"
#include "bindora/ListModel.h"
#include "bindora/ListStore.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FocusColours.h"
#include "server/ListDefinitions.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace Bindora {

namespace {

// The width is the browser's preferred width plus the Select button's width plus 48 for the gaps,
// kept between these bounds: 600 + 80 + 48 gives 728.
constexpr int kNarrowest = 560;
constexpr int kWidest = 1040;
constexpr int kHeight = 500;

QPushButton *makeButton(QWidget *parent, const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    // With autoDefault off, focusing one of these buttons does not make it the dialog's default,
    // so Enter goes to Select only where setDefault makes it the default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TableEditor::TableEditor(const ListStore &store, Purpose purpose, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_purpose(purpose)
    , m_title(title.isEmpty() ? store.definition().title : title)
    , m_browser(new ListBrowser(store.definition(), this))
    , m_colours(new Ui::FocusColours(this))
{
    setWindowTitle(m_title);

    auto *buttons = new QVBoxLayout;
    // When the list is not editable, m_add, m_edit and m_delete stay null; updateButtons checks
    // m_edit alone and takes m_delete to exist alongside it.
    if (definition().editable) {
        m_add = makeButton(this, tr("&Add..."), QStringLiteral("cmdAdd"));
        m_edit = makeButton(this, tr("&Edit..."), QStringLiteral("cmdEdit"));
        m_delete = makeButton(this, tr("&Delete"), QStringLiteral("cmdDelete"));
        m_add->setToolTip(tr("Add a row (F5)"));
        m_delete->setToolTip(tr("Delete the current row (Delete)"));
        connect(m_add, &QPushButton::clicked, this, &TableEditor::addItem);
        connect(m_edit, &QPushButton::clicked, this, &TableEditor::editItem);
        connect(m_delete, &QPushButton::clicked, this, &TableEditor::deleteItem);
        buttons->addWidget(m_add);
        buttons->addWidget(m_edit);
        buttons->addWidget(m_delete);
        buttons->addSpacing(16);
    }
    m_select = makeButton(this, tr("&Select"), QStringLiteral("cmdSelect"));
    m_select->setDefault(m_purpose == Purpose::Pick);
    // When opened to edit, Select is hidden and not the default, and accept() refuses to close, so
    // only Close ends the window.
    m_select->setVisible(m_purpose == Purpose::Pick);
    m_close = makeButton(this, tr("&Close"), QStringLiteral("cmdClose"));
    connect(m_select, &QPushButton::clicked, this, &TableEditor::accept);
    connect(m_close, &QPushButton::clicked, this, &TableEditor::reject);
    buttons->addWidget(m_select);
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);

    connect(m_browser, &ListBrowser::taken, this, &TableEditor::rowTaken);
    connect(m_browser, &ListBrowser::currentChanged, this, &TableEditor::updateButtons);
    // Both widgets are filtered so F5 and Insert work wherever the focus is; eventFilter takes
    // Delete only from the rows, so in the search box Delete still edits the text.
    m_browser->view()->installEventFilter(this);
    m_browser->searchBox()->installEventFilter(this);

    // Runs after the currentChanged connection and after the buttons exist, so updateButtons sets
    // their first enabled state.
    reload();
    m_colours->watch(this);
    // A fixed size: the window manager draws no resize handle under the editor.
    setFixedSize(qBound(kNarrowest, m_browser->preferredWidth() + m_select->sizeHint().width() + 48, kWidest), kHeight);
}

TableEditor::~TableEditor() = default;

const Server::ListDefinition &TableEditor::definition() const
{
    return m_store.definition();
}

const ListItem &TableEditor::taken() const
{
    return m_browser->model().item(m_browser->currentRow());
}

bool TableEditor::selectCode(const QString &code)
{
    return m_browser->selectCode(code);
}

void TableEditor::reload()
{
    m_browser->load(m_store.rows());
    updateButtons();
}

void TableEditor::updateButtons()
{
    const bool current = m_browser->currentRow() >= 0;
    m_select->setEnabled(current);
    if (m_edit) {
        m_edit->setEnabled(current);
        m_delete->setEnabled(current);
    }
}

bool TableEditor::runForm(const ListItem &item, bool adding)
{
    // Empty when adding; otherwise this is the row's code as it was when the form opened, captured
    // before the clerk can change it in the form.
    const QString originalCode = adding ? QString() : item.code;
    ItemForm form(
        definition(), m_title, m_browser->model().headings(), item, adding,
        [this, originalCode](const ListItem &row) {
            try {
                m_store.save(originalCode, row);
            } catch (const Db::Error &) {
                // Refused, maybe for what another clerk did meanwhile (a code added, a row
                // deleted): the rows behind the form show what is stored now, and the form
                // keeps what was typed.
                readAgainAfterRefusal();
                // Rethrown after the re-read so the refusal still reaches the form's save call.
                throw;
            }
        },
        this);
    Ui::Dialogs::instance().execModal(form);
    // A form closed without saving wrote nothing, so the rows are not read again.
    if (!form.saved())
        return false;
    // The code is read from the form rather than from `item`, because the clerk may have changed
    // it; selecting it after the reload puts the cursor on the row just written.
    const QString code = form.item().code;
    reload();
    m_browser->selectCode(code);
    return true;
}

void TableEditor::addItem()
{
    if (!definition().editable)
        return;
    ListItem blank;
    // One empty extra value per extra column of the definition, so the blank row has a slot for
    // each column the form shows.
    blank.extras.resize(definition().extraColumns.size());
    runForm(blank, true);
    m_browser->setFocus();
}

void TableEditor::editItem()
{
    if (!definition().editable || m_browser->currentRow() < 0)
        return;
    runForm(taken(), false);
    m_browser->setFocus();
}

void TableEditor::deleteItem()
{
    if (!definition().editable || m_browser->currentRow() < 0)
        return;
    // A copy, so the prompt and the remove call do not depend on the model's row staying where it
    // was.
    const ListItem item = taken();
    const QString prompt = tr("Are you sure you want to delete \"%1\" (%2)?").arg(item.name, item.code);
    // Any answer but Yes, including closing the message, leaves the row in place.
    if (Ui::Dialogs::instance().message(prompt, Ui::Msg::YesNo + Ui::Msg::Question, m_title) != Ui::Msg::AnswerYes)
        return;
    try {
        m_store.remove(item.code);
    } catch (const Db::Error &error) {
        // A row another clerk deleted or changed meanwhile: the rows show what is stored now.
        readAgainAfterRefusal();
        Ui::Dialogs::instance().message(ListStore::userMessage(error), Ui::Msg::OkOnly + Ui::Msg::Exclamation, m_title);
        return;
    }
    reload();
}

void TableEditor::readAgainAfterRefusal()
{
    // The refusal is what the clerk is told: a list that cannot be read now stays as it was.
    try {
        reload();
    } catch (const Db::Error &) {
    }
}

void TableEditor::rowTaken()
{
    // Enter or a double click accepts when the window is opened to pick and opens the row's form
    // when it is opened to edit.
    if (m_purpose == Purpose::Pick)
        accept();
    else
        editItem();
}

void TableEditor::accept()
{
    // The window closes accepted only when it was opened to pick and a row is current.
    if (m_purpose != Purpose::Pick || m_browser->currentRow() < 0)
        return;
    QDialog::accept();
}

void TableEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_browser->setFocus();
}

bool TableEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Lists that are not editable let every key pass through unchanged.
    if (event->type() == QEvent::KeyPress && definition().editable) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool inRows = watched == m_browser->view();
        // Only a bare F5 or Insert counts; returning true keeps the key from reaching the watched
        // widget.
        if ((key->key() == Qt::Key_F5 || key->key() == Qt::Key_Insert) && key->modifiers() == Qt::NoModifier) {
            addItem();
            return true;
        }
        if (inRows && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            deleteItem();
            return true;
        }
    }
    // Events the filter does not take are left to the base class.
    return QDialog::eventFilter(watched, event);
}

} // namespace Bindora
