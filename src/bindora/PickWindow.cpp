/*
 * Builds a modal pick dialog around a ListBrowser that is loaded with the given rows and opened on
 * the given text, with Select and Cancel buttons below it. The browser's taken signal and the
 * Select button both go through accept(), which will not close the window while no row is current.
 * Because of that, taken() can read the browser's current row once the window is accepted. The
 * Select button is enabled or disabled as the browser's current row changes.
 */
#include "bindora/PickWindow.h"

#include "bindora/ListBrowser.h"
#include "bindora/ListModel.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FocusColours.h"
#include "server/ListDefinitions.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Bindora {

namespace {

// The width is the browser's preferred width plus the left margin counted on both sides, kept
// between these bounds: a preferred width of 700 with 9-pixel margins gives 718, while 300 gives
// 318 and is raised to 480.
constexpr int kNarrowest = 480;
constexpr int kWidest = 960;
constexpr int kHeight = 480;

} // namespace

PickWindow::PickWindow(
    const Server::ListDefinition &definition, const Db::Recordset &rows, const QString &text, QWidget *parent)
    : QDialog(parent)
    , m_browser(new ListBrowser(definition, this))
    , m_colours(new Ui::FocusColours(this))
{
    setWindowTitle(definition.title);
    m_browser->load(rows);
    m_browser->openOn(text);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *select = buttons->addButton(tr("&Select"), QDialogButtonBox::AcceptRole);
    select->setObjectName(QStringLiteral("cmdSelect"));
    select->setDefault(true);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Cancel);
    close->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PickWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PickWindow::reject);
    connect(m_browser, &ListBrowser::taken, this, &PickWindow::accept);
    const auto enableSelect = [this, select] { select->setEnabled(m_browser->currentRow() >= 0); };
    connect(m_browser, &ListBrowser::currentChanged, this, enableSelect);
    // Called once here because openOn ran before the connection above existed, so any
    // currentChanged it caused was not seen.
    enableSelect();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addWidget(buttons);

    m_colours->watch(this);
    // A fixed size: the window manager draws no resize handle under the list.
    setFixedSize(
        qBound(kNarrowest, m_browser->preferredWidth() + 2 * layout->contentsMargins().left(), kWidest), kHeight);
}

PickWindow::~PickWindow() = default;

const ListItem &PickWindow::taken() const
{
    // Reads whichever row is current, so it needs a current row (row >= 0); accept() makes sure of
    // that before the window closes accepted.
    return m_browser->model().item(m_browser->currentRow());
}

bool PickWindow::selectCode(const QString &code)
{
    return m_browser->selectCode(code);
}

void PickWindow::accept()
{
    if (m_browser->currentRow() < 0)
        return;
    QDialog::accept();
}

void PickWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The text is selected on every show, so the first key typed replaces the text the window
    // opened on instead of adding to it.
    m_browser->searchBox()->setFocus();
    m_browser->searchBox()->selectAll();
}

} // namespace Bindora
