#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace Ui {

// Message box styles and answers, with the numbers the windows use.
namespace Msg {
inline constexpr int OkOnly = 0;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;

inline constexpr int AnswerOk = 1;
inline constexpr int AnswerCancel = 2;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;

// The button-set part (0, 3, 4) and the icon part (16, 32, 48, 64) of a style.
inline constexpr int buttonSet(int style)
{
    return style & 0x0F;
}
inline constexpr int iconPart(int style)
{
    return style & 0x70;
}

// The answer a box gives when it is dismissed with Escape: Cancel when it has a
// Cancel button, No on Yes/No, OK on an OK-only box.
inline constexpr int cancelAnswer(int style)
{
    switch (buttonSet(style)) {
    case YesNoCancel:
        return AnswerCancel;
    case YesNo:
        return AnswerNo;
    default:
        return AnswerOk;
    }
}
} // namespace Msg

// The one service for every modal interaction. Production shows real Qt dialogs;
// tests install ScriptedDialogs, which answers in order and records what was asked.
// No code calls QDialog::exec() or a static QMessageBox/QFileDialog function directly.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Message box: style = button set (0, 3, 4) + icon (16, 32, 48, 64).
    // Returns the answer: 1 OK, 2 Cancel, 6 Yes, 7 No.
    virtual int message(const QString &prompt, int style, const QString &title) = 0;

    // File-open dialog. filter uses Qt's form, e.g. "JPEG Files (*.jpg)".
    // Returns the chosen path, or the empty text when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &filter) = 0;

    // Shows a dialog modally and returns its result (QDialog::Accepted / Rejected).
    // Pick lists are dialogs that implement Ui::Pickable, so a script can pick a code.
    virtual int execModal(QDialog &dialog) = 0;

    // The service in force. Defaults to the Qt implementation.
    static Dialogs &instance();
    // Installs a service (not owned); nullptr restores the Qt implementation.
    static void install(Dialogs *dialogs);
};

// A pick-list dialog that a script can drive: select the row of a code.
class Pickable {
public:
    virtual ~Pickable() = default;
    // Selects the row whose code is `code`; false when there is none.
    virtual bool selectCode(const QString &code) = 0;
};

} // namespace Ui
