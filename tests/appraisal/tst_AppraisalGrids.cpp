/*
 * Exercises the four appraisal grids as plain tables of strings, with no widgets involved. Each
 * test loads rows with fill from "a|b|c" lines, moves the cursor with setCurrent, setCol or
 * setRow, and drives one action. That action is one of click, enterText, enterRating, add,
 * deleteKey, deleteButton, submit, addOrEdit or deleteCurrent. The test then compares the data
 * rows read back through table. Any question a grid puts to the user is passed in as a callable,
 * so each test picks the answer and can record which question was asked and how often. In these
 * tests rows count from 1, and column 0 holds the row number.
 */
#include "appraisal/AppraisalRecord.h"
#include "appraisal/AppraisalVocabulary.h"
#include "appraisal/JobDescriptionGrid.h"
#include "appraisal/PlacementGrid.h"
#include "appraisal/SkillGrid.h"
#include "appraisal/TrainingPlanGrid.h"

#include <QTest>

using namespace Appraisal;

// Registering Editor and SaveCheck with the meta-type system lets them serve as QTest data columns
// and be read back with QFETCH in staffClickRule and saveChecks.
Q_DECLARE_METATYPE(Appraisal::Editor)
Q_DECLARE_METATYPE(Appraisal::SaveCheck)

// The rules of the four appraisal grids over their tables of texts: the keyboard flow
// through a job row, the overall row, inserting and removing job rows, the skills,
// the recommended positions, the training plans, the checks and rows of a save.
class tst_AppraisalGrids : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void levels_data();
    void levels();
    void jobEnterFlow();
    void anotherJobDescription_data();
    void anotherJobDescription();
    void deleteKey_data();
    void deleteKey();
    void addButton();
    void deleteButton_data();
    void deleteButton();
    void staffClickRule_data();
    void staffClickRule();
    void skills();
    void placements();
    void placementRowClick_data();
    void placementRowClick();
    void trainingPlans();
    void saveChecks_data();
    void saveChecks();
    void saveRows();
};

namespace {

// This is the caption the overall row carries in its description column. Expected overall rows are
// written as "|" + kOverall + "|rating|level|" + kComments: an empty number, the caption, the
// rating, the level, and this second caption in the end-result column.
const QString kOverall = QStringLiteral("OVERALL PERFORMANCE RATING");
const QString kComments = QStringLiteral("OVERALL RESULTS AND COMMENTS");

// The column texts of every data row, as "a|b|c" lines.
QStringList table(const GridTable &grid)
{
    // Each cell is joined with '|', so empty cells show as adjacent separators: a five-column row
    // holding only a level and an end result reads "|||Exceptional|Fast". Only dataRows() are
    // read.
    QStringList lines;
    for (const QStringList &row : grid.dataRows())
        lines << row.join(u'|');
    return lines;
}

// A grid from "a|b|c" lines.
template <class Grid> void fill(Grid &grid, const QStringList &lines)
{
    // QString::split keeps empty parts, so "|||" becomes four empty columns; each row gets one
    // more column than it has separators.
    QList<QStringList> rows;
    for (const QString &line : lines)
        rows << line.split(u'|');
    grid.load(rows);
}

// These are fixed answers for a grid's yes/no question callables.
const auto yes = [] { return true; };
const auto no = [] { return false; };

} // namespace

void tst_AppraisalGrids::levels_data()
{
    // Both a single blank (what a new skill row holds in its rating cell, as in the skills test)
    // and an empty string map to the same level text as "NA".
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("level");
    QTest::newRow("5") << "5"
                       << "Exceptional";
    QTest::newRow("4") << "4"
                       << "Above Standard";
    QTest::newRow("3") << "3"
                       << "Standard";
    QTest::newRow("2") << "2"
                       << "Below Standard";
    QTest::newRow("1") << "1"
                       << "Marginal";
    QTest::newRow("NA") << "NA"
                        << "Not applicable";
    QTest::newRow("blank of a new skill row") << " "
                                              << "Not applicable";
    QTest::newRow("empty") << ""
                           << "Not applicable";
}

