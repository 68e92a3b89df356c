#include "TestDatabase.h"

#include "employee/clsEmployeeProfile.h"
#include "employee_file/EmployeeFileFields.h"
#include "employee_file/EmployeeFileState.h"
#include "employee_file/RateConversion.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryBox.h"
#include "server/MasterTable.h"

#include <QTest>

using EmployeeFile::EmployeeFileState;
using EmployeeFile::RateBasis;

// The employee file's edit rules as sequences of events, and its rate conversions with
// the office's worked examples.
class tst_EmployeeFileLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void events_data();
    void events();
    void conversions_data();
    void conversions();
    void masteral_data();
    void masteral();
    void basisNeedsBothFigures_data();
    void basisNeedsBothFigures();
    void storedValuesOnEachEngine_data();
    void storedValuesOnEachEngine();
    void boxesNameDeclaredColumns();
    void boxLookUps_data();
    void boxLookUps();
};

namespace {

// One event per word: "view", "add", "edit" (the mode switches), "text:n", "date:n" (a
// key pressed and released in date box n), "release:n" (a key released there whose
// press went elsewhere), "press:n" and "left:n" (a key pressed in date box n; the box
// losing the focus),
// "load:n" (a load whose last changed box is n; -1 none), "save", "saveLine".
void run(EmployeeFileState &s, const QString &events)
{
    for (const QString &event : events.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = event.section(QLatin1Char(':'), 0, 0);
        const int n = event.section(QLatin1Char(':'), 1, 1).toInt();
        if (name == QLatin1String("view"))
            s.setMode(EmployeeFileState::View);
        else if (name == QLatin1String("add"))
            s.setMode(EmployeeFileState::Add);
        else if (name == QLatin1String("edit"))
            s.setMode(EmployeeFileState::Edit);
        else if (name == QLatin1String("text"))
            s.textChanged(n);
        else if (name == QLatin1String("date")) {
            s.dateKeyPressed(n, Qt::Key_1);
            s.dateKeyReleased(n, Qt::Key_1);
        } else if (name == QLatin1String("release"))
            s.dateKeyReleased(n, Qt::Key_Tab);
        else if (name == QLatin1String("press"))
            s.dateKeyPressed(n, Qt::Key_Tab);
        else if (name == QLatin1String("left"))
            s.dateBoxLeft(n);
        else if (name == QLatin1String("load"))
            s.loaded(n);
        else if (name == QLatin1String("save"))
            s.saved(QStringLiteral("00017"), false);
        else if (name == QLatin1String("saveLine"))
            s.saved(QStringLiteral("00017"), true);
        else
            QFAIL(qPrintable(QStringLiteral("unknown event ") + event));
    }
}

QString pressed(EmployeeFileState::AddCancel a)
{
    switch (a) {
    case EmployeeFileState::AddCancel::AskIgnoreChanges:
        return QStringLiteral("ask");
    case EmployeeFileState::AddCancel::Cancel:
        return QStringLiteral("cancel");
    case EmployeeFileState::AddCancel::StartAdd:
        return QStringLiteral("add");
    }
    return {};
}

} // namespace

