/*
 * Builds and drives the appraisal window that the manager and staff settings share. setupControls
 * takes the boxes the field form makes, re-parents each into its part's frame, adds the five part
 * tabs, the button bar and the hidden details area, and links the tab order. onLoad then places
 * the window, empties the read state and fills the grids. Key presses and focus changes on the
 * boxes, editors and grids all pass through eventFilter, and cell clicks pass through per-grid
 * connections into per-part handlers. header() reads the boxes back through the form's setters
 * into m_header.
 */
#include "appraisal/AppraisalWindow.h"

#include "appraisal/AppraisalVocabulary.h"
#include "appraisal/AppraisalWindowKit.h"
#include "appraisal/CellEntry.h"
#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/db/Connection.h"
#include "platform/ui/BgrColor.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EntryBox.h"
#include "platform/ui/EntryWidgets.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FocusColours.h"
#include "platform/ui/Twips.h"
#include "shell/CommandGuard.h"
#include "shell/frmMainMDIMirrane.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace Appraisal {

namespace {

namespace Msg = Ui::Msg;

// The editors laid over the grids' cells.
const QColor kEditorBackground = Ui::bgrColor(0xF2BFA4);
// The designed background of the I.D number and rater boxes, until their first visit.
const QColor kDesignedBackground = Ui::bgrColor(0xA0D0E2);

// Both the main keyboard's Return and the keypad's Enter count.
bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A word-wrapped bold label; its object name lets it be found by name.
QLabel *bold(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// Sets the Base role in every colour group, so the colour also holds while the window is inactive
// or the box is disabled, as the rater box starts out.
void paintBackground(QWidget *box, const QColor &colour)
{
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    box->setPalette(palette);
}

// Auto-default is off, so a focused button does not become the default that Enter would press.
QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// m_jobs learns whether Part I's last description cell opens the editor. m_form is built from
// headerFields(), whose setters capture this window, so the form writes into this window's
// m_header.
AppraisalWindow::AppraisalWindow(const AppraisalSettings &settings)
    : MirraneWindow(Placement::TopLevel)
    , m_settings(settings)
    , m_jobs(settings.lastRowDescriptionEditable)
    , m_form(headerFields())
{
    setWindowTitle(settings.caption);
}

QString AppraisalWindow::box(int index) const
{
    return txtFileValue.at(index)->text();
}

// setText does not emit textEdited, so a box filled here, for example by the employee look-up,
// does not clear the I.D number through the connection in buildHeader.
void AppraisalWindow::setBox(int index, const QString &text)
{
    txtFileValue.at(index)->setText(text);
}

void AppraisalWindow::enableSave() const
{
    cmdSave->setEnabled(true);
}

// Each header field's setter writes one member of m_header. The Part III, IV and V fields have no
// setter, so store() leaves them out of the header.
std::vector<Ui::Field> AppraisalWindow::headerFields()
{
    using Ui::Field;
    // For example, to(&AppraisalHeader::unit) gives a setter that assigns its value to
    // m_header.unit.
    const auto to = [this](QString AppraisalHeader::*member) -> Field::Setter {
        return [this, member](const QString &value) { m_header.*member = value; };
    };
    return {
        Field::date(PeriodFrom, QStringLiteral("FR"), {}, to(&AppraisalHeader::periodFrom)),
        Field::date(PeriodTo, QStringLiteral("TO"), {}, to(&AppraisalHeader::periodTo)),
        Field::text(EmployeeNameBox, QStringLiteral("Employee Name"), {}, to(&AppraisalHeader::employeeName)),
        // The I.D number comes from the employee look-up only.
        Field::text(IdNumberBox, QStringLiteral("I.D Number"), {}, to(&AppraisalHeader::employeeNumber)).readOnly(),
        Field::text(PositionBox, QStringLiteral("Position"), {}, to(&AppraisalHeader::position)),
        Field::text(UnitBox, QStringLiteral("Unit"), {}, to(&AppraisalHeader::unit)),
        Field::text(ManagerNameBox, QStringLiteral("Immediate Manager's Name"), {}, to(&AppraisalHeader::managerName)),
        Field::text(
            ManagerTitleBox, QStringLiteral("Immediate Manager's title"), {}, to(&AppraisalHeader::managerTitle)),
        Field::text(DepartmentBox, QStringLiteral("Department"), {}, to(&AppraisalHeader::department)),
        Field::text(BasicPurposeBox, QStringLiteral("Position's Basic Purpose (General Function of the Position)"), {},
            to(&AppraisalHeader::basicPurpose)),
        Field::text(EvaluatorBox, QStringLiteral("Evaluated by"), {}, to(&AppraisalHeader::evaluator)),
        Field::text(RaterBox, QStringLiteral("Rater"), {}, to(&AppraisalHeader::rater)),
        // Part IV: the position to recommend (from the pick list) and its chosen options.
        Field::text(PlacementPositionBox, QStringLiteral("Position"), {}, {}).readOnly(),
        Field::text(MoveTypeBox, QString(), {}, {}),
        Field::text(ReadinessBox, QString(), {}, {}),
        // Part III: the chosen step of the scale. Part V: the training typed.
        Field::text(PotentialValueBox, QString(), {}, {}),
        Field::text(PotentialNameBox, QString(), {}, {}),
        Field::text(PotentialDefinitionBox, QString(), {}, {}),
        Field::text(TrainingBox, QString(), {}, {}),
    };
}

// m_header is emptied first, so a member that store() does not set comes back empty instead of
// holding an earlier call's value. Because this method is const, m_header has to be mutable.
AppraisalHeader AppraisalWindow::header() const
{
    m_header = {};
    m_form.store();
    return m_header;
}

// ---------------------------------------------------------------- layout

void AppraisalWindow::setupControls(QWidget *body)
{
    // The form makes the boxes, and the window keeps its own copies of the two lists.
    m_form.build(body);
    txtFileValue = m_form.txtFileValue;
    dtpFileValue = m_form.dtpFileValue;
    // Every box's keys go to eventFilter. A box stays hidden unless a build step re-parents and
    // shows it, so the move-type, readiness and Part III boxes are never shown.
    for (Ui::EntryBox *entry : txtFileValue) {
        entry->installEventFilter(this);
        entry->hide(); // placed by the parts that show it
    }
    for (Ui::DateBox *period : dtpFileValue) {
        period->setFont(QFont(QStringLiteral("Times New Roman")));
        period->installEventFilter(this);
    }

    auto *layout = new QVBoxLayout(body);
    layout->addWidget(buildHeader(body));
    layout->addWidget(buildTabs(body), 1);
    layout->addWidget(buildButtons(body));
    // Built hidden; setDetailsShown shows and hides it.
    m_details = buildDetails(body);
    layout->addWidget(m_details);

    // The review period, then the header boxes in their order, then the rater.
    QList<QWidget *> order{dtpFileValue[PeriodFrom], dtpFileValue[PeriodTo]};
    // Every box whose index lies from EmployeeNameBox to RaterBox joins the chain in index order.
    // The disabled rater box is passed over until Others unlocks it.
    for (int i = EmployeeNameBox; i <= RaterBox; ++i)
        order << txtFileValue[i];
    for (QRadioButton *option : Rater)
        order << option;
    // Linking each neighbouring pair makes one chain, for example FR to TO, TO to the employee
    // name box, and so on to the last rater option.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    // With Close first, the order runs Close, Save, Add, Delete, details button; otherwise it runs
    // the reverse, starting at the details button.
    QList<QPushButton *> buttons{cmdExit, cmdSave, cmdAdd, cmdDelete, cmdShowDetails};
    if (!m_settings.closeButtonFirstInTabOrder)
        std::reverse(buttons.begin(), buttons.end());
    for (int i = 1; i < buttons.size(); ++i)
        setTabOrder(buttons.at(i - 1), buttons.at(i));

    // Only the boxes of the header and parts IV and V show the focus colours.
    m_colours = new Ui::FocusColours(body);
    // The move-type, readiness and Part III boxes are left out, since they are never shown.
    for (int i : {PlacementPositionBox, EmployeeNameBox, IdNumberBox, PositionBox, UnitBox, ManagerNameBox,
             ManagerTitleBox, DepartmentBox, BasicPurposeBox, EvaluatorBox, RaterBox, TrainingBox})
        m_colours->watch(txtFileValue[i]);
    for (Ui::DateBox *period : dtpFileValue)
        m_colours->watch(period);
    paintBackground(txtFileValue[IdNumberBox], kDesignedBackground);
    paintBackground(txtFileValue[RaterBox], kDesignedBackground);
}

// The identity frame takes the left side, with the review-period and rater frames stacked on the
// right. Each box is moved from the body into its frame and shown there.
QWidget *AppraisalWindow::buildHeader(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);

    auto *identity = new QGroupBox(QStringLiteral("Identifying Information"), row);
    identity->setObjectName(QStringLiteral("fmeIdentity"));
    identity->setStyleSheet(QStringLiteral("QGroupBox::title { color: red; }"));
    auto *grid = new QGridLayout(identity);
    const QFont tahoma(QStringLiteral("Tahoma"), 8);
    // A box under its field's caption, or beside it (columns c and c + 1).
    const auto add = [&](int box, int r, int c, bool under = false) {
        Ui::EntryBox *entry = txtFileValue[box];
        entry->setParent(identity);
        entry->setFont(tahoma);
        entry->show();
        // Worked example: add(UnitBox, 1, 2) puts the caption at row 1, column 2 and the box at
        // row 1, column 3. add(BasicPurposeBox, 4, 0, true) puts the caption across row 4, columns
        // 0 to 3, and the box under it across row 5.
        grid->addWidget(caption(Ui::Field::Kind::Text, box, identity), r, c, 1, under ? 4 : 1);
        grid->addWidget(entry, under ? r + 1 : r, under ? c : c + 1, 1, under ? 4 : 1);
    };
    add(EmployeeNameBox, 0, 0);
    add(IdNumberBox, 0, 2);
    add(PositionBox, 1, 0);
    add(UnitBox, 1, 2);
    add(ManagerNameBox, 2, 0);
    add(ManagerTitleBox, 2, 2);
    add(DepartmentBox, 3, 0);
    add(EvaluatorBox, 3, 2);
    // The basic purpose: its long label over a box the width of the frame.
    add(BasicPurposeBox, 4, 0, true);
    // A name typed afresh is no longer the looked-up employee's.
    connect(txtFileValue[EmployeeNameBox], &QLineEdit::textEdited, this, [this] { setBox(IdNumberBox, QString()); });
    txtFileValue[IdNumberBox]->setToolTip(QStringLiteral("Filled by the look-up: press Enter in Employee Name"));
    // Columns 1 and 3 hold the boxes and share the spare width three to two.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    rowLayout->addWidget(identity, 1);

    auto *side = new QVBoxLayout;
    auto *period = new QGroupBox(QStringLiteral("PERFORMANCE REVIEW PERIOD"), row);
    period->setObjectName(QStringLiteral("fmePeriod"));
    auto *periodLayout = new QGridLayout(period);
    // The field index doubles as the grid row, so the two period boxes stack in index order.
    for (int i : {PeriodFrom, PeriodTo}) {
        dtpFileValue[i]->setParent(period);
        periodLayout->addWidget(caption(Ui::Field::Kind::Date, i, period), i, 0);
        periodLayout->addWidget(dtpFileValue[i], i, 1);
    }
    side->addWidget(period);

    auto *rater = new QGroupBox(QStringLiteral("Rater"), row);
    rater->setObjectName(QStringLiteral("fmeRater"));
    auto *raterLayout = new QGridLayout(rater);
    m_raterGroup = new QButtonGroup(rater);
    // Emptied before filling, so each option's index in Rater equals its button-group id, which
    // raterChosen and the focus handler use.
    Rater.clear();
    for (int i = 0; i < raterCaptions().size(); ++i) {
        auto *option = new QRadioButton(raterCaptions().at(i), rater);
        option->setObjectName(QStringLiteral("Rater%1").arg(i));
        option->installEventFilter(this);
        m_raterGroup->addButton(option, i);
        // Two options per row: indices 0 and 1 go on row 0, and 2 and 3 on row 1; the rater box
        // then spans row 2.
        raterLayout->addWidget(option, i / 2, i % 2);
        Rater.push_back(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { raterChosen(i); });
    }
    Ui::EntryBox *raterBox = txtFileValue[RaterBox];
    raterBox->setParent(rater);
    raterBox->setFont(tahoma);
    // Stays locked until Others is chosen, so only that choice takes a typed rater.
    raterBox->setEnabled(false);
    raterBox->show();
    raterLayout->addWidget(raterBox, 2, 0, 1, 2);
    side->addWidget(rater);
    rowLayout->addLayout(side);
    return row;
}

// The form's caption, left-aligned.
QLabel *AppraisalWindow::caption(Ui::Field::Kind kind, int box, QWidget *parent) const
{
    QLabel *label = m_form.caption(kind, box, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// One column per given width and one fixed heading row. Single cells are selected, and the grid's
// keys go to eventFilter, which handles Delete on Part I.
Ui::FlexGrid *AppraisalWindow::makeGrid(QWidget *parent, const char *name, const QList<int> &widths, const QString &tip)
{
    auto *grid = new Ui::FlexGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setFixedRows(1);
    grid->setCols(int(widths.size()));
    for (int c = 0; c < widths.size(); ++c)
        grid->setColWidth(c, widths.at(c));
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setToolTip(tip);
    grid->installEventFilter(this);
    return grid;
}

QWidget *AppraisalWindow::buildTabs(QWidget *parent)
{
    SSTab1 = new QTabWidget(parent);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Tab n: its page SSTab1(n) under its heading lblHeading(n).
    const auto page = [&](const QString &caption, const QString &heading) {
        // The count before addTab is the new tab's index, so the first page is named SSTab10 and
        // its heading lblHeading0.
        const QString n = QString::number(SSTab1->count());
        auto *w = new QWidget(SSTab1);
        w->setObjectName(QStringLiteral("SSTab1") + n);
        auto *l = new QVBoxLayout(w);
        l->addWidget(bold(heading, QStringLiteral("lblHeading") + n, w));
        SSTab1->addTab(w, caption);
        return l;
    };

    // Part I: the job descriptions and their editors.
    QVBoxLayout *part1 = page(QStringLiteral("Part I"),
        QStringLiteral("APPRAISING PERFORMANCE - AGAINST - ACCOUNTABILITIES OR WORK INSTRUCTION (JOB DESCRIPTION)"));
    mshList = makeGrid(SSTab1, "mshList", {500, 5150, 1000, 1700, 4500},
        QStringLiteral("Job Description are changeable. User can set number of job description as possible."));
    part1->addWidget(mshList);
    // The handler gets the signal's row plus one: a click reported as row 0 reaches jobClicked as
    // row 1.
    connect(mshList, &Ui::FlexGrid::cellClicked, this, [this](int r, int c) { jobClicked(r + 1, c); });

    // Part II: the technical skills.
    QVBoxLayout *part2 = page(
        QStringLiteral("Part II"), QStringLiteral("APPRAISING OF LEVEL OF COMPETENCY (POTENTIAL TECHNICAL SKILLS)"));
    mshlist1 = makeGrid(SSTab1, "mshlist1", {350, 2000, 4550, 900, 1500, 3550},
        QStringLiteral("Potential Technical Skills are predefined and cannot be edit without authorization "));
    part2->addWidget(mshlist1);
    connect(mshlist1, &Ui::FlexGrid::cellClicked, this, [this](int r, int c) { skillClicked(r + 1, c); });

    const auto overlay
        = [this](Ui::FlexGrid *grid, const char *textName, const char *listName, CellEntry *&text, QComboBox *&list) {
              // The editors are children of the grid's viewport, so they use the same coordinates
              // as its cells. They stay hidden until a cell's handler places and shows them.
              text = new CellEntry(grid->viewport());
              text->setObjectName(QLatin1String(textName));
              text->setFont(QFont(QStringLiteral("Times New Roman"), 9));
              paintBackground(text, kEditorBackground);
              text->installEventFilter(this);
              text->hide();
              list = new QComboBox(grid->viewport());
              list->setObjectName(QLatin1String(listName));
              list->addItems(ratings());
              // No rating is chosen at first.
              list->setCurrentIndex(-1);
              QPalette palette = list->palette();
              palette.setColor(QPalette::Button, kEditorBackground);
              palette.setColor(QPalette::Base, kEditorBackground);
              list->setPalette(palette);
              list->installEventFilter(this);
              list->hide();
          };
    overlay(mshList, "txtEntry", "CboType", txtEntry, CboType);
    overlay(mshlist1, "txtEntry1", "CboType1", txtEntry1, CboType1);

    // Part III: the promotion potential.
    QVBoxLayout *part3 = page(QStringLiteral("Part III"), QStringLiteral("PROMOTION POTENTIAL"));
    auto *instruction = new QGroupBox(SSTab1);
    auto *instructionLayout = new QVBoxLayout(instruction);
    instructionLayout->setContentsMargins(6, 2, 6, 2);
    instructionLayout->setSpacing(2);
    auto *considering = new QLabel(
        QStringLiteral("Considering all your appraisal of your Staff Accountability Performance Level and Managerial "
                       "Skill Level; indicate your general judgment of his/her potential."),
        instruction);
    considering->setObjectName(QStringLiteral("lblInstruction0"));
    considering->setWordWrap(true);
    instructionLayout->addWidget(considering);
    auto *choose = new QLabel(QStringLiteral("Choose the appropriate scale value below."), instruction);
    choose->setObjectName(QStringLiteral("lblInstruction1"));
    instructionLayout->addWidget(choose);
    part3->addWidget(instruction);
    auto *scale = new QGroupBox(SSTab1);
    auto *scaleLayout = new QGridLayout(scale);
    scaleLayout->setVerticalSpacing(2);
    scaleLayout->addWidget(bold(QStringLiteral("Scale Value           Advancement Potential          Definition"),
                               QStringLiteral("lblScaleHeading"), scale),
        0, 0, 1, 2);
    m_potentialGroup = new QButtonGroup(scale);
    RateP3.clear();
    const QFont sans(QStringLiteral("MS Sans Serif"), 10);
    const QFont times(QStringLiteral("Times New Roman"), 10);
    // The same i serves as the button-group id, the index in RateP3 and the index in
    // potentialScale(), which potentialChosen relies on.
    for (int i = 0; i < potentialScale().size(); ++i) {
        const PotentialStep &step = potentialScale().at(i);
        auto *option = new QRadioButton(step.caption, scale);
        option->setObjectName(QStringLiteral("RateP3%1").arg(i));
        option->setFont(sans);
        option->setStyleSheet(QStringLiteral("background: white;"));
        m_potentialGroup->addButton(option, i);
        auto *definition = new QLabel(step.shownDefinition, scale);
        definition->setObjectName(QStringLiteral("lblDefinition%1").arg(i));
        definition->setFont(times);
        definition->setWordWrap(true);
        scaleLayout->addWidget(option, i + 1, 0);
        scaleLayout->addWidget(definition, i + 1, 1);
        scaleLayout->setColumnStretch(1, 1);
        RateP3.push_back(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { potentialChosen(i); });
    }
    part3->addWidget(scale, 1);

    // Part IV: the recommended positions.
    QVBoxLayout *part4 = page(QStringLiteral("Part IV"), QStringLiteral("PLACEMENT / MOVEMENT READINESS"));
    auto *placementText = new QLabel(
        QStringLiteral("Enter, in order of preference, as many as three positions for which the Staff can be "
                       "considered. Choose the position with Enter, then the kind of move and the readiness, and "
                       "click Add Position."),
        SSTab1);
    placementText->setWordWrap(true);
    part4->addWidget(placementText);
    auto *entryRow = new QHBoxLayout;
    Ui::EntryBox *placementBox = txtFileValue[PlacementPositionBox];
    entryRow->addWidget(caption(Ui::Field::Kind::Text, PlacementPositionBox, SSTab1));
    placementBox->setParent(SSTab1);
    placementBox->show();
    entryRow->addWidget(placementBox, 1);
    cmdSubmit = button(QStringLiteral("Add Position"), "cmdSubmit", SSTab1);
    connect(cmdSubmit, &QPushButton::clicked, this, &AppraisalWindow::submitPlacement);
    entryRow->addWidget(cmdSubmit);
    part4->addLayout(entryRow);
    // Fills one frame of options. Clicking option i writes texts.at(i) into targetBox, so texts
    // needs at least as many entries as captions.
    const auto optionRow = [&](const QStringList &captions, const char *name, std::vector<QRadioButton *> &options,
                               QButtonGroup *&group, const QStringList &texts, int targetBox) {
        auto *frame = new QGroupBox(SSTab1);
        auto *l = new QHBoxLayout(frame);
        group = new QButtonGroup(frame);
        options.clear();
        for (int i = 0; i < captions.size(); ++i) {
            auto *option = new QRadioButton(captions.at(i), frame);
            option->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
            group->addButton(option, i);
            l->addWidget(option);
            options.push_back(option);
            const QString text = texts.at(i);
            connect(option, &QRadioButton::clicked, this, [this, text, targetBox] {
                setBox(targetBox, QString());
                setBox(targetBox, text);
            });
        }
        part4->addWidget(frame);
    };
    optionRow(moveTypes(), "RType", RType, m_moveGroup, moveTypes(), MoveTypeBox);
    optionRow(readinessCaptions(), "date", date, m_readinessGroup, readinessTexts(), ReadinessBox);
    mshlist2 = makeGrid(SSTab1, "mshlist2", {525, 5000, 2700, 2705},
        QStringLiteral("You can recommend 3 position only. You can edit a position by choosing it."));
    part4->addWidget(mshlist2, 1);
    // In Parts IV and V only the row matters; the column is ignored.
    connect(mshlist2, &Ui::FlexGrid::cellClicked, this, [this](int r, int) { placementClicked(r + 1); });

    // Part V: the training and development plans.
    QVBoxLayout *part5 = page(QStringLiteral("Part V"), QStringLiteral("TRAINING AND DEVELOPMENT NEEDS AND PLANS"));
    auto *trainingText = new QLabel(
        QStringLiteral("Based on your appraisal of the Staff concerned, list the training and development that "
                       "he/she needs, in the order of priority."),
        SSTab1);
    trainingText->setWordWrap(true);
    part5->addWidget(trainingText);
    auto *trainingRow = new QHBoxLayout;
    Ui::EntryBox *trainingBox = txtFileValue[TrainingBox];
    trainingBox->setParent(SSTab1);
    trainingBox->setToolTip(QStringLiteral("Input training and press enter"));
    trainingBox->show();
    trainingRow->addWidget(trainingBox, 1);
    cmdFileValue.clear();
    cmdFileValue.push_back(button(QStringLiteral("Add / Edit"), "cmdFileValue0", SSTab1));
    cmdFileValue.push_back(button(QStringLiteral("Delete"), "cmdFileValue1", SSTab1));
    connect(cmdFileValue[0], &QPushButton::clicked, this, &AppraisalWindow::addTraining);
    connect(cmdFileValue[1], &QPushButton::clicked, this, &AppraisalWindow::deleteTraining);
    trainingRow->addWidget(cmdFileValue[0]);
    trainingRow->addWidget(cmdFileValue[1]);
    part5->addLayout(trainingRow);
    auto *hint = new QLabel(QStringLiteral("Type in the box the recommended training and  development needs and "
                                           "plans and press Enter Key or Click Add"),
        SSTab1);
    hint->setObjectName(QStringLiteral("lblTrainingHint"));
    part5->addWidget(hint);
    mshlist3 = makeGrid(SSTab1, "mshlist3", {1000, 9600}, QString());
    part5->addWidget(mshlist3, 1);
    connect(mshlist3, &Ui::FlexGrid::cellClicked, this, [this](int r, int) { trainingClicked(r + 1); });

    SSTab1->setCurrentIndex(1); // the window opens on "Part II"
    // Connected after the index is set, because tabChanged uses the buttons and frames that
    // buildButtons and buildDetails make later. Connecting earlier would run it on widgets that do
    // not exist yet.
    connect(SSTab1, &QTabWidget::currentChanged, this, &AppraisalWindow::tabChanged);
    return SSTab1;
}

QWidget *AppraisalWindow::buildButtons(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *l = new QHBoxLayout(bar);
    l->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(bar);
    // A message-box icon is not a deferred one, so it is looked up here and drawn once at 20 by 20
    // pixels.
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
    l->addWidget(icon);
    l->addWidget(new QLabel(
        QStringLiteral("The scale and the definitions are under %1.").arg(m_settings.showDetailsCaption), bar));
    l->addStretch(1);
    cmdShowDetails = button(m_settings.showDetailsCaption, "cmdShowDetails", bar);
    cmdDelete = button(QStringLiteral("Delete"), "cmdDelete", bar);
    cmdAdd = button(QStringLiteral("Add"), "cmdAdd", bar);
    cmdSave = button(QStringLiteral("Save"), "cmdSave", bar);
    cmdExit = button(QStringLiteral(" ESC - Close"), "cmdExit", bar);
    // Added left to right as details, Delete, Add, Save, Close; the tab order is set separately in
    // setupControls.
    for (QPushButton *b : {cmdShowDetails, cmdDelete, cmdAdd, cmdSave, cmdExit})
        l->addWidget(b);
    connect(cmdShowDetails, &QPushButton::clicked, this, &AppraisalWindow::toggleDetails);
    connect(cmdDelete, &QPushButton::clicked, this, &AppraisalWindow::deleteJobRow);
    connect(cmdAdd, &QPushButton::clicked, this, &AppraisalWindow::addJobRow);
    connect(cmdSave, &QPushButton::clicked, this, &AppraisalWindow::save);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    return bar;
}

QWidget *AppraisalWindow::buildDetails(QWidget *parent)
{
    auto *details = new QWidget(parent);
    auto *l = new QVBoxLayout(details);
    l->setContentsMargins(0, 0, 0, 0);

    Frame9 = new QGroupBox(details);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    auto *scale = new QVBoxLayout(Frame9);
    scale->addWidget(bold(QStringLiteral(" Scale Value            Performance Level                       "
                                         "Performance Level Definition"),
        QStringLiteral("lblScale"), Frame9));
    // One label per scale line, its columns spaced with blanks, so the alignment depends on the
    // font.
    for (const ScaleLine &line : performanceScale()) {
        scale->addWidget(new QLabel(
            QStringLiteral("      %1                   %2          %3").arg(line.value, line.level, line.definition),
            Frame9));
    }
    l->addWidget(Frame9);

    Frame7 = new QGroupBox(QStringLiteral("Definition"), details);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    auto *moves = new QGridLayout(Frame7);
    int r = 0;
    for (const MoveDefinition &move : moveDefinitions()) {
        auto *name = new QLabel(move.name, Frame7);
        name->setObjectName(QStringLiteral("lblMove%1").arg(r));
        name->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
        name->setStyleSheet(QStringLiteral("color: red;"));
        auto *definition = new QLabel(move.definition, Frame7);
        definition->setObjectName(QStringLiteral("lblMoveDefinition%1").arg(r));
        moves->addWidget(name, r, 0);
        moves->addWidget(definition, r++, 1);
    }
    // Hidden at first; tabChanged shows it only on Part IV, while Frame9 starts visible.
    Frame7->hide();
    l->addWidget(Frame7);
    // The whole area starts hidden; setDetailsShown decides from then on.
    details->hide();
    return details;
}

// ---------------------------------------------------------------- load

void AppraisalWindow::onLoad()
{
    // place() sets the designed size, and setDetailsShown(false) then keeps the width but replaces
    // the height with the collapsed 9150 twips.
    place();
    setDetailsShown(false);
    // The skill set is chosen before Initialize_Grid lays out the grids and LoadTechnicalSkills
    // fills Part II.
    m_skillSet = technicalSkills();
    // Opened afresh: no employee nor appraisal read yet.
    m_employee.clear();
    m_loaded.clear();
    Initialize_Grid();
    LoadTechnicalSkills();
    // The clerk starts with the review period; its Enter leads on to the employee.
    dtpFileValue[PeriodFrom]->setFocus();
}

void AppraisalWindow::place()
{
    // Worked example: a main window at 0,0 of 1600 by 900 pixels and a window of 900 by 700 give x
    // = 800 - 450 = 350. With topDivisor 2, y = 450 - 350 = 100, which is centred; with 4, y = 225
    // - 175 = 50, which sits higher.
    const int width = Ui::twipsToPixels(m_settings.designedWidth, *this);
    const int height = Ui::twipsToPixels(m_settings.designedHeight, *this);
    const QRect main = frmMainMDIMirrane::instance().geometry();
    move(main.x() + main.width() / 2 - width / 2,
        main.y() + main.height() / m_settings.topDivisor - height / m_settings.topDivisor);
    resize(width, height);
}

// ---------------------------------------------------------------- buttons and options

void AppraisalWindow::tabChanged()
{
    // Any tab change collapses the details first. setDetailsShown enables the details button, so
    // the per-tab enable below must come after it. Worked example: Part I (index 0) shows the
    // scale and enables Add, Part IV (3) shows the move definitions, and Parts III and V (2 and 4)
    // disable the details button.
    setDetailsShown(false);
    const int tab = SSTab1->currentIndex();
    Frame9->setVisible(tab == 0 || tab == 1);
    Frame7->setVisible(tab == 3);
    cmdAdd->setEnabled(tab == 0);
    cmdShowDetails->setEnabled(tab == 0 || tab == 1 || tab == 3);
}

void AppraisalWindow::toggleDetails()
{
    // The caption shows the state: while it reads the show caption the area is hidden, so the
    // click shows it.
    setDetailsShown(cmdShowDetails->text() == m_settings.showDetailsCaption);
}

void AppraisalWindow::setDetailsShown(bool shown)
{
    cmdShowDetails->setText(shown ? m_settings.hideDetailsCaption : m_settings.showDetailsCaption);
    cmdShowDetails->setIcon(QIcon(GetMenuPicture(shown ? QStringLiteral("ico_Up") : QStringLiteral("ico_Down"))));
    cmdShowDetails->setEnabled(true);
    m_details->setVisible(shown);
    // The layouts take the details area's change before the window is sized.
    body()->layout()->activate();
    layout()->activate();
    // Only the height changes, to 11050 twips when shown or 9150 when hidden, converted to pixels
    // for this window.
    resize(width(), Ui::twipsToPixels(shown ? kExpandedHeight : kCollapsedHeight, *this));
}

// index is a position on the scale. For example, index 0 fills the boxes with "5", "Very High
// Potential" and that step's saved definition.
void AppraisalWindow::potentialChosen(int index)
{
    const PotentialStep &step = potentialScale().at(index);
    for (int b : {PotentialValueBox, PotentialNameBox, PotentialDefinitionBox})
        setBox(b, QString());
    setBox(PotentialValueBox, step.value);
    setBox(PotentialNameBox, step.name);
    setBox(PotentialDefinitionBox, step.definition);
}

// Options 0 to 2 write their caption and lock the box. Others empties and unlocks the box only
// when it was locked, so a later visit keeps what was typed. Checking Others here covers arrival
// by focus, which calls this without a click.
void AppraisalWindow::raterChosen(int index)
{
    Ui::EntryBox *raterBox = txtFileValue[RaterBox];
    if (index < 3) {
        setBox(RaterBox, raterCaptions().at(index));
        raterBox->setEnabled(false);
        return;
    }
    if (!raterBox->isEnabled()) {
        setBox(RaterBox, QString());
        Rater[3]->setChecked(true);
        raterBox->setEnabled(true);
    }
    raterBox->setFocus();
}

// ---------------------------------------------------------------- header keys

void AppraisalWindow::focusNext(QWidget *from)
{
    // Walks the focus chain from the widget after from and takes the first widget of this window
    // that is visible, enabled and reachable by Tab. The walk stops after one full round, leaving
    // the focus where it was if nothing qualifies.
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == this && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void AppraisalWindow::pickCode(int box, const char *listKey)
{
    // A failure inside the pick list is caught under the given name, and the box changes only when
    // a list exists and ShowList returns true.
    Shell::RunCommand(QStringLiteral("The pick list"), [&] {
        Bindora::PickList *list = gBuild->list(QLatin1String(listKey));
        if (list && list->ShowList(QString(), true))
            setBox(box, list->GetItem(list->Code()));
    });
}

void AppraisalWindow::lookUpEmployee()
{
    Shell::RunCommand(QStringLiteral("The employee look-up"), [&] {
        Bindora::PickList &employees = gBuild->objEmployee;
        // The name typed is the search text. A choice replaces it with the chosen Code(), which
        // the reads below then use.
        if (employees.ShowList(box(EmployeeNameBox), true, QString(), 0, gEmployeeCode))
            setBox(EmployeeNameBox, employees.Code());
        clsEmployeeProfile &profile = gEmployeeProfile();
        // The employee's identity before the name shown: an appraisal is saved for the
        // employee named, never for another who took the number since.
        m_employee.clear();
        if (!box(EmployeeNameBox).isEmpty())
            m_employee.read(SessionConnection(), box(EmployeeNameBox));
        // On success the name box shows "Last, First" and the number box the employee number. An
        // empty box, like an unknown one, falls through to the message.
        if (!box(EmployeeNameBox).isEmpty() && profile.GetEmployeeProfile(box(EmployeeNameBox))) {
            setBox(EmployeeNameBox, profile.Lastname() + QStringLiteral(", ") + profile.Firstname());
            setBox(IdNumberBox, profile.Empnum());
            LoadEmployeeAssignment(2);
            LoadEmployeeAssignment(3);
            return;
        }
        message(QStringLiteral("Employee does not exist. Please check."), Msg::Information,
            QStringLiteral("Calvor Program"));
        // No employee: neither the name nor the number of the one before stays.
        setBox(EmployeeNameBox, QString());
        setBox(IdNumberBox, QString());
    });
}

bool AppraisalWindow::headerKey(int index, QKeyEvent *event)
{
    Ui::EntryBox *entry = txtFileValue[index];
    // Right arrow moves on from any box, wherever the caret is. Keys other than Right and Enter
    // return false and reach the box.
    if (event->key() == Qt::Key_Right) {
        focusNext(entry);
        return true;
    }
    if (!isEnter(event))
        return false;
    switch (index) {
    case PlacementPositionBox:
    case PositionBox:
        // The position list serves both the header's Position and Part IV's recommended position.
        pickCode(index, "objPosition");
        break;
    case UnitBox:
        pickCode(index, "objSectionCode");
        break;
    case DepartmentBox:
        pickCode(index, "objDepartment");
        break;
    case EmployeeNameBox:
        lookUpEmployee();
        break;
    case EvaluatorBox:
        // The saved appraisal is reloaded only when the evaluator, name and number are all filled;
        // otherwise Enter just moves on.
        if (!box(EvaluatorBox).isEmpty() && !box(EmployeeNameBox).isEmpty() && !box(IdNumberBox).isEmpty())
            reload();
        break;
    case TrainingBox:
        addTraining();
        return true; // Enter here does not move on
    default:
        break;
    }
    focusNext(entry);
    return true;
}

bool AppraisalWindow::periodKey(int index, QKeyEvent *event)
{
    Ui::DateBox *period = dtpFileValue[index];
    if (event->key() == Qt::Key_Right) {
        focusNext(period);
        return true;
    }
    if (!isEnter(event))
        return false;
    const auto again = [&] {
        if (m_settings.periodBoxSelectsText) {
            period->selectAll();
            period->setFocus();
        }
    };
    // An empty result means the box holds no readable date.
    const std::optional<QDate> value = period->date();
    if (!value) {
        message(QStringLiteral("Invalid Date!"), Msg::Critical, QStringLiteral("Warning!"));
        again();
    } else if (index == PeriodTo) {
        const std::optional<QDate> start = dtpFileValue[PeriodFrom]->date();
        // An end equal to the start is refused, like one before it, and so is any end while the
        // start box holds no date.
        if (start && *value > *start) {
            // A good end date goes straight to the employee name box instead of the next widget in
            // the chain.
            txtFileValue[EmployeeNameBox]->setFocus();
        } else {
            message(QStringLiteral("End Date must be greater than Start Date"), Msg::Information);
            again();
        }
    } else {
        // The focus moves first, then the start box's own text is selected, so it is selected
        // again when the clerk comes back.
        focusNext(period);
        if (m_settings.periodBoxSelectsText)
            period->selectAll();
    }
    return true;
}

bool AppraisalWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Events that arrive before the body exists pass through untouched.
    if (!body())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter in an editor or a rating list writes the cell and is consumed, so the widget
        // itself never sees it.
        if (watched == txtEntry && isEnter(key)) {
            jobTextEntered();
            return true;
        }
        if (watched == CboType && isEnter(key)) {
            jobRatingEntered();
            return true;
        }
        if (watched == txtEntry1 && isEnter(key)) {
            skillTextEntered();
            return true;
        }
        if (watched == CboType1 && isEnter(key)) {
            skillRatingEntered();
            return true;
        }
        if (watched == mshList && key->key() == Qt::Key_Delete) {
            jobDeleteKey();
            return true;
        }
        // A watched box is found by pointer, and its index decides how the key is handled.
        for (int i = 0; i < int(txtFileValue.size()); ++i) {
            if (watched == txtFileValue[i])
                return headerKey(i, key);
        }
        for (int i = 0; i < int(dtpFileValue.size()); ++i) {
            if (watched == dtpFileValue[i])
                return periodKey(i, key);
        }
        return false;
    }
    // Focus lost to a popup, such as a rating list's own drop-down, leaves the editor open.
    if (type == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // A rating list, or the skills' text editor, closes without writing.
        if (watched == CboType || watched == CboType1 || watched == txtEntry1)
            static_cast<QWidget *>(watched)->hide();
        return false;
    }
    if (type == QEvent::FocusIn) {
        // A rater option reached by focus, for example by Tab, acts as if it had been clicked.
        for (int i = 0; i < int(Rater.size()); ++i) {
            if (watched == Rater[i])
                raterChosen(i);
        }
        // The text is selected only when the settings ask for it and Ui::entersField accepts the
        // focus reason.
        if (m_settings.periodBoxSelectsText && Ui::entersField(static_cast<QFocusEvent *>(event)->reason())) {
            for (Ui::DateBox *period : dtpFileValue) {
                if (watched == period)
                    period->selectAll();
            }
        }
    }
    // Focus events are never consumed; only the key presses handled above are.
    return false;
}

} // namespace Appraisal
