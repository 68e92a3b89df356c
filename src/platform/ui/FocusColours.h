#pragma once

#include <QColor>
#include <QObject>

class QWidget;

namespace Ui {

// Paints the entry that has the focus light blue with navy text and every other
// entry lavender with black text (line edits, text edits, combo boxes, spin boxes).
//
// watch(window) covers a window and every widget put into it later. Installed on
// the application instead (qApp->installEventFilter(&colours)) it covers every window.
class FocusColours : public QObject {
    Q_OBJECT

public:
    explicit FocusColours(QObject *parent = nullptr);

    void watch(QWidget *window);

    static QColor focusedBackground();
    static QColor focusedText();
    static QColor unfocusedBackground();
    static QColor unfocusedText();

    // Paints one entry; other widgets are left alone.
    static void paint(QWidget *entry, bool focused);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchTree(QWidget *widget);

    bool m_spreadToChildren = false;
};

} // namespace Ui
