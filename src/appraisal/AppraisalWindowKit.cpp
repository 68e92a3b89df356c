/*
 * Small helpers the appraisal window's files share: messages and yes/no questions through the
 * shared dialogs, turning a read into text rows, and unchecking an option group.
 */
#include "appraisal/AppraisalWindowKit.h"

#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace Appraisal {

int message(const QString &prompt, int style, const QString &title)
{
    return Ui::Dialogs::instance().message(prompt, style, title);
}

bool askYes(const QString &prompt, const QString &title)
{
    // Only a Yes answer counts; No or a closed box read as false.
    return message(prompt, Ui::Msg::YesNo, title) == Ui::Msg::AnswerYes;
}

QList<QStringList> textRows(Db::Recordset set)
{
    QList<QStringList> rows;
    // Reads from the set's current position to its end, so the set is used up.
    for (; !set.eof(); set.moveNext()) {
        QStringList row;
        for (int c = 0; c < set.columns().size(); ++c)
            row << set.text(c);
        rows << row;
    }
    return rows;
}

void clearOptions(QButtonGroup *group)
{
    // An exclusive group will not let its checked button be unchecked, so exclusivity is off while
    // every button is cleared.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

} // namespace Appraisal
