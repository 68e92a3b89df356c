#include "shell/MirraneWindow.h"

#include "platform/ui/ButtonKeys.h"
#include "platform/ui/Dialogs.h"
#include "shell/WindowKit.h"
#include "shell/frmMainMDIMirrane.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include <stdexcept>

namespace Shell {

// The sub-window of a child window. It belongs to the main window's MDI area; when the
// area goes (the main window is released), it hands the window back instead of taking
// the instance with it.
class MdiFrame : public QMdiSubWindow {
public:
    explicit MdiFrame(Qt::WindowFlags flags)
        : QMdiSubWindow(nullptr, flags)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

    ~MdiFrame() override
    {
        if (auto *window = qobject_cast<MirraneWindow *>(widget())) {
            setWidget(nullptr);
            window->frameDestroyed();
        }
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QMdiSubWindow::focusInEvent(event);
        // A click on what takes no focus (a label, a button that leaves the keys where
        // they are) gives the focus to the sub-window, which would hand it on to its
        // control as to one the program names, entering it anew: in the window the clerk
        // works in, the control that had the keys gets them back as it was instead.
        const QMdiArea *area = mdiArea();
        if (event->reason() != Qt::MouseFocusReason || !area || area->activeSubWindow() != this || !widget())
            return;
        QWidget *last = widget()->focusWidget();
        if (last && last != this && isAncestorOf(last) && last->isVisible() && last->isEnabled())
            last->setFocus(Qt::ActiveWindowFocusReason);
    }
};

namespace {

int g_modalChildren = 0;

// The document window the clerk works in, or worked in last: the document area's
// active sub-window, else the topmost one on screen. Never `except` (the window that
// goes), nor a window shown in the background (a badge).
QMdiSubWindow *workingDocument(const QWidget *except)
{
    if (!frmMainMDIMirrane::exists())
        return nullptr;
    const QMdiArea *area = frmMainMDIMirrane::instance().mdiArea();
    const auto takes = [except](const QMdiSubWindow *sub) {
        return sub && sub != except && sub->isVisible() && !sub->testAttribute(Qt::WA_ShowWithoutActivating);
    };
    if (QMdiSubWindow *active = area->activeSubWindow(); takes(active))
        return active;
    const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
    const auto top = std::find_if(stack.crbegin(), stack.crend(), takes);
    return top == stack.crend() ? nullptr : *top;
}

// Keeps the focus changes of a closing window's controls from every handler, the
// control's own included: as the window goes, the focus leaves its boxes, and a box's
// leave check (a date that is no date, a code looked up, an editing-finished signal) must
// not show a message about a window that is closing, nor give the focus back to a box
// that is going away.
class ClosingControls : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        return type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::FocusAboutToChange;
    }
};

[[noreturn]] void protocolError(const MirraneWindow &window, const QString &what)
{
    throw std::runtime_error(QStringLiteral("The window %1 %2.").arg(window.formName(), what).toStdString());
}

} // namespace

MirraneWindow::MirraneWindow(Placement placement, QWidget *parent)
    : QDialog(parent)
    , m_placement(placement)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // A child window sits in its sub-window's layout; QDialog must not place it itself.
    if (m_placement == Placement::Child)
        setAttribute(Qt::WA_Moved);
}

MirraneWindow::~MirraneWindow()
{
    // Going away with the program: no handlers run any more.
    m_state = State::Unloaded;
    // The window's own members are gone by now: taking it out of its frame moves the
    // focus out of its boxes, and their leave signals must not reach handlers that read
    // those members.
    for (QWidget *child : findChildren<QWidget *>())
        child->blockSignals(true);
    if (m_frame) {
        QObject::disconnect(m_activation);
        m_frame->setWidget(nullptr);
        delete m_frame;
    }
}

void MirraneWindow::setupControls(QWidget *)
{
}

void MirraneWindow::onLoad()
{
}

void MirraneWindow::onActivate()
{
}

void MirraneWindow::onUnload()
{
}

bool MirraneWindow::queryClose()
{
    return confirmDiscard();
}

