#pragma once

#include <QString>
#include <QStringList>

namespace Bindora {

// One row of a pick list: its code, its description and the list's extra columns,
// in the order the list declares them.
struct ListItem {
    QString code;
    QString name;
    QStringList extras;
};

} // namespace Bindora
