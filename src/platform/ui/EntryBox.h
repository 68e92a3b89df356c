#pragma once

#include <QLineEdit>

namespace Ui {

// The line edit for free text. What the user types has every ' turned into ` and,
// when upper-casing is on, is upper-cased. Pasted or dropped text, and text set by
// code (setText), is kept as it is.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryBox(QWidget *parent = nullptr);

    bool upperCase() const { return m_upperCase; }
    void setUpperCase(bool on) { m_upperCase = on; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    QString typed(const QString &text) const;

    bool m_upperCase = false;
};

} // namespace Ui
