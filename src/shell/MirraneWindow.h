#pragma once

#include <QDialog>
#include <QPointer>
#include <QVariant>

class QMdiSubWindow;
class QVBoxLayout;

namespace Shell {

// The base of every window of the program, and the protocol by which windows open
// each other.
//
// A window exists once: the window registry (WindowRegistry.h) creates it on first use
// and keeps it for the run. Windows take no arguments when they open: the opener sets
// the window's public properties (Q_PROPERTY) and then shows it; the window reads them
// as it loads or activates. A picker leaves its answer in properties that the opener
// reads after a modal show.
//
// Loading and unloading open and close the window, not the instance:
//   Load()      builds the controls afresh (setupControls) and runs the load handling
//               (onLoad); the window stays hidden. Nothing happens when it is loaded.
//   Show()      modeless: loads when needed, shows the window and brings it forward.
//               A window already open is only brought forward, never reloaded.
//   ShowModal() loads and shows the window and returns when it hides or unloads itself.
//   Hide()      makes the window invisible; a window that was not loaded loads hidden.
//   Unload()    runs the unload handling (onUnload), closes the window and throws its
//               controls away. Public properties keep their values unless onUnload
//               clears them. Unload() asks nothing; only a close by the user asks
//               queryClose() first.
//
// The opener gets the keyboard back: Show() remembers the control that had the focus
// when the window opened (a record button of the employee file, a box, a list), or
// without one the window the user worked in (right after a message or a pick list
// closed, no window is active: the document window that is active, else the topmost
// one); when the window hides or unloads while it is the one the user works in, that
// window becomes the active one again, with the focus on that control (or, when it can
// no longer take it, where the window had it last, else on its first control). When
// the opener is gone or hidden, the topmost document window takes it instead. A window
// of its own hands the keys to the document the clerk works in when it closes, its
// opener's control only when it stands there. The keys come back with the window's own
// focus reason: the box keeps its text and cursor. A child window hidden and shown
// again (the re-pick) gives them back to the box that had them. A click on what takes no
// focus in the child window the user works in leaves the keys where they were.
//
// Unsaved changes: a window that holds edits not saved says so (hasUnsavedChanges).
// Whatever would replace or close it (a new pick, a walk step, the record buttons,
// the close box, Exit) first calls confirmDiscard(), which asks the window's own
// question; No leaves the window and its edits as they are.
//
// A window may call any of these from its own handlers, Unload() included (also during
// its load: the load then ends with the unload). The instance is never deleted by them.
//
// Child windows live in the main window's multiple-document area, each in a sub-window
// made at load and dropped at unload; top-level windows (dialogs, and the few windows
// outside the frame) are windows of their own. Modal shows of top-level windows go
// through Ui::Dialogs::execModal, so tests answer them by script.
//
// Use the protocol calls, not QWidget::show()/hide(), on these windows.
class MirraneWindow : public QDialog {
    Q_OBJECT

public:
    enum class Placement {
        Child, // a sub-window of the main window's MDI area
        TopLevel, // a window of its own
    };

    ~MirraneWindow() override;

    Placement placement() const { return m_placement; }
    // The window's name in the program ("frmEmployeeFile"); set by the registry.
    QString formName() const { return objectName(); }

    void Load();
    void Show();
    // Shows a child window (loading it first) without taking the activation or the
    // focus from the window the user works in: a refresh in the background.
    void ShowInBackground();
    // QDialog::Accepted or QDialog::Rejected, as the window finished.
    int ShowModal();
    void Hide();
    void Unload();

    bool isLoaded() const { return m_state == State::Loaded; }
    // Loaded and not hidden (whether the main window itself is on screen or not).
    bool isShown() const;

    // What frames the window on screen: its sub-window for a child window (nullptr while
    // unloaded), the window itself otherwise. A window places itself by moving this.
    QWidget *frame() const;

