/*
 * Lists the notices of step increment for one effectivity date and lets the clerk open, add,
 * remove or print them. Search fetches the list from a stored procedure into the grid; typing in
 * the search box moves the selection to the first row whose name column matches. Edit and New open
 * frmNOSI modally after setting its Mode, EffectivityDate and Empnum. Removal and Multiple Print
 * use m_listedDate, the date of the last listing, rather than the date box, which the clerk may
 * have changed since. Column 0 of a row holds the date, and the last ten characters of column 1,
 * trimmed, hold the employee number.
 */
#include "positions/frmNOSI_Selection.h"

#include "platform/core/Convert.h"
#include "platform/db/Connection.h"
#include "platform/report/modReports.h"
#include "platform/ui/BgrColor.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Named.h"
#include "platform/ui/RedrawOff.h"
#include "platform/ui/WaitCursor.h"
#include "positions/PositionsKit.h"
#include "positions/frmNOSI.h"
#include "server/StepIncrementProcedures.h"
#include "setup/clsCompanySetup.h"
#include "shell/CommandGuard.h"
#include "shell/WindowKit.h"
#include "shell/WindowRegistry.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Calvor Program");
// Room left and right of a text in its column, in pixels.
constexpr int kCellPadding = 16;

// A "Like" pattern as a regular expression: * any text, ? one character, # one digit,
// [a-z] and [!a-z] one character of (not of) the list; the rest stands for itself.
QRegularExpression likePattern(const QString &pattern)
{
    // The loop advances one pattern character at a time, except that a bracket list jumps i to its
    // closing bracket.
    QString rx;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            rx += QStringLiteral(".*");
        } else if (c == QLatin1Char('?')) {
            rx += QLatin1Char('.');
        } else if (c == QLatin1Char('#')) {
            rx += QStringLiteral("[0-9]");
        } else if (c == QLatin1Char('[') && pattern.indexOf(QLatin1Char(']'), i + 1) > i + 1) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            QString list = pattern.mid(i + 1, close - i - 1);
            const bool negated = list.startsWith(QLatin1Char('!'));
            if (negated)
                list.remove(0, 1);
            QString escaped;
            // Every character of the list is escaped except "-", which keeps its range meaning:
            // "[!a-c]" becomes "[^a-c]".
            for (const QChar l : list)
                escaped += l == QLatin1Char('-') ? QString(l) : QRegularExpression::escape(QString(l));
            rx += QLatin1Char('[') + (negated ? QStringLiteral("^") : QString()) + escaped + QLatin1Char(']');
            // The loop's ++i then steps past the "]".
            i = close;
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    // Anchoring makes the whole text match, not a part of it; with DotMatchesEverythingOption a
    // "*" also spans line breaks.
    QRegularExpression expression(
        QRegularExpression::anchoredPattern(rx), QRegularExpression::DotMatchesEverythingOption);
    return expression;
}

} // namespace

