/*
 * Checks clsEmployeeProfile against a fresh TestDatabase for every engine row, with each test
 * binding a new profile to that database's connection. The five save calls are checked as
 * statement text alone, with no database. They are then run together through saveAll inside one
 * transaction scope and read back with GetEmployeeProfile, or made to fail partway to show that
 * nothing stays written. Later slots cover the sub-list recordsets, the attendance, store, delay,
 * leave and net-pay members, and the photo store and display. initTestCase must run first because
 * the identification save embeds the global user code it sets.
 */
#include "TestDatabase.h"

#include "employee/clsEmployeeProfile.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "shell/modGridFunctions.h"
#include "shell/modMirrane.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QTest>

using Db::Call;
using Db::Value;

// The employee record: its load, the five master-record saves with their statement
// layouts and refusals, the Save All transaction, the sub-list queries' shapes, the
// photo and the further reads.
class tst_clsEmployeeProfile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every other slot, so each identification call built later carries '00001'
    // between the MI value and the machine number.
    void initTestCase();

    void freshAndShared();
    void saveLayouts_data();
    void saveLayouts();
    // The engine column comes from TestDatabase, so each engine it lists gets its own row and its
    // own database.
    void saveAllRoundTrip_data() { TestDatabase::addEngineColumn(); }
    void saveAllRoundTrip();
    // Defined below rather than inline because it builds the engine column itself, alongside the
    // spoil and message columns.
    void failedSaveAllWritesNothing_data();
    void failedSaveAllWritesNothing();
    // QtTest finds each _data slot by name, so its place in this list does not tie it to the slot
    // beneath it; the test slots run in the order they are declared.
    void loadReplacesAndClears_data() { TestDatabase::addEngineColumn(); }
    void numberWithAControlCharacterIsExplained_data() { TestDatabase::addEngineColumn(); }
    void numberWithAControlCharacterIsExplained();
    void loadReplacesAndClears();
    void queryShapes_data() { TestDatabase::addEngineColumn(); }
    void queryShapes();
    void photo_data() { TestDatabase::addEngineColumn(); }
    void photo();
    void ledgerMembers_data() { TestDatabase::addEngineColumn(); }
    void ledgerMembers();
};

namespace {

// One employee as the employee file saves it: apostrophes, blank date masks, rates
// typed with grouping or left empty.
struct Record {
    // One field per save, in the order saveAll runs them; the field names match the profile's
    // getters, which the SAME macro relies on.
    clsEmployeeProfile::Identification id;
    clsEmployeeProfile::OtherDetails other;
    clsEmployeeProfile::Employment job;
    clsEmployeeProfile::WageTax wage;
    clsEmployeeProfile::Contacts contacts;
};

Record sampleRecord()
{
    // The values are chosen to exercise the statement text. "O'Brien" and 5'4" must come out with
    // doubled apostrophes, "--/--/----" and "" must become '', and the wage rates "" (0.00),
    // "1,722.41" (1722.41) and "1.235" (rounded to 1.24) must become numbers. The 1 in the wage
    // group is the Masteral flag.
    Record r;
    r.id = {"00017", "O'Brien", "Ana", "Cruz", "Cebu City", "03/25/1980", "1", "2", "M", "F", "O+", "A", "Reyes",
        "mole", "5'4\"", "120", "00010", "C", "M-17", "0", "RN", "Nurse I"};
    r.other = {"00017", "Jose O'Brien", "3", "Driver", "Pedro Cruz", "Farmer", "Bohol", "Tagbilaran", "Rosa Cruz",
        "Teacher", "Cebu", "Lahug", "0"};
    r.job = {"00017", "NUR", "W2", "NURSE1", "P", "1", "P", "R", "06/01/2005", "--/--/----", "", "Best nurse", "OR",
        "06/01/2010", "--/--/----", "01/01/2024", "", "--/--/----", "0", "12/31/2026", "--/--/----", "06/01/2005",
        "12/01/2005"};
    r.wage = {"00017", "", "215.3", "1,722.41", "37892.5", "15", "2", "M", "ME1", "1234-5678901", "123-456-789-000",
        "12-345678901-2", "0123456", "1234-5678-9012", "001-234567-8", "12", "01/01/2025", "NUR-15-003", "250.5", "",
        "1.235", "", "", "", "", "", "", "", 1, "P-77", "0"};
    r.contacts = {"00017", "12 Rizal St.", "Lahug", "6000", "032-2345678", "", "09171234567", "", "ana@example.org", "",
        "", "Jose O'Brien", "09181234567", "0"};
    return r;
}

// If any save throws, commit() is never reached and the scope unwinds uncommitted.
// failedSaveAllWritesNothing relies on that to find zero master rows even after the earlier saves
// have run.
void saveAll(clsEmployeeProfile &profile, const Record &r)
{
    auto scope = profile.BeginTransaction();
    profile.SaveIdentification(r.id);
    profile.SaveOtherDetails(r.other);
    profile.SaveEmployment(r.job);
    profile.SaveWageTax(r.wage);
    profile.SaveContacts(r.contacts);
    scope.commit();
}

// Counts every master row, not one number, so a second insert under the same number would also
// show up as 2.
qint64 masterRows(Db::Connection &c)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM tbcMaster")).toLongLong();
}

