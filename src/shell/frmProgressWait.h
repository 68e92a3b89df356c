#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QProgressBar;

// The please-wait window: a small borderless panel with one line of text and a busy
// bar, shown across the main window while a long operation runs. It does not take the
// focus and does not block the main window. ShowProgressWait, SetProgressText and
// HideProgressWait (ProgressWait.h) drive it; a window may also set DisplayText, show
// it and close it itself.
class frmProgressWait : public QFrame {
    Q_OBJECT

public:
    static constexpr int WidthTwips = 5085;
    static constexpr int HeightTwips = 750;

    // The one please-wait window, created on first use (owned by the main window when
    // that exists).
    static frmProgressWait &instance();
    static bool exists();

    // DisplayText: shown, followed by "...", each time the window opens.
    void setDisplayText(const QString &text) { m_displayText = text; }
    // The line as it stands, and its replacement while the window is open.
    QString lineText() const;
    void setLineText(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    explicit frmProgressWait(QWidget *parent);
    ~frmProgressWait() override;

    // Across the main window's middle, a third of the way down.
    void place();

    QLabel *m_lblDisplay;
    QProgressBar *m_busy;
    QString m_displayText;
};
