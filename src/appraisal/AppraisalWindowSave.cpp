// The appraisal window's save, and the reading of a saved appraisal.
#include "appraisal/AppraisalVocabulary.h"
#include "appraisal/AppraisalWindow.h"
#include "appraisal/AppraisalWindowKit.h"
#include "appraisal/CellEntry.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WaitCursor.h"
#include "server/Schema.h"
#include "server/TableDeclaration.h"
#include "shell/CommandGuard.h"
#include "shell/modMirrane.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace Appraisal {

namespace Msg = Ui::Msg;

// ---------------------------------------------------------------- save and reload

void AppraisalWindow::save()
{
    if (m_jobs.text(m_jobs.row(), 1).isEmpty())
        jobDeleteKey();

    switch (checkAppraisal(header(), m_jobs)) {
    case SaveCheck::HeaderIncomplete:
        message(QStringLiteral("Please complete the neccesary fields before saving"), Msg::Critical,
            QStringLiteral("Warning"));
        return;
    case SaveCheck::InvalidDate:
        message(QStringLiteral("Invalid Date!"), Msg::Critical, QStringLiteral("Warning!"));
        return;
    case SaveCheck::PeriodOutOfOrder:
        message(QStringLiteral("End Date must be greater than Start Date"), Msg::Information);
        return;
    case SaveCheck::OverallRatingMissing:
        message(QStringLiteral("Please rate the overall performance of the employee located in the last row."),
            Msg::Information);
        message(QStringLiteral("There is no data entered to save!"), Msg::OkOnly);
        break;
    case SaveCheck::Passed: {
        const PromotionPotential potential{box(PotentialValueBox), box(PotentialNameBox), box(PotentialDefinitionBox)};
        const QList<QStringList> rows = saveRows(header(), m_jobs, m_skills, potential, m_placements, m_training);
        bool saved = false;
        {
            Ui::WaitCursor wait;
            // The appraisal the window read is replaced only as it was read: refused when
            // another window or user saved it since. Another employee or evaluator typed
            // since names an appraisal the window did not read.
            const QList<Db::Value> key = appraisalKey();
            if (!m_loaded.isLoadedFor(key))
                m_loaded.clear();
            saved = Shell::RunCommand(QStringLiteral("Saving the appraisal"), [&] {
                Db::Connection &connection = SessionConnection();
                // The previous appraisal goes and the new rows come in together, or not at all.
                m_loaded.save(
                    connection,
                    [&] {
                        static const Server::TableDeclaration appraisals = Server::staffAppraisalTable();
                        connection.execute(appraisals.call(appraisals.remove.name, appraisals.remove.arguments,
                            QString(), [this](const QString &column) {
                                return box(column == QLatin1String("Empnum") ? IdNumberBox : EvaluatorBox);
                            }));
                        for (const QStringList &row : rows) {
                            // A row holds its values in the order of the declared save.
                            qsizetype at = 0;
                            connection.execute(appraisals.call(appraisals.save.name, appraisals.save.arguments,
                                QString(), [&row, &at](const QString &) { return row.value(at++); }));
                        }
                    },
                    key);
            });
        }
        if (!saved)
            return; // the failure is shown; Save stays for another try
        message(QStringLiteral("Data files are successfully updated!"), Msg::OkOnly);
        break;
    }
    }
    txtEntry->hide();
    CboType->hide();
    cmdSave->setEnabled(false);
}

QList<QStringList> AppraisalWindow::GetAppraisalSection(int section)
{
    Db::Call call(QStringLiteral("sp_GetAppraisal"),
        {Db::Value::text(QString::number(section)), Db::Value::text(box(IdNumberBox)),
            Db::Value::text(box(EvaluatorBox))});
    call.blankAfterSeparator(1);
    return textRows(SessionConnection().open(call));
}

QList<Db::Value> AppraisalWindow::appraisalKey() const
{
    return {Db::Value::text(box(IdNumberBox)), Db::Value::text(box(EvaluatorBox))};
}

void AppraisalWindow::reload()
{
    Shell::RunCommand(QStringLiteral("Loading the appraisal"), [&] {
        // Everything is read first, so that a failure leaves the window as it was; the
        // version before the rows, so that a save landing in between makes it older.
        Shell::LoadedVersion loaded(m_loaded);
        loaded.read(SessionConnection(), appraisalKey());
        const QList<QStringList> jobs = GetAppraisalSection(1);
        const QList<QStringList> skills = GetAppraisalSection(2);
        const QList<QStringList> placements = GetAppraisalSection(4);
        const QList<QStringList> training = GetAppraisalSection(5);
        m_loaded = loaded;
        Initialize_Grid();
        if (!jobs.isEmpty())
            m_jobs.load(jobs);
        if (!skills.isEmpty())
            m_skills.load(skills);
        else
            LoadTechnicalSkills();
        if (!placements.isEmpty())
            m_placements.load(placements);
        if (!training.isEmpty())
            m_training.load(training);
        showGrid(mshList, m_jobs);
        showSkills();
        showGrid(mshlist2, m_placements);
        showGrid(mshlist3, m_training);
        LoadPromotionPotential();
    });
}

void AppraisalWindow::LoadPromotionPotential()
{
    // The potential of this employee's appraisal by this evaluator; nothing saved
    // leaves Part III unchosen.
    Db::Recordset set = SessionConnection().open(Db::Call(QStringLiteral("sp_Mirrane_GetPromotionPotential"),
        {Db::Value::text(box(IdNumberBox)), Db::Value::text(box(EvaluatorBox))}));
    setBox(PotentialValueBox, set.eof() ? QString() : set.text(QStringLiteral("Rate3")));
    setBox(PotentialNameBox, set.eof() ? QString() : set.text(QStringLiteral("Level3")));
    setBox(PotentialDefinitionBox, set.eof() ? QString() : set.text(QStringLiteral("Definition3")));
    const int index = potentialIndex(box(PotentialValueBox));
    if (index < 0) {
        clearOptions(m_potentialGroup);
        return;
    }
    RateP3[index]->setChecked(true);
    potentialChosen(index);
}

void AppraisalWindow::LoadEmployeeAssignment(int kind)
{
    Db::Recordset set = SessionConnection().open(Db::Call(QStringLiteral("sp_getuserdepartment"),
        {Db::Value::text(QString()), Db::Value::text(box(IdNumberBox)), Db::Value::text(QString::number(kind))}));
    if (set.eof())
        return;
    if (kind == 2)
        setBox(PositionBox, set.text(QStringLiteral("PositionCode")));
    else
        setBox(UnitBox, set.text(QStringLiteral("SectionCode")));
}

} // namespace Appraisal