frmNOSI_Selection::frmNOSI_Selection()
    : MirraneWindow(Placement::Child)
{
    setWindowTitle(QStringLiteral("Mirrane Reports"));
    // Fixed single border, no minimise or maximise button.
    setFrameFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void frmNOSI_Selection::setupControls(QWidget *body)
{
    const auto button = [body](const QString &caption, const QString &name) {
        auto *b = new QPushButton(caption, body);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };

    auto *instruction = new QLabel(QStringLiteral(
        "The list below are the employees who have acquired NOSI's. If you are granting a new NOSI to an "
        "employee then click the \"New N.O.S.I.\" button. If you want to edit an existing NOSI record "
        "then search the employee by typing the lastname or the firstname."));
    instruction->setWordWrap(true);
    QWidget *band = Positions::noticeBand(body, QStringLiteral("Employees with N.O.S.I."), instruction);

    txtLastname = new Ui::EntryBox(body);
    txtLastname->setObjectName(QStringLiteral("txtLastname"));
    txtLastname->setUpperCase(true);
    dtpEffectivityDate = new Ui::DateBox(body);
    dtpEffectivityDate->setObjectName(QStringLiteral("dtpEffectivityDate"));
    // A vector of one, so that the button is reached as cmdSearch[0], like its name
    // "cmdSearch(0)".
    cmdSearch = {button(QStringLiteral("Search"), QStringLiteral("cmdSearch(0)"))};
    const auto label
        = [body](const QString &caption, const QString &name) { return Ui::namedLabel(caption, name, body); };
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(label(QStringLiteral("Search Text"), QStringLiteral("lblSearchText")));
    searchRow->addWidget(txtLastname, 1);
    searchRow->addWidget(label(QStringLiteral("Effectivty Date"), QStringLiteral("lblEffectivityDate")));
    searchRow->addWidget(dtpEffectivityDate);
    searchRow->addWidget(cmdSearch[0]);

    grdEmployees = new Ui::FlexGrid(body);
    grdEmployees->setObjectName(QStringLiteral("grdEmployees"));
    grdEmployees->setMinimumSize(640, 260);

    cmdAddNew = button(QStringLiteral("New Employee..."), QStringLiteral("cmdAddNew"));
    cmdMultiplePrint = button(QStringLiteral("Multiple Print"), QStringLiteral("cmdMultiplePrint"));
    cmdExit = button(QStringLiteral("Close"), QStringLiteral("cmdExit"));
    auto *bottom = new QWidget(body);
    bottom->setAutoFillBackground(true);
    QPalette bottomPalette = bottom->palette();
    bottomPalette.setColor(QPalette::Window, Ui::bgrColor(0x9F6937));
    bottom->setPalette(bottomPalette);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->addWidget(cmdAddNew);
    bottomLayout->addWidget(cmdMultiplePrint);
    bottomLayout->addStretch();
    bottomLayout->addWidget(cmdExit);

    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(band);
    auto *middle = new QVBoxLayout;
    middle->setContentsMargins(8, 4, 8, 4);
    middle->addLayout(searchRow);
    middle->addWidget(grdEmployees, 1);
    layout->addLayout(middle, 1);
    layout->addWidget(bottom);

    mnuPopup = new QMenu(QStringLiteral("Popup Menu"), body);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuEdit = mnuPopup->addAction(QStringLiteral("Edit..."), this, &frmNOSI_Selection::EditNotice);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuPopup->addSeparator();
    mnuRemove = mnuPopup->addAction(QStringLiteral("Remove this item"), this, &frmNOSI_Selection::RemoveNotice);
    mnuRemove->setObjectName(QStringLiteral("mnuRemove"));
    grdEmployees->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens even on an empty list; Edit and Remove return at once when listIsEmpty()
    // holds.
    connect(grdEmployees, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &at) { mnuPopup->popup(grdEmployees->viewport()->mapToGlobal(at)); });

    connect(cmdSearch[0], &QPushButton::clicked, this, &frmNOSI_Selection::Search);
    connect(cmdAddNew, &QPushButton::clicked, this, &frmNOSI_Selection::NewNotice);
    connect(cmdMultiplePrint, &QPushButton::clicked, this, &frmNOSI_Selection::MultiplePrint);
    connect(cmdExit, &QPushButton::clicked, this, &frmNOSI_Selection::Unload);
    // Every change to the search text runs findRow.
    connect(txtLastname, &QLineEdit::textChanged, this, &frmNOSI_Selection::findRow);
}

void frmNOSI_Selection::onLoad()
{
    // Nothing is listed before a search; the popup still opens on the empty list.
    grdEmployees->showEmptyView(QStringLiteral("There are no items in this view."), true);
    dtpEffectivityDate->setValue(QStringLiteral("03/02/2004"));
    // Empty until a listing has been made.
    m_listedDate.clear();
    Shell::PlaceOnMainWindow(*this, 3);
}

Db::Recordset frmNOSI_Selection::GetListNOSI()
{
    const std::optional<QDate> date = dtpEffectivityDate->date();
    // An empty date box passes SQL NULL instead of a date.
    Db::Recordset rs = SessionConnection().open(Db::Call(QStringLiteral("MIRRANE_ServiceRecords_StepIncrements_List"),
        {date ? Db::Value::date(*date) : Db::Value::null()}));
    rs.closeKeepingRows();
    return rs;
}

void frmNOSI_Selection::LoadListNOSI()
{
    Ui::WaitCursor wait;
    Ui::RedrawOff redrawOff(*grdEmployees);
    // The date that is read here is the one GetListNOSI passes, so m_listedDate names the date the
    // rows were fetched for.
    const std::optional<QDate> date = dtpEffectivityDate->date();
    Db::Recordset rs = GetListNOSI();
    FillGrid(*grdEmployees, rs,
        QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)(11)(12)(13)(14)(15)(16)(17)(18)"
                       "(19)(20)(21)(22)(23)"),
        QString());
    // An empty date box leaves m_listedDate as "".
    m_listedDate = date ? Core::formatDate(*date) : QString();
    // An empty list keeps its message and skips the widths.
    if (listIsEmpty()) {
        grdEmployees->showEmptyView(QStringLiteral("There are no items in this view."), true);
        return;
    }
    // The designed widths; the date and the name columns widen to their longest text
    // (heading included, in the grid's own fonts), so that no date and no name is cut.
    int widths[] = {930, 2760, 2145, 7200};
    const QFontMetrics header(grdEmployees->horizontalHeader()->font());
    const QFontMetrics cells(grdEmployees->fontMetrics());
    // The bounds on Cols() guard a recordset with fewer columns.
    for (int c = 0; c < 2 && c < grdEmployees->Cols(); ++c) {
        // Row 0 is the heading and is measured in the header's font; rows from 1 are measured in
        // the cells' font.
        int widest = header.horizontalAdvance(grdEmployees->TextMatrix(0, c).trimmed());
        for (int r = 1; r < grdEmployees->Rows(); ++r)
            widest = std::max(widest, cells.horizontalAdvance(grdEmployees->TextMatrix(r, c)));
        widths[c] = std::max(widths[c], int(std::ceil((widest + kCellPadding) * grdEmployees->TwipsPerPixelX())));
    }
    for (int c = 0; c < 4 && c < grdEmployees->Cols(); ++c)
        grdEmployees->setColWidth(c, widths[c]);
    grdEmployees->setScrollBars(2);
}