void tst_AppraisalGrids::levels()
{
    QFETCH(QString, rating);
    QFETCH(QString, level);
    QCOMPARE(levelOf(rating), level);
    // The offered ratings run from 5 down to 1, then NA. This is checked on every data row even
    // though it does not depend on the row.
    QCOMPARE(ratings(), QStringList({"5", "4", "3", "2", "1", "NA"}));
}

void tst_AppraisalGrids::jobEnterFlow()
{
    // One job row is walked through its Enter order: description (column 1), then rating (column
    // 2, which also fills the level in column 3), then end result (column 4).
    JobDescriptionGrid grid;
    // A first click anywhere numbers row 1, also on a column that opens nothing.
    grid.setCurrent(1, 3);
    QCOMPARE(grid.click(), Editor::None);
    QCOMPARE(grid.text(1, 0), QStringLiteral("1"));

    // Enter in an empty description stays there.
    grid.setCol(1);
    QCOMPARE(grid.enterText(QString(), yes), Editor::Text);
    QCOMPARE(grid.col(), 1);
    // Enter in the end result of a row without description jumps back to it.
    grid.setCol(4);
    QCOMPARE(grid.enterText(QStringLiteral("On time"), yes), Editor::Text);
    QCOMPARE(grid.col(), 1);

    // A filled description moves to the rating column and returns Editor::Rating, so the caller
    // opens the rating list rather than a text box.
    QCOMPARE(grid.enterText(QStringLiteral("Keeps the ward's charts"), yes), Editor::Rating);
    QCOMPARE(grid.col(), 2);
    // An empty rating is refused; the list opens again.
    QVERIFY(!grid.enterRating(QString()));
    QCOMPARE(grid.col(), 2);
    // An accepted rating writes its level text beside it and skips the level column, landing on
    // the end result in column 4.
    QVERIFY(grid.enterRating(QStringLiteral("4")));
    QCOMPARE(grid.col(), 4);
    QCOMPARE(table(grid), QStringList({"1|Keeps the ward's charts|4|Above Standard|On time"}));

    // No on the only job row appends the overall row and stays on row 1's end result.
    int asked = 0;
    // Enter on the end result asks whether to enter another job description. The counter confirms
    // that the question is put exactly once.
    QCOMPARE(grid.enterText(QStringLiteral("Always complete"),
                 [&] {
                     ++asked;
                     return false;
                 }),
        Editor::Text);
    QCOMPARE(asked, 1);
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.col(), 4);
    QCOMPARE(table(grid),
        QStringList(
            {"1|Keeps the ward's charts|4|Above Standard|Always complete", "|" + kOverall + "|||" + kComments}));
    // No on a later row adds nothing.
    grid.enterText(QStringLiteral("Always complete"), no);
    // Here rows() is 3 while table shows two data rows, so rows() counts one row beyond the data
    // rows.
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.col(), 4);
    // The flag stays set while the overall row's rating cell is empty. Rating that row "NA" fills
    // in its level and clears the flag, so NA counts as a rating.
    QVERIFY(grid.overallRatingMissing());
    grid.setCurrent(2, 2);
    QVERIFY(grid.enterRating(QStringLiteral("NA")));
    QCOMPARE(grid.text(2, 3), QStringLiteral("Not applicable"));
    QVERIFY(!grid.overallRatingMissing());
}

