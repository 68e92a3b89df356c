#pragma once

#include <QLineEdit>

namespace Ui {

// The line edit for free text. What the user types, pastes or drops has every '
// turned into ` and, when upper-casing is on, is upper-cased. Text set by code
// (setText) is kept as it is.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryBox(QWidget *parent = nullptr);

    bool upperCase() const { return m_upperCase; }
    void setUpperCase(bool on) { m_upperCase = on; }

public Q_SLOTS:
    // Pastes the clipboard text with the typing rule applied (hides QLineEdit::paste,
    // which would insert it unchanged).
    void paste();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString typed(const QString &text) const;

    bool m_upperCase = false;
};

} // namespace Ui
