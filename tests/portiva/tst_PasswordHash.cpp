/*
 * Checks PasswordHash from the outside, always through its three calls: create, verify and
 * needsRehash. New hashes must be argon2id strings in the '$'-separated form, with a fresh salt
 * and at least the expected limits. Strings that OldHashes builds in the earlier PBKDF2 form, or
 * with other libsodium limits, must still verify and report whether they need a rehash. Damaged
 * stored strings must match no password. Each test slot has a _data slot whose rows QTest passes
 * in through QFETCH, so every check runs once per row.
 */
#include "OldHashes.h"

#include "portiva/PasswordHash.h"

#include <QTest>

using Portiva::PasswordHash;

namespace {

// Shared password for the rows; the near misses below drop its final '!' or lower its first
// letter.
const QString kPassword = QStringLiteral("Correct horse 7!");
// Bytes in one mebibyte, 1 << 20 = 1048576; OldHashes::sodium takes its memory limit in bytes, so
// 64 * kMiB appears as m=65536 (KiB) in the stored string.
constexpr size_t kMiB = size_t(1) << 20;

} // namespace

class tst_PasswordHash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newHashesAreSaltedArgon2idAndVerify_data();
    void newHashesAreSaltedArgon2idAndVerify();
    void hashesOfEarlierVersionsStillVerify_data();
    void hashesOfEarlierVersionsStillVerify();
    void earlierPbkdf2HashesVerifyForAnyPasswordAndSalt_data();
    void earlierPbkdf2HashesVerifyForAnyPasswordAndSalt();
    void damagedHashMatchesNothing_data();
    void damagedHashMatchesNothing();
};

// Rows cover ASCII, characters outside Latin-1 (hashed as UTF-8 bytes) and a password that holds
// '$', the separator of the stored string.
void tst_PasswordHash::newHashesAreSaltedArgon2idAndVerify_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("ascii") << kPassword;
    QTest::newRow("non-latin") << QStringLiteral(u"pässwörd-Ωμέγα");
    QTest::newRow("with separator") << QStringLiteral("a$b$c$d");
}

void tst_PasswordHash::newHashesAreSaltedArgon2idAndVerify()
{
    QFETCH(QString, password);
    const QString first = PasswordHash::create(password);
    const QString second = PasswordHash::create(password);

    // Argon2id with at least libsodium's interactive limits (64 MiB, 2 passes).
    const QStringList parts = first.split(QLatin1Char('$'));
    // A string of the form '$argon2id$v=19$m=..,t=..,p=..$salt$hash' splits into six parts, the
    // first empty because the string starts with '$'; a '$' in the password must not add parts.
    QCOMPARE(parts.size(), 6);
    QCOMPARE(parts.at(1), QStringLiteral("argon2id"));
    QCOMPARE(parts.at(2), QStringLiteral("v=19"));
    // The limits part is 'm=<KiB>,t=<passes>,p=<lanes>', so 65536 here is 64 MiB.
    const QStringList limits = parts.at(3).split(QLatin1Char(','));
    QCOMPARE(limits.size(), 3);
    QVERIFY(limits.at(0).startsWith(QLatin1String("m=")) && limits.at(0).mid(2).toULongLong() >= 65536);
    QVERIFY(limits.at(1).startsWith(QLatin1String("t=")) && limits.at(1).mid(2).toULongLong() >= 2);
    QVERIFY(!first.contains(password));
    QVERIFY(!PasswordHash::needsRehash(first));

    // A fresh salt each time: the same password never gives the same text.
    QVERIFY(first != second);
    // Part 4 is the base64 salt; comparing it on its own shows that the difference lies in the
    // salt, not only in the hash.
    QVERIFY(parts.at(4) != second.split(QLatin1Char('$')).at(4));

    QVERIFY(PasswordHash::verify(password, first));
    QVERIFY(PasswordHash::verify(password, second));
    // Near misses: one character added, the last one dropped with chopped(1), and an empty
    // password.
    QVERIFY(!PasswordHash::verify(password + QLatin1Char('x'), first));
    QVERIFY(!PasswordHash::verify(password.chopped(1), first));
    QVERIFY(!PasswordHash::verify(QString(), first));
}

