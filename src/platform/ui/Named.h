#pragma once

#include <QLabel>
#include <QTabWidget>

namespace Ui {

// Controls named as the window's design names them, so that a caption can be found by
// its name (lblTitle, lblF3, sstFileValue0, ...).

// A label of `text` named `name`.
inline QLabel *namedLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The pages of a tab control named after it and their place: sstFileValue0, sstFileValue1, ...
inline void nameTabPages(QTabWidget *tabs)
{
    for (int i = 0; i < tabs->count(); ++i)
        tabs->widget(i)->setObjectName(tabs->objectName() + QString::number(i));
}

} // namespace Ui
