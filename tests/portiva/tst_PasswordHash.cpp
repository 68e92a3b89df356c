#include "portiva/PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QTest>

using Portiva::PasswordHash;

class tst_PasswordHash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newHashesAreSaltedAndVerify_data();
    void newHashesAreSaltedAndVerify();
    void hashOfAnEarlierWorkFactorStillVerifies();
    void damagedHashMatchesNothing_data();
    void damagedHashMatchesNothing();
};

void tst_PasswordHash::newHashesAreSaltedAndVerify_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("ascii") << QStringLiteral("Correct horse 7!");
    QTest::newRow("non-latin") << QStringLiteral(u"pässwörd-Ωμέγα");
    QTest::newRow("with separator") << QStringLiteral("a$b$c$d");
}

void tst_PasswordHash::newHashesAreSaltedAndVerify()
{
    QFETCH(QString, password);
    const QString first = PasswordHash::create(password);
    const QString second = PasswordHash::create(password);

    const QStringList parts = first.split(QLatin1Char('$'));
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts.at(0), QStringLiteral("pbkdf2-sha256"));
    QVERIFY(parts.at(1).toInt() >= 210000);
    QCOMPARE(QByteArray::fromBase64(parts.at(2).toLatin1()).size(), 16);
    QCOMPARE(QByteArray::fromBase64(parts.at(3).toLatin1()).size(), 32);
    QVERIFY(!first.contains(password));

    // A fresh salt each time: the same password never gives the same text.
    QVERIFY(first != second);
    QVERIFY(first.split(QLatin1Char('$')).at(2) != second.split(QLatin1Char('$')).at(2));

    QVERIFY(PasswordHash::verify(password, first));
    QVERIFY(PasswordHash::verify(password, second));
    QVERIFY(!PasswordHash::verify(password + QLatin1Char('x'), first));
    QVERIFY(!PasswordHash::verify(password.chopped(1), first));
    QVERIFY(!PasswordHash::verify(QString(), first));
}

void tst_PasswordHash::hashOfAnEarlierWorkFactorStillVerifies()
{
    // Stored hashes keep their own iteration count, so raising the count for new
    // hashes does not lock out existing accounts.
    const QByteArray salt("0123456789abcdef");
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "older", salt, 1000, 32);
    const QString stored = QStringLiteral("pbkdf2-sha256$1000$%1$%2")
                               .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
    QVERIFY(PasswordHash::verify(QStringLiteral("older"), stored));
    QVERIFY(!PasswordHash::verify(QStringLiteral("Older"), stored));
}

void tst_PasswordHash::damagedHashMatchesNothing_data()
{
    QTest::addColumn<QString>("stored");

    const QString password = QStringLiteral("Correct horse 7!");
    const QString good = PasswordHash::create(password);
    const QStringList parts = good.split(QLatin1Char('$'));
    const auto with = [&](int index, const QString &part) {
        QStringList changed = parts;
        changed[index] = part;
        return changed.join(QLatin1Char('$'));
    };
    QString flipped = parts.at(3);
    flipped[0] = flipped.at(0) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

    QTest::newRow("none") << QString();
    QTest::newRow("the password in the clear") << password;
    QTest::newRow("other method") << with(0, QStringLiteral("pbkdf2-sha1"));
    QTest::newRow("zero iterations") << with(1, QStringLiteral("0"));
    QTest::newRow("negative iterations") << with(1, QStringLiteral("-210000"));
    QTest::newRow("iterations not a number") << with(1, QStringLiteral("many"));
    QTest::newRow("salt not base64") << with(2, QStringLiteral("!!!"));
    QTest::newRow("empty key") << with(3, QString());
    QTest::newRow("other key") << with(3, flipped);
    QTest::newRow("key cut short") << with(
        3, QString::fromLatin1(QByteArray::fromBase64(parts.at(3).toLatin1()).chopped(1).toBase64()));
    QTest::newRow("part missing") << parts.mid(0, 3).join(QLatin1Char('$'));
    QTest::newRow("part added") << good + QStringLiteral("$x");
}

void tst_PasswordHash::damagedHashMatchesNothing()
{
    QFETCH(QString, stored);
    QVERIFY(!PasswordHash::verify(QStringLiteral("Correct horse 7!"), stored));
}

QTEST_GUILESS_MAIN(tst_PasswordHash)
#include "tst_PasswordHash.moc"