// A 4×3 image, so the label's pixmap size can later be compared with known dimensions.
QByteArray pictureBytes(const char *format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// qFatal stops the whole run, not just the current test. The full path is returned because
// SavePhoto takes a path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return file.fileName();
}

// With no photo row, the scalar is null and this returns an empty QByteArray.
QByteArray storedPhoto(Db::Connection &c, const QString &number)
{
    return c.scalar(QStringLiteral("SELECT Photo FROM tbcEmployeePhoto WHERE EmpNum = ?"), {number}).toByteArray();
}

} // namespace

void tst_clsEmployeeProfile::initTestCase()
{
    // The logged-in user, whose code the identification save carries.
    gEmployeeCode = QStringLiteral("00001");
}

void tst_clsEmployeeProfile::freshAndShared()
{
    // Built with no connection: the twelve rates read "0", while the number, previous rate and
    // PERA read as null strings.
    const clsEmployeeProfile fresh;
    for (const QString &rate : {fresh.MinuteRate(), fresh.HourRate(), fresh.DayRate(), fresh.MonthRate(),
             fresh.MinuteRate2(), fresh.HourRate2(), fresh.DayRate2(), fresh.MonthRate2(), fresh.MinuteRate3(),
             fresh.HourRate3(), fresh.DayRate3(), fresh.MonthRate3()})
        QCOMPARE(rate, QStringLiteral("0"));
    QCOMPARE(fresh.Empnum(), QString());
    QCOMPARE(fresh.PrevRate(), QString());
    QCOMPARE(fresh.PERA(), QString());
    QVERIFY(!fresh.Masteral());
    QCOMPARE(fresh.YearDays() + fresh.VacationLeave() + fresh.SickLeave(), 0);
    QVERIFY(fresh.Photo().isNull());

    // The shared record is made on first use and stays until it is released.
    QCOMPARE(&gEmployeeProfile(), &gEmployeeProfile());
    releaseEmployeeProfile();
    QCOMPARE(gEmployeeProfile().Lastname(), QString());
    releaseEmployeeProfile();
}

void tst_clsEmployeeProfile::saveLayouts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Not const, because the last row changes the wage group after the first wage row has been
    // built from it.
    Record r = sampleRecord();
    // The user code '00001' comes from initTestCase, not from the record. Only this layout puts a
    // blank after the comma before the mode.
    QTest::newRow("identification: user code, then \", \" before the mode")
        << clsEmployeeProfile::identificationCall(r.id).text()
        << "sp_SaveEmployeeIdentification '00017','O''Brien','Ana','Cruz','Cebu City','03/25/1980','1','2','M','F',"
           "'O+','A','Reyes','mole','5''4\"','120','00010','C','00001','M-17', '0','RN','Nurse I'";
    QTest::newRow("other details") << clsEmployeeProfile::otherDetailsCall(r.other).text()
                                   << "sp_SaveEmployeeOtherDetails '00017','Jose O''Brien','3','Driver','Pedro Cruz',"
                                      "'Farmer','Bohol','Tagbilaran','Rosa Cruz','Teacher','Cebu','Lahug','0'";
    QTest::newRow("employment: blank masks as ''")
        << clsEmployeeProfile::employmentCall(r.job).text()
        << "sp_SaveEmployeeEmployment '00017','NUR','W2','NURSE1','P','1','P','R','06/01/2005','','','Best nurse',"
           "'OR','06/01/2010','','01/01/2024','','','0','12/31/2026','','06/01/2005','12/01/2005'";
    // The leading empty rate gives 0.00, the next rate 250.5 gives 250.50, the empty previous rate
    // gives a bare 0, and the flag and mode are written unquoted.
    QTest::newRow("wage and tax: amounts, rate or 0, flag, bare mode")
        << clsEmployeeProfile::wageTaxCall(r.wage).text()
        << "sp_SaveEmployeeWageTax '00017',0.00,215.30,1722.41,37892.50,'15','2','M','ME1','1234-5678901',"
           "'123-456-789-000','12-345678901-2','0123456','1234-5678-9012','001-234567-8','12','01/01/2025',"
           "'NUR-15-003',250.50,0,1.24,0.00,0.00,0.00,0.00,0.00,0.00,0.00,1,'P-77',0";
    QTest::newRow("contacts") << clsEmployeeProfile::contactsCall(r.contacts).text()
                              << "sp_SaveEmployeeContacts '00017','12 Rizal St.','Lahug','6000','032-2345678','',"
                                 "'09171234567','','ana@example.org','','','Jose O''Brien','09181234567','0'";
    // Swapping which of the next and previous rates is empty shows the empty one written as a bare
    // 0, and the filled one, 1000, as 1000.00.
    r.wage.Masteral = 0;
    r.wage.NextRate = QString();
    r.wage.PrevRate = QStringLiteral("1000");
    QTest::newRow("wage and tax: no next rate, unchecked masteral")
        << clsEmployeeProfile::wageTaxCall(r.wage).text().section(QLatin1Char(','), 17)
        << "'NUR-15-003',0,1000.00,1.24,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0,'P-77',0";
}