void tst_EmployeeFileLogic::events_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("serviceRecord");
    QTest::addColumn<bool>("newEmployee");
    QTest::addColumn<QString>("addCancel");

    // Opening: view, then edit at the first activation.
    QTest::newRow("opened") << "view edit" << 2 << false << false << false << "cancel";
    QTest::newRow("view: Add offered") << "view" << 0 << false << false << false << "add";
    QTest::newRow("typing in view enters edit") << "view text:1" << 2 << false << false << false << "cancel";
    QTest::newRow("master edits cancel without a question")
        << "view edit text:1 text:40" << 2 << false << false << false << "cancel";
    QTest::newRow("a dependent's name asks") << "view edit text:36" << 2 << true << false << false << "ask";
    QTest::newRow("a master edit after it does not")
        << "view edit text:36 text:1" << 2 << false << false << false << "cancel";
    QTest::newRow("monthly rate marks the service record") << "edit text:35" << 2 << false << true << false << "cancel";
    // A service-record box edited since the load keeps the question due, whatever follows.
    QTest::newRow("then the street keeps it") << "edit text:35 text:40" << 2 << false << true << false << "cancel";
    QTest::newRow("a sub-list box after a rate") << "edit text:35 text:66" << 2 << true << true << false << "ask";
    QTest::newRow("a grade, then a phone") << "edit text:52 text:53" << 2 << false << true << false << "cancel";
    QTest::newRow("declined, then a phone")
        << "edit text:52 saveLine text:53" << 2 << false << false << false << "cancel";
    QTest::newRow("each service-record box") << "edit text:3 text:32 text:33 text:34 text:50 text:51 text:52 text:63"
                                             << 2 << false << true << false << "cancel";
    QTest::newRow("leave entry switches the mode") << "view text:87" << 2 << false << false << false << "cancel";
    QTest::newRow("date key in view enters edit") << "view date:1" << 2 << false << false << false << "cancel";
    QTest::newRow("dependent and offense dates do not")
        << "view date:4 date:5 date:6" << 0 << false << false << false << "add";
    // Only a key pressed in the box: F2 or a message's answer released there, or a key
    // pressed in another box, or pressed before the box lost the focus, is no edit.
    QTest::newRow("a key pressed elsewhere") << "view release:0 release:1" << 0 << false << false << false << "add";
    QTest::newRow("a key pressed in another date box")
        << "view press:0 release:1" << 0 << false << false << false << "add";
    QTest::newRow("a key pressed before the box lost the focus")
        << "view press:0 left:0 release:0" << 0 << false << false << false << "add";
    QTest::newRow("saved with the cursor in a date box")
        << "edit date:0 save view release:0" << 0 << false << false << false << "add";
    // Add mode: typing never changes the mode; every edit counts.
    QTest::newRow("add") << "view add" << 1 << false << false << true << "cancel";
    QTest::newRow("add, typed") << "view add text:1 text:35" << 1 << true << false << true << "ask";
    QTest::newRow("add, date key") << "view add date:1" << 1 << false << false << true << "cancel";
    QTest::newRow("add, cancelled") << "view add text:1 view" << 0 << true << false << false << "add";
    // Loads: a changed box leaves view for edit; service-record flag by the last box.
    QTest::newRow("load changes nothing") << "view load:-1" << 0 << false << false << false << "add";
    QTest::newRow("walk step from view") << "view load:92" << 2 << false << false << false << "cancel";
    QTest::newRow("load ending in a rate box") << "view load:35" << 2 << false << true << false << "cancel";
    QTest::newRow("load clears the flag first") << "edit text:35 load:-1" << 2 << false << false << false << "cancel";
    QTest::newRow("load in add mode stays add") << "add load:1" << 1 << true << false << false << "ask";
    // Saves.
    QTest::newRow("save of a new employee") << "add text:1 save" << 1 << true << false << false << "ask";
    QTest::newRow("service-record line written") << "edit text:35 saveLine" << 2 << false << false << false << "cancel";
    QTest::newRow("line not written keeps the flag") << "edit text:35 save" << 2 << false << true << false << "cancel";
}

void tst_EmployeeFileLogic::events()
{
    QFETCH(QString, events);
    EmployeeFileState s;
    run(s, events);
    QTEST(int(s.FileMode), "mode");
    QTEST(s.IsChanged, "changed");
    QTEST(s.ServiceRecordChanged, "serviceRecord");
    QTEST(s.IsNewEmployee, "newEmployee");
    QTEST(pressed(s.addCancelPressed()), "addCancel");
    QCOMPARE(s.asksOnExit(), s.FileMode != EmployeeFileState::View);
    QCOMPARE(s.asksServiceRecord(), s.ServiceRecordChanged || s.IsNewEmployee);
}

void tst_EmployeeFileLogic::conversions_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("rates"); // monthly, daily, hourly, per minute

    // A company year of 261 days and a day of 8 hours.
    QTest::newRow("monthly 20,000") << "20,000" << 1 << QStringList{"20000.00", "919.54", "114.94", "1.92"};
    QTest::newRow("daily 1,000") << "1,000" << 2 << QStringList{"21750.00", "1000.00", "125.00", "2.08"};
    QTest::newRow("hourly 250") << "250" << 3 << QStringList{"43500.00", "2000.00", "250.00", "4.17"};
    QTest::newRow("per minute 2.5") << "2.5" << 4 << QStringList{"26100.00", "1200.00", "150.00", "2.50"};
    QTest::newRow("half of 12,345") << "6,172.50" << 1 << QStringList{"6172.50", "283.79", "35.47", "0.59"};
    QTest::newRow("12,345") << "12345" << 1 << QStringList{"12345.00", "567.59", "70.95", "1.18"};
    QTest::newRow("empty") << "" << 1 << QStringList{"", "", "", ""};
    QTest::newRow("zero") << "0.00" << 2 << QStringList{"", "", "", ""};
    QTest::newRow("negative") << "-5" << 3 << QStringList{"", "", "", ""};
    QTest::newRow("no number") << "abc" << 1 << QStringList{"", "", "", ""};
    QTest::newRow("unit outside 1 to 4") << "100" << 5 << QStringList{"", "", "", ""};
}