void MirraneWindow::keepOnScreen()
{
    if (m_placement == Placement::Child) {
        // The badges and the background place themselves.
        if (m_frame && !(m_frameFlags & Qt::FramelessWindowHint))
            KeepInsideMainWindow(*m_frame);
        return;
    }
    const QScreen *screen = frmMainMDIMirrane::exists() ? frmMainMDIMirrane::instance().screen() : this->screen();
    if (!screen)
        return;
    // A window that nothing has sized yet takes its own size now, not at most two thirds
    // of the screen as at a first show.
    if (!testAttribute(Qt::WA_Resized))
        resize(OwnSize(*this, screen));
    const QRect free = screen->availableGeometry();
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    const QSize size(std::max(least.width(), std::min(width(), free.width())),
        std::max(least.height(), std::min(height(), free.height())));
    if (size != this->size())
        resize(size);
    if (testAttribute(Qt::WA_Moved)) {
        const int x = std::clamp(pos().x(), free.left(), std::max(free.left(), free.right() + 1 - width()));
        const int y = std::clamp(pos().y(), free.top(), std::max(free.top(), free.bottom() + 1 - height()));
        if (QPoint(x, y) != pos())
            move(x, y);
    }
}

QWidget *MirraneWindow::initialFocus() const
{
    if (!m_body)
        return nullptr;
    for (QWidget *w = m_body->nextInFocusChain(); w && w != m_body; w = w->nextInFocusChain()) {
        if (m_body->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy()
            && w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

void MirraneWindow::takeFocus()
{
    if (m_state != State::Loaded || !m_body || !isVisible())
        return;
    if (m_placement == Placement::Child) {
        QMdiArea *area = m_frame ? m_frame->mdiArea() : nullptr;
        if (!area || area->activeSubWindow() != m_frame)
            return;
    } else if (!isActiveWindow()) {
        return;
    }
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        return;
    // A modal window over the main window keeps the focus.
    if (focus && focus->window() != window() && QApplication::activeModalWidget())
        return;
    giveKeysBack();
}

void MirraneWindow::giveKeysBack()
{
    // The control that had the keys gets them back as it was; without one, the window's
    // first control is entered.
    QWidget *last = m_body->focusWidget();
    if (last && last->isVisible() && last->isEnabled())
        last->setFocus(Qt::ActiveWindowFocusReason);
    else if (QWidget *first = initialFocus())
        first->setFocus(Qt::OtherFocusReason);
}

bool MirraneWindow::isCurrent() const
{
    if (m_state == State::Unloaded)
        return false;
    const QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        return true;
    if (m_placement == Placement::Child) {
        const QMdiArea *area = m_frame ? m_frame->mdiArea() : nullptr;
        return area && m_frame->isVisible() && area->activeSubWindow() == m_frame && area->window()->isActiveWindow();
    }
    return isVisible() && isActiveWindow();
}

void MirraneWindow::returnToOpener()
{
    QPointer<QWidget> control = m_opener;
    QPointer<QWidget> frame = m_openerFrame;
    m_opener = nullptr;
    m_openerFrame = nullptr;
    if (control && !control->isVisible())
        control = nullptr;
    if (control) {
        QWidget *document = Ui::documentWindowOf(control);
        frame = document ? document : control->window();
    }
    // A window of its own stands in front of the main window, where the clerk may have
    // gone on to another document meanwhile (or the opener was a window shown in the
    // background, a badge): the document the clerk works in there takes the keys, the
    // opener's control only when it stands in that document.
    if (m_placement == Placement::TopLevel && frame && frmMainMDIMirrane::exists()
        && frame->window() == &frmMainMDIMirrane::instance()) {
        if (QMdiSubWindow *working = workingDocument(nullptr); working && working != frame) {
            control = nullptr;
            frame = working;
        }
    }
    // The opener is gone or hidden: the document the clerk worked in before.
    if (!frame || !frame->isVisible() || frame == m_frame || frame == this) {
        control = nullptr;
        frame = workingDocument(m_frame);
        if (!frame)
            return;
    }
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame.data())) {
        if (QMdiArea *area = sub->mdiArea(); area && area->activeSubWindow() != sub)
            area->setActiveSubWindow(sub);
    }
    if (frame && !frame->window()->isActiveWindow())
        frame->window()->activateWindow();
    // The window only gets the keys back: its control is not entered anew.
    if (control && control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
        control->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    // The control can no longer take it: the opener's own choice.
    auto *sub = qobject_cast<QMdiSubWindow *>(frame.data());
    auto *window = qobject_cast<MirraneWindow *>(sub ? sub->widget() : frame.data());
    if (window && window != this && window->m_state == State::Loaded && window->m_body)
        window->giveKeysBack();
}

QString MirraneWindow::unsavedQuestion() const
{
    return QStringLiteral("File has not been saved. Do you wish to exit?");
}

QString MirraneWindow::messageTitle() const
{
    return windowTitle().trimmed();
}

bool MirraneWindow::confirmDiscard()
{
    if (m_state != State::Loaded || !hasUnsavedChanges())
        return true;
    return Ui::Dialogs::instance().message(unsavedQuestion(), Ui::Msg::YesNo, messageTitle()) == Ui::Msg::AnswerYes;
}

bool MirraneWindow::isShown() const
{
    if (m_state != State::Loaded)
        return false;
    if (m_placement == Placement::Child)
        return m_frame && !m_frame->isHidden();
    return !isHidden();
}

QWidget *MirraneWindow::frame() const
{
    if (m_placement == Placement::Child)
        return m_frame.data();
    return const_cast<MirraneWindow *>(this);
}

void MirraneWindow::Load()
{
    if (m_state != State::Unloaded)
        return;
    m_state = State::Loading;
    m_unloadRequested = false;
    m_unloadOnActivation = false;

    m_body = new QWidget(this);
    m_layout->addWidget(m_body);
    try {
        setupControls(m_body);
        if (m_placement == Placement::Child)
            attachToMainWindow();
        onLoad();
        keepOnScreen();
    } catch (...) {
        // A load that fails leaves the window unloaded, ready for the next attempt.
        tearDown();
        throw;
    }
    m_state = State::Loaded;
    Q_EMIT loaded();
    if (m_unloadRequested)
        Unload();
}

void MirraneWindow::attachToMainWindow()
{
    QMdiArea *area = frmMainMDIMirrane::instance().mdiArea();
    auto *frame = new MdiFrame(m_frameFlags);
    // The window goes into its sub-window shown, so that it shows whenever the sub-window
    // does; the sub-window is still hidden and not yet watching it, so that nothing
    // shows now (a sub-window shows itself when its window is shown, and outside the
    // area it would show as a window of its own).
    setParent(frame);
    QWidget::setVisible(true);
    frame->setWidget(this);
    area->addSubWindow(frame);
    // Polished and laid out in the area as showing would do it, so that the sub-window
    // takes the size its contents ask for in the area's style and fonts.
    frame->ensurePolished();
    m_layout->activate();
    if (QLayout *frameLayout = frame->layout())
        frameLayout->activate();
    frame->resize(frame->sizeHint());
    // The title bar takes its icon (the main window's) when told that it changed.
    QEvent iconChange(QEvent::WindowIconChange);
    QCoreApplication::sendEvent(frame, &iconChange);
    m_frame = frame;
    m_activation = connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *active) {
        if (active && active == m_frame)
            handleActivation();
    });
}