// Compares text only: no engine column and no database.
void tst_clsEmployeeProfile::saveLayouts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void tst_clsEmployeeProfile::saveAllRoundTrip()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    clsEmployeeProfile p(&db.connection());
    const Record r = sampleRecord();
    saveAll(p, r);
    // statement() holds the last call the profile ran, here the fifth save.
    QCOMPARE(p.statement().procedure(), QStringLiteral("sp_SaveEmployeeContacts"));
    QVERIFY(p.GetEmployeeProfile(QStringLiteral("00017")));

// Expands to QCOMPARE(p.X(), group.X), so each getter must share its name with a struct member.
#define SAME(group, field) QCOMPARE(p.field(), group.field)
    SAME(r.id, Empnum);
    SAME(r.id, Lastname);
    SAME(r.id, Firstname);
    SAME(r.id, Middlename);
    SAME(r.id, BirthPlace);
    SAME(r.id, BirthDate);
    SAME(r.id, NationalityCode);
    SAME(r.id, ReligionCode);
    SAME(r.id, CivilStatusCode);
    SAME(r.id, GenderCode);
    SAME(r.id, BloodTypeCode);
    SAME(r.id, IQRatingCode);
    SAME(r.id, MaidenName);
    SAME(r.id, DMark);
    SAME(r.id, Height);
    SAME(r.id, Weight);
    SAME(r.id, LinkNum);
    SAME(r.id, MI);
    SAME(r.id, MachineNum);
    SAME(r.id, NameTitle);
    SAME(r.id, PositionTitle);
    SAME(r.other, SpouseName);
    SAME(r.other, Children);
    SAME(r.other, SpouseJob);
    SAME(r.other, FatherName);
    SAME(r.other, FatherJob);
    SAME(r.other, FatherBirthPlace);
    SAME(r.other, FatherAddress);
    SAME(r.other, MotherName);
    SAME(r.other, MotherJob);
    SAME(r.other, MotherBirthPlace);
    SAME(r.other, MotherAddress);
    SAME(r.job, DepartmentCode);
    SAME(r.job, SectionCode);
    SAME(r.job, PositionCode);
    SAME(r.job, EmploymentTypeCode);
    SAME(r.job, EmployeeStatusCode);
    SAME(r.job, EmploymentMode);
    SAME(r.job, ReportGroupCode);
    SAME(r.job, DateEmployed);
    SAME(r.job, ReasonResigned);
    SAME(r.job, Commendation);
    SAME(r.job, NatureCode);
    SAME(r.job, LongevityDate);
    SAME(r.job, SalStepDate);
    SAME(r.job, PRCExpiryDate);
    SAME(r.job, ProbationaryDate);
    SAME(r.job, RegularizationDate);
    SAME(r.wage, SalaryGrade);
    SAME(r.wage, SalGradeStep);
    SAME(r.wage, SalarySchemeCode);
    SAME(r.wage, TaxStatus);
    SAME(r.wage, GSNumber);
    SAME(r.wage, TIN);
    SAME(r.wage, PHICNumber);
    SAME(r.wage, PRCNumber);
    SAME(r.wage, PagNumber);
    SAME(r.wage, BankAccount);
    SAME(r.wage, Page);
    SAME(r.wage, EffectivityDate);
    SAME(r.wage, Item);
    SAME(r.wage, PeraaNumber);
    SAME(r.contacts, Street);
    SAME(r.contacts, Barangay);
    SAME(r.contacts, ZIPCode);
    SAME(r.contacts, HomeNum);
    SAME(r.contacts, BusinessNum);
    SAME(r.contacts, MobileNum);
    SAME(r.contacts, FaxNum);
    SAME(r.contacts, EmailAdd);
    SAME(r.contacts, Website);
    SAME(r.contacts, OtherNum);
    SAME(r.contacts, PersonName);
    SAME(r.contacts, PersonNum);
