/*
 * Builds the widgets of the employee file window: a header with the name boxes and a row of record
 * buttons, a ten-page tab widget, and the Save button under it. None of the form's text boxes,
 * memos or check boxes is created here; the code takes them from txtFileValue, chkFileValue and
 * memoFileValue, reparents them and places them in grids, mostly through rows(), which picks a
 * date, code or text row for each number. buildContent runs everything else. It first creates the
 * pick and compute buttons and the age boxes, because the header and tab builders reparent these.
 * FittingButtonRow watches the header's button row and narrows padding and font when the row is
 * squeezed.
 */
#include "employee_file/frmEmployeeFile.h"

#include "platform/ui/EntryBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MemoBox.h"
#include "platform/ui/Named.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

using EmployeeFile::EmployeeFileState;
#include "employee_file/EmployeeFileKit.h"

using namespace EmployeeFile;
using namespace EmployeeFile::Kit;
using Kind = Ui::Field::Kind;

namespace {

// A box with no field in the form counts as a text box; only a field whose kind is Code makes this
// true.
bool isCodeBox(Ui::FieldForm &f, int n)
{
    const Ui::Field *field = f.fieldOf(f.txtFileValue[std::size_t(n)]);
    return field && field->kind == Kind::Code;
}

// Rows of boxes from `first` on (dates as kDate + their number); the row after them
// takes the stretch. The row after the last.
int rows(Ui::FieldForm &f, QGridLayout *grid, std::initializer_list<int> boxes, int first = 0)
{
    // `first` lets a caller go on below rows it placed itself; for example, the identification tab
    // passes 2 with six boxes, which fills rows 2 to 7 and returns 8.
    int r = first;
    for (int n : boxes) {
        // Box numbers stop at 94, so any number from kDate (100) up is a date; kDate + DateHired =
        // 101 puts date box 1 in the row.
        if (n >= kDate)
            f.row(grid, r++, Kind::Date, n - kDate);
        else if (isCodeBox(f, n))
            f.row(grid, r++, Kind::Code, n);
        else
            f.row(grid, r++, Kind::Text, n, 3);
    }
    // The stretch on the row after the last one pushes the rows to the top. Callers that add rows
    // below set it back to 0 and move it down.
    grid->setRowStretch(r, 1);
    return r;
}

// Gives a list of boxes a widget and a grid of its own, so that tabs can set such columns side by
// side.
QWidget *column(Ui::FieldForm &f, QWidget *parent, std::initializer_list<int> boxes)
{
    auto *w = new QWidget(parent);
    rows(f, formGrid(w), boxes);
    return w;
}

// A label of the window that is no box's caption; the load shows it as it shows those.
QLabel *captionLabel(const QString &caption, const QString &name, QWidget *parent)
{
    QLabel *l = Ui::namedLabel(caption, name, parent);
    l->setProperty("kind", QStringLiteral("caption"));
    return l;
}

QGroupBox *group(const QString &title, const char *name, QWidget *parent)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

// The smallest font the record buttons take to keep their captions whole.
constexpr qreal kSmallestButtonPoints = 6.5;

// Keeps every caption of a row of buttons whole in the width the row is given. A row
// narrower than its buttons ask for (the window held to a small screen) first gives its
// buttons less padding (`compact`, their style sheet so), then the largest smaller font
// that fits, in steps of a quarter point; the buttons keep their order and captions.
// Each button comes with every caption it shows in turn, and is kept as wide as the
// widest of them.
class FittingButtonRow : public QObject {
public:
    // The filter is a child of the row, so it is deleted with it. Each pair gives a button and
    // every caption it may show.
    FittingButtonRow(
        QWidget *row, std::vector<std::pair<QPushButton *, QStringList>> captions, QString normal, QString compact)
        : QObject(row)
        , m_row(row)
        , m_captions(std::move(captions))
        , m_normal(std::move(normal))
        , m_compact(std::move(compact))
    {
        row->installEventFilter(this);
    }

    // Every resize of the row refits it before the row handles the event; returning false lets the
    // event through unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_row && event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    // The room is the row's content width less its layout's margins. The normal sheet at the row's
    // own font is tried first. Only if that is too wide is the compact sheet used, at that font
    // and then at each smaller quarter point: with a base of 9 points, it tries 9, 8.75 and on
    // down to 6.5. If even 6.5 is too wide, the buttons stay compact at 6.5. The base comes from
    // the row, whose font this never changes, so a row that widens again gets the normal look
    // back.
    void fit()
    {
        const QMargins margins = m_row->layout()->contentsMargins();
        const int room = m_row->contentsRect().width() - margins.left() - margins.right();
        QFont font = m_row->font();
        const qreal base = font.pointSizeF();
        take(font, m_normal);
        if (needed() <= room)
            return;
        for (qreal points = base; points >= kSmallestButtonPoints; points -= 0.25) {
            font.setPointSizeF(points);
            take(font, m_compact);
            if (needed() <= room)
                return;
        }
    }

