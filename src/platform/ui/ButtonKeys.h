#pragma once

#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QMdiSubWindow;
class QWidget;

namespace Ui {

// The document window (inside the main window) that holds the widget; nullptr when the
// widget lies in a window of its own.
QMdiSubWindow *documentWindowOf(QWidget *widget);

// The keys of buttons across the program, installed once on the application:
// - Enter (or Return) on a focused push or tool button presses it, as Space does, in
//   every window (a button that is not a dialog's default button ignores Enter).
// - While a window inside the main window is active, Alt and a letter presses that
//   window's button whose caption underlines the letter: the window's own mnemonics
//   come before the main menu's (Alt+S is the window's "&Save", not "&Setup").
class ButtonKeys : public QObject {
    Q_OBJECT

public:
    explicit ButtonKeys(QObject *parent = nullptr);
    ~ButtonKeys() override;

    // The visible button of the focused document window whose mnemonic is the key of
    // `event` (Alt and a letter or digit), an enabled one first; nullptr when there is
    // none. A greyed button takes the key and does nothing.
    static QAbstractButton *mnemonicButton(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace Ui
