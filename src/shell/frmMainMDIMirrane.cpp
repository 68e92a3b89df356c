#include "shell/frmMainMDIMirrane.h"

#include "bindora/clsBindora.h"
#include "platform/core/Clock.h"
#include "platform/ui/ButtonKeys.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "portiva/clsPortiva.h"
#include "shell/Dispatcher.h"
#include "shell/MainMenu.h"
#include "shell/MenuBarControl.h"
#include "shell/MenuPictures.h"
#include "shell/MirraneWindow.h"
#include "shell/WindowRegistry.h"
#include "shell/frmBackground.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QStatusBar>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <memory>

namespace {

frmMainMDIMirrane *g_main = nullptr;

constexpr int kPanelCount = 3;
constexpr int kRestoredWidthTwips = 11205;
constexpr int kRestoredHeightTwips = 8325;
constexpr int kBadgeTimerInterval = 10000;
constexpr int kClockInterval = 1000;

const QColor kClientColour(27, 80, 143);

std::function<void(Shell::Badge)> &badgeRefresh()
{
    static std::function<void(Shell::Badge)> refresh;
    return refresh;
}

std::function<void()> &badgeClosing()
{
    static std::function<void()> closing;
    return closing;
}

void refreshBadge(Shell::Badge badge)
{
    if (badgeRefresh())
        badgeRefresh()(badge);
    else
        Shell::RefreshBadge(badge);
}

// A cross with rounded arms, `size` across, centred on `centre`.
QPainterPath crossPath(const QPointF &centre, qreal size)
{
    const qreal arm = size * 0.34;
    const qreal radius = arm * 0.3;
    QPainterPath across;
    across.addRoundedRect(QRectF(centre.x() - size / 2, centre.y() - arm / 2, size, arm), radius, radius);
    QPainterPath down;
    down.addRoundedRect(QRectF(centre.x() - arm / 2, centre.y() - size / 2, arm, size), radius, radius);
    return across.united(down);
}

// The program's icon: a white cross on a blue tile.
QImage iconPicture(int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(58, 126, 204));
    fill.setColorAt(1, kClientColour.darker(115));
    p.setPen(QPen(kClientColour.darker(160), std::max(1.0, size / 32.0)));
    p.setBrush(fill);
    p.drawRoundedRect(tile, size * 0.2, size * 0.2);
    const QPointF centre(size / 2.0, size / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(crossPath(centre, size * 0.62));
    if (size >= 32) {
        // A red dot at the cross's centre.
        p.setBrush(QColor(220, 50, 60));
        p.drawEllipse(centre, size * 0.075, size * 0.075);
    }
    return picture;
}

QIcon programIcon(const QList<QImage> &pictures)
{
    QIcon icon;
    for (const QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

QFont emblemFont(int pixelSize, QFont::Weight weight, qreal spacing)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// The picture of the client area: the seal, the name and the office, light on the
// client area's blue. Drawn on an image, so that it can be drawn on a worker thread.
QImage emblemPicture()
{
    const QSize size(560, 300);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The seal: a soft disc, two rings and the cross.
    const QPointF centre(size.width() / 2.0, 74);
    QRadialGradient glow(centre, 70);
    glow.setColorAt(0, QColor(255, 255, 255, 46));
    glow.setColorAt(1, QColor(255, 255, 255, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 66, 66);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.5));
    p.drawEllipse(centre, 66, 66);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.2));
    p.drawEllipse(centre, 58, 58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(crossPath(centre + QPointF(2, 3), 72));
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawPath(crossPath(centre, 72));
    p.setBrush(kClientColour);
    p.drawEllipse(centre, 9, 9);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawEllipse(centre, 4.5, 4.5);

    // The name.
    const QRectF nameBox(0, 152, size.width(), 62);
    p.setFont(emblemFont(46, QFont::Light, 1.5));
    p.setPen(QColor(0, 0, 0, 60));
    p.drawText(nameBox.translated(2, 2), Qt::AlignCenter, QStringLiteral("Calvor Mirrane"));
    p.setPen(QColor(255, 255, 255, 235));
    p.drawText(nameBox, Qt::AlignCenter, QStringLiteral("Calvor Mirrane"));

    // A rule and the office.
    QLinearGradient rule(90, 0, size.width() - 90, 0);
    rule.setColorAt(0, QColor(255, 255, 255, 0));
    rule.setColorAt(0.5, QColor(255, 255, 255, 150));
    rule.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(rule), 1.2));
    p.drawLine(QPointF(90, 226), QPointF(size.width() - 90, 226));
    p.setFont(emblemFont(14, QFont::DemiBold, 4.5));
    p.setPen(QColor(178, 208, 240, 230));
    p.drawText(QRectF(0, 236, size.width(), 26), Qt::AlignCenter, QStringLiteral("HUMAN RESOURCES OFFICE"));
    return picture;
}

// The window's own pictures, drawn as images so that a worker thread can draw them.
struct Pictures {
    QImage emblem;
    QList<QImage> icon;
};