    // A sheet or font is set only where it differs, so a resize that changes nothing restyles no
    // button.
    void take(const QFont &font, const QString &sheet)
    {
        for (const auto &[button, texts] : m_captions) {
            if (button->styleSheet() != sheet)
                button->setStyleSheet(sheet);
            if (button->font() != font)
                button->setFont(font);
        }
    }

    // The row's width with each button as wide as its widest caption needs.
    int needed()
    {
        // One spacing falls between each two buttons: 11 buttons in the header give 10 gaps.
        int total = m_row->layout()->spacing() * int(m_captions.size() - 1);
        for (const auto &[button, texts] : m_captions) {
            const QFontMetrics metrics = button->fontMetrics();
            int widest = 0;
            for (const QString &text : texts)
                widest = std::max(widest, metrics.horizontalAdvance(text));
            // The size hint's frame and padding are kept and its text width is swapped for the
            // widest caption's. For a hint of 60 while showing "Cancel" (advance 40), with an Add
            // caption of advance 100, the width is 60 - 40 + 100 = 120.
            const int width = button->sizeHint().width() - metrics.horizontalAdvance(button->text()) + widest;
            // Only a button that changes captions is held at that width, so the Add/Cancel button
            // does not jump when its caption toggles; the others are left to the layout.
            if (texts.size() > 1)
                button->setMinimumWidth(width);
            total += width;
        }
        return total;
    }

    // The watched row; its layout supplies the spacing and margins that fit() and needed() count.
    QWidget *m_row;
    std::vector<std::pair<QPushButton *, QStringList>> m_captions;
    // The sheet for a row that fits; m_compact is tried once it does not.
    QString m_normal;
    QString m_compact;
};

} // namespace