bool frmNOSI_Selection::listIsEmpty() const
{
    // A heading plus one row with nothing in column 0 counts as empty; one row with a date counts
    // as a notice.
    return grdEmployees->Rows() <= 2 && grdEmployees->TextMatrix(1, 0).isEmpty();
}

void frmNOSI_Selection::Search()
{
    Shell::RunCommand(QStringLiteral("Listing the notices"), [this] { LoadListNOSI(); });
}

void frmNOSI_Selection::findRow(const QString &text)
{
    // With at most one data row there is nothing to jump to.
    if (grdEmployees->Rows() <= 2)
        return;
    // The text is wrapped in "*", so it may stand anywhere in the name. The match is
    // case-sensitive, and the box upper-cases what is typed; a "*", "?" or "#" typed by the clerk
    // acts as a wildcard.
    const QRegularExpression like = likePattern(QLatin1Char('*') + text + QLatin1Char('*'));
    // Rows from 1 skip the heading; the first match wins.
    for (int row = 1; row < grdEmployees->Rows(); ++row) {
        if (!like.match(grdEmployees->TextMatrix(row, 1)).hasMatch())
            continue;
        grdEmployees->setRow(row);
        grdEmployees->setCol(0);
        // The selection spans columns 0 to 3 of the found row.
        grdEmployees->setColSel(3);
        // The grid's row numbers count the fixed rows and the model's do not, hence the
        // subtraction.
        grdEmployees->scrollTo(
            grdEmployees->model()->index(row - grdEmployees->FixedRows(), 0), QAbstractItemView::PositionAtTop);
        return;
    }
}

QString frmNOSI_Selection::rowDate(int row) const
{
    return grdEmployees->TextMatrix(row, 0).trimmed();
}

QString frmNOSI_Selection::rowNumber(int row) const
{
    // Example: a column 1 ending in "  EMP-0042" gives right(10) "  EMP-0042" and, trimmed,
    // "EMP-0042".
    return grdEmployees->TextMatrix(row, 1).right(10).trimmed();
}

void frmNOSI_Selection::EditNotice()
{
    if (listIsEmpty())
        return;
    const int row = grdEmployees->Row();
    frmNOSI &notice = Shell::Form<frmNOSI>();
    // frmNOSI opens a saved notice only for exactly "EDIT".
    notice.setMode(QStringLiteral("EDIT"));
    notice.setEffectivityDate(rowDate(row));
    notice.setEmpnum(rowNumber(row));
    notice.ShowModal();
}

void frmNOSI_Selection::RemoveNotice()
{
    if (listIsEmpty())
        return;
    const int row = grdEmployees->Row();
    // The row's keys are read before the confirmation dialog.
    const QString date = rowDate(row);
    const QString number = rowNumber(row);
    if (ShowMessage(
            QStringLiteral("Are you sure you want to remove this record?"), Ui::Msg::YesNo, QStringLiteral("Calvor"))
        != Ui::Msg::AnswerYes)
        return;
    Shell::RunCommand(QStringLiteral("Removing the notice"), [&] {
        {
            Ui::WaitCursor wait;
            // Built once, on the first removal, and reused after that.
            static const Server::TableDeclaration notices = Server::stepIncrementTable();
            SessionConnection().execute(notices.call(
                notices.remove.name, notices.remove.arguments, [&date, &number](const Server::Column &column) {
                    return column.typed(
                        column.name == notices.employeeColumn ? number : date, Server::Column::Typing::AsTyped);
                }));
        }
        // The inner block has already ended, so the wait cursor is gone before the message shows.
        ShowMessage(QStringLiteral("Record has been successfully removed."), Ui::Msg::Information, kTitle);
        // The list the clerk looked at, without the removed notice.
        dtpEffectivityDate->setValue(m_listedDate);
        LoadListNOSI();
    });
}

void frmNOSI_Selection::NewNotice()
{
    frmNOSI &notice = Shell::Form<frmNOSI>();
    // Any mode but "EDIT" opens a new notice.
    notice.setMode(QStringLiteral("ADD"));
    notice.ShowModal();
}

void frmNOSI_Selection::MultiplePrint()
{
    if (listIsEmpty()) {
        ShowMessage(QStringLiteral("No employees to print..."), Ui::Msg::OkOnly, kTitle);
        return;
    }
    // Fifty empty values; the indexes not set below are printed empty.
    QStringList values(50);
    const clsCompanySetup &company = gCompanySetup();
    values[0] = company.CompanyName();
    values[1] = company.GetCompanyAddress();
    values[2] = QStringLiteral("Notice for Change of Salary").toUpper();
    // The printout names the date of the last listing, not the date box.
    values[4] = m_listedDate;
    values[11] = company.PayrollMaster();
    values[12] = company.OICPersonnel();
    // The report is shown only when it could be prepared.
    if (PrepareReport(QStringLiteral("REPORTS\\NOSI_Multiple.RPT"), values))
        ShowReport(false, QStringLiteral("Notice of Step Increment"), false, true);
}
