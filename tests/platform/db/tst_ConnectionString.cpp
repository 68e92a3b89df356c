/*
 * Checks that Db::ConnectionString::build writes key=value pairs joined by semicolons and quotes
 * awkward values. It also checks that parse reads that text back into the same pairs, and that it
 * returns nothing for malformed text.
 */
#include "platform/db/ConnectionString.h"

#include <QTest>

using namespace Db;

class tst_ConnectionString : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void malformed_data();
    void malformed();
};

using Pairs = ConnectionString::Pairs;

void tst_ConnectionString::roundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("text");

    // Every row shares the same leading pairs; only the password value and its quoting vary.
    const QString head = QStringLiteral("provider=sqlOLEdb;Server=(local);Database=PAYROLL_HOSPITAL;UID=sa;PWD=");
    QTest::newRow("plain") << QStringLiteral("secret") << head + QStringLiteral("secret;");
    QTest::newRow("empty") << QString() << head + QStringLiteral(";");
    // A value holding a semicolon, an equals sign, quotes or outer blanks is wrapped in braces, so
    // parse keeps it as one value instead of reading a new key.
    QTest::newRow("semicolon adds no key") << QStringLiteral("a;UID=x") << head + QStringLiteral("{a;UID=x};");
    QTest::newRow("equals") << QStringLiteral("a=b") << head + QStringLiteral("{a=b};");
    // A closing brace inside a braced value is doubled: }{x} is written {}}{x}}}.
    QTest::newRow("braces doubled") << QStringLiteral("}{x}") << head + QStringLiteral("{}}{x}}};");
    QTest::newRow("quotes") << QStringLiteral("it's \"q\"") << head + QStringLiteral("{it's \"q\"};");
    QTest::newRow("outer blanks") << QStringLiteral(" pw ") << head + QStringLiteral("{ pw };");
}

void tst_ConnectionString::roundTrip()
{
    QFETCH(QString, password);
    QFETCH(QString, text);

    const Pairs pairs = {{"provider", "sqlOLEdb"}, {"Server", "(local)"}, {"Database", "PAYROLL_HOSPITAL"},
        {"UID", "sa"}, {"PWD", password}};
    QCOMPARE(ConnectionString::build(pairs), text);

    const auto parsed = ConnectionString::parse(text);
    QVERIFY(parsed);
    QCOMPARE(*parsed, pairs);
    // value finds keys without regard to case: uid finds UID.
    QCOMPARE(ConnectionString::value(*parsed, QStringLiteral("uid")), QStringLiteral("sa"));
    QCOMPARE(ConnectionString::value(*parsed, QStringLiteral("pwd")), password);
}

void tst_ConnectionString::malformed_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unclosed brace") << QStringLiteral("PWD={abc;");
    QTest::newRow("text after brace") << QStringLiteral("PWD={abc}x;");
    QTest::newRow("part without equals") << QStringLiteral("Server=a;junk;");
    QTest::newRow("empty key") << QStringLiteral("=x;");
}

void tst_ConnectionString::malformed()
{
    QFETCH(QString, text);
    QVERIFY(!ConnectionString::parse(text));
}

QTEST_GUILESS_MAIN(tst_ConnectionString)
#include "tst_ConnectionString.moc"