// Each case gives the loaded rows, the current row, the expected table, and the row the cursor
// must land on; the column is always 1, which the test checks.
void tst_AppraisalGrids::anotherJobDescription_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedRow");

    QTest::newRow("only job row, no overall row")
        << QStringList{"1|Triage|5|Exceptional|Fast"} << 1
        << QStringList{"1|Triage|5|Exceptional|Fast", "2||||", "|" + kOverall + "|||" + kComments} << 2;
    // Here the new row 2 takes the rating and level the overall row had, and the overall row, now
    // numbered 3, has those cells cleared.
    QTest::newRow("last job row above the overall row")
        << QStringList{"1|Triage|5|Exceptional|Fast", "|" + kOverall + "|3|Standard|" + kComments} << 1
        << QStringList{"1|Triage|5|Exceptional|Fast", "2||3|Standard|", "3|" + kOverall + "|||" + kComments} << 2;
    // When the current row is the overall row or a middle row, the table is left unchanged and the
    // cursor moves to row 2's description.
    QTest::newRow("overall row current") << QStringList{"1|Triage|5|Exceptional|Fast", "2|Rounds|4|Above Standard|",
        "|" + kOverall + "|||" + kComments}
                                         << 3
                                         << QStringList{"1|Triage|5|Exceptional|Fast", "2|Rounds|4|Above Standard|",
                                                "|" + kOverall + "|||" + kComments}
                                         << 2;
    QTest::newRow("middle job row") << QStringList{"1|Triage|5|Exceptional|Fast", "2|Rounds|4|Above Standard|",
        "|" + kOverall + "|||" + kComments}
                                    << 1
                                    << QStringList{"1|Triage|5|Exceptional|Fast", "2|Rounds|4|Above Standard|",
                                           "|" + kOverall + "|||" + kComments}
                                    << 2;
}

void tst_AppraisalGrids::anotherJobDescription()
{
    QFETCH(QStringList, rows);
    QFETCH(int, current);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedRow);

    JobDescriptionGrid grid;
    fill(grid, rows);
    grid.setCurrent(current, 4);
    // Yes to "Enter another job description?" from the end result.
    QCOMPARE(grid.enterText(grid.text(current, 4), yes), Editor::Text);
    QCOMPARE(table(grid), expected);
    QCOMPARE(grid.row(), expectedRow);
    QCOMPARE(grid.col(), 1);
}

// The results show the rules: a sole row loses its number, description and rating but keeps its
// level and end result. A middle row is removed, and the rows below move up and are renumbered,
// the overall row taking number 3 with its rating kept. On the overall row, all five cells are
// emptied, captions included.
void tst_AppraisalGrids::deleteKey_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedRow");

    QTest::newRow("only row keeps level and end result")
        << QStringList{"1|Triage|5|Exceptional|Fast"} << 1 << QStringList{"|||Exceptional|Fast"} << 1;
    QTest::newRow("middle row closes the gap and renumbers")
        << QStringList{"1|Triage|5|Exceptional|", "2|Rounds|4|Above Standard|", "3|Charts|3|Standard|",
               "|" + kOverall + "|4|Above Standard|" + kComments}
        << 2
        << QStringList{"1|Triage|5|Exceptional|", "2|Charts|3|Standard|",
               "3|" + kOverall + "|4|Above Standard|" + kComments}
        << 3;
    QTest::newRow("overall row is emptied, captions too")
        << QStringList{"1|Triage|5|Exceptional|", "|" + kOverall + "|4|Above Standard|" + kComments} << 2
        << QStringList{"1|Triage|5|Exceptional|", "||||"} << 2;
}

void tst_AppraisalGrids::deleteKey()
{
    QFETCH(QStringList, rows);
    QFETCH(int, current);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedRow);

    JobDescriptionGrid grid;
    fill(grid, rows);
    // The cursor sits on the description column. deleteKey takes no question callable, so it acts
    // without asking.
    grid.setCurrent(current, 1);
    grid.deleteKey();
    QCOMPARE(table(grid), expected);
    QCOMPARE(grid.row(), expectedRow);
}

void tst_AppraisalGrids::addButton()
{
    JobDescriptionGrid grid;
    fill(grid, {"1|Triage|5|Exceptional|", "2||||", "|" + kOverall + "|||" + kComments});
    // A row without description: only the cursor moves.
    grid.setCurrent(3, 4);
    QCOMPARE(grid.add(), Editor::Text);
    // rows() is unchanged at 4, and the cursor goes to the empty row 2's description instead of
    // staying on the overall row.
    QCOMPARE(grid.rows(), 4);
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.col(), 1);

    // On the overall row: a blank row goes in above it, the overall row stays last.
    grid.setText(2, 1, QStringLiteral("Rounds"));
    grid.setCurrent(3, 2);
    grid.add();
    // The inserted row gets number 3, and the overall row, unnumbered when loaded, now carries
    // number 4.
    QCOMPARE(table(grid),
        QStringList({"1|Triage|5|Exceptional|", "2|Rounds|||", "3||||", "4|" + kOverall + "|||" + kComments}));
    QCOMPARE(grid.row(), 3);
    QCOMPARE(grid.col(), 1);
}

