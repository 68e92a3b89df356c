/*
 * Turns the numeric message styles of Msg into a QMessageBox and back. messageLayout() picks the
 * buttons, the default and Escape buttons and the icon from the style. message() shows the box
 * modally over the active window, widened for its title, and answerFor() maps the clicked button
 * to a Msg answer. The file dialog and modal dialogs go straight to Qt.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace Ui {

QtDialogs::MessageLayout QtDialogs::messageLayout(int style)
{
    MessageLayout layout;
    // Any button set other than the two Yes/No sets gets a single OK button.
    switch (Msg::buttonSet(style)) {
    case Msg::YesNoCancel:
        layout.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        layout.defaultButton = QMessageBox::Yes;
        layout.escapeButton = QMessageBox::Cancel;
        break;
    case Msg::YesNo:
        layout.buttons = QMessageBox::Yes | QMessageBox::No;
        layout.defaultButton = QMessageBox::Yes;
        layout.escapeButton = QMessageBox::No;
        break;
    default:
        layout.buttons = QMessageBox::Ok;
        layout.defaultButton = QMessageBox::Ok;
        layout.escapeButton = QMessageBox::Ok;
        break;
    }

    // Exclamation is shown with Qt's Warning icon; unknown icon parts show none.
    switch (Msg::iconPart(style)) {
    case Msg::Critical:
        layout.icon = QMessageBox::Critical;
        break;
    case Msg::Question:
        layout.icon = QMessageBox::Question;
        break;
    case Msg::Exclamation:
        layout.icon = QMessageBox::Warning;
        break;
    case Msg::Information:
        layout.icon = QMessageBox::Information;
        break;
    default:
        layout.icon = QMessageBox::NoIcon;
        break;
    }
    return layout;
}

int QtDialogs::answerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Msg::AnswerOk;
    case QMessageBox::Cancel:
        return Msg::AnswerCancel;
    case QMessageBox::Yes:
        return Msg::AnswerYes;
    case QMessageBox::No:
        return Msg::AnswerNo;
    default:
        // Cancel, Yes, No and OK are the only buttons any layout offers, so other buttons give 0.
        return 0;
    }
}

int QtDialogs::titleWidth(const QWidget &box)
{
    // The window manager draws the title in a bold face beside its icon and buttons.
    constexpr int kTitleBarButtons = 120;
    QFont bold = box.font();
    bold.setBold(true);
    // The title's bold width plus a fixed 120 pixels for the title bar's icon and buttons.
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
}

void QtDialogs::widenForTitle(QMessageBox &box)
{
    // A short message makes a narrow box, whose title bar would cut the title: a strut
    // across the box's grid keeps it wide enough (the box sizes itself to its grid).
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
            0, 1, grid->columnCount());
}

int QtDialogs::message(const QString &prompt, int style, const QString &title)
{
    const MessageLayout layout = messageLayout(style);
    QMessageBox box(layout.icon, title, prompt, layout.buttons, QApplication::activeWindow());
    box.setDefaultButton(layout.defaultButton);
    box.setEscapeButton(layout.escapeButton);
    widenForTitle(box);
    box.exec();

    // When the clicked button maps to no answer, the style's cancel answer stands in.
    const int answer = answerFor(box.standardButton(box.clickedButton()));
    return answer != 0 ? answer : Msg::cancelAnswer(style);
}

QString QtDialogs::openFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    // No start directory is given, so Qt chooses one.
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

int QtDialogs::execModal(QDialog &dialog)
{
    return dialog.exec();
}

} // namespace Ui
