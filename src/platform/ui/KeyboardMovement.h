#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace Ui {

// The keyboard of a data-entry window. Enter/Return and Down move the focus to the
// next field, Up to the previous one, in tab order. The key keeps its own meaning
// in a multi-line editor, in a combo box with its list open, in a list or table
// (Up/Down, and everything inside a cell editor), and Enter on a button.
//
// Esc, F2, F3 and F5 are announced through signals; a key is consumed only when
// something is connected to its signal, otherwise it keeps its usual meaning (Esc
// still closes a dialog that does not ask for it).
//
// One object per window, made with the window as parent. It listens at the
// application level, so fields added to the window later are covered as well.
class KeyboardMovement : public QObject {
    Q_OBJECT

public:
    explicit KeyboardMovement(QWidget *window);
    ~KeyboardMovement() override;

    QWidget *window() const { return m_window; }

Q_SIGNALS:
    void escapePressed();
    void savePressed();
    // The field that had the focus (a spin or combo box rather than its inner editor).
    void pickPressed(QWidget *focused);
    void addPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QWidget *target, QKeyEvent *event);
    bool moveFocus(QWidget *from, bool forward);
    bool takesTabFocus(QWidget *widget) const;
    bool covers(const QWidget *widget) const;

    QWidget *m_window;
};

} // namespace Ui