// The order matters here. The pick, compute and age widgets must exist before buildHeader and the
// tab builders reparent and place them. The header is then placed above the tabs and the Save row
// below them.
void frmEmployeeFile::buildContent(QWidget *area)
{
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    // The pick buttons of the boxes that are no code boxes, and the rate buttons.
    cmdShowList.resize(BoxCount, nullptr);
    // resize keeps any entry already set and only adds null ones up to BoxCount. Here only the
    // leave code's description label is created; the code rows fill others, such as the zip code's
    // and offense's, which later tabs use.
    lblDescription.resize(BoxCount, nullptr);
    // Six boxes get a "..." pick button: the three monthly rate boxes, the next rate, the link
    // number and the leave code. n is captured so that ShowListClick learns which box was clicked.
    for (int n : {MonthRateBox, NextRateBox, LectureMonthlyBox, LabMonthlyBox, LinkNumberBox, LeaveCodeBox}) {
        auto *b = new QToolButton(area);
        b->setObjectName(QStringLiteral("cmdShowList%1").arg(n));
        b->setText(QStringLiteral("..."));
        // Without focus, the button stays out of the Tab order, so Tab goes from box to box.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, n] { ShowListClick(n); });
        cmdShowList[std::size_t(n)] = b;
    }
    auto *leaveDescription = new QLabel(area);
    leaveDescription->setObjectName(QStringLiteral("lblDescription87"));
    leaveDescription->setProperty("kind", QStringLiteral("description"));
    lblDescription[LeaveCodeBox] = leaveDescription;
    // Any code box whose pick button is already in cmdShowList is taken out of the Tab order as
    // well.
    for (int n = 0; n < BoxCount; ++n) {
        if (isCode(n) && cmdShowList[std::size_t(n)])
            cmdShowList[std::size_t(n)]->setFocusPolicy(Qt::NoFocus);
    }
    // assign clears all 95 entries. Only the twelve rate boxes (three sets times four units from
    // kRates) then get an "=" button that passes their own box number to ComputeClick.
    cmdCompute.assign(BoxCount, nullptr);
    for (const auto &set : kRates) {
        for (int n : set) {
            auto *b = new QToolButton(area);
            b->setObjectName(QStringLiteral("cmdCompute%1").arg(n));
            b->setText(QStringLiteral("="));
            b->setToolTip(QStringLiteral("Compute the other rates from this one"));
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this, [this, n] { ComputeClick(n); });
            cmdCompute[std::size_t(n)] = b;
        }
    }
    // This needs every one of the BoxCount text boxes to exist already; numbers and amounts stand
    // on the right.
    for (int n = 0; n < BoxCount; ++n) {
        if (isRightAligned(n))
            txtFileValue[std::size_t(n)]->setAlignment(Qt::AlignRight);
    }
    // Clearing keeps a second build from appending more boxes. The three read-only boxes show
    // years, months and days beside the birth date and never take focus.
    txtAge.clear();
    for (int i = 0; i < 3; ++i) {
        auto *age = new QLineEdit(area);
        age->setObjectName(QStringLiteral("txtAge%1").arg(i));
        age->setReadOnly(true);
        age->setFocusPolicy(Qt::NoFocus);
        age->setFixedWidth(36);
        age->setAlignment(Qt::AlignCenter);
        txtAge.push_back(age);
    }

    layout->addWidget(buildHeader(area));

    sstEmployeeFile = new QTabWidget(area);
    sstEmployeeFile->setObjectName(QStringLiteral("sstEmployeeFile"));
    // In a Qt tab caption a lone & marks a shortcut key, so "&&" shows one ampersand.
    const char *const captions[] = {"Identification", "Other Details", "Employment", "Wage && Tax", "Contacts",
        "Dependents", "Leaves", "Special Skills", "Offenses", "Photo"};
    // The pages must stand in the same order as the captions. The sub-list builders also rely on
    // the dependents being tab 5, the skills tab 7 and the offenses tab 8, since those numbers
    // index mshList.
    QWidget *const pages[]
        = {buildIdentificationTab(), buildOtherDetailsTab(), buildEmploymentTab(), buildWageTab(), buildContactsTab(),
            buildDependentsTab(), buildLeavesTab(), buildSkillsTab(), buildOffensesTab(), buildPhotoTab()};
    for (int tab = 0; tab < 10; ++tab)
        sstEmployeeFile->addTab(pages[tab], QLatin1String(captions[tab]));
    Ui::nameTabPages(sstEmployeeFile);
    connect(sstEmployeeFile, &QTabWidget::currentChanged, this, &frmEmployeeFile::tabShown);
    // A stretch of 1 gives the tabs all the height the header and the Save row leave.
    layout->addWidget(sstEmployeeFile, 1);

    fmeButton2 = new QFrame(area);
    fmeButton2->setObjectName(QStringLiteral("fmeButton2"));
    auto *save = new QHBoxLayout(fmeButton2);
    save->setContentsMargins(0, 0, 0, 0);
    // The stretch before it pushes the Save button to the right edge.
    save->addStretch(1);
    cmdSaveAll = button(QStringLiteral("[F2]   Save"), "cmdSaveAll", fmeButton2);
    cmdSaveAll->setMinimumWidth(140);
    connect(cmdSaveAll, &QPushButton::clicked, this, &frmEmployeeFile::SaveAll);
    save->addWidget(cmdSaveAll);
    layout->addWidget(fmeButton2);
}