// The question column names which of deleteButton's two callables must be called. "all" applies
// when the table holds a single job row plus the overall row; "one" applies otherwise.
void tst_AppraisalGrids::deleteButton_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("question"); // "all" or "one"
    QTest::addColumn<QStringList>("expected");

    // Because overall begins with '|', prefixing "3" gives the same row numbered 3.
    const QString overall = "|" + kOverall + "|4|Above Standard|" + kComments;
    QTest::newRow("job row and overall row, cursor on the job row")
        << QStringList{"1|Triage|5|Exceptional|Fast", overall} << 1 << "all" << QStringList{"1||||"};
    // With the cursor on the overall row, the all-question deletes only the overall row; with the
    // cursor on the job row, it leaves a single empty numbered row.
    QTest::newRow("job row and overall row, cursor on the overall row") << QStringList{
        "1|Triage|5|Exceptional|Fast", overall} << 2 << "all" << QStringList{"1|Triage|5|Exceptional|Fast"};
    QTest::newRow("middle row") << QStringList{"1|Triage|5|Exceptional|", "2|Rounds|4|Above Standard|",
        "3|Charts|3|Standard|",
        overall} << 1 << "one" << QStringList{"1|Rounds|4|Above Standard|", "2|Charts|3|Standard|", "3" + overall};
    QTest::newRow("overall row of four rows") << QStringList{"1|Triage|5|Exceptional|", "2|Rounds|4|Above Standard|",
        overall} << 3 << "one" << QStringList{"1|Triage|5|Exceptional|", "2|Rounds|4|Above Standard|", "||||"};
}

void tst_AppraisalGrids::deleteButton()
{
    QFETCH(QStringList, rows);
    QFETCH(int, current);
    QFETCH(QString, question);
    QFETCH(QStringList, expected);

    JobDescriptionGrid grid;
    fill(grid, rows);
    // No changes nothing.
    grid.setCurrent(current, 2);
    // Both questions record themselves and answer No. The first call must then leave the table
    // equal to a freshly loaded copy and have asked exactly the expected question once.
    QStringList asked;
    const auto askAll = [&] {
        asked << QStringLiteral("all");
        return false;
    };
    const auto askOne = [&] {
        asked << QStringLiteral("one");
        return false;
    };
    QCOMPARE(grid.deleteButton(askAll, askOne), Editor::None);
    // Comparing with a copy loaded from the same lines puts both sides through load and table
    // alike, so any rewriting done at load time cancels out.
    QCOMPARE(table(grid), table([&] {
        JobDescriptionGrid copy;
        fill(copy, rows);
        return copy;
    }()));
    QCOMPARE(asked, QStringList{question});

    // Answering Yes to both questions carries out the deletion. Afterwards the cursor is on the
    // last row, except in the cases that asked the all-question.
    grid.deleteButton(yes, yes);
    QCOMPARE(table(grid), expected);
    QVERIFY(grid.isLastRow(grid.row()) || question == QLatin1String("all"));
}

void tst_AppraisalGrids::staffClickRule_data()
{
    // The constructor flag is false for the staff cases. For staff, a click on the last row's
    // description returns HideText, while the end result, the rating and the other rows'
    // descriptions still open their usual editor. Row 2 is the overall row of the loaded table.
    QTest::addColumn<bool>("lastRowEditable");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<Editor>("editor");
    QTest::newRow("manager, last row description") << true << 2 << 1 << Editor::Text;
    QTest::newRow("staff, last row description") << false << 2 << 1 << Editor::HideText;
    QTest::newRow("staff, last row end result") << false << 2 << 4 << Editor::Text;
    QTest::newRow("staff, job row description") << false << 1 << 1 << Editor::Text;
    QTest::newRow("staff, rating") << false << 2 << 2 << Editor::Rating;
}