#undef SAME

    // Blank masks read back as no date.
    for (const QString &date : {p.DateResigned(), p.MasteralDate(), p.ContractStart(), p.ContractEnd(), p.CasualDate()})
        QCOMPARE(date, QString());
    // Rates come back as plain decimals without trailing zeros.
    const QStringList rates{p.MinuteRate(), p.HourRate(), p.DayRate(), p.MonthRate(), p.NextRate(), p.PrevRate(),
        p.MinuteRate2(), p.HourRate2(), p.DayRate2(), p.MonthRate2(), p.MinuteRate3(), p.HourRate3(), p.DayRate3(),
        p.MonthRate3()};
    // Traced: "" → 0, "215.3" → 215.3, "1,722.41" → 1722.41, "37892.5" → 37892.5, next "250.5" →
    // 250.5, previous "" → 0, "1.235" → 1.24 (rounded on save), and the other rates 0.
    QCOMPARE(rates,
        (QStringList{"0", "215.3", "1722.41", "37892.5", "250.5", "0", "1.24", "0", "0", "0", "0", "0", "0", "0"}));
    QVERIFY(p.Masteral());
    // What the saves do not write keeps its defaults.
    const QStringList switches{p.ComputeTax(), p.ComputeSSS(), p.ComputePHIC(), p.ComputePAGIBIG(),
        p.Compute13thMonth(), p.ComputeUnion(), p.ComputePERA(), p.ComputeSkip(), p.IsCash(), p.ComputeLongevity()};
    // The QStringList(10, value) constructor gives ten copies of "0", one for each switch read.
    QCOMPARE(switches, QStringList(10, QStringLiteral("0")));
    QCOMPARE(p.Remarks(), QString());
    QCOMPARE(p.YearDays() + p.VacationLeave() + p.SickLeave(), 0);

    // Saving again updates the row rather than adding one.
    Record changed = r;
    changed.id.Lastname = QStringLiteral("Reyes");
    changed.wage.MonthRate = QStringLiteral("40000");
    saveAll(p, changed);
    // The same number saved twice leaves one row, and the reload shows the changed last name and
    // month rate.
    QCOMPARE(masterRows(db.connection()), 1);
    QVERIFY(p.GetEmployeeProfile(QStringLiteral("00017")));
    QCOMPARE(p.Lastname(), QStringLiteral("Reyes"));
    QCOMPARE(p.MonthRate(), QStringLiteral("40000"));

    // The compute switches have a save of their own: "1" exactly is on.
    p.SaveComputeStatus(QStringLiteral("00017"), "1", "0", "1", " 1", "1", "", "1", "0");
    QVERIFY(p.GetEmployeeProfile(QStringLiteral("00017")));
    QCOMPARE((QStringList{p.ComputeTax(), p.ComputeSSS(), p.ComputePHIC(), p.ComputePAGIBIG(), p.Compute13thMonth(),
                 p.ComputeUnion(), p.ComputePERA(), p.ComputeSkip()}),
        (QStringList{"1", "0", "1", "0", "1", "0", "1", "0"}));
}

namespace {
// What spoils the Save All, and where: the saves before it have already run.
enum Spoil { ChildrenText, HalfTypedDate, BlankNumber, PreviousRateText, LectureRateText };
} // namespace

void tst_clsEmployeeProfile::failedSaveAllWritesNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("spoil");
    QTest::addColumn<QString>("message");

    // Each case names the save that refuses. Every row is repeated per engine, and the spoil goes
    // through the table as an int.
    const struct {
        const char *name;
        Spoil spoil;
        const char *message;
    } cases[] = {
        {"children not a number (second save)", ChildrenText,
            "sp_SaveEmployeeOtherDetails: the number of children is not a number."},
        {"half-typed date (third save)", HalfTypedDate,
            "sp_SaveEmployeeEmployment: the date employed is not a complete date."},
        {"refused by the server (third save)", BlankNumber, "sp_SaveEmployeeEmployment: the employee number is empty."},
        {"previous rate not a number (fourth save)", PreviousRateText,
            "sp_SaveEmployeeWageTax: the previous rate is not a number."},
        {"lecture rate not a number (fourth save)", LectureRateText,
            "sp_SaveEmployeeWageTax: the lecture day rate is not a number."},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &k : cases)
            QTest::addRow("%s, %s", qPrintable(engine), k.name) << engine << int(k.spoil) << k.message;
    }
}

