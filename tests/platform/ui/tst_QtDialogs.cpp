/*
 * Tests QtDialogs, the Qt implementation behind Dialogs::instance(). messageLayout turns a style
 * number into buttons, a default button, an escape button and an icon, and messages are answered
 * with real key presses and clicks. message blocks in a modal loop, so whenBoxShows polls on a
 * timer for the active modal message box. The poll's action records what the box shows and then
 * presses a key or clicks a button, and the recorded values are compared once message returns.
 */
#include "../../support/ClerkInput.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Ui;

class TestQtDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutOfStyle_data();
    void layoutOfStyle();
    void messageAnswers_data();
    void messageAnswers();
};

void TestQtDialogs::layoutOfStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QMessageBox::StandardButton>("escapeButton");
    QTest::addColumn<QMessageBox::Icon>("icon");

    // These are typed as StandardButtons flags, so QCOMPARE against layout.buttons compares flags
    // rather than plain integers.
    const QMessageBox::StandardButtons ok = QMessageBox::Ok;
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::StandardButtons yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

    QTest::newRow("0 plain OK") << 0 << ok << QMessageBox::Ok << QMessageBox::Ok << QMessageBox::NoIcon;
    QTest::newRow("16 critical OK") << 16 << ok << QMessageBox::Ok << QMessageBox::Ok << QMessageBox::Critical;
    QTest::newRow("48 warning OK") << 48 << ok << QMessageBox::Ok << QMessageBox::Ok << QMessageBox::Warning;
    QTest::newRow("64 information OK") << 64 << ok << QMessageBox::Ok << QMessageBox::Ok << QMessageBox::Information;
    QTest::newRow("4 Yes/No") << 4 << yesNo << QMessageBox::Yes << QMessageBox::No << QMessageBox::NoIcon;
    QTest::newRow("36 question Yes/No") << 36 << yesNo << QMessageBox::Yes << QMessageBox::No << QMessageBox::Question;
    QTest::newRow("52 warning Yes/No") << 52 << yesNo << QMessageBox::Yes << QMessageBox::No << QMessageBox::Warning;
    QTest::newRow("68 information Yes/No")
        << 68 << yesNo << QMessageBox::Yes << QMessageBox::No << QMessageBox::Information;
    // Once a Cancel button is offered, Escape maps to Cancel instead of No.
    QTest::newRow("3 Yes/No/Cancel") << 3 << yesNoCancel << QMessageBox::Yes << QMessageBox::Cancel
                                     << QMessageBox::NoIcon;
    QTest::newRow("19 critical Yes/No/Cancel")
        << 19 << yesNoCancel << QMessageBox::Yes << QMessageBox::Cancel << QMessageBox::Critical;
    QTest::newRow("35 question Yes/No/Cancel")
        << 35 << yesNoCancel << QMessageBox::Yes << QMessageBox::Cancel << QMessageBox::Question;
}

void TestQtDialogs::layoutOfStyle()
{
    QFETCH(int, style);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QMessageBox::StandardButton, escapeButton);
    QFETCH(QMessageBox::Icon, icon);

    const QtDialogs::MessageLayout layout = QtDialogs::messageLayout(style);
    QCOMPARE(layout.buttons, buttons);
    QCOMPARE(layout.defaultButton, defaultButton);
    QCOMPARE(layout.escapeButton, escapeButton);
    QCOMPARE(layout.icon, icon);
}

namespace {

// Runs `act` on the message box once it is up (exec() is running by then).
void whenBoxShows(const std::function<void(QMessageBox *)> &act)
{
    // The timer has no parent; it deletes itself through deleteLater once the box is found.
    auto *poll = new QTimer;
    poll->setInterval(10);
    // poll and act are captured by value because whenBoxShows returns long before the box appears.
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // On early ticks there may be no modal widget yet, or it may not be visible yet, so
        // polling continues.
        if (!box || !box->isVisible())
            return;
        // Stopping before act runs prevents a later tick from acting on the same box a second
        // time.
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start();
}

} // namespace

void TestQtDialogs::messageAnswers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key"); // 0: click `button` instead
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<int>("answer");

    QTest::newRow("OK clicked") << 64 << 0 << QMessageBox::Ok << Msg::AnswerOk;
    // On a box with only OK, Escape still answers Ok.
    QTest::newRow("OK box, Escape") << 0 << int(Qt::Key_Escape) << QMessageBox::NoButton << Msg::AnswerOk;
    QTest::newRow("Yes clicked") << 36 << 0 << QMessageBox::Yes << Msg::AnswerYes;
    QTest::newRow("No clicked") << 36 << 0 << QMessageBox::No << Msg::AnswerNo;
    QTest::newRow("Yes/No, Escape") << 36 << int(Qt::Key_Escape) << QMessageBox::NoButton << Msg::AnswerNo;
    // Return presses the default button, which for style 4 is Yes.
    QTest::newRow("Yes/No, Enter takes Yes") << 4 << int(Qt::Key_Return) << QMessageBox::NoButton << Msg::AnswerYes;
    QTest::newRow("Cancel clicked") << 19 << 0 << QMessageBox::Cancel << Msg::AnswerCancel;
    QTest::newRow("Yes/No/Cancel, Escape") << 19 << int(Qt::Key_Escape) << QMessageBox::NoButton << Msg::AnswerCancel;
}

void TestQtDialogs::messageAnswers()
{
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(int, answer);

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Captures by reference are safe here because the lambda runs inside message's modal loop,
    // before message returns and the comparisons run.
    whenBoxShows([&](QMessageBox *box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        // A key of 0 means the row clicks `button` instead of pressing a key.
        if (key)
            QTest::keyClick(box, Qt::Key(key));
        else
            ClerkInput::clickButton(box->button(button));
    });

    // The default service is the Qt one.
    QCOMPARE(
        Dialogs::instance().message(QStringLiteral("Post the payroll?"), style, QStringLiteral("Payroll")), answer);
    QCOMPARE(text, QStringLiteral("Post the payroll?"));
    QCOMPARE(title, QStringLiteral("Payroll"));
    // The box must show the icon and buttons that messageLayout reports, which ties this test to
    // layoutOfStyle.
    QCOMPARE(icon, QtDialogs::messageLayout(style).icon);
    QCOMPARE(buttons, QtDialogs::messageLayout(style).buttons);
}

QTEST_MAIN(TestQtDialogs)
#include "tst_QtDialogs.moc"
