#pragma once

#include "shell/MirraneWindow.h"

#include <QPointer>

class QLabel;

// One of the three alert badges: a small borderless child window at the top right of
// the main window's client area that tells how many employees are on its alert list.
// The main window shows it while its count is not 0 (Shell::RefreshBadge).
class AlertBadge : public Shell::MirraneWindow
{
    Q_OBJECT
    Q_PROPERTY(bool isToClose READ isToClose WRITE setIsToClose)
    Q_PROPERTY(bool isAlreadyShow READ isAlreadyShow WRITE setIsAlreadyShow)
    Q_PROPERTY(int AlertCount READ AlertCount WRITE setAlertCount)

public:
    // When true as the badge loads, the badge closes at once without being shown.
    bool isToClose() const { return m_isToClose; }
    void setIsToClose(bool close) { m_isToClose = close; }

    // True once the badge has loaded and stayed.
    bool isAlreadyShow() const { return m_isAlreadyShow; }
    void setIsAlreadyShow(bool shown) { m_isAlreadyShow = shown; }

    // The number of employees on the badge's list.
    int AlertCount() const { return m_count; }
    void setAlertCount(int count);

protected:
    // `text` is the badge's caption; the badge is widthTwips wide and stands with its
    // left edge leftFromRightTwips before the right edge of the client area.
    AlertBadge(const QString &text, Qt::Alignment alignment, int widthTwips, int leftFromRightTwips);

    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    // Keeps the badge at the top right while the client area changes size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCount();
    void place();

    const QString m_text;
    const Qt::Alignment m_alignment;
    const int m_widthTwips;
    const int m_leftFromRightTwips;
    bool m_isToClose = false;
    bool m_isAlreadyShow = false;
    int m_count = 0;
    QLabel *m_label = nullptr;
    QPointer<QWidget> m_clientArea;
};
