#include "../shell/TestSession.h"
#include "../support/ClerkInput.h"

#include "platform/core/Clock.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TitleStrip.h"
#include "setup/frmSalaryTable.h"
#include "setup/frmTaxTable.h"
#include "shell/frmMainMDIMirrane.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QWindow>

using Ui::ScriptedDialogs;

namespace {

const QDate kToday(2025, 6, 15);

Ui::FlexGrid &grid(QWidget &w, const char *name = "grdSalaryTable")
{
    auto *g = w.findChild<Ui::FlexGrid *>(QLatin1String(name));
    if (!g)
        qFatal("no grid %s", name);
    return *g;
}

QComboBox &dates(QWidget &w)
{
    return *w.findChild<QComboBox *>(QStringLiteral("cmbSchedDate"));
}

QStringList items(const QComboBox &box)
{
    QStringList list;
    for (int i = 0; i < box.count(); ++i)
        list << box.itemText(i);
    return list;
}

// A double-click on a cell, as the user gives it (grid rows count the header as row 0).
void doubleClick(Ui::FlexGrid &g, int row, int column)
{
    const QPoint at = g.visualRect(g.model()->index(row - g.FixedRows(), column)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, at);
}

// A cell as the grid draws it: its text and alignment after the column's delegate.
QStyleOptionViewItem shownCell(Ui::FlexGrid &g, int row, int column)
{
    QStyleOptionViewItem option;
    const QModelIndex index = g.model()->index(row - g.FixedRows(), column);
    auto *delegate = qobject_cast<QStyledItemDelegate *>(g.itemDelegateForIndex(index));
    if (!delegate)
        return option;
    option.text = delegate->displayText(index.data(), QLocale());
    struct Open : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    static_cast<Open *>(delegate)->initStyleOption(&option, index);
    option.text = delegate->displayText(index.data(), QLocale());
    return option;
}

QString shownText(Ui::FlexGrid &g, int row, int column)
{
    return shownCell(g, row, column).text;
}

Qt::Alignment shownAlignment(Ui::FlexGrid &g, int row, int column)
{
    return shownCell(g, row, column).displayAlignment;
}

void chooseDate(QWidget &w, const QString &date)
{
    QComboBox &box = dates(w);
    const int index = box.findText(date);
    QVERIFY2(index >= 0, qPrintable(date));
    // Chosen with the keys in the list: Home, then Down to the date.
    QWidget *window = box.window();
    QCoreApplication::processEvents();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (!window->isActiveWindow())
            QApplication::setActiveWindow(window);
    }
    ClerkInput::focusOn(&box);
    ClerkInput::key(Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        ClerkInput::key(Qt::Key_Down);
    QCOMPARE(box.currentIndex(), index);
}

} // namespace

// The salary-grade and tax table windows: the table in force at opening, the reload on
// a date change, the read-only browse, the picker's results and the title strip.
class tst_SalaryTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnTheTableInForce();
    void choosingADateShowsItsTable();
    void browsingIsReadOnly();
    void pickAndClose_data();
    void pickAndClose();
    void noTableInForce();
    void taxTableWindow();
    void titleStripDragsTheWindow();

private:
    frmSalaryTable &salary() { return Shell::Form<frmSalaryTable>(); }
};

void tst_SalaryTables::initTestCase()
{
    TestSession::prepare("MirraneSalaryTablesTest");
    QVERIFY(TestSession::start());
    auto &c = TestSession::db();
    // Beside the sample table of 01/01/2024: a newer one in force and one ahead.
    const auto add = [&c](const QDate &date, int grade, double step1, double step2) {
        c.exec(QStringLiteral("INSERT INTO tbcSalaryTable (TableDate, Grade, Step1, Step2) VALUES (?, ?, ?, ?)"),
            {date, grade, step1, step2});
    };
    add(QDate(2025, 1, 1), 1, 14000, 14150);
    add(QDate(2025, 1, 1), 2, 15000, 15200);
    add(QDate(2026, 1, 1), 1, 16000, 16100);
}

void tst_SalaryTables::cleanupTestCase()
{
    TestSession::stop();
}

void tst_SalaryTables::init()
{
    Core::Clock::setFixed(QDateTime(kToday, QTime(9, 0)));
}

void tst_SalaryTables::cleanup()
{
    Core::Clock::reset();
    Shell::WindowRegistry::instance().releaseAll();
}