Pictures drawPictures()
{
    Pictures pictures;
    pictures.emblem = emblemPicture();
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        pictures.icon.append(iconPicture(size));
    return pictures;
}

// The pictures being drawn ahead of the window (prepare()).
std::future<Pictures> &picturesAhead()
{
    static std::future<Pictures> ahead;
    return ahead;
}

Pictures picturesDrawn()
{
    std::future<Pictures> &ahead = picturesAhead();
    return ahead.valid() ? ahead.get() : drawPictures();
}

QString clockText(const QTime &time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

QString dateText(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

frmMainMDIMirrane &frmMainMDIMirrane::instance()
{
    if (!g_main)
        g_main = new frmMainMDIMirrane;
    if (!g_main->m_loaded) {
        // Set first: the load's windows ask for the main window again.
        g_main->m_loaded = true;
        g_main->load();
    }
    return *g_main;
}

bool frmMainMDIMirrane::exists()
{
    return g_main && g_main->m_loaded;
}

void frmMainMDIMirrane::release()
{
    delete g_main;
    g_main = nullptr;
    // A picture still being drawn for a window that was never made.
    if (picturesAhead().valid())
        picturesAhead().wait();
    picturesAhead() = {};
}

void frmMainMDIMirrane::prepare()
{
    if (g_main)
        return;
    if (!picturesAhead().valid())
        drawPicturesAhead();
    g_main = new frmMainMDIMirrane;
    // With its pictures, which are drawn by now or soon.
    g_main->takePictures();
}

void frmMainMDIMirrane::drawPicturesAhead()
{
    auto task = std::make_shared<std::packaged_task<Pictures()>>([] {
        // The image readers' plugins, which the sub-windows' menu icons need, are
        // loaded here too.
        QImageReader::supportedImageFormats();
        return drawPictures();
    });
    picturesAhead() = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

void frmMainMDIMirrane::setBadgeActions(std::function<void(Shell::Badge)> refresh, std::function<void()> closing)
{
    badgeRefresh() = std::move(refresh);
    badgeClosing() = std::move(closing);
}

namespace {
std::function<void()> &componentRelease()
{
    static std::function<void()> release;
    return release;
}
} // namespace

void frmMainMDIMirrane::setComponentRelease(std::function<void()> release)
{
    componentRelease() = std::move(release);
}

frmMainMDIMirrane::frmMainMDIMirrane()
    : m_mdi(new QMdiArea(this))
    , m_pictures(std::make_unique<MenuPictures>())
{
    setObjectName(QStringLiteral("frmMainMDIMirrane"));
    setWindowTitle(QStringLiteral("Calvor Mirrane"));
    // Enter on a focused button, and a window's own mnemonics before the menu's.
    new Ui::ButtonKeys(this);

    // The client area: dark blue with the program's emblem in the middle.
    m_mdi->setObjectName(QStringLiteral("mdiClient"));
    m_mdi->setBackground(kClientColour);
    m_mdi->viewport()->installEventFilter(this);
    setCentralWidget(m_mdi);

    // xpMirraneMenu: its clicks are the command dispatcher's.
    menuBar()->setObjectName(QStringLiteral("xpMirraneMenu"));
    m_menu = new MenuBarControl(menuBar(), this);
    connect(m_menu, &MenuControl::Click, this, [](int id) {
        // While a modal child window runs, no command starts inside it.
        if (!Shell::MirraneWindow::modalChildRunning())
            xpMirraneMenu_Click(id);
    });

    // stbMirraneMDI: the user, the time of day, the date.
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("stbMirraneMDI"));
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < kPanelCount; ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("stbPanel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        if (i > 0)
            panel->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(panel, i == 0 ? 1 : 0);
        m_panels.append(panel);
    }
    const QFontMetrics metrics(m_panels.at(1)->font());
    m_panels.at(1)->setMinimumWidth(metrics.horizontalAdvance(clockText(QTime(23, 59, 59))) + 24);
    m_panels.at(2)->setMinimumWidth(metrics.horizontalAdvance(dateText(QDate(2000, 12, 28))) + 24);
    m_clock.setInterval(kClockInterval);
    connect(&m_clock, &QTimer::timeout, this, &frmMainMDIMirrane::refreshClock);
    m_clock.start();
    refreshClock();

    // imlFileValue, for GetMenuPicture.
    SetMenuPictures([this](const QString &key) { return m_pictures->picture(key); });

    setUpTimer(m_tmrEvaluation, "tmrEvaluation", Shell::Badge::Evaluation);
    setUpTimer(m_tmrExpiringContract, "tmrExpiringContract", Shell::Badge::ExpiringContract);
    setUpTimer(m_tmrExpiringPRC, "tmrExpiringPRC", Shell::Badge::ExpiringPRC);

    // Opens maximised; the restored size is centred on the screen.
    resize(Ui::twipsToPixels(kRestoredWidthTwips, *this), Ui::twipsToPixels(kRestoredHeightTwips, *this, Qt::Vertical));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowState(Qt::WindowMaximized);

    // xpMirraneMenu's items.
    BuildMainMenu(*m_menu);
}

frmMainMDIMirrane::~frmMainMDIMirrane()
{
    SetMenuPictures({});
    if (g_main == this)
        g_main = nullptr;
}

MenuControl &frmMainMDIMirrane::xpMirraneMenu()
{
    return *m_menu;
}

void frmMainMDIMirrane::setStatusPanelText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= m_panels.size())
        m_panels.at(panel - 1)->setText(text);
}