void tst_AppraisalGrids::staffClickRule()
{
    QFETCH(bool, lastRowEditable);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(Editor, editor);
    JobDescriptionGrid grid(lastRowEditable);
    fill(grid, {"1|Triage|||", "|" + kOverall + "|||" + kComments});
    grid.setCurrent(row, col);
    QCOMPARE(grid.click(), editor);

    // The Enter flow does not follow the click rule: the description of the last row is
    // reached from its end result.
    JobDescriptionGrid fresh(lastRowEditable);
    fresh.setCurrent(1, 4);
    QCOMPARE(fresh.enterText(QString(), yes), Editor::Text);
    QCOMPARE(fresh.col(), 1);
}

void tst_AppraisalGrids::skills()
{
    // Skill rows have six columns: number, name, description, rating, level and comments. Both
    // rows are loaded with a blank rating. A click on the name returns HideText, on the level
    // None, and on the rating Rating.
    SkillGrid grid;
    fill(grid, {"1|Triage|Sorts patients| ||", "2|Charting|Keeps records| ||"});
    grid.setCurrent(1, 1);
    QCOMPARE(grid.click(), Editor::HideText);
    grid.setCol(4);
    QCOMPARE(grid.click(), Editor::None);
    grid.setCol(3);
    QCOMPARE(grid.click(), Editor::Rating);
    QVERIFY(!grid.enterRating(QString()));
    // Rating "3" writes "Standard" into column 4 and moves to the comments in column 5.
    QVERIFY(grid.enterRating(QStringLiteral("3")));
    QCOMPARE(grid.col(), 5);
    // Comments of a row that is not the last: on to the next row's rating.
    QCOMPARE(grid.enterText(QStringLiteral("Good")), Editor::Rating);
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.col(), 3);
    grid.setCol(5);
    // The last row keeps the editor on its comments.
    QCOMPARE(grid.enterText(QStringLiteral("Neat")), Editor::Text);
    QCOMPARE(grid.row(), 2);
    QCOMPARE(table(grid), QStringList({"1|Triage|Sorts patients|3|Standard|Good", "2|Charting|Keeps records| ||Neat"}));

    // The last row's number cell is read as a number: "21" and "21.0" both count, while an empty
    // cell, "x", 20 and 22 do not.
    QVERIFY(!grid.lastNumberIs21());
    for (const QString &number : {QStringLiteral("21"), QStringLiteral("21.0")}) {
        grid.setText(2, 0, number);
        QVERIFY(grid.lastNumberIs21());
    }
    for (const QString &number :
        {QStringLiteral(""), QStringLiteral("x"), QStringLiteral("20"), QStringLiteral("22")}) {
        grid.setText(2, 0, number);
        QVERIFY(!grid.lastNumberIs21());
    }
}