void MirraneWindow::detachFromMainWindow()
{
    QObject::disconnect(m_activation);
    if (!m_frame)
        return;
    QMdiSubWindow *frame = m_frame;
    m_frame = nullptr;
    frame->hide();
    frame->setWidget(nullptr); // the window leaves the area, hidden and without a parent
    if (QMdiArea *area = frame->mdiArea())
        area->removeSubWindow(frame);
    frame->deleteLater();
}

void MirraneWindow::frameDestroyed()
{
    QObject::disconnect(m_activation);
    m_frame = nullptr;
    tearDown();
}

void MirraneWindow::quietControls(bool quiet)
{
    if (!m_body)
        return;
    if (!m_closingControls)
        m_closingControls = new ClosingControls(this);
    // Installed last, the filter comes first: the window's own filters on its boxes
    // see nothing. The controls of the load go with it; the filter stays for the next.
    QList<QWidget *> controls = m_body->findChildren<QWidget *>();
    controls << m_body;
    for (QWidget *control : controls) {
        if (quiet)
            control->installEventFilter(m_closingControls);
        else
            control->removeEventFilter(m_closingControls);
    }
}

void MirraneWindow::tearDown()
{
    // Also when a load fails or the frame goes with the main window.
    if (m_state != State::Unloading)
        quietControls(true);
    const bool current = isCurrent();
    if (m_placement == Placement::Child)
        detachFromMainWindow();
    QDialog::setVisible(false);
    if (current) {
        returnToOpener();
    } else {
        m_opener = nullptr;
        m_openerFrame = nullptr;
    }

    // The controls go; the next load builds them anew. Deleted later, since the call
    // may come from one of their own handlers.
    if (m_body) {
        m_layout->removeWidget(m_body);
        m_body->hide();
        m_body->setParent(nullptr);
        m_body->deleteLater();
        m_body = nullptr;
    }
    m_state = State::Unloaded;
}