void tst_EmployeeFileLogic::conversions()
{
    QFETCH(QString, amount);
    QFETCH(int, unit);
    const RateBasis basis{261, 8};
    const QStringList got{basis.convert(amount, unit, RateBasis::Monthly),
        basis.convert(amount, unit, RateBasis::Daily), basis.convert(amount, unit, RateBasis::Hourly),
        basis.convert(amount, unit, RateBasis::PerMinute)};
    QTEST(got, "rates");
}

void tst_EmployeeFileLogic::masteral_data()
{
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<bool>("add");
    QTest::addColumn<double>("result");

    // A masteral rate of ten per cent.
    QTest::newRow("add to 20,000") << "20,000.00" << true << 22000.0;
    QTest::newRow("take off 22,000") << "22,000.00" << false << 20000.0;
    QTest::newRow("add to 12,345.67") << "12,345.67" << true << 13580.24;
    QTest::newRow("take off 13,580.24") << "13,580.24" << false << 12345.64;
    QTest::newRow("take off a loaded 20,000") << "20,000.00" << false << 18181.80;
}

void tst_EmployeeFileLogic::masteral()
{
    QFETCH(QString, monthly);
    QFETCH(bool, add);
    QFETCH(double, result);
    const auto got = EmployeeFile::masteralRate(monthly, 0.1, add);
    QVERIFY(got.has_value());
    QCOMPARE(qRound64(*got * 100), qRound64(result * 100));
    QVERIFY(!EmployeeFile::masteralRate(QString(), 0.1, true));
    QVERIFY(!EmployeeFile::masteralRate(QStringLiteral("x"), 0.1, false));
}

void tst_EmployeeFileLogic::basisNeedsBothFigures_data()
{
    QTest::addColumn<QString>("yearDays");
    QTest::addColumn<QString>("dayHours");
    QTest::addColumn<bool>("usable");
    QTest::newRow("both") << "261"
                          << "8" << true;
    QTest::newRow("no year") << ""
                             << "8" << false;
    QTest::newRow("zero hours") << "261"
                                << "0" << false;
    QTest::newRow("no number") << "261"
                               << "eight" << false;
    QTest::newRow("negative") << "-261"
                              << "8" << false;
}

void tst_EmployeeFileLogic::basisNeedsBothFigures()
{
    QFETCH(QString, yearDays);
    QFETCH(QString, dayHours);
    QTEST(RateBasis::from(yearDays, dayHours).has_value(), "usable");
}

void tst_EmployeeFileLogic::storedValuesOnEachEngine_data()
{
    TestDatabase::addEngineColumn();
}

// What other software stores and the boxes would not take comes back as stored on
// either engine: a control character that no statement can carry (the duplicate-number
// query of Save All stopped on it), a birth date far ahead. Save All's rules name them;
// the number without its control character is queried and saved.
void tst_EmployeeFileLogic::storedValuesOnEachEngine()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    const QString control
        = db.engine() == QLatin1String("postgres") ? QStringLiteral("chr(1)") : QStringLiteral("char(1)");
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, TIN, BirthDate)"
                          " VALUES ('00041', 'ODD', 'ONE', '123' || %1 || '-555', ?)")
               .arg(control),
        {QDate(9999, 12, 31)});

    clsEmployeeProfile profile(&c);
    QVERIFY(profile.GetEmployeeProfile(QStringLiteral("00041")));
    const QString tin = profile.TIN();
    QCOMPARE(tin, QStringLiteral("123\u0001-555"));
    QCOMPARE(profile.BirthDate(), QStringLiteral("12/31/9999"));

    EmployeeFile::MasterRecord saving;
    const std::vector<Ui::Field> fields = EmployeeFile::masterFields(saving);
    const auto field = [&](Ui::Field::Kind kind, int index) {
        return *std::find_if(
            fields.begin(), fields.end(), [&](const Ui::Field &f) { return f.kind == kind && f.index == index; });
    };
    const QDate today(2026, 12, 15);
    const Ui::Field tinField = field(Ui::Field::Kind::Text, EmployeeFile::TinBox);
    QCOMPARE(EmployeeFile::unsavableValue(tinField, tin, today),
        QStringLiteral("TIN holds a control character that cannot be saved. Please type it again."));
    QCOMPARE(
        EmployeeFile::unsavableValue(field(Ui::Field::Kind::Date, EmployeeFile::BirthDate), profile.BirthDate(), today),
        QStringLiteral("Birthdate cannot be later than today. Please check"));

    const auto duplicates = [&](const QString &number) {
        return c.open(Db::Call(QStringLiteral("sp_Mirrane_GetDuplicateNumber"),
            {Db::Value::integer(EmployeeFile::TinBox), Db::Value::text(QStringLiteral("00041")),
                Db::Value::text(number)}));
    };
    QVERIFY_THROWS_EXCEPTION(Db::Error, duplicates(tin));
    const QString clean = Ui::EntryBox::withoutControls(tin);
    QCOMPARE(EmployeeFile::unsavableValue(tinField, clean, today), QString());
    QVERIFY(duplicates(clean).eof());

    clsEmployeeProfile::WageTax wage;
    wage.Empnum = QStringLiteral("00041");
    wage.TIN = clean;
    profile.SaveWageTax(wage);
    QCOMPARE(c.scalar(QStringLiteral("SELECT TIN FROM tbcMaster WHERE EmpNum = '00041'")).toString(), clean);
}