void tst_clsEmployeeProfile::failedSaveAllWritesNothing()
{
    QFETCH(QString, engine);
    QFETCH(int, spoil);
    QFETCH(QString, message);
    TestDatabase db(engine);
    clsEmployeeProfile p(&db.connection());

    Record r = sampleRecord();
    // Each spoil alters one field of a single group, so the saves for the groups before it have
    // run by the time the Save All fails.
    switch (Spoil(spoil)) {
    case ChildrenText:
        r.other.Children = QStringLiteral("two");
        break;
    case HalfTypedDate:
        r.job.DateEmployed = QStringLiteral("12/3-/----");
        break;
    case BlankNumber:
        // A blank number is refused as empty, so it is judged trimmed.
        r.job.Empnum = QStringLiteral(" ");
        break;
    case PreviousRateText:
        r.wage.PrevRate = QStringLiteral("12a");
        break;
    case LectureRateText:
        r.wage.DayRate2 = QStringLiteral("1.2.3");
        break;
    }

    // Any exception other than Db::Error escapes and fails the test on its own.
    try {
        saveAll(p, r);
        QFAIL("the Save All went through");
    } catch (const Db::Error &e) {
        QCOMPARE(e.message(), message);
    }
    // Zero rows even though the earlier saves succeeded inside the scope.
    QCOMPARE(masterRows(db.connection()), 0);

    // The connection is fit for the next Save All.
    saveAll(p, sampleRecord());
    QCOMPARE(masterRows(db.connection()), 1);
}

void tst_clsEmployeeProfile::loadReplacesAndClears()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    clsEmployeeProfile p(&c);
    // Two rows in one statement: 00017 with real figures, and 00018 with a zero Currency, zero
    // leave and no Masteral, used later to see fields replaced.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, MonthRate, YearDays, VacationLeave, SickLeave,"
                          " Masteral) VALUES (?, ?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?, ?)"),
        {"00017", "Santos", QVariant::fromValue(*Core::Currency::parse(u"1234.50")), 261, 2.5, 3.5, 1, "00018", "Reyes",
            QVariant::fromValue(Core::Currency()), 0, 0.0, 0.0, 0});
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeAttendanceData (EmpNum, PERA, AdCom, Laundry, Subsistence,"
                          " HazardPay, Longevity) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {"00017", 2000, 2000.5, 150, 1500, 0, 0});

    QVERIFY(p.GetEmployeeProfile(QStringLiteral("00017")));
    // The load runs sp_GetEmployeeAllFields with '1' as its second argument.
    QCOMPARE(p.statement().text(), QStringLiteral("sp_GetEmployeeAllFields '00017', '1'"));
    // The stored 1234.50 reads back without its trailing zero.
    QCOMPARE(p.MonthRate(), QStringLiteral("1234.5"));
    QCOMPARE(p.YearDays(), 261);
    QCOMPARE(p.VacationLeave(), 2); // halves to the even neighbour
    // 3.5 rounds to 4, its even neighbour.
    QCOMPARE(p.SickLeave(), 4);
    QVERIFY(p.Masteral());
    // Attendance figures are a separate read; GetEmployeeProfile alone does not fill them.
    p.GetAttendanceData(QStringLiteral("00017"));
    QCOMPARE((QStringList{p.PERA(), p.AdCom(), p.Laundry(), p.Subsistence(), p.HazardPay(), p.Longevity()}),
        (QStringList{"2000", "2000.5", "150", "1500", "0", "0"}));

    // Another employee replaces every loaded field; the allowance figures stay until
    // they are read for that employee.
    QVERIFY(p.GetEmployeeProfile(QStringLiteral("00018")));
    QCOMPARE(p.Lastname(), QStringLiteral("Reyes"));
    QCOMPARE(p.MonthRate(), QStringLiteral("0"));
    QVERIFY(!p.Masteral());
    QCOMPARE(p.AdCom(), QStringLiteral("2000.5"));
    p.GetAttendanceData(QStringLiteral("00018"));
    // 00018 has no attendance row, so the read clears the figures.
    QCOMPARE(p.AdCom(), QString());

    QVERIFY(p.GetEmployeeProfile(QStringLiteral("00017")));
    p.GetAttendanceData(QStringLiteral("00017"));
    // A failed load returns false and resets the loaded fields to their fresh defaults. PERA keeps
    // 00017's 2000 because only GetAttendanceData sets it.
    QVERIFY(!p.GetEmployeeProfile(QStringLiteral("99999")));
    QCOMPARE(p.Empnum(), QString());
    QCOMPARE(p.Lastname(), QString());
    QCOMPARE(p.MonthRate(), QStringLiteral("0"));
    QCOMPARE(p.YearDays(), 0);
    QVERIFY(!p.Masteral());
    QCOMPARE(p.PERA(), QStringLiteral("2000"));

    // A person nobody else shares the names of is linked to the number given.
    QCOMPARE(p.GetFirstLinkNum(QStringLiteral("00099"), "Nobody", "Such", "Person"), QStringLiteral("00099"));
    // Last name Santos with blank first and middle names finds the existing 00017, whose number is
    // returned instead of the one passed.
    QCOMPARE(p.GetFirstLinkNum(QStringLiteral("00099"), "Santos", "", ""), QStringLiteral("00017"));
}

