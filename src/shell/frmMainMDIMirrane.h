#pragma once

#include "shell/AlertBadges.h"

#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

#include <functional>
#include <memory>

class MenuBarControl;
class MenuControl;
class MenuPictures;
class QLabel;
class QMdiArea;
class frmBackground;

// The program's main window: the multiple-document area in which every other window
// opens, the main menu (whose clicks go to the command dispatcher), the status bar, the
// image list of menu pictures and the timers of the alert badges. Closing it ends the
// program.
class frmMainMDIMirrane : public QMainWindow {
    Q_OBJECT

public:
    // The one main window. The first call creates it (unless prepare() did) and runs its
    // load: the window takes its pictures, frmBackground is made (hidden) and the three
    // alert badges are refreshed.
    static frmMainMDIMirrane &instance();
    // True once instance() has made and loaded the window.
    static bool exists();
    // Deletes the main window without its closing steps (end of the run, tests).
    static void release();
    // Makes the window, hidden, with its menu, status bar and pictures (the client area's
    // emblem, the program's icon; drawn on a worker thread meanwhile) but without its
    // load, which needs the session: start-up runs it while the log-in is checked.
    // Without this, instance() does it all.
    static void prepare();

    // What the window does with the alert badges; tests put recorders in place before
    // the window is made. An empty function restores Shell::RefreshBadge and
    // Shell::SetEvaluationBadgeClosing.
    static void setBadgeActions(std::function<void(Shell::Badge)> refresh, std::function<void()> closing);
    // Releases the components that live above the shell (the employee record, the
    // company profile); the unload runs it between the lookup and the login component.
    static void setComponentRelease(std::function<void()> release);

    QMdiArea *mdiArea() const { return m_mdi; }

    // xpMirraneMenu: the main menu.
    MenuControl &xpMirraneMenu();
    // imlFileValue: the pictures that GetMenuPicture hands out.
    const MenuPictures &imlFileValue() const { return *m_pictures; }
    // The hidden panel kept in the middle of the client area.
    frmBackground *background() const { return m_background; }

    // stbMirraneMDI: panel 1 the user, panel 2 the time, panel 3 the date.
    void setStatusPanelText(int panel, const QString &text);
    QString statusPanelText(int panel) const;

    // One-shot timers (10 s, stopped until started) that refresh their badge when they
    // fire. The employee file window starts the first two after a save.
    QTimer &tmrEvaluation() { return m_tmrEvaluation; }
    QTimer &tmrExpiringContract() { return m_tmrExpiringContract; }
    QTimer &tmrExpiringPRC() { return m_tmrExpiringPRC; }

    // The height of the menu bar in twips, as the background's centring uses it.
    int menuHeightTwips() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmMainMDIMirrane();
    ~frmMainMDIMirrane() override;

    static void drawPicturesAhead();
    // Sets the window's icon and the client area's emblem, once.
    void takePictures();
    void load();
    void unload();
    void setUpTimer(QTimer &timer, const char *name, Shell::Badge badge);
    void refreshClock();
    void paintClientArea();

    QMdiArea *m_mdi;
    MenuBarControl *m_menu;
    std::unique_ptr<MenuPictures> m_pictures;
    frmBackground *m_background = nullptr;
    QList<QLabel *> m_panels;
    QTimer m_clock;
    QTimer m_tmrEvaluation;
    QTimer m_tmrExpiringContract;
    QTimer m_tmrExpiringPRC;
    QPixmap m_emblem;
    bool m_loaded = false;
    bool m_picturesTaken = false;
};
