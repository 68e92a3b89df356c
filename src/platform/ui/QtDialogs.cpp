#include "QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>

namespace Ui {

QtDialogs::MessageLayout QtDialogs::messageLayout(int style)
{
    MessageLayout layout;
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
        return 0;
    }
}

int QtDialogs::message(const QString &prompt, int style, const QString &title)
{
    const MessageLayout layout = messageLayout(style);
    QMessageBox box(layout.icon, title, prompt, layout.buttons, QApplication::activeWindow());
    box.setDefaultButton(layout.defaultButton);
    box.setEscapeButton(layout.escapeButton);
    box.exec();

    const int answer = answerFor(box.standardButton(box.clickedButton()));
    return answer != 0 ? answer : Msg::cancelAnswer(style);
}

QString QtDialogs::openFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

int QtDialogs::execModal(QDialog &dialog)
{
    return dialog.exec();
}

} // namespace Ui
