#include "positions/frmPositionLevel.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowOwner.h"
#include "shell/CommandGuard.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const QString kTitle = QStringLiteral("Position Level");
constexpr int kLevelColumn = 2;
// Told after a refused save, once the grid has been read again.
const QString kReadAgain = QStringLiteral("The list has been read again: it shows the levels as saved now, with the "
                                          "levels typed here kept where the position's level was not changed "
                                          "meanwhile; press Save to save them.");

// Every position's level as the level sheet reads it, by code.
QHash<QString, QString> readLevels(const Db::Recordset &levels)
{
    QHash<QString, QString> read;
    const int code = levels.indexOf("Code");
    const int level = levels.indexOf("Level");
    for (int row = 0; row < levels.recordCount(); ++row)
        read.insert(levels.textAt(row, code), levels.textAt(row, level));
    return read;
}

} // namespace

frmPositionLevel::frmPositionLevel()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(QStringLiteral(" Position Level"));
    // A window of its own, stacked as any other: Qt makes a dialog transient for the
    // program, which a window manager may keep above the program's other windows. A fixed
    // single border: a title and a close box, no minimise and no maximise box, and a
    // size fixed at the load.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
}

void frmPositionLevel::setupControls(QWidget *body)
{
    body->setFont(QFont(QStringLiteral("Tahoma"), 8));
    mshList = new Ui::FlexGrid(body);
    mshList->setObjectName(QStringLiteral("mshList"));
    // Room for the three columns (their widths are in twips) and about twenty rows.
    mshList->setMinimumSize(Ui::twipsToPixels(7305, *body), Ui::twipsToPixels(5085, *body, Qt::Vertical));
    connect(mshList, &Ui::FlexGrid::cellClicked, this, [this](int, int column) {
        if (column == kLevelColumn)
            ShowTextBox(qint16(mshList->Row()), qint16(kLevelColumn));
        else
            hideEntry(); // only the level is edited
    });
    connect(mshList, &Ui::FlexGrid::currentCellChanged, this, [this](int, int column, int, int) {
        if (column == kLevelColumn && txtEntry->isHidden() && m_positions > 0)
            ShowTextBox(qint16(mshList->Row()), qint16(kLevelColumn));
    });
    connect(mshList->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { hideEntry(); });

    // The editor floats over the cell it edits, outside any layout.
    txtEntry = new Ui::EntryBox(mshList->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    txtEntry->setStyleSheet(QStringLiteral("QLineEdit { background: #A4BFF2; }"));
    txtEntry->hide();
    txtEntry->installEventFilter(this);

    cmdRefresh = new QPushButton(QStringLiteral("Refresh"), body);
    cmdRefresh->setObjectName(QStringLiteral("cmdFileValue2"));
    cmdSave = new QPushButton(QStringLiteral("Save"), body);
    cmdSave->setObjectName(QStringLiteral("cmdFileValue3"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    for (QPushButton *b : {cmdRefresh, cmdSave}) {
        b->setAutoDefault(false); // Enter belongs to the editor
        b->setMinimumSize(b->fontMetrics().horizontalAdvance(QStringLiteral("Refresh")) + 48, 34);
        buttons->addWidget(b);
    }
    connect(cmdRefresh, &QPushButton::clicked, this, [this] {
        hideEntry();
        onLoad();
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmPositionLevel::save);

    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(mshList, 1);
    layout->addLayout(buttons);
    layout->activate();
    body->setFixedSize(body->sizeHint());
}

void frmPositionLevel::onLoad()
{
    // Neither resized nor maximised.
    setFixedSize(sizeHint());
    place();
    // Framed before it shows. Placed first: Qt takes a place given to a window that has
    // been made but never framed for the place of its contents.
    Ui::FrameWithCloseBoxOnly(*this);
    loadGrid();
}

void frmPositionLevel::place()
{
    if (!frmMainMDIMirrane::exists())
        return;
    const QWidget &main = frmMainMDIMirrane::instance();
    setWindowIcon(main.windowIcon());
    // Both sizes with their frames, the window's own as the window manager framed it, or,
    // before it has a frame, as it frames the main window.
    QSize own = frameGeometry().size();
    if (own == size()) {
        QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (frame.isNull() && main.windowHandle())
            frame = main.windowHandle()->frameMargins();
        own = size().grownBy(frame);
    }
    const QSize across = main.frameGeometry().size();
    // The window's top-left corner, its frame around it.
    move(across.width() / 2 - own.width() / 2, across.height() / 2 - own.height() / 2);
}

void frmPositionLevel::SetupLevelGrid()
{
    mshList->setFormatString(QStringLiteral("CODE | POSITION NAME | LEVEL"));
    mshList->setTextMatrix(0, 0, QStringLiteral("CODE"));
    mshList->setTextMatrix(0, 1, QStringLiteral("POSITION NAME"));
    mshList->setTextMatrix(0, 2, QStringLiteral("LEVEL"));
    mshList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshList->setSelectionBehavior(QAbstractItemView::SelectItems);
    const int widths[] = {1000, 5000, 1000};
    for (int c = 0; c < 3; ++c) {
        mshList->setColWidth(c, widths[c]);
        mshList->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

Db::Recordset frmPositionLevel::GetPositionLevel()
{
    Db::Recordset levels = SessionConnection().open(Db::Call(QStringLiteral("sp_GetPositionLevel")));
    levels.closeKeepingRows();
    return levels;
}

void frmPositionLevel::showLevels(Db::Recordset &levels)
{
    SetupLevelGrid();
    m_positions = levels.recordCount();
    m_levels = readLevels(levels);
    FillGrid(*mshList, levels, QStringLiteral("(1),(2),(3)"), QString());
    SetupLevelGrid();
}

void frmPositionLevel::loadGrid()
{
    m_positions = 0;
    m_levels.clear();
    SetupLevelGrid();
    Shell::RunCommand(QStringLiteral("Reading the position levels"), [this] {
        Db::Recordset levels = GetPositionLevel();
        showLevels(levels);
    });
}

QList<frmPositionLevel::TypedLevel> frmPositionLevel::typedLevels() const
{
    QList<TypedLevel> typed;
    for (int r = 1; r <= m_positions && r < mshList->Rows(); ++r) {
        const QString code = mshList->TextMatrix(r, 0);
        const QString level = mshList->TextMatrix(r, kLevelColumn);
        if (level != m_levels.value(code))
            typed.append({code, m_levels.value(code), level});
    }
    return typed;
}

void frmPositionLevel::reloadKeepingTyped(const QList<TypedLevel> &typed)
{
    Db::Recordset levels = GetPositionLevel();
    hideEntry();
    showLevels(levels);
    for (int r = 1; r <= m_positions && r < mshList->Rows(); ++r) {
        const QString code = mshList->TextMatrix(r, 0);
        for (const TypedLevel &level : typed) {
            if (level.code == code && level.read == m_levels.value(code))
                mshList->setTextMatrix(r, kLevelColumn, level.typed);
        }
    }
}

void frmPositionLevel::ShowTextBox(qint16 row, qint16 column)
{
    if (row < 1 || row >= mshList->Rows())
        return;
    txtEntry->setMaxLength(32767);
    const QRect cellRect = mshList->visualRect(mshList->model()->index(row - 1, column));
    txtEntry->setGeometry(cellRect.x(), cellRect.y(), cellRect.width() - 1, cellRect.height() - 1);
    txtEntry->setText(mshList->TextMatrix(row, column));
    if (column == kLevelColumn)
        txtEntry->setAlignment(Qt::AlignCenter);
    txtEntry->show();
    txtEntry->raise();
    txtEntry->selectAll();
    txtEntry->setFocus();
}

void frmPositionLevel::hideEntry()
{
    if (txtEntry->hasFocus())
        mshList->setFocus(Qt::OtherFocusReason);
    txtEntry->hide();
}

void frmPositionLevel::moveEntry(int step)
{
    const int last = mshList->Rows() - 1;
    int row = mshList->Row() + step;
    if (row > last)
        row = 1;
    if (row < 1)
        row = last;
    txtEntry->hide(); // the move shows it again over the new cell
    mshList->setRow(row);
    mshList->setCol(kLevelColumn);
    ShowTextBox(qint16(row), qint16(kLevelColumn));
}

bool frmPositionLevel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            mshList->setTextMatrix(mshList->Row(), kLevelColumn, txtEntry->text().toUpper());
            hideEntry();
            moveEntry(1);
            return true;
        case Qt::Key_Down:
            moveEntry(1);
            return true;
        case Qt::Key_Up:
            moveEntry(-1);
            return true;
        case Qt::Key_Left:
            hideEntry();
            mshList->setCol(1);
            return true;
        default:
            break;
        }
    }
    return MirraneWindow::eventFilter(watched, event);
}

void frmPositionLevel::save()
{
    if (ShowMessage(
            QStringLiteral("Are you sure you want to save changes?"), Ui::Msg::YesNo + Ui::Msg::Question, kTitle)
        != Ui::Msg::AnswerYes)
        return;
    // The levels changed, all or none: each only while its position holds the level the
    // grid read, so that nothing saved since, in another window or by another user, is
    // written over. The rows left as read are not written, and the position file's saves,
    // of the other columns, neither refuse nor are refused by this one.
    const QList<TypedLevel> typed = typedLevels();
    const bool saved = Shell::RunCommand(QStringLiteral("Saving the position levels"), [this, &typed] {
        try {
            Db::Connection &connection = SessionConnection();
            Db::Connection::Transaction transaction(connection);
            for (const TypedLevel &level : typed) {
                Db::Call call(QStringLiteral("sp_SavePositionLevel"));
                call << Db::Value::text(level.code) << Db::Value::text(level.typed) << Db::Value::text(level.read);
                connection.execute(call.blankAfterSeparator(0));
            }
            transaction.commit();
        } catch (const Db::Error &refusal) {
            // Nothing was saved: the grid shows what is stored now, with the typing that
            // still applies, and the refusal tells so (a failed read tells its own failure).
            reloadKeepingTyped(typed);
            throw Db::Error(refusal.message() + QLatin1Char(' ') + kReadAgain, refusal.kind());
        }
    });
    if (!saved)
        return;
    for (const TypedLevel &level : typed)
        m_levels.insert(level.code, level.typed);
    ShowMessage(
        QStringLiteral("Position level has been successfully saved."), Ui::Msg::OkOnly + Ui::Msg::Information, kTitle);
    // The rows left as read were not written: the grid shows what is stored now, their
    // levels saved by another clerk meanwhile too.
    Shell::RunCommand(QStringLiteral("Reading the position levels"), [this] { reloadKeepingTyped({}); });
}