QString frmMainMDIMirrane::statusPanelText(int panel) const
{
    return panel >= 1 && panel <= m_panels.size() ? m_panels.at(panel - 1)->text() : QString();
}

int frmMainMDIMirrane::menuHeightTwips() const
{
    const double twips = Ui::pixelsToTwips(menuBar()->height(), *this, Qt::Vertical);
    return int(std::clamp(
        std::round(twips), double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

void frmMainMDIMirrane::load()
{
    takePictures();

    m_background = new frmBackground(m_mdi->viewport());
    CenterBackground(this, m_background, menuHeightTwips());
    refreshBadge(Shell::Badge::ExpiringContract);
    refreshBadge(Shell::Badge::Evaluation);
    refreshBadge(Shell::Badge::ExpiringPRC);
}

void frmMainMDIMirrane::takePictures()
{
    if (m_picturesTaken)
        return;
    m_picturesTaken = true;
    // The pictures drawn ahead (prepare()), or drawn now.
    const Pictures pictures = picturesDrawn();
    m_emblem = QPixmap::fromImage(pictures.emblem);
    setWindowIcon(programIcon(pictures.icon));
    if (m_mdi->viewport()->isVisible())
        paintClientArea();
}

void frmMainMDIMirrane::closeEvent(QCloseEvent *event)
{
    if (ShowMessage(QStringLiteral("Are you sure you want to exit?"), Ui::Msg::YesNo, QStringLiteral("Calvor Program"))
        == Ui::Msg::AnswerNo) {
        event->ignore();
        return;
    }
    // A window with unsaved changes is asked first; its No keeps the session.
    const QList<Shell::MirraneWindow *> windows = Shell::WindowRegistry::instance().loadedWindows();
    for (Shell::MirraneWindow *window : windows) {
        if (!window->confirmDiscard()) {
            event->ignore();
            return;
        }
    }
    if (badgeClosing())
        badgeClosing()();
    else
        Shell::SetEvaluationBadgeClosing();

    // Every loaded window runs its unload handling, hidden ones too.
    for (Shell::MirraneWindow *window : windows) {
        if (window->isLoaded())
            window->Unload();
    }
    // Any other child window closes with the main window; one that refuses keeps the session.
    m_mdi->closeAllSubWindows();
    const QList<QMdiSubWindow *> children = m_mdi->subWindowList();
    if (std::any_of(
            children.cbegin(), children.cend(), [](const QMdiSubWindow *child) { return child->isVisible(); })) {
        event->ignore();
        return;
    }

    event->accept();
    unload();
}

void frmMainMDIMirrane::unload()
{
    m_tmrEvaluation.stop();
    m_tmrExpiringContract.stop();
    m_tmrExpiringPRC.stop();

    // The session's components, in this order.
    delete gBuild;
    gBuild = nullptr;
    if (componentRelease())
        componentRelease()(); // the employee record, then the company profile
    delete gLogin;
    gLogin = nullptr;

    // The end of the session is the end of the program.
    QCoreApplication::quit();
}

void frmMainMDIMirrane::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    CenterBackground(this, m_background, menuHeightTwips());
}

bool frmMainMDIMirrane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mdi->viewport() && event->type() == QEvent::Resize)
        paintClientArea();
    return QMainWindow::eventFilter(watched, event);
}

void frmMainMDIMirrane::setUpTimer(QTimer &timer, const char *name, Shell::Badge badge)
{
    timer.setObjectName(QLatin1String(name));
    timer.setInterval(kBadgeTimerInterval);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [&timer, badge] {
        refreshBadge(badge);
        timer.stop();
    });
}

void frmMainMDIMirrane::refreshClock()
{
    const QDateTime now = Core::Clock::now();
    setStatusPanelText(2, clockText(now.time()));
    setStatusPanelText(3, dateText(now.date()));
}

void frmMainMDIMirrane::paintClientArea()
{
    const QSize size = m_mdi->viewport()->size();
    if (size.isEmpty())
        return;
    QPixmap canvas(size);
    canvas.fill(kClientColour);
    QPainter p(&canvas);
    const QPoint at((size.width() - m_emblem.width()) / 2, (size.height() - m_emblem.height()) / 2);
    p.drawPixmap(at, m_emblem);
    p.end();
    m_mdi->setBackground(QBrush(canvas));
}
