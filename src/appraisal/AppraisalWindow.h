#pragma once

#include "appraisal/AppraisalRecord.h"
#include "appraisal/AppraisalSettings.h"
#include "appraisal/JobDescriptionGrid.h"
#include "appraisal/PlacementGrid.h"
#include "appraisal/SkillGrid.h"
#include "appraisal/TrainingPlanGrid.h"
#include "platform/ui/FieldForm.h"
#include "shell/LoadedVersion.h"
#include "shell/MirraneWindow.h"

#include <vector>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;
class QKeyEvent;
class QTabWidget;

namespace Ui {
class DateBox;
class EntryBox;
class FlexGrid;
class FocusColours;
} // namespace Ui

namespace Appraisal {

class CellEntry;

// The performance appraisal window: one appraisal of one employee by one evaluator,
// an identifying header and five parts on tabs (job descriptions, technical skills,
// promotion potential, recommended positions, training plans). The grids' rules live
// in the grid classes; this window lays the editors over their cells, keeps the
// header and writes and reads the appraisal. The manager and staff windows are this
// window with their settings.
//
// The class is split by concern: AppraisalWindow.cpp lays the window out and handles
// the header and its keys, AppraisalWindowGrids.cpp the grids and their editors,
// AppraisalWindowSave.cpp the save and the reading of a saved appraisal.
class AppraisalWindow : public Shell::MirraneWindow {
    Q_OBJECT
    Q_PROPERTY(QString AppraisalType READ AppraisalType WRITE setAppraisalType)
    Q_PROPERTY(QString AppraisalSave READ AppraisalSave WRITE setAppraisalSave)

public:
    // The boxes of txtFileValue: the header's, and those of Parts III to V.
    enum Box {
        MoveTypeBox = 0,
        ReadinessBox = 1,
        PlacementPositionBox = 2,
        EmployeeNameBox = 3,
        IdNumberBox = 4,
        PositionBox = 5,
        UnitBox = 6,
        ManagerNameBox = 7,
        ManagerTitleBox = 8,
        DepartmentBox = 9,
        BasicPurposeBox = 10,
        EvaluatorBox = 11,
        RaterBox = 12,
        TrainingBox = 13,
        PotentialValueBox = 14,
        PotentialNameBox = 15,
        PotentialDefinitionBox = 16,
        BoxCount = 17,
    };
    // The review period's boxes of dtpFileValue.
    enum Period { PeriodFrom = 0, PeriodTo = 1 };

    QString AppraisalType() const { return m_appraisalType; }
    void setAppraisalType(const QString &value) { m_appraisalType = value; }
    QString AppraisalSave() const { return m_appraisalSave; }
    void setAppraisalSave(const QString &value) { m_appraisalSave = value; }

    // The grids' texts, as the window holds them.
    const JobDescriptionGrid &jobs() const { return m_jobs; }
    const SkillGrid &skills() const { return m_skills; }
    const PlacementGrid &placements() const { return m_placements; }
    const TrainingPlanGrid &training() const { return m_training; }

protected:
    explicit AppraisalWindow(const AppraisalSettings &settings);

    void setupControls(QWidget *body) override;
    void onLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildTabs(QWidget *parent);
    QWidget *buildButtons(QWidget *parent);
    QWidget *buildDetails(QWidget *parent);
    Ui::FlexGrid *makeGrid(QWidget *parent, const char *name, const QList<int> &widths, const QString &tip);
    // The caption of a header box, at the left of its place.
    QLabel *caption(Ui::Field::Kind kind, int box, QWidget *parent) const;

    void place();
    void Initialize_Grid();
    void LoadTechnicalSkills();
    QList<QStringList> technicalSkills();
    void showGrid(Ui::FlexGrid *grid, const GridTable &table);
    void showSkills();

