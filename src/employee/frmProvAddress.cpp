/*
 * Edits one employee's provincial address in a frameless dialog with three entry boxes, a ZIP
 * description and Save, Clear and Close buttons. onLoad positions the dialog, empties the fields
 * and fills them from the employee profile's address record. Typing in any box enables Save, and
 * loading disables it again. Save asks first, writes through sp_SaveEmployeeProvAddress under the
 * claim of the loaded employee, and unloads on success. The event filter sends the three boxes'
 * focus-in events and unmodified keys to handleKey, which moves the focus or opens the ZIP list.
 */
#include "employee/frmProvAddress.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/EntryWidgets.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/TitleStrip.h"
#include "platform/ui/Twips.h"
#include "portiva/clsPortiva.h"
#include "shell/CommandGuard.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Used as the window title, the title strip text and the label of every RunCommand call.
const QString kTitle = QStringLiteral("Provincial Address");
// Every message of the dialog carries this title.
const QString kMessageTitle = QStringLiteral("Employee Training File");

// The dialog's size in twips.
constexpr int kWidthTwips = 4980;
// Fixed through setFixedSize at the end of setupControls, so the dialog cannot be resized.
constexpr int kHeightTwips = 3705;

} // namespace

frmProvAddress::frmProvAddress()
    : MirraneWindow(Placement::TopLevel)
{
    setWindowTitle(kTitle);
    // A fixed dialog with its own title strip: no system title bar, not in the task bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void frmProvAddress::setupControls(QWidget *body)
{
    auto *outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *strip = new Ui::TitleStrip(kTitle, body);
    strip->closeButton()->setToolTip(QStringLiteral("Exit (Esc)"));
    // Closing from the strip unloads at once, without asking about unsaved changes.
    connect(strip, &Ui::TitleStrip::closeClicked, this, &frmProvAddress::Unload);
    outer->addWidget(strip);

    auto *fields = new QWidget(body);
    auto *grid = new QGridLayout(fields);
    grid->setContentsMargins(12, 10, 12, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Row i holds caption i and box txtFileValue{i}. Box 2 is the ZIP code, which F3 and the pick
    // button fill.
    const QString captions[3] = {QStringLiteral("Street"), QStringLiteral("Barangay"), QStringLiteral("ZIP Code")};
    QFont boxFont(QStringLiteral("Tahoma"));
    boxFont.setPointSizeF(8.25);
    for (int i = 0; i < 3; ++i) {
        auto *box = new Ui::EntryBox(fields);
        box->setObjectName(QStringLiteral("txtFileValue%1").arg(i));
        box->setFont(boxFont);
        // The window filters the boxes' events, so eventFilter sees their focus and key events
        // first.
        box->installEventFilter(this);
        // Any text change enables Save, including the setText calls in onLoad. That is why onLoad
        // disables Save again at its end.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!m_save->isEnabled())
                m_save->setEnabled(true);
        });
        m_boxes[i] = box;
        auto *label = new QLabel(captions[i], fields);
        label->setObjectName(QStringLiteral("lblLabel%1").arg(i));
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
    }

    auto *pick = new QToolButton(fields);
    pick->setObjectName(QStringLiteral("cmdShowList2"));
    pick->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    pick->setToolTip(QStringLiteral("ZIP codes (F3)"));
    // The button takes no focus, so clicking it leaves the focus in the box being edited.
    pick->setFocusPolicy(Qt::NoFocus);
    // Runs through Shell::RunCommand under the dialog title, the same way F3 and Save do.
    connect(pick, &QToolButton::clicked, this, [this] { Shell::RunCommand(kTitle, [this] { showZIPList(); }); });
    grid->addWidget(pick, 2, 2);

    m_description = new QLabel(fields);
    m_description->setObjectName(QStringLiteral("lblDescription2"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The ZIP description sits under the ZIP row and spans the box and pick-button columns.
    grid->addWidget(m_description, 3, 1, 1, 2);
    // The empty stretching row keeps the fields packed at the top.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    outer->addWidget(fields, 1);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(12, 4, 12, 10);
    m_save = new QPushButton(QStringLiteral("F2 - Save   "), body);
    m_save->setObjectName(QStringLiteral("cmdSave"));
    auto *clear = new QPushButton(QStringLiteral("Clear     "), body);
    clear->setObjectName(QStringLiteral("cmdClear"));
    auto *exit = new QPushButton(QStringLiteral("                      Close"), body);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setToolTip(QStringLiteral("Exit this window (Esc)"));
    for (QPushButton *button : {m_save, clear, exit}) {
        // No button becomes the default, so Enter in a box moves the focus (handleKey) rather than
        // pressing Save.
        button->setAutoDefault(false);
        buttonRow->addWidget(button);
    }
    outer->addLayout(buttonRow);

    connect(m_save, &QPushButton::clicked, this, [this] { Shell::RunCommand(kTitle, [this] { save(); }); });
    connect(clear, &QPushButton::clicked, this, [this] { ClearFields(); });
    connect(exit, &QPushButton::clicked, this, &frmProvAddress::Unload);

    setTabOrder(m_boxes[0], m_boxes[1]);
    setTabOrder(m_boxes[1], m_boxes[2]);
    setTabOrder(m_boxes[2], m_save);
    setTabOrder(m_save, clear);
    setTabOrder(clear, exit);

    // Colours the widget that has the focus. ClearFields paints each box back to its normal
    // colours.
    m_colours = new Ui::FocusColours(body);
    m_colours->watch(body);
    setFixedSize(Ui::twipsToPixels(kWidthTwips, *this), Ui::twipsToPixels(kHeightTwips, *this));
}

void frmProvAddress::onLoad()
{
    // Centred across the main window's width, at a third of its height (its size, not
    // its position).
    const QWidget &main = frmMainMDIMirrane::instance();
    // For example, with a 1024×768 main window and a 332×247 dialog, the dialog moves to (346,
    // 173).
    move((main.width() - width()) / 2, (main.height() - height()) / 3);

    ClearFields();
    // An address record at eof means the employee has no provincial address yet, and the fields
    // stay empty.
    m_address = gEmployeeProfile().GetProvAddress(m_empnum);
    if (m_address.eof()) {
        for (Ui::EntryBox *box : m_boxes)
            box->clear();
        m_description->clear();
    } else {
        m_boxes[0]->setText(m_address.text(QStringLiteral("Street")));
        m_boxes[1]->setText(m_address.text(QStringLiteral("Barangay")));
        m_boxes[2]->setText(m_address.text(QStringLiteral("ZIPCode")));
        // The description is looked up from the loaded ZIP code in the ZIP pick list.
        m_description->setText(gBuild->objZIPCode.GetItem(m_boxes[2]->text()));
    }
    // Must come last: the setText calls above have just enabled Save through textChanged.
    m_save->setEnabled(false);
}

void frmProvAddress::onActivate()
{
    // The first box takes the focus on every activation, not only on the first showing.
    if (m_boxes[0])
        m_boxes[0]->setFocus(Qt::OtherFocusReason);
}

void frmProvAddress::ClearFields()
{
    for (Ui::EntryBox *box : m_boxes) {
        box->clear();
        Ui::FocusColours::paint(box, false);
    }
    m_description->clear();
}

void frmProvAddress::showZIPList()
{
    Bindora::PickList &list = gBuild->objZIPCode;
    // Searches with the current description. When nothing is picked, the ZIP box and description
    // stay as they were.
    if (!list.ShowList(m_description->text(), true))
        return;
    // The box gets the picked code, then the description is looked up again from that code.
    m_boxes[2]->setText(list.Code());
    m_description->setText(list.GetItem(list.Code()));
}

void frmProvAddress::save()
{
    // Any answer other than Yes leaves the fields and Save's state untouched.
    if (ShowMessage(QStringLiteral("Are you sure you want to save?"), Ui::Msg::YesNo, kMessageTitle)
        != Ui::Msg::AnswerYes)
        return;
    // Disabled before the write, so a second press cannot start another save while this one runs.
    m_save->setEnabled(false);
    m_statement = Db::Call(QStringLiteral("sp_SaveEmployeeProvAddress"),
        {Db::Value::text(m_empnum), Db::Value::text(m_boxes[0]->text()), Db::Value::text(m_boxes[1]->text()),
            Db::Value::text(m_boxes[2]->text())});
    try {
        Db::Connection &c = SessionConnection();
        // The statement runs inside the claim, and a failure of either the claim or the statement
        // reaches the catch below.
        m_employee.claimAndWrite(c, [&] { c.execute(m_statement); });
    } catch (...) {
        // Nothing was saved: the user may try again.
        m_save->setEnabled(true);
        // Rethrown to the Shell::RunCommand that started the save, after Save has been enabled
        // again.
        throw;
    }
    ShowMessage(QStringLiteral("Provincial address has been successfully saved."), Ui::Msg::Information, kMessageTitle);
    // The dialog closes only after a successful write and its message.
    Unload();
}

bool frmProvAddress::handleKey(int box, int key)
{
    switch (key) {
    // Up is swallowed in every box. From box 1 or 2, the move back is queued to run after this key
    // event has been handled.
    case Qt::Key_Up:
        // The first box has nothing above it.
        if (box > 0)
            QTimer::singleShot(0, this, [this] { focusNextPrevChild(false); });
        return true;
    // From the ZIP box the next stop in the tab order is Save.
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextPrevChild(true);
        return true;
    // F3 is swallowed in every box but opens the ZIP list only in the ZIP box.
    case Qt::Key_F3:
        if (box == 2)
            Shell::RunCommand(kTitle, [this] { showZIPList(); });
        return true;
    // Keys not listed here go on to the box itself.
    default:
        return false;
    }
}

bool frmProvAddress::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Finds which box the event is for. Objects that are not one of the three boxes go straight to
    // the base filter.
    for (int i = 0; i < 3; ++i) {
        if (watched != m_boxes[i])
            continue;
        if (type == QEvent::FocusIn) {
            // Only a focus reason that counts as entering the field selects the text. The
            // selection is queued so it runs after the box has taken the focus.
            if (Ui::entersField(static_cast<QFocusEvent *>(event)->reason()))
                QTimer::singleShot(0, m_boxes[i], &QLineEdit::selectAll);
        } else if (type == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The keypad flag is ignored, so keypad arrows and Enter count. Any Shift, Ctrl or Alt
            // passes the key on unhandled.
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                return handleKey(i, key->key());
        }
        break;
    }
    return MirraneWindow::eventFilter(watched, event);
}