void MirraneWindow::Show()
{
    // A window hidden while loaded comes back as it was.
    const bool hiddenBefore = m_state == State::Loaded && !isShown();
    // The window and the control the keys go back to when this one closes.
    if (!isShown()) {
        QWidget *focus = QApplication::focusWidget();
        m_opener = focus && focus != this && !isAncestorOf(focus) ? focus : nullptr;
        m_openerFrame = nullptr;
        if (!m_opener && frmMainMDIMirrane::exists()) {
            QWidget *active = QApplication::activeWindow();
            if (qobject_cast<MirraneWindow *>(active) && active != this)
                m_openerFrame = active;
            // The main window, or no window at all while a message or a pick list that
            // just closed hands the activation back: the document the clerk worked in.
            else if (!active || active == &frmMainMDIMirrane::instance())
                m_openerFrame = workingDocument(m_frame);
        }
    }
    Load();
    if (m_state != State::Loaded)
        return; // it unloaded itself while loading

    // Each step may activate the window, and its activation may unload it.
    if (m_placement == Placement::Child) {
        // Its box takes the keys back before the sub-window shows: the sub-window would
        // give them to it as to a box the program names, which selects its text.
        if (QWidget *last = hiddenBefore ? m_body->focusWidget() : nullptr; last && last->isEnabled())
            last->setFocus(Qt::ActiveWindowFocusReason);
        m_frame->show();
        if (m_frame) {
            m_frame->raise();
            if (QMdiArea *area = m_frame->mdiArea())
                area->setActiveSubWindow(m_frame);
        }
    } else {
        // A window of its own that the clerk minimised comes back.
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        QDialog::setVisible(true);
        raise();
        activateWindow();
    }
    takeFocus();
}