QWidget *frmEmployeeFile::buildHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *outer = new QVBoxLayout(header);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *names = new QWidget(header);
    auto *grid = new QGridLayout(names);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    // Each box takes two grid cells: the caption at `column`, the box at column + 1. A width above
    // 0 fixes the box's width; 0 leaves it to the stretch that columns 1, 3, 5 and 7 get below.
    const auto put = [&](int box, int row, int column, int width) {
        grid->addWidget(form().caption(Kind::Text, box, names), row, column);
        QLineEdit *b = txtFileValue[std::size_t(box)];
        b->setParent(names);
        if (width > 0)
            b->setFixedWidth(width);
        grid->addWidget(b, row, column + 1);
    };
    // Row 0 holds the number, last, first and middle names; row 1 holds the name title, position
    // title, middle initial and the machine number.
    put(EmpNumBox, 0, 0, 110);
    put(LastnameBox, 0, 2, 0);
    put(FirstnameBox, 0, 4, 0);
    put(MiddlenameBox, 0, 6, 0);
    put(NameTitleBox, 1, 0, 110);
    put(PositionTitleBox, 1, 2, 0);
    put(MiddleInitialBox, 1, 4, 40);
    txtFileValue[MiddleInitialBox]->setAlignment(Qt::AlignCenter);
    // The machine number's caption gets its own object name and starts hidden along with its box,
    // while keeping its place at row 1, columns 6 and 7.
    lblMachineNumber = form().caption(Kind::Text, MachineNumberBox, names);
    lblMachineNumber->setObjectName(QStringLiteral("lblLabel95"));
    grid->addWidget(lblMachineNumber, 1, 6);
    txtFileValue[MachineNumberBox]->setParent(names);
    grid->addWidget(txtFileValue[MachineNumberBox], 1, 7);
    lblMachineNumber->hide();
    txtFileValue[MachineNumberBox]->hide();
    // The link number shares the machine number's place and is never shown.
    txtFileValue[LinkNumberBox]->setParent(names);
    txtFileValue[LinkNumberBox]->hide();
    // The link number's pick button goes out of sight with its box.
    cmdShowList[LinkNumberBox]->setParent(names);
    cmdShowList[LinkNumberBox]->hide();
    for (int c : {1, 3, 5, 7})
        grid->setColumnStretch(c, 1);
    outer->addWidget(names);

    auto *frame1 = new QGroupBox(header);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *buttons = new QHBoxLayout(frame1);
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->setSpacing(3);
    cmdFile.clear();
    for (int i = 0; i < 10; ++i) {
        QPushButton *b = button(
            QLatin1String(kRecordCaptions[i]), QStringLiteral("cmdFile%1").arg(i).toLatin1().constData(), frame1);
        // A click takes the focus (not Tab): the keys come back to the button when the
        // window it opened closes.
        b->setFocusPolicy(Qt::ClickFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { FileClick(i); });
        cmdFile.push_back(b);
        buttons->addWidget(b);
    }
    // The stretch keeps Add/Cancel at the right end, apart from the ten record buttons.
    buttons->addStretch(1);
    cmdAddCancel = button(kAddCaption, "cmdAddCancel", frame1);
    cmdAddCancel->setFocusPolicy(Qt::NoFocus);
    connect(cmdAddCancel, &QPushButton::clicked, this, &frmEmployeeFile::AddCancel);
    buttons->addWidget(cmdAddCancel);
    std::vector<std::pair<QPushButton *, QStringList>> captions;
    for (QPushButton *b : cmdFile)
        captions.emplace_back(b, QStringList{b->text()});
    // Add/Cancel is measured with both captions, so its width is that of the wider one whichever
    // it shows.
    captions.emplace_back(cmdAddCancel, QStringList{kAddCaption, kCancelCaption});
    // The object is kept by nobody but frame1, its parent, and is deleted with it. The compact
    // sheet is the normal one followed by kCompactButtons, whose later padding rule overrides the
    // normal 3px 8px.
    new FittingButtonRow(frame1, std::move(captions), kButtonColours, kButtonColours + kCompactButtons);
    outer->addWidget(frame1);
    return header;
}

// ---- The tabs ----------------------------------------------------------------------

QWidget *frmEmployeeFile::buildIdentificationTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto &f = form();
    auto *left = new QWidget(page);
    auto *grid = formGrid(left);
    // Rows 0 and 1 are placed by hand so that the age line can sit in columns 2 and 3 of the birth
    // date's row.
    f.row(grid, 0, Kind::Text, BirthPlaceBox, 3);
    f.row(grid, 1, Kind::Date, BirthDate);
    auto *age = new QHBoxLayout;
    const char *const units[] = {"Yr ", "Mn ", "Dy "};
    for (int i = 0; i < 3; ++i) {
        age->addWidget(captionLabel(QLatin1String(units[i]), QStringLiteral("lblAge%1").arg(i), left));
        age->addWidget(txtAge[std::size_t(i)]);
        // The age boxes were created under the content area in buildContent and move here.
        txtAge[std::size_t(i)]->setParent(left);
    }
    age->addStretch(1);
    grid->addLayout(age, 1, 2, 1, 2);
    // The rows go on from row 2, below the birth date; the returned 8 is not needed.
    rows(f, grid, {NationalityBox, ReligionBox, CivilStatusBox, GenderBox, BloodTypeBox, IqRatingBox}, 2);
    layout->addWidget(left, 1);
    layout->addWidget(column(f, page, {MaidenNameBox, DistinguishingMarkBox, HeightBox, WeightBox}), 1);
    return page;
}

QWidget *frmEmployeeFile::buildOtherDetailsTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto &f = form();
    // Two columns of equal stretch: spouse, children and father on the left, mother on the right.
    layout->addWidget(column(f, page,
                          {SpouseNameBox, SpouseJobBox, ChildrenBox, FatherNameBox, FatherJobBox, FatherBirthPlaceBox,
                              FatherAddressBox}),
        1);
    layout->addWidget(column(f, page, {MotherNameBox, MotherJobBox, MotherBirthPlaceBox, MotherAddressBox}), 1);
    return page;
}

