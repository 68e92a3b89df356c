/*
 * Tests ScriptedDialogs, a Dialogs service that answers from a script instead of showing real
 * dialogs. An Install object makes it Dialogs::instance() for its scope and restores the previous
 * service afterwards. answerMessage, answerFile, answerPick, answerModal and cancelModal queue
 * answers, and each call takes the next answer of its own kind. Every call is stored as a Record
 * of kind, prompt, style and title. A call with no usable answer is added to unexpected() and gets
 * a dismissing answer: the box's cancel answer, an empty file name, or a rejected dialog. CodeList
 * implements Pickable so that a pick answer can select a code.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace Ui;
using Kind = ScriptedDialogs::Kind;
using Record = ScriptedDialogs::Record;

namespace {

// A small pick list of codes.
class CodeList : public QDialog, public Pickable {
    Q_OBJECT

public:
    explicit CodeList(const QStringList &codes)
        : m_list(new QListWidget(this))
    {
        setWindowTitle(QStringLiteral("Departments"));
        m_list->addItems(codes);
    }

    // Only an exact match counts, so "NICU" finds nothing in a list holding "ICU", and false lets
    // the service reject the dialog.
    bool selectCode(const QString &code) override
    {
        const auto items = m_list->findItems(code, Qt::MatchExactly);
        if (items.isEmpty())
            return false;
        m_list->setCurrentItem(items.first());
        return true;
    }

    // Returns an empty string when no item is current.
    QString picked() const { return m_list->currentItem() ? m_list->currentItem()->text() : QString(); }

private:
    QListWidget *m_list;
};

} // namespace

class TestScriptedDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersInOrderAndRecordsWhatWasAsked();
    void unscriptedMessageGetsItsCancelAnswer_data();
    void unscriptedMessageGetsItsCancelAnswer();
    void unscriptedFileAndModalAreDismissed();
    void answerOfTheWrongKindIsNotUsed();
    void answerTheBoxDoesNotOfferIsReported();
    void pickSelectsTheCodeAndAccepts();
    void failedPickRejects_data();
    void failedPickRejects();
    void modalHandlerWorksTheShownDialog();
    void cancelModalRejects();
    void installRestoresThePreviousService();
};

void TestScriptedDialogs::answersInOrderAndRecordsWhatWasAsked()
{
    ScriptedDialogs dialogs;
    // install is declared after dialogs, so it is destroyed first and restores the previous
    // service while dialogs still exists.
    ScriptedDialogs::Install install(dialogs);
    dialogs.answerMessage(Msg::AnswerYes);
    dialogs.answerFile(QStringLiteral("photos/1044.jpg"));
    dialogs.answerMessage(Msg::AnswerOk);

    Dialogs &service = Dialogs::instance();
    QCOMPARE(service.message(QStringLiteral("Save the changes?"), 36, QStringLiteral("Employees")), Msg::AnswerYes);
    QCOMPARE(service.openFileName(nullptr, QStringLiteral("Select Photo"), QStringLiteral("JPEG Files (*.jpg)")),
        QStringLiteral("photos/1044.jpg"));
    QCOMPARE(service.message(QStringLiteral("Record saved."), 64, QStringLiteral("Employees")), Msg::AnswerOk);

    // A file record puts the filter in the prompt and the caption in the title, with style 0.
    const QList<Record> expected = {
        {Kind::Message, QStringLiteral("Save the changes?"), 36, QStringLiteral("Employees")},
        {Kind::File, QStringLiteral("JPEG Files (*.jpg)"), 0, QStringLiteral("Select Photo")},
        {Kind::Message, QStringLiteral("Record saved."), 64, QStringLiteral("Employees")},
    };
    QCOMPARE(dialogs.records().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(dialogs.records().at(i) == expected.at(i), qPrintable(QString::number(i)));
    QVERIFY(dialogs.unexpected().isEmpty());
    // All three queued answers were used.
    QCOMPARE(dialogs.pendingAnswers(), 0);
}

void TestScriptedDialogs::unscriptedMessageGetsItsCancelAnswer_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");

    // With no script, each box gets the answer Escape would give it: Ok, No or Cancel, matching
    // the Escape rows in the QtDialogs tests.
    QTest::newRow("OK only") << 0 << Msg::AnswerOk;
    QTest::newRow("OK with an icon") << 64 << Msg::AnswerOk;
    QTest::newRow("Yes/No") << 4 << Msg::AnswerNo;
    QTest::newRow("Yes/No question") << 36 << Msg::AnswerNo;
    QTest::newRow("Yes/No/Cancel") << 3 << Msg::AnswerCancel;
    QTest::newRow("Yes/No/Cancel critical") << 19 << Msg::AnswerCancel;
}

void TestScriptedDialogs::unscriptedMessageGetsItsCancelAnswer()
{
    QFETCH(int, style);
    QFETCH(int, answer);

    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    QCOMPARE(Dialogs::instance().message(QStringLiteral("Delete this leave?"), style, QStringLiteral("Leave")), answer);

    QCOMPARE(dialogs.records().size(), 1);
    QVERIFY(dialogs.records().first()
        == (Record{Kind::Message, QStringLiteral("Delete this leave?"), style, QStringLiteral("Leave")}));
    QCOMPARE(dialogs.unexpected().size(), 1);
    QVERIFY(dialogs.unexpected().first().contains(QStringLiteral("Delete this leave?")));
}

void TestScriptedDialogs::unscriptedFileAndModalAreDismissed()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    // An unscripted file dialog returns an empty file name.
    QCOMPARE(Dialogs::instance().openFileName(nullptr, QStringLiteral("Select Photo"), QString()), QString());

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Positions"));
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // An unscripted modal is rejected and finished; the rejected signal fires exactly once and the
    // dialog ends up hidden.
    QCOMPARE(Dialogs::instance().execModal(dialog), int(QDialog::Rejected));
    QCOMPARE(rejected.size(), 1);
    QVERIFY(!dialog.isVisible());

    QCOMPARE(dialogs.unexpected().size(), 2);
    QVERIFY(dialogs.unexpected().at(0).contains(QStringLiteral("Select Photo")));
    QVERIFY(dialogs.unexpected().at(1).contains(QStringLiteral("Positions")));
    // The modal is the second record, after the file dialog at index 0.
    QCOMPARE(dialogs.records().at(1).kind, Kind::Modal);
}

void TestScriptedDialogs::answerOfTheWrongKindIsNotUsed()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    dialogs.answerFile(QStringLiteral("a.jpg"));

    // The queued file answer does not fit a message, so the message is treated as unscripted,
    // answers Ok, and the report mentions the file answer.
    QCOMPARE(Dialogs::instance().message(QStringLiteral("Saved."), 64, QStringLiteral("HR")), Msg::AnswerOk);
    QCOMPARE(dialogs.unexpected().size(), 1);
    QVERIFY(dialogs.unexpected().first().contains(QStringLiteral("for a file")));

    // The file answer is still there for the file dialog.
    QCOMPARE(Dialogs::instance().openFileName(nullptr, QStringLiteral("Photo"), QString()), QStringLiteral("a.jpg"));
    QCOMPARE(dialogs.pendingAnswers(), 0);
}

void TestScriptedDialogs::answerTheBoxDoesNotOfferIsReported()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    dialogs.answerMessage(Msg::AnswerYes);
    dialogs.answerMessage(Msg::AnswerCancel);

    // Yes is not offered by a style 64 box, so Ok is given; Cancel is not offered by a style 36
    // box, so No is given, and each mismatch is reported.
    QCOMPARE(Dialogs::instance().message(QStringLiteral("Saved."), 64, QStringLiteral("HR")), Msg::AnswerOk);
    QCOMPARE(Dialogs::instance().message(QStringLiteral("Delete?"), 36, QStringLiteral("HR")), Msg::AnswerNo);
    QCOMPARE(dialogs.unexpected().size(), 2);
}

void TestScriptedDialogs::pickSelectsTheCodeAndAccepts()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    dialogs.answerPick(QStringLiteral("ICU"));

    CodeList list({QStringLiteral("ER"), QStringLiteral("ICU"), QStringLiteral("OR")});
    QSignalSpy accepted(&list, &QDialog::accepted);
    QCOMPARE(Dialogs::instance().execModal(list), int(QDialog::Accepted));
    QCOMPARE(list.picked(), QStringLiteral("ICU"));
    QCOMPARE(accepted.size(), 1);
    QVERIFY(dialogs.records().first()
        == (Record{Kind::Modal, QStringLiteral("CodeList"), 0, QStringLiteral("Departments")}));
    QVERIFY(dialogs.unexpected().isEmpty());
}

void TestScriptedDialogs::failedPickRejects_data()
{
    QTest::addColumn<bool>("pickable");
    QTest::addColumn<QString>("failure");

    QTest::newRow("code not in the list") << true << QStringLiteral("no such code");
    QTest::newRow("not a pick list") << false << QStringLiteral("is not a pick list");
}

void TestScriptedDialogs::failedPickRejects()
{
    QFETCH(bool, pickable);
    QFETCH(QString, failure);

    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    dialogs.answerPick(QStringLiteral("NICU"));

    CodeList list({QStringLiteral("ER"), QStringLiteral("ICU")});
    QDialog plain;
    // static_cast chooses CodeList's QDialog base, so both rows pass the same type to execModal.
    QDialog &dialog = pickable ? static_cast<QDialog &>(list) : plain;
    QCOMPARE(Dialogs::instance().execModal(dialog), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialogs.unexpected().size(), 1);
    QVERIFY2(dialogs.unexpected().first().contains(failure), qPrintable(dialogs.unexpected().first()));
    // The report names the code that was asked for.
    QVERIFY(dialogs.unexpected().first().contains(QStringLiteral("NICU")));
}

void TestScriptedDialogs::modalHandlerWorksTheShownDialog()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);

    QDialog dialog;
    auto *reason = new QLineEdit(&dialog);
    QSignalSpy finished(&dialog, &QDialog::finished);

    bool shown = false;
    // The handler runs while the dialog is shown, and its return value becomes the dialog's
    // result.
    dialogs.answerModal([&](QDialog &d) {
        shown = d.isVisible();
        reason->setText(QStringLiteral("Transfer"));
        // A message asked while the dialog is open takes the next answer.
        if (Dialogs::instance().message(QStringLiteral("Apply to all?"), 36, QStringLiteral("Transfer"))
            != Msg::AnswerYes)
            return int(QDialog::Rejected);
        return int(QDialog::Accepted); // left open: the service finishes it
    });
    // This answer is queued after the handler but used inside it, because answers are taken by
    // kind.
    dialogs.answerMessage(Msg::AnswerYes);

    QCOMPARE(Dialogs::instance().execModal(dialog), int(QDialog::Accepted));
    QVERIFY(shown);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(reason->text(), QStringLiteral("Transfer"));
    // One record is the modal and the other is the message asked while the modal was open.
    QCOMPARE(dialogs.records().size(), 2);
    QCOMPARE(dialogs.records().at(1).prompt, QStringLiteral("Apply to all?"));
    QVERIFY(dialogs.unexpected().isEmpty());
}

void TestScriptedDialogs::cancelModalRejects()
{
    ScriptedDialogs dialogs;
    ScriptedDialogs::Install install(dialogs);
    // cancelModal scripts a rejection for the next modal, so the call is not counted as
    // unexpected.
    dialogs.cancelModal();

    QDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    QCOMPARE(Dialogs::instance().execModal(dialog), int(QDialog::Rejected));
    QCOMPARE(finished.size(), 1);
    QVERIFY(dialogs.unexpected().isEmpty());
}

void TestScriptedDialogs::installRestoresThePreviousService()
{
    Dialogs *original = &Dialogs::instance();
    // The default service must not already be a ScriptedDialogs, or the final comparison would
    // prove nothing.
    QVERIFY(!dynamic_cast<ScriptedDialogs *>(original));

    ScriptedDialogs outer;
    ScriptedDialogs inner;
    {
        ScriptedDialogs::Install first(outer);
        QCOMPARE(&Dialogs::instance(), static_cast<Dialogs *>(&outer));
        {
            // Installs nest: each one restores the service it replaced when its scope ends.
            ScriptedDialogs::Install second(inner);
            QCOMPARE(&Dialogs::instance(), static_cast<Dialogs *>(&inner));
        }
        QCOMPARE(&Dialogs::instance(), static_cast<Dialogs *>(&outer));
    }
    QCOMPARE(&Dialogs::instance(), original);
}

QTEST_MAIN(TestScriptedDialogs)
#include "tst_ScriptedDialogs.moc"
