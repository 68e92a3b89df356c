#pragma once

#include <QLineEdit>

namespace Ui {

// The line edit for free text. What the user types has every ' turned into ` and,
// when upper-casing is on, is upper-cased. Pasted or dropped text, and text set by
// code (setText), is kept as it is, but for control characters: a NUL or another
// control character that the user types, pastes or drops is taken out (a tab or line
// break becomes a blank), since a database cannot store them all.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryBox(QWidget *parent = nullptr);

    // The text without control characters; tabs and line breaks become blanks.
    static QString withoutControls(const QString &text);

    bool upperCase() const { return m_upperCase; }
    void setUpperCase(bool on) { m_upperCase = on; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    QString typed(const QString &text) const;
    void cleanEdit(const QString &text);

    bool m_upperCase = false;
};

} // namespace Ui
