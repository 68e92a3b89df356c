/*
 * Checks the shell's helper functions: amount and name formatting, month lengths, SQL date
 * literals, connection strings, message boxes, menu pictures and centring a background widget.
 * Almost every check is data-driven: a _data slot lists the cases and the matching slot compares
 * the function's result for each. ShowMessage goes through ScriptedDialogs, which supplies the
 * answer and records each call. The menu-picture source is global, so cleanup clears it after
 * every test function.
 */
#include "platform/db/ConnectionString.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QHash>
#include <QTest>
#include <QWidget>

namespace ConnStr = Db::ConnectionString;

class tst_modMirraneMiscs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void formatAmount_data();
    void formatAmount();
    void formatEmployeeName_data();
    void formatEmployeeName();
    void daysInMonth_data();
    void daysInMonth();
    void sqlDateOrNull_data();
    void sqlDateOrNull();
    void buildConnectionString_plain();
    void buildConnectionString_awkwardValues_data();
    void buildConnectionString_awkwardValues();
    void showMessage_data();
    void showMessage();
    void menuPicture();
    void centerBackgroundPosition_data();
    void centerBackgroundPosition();
    void centerBackground_data();
    void centerBackground();
};

// Runs after every test function, so a picture source set in menuPicture cannot reach the other
// tests.
void tst_modMirraneMiscs::cleanup()
{
    SetMenuPictures({});
}

void tst_modMirraneMiscs::formatAmount_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");
    // The argument's value after the call: an empty string is turned into "0", and any other
    // input, a lone blank included, is left as given.
    QTest::addColumn<QString>("amountAfter");

    QTest::newRow("empty, style 1") << "" << 1 << "0.00"
                                    << "0";
    QTest::newRow("empty, style 2") << "" << 2 << "0.00"
                                    << "0";
    // Styles other than 1 and 2 give an empty result for empty or numeric input but 0.00 for
    // letters.
    QTest::newRow("empty, other style") << "" << 3 << ""
                                        << "0";
    QTest::newRow("letters, style 2") << "abc" << 2 << "0.00"
                                      << "abc";
    QTest::newRow("letters, other style") << "abc" << 7 << "0.00"
                                          << "abc";
    QTest::newRow("blank is not empty") << " " << 1 << "0.00"
                                        << " ";
    QTest::newRow("style 1") << "1234.5" << 1 << "1234.50"
                             << "1234.5";
    QTest::newRow("style 2") << "1234.5" << 2 << "1,234.50"
                             << "1234.5";
    QTest::newRow("style 3") << "1234.5" << 3 << ""
                             << "1234.5";
    QTest::newRow("style 0") << "1234.5" << 0 << ""
                             << "1234.5";
    // Style 1 accepts grouped input and drops the grouping: 1,234,567.891 rounds to 1234567.89.
    QTest::newRow("grouped input") << "1,234,567.891" << 1 << "1234567.89"
                                   << "1,234,567.891";
    QTest::newRow("negative grouped") << "-1234.5" << 2 << "-1,234.50"
                                      << "-1234.5";
    // A half in the third decimal rounds up: 0.125 gives 0.13.
    QTest::newRow("half rounds up") << "0.125" << 1 << "0.13"
                                    << "0.125";
    // Rounding comes before grouping: 999.999 rounds to 1000.00 and is then grouped as 1,000.00.
    QTest::newRow("under a thousand") << "999.999" << 2 << "1,000.00"
                                      << "999.999";
}

void tst_modMirraneMiscs::formatAmount()
{
    QFETCH(QString, amount);
    QFETCH(int, style);
    QFETCH(QString, expected);
    QFETCH(QString, amountAfter);

    // The style is passed as quint8 to match the function's parameter, and amount is checked
    // afterwards because the call can change it.
    QCOMPARE(FormatAmount(amount, quint8(style)), expected);
    QCOMPARE(amount, amountAfter);
}

void tst_modMirraneMiscs::formatEmployeeName_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<std::optional<QString>>("expected");

    using Name = std::optional<QString>;
    // Style 1 is "last, first initial." and style 2 "first initial. last"; an empty middle name
    // still leaves the dot, and style 1 keeps the initial's case as typed.
    QTest::newRow("1, no middle") << 1 << "ANA"
                                  << ""
                                  << "REYES" << Name(u"REYES, ANA ."_qs);
    QTest::newRow("1, initial as typed") << 1 << "ANA"
                                         << "luna"
                                         << "REYES" << Name(u"REYES, ANA l."_qs);
    QTest::newRow("2") << 2 << "ANA"
                       << "Luna"
                       << "REYES" << Name(u"ANA L. REYES"_qs);
    QTest::newRow("2, no middle") << 2 << "ANA"
                                  << ""
                                  << "REYES" << Name(u"ANA . REYES"_qs);
    QTest::newRow("1, accented initial") << 1 << "JOSE" << QString::fromUtf8("\u00c1vila") << "CRUZ"
                                         << Name(QString::fromUtf8("CRUZ, JOSE \u00c1."));
    // The initial is a whole code point, so a surrogate pair is kept together.
    QTest::newRow("1, initial outside the basic plane")
        << 1 << "A" << QString::fromUtf8("\U0001D49Cbc") << "B" << Name(QString::fromUtf8("B, A \U0001D49C."));
    // Styles other than 1 and 2 give no value at all, not an empty string.
    QTest::newRow("3") << 3 << "ANA"
                       << "luna"
                       << "REYES" << Name();
    QTest::newRow("0") << 0 << "ANA"
                       << "luna"
                       << "REYES" << Name();
}