// A number that other software stored with a control character: opening the employee
// tells what is wrong with the stored number and who can mend it, not to remove a
// character and save again.
void tst_clsEmployeeProfile::numberWithAControlCharacterIsExplained()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    // PostgreSQL spells the character function chr, and the other engines char.
    const QString control = engine == QLatin1String("postgres") ? QStringLiteral("chr(1)") : QStringLiteral("char(1)");
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname) VALUES ('00' || %1 || '41', 'ODD')").arg(control));
    const QString number = c.scalar(QStringLiteral("SELECT EmpNum FROM tbcMaster WHERE Lastname = 'ODD'")).toString();
    // Confirms that the stored number really holds the U+0001 character before the profile reads
    // it.
    QCOMPARE(number, QStringLiteral("00\u000141"));
    clsEmployeeProfile p(&c);
    QString told;
    // If no error is thrown, told stays empty and the comparison below fails.
    try {
        p.GetEmployeeProfile(number);
    } catch (const Db::Error &e) {
        told = e.message();
    }
    QCOMPARE(told,
        QStringLiteral("The stored number of this employee holds a control character (such as NUL), so the employee "
                       "cannot be opened. Ask the person who manages the database (its owner) to correct the stored "
                       "number."));
}

void tst_clsEmployeeProfile::queryShapes()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    clsEmployeeProfile p(&c);
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum) VALUES (?), (?)"), {"00017", "00018"});
    // Month rates 27023 and 27024, one row for each year's first day.
    for (int year : {2023, 2024}) {
        c.exec(QStringLiteral("INSERT INTO tbcEmployeeRateHistory (EmpNum, DateCovered, MonthRate) VALUES (?, ?, ?)"),
            {"00017", QDate(year, 1, 1), 25000 + year});
    }
    // Five half days of vacation leave and three days of sick leave in the ledger.
    c.exec(QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo, HalfDay, Days)"
                          " VALUES (?, '801', ?, ?, 1, 2.5), (?, '800', ?, ?, 0, 3)"),
        {"00017", QDate(2024, 3, 4), QDate(2024, 3, 8), "00017", QDate(2024, 4, 1), QDate(2024, 4, 3)});

    // A closed set: still carrying its call, opened again by the grid filling.
    Db::Recordset &history = p.GetRateHistory(QStringLiteral("00017"));
    QVERIFY(!history.isOpen());
    QCOMPARE(history.call().text(), QStringLiteral("sp_GetEmployeeRateHistory '00017'"));
    Ui::FlexGrid grid;
    FillGrid(grid, history, QStringLiteral("(0)(1)(2)(3)(4)(5)(6)(7)"), QString());
    // A header row plus the two history rows, with 2024 first, so the newest date comes first.
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("01/01/2024"));

    // The next query reuses the very same set; the filled grid keeps its rows.
    Db::Recordset &usage = p.GetLeaveUsage(QStringLiteral("00017"));
    QCOMPARE(&usage, &history);
    QCOMPARE(history.call().procedure(), QStringLiteral("sp_GetEmployeeLeaveUsage"));
    QCOMPARE(grid.Rows(), 3);

    // An open result is the caller's own and leaves the closed set alone.
    Db::Recordset address = p.GetProvAddress(QStringLiteral("00017"));
    QVERIFY(address.isOpen());
    // No provincial address was inserted, so the open set is already at its end.
    QVERIFY(address.eof());
    QCOMPARE(history.call().procedure(), QStringLiteral("sp_GetEmployeeLeaveUsage"));

    // The leave usage for the employee file's boxes.
    const auto used = p.LoadLeaveUsage(QStringLiteral("00017"));
    QCOMPARE((QStringList{used.VLDays, used.SLDays}), (QStringList{"2.5", "3"}));
    const auto none = p.LoadLeaveUsage(QStringLiteral("00018"));
    // With no leave rows, 00018 gets "0" for both, not empty strings.
    QCOMPARE((QStringList{none.VLDays, none.SLDays}), (QStringList{"0", "0"}));
}