void tst_AppraisalGrids::placements()
{
    PlacementGrid grid;
    // A new grid reports 4 rows before any submit. Three submissions fill data rows 1 to 3, after
    // which the cursor wraps back to row 1.
    QCOMPARE(grid.rows(), 4);
    QStringList asked;
    bool answer = true;
    // Records each row number the grid asks about and returns the answer the test has currently
    // set.
    const auto confirm = [&](int row) {
        asked << QString::number(row);
        return answer;
    };
    const PlacementEntry nurse{QStringLiteral("Head Nurse"), QStringLiteral("Promotion"), QStringLiteral("Now")};
    // An entry with an empty move type is Ignored: nothing is written and the cursor stays on row
    // 1.
    QCOMPARE(grid.submit({QStringLiteral("Head Nurse"), QString(), QStringLiteral("Now")}, confirm),
        PlacementGrid::Outcome::Ignored);
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.submit(nurse, confirm), PlacementGrid::Outcome::Written);
    // After row 1 is written, the cursor is on row 2, and submitting an entry equal to one already
    // in the grid is reported as a Duplicate.
    QCOMPARE(grid.submit(nurse, confirm), PlacementGrid::Outcome::Duplicate);
    QCOMPARE(grid.row(), 2); // a duplicate does not move on
    QCOMPARE(grid.submit({QStringLiteral("Supervisor"), QStringLiteral("Lateral"), QStringLiteral("Now")}, confirm),
        PlacementGrid::Outcome::Written);
    QCOMPARE(grid.submit({QStringLiteral("Clerk"), QStringLiteral("Demotion"), QStringLiteral("Now")}, confirm),
        PlacementGrid::Outcome::Written);
    // A fourth position: back on row 1, which holds one; the current row's own position
    // passes the duplicate test and asks.
    QCOMPARE(grid.row(), 1);
    answer = false;
    QCOMPARE(grid.submit(nurse, confirm), PlacementGrid::Outcome::Declined);
    QCOMPARE(grid.row(), 2); // No still moves on
    QCOMPARE(asked, QStringList{"1"});
    QCOMPARE(
        table(grid), QStringList({"1|Head Nurse|Promotion|Now", "2|Supervisor|Lateral|Now", "3|Clerk|Demotion|Now"}));
    // With Yes, row 2's Supervisor entry is overwritten and the cursor advances to row 3. The
    // readiness text is the exact one placementRowClick shows entryOf recognising.
    answer = true;
    QCOMPARE(grid.submit({QStringLiteral("Charge Nurse"), QStringLiteral("Developmental"),
                             QStringLiteral("Betweeen 6-12 months")},
                 confirm),
        PlacementGrid::Outcome::Written);
    QCOMPARE(grid.text(2, 1), QStringLiteral("Charge Nurse"));
    QCOMPARE(grid.row(), 3);
}

void tst_AppraisalGrids::placementRowClick_data()
{
    // entryOf rebuilds an entry only when the row's move type and readiness are texts it
    // recognises; otherwise the position comes back empty, and the move type is empty exactly when
    // the position is. "Betweeen 6-12 months" is recognised, "Between 6-12 months" is not, and
    // neither is the move type "Transfer".
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("position");
    QTest::newRow("filled") << "1|Head Nurse|Promotion|Within 6 months"
                            << "Head Nurse";
    QTest::newRow("saved readiness spelling") << "1|Head Nurse|Promotion|Betweeen 6-12 months"
                                              << "Head Nurse";
    QTest::newRow("caption is not the text") << "1|Head Nurse|Promotion|Between 6-12 months"
                                             << "";
    QTest::newRow("unknown move type") << "1|Head Nurse|Transfer|Now"
                                       << "";
    QTest::newRow("empty") << "|||"
                           << "";
}

void tst_AppraisalGrids::placementRowClick()
{
    QFETCH(QString, row);
    QFETCH(QString, position);
    PlacementGrid grid;
    // The two blank rows after the tested row give the grid three data rows.
    fill(grid, {row, "|||", "|||"});
    QCOMPARE(grid.entryOf(1).position, position);
    QCOMPARE(grid.entryOf(1).moveType.isEmpty(), position.isEmpty());
}

