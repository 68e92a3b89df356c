#pragma once

#include "Dialogs.h"

#include <QMessageBox>

namespace Ui {

// The production service: real Qt dialogs, shown modally.
class QtDialogs : public Dialogs {
public:
    // How a message style is shown: the buttons, the one that has the default,
    // the one Escape (or closing the box) stands for, and the icon.
    struct MessageLayout {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    static MessageLayout messageLayout(int style);
    // The answer number of a clicked button; 0 for a button no style offers.
    static int answerFor(QMessageBox::StandardButton button);
    // The width a window needs for its whole title in the title bar, buttons included.
    static int titleWidth(const QWidget &box);
    // Makes a message box at least as wide as its title needs.
    static void widenForTitle(QMessageBox &box);

    int message(const QString &prompt, int style, const QString &title) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    int execModal(QDialog &dialog) override;
};

} // namespace Ui
