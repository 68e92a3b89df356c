/*
 * Builds the heading band of the notice windows: a widget with its own filled palette holding a
 * bold title label above the instruction label, which it takes over.
 */
#include "positions/PositionsKit.h"

#include "platform/ui/BgrColor.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace Positions {

QWidget *noticeBand(QWidget *parent, const QString &title, QLabel *instruction)
{
    auto *band = new QWidget(parent);
    // Without auto-fill the Window colour set below would not be painted behind the labels.
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Ui::bgrColor(0x8F501B));
    palette.setColor(QPalette::WindowText, Qt::white);
    band->setPalette(palette);
    auto *layout = new QVBoxLayout(band);
    auto *heading = new QLabel(title, band);
    heading->setObjectName(QStringLiteral("lblTitle"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    heading->setFont(font);
    instruction->setParent(band);
    instruction->setObjectName(QStringLiteral("lblInstruction"));
    layout->addWidget(heading);
    layout->addWidget(instruction);
    return band;
}

} // namespace Positions