void tst_AppraisalGrids::trainingPlans()
{
    TrainingPlanGrid grid;
    // An empty text is refused, and a fresh grid counts 2 rows. Each accepted text fills the empty
    // last row, numbers it and appends a new empty row, moving the cursor onto that new row (row 4
    // after three texts).
    QVERIFY(!grid.addOrEdit(QString()));
    QCOMPARE(grid.rows(), 2);
    QVERIFY(grid.addOrEdit(QStringLiteral("Basic Life Support")));
    QVERIFY(grid.addOrEdit(QStringLiteral("Infection control")));
    QVERIFY(grid.addOrEdit(QStringLiteral("Leadership seminar")));
    QCOMPARE(table(grid), QStringList({"1|Basic Life Support", "2|Infection control", "3|Leadership seminar", "|"}));
    QCOMPARE(grid.row(), 4);

    // A clicked middle row is changed and no row added.
    grid.setRow(2);
    grid.addOrEdit(QStringLiteral("Infection control refresher"));
    // rows() stays at 5: four data rows plus the one extra, as before.
    QCOMPARE(grid.rows(), 5);
    // Delete of a middle row moves the rest up and renumbers; the empty row stays last.
    grid.setRow(1);
    grid.deleteCurrent();
    QCOMPARE(table(grid), QStringList({"1|Infection control refresher", "2|Leadership seminar", "3|"}));
    // Delete on the empty last row changes nothing visible.
    grid.setRow(3);
    grid.deleteCurrent();
    QCOMPARE(table(grid), QStringList({"1|Infection control refresher", "2|Leadership seminar", "3|"}));

    // The only row is emptied.
    TrainingPlanGrid single;
    // This grid is loaded with one filled row and no empty row. Deleting that row blanks it,
    // number included, rather than removing it.
    fill(single, {"1|Basic Life Support"});
    single.deleteCurrent();
    QCOMPARE(table(single), QStringList({"|"}));
}

void tst_AppraisalGrids::saveChecks_data()
{
    // The field column names a key of the map in saveChecks whose header value is replaced; an
    // empty field leaves the header complete. An unrated overall row is reported ahead of an empty
    // name. The mask "--/--/----" counts as empty, while a partly typed date or an impossible one
    // is InvalidDate. Dates read month/day/year, and the end of the period must come strictly
    // after its start: 01/01/2025 to 01/01/2025 fails.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("overallRated");
    QTest::addColumn<SaveCheck>("check");

    QTest::newRow("complete") << ""
                              << "" << true << SaveCheck::Passed;
    QTest::newRow("overall row unrated, header empty") << "name"
                                                       << "" << false << SaveCheck::OverallRatingMissing;
    QTest::newRow("no evaluator") << "evaluator"
                                  << "" << true << SaveCheck::HeaderIncomplete;
    QTest::newRow("no position") << "position"
                                 << "" << true << SaveCheck::HeaderIncomplete;
    QTest::newRow("no name") << "name"
                             << "" << true << SaveCheck::HeaderIncomplete;
    QTest::newRow("no I.D number") << "number"
                                   << "" << true << SaveCheck::HeaderIncomplete;
    QTest::newRow("empty mask") << "from"
                                << "--/--/----" << true << SaveCheck::HeaderIncomplete;
    QTest::newRow("half typed") << "to"
                                << "12/3-/----" << true << SaveCheck::InvalidDate;
    QTest::newRow("impossible") << "from"
                                << "02/30/2025" << true << SaveCheck::InvalidDate;
    QTest::newRow("equal dates") << "to"
                                 << "01/01/2025" << true << SaveCheck::PeriodOutOfOrder;
    QTest::newRow("end before start") << "to"
                                      << "12/31/2024" << true << SaveCheck::PeriodOutOfOrder;
    QTest::newRow("next year, smaller month") << "to"
                                              << "02/01/2026" << true << SaveCheck::Passed;
}

void tst_AppraisalGrids::saveChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, overallRated);
    QFETCH(SaveCheck, check);

    AppraisalHeader h;
    h.periodFrom = QStringLiteral("01/01/2025");
    h.periodTo = QStringLiteral("12/31/2025");
    h.employeeName = QStringLiteral("Santos, Maria");
    h.employeeNumber = QStringLiteral("00017");
    h.position = QStringLiteral("Staff Nurse");
    h.evaluator = QStringLiteral("Cruz");
    // Maps each field key to the header member it overwrites. QHash::value returns a null pointer
    // for an unknown key, so field must be empty or one of these six keys.
    const QHash<QString, QString *> fields{{"from", &h.periodFrom}, {"to", &h.periodTo}, {"name", &h.employeeName},
        {"number", &h.employeeNumber}, {"position", &h.position}, {"evaluator", &h.evaluator}};
    if (!field.isEmpty())
        *fields.value(field) = value;

    JobDescriptionGrid jobs;
    // The overall row's rating and level are "4|Above Standard" when rated and "|" (two empty
    // cells) when not, keeping five columns either way.
    fill(jobs, {"1|Triage|5|Exceptional|", "|" + kOverall + "|" + (overallRated ? "4|Above Standard" : "|") + "|"});
    QCOMPARE(checkAppraisal(h, jobs), check);
}