// Every text and code box that stands for a master column names a declared one, so that
// a load shows it and Save All carries it; a misspelt column would leave the box out of
// both without a word.
void tst_EmployeeFileLogic::boxesNameDeclaredColumns()
{
    EmployeeFile::MasterRecord saving;
    int named = 0;
    for (const Ui::Field &f : EmployeeFile::masterFields(saving)) {
        if (f.kind != Ui::Field::Kind::Text && f.kind != Ui::Field::Kind::Code)
            continue;
        const QString column = EmployeeFile::masterColumn(f.index);
        if (column.isEmpty())
            continue;
        ++named;
        const Server::MasterColumn *declared = Server::masterColumn(column);
        QVERIFY2(declared, qPrintable(column));
        QVERIFY2(bool(f.get), qPrintable(column));
        // The day counts are shown, never saved from the box; every other column is.
        QCOMPARE(bool(f.set), !declared->count);
    }
    QVERIFY(named > 70);
}

// What the field table tells of a box by its number: its master column, the length that
// column declares, whether it stands on the right and whether it is an amount. Text and
// code boxes, the sub-lists' boxes without a column, the leave's memo, and numbers no
// box has.
void tst_EmployeeFileLogic::boxLookUps_data()
{
    using K = Ui::Field::Kind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("amount");
    const auto row = [](const char *name, K kind, int box, const char *column, int length, bool right, bool amount) {
        QTest::newRow(name) << int(kind) << box << QString::fromLatin1(column) << length << right << amount;
    };
    row("number", K::Text, EmployeeFile::EmpNumBox, "EmpNum", 20, false, false);
    row("last name", K::Text, EmployeeFile::LastnameBox, "Lastname", 50, false, false);
    // The box takes 30 characters from the clerk; the column declares 60.
    row("title", K::Text, EmployeeFile::PositionTitleBox, "PositionTitle", 60, false, false);
    row("TIN", K::Text, EmployeeFile::TinBox, "TIN", 30, true, false);
    row("monthly rate", K::Text, EmployeeFile::MonthRateBox, "MonthRate", 0, true, true);
    row("next rate", K::Text, EmployeeFile::NextRateBox, "NextRate", 0, true, true);
    row("locked lab rate", K::Text, EmployeeFile::LabMonthlyBox, "MonthRate3", 0, true, true);
    row("children", K::Text, EmployeeFile::ChildrenBox, "Children", 0, false, false);
    row("department code", K::Code, EmployeeFile::DepartmentBox, "DepartmentCode", 20, false, false);
    row("ZIP code", K::Code, EmployeeFile::ZipCodeBox, "ZIPCode", 20, false, false);
    row("dependent's name", K::Text, EmployeeFile::DependentNameBox, "", 0, false, false);
    row("skill code", K::Code, EmployeeFile::SkillCodeBox, "", 0, false, false);
    row("leave code", K::Text, EmployeeFile::LeaveCodeBox, "", 0, true, false);
    row("leave remark", K::Memo, EmployeeFile::LeaveRemarkBox, "", 0, false, false);
    row("birth date", K::Date, EmployeeFile::BirthDate, "", 0, false, false);
    row("past the boxes", K::Text, EmployeeFile::BoxCount, "", 0, false, false);
    row("far past the boxes", K::Text, 1000, "", 0, false, false);
    row("below the boxes", K::Text, -1, "", 0, false, false);
}

void tst_EmployeeFileLogic::boxLookUps()
{
    QFETCH(int, kind);
    QFETCH(int, box);
    QFETCH(QString, column);
    QFETCH(int, length);
    QFETCH(bool, right);
    QFETCH(bool, amount);
    Ui::Field field;
    field.kind = Ui::Field::Kind(kind);
    field.index = box;
    const bool textOrCode = field.kind == Ui::Field::Kind::Text || field.kind == Ui::Field::Kind::Code;
    if (textOrCode)
        QCOMPARE(EmployeeFile::masterColumn(box), column);
    QCOMPARE(EmployeeFile::masterLength(field), length);
    if (textOrCode) {
        QCOMPARE(EmployeeFile::isRightAligned(box), right);
        QCOMPARE(EmployeeFile::isAmount(box), amount);
    }
}

QTEST_GUILESS_MAIN(tst_EmployeeFileLogic)
#include "tst_EmployeeFileLogic.moc"