// The members the later windows do not build: the ID codes and contacts of the master
// row, the store charges, delays, allotted leaves and the negative net pay list.
void tst_clsEmployeeProfile::ledgerMembers()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    clsEmployeeProfile p(&c);
    // 00018 has a blank TIN and mobile number and no PRC expiry date.
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, TIN, MobileNum, PRCExpiryDate)"
                          " VALUES (?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?)"),
        {"00017", "Santos", "Ana", "123-456", "0917", QDate(2027, 2, 1), "00018", "Reyes", "Ben", "", "", QVariant()});

    Db::Recordset &ids = p.GetIDCode(QStringLiteral("00017"));
    QVERIFY(!ids.isOpen());
    ids.open();
    QCOMPARE(ids.text(QStringLiteral("TIN")), QStringLiteral("123-456"));
    // The stored date comes back as MM/dd/yyyy text.
    QCOMPARE(ids.text(QStringLiteral("PRCExpiryDate")), QStringLiteral("02/01/2027"));
    Db::Recordset &contact = p.GetContact(QStringLiteral("00017"));
    contact.open();
    QCOMPARE(contact.text(QStringLiteral("MobileNum")), QStringLiteral("0917"));

    // A charge, saved twice under one number: the second replaces the first.
    p.SaveEmployeeStore(QStringLiteral("00017"), QStringLiteral("S-1"), QStringLiteral("03/01/2026"),
        QStringLiteral("03/15/2026"), QStringLiteral("Uniform"), QStringLiteral("1200"), QStringLiteral("600"),
        QStringLiteral("1200"), QString(), 2);
    p.SaveEmployeeStore(QStringLiteral("00017"), QStringLiteral("S-1"), QStringLiteral("03/01/2026"),
        QStringLiteral("03/15/2026"), QStringLiteral("Uniform"), QStringLiteral("1200"), QStringLiteral("600"),
        QStringLiteral("600"), QStringLiteral("O'Brien's"), 2);
    Db::Recordset store = p.GetStore(QStringLiteral("00017"), QStringLiteral("03/15/2026"));
    QVERIFY(store.isOpen());
    QCOMPARE(store.recordCount(), 1);
    QCOMPARE(store.money(QStringLiteral("Balance")).toString(), QStringLiteral("600"));
    QCOMPARE(store.text(QStringLiteral("Remarks")), QStringLiteral("O'Brien's"));
    // A blank date lists every charge of the employee, while 03/31/2026, neither of the charge's
    // dates, finds none.
    QCOMPARE(p.GetStore(QStringLiteral("00017"), QString()).recordCount(), 1);
    QVERIFY(p.GetStore(QStringLiteral("00017"), QStringLiteral("03/31/2026")).eof());
    // A charge for a number without a master row is refused and writes nothing.
    QVERIFY_THROWS_EXCEPTION(Db::Error,
        p.SaveEmployeeStore(QStringLiteral("00099"), QStringLiteral("S-2"), QString(), QString(), QString(),
            QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QString(), 1));

    c.exec(QStringLiteral("INSERT INTO tbpEmployeeDelay (EmpNum, DelayDate, PayrollDate, Minutes) VALUES (?, ?, ?, ?)"),
        {"00017", QDate(2026, 3, 3), QDate(2026, 3, 15), 12});
    Db::Recordset delays = p.GetDelays(QStringLiteral("00017"), QString());
    // Columns come back as delay date, minutes, payroll date.
    QCOMPARE(TestDatabase::rows(delays), (QList<QStringList>{{"03/03/2026", "12", "03/15/2026"}}));
    // A blank date is passed as an empty quoted argument.
    QCOMPARE(p.statement().text(), QStringLiteral("sp_GetEmployeeDelays '00017',''"));

    // Saved as 15 vacation and 7.5 sick days for year 2026.
    p.SaveLeave(QStringLiteral("00017"), 15, 7.5, QStringLiteral("2026"));
    QCOMPARE(TestDatabase::rows(c.select(
                 QStringLiteral("SELECT EmpNum, LeaveYear, VacationLeave, SickLeave FROM tbcEmployeeAllotedLeave"))),
        (QList<QStringList>{{"00017", "2026", "15", "7.5"}}));

    // The negative net pay of the current payroll, group "R" when none is given.
    for (const auto &[number, group, net] : {std::tuple{"00017", "R", -250}, {"00018", "R", 900}, {"00018", "C", -5}}) {
        c.exec(
            QStringLiteral("INSERT INTO tbpEmployeeNetPay (PayrollDate, PayGroup, EmpNum, NetPay) VALUES (?, ?, ?, ?)"),
            {QDate(2026, 3, 15), group, number, net});
    }
    // A static hook that supplies the payroll date. It is cleared at the end so later slots do not
    // inherit it.
    clsEmployeeProfile::setPayrollDateSource([] { return QStringLiteral("03/15/2026"); });
    // Passed in empty and filled by the call with the group it used.
    QString group;
    Db::Recordset negative = p.GetNegativeEmployees(group);
    QCOMPARE(group, QStringLiteral("R"));
    QCOMPARE(p.statement().text(), QStringLiteral("sp_GetEmployeeNegativeNetPay '03/15/2026','R'"));
    QCOMPARE(negative.recordCount(), 1);
    QCOMPARE(negative.text(QStringLiteral("EmpNum")), QStringLiteral("00017"));
    clsEmployeeProfile::setPayrollDateSource({});
}