void tst_PasswordHash::hashesOfEarlierVersionsStillVerify_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("needsRehash");

    // Stored hashes keep their own method and limits, so raising the limits for new
    // hashes locks nobody out; lower ones are replaced at the next log-in.
    QTest::newRow("pbkdf2, 210000 iterations") << OldHashes::pbkdf2(kPassword) << true;
    // 1000 iterations is far below the default of 210000, so this row verifies only if the count
    // written in the string drives verification.
    QTest::newRow("pbkdf2, 1000 iterations") << OldHashes::pbkdf2(kPassword, 1000) << true;
    // Fewer passes (1), less memory (8 MiB) and the argon2i variant are expected to need a rehash;
    // 3 passes at 64 MiB is above the minimum and is kept.
    QTest::newRow("argon2id, fewer passes") << OldHashes::sodium(kPassword, 1, 64 * kMiB) << true;
    QTest::newRow("argon2id, less memory") << OldHashes::sodium(kPassword, 2, 8 * kMiB) << true;
    QTest::newRow("argon2i") << OldHashes::sodium(kPassword, 3, 32 * kMiB, crypto_pwhash_ALG_ARGON2I13) << true;
    QTest::newRow("argon2id, more passes") << OldHashes::sodium(kPassword, 3, 64 * kMiB) << false;
    // A string from create itself is the baseline, and it must need no rehash.
    QTest::newRow("argon2id, current") << PasswordHash::create(kPassword) << false;
}

void tst_PasswordHash::hashesOfEarlierVersionsStillVerify()
{
    QFETCH(QString, stored);
    QFETCH(bool, needsRehash);
    QVERIFY(PasswordHash::verify(kPassword, stored));
    // The trailing '!' dropped, then the first letter lowered: both must fail for every kind of
    // stored string.
    QVERIFY(!PasswordHash::verify(QStringLiteral("Correct horse 7"), stored));
    QVERIFY(!PasswordHash::verify(QStringLiteral("correct horse 7!"), stored));
    QCOMPARE(PasswordHash::needsRehash(stored), needsRehash);
}

void tst_PasswordHash::earlierPbkdf2HashesVerifyForAnyPasswordAndSalt_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");

    // HMAC keys up to one SHA-256 block are padded, longer ones hashed first.
    QTest::newRow("empty password") << QString() << QByteArray("0123456789abcdef") << 1000;
    // One and two iterations check the first HMAC round alone and the XOR of the first two, where
    // a miscount in the round loop shows up.
    QTest::newRow("one round") << kPassword << QByteArray("0123456789abcdef") << 1;
    QTest::newRow("two rounds") << kPassword << QByteArray("0123456789abcdef") << 2;
    // 64 bytes is exactly one SHA-256 block, so HMAC pads that key; 65 bytes must first be hashed
    // down to 32, so this pair covers both branches.
    QTest::newRow("password of a whole block") << QString(64, QLatin1Char('p')) << QByteArray("salt") << 500;
    QTest::newRow("password past a block") << QString(65, QLatin1Char('p')) << QByteArray("salt") << 500;
    // 40 copies of U+03A9 are 80 UTF-8 bytes, past one block, so the key must be taken from the
    // UTF-8 bytes and not from the 40 characters.
    QTest::newRow("long non-latin password") << QString(40, QChar(0x03A9)) << QByteArray("salt") << 500;
    QTest::newRow("long salt") << kPassword << QByteArray(100, 's') << 500;
    // A salt holding zero and high bytes, which has to pass through base64 in both directions
    // without loss.
    QTest::newRow("binary salt") << kPassword << QByteArray::fromHex("00ff0010fe") << 500;
}

void tst_PasswordHash::earlierPbkdf2HashesVerifyForAnyPasswordAndSalt()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    // Made with Qt's PBKDF2, so PasswordHash is checked against a separate implementation.
    const QString stored = OldHashes::pbkdf2(password, iterations, salt);
    QVERIFY(PasswordHash::verify(password, stored));
    QVERIFY(!PasswordHash::verify(password + QLatin1Char('x'), stored));
    QVERIFY(!PasswordHash::verify(QStringLiteral("Correct horse 7"), stored));
    // Every PBKDF2 string needs a rehash, whatever its count or salt.
    QVERIFY(PasswordHash::needsRehash(stored));
    // The same password under another salt or round count gives another key.
    QVERIFY(!PasswordHash::verify(password,
        OldHashes::pbkdf2(password, iterations + 1, salt)
            .replace(QStringLiteral("$%1$").arg(iterations + 1), QStringLiteral("$%1$").arg(iterations))));
}

