#pragma once

#include <QPlainTextEdit>

namespace Ui {

// The box for free text of several lines (remarks, descriptions). Enter starts a new
// line; Ctrl+Enter and Tab move on, Shift+Tab back. What the user types or pastes has
// every ' turned into ` and, when upper-casing is on, is upper-cased; the text keeps
// its line breaks. A length limit counts every character, line breaks included, and
// holds for typing and pasting alike.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoBox(QWidget *parent = nullptr);

    // The text as stored: line breaks as "\n".
    QString text() const { return toPlainText(); }
    // Writes the text (nothing happens when it is the text already shown).
    void setText(const QString &text);

    bool upperCase() const { return m_upperCase; }
    void setUpperCase(bool on) { m_upperCase = on; }
    // 0: no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QString typed(const QString &text) const;
    // What of `text` fits in place of the selection.
    QString fitting(const QString &text) const;
    void insert(const QString &text);

    bool m_upperCase = false;
    int m_maxLength = 0;
};

} // namespace Ui