QWidget *frmEmployeeFile::buildEmploymentTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto &f = form();
    layout->addWidget(column(f, page,
                          {DepartmentBox, SectionBox, PositionBox, EmploymentTypeBox, EmployeeStatusBox,
                              EmploymentModeBox, ReportGroupBox, NatureBox, ResignReasonBox, CommendationBox}),
        1);
    // The eleven employment dates are split over two inner tabs: six on "Dates 1" and five on
    // "Dates 2".
    auto *dates = group(QStringLiteral(" Employment Dates "), "Frame11", page);
    SSTab1 = new QTabWidget(dates);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(column(f, SSTab1,
                       {kDate + DateHired, kDate + DateResigned, kDate + LongevityStartDate, kDate + MasteralStartDate,
                           kDate + ContractStartDate, kDate + ContractEndDate}),
        QStringLiteral("Dates 1"));
    SSTab1->addTab(column(f, SSTab1,
                       {kDate + SalaryTableDate, kDate + PrcExpiryDate, kDate + CasualDate, kDate + ProbationaryDate,
                           kDate + RegularizationDate}),
        QStringLiteral("Dates 2"));
    Ui::nameTabPages(SSTab1);
    (new QVBoxLayout(dates))->addWidget(SSTab1);
    // The dates take the width they ask for; the descriptions beside the codes the rest.
    layout->addWidget(dates);
    return page;
}

QWidget *frmEmployeeFile::buildWageTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto &f = form();
    auto *left = new QWidget(page);
    auto *v = new QVBoxLayout(left);
    v->setContentsMargins(0, 0, 0, 0);
    auto *top = new QWidget(left);
    auto *grid = formGrid(top);
    // rows() put a stretch on row 2; it is cleared because more rows follow there.
    int r = rows(f, grid, {SalarySchemeBox, TaxCodeBox}, 0);
    grid->setRowStretch(r, 0);
    // The salary grade and its step share one row, the step's caption and box in columns 2 and 3;
    // item and page below do the same.
    f.row(grid, r, Kind::Text, SalaryGradeBox);
    auto *step = new QHBoxLayout;
    step->addWidget(f.caption(Kind::Text, SalaryStepBox, top));
    txtFileValue[SalaryStepBox]->setParent(top);
    step->addWidget(txtFileValue[SalaryStepBox]);
    step->addStretch(1);
    grid->addLayout(step, r++, 2, 1, 2);
    f.row(grid, r, Kind::Text, ItemBox);
    auto *page2 = new QHBoxLayout;
    page2->addWidget(f.caption(Kind::Text, PageBox, top));
    txtFileValue[PageBox]->setParent(top);
    page2->addWidget(txtFileValue[PageBox]);
    page2->addStretch(1);
    grid->addLayout(page2, r++, 2, 1, 2);
    for (int n : {NextRateBox, PreviousRateBox}) {
        f.row(grid, r, Kind::Text, n);
        if (n == NextRateBox) {
            // Of these two rates, only the next rate has a pick button, in column 2 of its row.
            cmdShowList[NextRateBox]->setParent(top);
            grid->addWidget(cmdShowList[NextRateBox], r, 2);
        }
        ++r;
    }
    f.row(grid, r++, Kind::Date, EffectivityDate);
    auto *masteral = chkFileValue[MasteralCheck];
    masteral->setParent(top);
    // The masteral check spans all four columns under the effectivity date.
    grid->addWidget(masteral, r++, 0, 1, 4);
    v->addWidget(top);

    sstFileValue = new QTabWidget(left);
    sstFileValue->setObjectName(QStringLiteral("sstFileValue"));
    const char *const sets[] = {"Basic Rate", "Lecture", "Laboratory"};
    const char *const marks[] = {"B A S I C", "L E C", "L A B"};
    // Each set makes a tab of four unit rows: for s = 1 and u = 2, n is kRates[1][2] =
    // LectureHourlyBox (77). Every rate box gets its "=" button in column 2. Only the monthly box
    // (u == 0) also has a pick button, in column 3.
    for (int s = 0; s < 3; ++s) {
        auto *w = new QWidget(sstFileValue);
        auto *g = formGrid(w);
        g->setColumnStretch(3, 0);
        // Column 3 no longer stretches; column 4 takes the spare width and holds the spaced set
        // mark across all four rows.
        g->setColumnStretch(4, 1);
        for (int u = 0; u < 4; ++u) {
            const int n = kRates[s][u];
            f.row(g, u, Kind::Text, n);
            txtFileValue[std::size_t(n)]->setFixedWidth(120);
            cmdCompute[std::size_t(n)]->setParent(w);
            g->addWidget(cmdCompute[std::size_t(n)], u, 2);
            if (u == 0) {
                cmdShowList[std::size_t(n)]->setParent(w);
                g->addWidget(cmdShowList[std::size_t(n)], u, 3);
            }
        }
        auto *mark = new QLabel(QLatin1String(marks[s]), w);
        mark->setAlignment(Qt::AlignCenter);
        g->addWidget(mark, 0, 4, 4, 1);
        w->setObjectName(QStringLiteral("sstFileValue%1").arg(s));
        sstFileValue->addTab(w, QLatin1String(sets[s]));
    }
    v->addWidget(sstFileValue);
    v->addStretch(1);
    layout->addWidget(left, 1);
    auto *numbers = group(QStringLiteral(" Personal/Employment Numbers "), "Frame91", page);
    rows(f, formGrid(numbers),
        {TinBox, SssNumberBox, PhicNumberBox, PagIbigNumberBox, PrcNumberBox, BankAccountBox, PeraaNumberBox});
    // Top alignment keeps the numbers group from stretching down to the height of the rates beside
    // it.
    layout->addWidget(numbers, 1, Qt::AlignTop);
    return page;
}