void tst_modMirraneMiscs::formatEmployeeName()
{
    QFETCH(int, style);
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(std::optional<QString>, expected);

    QCOMPARE(FormatEmployeeName(quint8(style), first, middle, last), expected);
}

void tst_modMirraneMiscs::daysInMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("expected");

    QTest::newRow("January") << 1 << "" << 31;
    QTest::newRow("April") << 4 << "" << 30;
    QTest::newRow("July") << 7 << "" << 31;
    QTest::newRow("August") << 8 << "" << 31;
    QTest::newRow("September") << 9 << "" << 30;
    QTest::newRow("November") << 11 << "" << 30;
    QTest::newRow("December") << 12 << "" << 31;
    // For February the year comes from the date, in month/day/year or year-first form: 2000 and
    // 2008 give 29, 1900 and 2009 give 28.
    QTest::newRow("February 2008") << 2 << "01/15/2008" << 29;
    QTest::newRow("February 2000") << 2 << "12/31/2000" << 29;
    QTest::newRow("February 2009") << 2 << "03/01/2009" << 28;
    QTest::newRow("February 1900") << 2 << "06/01/1900" << 28;
    QTest::newRow("February, year first") << 2 << "2024-05-01" << 29;
    // When no date can be read, February has 28 days.
    QTest::newRow("February, not a date") << 2 << "2008" << 28;
    QTest::newRow("February, blank date") << 2 << "--/--/----" << 28;
    // Months outside 1 to 12 give 0; 255 checks the top of the quint8 range.
    QTest::newRow("month 0") << 0 << "01/15/2008" << 0;
    QTest::newRow("month 13") << 13 << "01/15/2008" << 0;
    QTest::newRow("month 255") << 255 << "" << 0;
}

void tst_modMirraneMiscs::daysInMonth()
{
    QFETCH(int, month);
    QFETCH(QString, date);
    QFETCH(int, expected);

    QCOMPARE(int(DaysInMonth(quint8(month), date)), expected);
}

void tst_modMirraneMiscs::sqlDateOrNull_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("withComma");
    QTest::addColumn<QString>("expected");

    QTest::newRow("date, comma") << "12/31/2008" << true << "'12/31/2008',";
    QTest::newRow("date") << "12/31/2008" << false << "'12/31/2008'";
    // The result is always a quoted MM/DD/YYYY date: 1/2/2009 is padded and a year-first date is
    // reordered.
    QTest::newRow("short date is padded") << "1/2/2009" << false << "'01/02/2009'";
    QTest::newRow("year first") << "2008-12-31" << false << "'12/31/2008'";
    QTest::newRow("empty") << "" << false << "NULL";
    QTest::newRow("empty, comma") << "" << true << "NULL,";
    // A date that does not exist, a blank mask or extra text gives NULL, so no part of the input
    // is copied into the SQL text; withComma adds the comma after NULL as well.
    QTest::newRow("impossible date") << "02/30/2009" << false << "NULL";
    QTest::newRow("blank date") << "--/--/----" << true << "NULL,";
    QTest::newRow("quote is not copied") << "12/31/2008' OR '1'='1" << false << "NULL";
}

void tst_modMirraneMiscs::sqlDateOrNull()
{
    QFETCH(QString, value);
    QFETCH(bool, withComma);
    QFETCH(QString, expected);

    QCOMPARE(SqlDateOrNull(value, withComma), expected);
}

void tst_modMirraneMiscs::buildConnectionString_plain()
{
    ConnectionSettings settings{u"(local)"_qs, u"PAYROLL_HOSPITAL"_qs, u"hr_clerk"_qs, u"Pw-2008.x"_qs};
    // The keys come in a fixed order, each ending with a semicolon.
    QCOMPARE(BuildConnectionString(settings),
        u"provider=sqlOLEdb;Server=(local);Database=PAYROLL_HOSPITAL;UID=hr_clerk;PWD=Pw-2008.x;"_qs);

    settings.ServerPassword.clear();
    // An empty password still writes its key, as "PWD=;".
    QCOMPARE(BuildConnectionString(settings),
        u"provider=sqlOLEdb;Server=(local);Database=PAYROLL_HOSPITAL;UID=hr_clerk;PWD=;"_qs);
}

