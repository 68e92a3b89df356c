#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QFrame;
class QToolButton;
class QVBoxLayout;

namespace Ui {

// The title strip that a window without a system title bar draws at its top: a
// dark-blue square with the window's icon, a light-blue band with the title in
// "Arial Black" 12 over a light-grey shadow copy, and small Help and Close buttons
// at the right. A left-button press on the band drags the window.
//
// The strip moves its drag target: by default the top-level widget it sits in; a
// window inside a multiple-document area gives its sub-window instead.
//
// The strip is named "lblTitle" after the title labels it draws (the title and its
// shadow); its property "text" is the title.
class TitleStrip : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ title WRITE setTitle)

public:
    explicit TitleStrip(const QString &title, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // The buttons (sbtHelp, sbtClose), e.g. for their tooltips.
    QToolButton *helpButton() const { return m_help; }
    QToolButton *closeButton() const { return m_close; }

    // What a drag moves; nullptr (the default) moves window().
    void setDragTarget(QWidget *target) { m_dragTarget = target; }
    QWidget *dragTarget() const;

    QSize sizeHint() const override;

    static QColor squareColour();
    static QColor bandColour();
    static QColor shadowColour();
    static QColor titleColour();

Q_SIGNALS:
    void helpClicked();
    void closeClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int squareWidth() const { return height(); }
    void placeButtons();

    QString m_title;
    QToolButton *m_help;
    QToolButton *m_close;
    QPointer<QWidget> m_dragTarget;
    bool m_dragging = false;
    QPoint m_grabOffset; // where the press was, relative to the target's position
};

// A window body drawn as a bordered box with a title strip on top.
struct FramedBody {
    QFrame *border; // parent of the window's controls
    TitleStrip *strip;
    QVBoxLayout *content; // takes the controls below the strip
};
// Lays out `body` that way: a one-pixel box, the strip, then the content layout
// (margins and spacing 8).
FramedBody frameWithTitleStrip(QWidget *body, const QString &title);

} // namespace Ui