// Each row is a stored string that must not verify kPassword, even when it was made from a hash of
// kPassword.
void tst_PasswordHash::damagedHashMatchesNothing_data()
{
    QTest::addColumn<QString>("stored");

    // Replaces the '$'-separated part at the given index and joins the parts again, leaving the
    // others untouched.
    const auto damage = [](const QString &hash, int index, const QString &part) {
        QStringList parts = hash.split(QLatin1Char('$'));
        parts[index] = part;
        return parts.join(QLatin1Char('$'));
    };
    // Sets the first character to 'A', or to 'B' if it already is 'A', so the text always changes
    // and stays valid base64.
    const auto flipFirst = [](QString text) {
        text[0] = text.at(0) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        return text;
    };

    // The PBKDF2 string has four parts: method, iterations, salt and key.
    const QString old = OldHashes::pbkdf2(kPassword, 1000);
    const QStringList oldParts = old.split(QLatin1Char('$'));
    QTest::newRow("none") << QString();
    QTest::newRow("the password in the clear") << kPassword;
    QTest::newRow("pbkdf2: other method") << damage(old, 0, QStringLiteral("pbkdf2-sha1"));
    // A zero, a negative and a non-numeric count.
    QTest::newRow("pbkdf2: zero iterations") << damage(old, 1, QStringLiteral("0"));
    QTest::newRow("pbkdf2: negative iterations") << damage(old, 1, QStringLiteral("-1000"));
    QTest::newRow("pbkdf2: iterations not a number") << damage(old, 1, QStringLiteral("many"));
    QTest::newRow("pbkdf2: salt not base64") << damage(old, 2, QStringLiteral("!!!"));
    QTest::newRow("pbkdf2: empty key") << damage(old, 3, QString());
    QTest::newRow("pbkdf2: other key") << damage(old, 3, flipFirst(oldParts.at(3)));
    // Decodes the key, drops its last byte and encodes it again, giving valid base64 for a 31-byte
    // key in place of 32 bytes.
    QTest::newRow("pbkdf2: key cut short")
        << damage(old, 3, QString::fromLatin1(QByteArray::fromBase64(oldParts.at(3).toLatin1()).chopped(1).toBase64()));
    // Only the method, the count and the salt, with no key.
    QTest::newRow("pbkdf2: part missing") << oldParts.mid(0, 3).join(QLatin1Char('$'));
    QTest::newRow("pbkdf2: part added") << old + QStringLiteral("$x");

    // In the argon2id string, index 0 is the empty part before the leading '$', so indices 1 to 5
    // are the method, version, limits, salt and hash.
    const QString good = PasswordHash::create(kPassword);
    const QStringList parts = good.split(QLatin1Char('$'));
    QTest::newRow("argon2id: other method") << damage(good, 1, QStringLiteral("argon2x"));
    QTest::newRow("argon2id: memory not a number") << damage(good, 3, QStringLiteral("m=lots,t=2,p=1"));
    QTest::newRow("argon2id: other salt") << damage(good, 4, flipFirst(parts.at(4)));
    QTest::newRow("argon2id: other hash") << damage(good, 5, flipFirst(parts.at(5)));
    // The last base64 character of the hash removed.
    QTest::newRow("argon2id: hash cut short") << good.chopped(1);
    QTest::newRow("argon2id: part missing") << parts.mid(0, 5).join(QLatin1Char('$'));
    QTest::newRow("argon2id: text added") << good + QStringLiteral("$x");
    // 200 extra characters appended to the hash part, making the string much longer than a real
    // one.
    QTest::newRow("argon2id: too long") << good + QString(200, QLatin1Char('A'));
    // A non-ASCII first character in the salt.
    QTest::newRow("argon2id: not ascii") << damage(good, 4, QStringLiteral(u"é") + parts.at(4).mid(1));
}

void tst_PasswordHash::damagedHashMatchesNothing()
{
    QFETCH(QString, stored);
    QVERIFY(!PasswordHash::verify(kPassword, stored));
}

// Needs only a core application, because nothing here shows a widget.
QTEST_GUILESS_MAIN(tst_PasswordHash)
#include "tst_PasswordHash.moc"