    // Overlay editors.
    void openJobEditor(Editor editor);
    void openSkillEditor(Editor editor);
    void placeOver(QWidget *editor, Ui::FlexGrid *grid, int widthLess = 0);
    void openRatingList(QComboBox *list, Ui::FlexGrid *grid, CellEntry *text, const QString &cell);
    void jobClicked(int row, int col);
    void skillClicked(int row, int col);
    void jobTextEntered();
    void jobRatingEntered();
    void skillTextEntered();
    void skillRatingEntered();
    void jobDeleteKey();

    // Buttons and options.
    void tabChanged();
    void toggleDetails();
    void setDetailsShown(bool shown);
    void addJobRow();
    void deleteJobRow();
    void potentialChosen(int index);
    void raterChosen(int index);
    void submitPlacement();
    void placementClicked(int row);
    void ClearPlacementEntry();
    void addTraining();
    void deleteTraining();
    void trainingClicked(int row);
    void save();

    // Header keys and look-ups.
    bool headerKey(int box, QKeyEvent *event);
    bool periodKey(int index, QKeyEvent *event);
    void focusNext(QWidget *from);
    void pickCode(int box, const char *listKey);
    void lookUpEmployee();
    void LoadEmployeeAssignment(int kind);
    void reload();
    void LoadPromotionPotential();
    QList<QStringList> GetAppraisalSection(int section);
    // The appraisal the header names: the employee's number and the evaluator.
    QList<Db::Value> appraisalKey() const;

    // The boxes on a field form: the header's say where their values go in the header.
    std::vector<Ui::Field> headerFields();
    AppraisalHeader header() const;
    QString box(int index) const;
    void setBox(int index, const QString &text);
    void enableSave() const;

    const AppraisalSettings &m_settings;
    QString m_appraisalType;
    QString m_appraisalSave;

    JobDescriptionGrid m_jobs;
    SkillGrid m_skills;
    PlacementGrid m_placements;
    TrainingPlanGrid m_training;
    // The skill set loaded with the window; a section without saved rows shows it.
    QList<QStringList> m_skillSet;
    // The employee as the look-up found it, whose appraisal a save claims it for.
    Shell::LoadedEmployee m_employee;
    // The appraisal as the window read it (or saved it last): a save of that appraisal
    // replaces it only while none of its rows was saved since.
    Shell::LoadedVersion m_loaded{QStringLiteral("StaffAppraisal"), &m_employee};
    int m_whiteRow = -1;
    int m_whiteCol = -1;

    // The header as the form last stored it (see header()).
    mutable AppraisalHeader m_header;
    // The boxes of the window, built at each load. The window keeps its own keys (Enter
    // opens the pick lists and the look-up, Right moves on): the form's keyboard is not
    // attached.
    Ui::FieldForm m_form;

    // The controls of the current load, under the names the window's code uses.
    std::vector<Ui::EntryBox *> txtFileValue;
    std::vector<Ui::DateBox *> dtpFileValue;
    QTabWidget *SSTab1 = nullptr;
    Ui::FlexGrid *mshList = nullptr;
    Ui::FlexGrid *mshlist1 = nullptr;
    Ui::FlexGrid *mshlist2 = nullptr;
    Ui::FlexGrid *mshlist3 = nullptr;
    CellEntry *txtEntry = nullptr;
    CellEntry *txtEntry1 = nullptr;
    QComboBox *CboType = nullptr;
    QComboBox *CboType1 = nullptr;
    std::vector<QRadioButton *> RateP3;
    std::vector<QRadioButton *> Rater;
    std::vector<QRadioButton *> RType;
    std::vector<QRadioButton *> date;
    QButtonGroup *m_potentialGroup = nullptr;
    QButtonGroup *m_raterGroup = nullptr;
    QButtonGroup *m_moveGroup = nullptr;
    QButtonGroup *m_readinessGroup = nullptr;
    std::vector<QPushButton *> cmdFileValue;
    QPushButton *cmdSubmit = nullptr;
    QPushButton *cmdShowDetails = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;
    QWidget *m_details = nullptr;
    QWidget *Frame9 = nullptr;
    QWidget *Frame7 = nullptr;
    Ui::FocusColours *m_colours = nullptr;
};

} // namespace Appraisal
