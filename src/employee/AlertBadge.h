#pragma once

#include "shell/MirraneWindow.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QTimer>

#include <array>

class QLabel;

// One of the three alert badges: a small borderless child window at the top right of
// the main window's client area, its label's designed text in the designed font. The
// main window shows it while its list's count is not 0 (Shell::RefreshBadge).
//
// While it is loaded the badge blinks: every 50 ms its label takes the next colour of
// its seven-step cycle. A click on the label opens frmEvaluationList, modal, on the
// badge's category.
class AlertBadge : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(bool isToClose READ isToClose WRITE setIsToClose)
    Q_PROPERTY(bool isAlreadyShow READ isAlreadyShow WRITE setIsAlreadyShow)
    Q_PROPERTY(int AlertCount READ AlertCount WRITE setAlertCount)

public:
    static constexpr int kBlinkInterval = 50; // milliseconds
    static constexpr int kCycleLength = 7;
    using ColourCycle = std::array<QColor, kCycleLength>;

    // The label's background at steps 0 to 6: the evaluation badge's cycle (A) and the
    // contract and licence badges' cycle (B).
    static const ColourCycle &cycleA();
    static const ColourCycle &cycleB();

    // When true as the badge loads, the badge closes at once without being shown.
    bool isToClose() const { return m_isToClose; }
    void setIsToClose(bool close) { m_isToClose = close; }

    // True once the badge has loaded and stayed; false when it closed itself at once.
    bool isAlreadyShow() const { return m_isAlreadyShow; }
    void setIsAlreadyShow(bool shown) { m_isAlreadyShow = shown; }

    // The number of employees on the badge's list, as the main window last counted it.
    int AlertCount() const { return m_count; }
    void setAlertCount(int count);

    // The position in the colour cycle, 0 to 6. It keeps its value while the badge is
    // closed and opened again.
    int BlinkStep() const { return m_blinkStep; }
    // One tick of the blink timer: the label takes the colour of the current step,
    // then the cycle moves on one step (after step 6 it starts again at 0).
    void Blink();
    bool isBlinking() const { return m_blinkTimer.isActive(); }

    // What a click on the label does: frmEvaluationList gets the badge's category,
    // then its caption, and is shown modal.
    void OpenList();

    // Loads the badges' font for this thread, which takes a few milliseconds the first
    // time: start-up does it while the password is checked, before the badges open.
    static void loadFont();

protected:
    struct Design {
        QString label; // the label's name (lblEvaluation)
        QString text; // the label's text as designed
        Qt::Alignment alignment;
        int widthTwips;
        // The badge's left edge stands this far before the right edge of the client area.
        int leftFromRightTwips;
        const ColourCycle *cycle;
        QString category; // frmEvaluationList's strCategory
        QString caption; // frmEvaluationList's caption
    };

    explicit AlertBadge(Design design);

    void setupControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
    // Keeps the badge at the top right while the client area changes size, and takes
    // the clicks on the label.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QFont designedFont();
    void showText();
    void paintLabel(const QColor &background);
    void place();

    const Design m_design;
    bool m_isToClose = false;
    bool m_isAlreadyShow = false;
    int m_count = 0;
    qint16 m_blinkStep = 0;
    QTimer m_blinkTimer;
    QLabel *m_label = nullptr;
    QPointer<QWidget> m_clientArea;
};