// Values containing semicolons, equals signs, braces, quotes or blanks at the ends; the exact text
// is not fixed, only that it parses back to the values given.
void tst_modMirraneMiscs::buildConnectionString_awkwardValues_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    QTest::newRow("password adds a key") << "(local)"
                                         << "PAYROLL"
                                         << "hr_clerk"
                                         << "a;UID=x";
    QTest::newRow("password with braces") << "(local)"
                                          << "PAYROLL"
                                          << "hr_clerk"
                                          << "{a}}b;";
    QTest::newRow("password with quotes") << "(local)"
                                          << "PAYROLL"
                                          << "hr_clerk"
                                          << "it's \"q\"";
    QTest::newRow("password with blanks at the ends") << "(local)"
                                                      << "PAYROLL"
                                                      << "hr_clerk"
                                                      << " pw ";
    QTest::newRow("server adds a key") << "srv;Database=other"
                                       << "PAYROLL"
                                       << "hr_clerk"
                                       << "pw";
    QTest::newRow("user with equals") << "(local)"
                                      << "PAYROLL"
                                      << "a=b"
                                      << "pw";
}

void tst_modMirraneMiscs::buildConnectionString_awkwardValues()
{
    QFETCH(QString, server);
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(QString, password);

    // The braced list follows the order server, database, user, password, the order of
    // ConnectionSettings.
    const QString text = BuildConnectionString({server, database, user, password});

    const std::optional<ConnStr::Pairs> pairs = ConnStr::parse(text);
    // On failure the message shows the string that did not parse.
    QVERIFY2(pairs.has_value(), qPrintable(text));
    const ConnStr::Pairs expected{
        {u"provider"_qs, u"sqlOLEdb"_qs},
        {u"Server"_qs, server},
        {u"Database"_qs, database},
        {u"UID"_qs, user},
        {u"PWD"_qs, password},
    };
    // Exactly the five keys with the original values: a value that split into extra keys or lost
    // its outer blanks would fail here.
    QCOMPARE(*pairs, expected);
}

void tst_modMirraneMiscs::showMessage_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    // The answer the scripted dialog gives; ShowMessage must return it unchanged.
    QTest::addColumn<int>("answer");

    QTest::newRow("ok only") << "Record saved." << 0 << "Employees" << 1;
    QTest::newRow("information") << "Done." << 64 << "Payroll" << 1;
    QTest::newRow("critical") << "The program cannot start." << 16 << "Mirrane" << 1;
    QTest::newRow("yes/no/cancel, cancel") << "Save changes?" << 19 << "Employees" << 2;
    QTest::newRow("question yes/no, yes") << "Delete this record?" << 36 << "Employees" << 6;
    QTest::newRow("information yes/no, no") << "Print now?" << 68 << "Reports" << 7;
}

void tst_modMirraneMiscs::showMessage()
{
    QFETCH(QString, prompt);
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(int, answer);

    Ui::ScriptedDialogs dialogs;
    // Declared after dialogs so that it is destroyed before dialogs at the end of the test.
    Ui::ScriptedDialogs::Install installed(dialogs);
    // Exactly one answer is queued; pendingAnswers being 0 afterwards shows that exactly one
    // message used it.
    dialogs.answerMessage(answer);

    QCOMPARE(ShowMessage(prompt, style, title), answer);

    // One message record with the prompt, style and title as passed, and no unexpected dialog.
    const QList<Ui::ScriptedDialogs::Record> expected{{Ui::ScriptedDialogs::Kind::Message, prompt, style, title}};
    QCOMPARE(dialogs.records(), expected);
    QCOMPARE(dialogs.unexpected(), QStringList());
    QCOMPARE(dialogs.pendingAnswers(), 0);
}

void tst_modMirraneMiscs::menuPicture()
{
    // With no source set, every key gives a null pixmap.
    QVERIFY(GetMenuPicture(u"Employees"_qs).isNull());

    QPixmap employees(16, 16);
    employees.fill(Qt::red);
    const QHash<QString, QPixmap> imageList{{u"Employees"_qs, employees}};
    // The lambda holds its own copy of the hash, so the source stays valid after this scope.
    SetMenuPictures([imageList](const QString &key) { return imageList.value(key); });

    const QPixmap found = GetMenuPicture(u"Employees"_qs);
    QVERIFY(!found.isNull());
    // An equal cache key shows that the same pixmap comes back, not a redrawn one.
    QCOMPARE(found.cacheKey(), employees.cacheKey());
    QVERIFY(GetMenuPicture(u"Payroll"_qs).isNull());
    QVERIFY(GetMenuPicture(QString()).isNull());

    // An empty function goes back to null pictures for every key.
    SetMenuPictures({});
    QVERIFY(GetMenuPicture(u"Employees"_qs).isNull());
}