QWidget *frmEmployeeFile::buildContactsTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto &f = form();
    auto *contacts = group(QStringLiteral(" Contact Numbers / Persons"), "Frame20", page);
    rows(f, formGrid(contacts),
        {HomeNumberBox, BusinessNumberBox, MobileNumberBox, FaxNumberBox, EmailBox, WebSiteBox, OtherNumberBox,
            ContactPersonBox, ContactNumberBox});
    layout->addWidget(contacts, 1);
    auto *address = group(QStringLiteral(" Address Information (City)"), "Frame30", page);
    auto *grid = formGrid(address);
    // The street, barangay and zip code fill rows 0 to 2, so r is 3. The zip code's description
    // label must already exist, and here it is held to a fixed height.
    const int r = rows(f, grid, {StreetBox, BarangayBox, ZipCodeBox});
    lblDescription[ZipCodeBox]->setFixedHeight(36);
    // The stretch rows() put on row 3 moves to row 4, below the Provincial Address button, which
    // spans columns 1 to 3.
    grid->setRowStretch(r, 0);
    cmdProvAddress = button(QStringLiteral("Provincial Address"), "cmdProvAddress", address);
    connect(cmdProvAddress, &QPushButton::clicked, this, &frmEmployeeFile::ProvAddressClick);
    grid->addWidget(cmdProvAddress, r, 1, 1, 3, Qt::AlignLeft);
    grid->setRowStretch(r + 1, 1);
    layout->addWidget(address, 1, Qt::AlignTop);
    return page;
}

// The dependents', skills' and offenses' tabs: the list (mshList(tab)) and beside it the
// entry with its Add, Save and Remove buttons.
QWidget *frmEmployeeFile::buildSubListTab(int tab, QGroupBox *&entry)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto *grid = new Ui::FlexGrid(page);
    grid->setObjectName(QStringLiteral("mshList%1").arg(tab));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Nine entries let tab 8 (offenses) index mshList; resize keeps the grids that earlier
    // sub-list tabs stored.
    mshList.resize(9, nullptr);
    mshList[std::size_t(tab)] = grid;
    const char *const titles[] = {" Dependent's Information ", " Skill's Information ", " Offense's Information "};
    const char *const frames[] = {"Frame31", "Frame32", "Frame33"};
    // Tab 5 selects the dependents' title and frame, tab 7 the skills'; any other tab selects the
    // offenses'.
    const int which = tab == 5 ? 0 : tab == 7 ? 1 : 2;
    // The entry group is not yet in the layout; finishSubListTab adds it beside the grid once the
    // caller has filled it.
    entry = group(QLatin1String(titles[which]), frames[which], page);
    // The list takes 3 parts of the width and the entry side takes 2 in finishSubListTab.
    layout->addWidget(grid, 3);
    return page;
}

