#include "WindowTest.h"

#include "employee_file/frmEmployeeFile.h"
#include "platform/ui/EntryBox.h"

#include <QLabel>
#include <QToolButton>

// Small things of the employee file's layout and keys: Up in the first two boxes, the
// leave code's alignment, the key labels beside the walk buttons.
class tst_EmployeeFileDetails : public QObject {
    Q_OBJECT
    WindowTest t;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { t.stop(); }
    void init() { t.begin(); }
    void cleanup() { t.end(); }

    void upStaysInTheFirstBoxes();
    void layoutDetails();
};

namespace {

frmEmployeeFile &open()
{
    auto &w = Shell::Form<frmEmployeeFile>();
    w.Unload();
    w.setViewMode(Shell::EmployeeWindow::kDepartment);
    w.setModeKey(QStringLiteral("NUR"));
    w.Show();
    WindowTest::activateMain();
    return w;
}

} // namespace

void tst_EmployeeFileDetails::initTestCase()
{
    QVERIFY(t.start("MirraneEmployeeFileDetailsTest"));
    TestSession::addDepartment(QStringLiteral("NUR"), QStringLiteral("NURSING"));
    TestSession::addEmployee(
        QStringLiteral("00012"), QStringLiteral("ABAD"), QStringLiteral("ZENY"), QStringLiteral("NUR"));
    TestSession::addEmployee(
        QStringLiteral("00015"), QStringLiteral("REYES"), QStringLiteral("JOSE"), QStringLiteral("NUR"));
}

void tst_EmployeeFileDetails::upStaysInTheFirstBoxes()
{
    frmEmployeeFile &w = open();
    for (int n : {0, 1}) {
        QWidget *box = w.form().txtFileValue[std::size_t(n)];
        WindowTest::focusOn(box);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), box);
    }
    // Down still moves on from box 1.
    QTest::keyClick(w.form().txtFileValue[1], Qt::Key_Down);
    QVERIFY(QApplication::focusWidget() != w.form().txtFileValue[1]);
    w.Unload();
}

void tst_EmployeeFileDetails::layoutDetails()
{
    frmEmployeeFile &w = open();
    QVERIFY(w.form().txtFileValue[87]->alignment() & Qt::AlignRight);
    // The walk of two employees shows its buttons with the labels F3 and F4 beside them.
    auto *f3 = w.findChild<QLabel *>(QStringLiteral("lblF3"));
    auto *f4 = w.findChild<QLabel *>(QStringLiteral("lblF4"));
    QVERIFY(f3 && f4);
    QCOMPARE(f3->text(), QStringLiteral("F3"));
    QCOMPARE(f4->text(), QStringLiteral("F4"));
    QVERIFY(f3->isVisibleTo(&w) && w.walkButton(1)->isVisibleTo(&w));
    QVERIFY(f3->x() < w.walkButton(1)->x() && w.walkButton(0)->x() < f4->x());
    w.Unload();
}

QTEST_MAIN(tst_EmployeeFileDetails)
#include "tst_EmployeeFileDetails.moc"
