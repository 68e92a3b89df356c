#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace Ui {

// Makes the tabs that hold `widget` current (also tab sets inside tabs), so that it can
// be seen; a tab that was hidden is shown again for it.
void showTabsOf(QWidget *widget);

// The keyboard of a data-entry window. Enter/Return and Down move the focus to the
// next field, Up to the previous one, in tab order. The key keeps its own meaning
// in a multi-line editor, in a combo box with its list open, in a list or table
// (Up/Down, and everything inside a cell editor); Enter on a push or tool button
// presses it, as Space does.
//
// Esc, F2, F3 and F5 are announced through signals; a key is consumed only when
// something is connected to its signal, otherwise it keeps its usual meaning (Esc
// still closes a dialog that does not ask for it).
//
// A move may land on a field on a tab that is not shown: that tab is shown first, so
// typing never goes into a box nobody sees. A window whose tabs hold separate sets of
// fields keeps the moves on the tab shown instead (setStaysOnTab).
//
// One object per window, made with the window as parent. It listens at the
// application level, so fields added to the window later are covered as well.
class KeyboardMovement : public QObject {
    Q_OBJECT

public:
    explicit KeyboardMovement(QWidget *window);
    ~KeyboardMovement() override;

    QWidget *window() const { return m_window; }

    // The entry order of the window: the focus chain runs through `order`, then
    // `after`, then every other field in the order they stand on the window. Up does not
    // leave order.front() (the first-field limit); Down moves a box (line edit) only
    // from a position before order.back() (the last-field limit, usually Save) and
    // does nothing in boxes outside the order; other controls in the order stop at the
    // last-field limit, the rest move freely. Enter moves in every box.
    void setEntryOrder(std::vector<QWidget *> order, const std::vector<QWidget *> &after = {});

    // Moves pass over the fields of tab pages not shown, instead of showing their page:
    // Enter, Down and Up stay among the fields in view (the current tab's and those
    // outside the tabs). Off by default.
    bool staysOnTab() const { return m_staysOnTab; }
    void setStaysOnTab(bool on) { m_staysOnTab = on; }

    // Sees every key pressed in the window before the focused control does (modifiers
    // included); returns true when it took the key.
    void setKeyPreview(std::function<bool(QKeyEvent *)> preview) { m_preview = std::move(preview); }
    // The same, also told the control the key goes to.
    void setTargetKeyPreview(std::function<bool(QWidget *target, QKeyEvent *)> preview)
    {
        m_targetPreview = std::move(preview);
    }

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
    // The position of a field in the entry order, -1 outside it.
    int entryPosition(QWidget *field) const;
    bool mayMove(QWidget *field, bool forward) const;

    QWidget *m_window;
    std::vector<QWidget *> m_order;
    bool m_staysOnTab = false;
    std::function<bool(QKeyEvent *)> m_preview;
    std::function<bool(QWidget *, QKeyEvent *)> m_targetPreview;
};

} // namespace Ui
