#pragma once

#include "ClerkInput.h"
#include "TestSession.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/MemoBox.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMainMDIMirrane.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

// The fixture of window tests: one session for the test class, scripted dialogs for
// each test function, and the keyboard helpers a window test needs.
//
//   class tst_X : public QObject {
//       WindowTest t;
//       void initTestCase() { QVERIFY(t.start("MirraneXTest")); }
//       void cleanupTestCase() { t.stop(); }
//       void init() { t.begin(); }
//       void cleanup() { t.end(); }     // fails on an unexpected or unanswered dialog
//       void f() { t.pick("00017"); DispatchKey(...); QCOMPARE(t.dialogs().records(), ...); }
//   };
class WindowTest {
public:
    bool start(const char *testName)
    {
        TestSession::prepare(testName);
        return TestSession::start();
    }
    void stop() { TestSession::stop(); }

    void begin()
    {
        m_dialogs = std::make_unique<Ui::ScriptedDialogs>();
        m_installed = std::make_unique<Ui::ScriptedDialogs::Install>(*m_dialogs);
    }
    // Every dialog was expected and answered; the windows go, the session stays.
    void end()
    {
        if (m_dialogs && !QTest::currentTestFailed()) {
            QVERIFY2(m_dialogs->unexpected().isEmpty(), qPrintable(m_dialogs->unexpected().join(QLatin1Char('\n'))));
            QCOMPARE(m_dialogs->pendingAnswers(), 0);
        }
        m_installed.reset();
        m_dialogs.reset();
        Shell::WindowRegistry::instance().releaseAll();
    }
    Ui::ScriptedDialogs &dialogs() { return *m_dialogs; }

    // Answers the next pick list with the row of `code` (closed when there is none).
    void pick(const QString &code)
    {
        m_dialogs->answerModal([code](QDialog &list) {
            auto *pickable = dynamic_cast<Ui::Pickable *>(&list);
            if (!pickable || !pickable->selectCode(code))
                return int(QDialog::Rejected);
            list.accept();
            return int(QDialog::Accepted);
        });
    }
    void closePick() { m_dialogs->cancelModal(); }

    // The main window active again (it loses the activation offscreen when a modal
    // window closes), with the focus it keeps for its windows.
    static void activateMain()
    {
        frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
        if (!main.isActiveWindow()) {
            main.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&main));
        }
    }
    // Replaces a memo's text (ClerkInput::typeInto) and checks the memo holds it.
    static void typeOverMemo(Ui::MemoBox *memo, const QString &text)
    {
        ClerkInput::typeInto(memo, text);
        QCOMPARE(memo->toPlainText(), text);
    }
    static void focusOn(QWidget *widget) { ClerkInput::focusOn(widget); }

    // --- The mouse and the keyboard as the clerk uses them (ClerkInput.h) ---
    static void clickButton(QAbstractButton *button) { ClerkInput::clickButton(button); }
    // Types `text` over a box's content (ClerkInput::typeInto: a date as its digits only).
    static void typeInto(QWidget *box, const QString &text) { ClerkInput::typeInto(box, text); }
    static void clickCell(QAbstractItemView *list, int row, int col) { ClerkInput::clickCell(list, row, col); }

private:
    std::unique_ptr<Ui::ScriptedDialogs> m_dialogs;
    std::unique_ptr<Ui::ScriptedDialogs::Install> m_installed;
};
