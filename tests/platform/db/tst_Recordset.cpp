/*
 * Builds Db::Recordset objects from column names and rows of QVariant values, then checks every
 * cell through valueAt and textAt. The last column of each row is checked again through a copied
 * cursor that steps with eof and moveNext and looks columns up by name.
 */
#include "platform/db/Recordset.h"

#include <QDate>
#include <QTest>

// A record set gives back every value it was built from: its type, whether it is NULL,
// the value itself and its text, whatever the text's length or characters, the row's
// width or how many rows the set holds.
class tst_Recordset : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valuesComeBackAsBuilt_data();
    void valuesComeBackAsBuilt();
};

namespace {

// Names the columns C0, C1, and so on, so the cursor checks can find the last one by name.
QStringList columnNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("C%1").arg(i);
    return names;
}

// A null QVariant that still has the QString type, so the tests can tell a null text from an empty
// one and from a value of another type.
const QVariant kNullText{QMetaType::fromType<QString>()};

} // namespace

void tst_Recordset::valuesComeBackAsBuilt_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QVariantList>>("rows");

    const QString latin1Long(100 * 1024, u'\u00e9');
    QString wideLong(70 * 1024, u'x');
    wideLong.back() = u'\u20ac'; // the one character beyond Latin-1 comes last
    QTest::newRow("texts of many kilobytes between short rows")
        << 3
        << QList<QVariantList>{QVariantList{1, QStringLiteral("A"), QStringLiteral("B")},
               QVariantList{2, latin1Long, wideLong}, QVariantList{3, wideLong, latin1Long},
               QVariantList{4, latin1Long.repeated(2), QStringLiteral("C")},
               QVariantList{5, QStringLiteral("D"), QStringLiteral("E")}};

    QTest::newRow("a null beside an empty text")
        << 4
        << QList<QVariantList>{QVariantList{kNullText, QStringLiteral(""), kNullText, QStringLiteral("")},
               QVariantList{QStringLiteral(""), kNullText, 0, QStringLiteral("")}};

    QTest::newRow("characters beyond ASCII")
        << 5
        << QList<QVariantList>{
               QVariantList{QStringLiteral("Pe\u00f1a"), QStringLiteral("\u00ff"), QStringLiteral("\u0100"),
                   QStringLiteral("Ma\u00f1o \u65e5\u672c \U0001F600"), QStringLiteral("\u20ac 12.50")}};

    QList<QVariantList> wide(3);
    for (int c = 0; c < 3000; ++c) {
        wide[0] << QStringLiteral("R0C%1").arg(c);
        // Every third cell of the second row is a null text and the rest are integers; the third
        // row alternates doubles and dates.
        wide[1] << (c % 3 == 0 ? kNullText : QVariant(c));
        wide[2] << (c % 2 ? QVariant(QDate(2000, 1, 1).addDays(c)) : QVariant(c * 0.25));
    }
    QTest::newRow("a very wide row") << 3000 << wide;

    // Enough rows for many blocks, a few of them too long for one.
    QList<QVariantList> many;
    for (int r = 0; r < 20000; ++r) {
        const QString name = r % 997 == 0 ? QString(90 * 1024, u'N') : QStringLiteral("EMPLOYEE %1").arg(r);
        // The shift uses r % 63 so the 64-bit value never reaches the sign bit; the byte array's
        // length cycles from 0 to 39, and every fifth row has a null text instead of a double.
        many << QVariantList{r, name, Q_INT64_C(1) << (r % 63), r % 5 ? QVariant(r / 8.0) : kNullText,
            QByteArray(r % 40, char(r)), r % 2 == 0};
    }
    QTest::newRow("many rows") << 6 << many;
}

void tst_Recordset::valuesComeBackAsBuilt()
{
    QFETCH(int, width);
    QFETCH(QList<QVariantList>, rows);

    const Db::Recordset set(columnNames(width), rows);
    QCOMPARE(set.recordCount(), int(rows.size()));
    QCOMPARE(set.rows(), rows);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < width; ++c) {
            const QVariant want = rows.at(r).at(c);
            const QVariant got = set.valueAt(r, c);
            const QString where = QStringLiteral("row %1, column %2").arg(r).arg(c);
            QVERIFY2(got.metaType() == want.metaType(), qPrintable(where));
            QVERIFY2(got.isNull() == want.isNull(), qPrintable(where));
            // Type, null-ness and value are checked separately, so an empty text cannot pass for a
            // null one.
            QVERIFY2(got == want, qPrintable(where));
            const QString text = set.textAt(r, c);
            const QString wantText = Db::Recordset::toText(want);
            QVERIFY2(text == wantText, qPrintable(where));
            // The null-ness of the two texts must match as well as their content.
            QVERIFY2(text.isNull() == wantText.isNull(), qPrintable(where));
        }
    }
    // The cursor reads the same cells by name.
    Db::Recordset cursor = set;
    for (int r = 0; !cursor.eof(); cursor.moveNext(), ++r) {
        const QVariant last = rows.at(r).at(width - 1);
        QCOMPARE(cursor.isNull(QStringLiteral("C%1").arg(width - 1)), last.isNull());
        // The name is given in lower case here and in upper case above, so lookup by name must
        // ignore case.
        QCOMPARE(cursor.text(QStringLiteral("c%1").arg(width - 1)), Db::Recordset::toText(last));
    }
}

QTEST_GUILESS_MAIN(tst_Recordset)
#include "tst_Recordset.moc"
