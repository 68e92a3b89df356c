#pragma once

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;

namespace Appraisal {

// What the appraisal window's files (AppraisalWindow*.cpp) share.

inline const QString kInformation = QStringLiteral("Information");

// A message of the window, titled "Information" unless told otherwise.
int message(const QString &prompt, int style, const QString &title = kInformation);
bool askYes(const QString &prompt, const QString &title);
// Every row of a read, each cell as text.
QList<QStringList> textRows(Db::Recordset set);
// Clears every option of a group (an exclusive group keeps one checked otherwise).
void clearOptions(QButtonGroup *group);

} // namespace Appraisal
