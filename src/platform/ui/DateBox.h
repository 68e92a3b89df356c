#pragma once

#include <QDate>
#include <QLineEdit>

#include <optional>

namespace Ui {

// A masked date box "##/##/####" with '-' in the open places. The box always reads
// as its displayed text: "--/--/----" when empty, "12/3-/----" while half typed.
// Taking the focus (by mouse or key) selects the whole text, and so does a click into
// an empty box, so that typing replaces it from the first place.
class DateBox : public QLineEdit {
    Q_OBJECT

public:
    explicit DateBox(QWidget *parent = nullptr);

    // The displayed text, open places included.
    QString value() const;
    // Takes a date as "MM/dd/yyyy" (any form Core::toDate reads is written as
    // MM/dd/yyyy); "" or "--/--/----" clears the box. Other text is put through the mask.
    void setValue(const QString &text);
    // The date the box holds; nothing while it is empty, partial or impossible.
    std::optional<QDate> date() const;
    // A text setValue() was given that is no date and not in the box's own form (a value
    // stored by other software in a form nobody can read as a date): the box shows empty
    // and keeps that text here until it is set again or the user edits it. "" when there
    // is none.
    QString unreadable() const { return m_unreadable; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool holdsAsSet(QStringView shown, bool blank) const;

    // Where setValue left the cursor (-1 before the first).
    int m_cursorAsSet = -1;
    bool m_focusedByMouse = false;
    // The press selected the whole text: a small move before the release keeps it.
    bool m_selectedByPress = false;
    QPoint m_pressedAt;
    QString m_unreadable;
};

} // namespace Ui