void tst_AppraisalGrids::saveRows()
{
    // Aggregate initialisation follows AppraisalHeader's member order. The first four values are
    // the period start, period end, name and number, matching the members saveChecks sets.
    AppraisalHeader h{"01/01/2025", "12/31/2025", "Santos, Maria", "00017", "Staff Nurse", "Ward 3", "Ana Cruz",
        "Chief Nurse", "Nursing Service", "Patient care", "Cruz", "Peer Appraisal"};
    JobDescriptionGrid jobs;
    fill(jobs, {"1|Triage|5|Exceptional|Fast", "|" + kOverall + "|4|Above Standard|" + kComments});
    SkillGrid skills;
    fill(skills, {"1|Charting|Keeps records|3|Standard|Neat"});
    PlacementGrid placements;
    // The callable answers Yes to any overwrite question. The entry lands on placement row 1.
    placements.submit({"Head Nurse", "Promotion", "Now"}, [](int) { return true; });
    TrainingPlanGrid training;
    training.addOrEdit(QStringLiteral("Basic Life Support"));

    // The third argument passes Part III's three values directly, with no grid.
    const QList<QStringList> rows
        = Appraisal::saveRows(h, jobs, skills, {"5", "Very High Potential", "Def"}, placements, training);
    // Part I two rows, Part II one, Part III one, Part IV always three, Part V with its
    // empty last row.
    QCOMPARE(rows.size(), 2 + 1 + 1 + 3 + 2);
    // The saved header moves the employee number first, ahead of the period, while the remaining
    // header values keep AppraisalHeader's order.
    const QStringList header{"00017", "01/01/2025", "12/31/2025", "Santos, Maria", "Staff Nurse", "Ward 3", "Ana Cruz",
        "Chief Nurse", "Nursing Service", "Patient care", "Cruz", "Peer Appraisal"};
    // Builds a row of kSaveValues texts: the section number at index 0, the twelve header values
    // at 1 to 12, and blanks after them. The part's own values are then written starting at the
    // 1-based column start; start 14 puts Part I's five values at indices 13 to 17.
    const auto expected = [&](const QString &section, int start, const QStringList &own) {
        QStringList values = QStringList{section} + header;
        while (values.size() < kSaveValues)
            values << QString();
        for (int i = 0; i < own.size(); ++i)
            values[start - 1 + i] = own.at(i);
        return values;
    };
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), kSaveValues);
    // Only the first row of each part and the blank rows are compared. Index 1 is the overall row
    // and index 5 the second Part IV row; index 6 is Part IV's blank third row, and index 8 is
    // Part V's empty last row.
    QCOMPARE(rows.at(0), expected("1", 14, {"1", "Triage", "5", "Exceptional", "Fast"}));
    QCOMPARE(rows.at(2), expected("2", 19, {"1", "Charting", "Keeps records", "3", "Standard", "Neat"}));
    QCOMPARE(rows.at(3), expected("3", 25, {"5", "Very High Potential", "Def"}));
    QCOMPARE(rows.at(4), expected("4", 28, {"1", "Head Nurse", "Promotion", "Now"}));
    QCOMPARE(rows.at(6), expected("4", 28, {}));
    QCOMPARE(rows.at(7), expected("5", 32, {"1", "Basic Life Support"}));
    QCOMPARE(rows.at(8), expected("5", 32, {}));
}

// No QApplication is created here, so the grids are exercised without any widget or event loop.
QTEST_APPLESS_MAIN(tst_AppraisalGrids)
#include "tst_AppraisalGrids.moc"