void frmEmployeeFile::finishSubListTab(QWidget *page, QGroupBox *entry, QGridLayout *g, int r, int tab)
{
    auto *side = new QVBoxLayout;
    // The stretch rows() left on row r is cleared and moved to r + 1, so that any row the caller
    // placed at r stays packed with the rest.
    g->setRowStretch(r, 0);
    g->setRowStretch(r + 1, 1);
    side->addWidget(entry);
    auto *buttons = new QHBoxLayout;
    const char *const nouns[] = {"Dependent", "Skill", "Offense"};
    const int which = tab == 5 ? 0 : tab == 7 ? 1 : 2;
    QPushButton *made[3];
    const char *const verbs[] = {"Add", "Save", "Remove"};
    for (int i = 0; i < 3; ++i) {
        // The names come out as cmdAddDependent, cmdSaveSkill, cmdRemoveOffense and so on, by verb
        // and by the noun of `which`.
        const QString name = QStringLiteral("cmd%1%2").arg(QLatin1String(verbs[i]), QLatin1String(nouns[which]));
        made[i] = button(QLatin1String(verbs[i]), name.toLatin1().constData(), page);
        buttons->addWidget(made[i]);
    }
    side->addLayout(buttons);
    side->addStretch(1);
    // The same `which` picks the members that receive the three new buttons; they are not
    // connected here.
    QPushButton **targets[3][3] = {{&cmdAddDependent, &cmdSaveDependent, &cmdRemoveDependent},
        {&cmdAddSkill, &cmdSaveSkill, &cmdRemoveSkill}, {&cmdAddOffense, &cmdSaveOffense, &cmdRemoveOffense}};
    for (int i = 0; i < 3; ++i)
        *targets[which][i] = made[i];
    // The cast relies on buildSubListTab having given the page a QHBoxLayout.
    static_cast<QHBoxLayout *>(page->layout())->addLayout(side, 2);
}

QWidget *frmEmployeeFile::buildDependentsTab()
{
    auto &f = form();
    QGroupBox *entry = nullptr;
    QWidget *page = buildSubListTab(5, entry);
    auto *g = formGrid(entry);
    // The name and birth date fill rows 0 and 1, so r is 2 for the age line.
    int r = rows(f, g, {DependentNameBox, kDate + DependentBirthDate}, 0);
    // " Age", the years, "Years", the months, "Months", the days, "Days".
    auto *age = new QHBoxLayout;
    age->addWidget(f.caption(Kind::Text, DependentAgeBox, entry));
    for (int n : {DependentAgeBox, DependentAgeMonthsBox, DependentAgeDaysBox}) {
        txtFileValue[std::size_t(n)]->setParent(entry);
        txtFileValue[std::size_t(n)]->setFixedWidth(40);
        age->addWidget(txtFileValue[std::size_t(n)]);
        // Only the years take a separate "Years" label; the months and days boxes are followed by
        // their own captions.
        age->addWidget(n == DependentAgeBox ? captionLabel(QStringLiteral("Years"), QStringLiteral("lblYears"), entry)
                                            : f.caption(Kind::Text, n, entry));
    }
    age->addStretch(1);
    g->setRowStretch(r, 0);
    g->addLayout(age, r++, 0, 1, 4);
    // The civil status and relation fill rows 3 and 4; the qualified-dependent check then takes
    // row 5, and finishSubListTab gets r = 6.
    r = rows(f, g, {DependentCivilStatusBox, DependentRelationBox}, r);
    g->setRowStretch(r, 0);
    chkFileValue[QualifiedDependentCheck]->setParent(entry);
    g->addWidget(chkFileValue[QualifiedDependentCheck], r++, 0, 1, 4);
    finishSubListTab(page, entry, g, r, 5);
    return page;
}

QWidget *frmEmployeeFile::buildSkillsTab()
{
    QGroupBox *entry = nullptr;
    QWidget *page = buildSubListTab(7, entry);
    auto *g = formGrid(entry);
    // The skill code alone fills row 0, so the entry ends at r = 1.
    const int r = rows(form(), g, {SkillCodeBox}, 0);
    finishSubListTab(page, entry, g, r, 7);
    return page;
}

QWidget *frmEmployeeFile::buildOffensesTab()
{
    QGroupBox *entry = nullptr;
    QWidget *page = buildSubListTab(8, entry);
    auto *g = formGrid(entry);
    // The offense code, penalty and the two dates fill rows 0 to 3, so r is 4.
    const int r = rows(form(), g, {OffenseCodeBox, PenaltyBox, kDate + OffenseStartDate, kDate + OffenseEndDate}, 0);
    lblDescription[OffenseCodeBox]->setFixedHeight(36);
    finishSubListTab(page, entry, g, r, 8);
    return page;
}