void tst_SalaryTables::opensOnTheTableInForce()
{
    auto &w = salary();
    w.setMode(2);
    w.Show();
    QVERIFY(w.isShown());

    QCOMPARE(items(dates(w)), (QStringList{"01/01/2026", "01/01/2025", "01/01/2024"}));
    QCOMPARE(dates(w).currentText(), QStringLiteral("01/01/2025"));
    // The grid shows that same table, not an empty one or another date's.
    Ui::FlexGrid &g = grid(w);
    QCOMPARE(g.Rows(), 3);
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("Step 1"));
    QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("14000.00"));
    // Shown as an amount, right-aligned; the cell keeps the value a pick hands on.
    QCOMPARE(shownText(g, 1, 1), QStringLiteral("14,000.00"));
    QCOMPARE(shownAlignment(g, 1, 1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(g.TextMatrix(2, 2), QStringLiteral("15200.00"));
    QCOMPARE(w.shownDate(), QStringLiteral("01/01/2025"));

    // The title strip stands in for the title bar.
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    auto *strip = w.findChild<Ui::TitleStrip *>();
    QVERIFY(strip);
    QCOMPARE(strip->title(), QStringLiteral("SALARY GRADE TABLE"));
    QCOMPARE(strip->helpButton()->toolTip(), QStringLiteral("Help"));
    // Owned by the main window: above it, with the program's icon in its title strip.
    QVERIFY(w.windowHandle());
    QCOMPARE(w.windowHandle()->transientParent(), frmMainMDIMirrane::instance().windowHandle());
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(w.findChild<QToolButton *>(QStringLiteral("cmdReload"))->toolTip(), QStringLiteral("Refresh table"));
}

void tst_SalaryTables::choosingADateShowsItsTable()
{
    auto &w = salary();
    w.setMode(2);
    w.Show();
    Ui::FlexGrid &g = grid(w);

    chooseDate(w, QStringLiteral("01/01/2024"));
    QCOMPARE(g.Rows(), 34); // the 33 sample grades
    QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("13500.00"));
    QCOMPARE(w.shownDate(), QStringLiteral("01/01/2024"));

    chooseDate(w, QStringLiteral("01/01/2026"));
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("16000.00"));

    // A table changed behind the window comes in with the Refresh button.
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcSalaryTable SET Step1 = 16500 WHERE TableDate = ?"), {QDate(2026, 1, 1)});
    ClerkInput::clickButton(w.findChild<QToolButton *>(QStringLiteral("cmdReload")));
    QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("16500.00"));
    TestSession::db().exec(
        QStringLiteral("UPDATE tbcSalaryTable SET Step1 = 16000 WHERE TableDate = ?"), {QDate(2026, 1, 1)});
}

void tst_SalaryTables::browsingIsReadOnly()
{
    auto &w = salary();
    w.setMode(2);
    w.Show();
    Ui::FlexGrid &g = grid(w);

    // No Save is offered, and a cell cannot be opened for editing.
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("cmdSave")), nullptr);
    QCOMPARE(g.editTriggers(), QAbstractItemView::NoEditTriggers);
    doubleClick(g, 1, 2);
    QVERIFY(g.viewport()->findChildren<QLineEdit *>().isEmpty()); // no cell editor opened
    QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("14150.00"));

    // A double-click in browse mode picks nothing and keeps the window open.
    QVERIFY(w.isShown());
    QCOMPARE(w.Value(), QString());
}

void tst_SalaryTables::pickAndClose_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("how"); // pick, or how the window is closed
    QTest::addColumn<QStringList>("results"); // Value, Grade, Step, SalStepDate

    QTest::newRow("pick in the table in force")
        << QString() << 2 << 2 << "pick" << QStringList{"15200.00", "2", "2", "01/01/2025"};
    QTest::newRow("pick after choosing another date")
        << "01/01/2024" << 3 << 5 << "pick" << QStringList{"15910.00", "3", "5", "01/01/2024"};
    QTest::newRow("the grade column is no rate") << QString() << 1 << 0 << "pick" << QStringList{"", "", "", ""};
    QTest::newRow("Close button") << QString() << 1 << 1 << "cmdExit" << QStringList{"", "", "", ""};
    QTest::newRow("title strip close") << QString() << 1 << 1 << "sbtClose" << QStringList{"", "", "", ""};
    QTest::newRow("Esc") << QString() << 1 << 1 << "Esc" << QStringList{"", "", "", ""};
}