    // Public properties and operations by name, for openers that know the window only
    // by its name. An unknown name, or a value the property does not take, throws
    // std::runtime_error: a window that lacks part of the protocol is a programming error.
    void setProtocolProperty(const char *name, const QVariant &value);
    QVariant protocolProperty(const char *name) const;
    // Runs a Q_INVOKABLE operation without arguments.
    void invoke(const char *operation);

    // True when the window may be replaced or closed: it has no unsaved changes, or the
    // user answered Yes to its question.
    bool confirmDiscard();
    virtual bool hasUnsavedChanges() const { return false; }

    // A modal show of a child window is running: the menu and the other windows take
    // no input meanwhile.
    static bool modalChildRunning();

Q_SIGNALS:
    void loaded();
    void activated();
    void unloaded();
    // The window was hidden or unloaded: the end of a modal show.
    void hiddenOrUnloaded();

protected:
    explicit MirraneWindow(Placement placement, QWidget *parent = nullptr);

    // Builds the window's controls inside `body`, a fresh widget at every load.
    virtual void setupControls(QWidget *body);
    // The load handling: the controls exist, the window is not shown yet.
    virtual void onLoad();
    // Runs each time the window becomes the active window.
    virtual void onActivate();
    // The unload handling: runs first when the window unloads.
    virtual void onUnload();
    // Asked when the user closes the window (close box, Escape); false keeps it open.
    // By default the unsaved-changes question (confirmDiscard).
    virtual bool queryClose();
    // The question asked about unsaved changes (Yes and No) and its title.
    virtual QString unsavedQuestion() const;
    virtual QString messageTitle() const;
    // The control that takes the focus when the window opens or becomes active while
    // none of its controls has it. By default the first control that takes the focus
    // by Tab.
    virtual QWidget *initialFocus() const;

    // The controls of the current load; nullptr while unloaded.
    QWidget *body() const { return m_body; }
    // The window unloads itself the next time it becomes active (instead of activating).
    void unloadOnNextActivation() { m_unloadOnActivation = true; }
    // Flags of the sub-window of a child window (e.g. Qt::FramelessWindowHint); set them
    // before the first load.
    void setFrameFlags(Qt::WindowFlags flags) { m_frameFlags = flags; }

    // Accept, reject and Escape end in an unload (reject asks queryClose first).
    void done(int result) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    enum class State { Unloaded, Loading, Loaded, Unloading };

    void attachToMainWindow();
    void detachFromMainWindow();
    // Closes the window and drops its controls, without any handler.
    void tearDown();
    // While the window unloads, no focus event reaches its controls or their handlers
    // (false: they do again, for an unload that failed).
    void quietControls(bool quiet);
    void handleActivation();
    // A child window fully inside the main window's document area, below the badges;
    // a window of its own on its screen.
    void keepOnScreen();
    // Puts the focus into the window when it is the active one and none of its
    // controls has it, so that its keys work at once.
    void takeFocus();
    // The keys to the control of the window that had them last, as it was; without one,
    // its first control is entered.
    void giveKeysBack();
    // Whether the user works in this window now: it is the active sub-window or the
    // active window, or one of its controls has the focus.
    bool isCurrent() const;
    // Makes the opener's window the active one again, the focus on the opener's
    // control; nothing when the opener is gone or hidden.
    void returnToOpener();
    // The sub-window is going away with the main window: the window ends unloaded,
    // without its handlers (the session is over).
    void frameDestroyed();

    friend class MdiFrame;

    const Placement m_placement;
    State m_state = State::Unloaded;
    bool m_unloadRequested = false;
    bool m_unloadOnActivation = false;
    Qt::WindowFlags m_frameFlags;
    QVBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    QPointer<QMdiSubWindow> m_frame;
    QMetaObject::Connection m_activation;
    // The control that had the focus when the window was shown, or without one the
    // window the user worked in (a sub-window, or a window of its own).
    QPointer<QWidget> m_opener;
    QPointer<QWidget> m_openerFrame;
    QObject *m_closingControls = nullptr;
};

} // namespace Shell