void tst_modMirraneMiscs::centerBackgroundPosition_data()
{
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<int>("mainHeight");
    QTest::addColumn<int>("backWidth");
    QTest::addColumn<int>("backHeight");
    QTest::addColumn<int>("menuHeight");
    QTest::addColumn<QPoint>("expected");

    // Twips: x = (mainWidth - backWidth) / 2 and y = (mainHeight - backHeight) / 2 - menuHeight;
    // for example (9000 - 4000) / 2 - 300 = 2200.
    QTest::newRow("even") << 12000 << 9000 << 6000 << 4000 << 0 << QPoint(3000, 2500);
    QTest::newRow("menu raises it") << 12000 << 9000 << 6000 << 4000 << 300 << QPoint(3000, 2200);
    // x.5 halves: the remainder is dropped, whichever way rounding would go.
    QTest::newRow("odd difference, even half") << 12001 << 9001 << 6000 << 4000 << 0 << QPoint(3000, 2500);
    QTest::newRow("odd difference, odd half") << 12003 << 9003 << 6000 << 4000 << 0 << QPoint(3001, 2501);
    QTest::newRow("taller background") << 12000 << 4000 << 6000 << 5000 << 300 << QPoint(3000, -800);
    // Division truncates toward zero: (5000 - 7001) / 2 = -1000 and (4000 - 5001) / 2 = -500.
    QTest::newRow("larger, odd, toward zero") << 5000 << 4000 << 7001 << 5001 << 0 << QPoint(-1000, -500);
    // Results are clamped to 16 bits: x = 50000 becomes 32767 and y = -50000 becomes -32768.
    QTest::newRow("beyond 16 bits") << 100000 << 0 << 0 << 100000 << 0 << QPoint(32767, -32768);
    // The subtraction of the menu is clamped too: 0 - 40000 gives -32768.
    QTest::newRow("menu beyond 16 bits") << 0 << 0 << 0 << 0 << 40000 << QPoint(0, -32768);
}

void tst_modMirraneMiscs::centerBackgroundPosition()
{
    QFETCH(int, mainWidth);
    QFETCH(int, mainHeight);
    QFETCH(int, backWidth);
    QFETCH(int, backHeight);
    QFETCH(int, menuHeight);
    QFETCH(QPoint, expected);

    QCOMPARE(CenterBackgroundPosition(mainWidth, mainHeight, backWidth, backHeight, menuHeight), expected);
}

void tst_modMirraneMiscs::centerBackground_data()
{
    QTest::addColumn<QSize>("mainSize");
    QTest::addColumn<QSize>("backSize");
    QTest::addColumn<int>("menuHeightTwips");
    QTest::addColumn<QPoint>("expected");

    // At 96 DPI a pixel is 15 twips.
    QTest::newRow("centred") << QSize(800, 600) << QSize(200, 100) << 0 << QPoint(300, 250);
    QTest::newRow("menu of 20 pixels") << QSize(800, 600) << QSize(200, 100) << 300 << QPoint(300, 230);
    // 801 pixels are 12015 twips; (12015 - 3000) / 2 = 4507 twips is about 300.5 pixels and lands
    // on 300.
    QTest::newRow("odd pixel difference") << QSize(801, 601) << QSize(200, 100) << 0 << QPoint(300, 250);
    QTest::newRow("taller background") << QSize(800, 600) << QSize(200, 700) << 300 << QPoint(300, -70);
}

void tst_modMirraneMiscs::centerBackground()
{
    QFETCH(QSize, mainSize);
    QFETCH(QSize, backSize);
    QFETCH(int, menuHeightTwips);
    QFETCH(QPoint, expected);

    QWidget mainWindow;
    mainWindow.resize(mainSize);
    auto *background = new QWidget(&mainWindow);
    // Starting at (5, 7) shows that the position is set by the call, not left where it was.
    background->setGeometry(QRect(QPoint(5, 7), backSize));
    // Skipped after the widgets are built, because their logical DPI is what decides the twip
    // conversion.
    if (mainWindow.logicalDpiX() != 96 || mainWindow.logicalDpiY() != 96)
        QSKIP("the expected positions are for a 96 DPI screen");

    CenterBackground(&mainWindow, background, menuHeightTwips);

    QCOMPARE(background->pos(), expected);
    // Only the background's position may change; its size and the main window's size stay the
    // same.
    QCOMPARE(background->size(), backSize);
    QCOMPARE(mainWindow.size(), mainSize);
}

// As in the grid tests, the moc include is needed because the Q_OBJECT class is declared in this
// .cpp.
QTEST_MAIN(tst_modMirraneMiscs)
#include "tst_modMirraneMiscs.moc"