void tst_clsEmployeeProfile::photo()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    auto &c = db.connection();
    clsEmployeeProfile p(&c);
    c.exec(QStringLiteral("INSERT INTO tbcMaster (EmpNum) VALUES (?)"), {"00017"});
    QTemporaryDir dir;
    QLabel label;

    // Each picture comes back byte for byte and shows; the number is taken trimmed.
    QList<QByteArray> formats{"png"};
    if (QImageWriter::supportedImageFormats().contains("jpeg"))
        formats << "jpeg";
    for (const QByteArray &format : formats) {
        const QByteArray bytes = pictureBytes(format.constData());
        // Given with blanks around it, the number is stored as 00017.
        p.SavePhoto(QStringLiteral(" 00017 "), writeFile(dir, QStringLiteral("photo.") + QLatin1String(format), bytes));
        QCOMPARE(storedPhoto(c, "00017"), bytes);
        label.clear();
        p.GetPhoto(QStringLiteral("00017"), QStringLiteral("1"), label);
        // The label shows the stored picture at the 4×3 size it was drawn.
        QCOMPARE(label.pixmap().size(), QSize(4, 3));
    }
    // The last format saved, which every refused save must leave in place.
    const QByteArray kept = storedPhoto(c, "00017");

    // A file that is no picture, or too large, is refused and changes nothing.
    const auto refused = [&](const QString &path, const QString &message) {
        try {
            p.SavePhoto(QStringLiteral("00017"), path);
            QFAIL("the file was stored");
        } catch (const Db::Error &e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(storedPhoto(c, "00017"), kept);
    };
    refused(writeFile(dir, "notes.jpg", "not a picture at all"),
        QStringLiteral("The chosen file is not a picture that can be shown."));
    // A valid picture followed by MaxPhotoBytes zero bytes, so the file is over the limit by the
    // picture's own size.
    refused(writeFile(dir, "huge.png", pictureBytes("png") + QByteArray(clsEmployeeProfile::MaxPhotoBytes, '\0')),
        QStringLiteral("The picture file is larger than 5 MB. Choose a smaller picture."));
    // The file was never written, so reading it fails.
    refused(dir.filePath("missing.jpg"), QStringLiteral("The picture file cannot be read."));

    // Stored bytes that are no picture, no photo, or no employee: the label is emptied.
    c.exec(QStringLiteral("UPDATE tbcEmployeePhoto SET Photo = ? WHERE EmpNum = ?"), {QByteArray("garbage"), "00017"});
    // Undecodable stored bytes give a null result from the two-argument GetPhoto.
    QVERIFY(p.GetPhoto(QStringLiteral("00017"), QStringLiteral("1")).isNull());
    p.GetPhoto(QStringLiteral("00017"), QStringLiteral("1"), label);
    QVERIFY(label.pixmap().isNull());
    c.exec(QStringLiteral("DELETE FROM tbcEmployeePhoto"));
    // A picture is put on the label first, so that emptying it can be seen.
    label.setPixmap(QPixmap::fromImage(QImage::fromData(kept)));
    p.GetPhoto(QStringLiteral("00017"), QStringLiteral("1"), label);
    QVERIFY(label.pixmap().isNull());
    label.setPixmap(QPixmap::fromImage(QImage::fromData(kept)));
    p.GetPhoto(QStringLiteral("99999"), QStringLiteral("1"), label);
    QVERIFY(label.pixmap().isNull());
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_clsEmployeeProfile)
#include "tst_clsEmployeeProfile.moc"