void tst_SalaryTables::pickAndClose()
{
    QFETCH(QString, date);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, how);
    QFETCH(QStringList, results);

    auto &w = salary();
    // What an earlier pick left must not come back after this one.
    w.setValue(QStringLiteral("99999.00"));
    w.setGrade(QStringLiteral("9"));
    w.setStep(QStringLiteral("9"));
    w.setSalStepDate(QStringLiteral("01/01/1999"));

    ScriptedDialogs dialogs;
    ScriptedDialogs::Install installed(dialogs);
    dialogs.answerModal([&](QDialog &shown) {
        [&] {
            QCOMPARE(&shown, static_cast<QDialog *>(&w));
            if (!date.isEmpty())
                chooseDate(w, date);
            Ui::FlexGrid &g = grid(w);
            if (how == QLatin1String("pick")) {
                doubleClick(g, row, column);
                if (w.isLoaded()) // nothing picked: the user closes it
                    ClerkInput::clickButton(w.findChild<QPushButton *>(QStringLiteral("cmdExit")));
            } else {
                ClerkInput::clickCell(&g, row - g.FixedRows(), column);
                if (how == QLatin1String("Esc"))
                    QTest::keyClick(&w, Qt::Key_Escape);
                else
                    ClerkInput::clickButton(w.findChild<QAbstractButton *>(how));
            }
            QVERIFY(!w.isLoaded());
        }();
        return int(QDialog::Rejected);
    });
    w.setProtocolProperty("Mode", 1);
    w.ShowModal();

    QVERIFY(dialogs.unexpected().isEmpty());
    QCOMPARE((QStringList{w.Value(), w.Grade(), w.Step(), w.SalStepDate()}), results);
    QCOMPARE(w.Mode(), quint8(1));
}

void tst_SalaryTables::noTableInForce()
{
    // Before any version: the list offers the dates, none is chosen and the box reads
    // "N-O-N-E"; the grid says it has nothing.
    Core::Clock::setFixed(QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
    auto &w = salary();
    w.setMode(2);
    w.Show();
    QCOMPARE(dates(w).count(), 3);
    QCOMPARE(dates(w).currentIndex(), -1);
    QCOMPARE(dates(w).placeholderText(), QStringLiteral("N-O-N-E"));
    Ui::FlexGrid &g = grid(w);
    QVERIFY(!g.isEnabled());
    QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("There are no items in this view."));
    QCOMPARE(w.shownDate(), QString());

    chooseDate(w, QStringLiteral("01/01/2025"));
    QVERIFY(g.isEnabled());
    QCOMPARE(g.Rows(), 3);
}

void tst_SalaryTables::taxTableWindow()
{
    auto &w = Shell::Form<frmTaxTable>();
    w.setProtocolProperty("Mode", 2);
    w.Show();
    QVERIFY(w.isShown());

    // A child of the main window, without the sub-window's title bar.
    auto *frame = qobject_cast<QMdiSubWindow *>(w.frame());
    QVERIFY(frame);
    QVERIFY(frame->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.findChild<Ui::TitleStrip *>()->title(), QStringLiteral("TAX TABLE"));

    QCOMPARE(items(dates(w)), QStringList{"01/01/2023"});
    QCOMPARE(dates(w).currentText(), QStringLiteral("01/01/2023"));
    Ui::FlexGrid &g = grid(w, "grdTaxTable");
    QCOMPARE(g.Rows(), 7);
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("Lower Limit"));
    QCOMPARE(g.TextMatrix(0, 4), QStringLiteral("Excess Rate"));
    QCOMPARE(g.TextMatrix(6, 3), QStringLiteral("183541.80"));
    QCOMPARE(shownText(g, 6, 3), QStringLiteral("183,541.80"));
    QCOMPARE(shownText(g, 6, 4), QStringLiteral("35%"));
    QCOMPARE(shownText(g, 6, 2), QString()); // the top bracket has no upper limit
    QCOMPARE(shownAlignment(g, 6, 4) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("cmdSave")), nullptr);

    ClerkInput::clickButton(w.findChild<Ui::TitleStrip *>()->closeButton());
    QVERIFY(!w.isLoaded());
}

void tst_SalaryTables::titleStripDragsTheWindow()
{
    auto &w = Shell::Form<frmTaxTable>();
    w.setMode(2);
    w.Show();
    QWidget *frame = w.frame();
    frame->move(10, 10);
    auto *strip = w.findChild<Ui::TitleStrip *>();

    // A left-button drag on the band moves the sub-window; other buttons do not.
    const QPoint grab(strip->width() / 3, strip->height() / 2);
    QTest::mousePress(strip, Qt::LeftButton, {}, grab);
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(40, 25)),
        strip->mapToGlobal(QPointF(grab + QPoint(40, 25))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, grab + QPoint(40, 25));
    QCOMPARE(frame->pos(), QPoint(50, 35));

    QTest::mousePress(strip, Qt::RightButton, {}, grab);
    QMouseEvent other(QEvent::MouseMove, QPointF(grab + QPoint(60, 60)),
        strip->mapToGlobal(QPointF(grab + QPoint(60, 60))), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &other);
    QTest::mouseRelease(strip, Qt::RightButton, {}, grab);
    QCOMPARE(frame->pos(), QPoint(50, 35));
}

QTEST_MAIN(tst_SalaryTables)
#include "tst_SalaryTables.moc"