QWidget *frmEmployeeFile::buildLeavesTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto &f = form();
    auto *ledger = group(QStringLiteral(" Leaves Usage Ledger "), "Frame102", page);
    auto *v = new QVBoxLayout(ledger);
    auto *top = new QWidget(ledger);
    auto *g = formGrid(top);
    g->setColumnStretch(3, 0);
    // Row 0 holds the vacation leave and row 1 the sick leave: the allotted days in columns 0 and
    // 1, the used days in columns 2 and 3.
    for (int i = 0; i < 2; ++i) {
        const int allotted = i == 0 ? VacationLeaveBox : SickLeaveBox;
        const int used = i == 0 ? VacationLeaveUsedBox : SickLeaveUsedBox;
        f.row(g, i, Kind::Text, allotted);
        txtFileValue[std::size_t(allotted)]->setFixedWidth(60);
        g->addWidget(f.caption(Kind::Text, used, top), i, 2);
        txtFileValue[std::size_t(used)]->setParent(top);
        txtFileValue[std::size_t(used)]->setFixedWidth(60);
        g->addWidget(txtFileValue[std::size_t(used)], i, 3);
    }
    f.row(g, 2, Kind::Text, LeaveCodeBox);
    txtFileValue[LeaveCodeBox]->setFixedWidth(72);
    cmdShowList[LeaveCodeBox]->setParent(top);
    // The leave code's pick button takes column 2, and its description spans columns 3 to 5.
    g->addWidget(cmdShowList[LeaveCodeBox], 2, 2);
    lblDescription[LeaveCodeBox]->setParent(top);
    g->addWidget(lblDescription[LeaveCodeBox], 2, 3, 1, 3);
    f.row(g, 3, Kind::Date, LeaveStartDate);
    f.row(g, 4, Kind::Date, LeaveEndDate);
    // The row is c + 1, so HalfDayCheck (2) lands beside the start date in row 3 and
    // WithoutPayCheck (3) beside the end date in row 4.
    for (int c : {HalfDayCheck, WithoutPayCheck}) {
        chkFileValue[std::size_t(c)]->setParent(top);
        g->addWidget(chkFileValue[std::size_t(c)], c + 1, 2, 1, 2);
    }
    // The remark has no label.
    f.memoFileValue[LeaveRemarkBox]->setParent(top);
    // With no caption, the remark starts in column 1 and spans five columns of row 5.
    g->addWidget(f.memoFileValue[LeaveRemarkBox], 5, 1, 1, 5);
    g->setColumnStretch(5, 1);
    v->addWidget(top);
    auto *buttons = new QHBoxLayout;
    cmdAddLeave = button(QStringLiteral("Add"), "cmdAddLeave", ledger);
    cmdSaveLeave = button(QStringLiteral("Save"), "cmdSaveLeave", ledger);
    cmdRemoveLeave = button(QStringLiteral("Remove"), "cmdRemoveLeave", ledger);
    cmdFileAdvanceLeave = button(QStringLiteral("File Advance Leave"), "cmdFileAdvanceLeave", ledger);
    // Add, Save and Remove sit on the left; the stretch sends File Advance Leave to the right end.
    for (QPushButton *b : {cmdAddLeave, cmdSaveLeave, cmdRemoveLeave})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdFileAdvanceLeave);
    v->addLayout(buttons);
    mshLeaves = new Ui::FlexGrid(ledger);
    mshLeaves->setObjectName(QStringLiteral("mshLeaves"));
    mshLeaves->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The ledger shows several leaves at once: the remark above it keeps to three lines.
    f.memoFileValue[LeaveRemarkBox]->setMaximumHeight(
        3 * f.memoFileValue[LeaveRemarkBox]->fontMetrics().lineSpacing() + 12);
    // The ledger takes all the height of the group that the entry part above it leaves.
    v->addWidget(mshLeaves, 1);
    layout->addWidget(ledger);
    return page;
}

QWidget *frmEmployeeFile::buildPhotoTab()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto *v = new QVBoxLayout;
    // The button stays at the top of its column, with a stretch beneath it.
    cmdAddPicture = button(QStringLiteral("Add Picture..."), "cmdAddPicture", page);
    connect(cmdAddPicture, &QPushButton::clicked, this, &frmEmployeeFile::AddPicture);
    v->addWidget(cmdAddPicture);
    v->addStretch(1);
    layout->addLayout(v);
    vptPhoto = new QScrollArea(page);
    vptPhoto->setObjectName(QStringLiteral("vptPhoto"));
    imgPhoto = new QLabel(vptPhoto);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto->setAlignment(Qt::AlignCenter);
    vptPhoto->setWidget(imgPhoto);
    // A resizable widget makes the label fill the scroll area, so the picture it shows stays
    // centred.
    vptPhoto->setWidgetResizable(true);
    layout->addWidget(vptPhoto, 1);
    return page;
}