void MirraneWindow::ShowInBackground()
{
    if (m_placement != Placement::Child) {
        Show();
        return;
    }
    QMdiArea *area = frmMainMDIMirrane::instance().mdiArea();
    QMdiSubWindow *active = area->activeSubWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();
    Load();
    if (m_state != State::Loaded || !m_frame)
        return;
    m_frame->setAttribute(Qt::WA_ShowWithoutActivating);
    m_frame->show();
    // The window the user works in stays the active one, with its focus.
    if (active && area->activeSubWindow() != active && area->subWindowList().contains(active))
        area->setActiveSubWindow(active);
    if (focus && QApplication::focusWidget() != focus && focus->isVisible())
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

int MirraneWindow::ShowModal()
{
    Load();
    if (m_state != State::Loaded)
        return result();

    if (m_placement == Placement::TopLevel)
        return Ui::Dialogs::instance().execModal(*this);

    // A child window cannot be a modal dialog of its own: the call waits in a local
    // event loop until the window hides or unloads itself, and meanwhile the menu and
    // every other window of the main window take no input.
    Show();
    if (!isShown())
        return result();
    std::vector<QPointer<QWidget>> disabled;
    const auto disable = [&disabled](QWidget *widget) {
        if (widget && widget->isEnabled()) {
            widget->setEnabled(false);
            disabled.emplace_back(widget);
        }
    };
    if (frmMainMDIMirrane::exists()) {
        frmMainMDIMirrane &main = frmMainMDIMirrane::instance();
        disable(main.menuWidget());
        const auto others = main.mdiArea()->subWindowList();
        for (QMdiSubWindow *other : others) {
            if (other != m_frame)
                disable(other);
        }
    }
    ++g_modalChildren;
    // The opener is disabled while the window runs: it takes the focus back once it
    // is enabled again.
    QPointer<QWidget> opener = m_opener;
    QPointer<QWidget> openerFrame = m_openerFrame;
    const auto restore = qScopeGuard([&disabled, opener, openerFrame, this] {
        --g_modalChildren;
        for (const QPointer<QWidget> &widget : disabled) {
            if (widget)
                widget->setEnabled(true);
        }
        if (!QApplication::focusWidget() && !isShown()) {
            m_opener = opener;
            m_openerFrame = openerFrame;
            returnToOpener();
        }
    });
    QEventLoop loop;
    connect(this, &MirraneWindow::hiddenOrUnloaded, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    return result();
}

void MirraneWindow::Hide()
{
    Load();
    if (m_state != State::Loaded)
        return; // loading (the window hides itself before it is shown) or unloaded itself

    const bool current = isCurrent();
    if (m_placement == Placement::Child) {
        // Hiding a sub-window that holds the focus would pass the focus on to its next
        // box, as Tab does (that box entered and selected, the clerk's box left). The
        // main window takes the keys first, as when another window takes them: the box
        // stays the window's focus, its text and cursor as they were, for the show again.
        if (const QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
            window()->setFocus(Qt::ActiveWindowFocusReason);
        m_frame->hide();
    } else {
        // Also ends a modal show through the dialog service.
        QDialog::setVisible(false);
    }
    if (current)
        returnToOpener();
    Q_EMIT hiddenOrUnloaded();
}

void MirraneWindow::Unload()
{
    if (m_state == State::Loading) {
        m_unloadRequested = true;
        return;
    }
    if (m_state != State::Loaded)
        return;
    m_state = State::Unloading;
    m_unloadOnActivation = false;
    quietControls(true);

    try {
        onUnload();
    } catch (...) {
        m_state = State::Loaded;
        quietControls(false);
        throw;
    }

    tearDown();
    Q_EMIT unloaded();
    Q_EMIT hiddenOrUnloaded();
}

void MirraneWindow::handleActivation()
{
    if (m_state != State::Loaded)
        return;
    if (m_unloadOnActivation) {
        Unload();
        return;
    }
    onActivate();
    // A window that places itself as it activates stays inside all the same. A window of
    // its own stands where the window manager framed it, which Qt may not know yet as it
    // activates (taking it for off the screen would move it to the screen's corner).
    if (m_state == State::Loaded && m_placement == Placement::Child)
        keepOnScreen();
    Q_EMIT activated();
    takeFocus();
    // The sub-window may hand the focus to itself once its activation is through.
    QTimer::singleShot(0, this, &MirraneWindow::takeFocus);
}

void MirraneWindow::done(int result)
{
    setResult(result);
    // A window that ended a modal show by hiding itself stays loaded and hidden.
    if (isShown())
        Unload();
    // Tells a running exec() and the dialog service that the window has finished.
    QDialog::done(result);
}

void MirraneWindow::reject()
{
    if (m_state == State::Loaded && !queryClose())
        return;
    done(QDialog::Rejected);
}

void MirraneWindow::closeEvent(QCloseEvent *event)
{
    // The instance stays: closing is an unload, and the user may be asked first.
    event->ignore();
    if (m_state == State::Loaded && queryClose())
        done(QDialog::Rejected);
}

bool MirraneWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_placement == Placement::TopLevel && isWindow())
        handleActivation();
    return QDialog::event(event);
}

bool MirraneWindow::modalChildRunning()
{
    return g_modalChildren > 0;
}

void MirraneWindow::setProtocolProperty(const char *name, const QVariant &value)
{
    const int index = metaObject()->indexOfProperty(name);
    if (index < 0)
        protocolError(*this, QStringLiteral("has no property %1").arg(QLatin1String(name)));
    if (!metaObject()->property(index).write(this, value))
        protocolError(*this, QStringLiteral("does not take %1 as its %2").arg(value.toString(), QLatin1String(name)));
}

QVariant MirraneWindow::protocolProperty(const char *name) const
{
    const int index = metaObject()->indexOfProperty(name);
    if (index < 0)
        protocolError(*this, QStringLiteral("has no property %1").arg(QLatin1String(name)));
    return metaObject()->property(index).read(this);
}

void MirraneWindow::invoke(const char *operation)
{
    if (!QMetaObject::invokeMethod(this, operation, Qt::DirectConnection))
        protocolError(*this, QStringLiteral("has no operation %1").arg(QLatin1String(operation)));
}

} // namespace Shell
