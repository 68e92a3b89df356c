#include "ReportStatements.h"
#include "TestDatabase.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportValues.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/SampleData.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QTest>

#include <sqlite3.h>

namespace {

const QString kCard = QStringLiteral("EmployeeLeaveLedger.rpt");

// The card of code 108 as the report dialog fills it: the filters, printed on `printDate`.
std::shared_ptr<Report::Report> card(const ReportFilters &filters, const QDate &printDate)
{
    ReportState state;
    state.reportCode = 108;
    state.leaveCode = 4;
    applyCatalogue(state);
    fillReportValues(state, filters, {}, printDate);
    auto report = Report::Report::open(QCoreApplication::applicationDirPath() + QStringLiteral("/REPORTS/") + kCard);
    for (qsizetype i = 0; i < report->parameterFields().size(); ++i)
        report->setParameterValue(i, state.values.at(std::size_t(i)));
    return report;
}

// Every row of the statement as text; a figure to the millionth, so that two sums of the
// same figures added in another order read alike.
QList<QStringList> rowsOf(Db::Connection &c, const Report::Report::BoundQuery &query)
{
    const auto rows = Report::selectRows(c, query.sql, query.binds, query.settings);
    QList<QStringList> all;
    while (rows->next()) {
        QStringList row;
        for (int i = 0; i < rows->columns().size(); ++i) {
            const QVariant v = rows->value(i);
            row << (v.isNull()                        ? QStringLiteral("NULL")
                    : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 6)
                                                      : v.toString());
        }
        all << row;
    }
    return all;
}

// The rows every node of a plan handed up or read and left out, all its loops counted,
// and the subplans in it.
void addUp(const QJsonObject &node, double &rows, QStringList &subplans)
{
    const double loops = node.value(QLatin1String("Actual Loops")).toDouble();
    rows += node.value(QLatin1String("Actual Rows")).toDouble() * loops;
    // The rows a node read and left out count as read.
    for (const char *removed :
        {"Rows Removed by Filter", "Rows Removed by Join Filter", "Rows Removed by Index Recheck"})
        rows += node.value(QLatin1String(removed)).toDouble() * loops;
    if (node.value(QLatin1String("Parent Relationship")).toString() == QLatin1String("SubPlan"))
        subplans << node.value(QLatin1String("Subplan Name")).toString();
    for (const QJsonValue child : node.value(QLatin1String("Plans")).toArray())
        addUp(child.toObject(), rows, subplans);
}

// The rows every node of the statement's plan handed up or left out on PostgreSQL, run
// with the report's settings (EXPLAIN ANALYZE), and the subplans in it.
double planRows(Db::Connection &c, const Report::Report::BoundQuery &query, QStringList &subplans)
{
    QSqlQuery q(c.database());
    for (const auto &[name, value] : query.settings)
        q.exec(QStringLiteral("SET %1 = '%2'").arg(name, value));
    if (!q.exec(QStringLiteral("EXPLAIN (ANALYZE, FORMAT JSON) ") + ReportStatements::withValues(query)) || !q.next())
        qFatal("EXPLAIN failed: %s", qPrintable(q.lastError().text()));
    const QJsonObject plan = QJsonDocument::fromJson(q.value(0).toByteArray()).array().at(0).toObject();
    for (const auto &setting : query.settings)
        q.exec(QStringLiteral("RESET %1").arg(setting.first));
    double rows = 0;
    addUp(plan.value(QLatin1String("Plan")).toObject(), rows, subplans);
    return rows;
}

// What the statement costs its engine, whatever the machine's speed: the rows its plan's
// nodes handed up on PostgreSQL, the steps of SQLite's virtual machine to its last row.
double work(Db::Connection &c, const Report::Report::BoundQuery &query)
{
    QStringList subplans;
    if (c.engine() == Db::Engine::Postgres)
        return planRows(c, query, subplans);
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    if (!q.prepare(query.sql))
        qFatal("The statement does not prepare: %s", qPrintable(q.lastError().text()));
    for (qsizetype i = 0; i < query.binds.size(); ++i)
        q.bindValue(int(i), c.dialect().bindValue(query.binds.at(i)));
    if (!q.exec())
        qFatal("The statement failed: %s", qPrintable(q.lastError().text()));
    while (q.next()) { }
    auto *statement = *static_cast<sqlite3_stmt *const *>(q.result()->handle().data());
    return sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0);
}

// The report of `code` as the dialog prints it for the employee `number` (every
// employee when it is empty), of the status `status` (any when it is empty); the leave
// ledger as the official business ledger, one of the leave types that print their own
// lines.
std::shared_ptr<Report::Report> document(int code, const QString &number, const QString &status)
{
    return ReportStatements::dialogPrint(
        QCoreApplication::applicationDirPath() + QStringLiteral("/REPORTS"), code, 8, number, status);
}

// The report's statement as it read before it found one employee by his number: each key
// filter written as `(TRIM(:Empnum) = '' OR x.EmpNum = TRIM(:Empnum))`, which tests the
// empty box row by row (on the master, the item holder, the net pay lines).
std::shared_ptr<Report::Report> before(const Report::Report &report)
{
    return ReportStatements::withOldFilters(report, ReportStatements::OldFilter::EmptyOrEqual);
}

// The steps of a plan of the report's statement that look its key filters' columns up
// in an index (on SQLite "SEARCH m USING INDEX ... (EmpNum>?)", a MULTI-INDEX OR);
// PostgreSQL's plan whole.
QStringList keyReads(Db::Connection &c, const Report::Report &report, const QStringList &plan)
{
    if (c.engine() == Db::Engine::Postgres)
        return plan;
    QStringList reads;
    for (const QString &step : plan) {
        for (const Report::KeyFilter &filter : report.definition().filters) {
            const QString table = filter.column.section(QLatin1Char('.'), 0, 0);
            const QString column = filter.column.section(QLatin1Char('.'), 1);
            if (step.startsWith(QStringLiteral("MULTI-INDEX OR"))
                || (step.startsWith(QStringLiteral("SEARCH %1 ").arg(table))
                    && step.contains(QLatin1Char('(') + column)))
                reads << step;
        }
    }
    return reads;
}

// The statement as PostgreSQL's list of prepared statements holds it: its values numbered.
QString asPrepared(const QString &sql)
{
    QString text;
    bool quoted = false;
    int next = 0;
    for (const QChar ch : sql) {
        quoted = ch == QLatin1Char('\'') ? !quoted : quoted;
        text += ch == QLatin1Char('?') && !quoted ? QStringLiteral("$%1").arg(++next) : QString(ch);
    }
    return text;
}

// Whether the statement runs planned for its values at every run.
bool planned(const Report::Report::BoundQuery &query)
{
    return query.settings.contains({QStringLiteral("plan_cache_mode"), QStringLiteral("force_custom_plan")});
}

// The rows every node of the statement's plan made once for every value (a generic plan)
// handed up or left out on PostgreSQL, run with its values and settings.
double genericRows(Db::Connection &c, const Report::Report::BoundQuery &query)
{
    QSqlQuery q(c.database());
    if (!q.exec(QStringLiteral("PREPARE generic_plan AS ") + asPrepared(query.sql)))
        qFatal("PREPARE failed: %s", qPrintable(q.lastError().text()));
    for (const auto &[name, value] : query.settings)
        q.exec(QStringLiteral("SET %1 = '%2'").arg(name, value));
    q.exec(QStringLiteral("SET plan_cache_mode = force_generic_plan"));
    const QString values = ReportStatements::withValues(
        {QStringList(query.binds.size(), QStringLiteral("?")).join(QStringLiteral(", ")), query.binds, {}});
    if (!q.exec(QStringLiteral("EXPLAIN (ANALYZE, FORMAT JSON) EXECUTE generic_plan (%1)").arg(values)) || !q.next())
        qFatal("EXPLAIN failed: %s", qPrintable(q.lastError().text()));
    const QJsonObject plan = QJsonDocument::fromJson(q.value(0).toByteArray()).array().at(0).toObject();
    q.exec(QStringLiteral("RESET plan_cache_mode"));
    for (const auto &setting : query.settings)
        q.exec(QStringLiteral("RESET %1").arg(setting.first));
    q.exec(QStringLiteral("DEALLOCATE generic_plan"));
    double rows = 0;
    QStringList subplans;
    addUp(plan.value(QLatin1String("Plan")).toObject(), rows, subplans);
    return rows;
}

} // namespace

// The leave card of every employee: the same rows as the statement with correlated
// subqueries gave (LeaveCardCorrelated.sql) on every engine, and on PostgreSQL a cost in
// proportion to the staff, also on tables the server has gathered no statistics of yet;
// the card of one employee, and every other report the dialog prints for one employee:
// a cost of his own, whatever the staff.
class tst_LeaveCardScale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameRowsAsCorrelated_data();
    void sameRowsAsCorrelated();
    void linearRightAfterALoad();
    void oneEmployeeReadsHisOwn_data();
    void oneEmployeeReadsHisOwn();
    void settingsHoldForTheStatementAlone();
    void everyDocumentOfOneEmployeeReadsHisOwn_data();
    void everyDocumentOfOneEmployeeReadsHisOwn();
};

void tst_LeaveCardScale::sameRowsAsCorrelated_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QDate>("printDate");
    QTest::addColumn<QDate>("rangeFrom");
    QTest::addColumn<QDate>("rangeTo");
    const QDate today = QDate::currentDate();
    const QDate none;
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s dialog's defaults", qPrintable(engine)) << engine << "1" << today << none << none;
        QTest::addRow("%s any status over two years", qPrintable(engine))
            << engine << "" << today << QDate(today.year() - 1, 3, 1) << QDate(today.year(), 10, 31);
        QTest::addRow("%s printed in January", qPrintable(engine))
            << engine << "" << QDate(today.year(), 1, 15) << none << none;
    }
}

void tst_LeaveCardScale::sameRowsAsCorrelated()
{
    QFETCH(QString, engine);
    QFETCH(QString, status);
    QFETCH(QDate, printDate);
    QFETCH(QDate, rangeFrom);
    QFETCH(QDate, rangeTo);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    Server::generateSampleEmployees(c, 300, 3);

    // Beside the sample staff: employed mid-month, on a 31st and after every print date;
    // one who resigned; leave without pay over two months and for half a day; the
    // allotments of two years; other leave kinds, several of them.
    const int year = QDate::currentDate().year();
    const QString master = QStringLiteral(
        "INSERT INTO tbcMaster (EmpNum, Lastname, Firstname, DepartmentCode, PositionCode, EmployeeStatusCode,"
        " DateEmployed, VacationLeave, SickLeave) VALUES (?, ?, 'ROSARIO', 'NUR', 'NURSE1', ?, ?, 15, 12)");
    c.exec(master, {"98001", "ALCANTARA", "1", QDate(year, 1, 16)});
    c.exec(master, {"98002", "BALAGTAS", "1", QDate(year - 1, 7, 31)});
    c.exec(master, {"98003", "CABRERA", "1", QDate(year + 1, 2, 1)});
    c.exec(master, {"98004", "DIMAGIBA", "2", QDate(2001, 5, 2)});
    c.exec(QStringLiteral("UPDATE tbcMaster SET DateResigned = ? WHERE EmpNum = '98004'"), {QDate(year, 2, 14)});
    const QString leave
        = QStringLiteral("INSERT INTO tbcEmployeeLeave (EmpNum, LeaveCode, DateFrom, DateTo, LeaveStatus, Remarks,"
                         " HalfDay, WithoutPay, Days) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)");
    const auto addLeave = [&](const char *number, const char *code, QDate from, QDate to, bool half, bool unpaid) {
        c.exec(leave,
            {QLatin1String(number), QLatin1String(code), from, to, QStringLiteral("Remark %1").arg(from.dayOfYear()),
                half ? 1 : 0, unpaid ? 1 : 0, Server::leaveDays(from, to, half)});
    };
    addLeave("98001", "801", QDate(year, 1, 30), QDate(year, 2, 3), false, true);
    addLeave("98001", "805", QDate(year, 2, 10), QDate(year, 2, 10), true, true);
    addLeave("98001", "800", QDate(year, 3, 2), QDate(year, 3, 2), true, false);
    addLeave("98002", "801", QDate(year - 1, 9, 1), QDate(year - 1, 9, 2), false, false);
    addLeave("98002", "803", QDate(year - 1, 10, 5), QDate(year - 1, 10, 11), false, false);
    addLeave("98002", "806", QDate(year, 1, 5), QDate(year, 1, 9), false, true);
    addLeave("98002", "805", QDate(year, 1, 12), QDate(year, 1, 12), false, false);
    addLeave("98004", "800", QDate(year, 2, 2), QDate(year, 2, 4), false, false);
    addLeave("98004", "801", QDate(year, 6, 1), QDate(year, 6, 1), false, false);
    const QString allotment = QStringLiteral(
        "INSERT INTO tbcEmployeeAllotedLeave (EmpNum, LeaveYear, VacationLeave, SickLeave) VALUES (?, ?, ?, ?)");
    c.exec(allotment, {"98002", year - 1, 10.0, 10.0});
    c.exec(allotment, {"98002", year, 12.5, 15.0});

    ReportFilters filters;
    filters.code[1] = status;
    if (rangeFrom.isValid()) {
        filters.dateFrom = rangeFrom;
        filters.dateTo = rangeTo;
    }
    const auto report = card(filters, printDate);
    const Report::Report::BoundQuery query = report->boundQuery(c.engine());
    QFile correlated(QStringLiteral(MIRRANE_LEAVE_CARD_CORRELATED));
    QVERIFY(correlated.open(QIODevice::ReadOnly));
    Report::ReportDefinition before = report->definition();
    before.query = QString::fromUtf8(correlated.readAll());
    Report::Report old(before, kCard);
    for (qsizetype i = 0; i < report->parameterFields().size(); ++i)
        old.setParameterValue(i, report->parameterFields().at(i).value);

    const QList<QStringList> expected = rowsOf(c, old.boundQuery(c.engine()));
    const QList<QStringList> rows = rowsOf(c, query);
    QVERIFY(expected.size() > 300);
    QCOMPARE(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        QCOMPARE(rows.at(i).join(QLatin1Char('|')), expected.at(i).join(QLatin1Char('|')));
}

// Right after a load of many employees, before the server has gathered statistics of
// the tables, the card of every employee at four times the staff reads about four times
// the rows (no more than six): no part of it runs once per employee over the others.
void tst_LeaveCardScale::linearRightAfterALoad()
{
    if (!TestDatabase::engines().contains(QLatin1String("postgres")))
        QSKIP("No PostgreSQL server");
    TestDatabase db(QStringLiteral("postgres"));
    Db::Connection &c = db.connection();
    ReportFilters filters;
    filters.code[1] = QStringLiteral("1");
    const auto report = card(filters, QDate::currentDate());
    QStringList subplans;
    Server::generateSampleEmployees(c, 100, 5);
    const double hundred = planRows(c, report->boundQuery(c.engine()), subplans);
    Server::generateSampleEmployees(c, 300, 6);
    const double fourHundred = planRows(c, report->boundQuery(c.engine()), subplans);
    QVERIFY2(subplans.isEmpty(), qPrintable(subplans.join(QStringLiteral(", "))));
    QVERIFY2(fourHundred < 6 * hundred,
        qPrintable(QStringLiteral("%1 rows for 100 employees, %2 for 400").arg(hundred).arg(fourHundred)));
}

void tst_LeaveCardScale::oneEmployeeReadsHisOwn_data()
{
    TestDatabase::addEngineColumn();
}

// The card the dialog prints for one employee reads that employee's rows alone: on a
// staff of ten times the size, right after the load (a server without statistics yet)
// and after ANALYZE, it costs its engine about what it cost before, and the server plans
// it for his number however often the session prints it; and it prints the rows that
// the card of every employee prints for him.
void tst_LeaveCardScale::oneEmployeeReadsHisOwn()
{
    QFETCH(QString, engine);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    Server::generateSampleEmployees(c, 100, 5);
    const QString number = ReportStatements::activeWithLeave(c);
    QVERIFY(!number.isEmpty());
    const int year = QDate::currentDate().year();
    const QString allotment = QStringLiteral(
        "INSERT INTO tbcEmployeeAllotedLeave (EmpNum, LeaveYear, VacationLeave, SickLeave) VALUES (?, ?, ?, ?)");
    c.exec(allotment, {number, year - 1, 10.0, 12.0});
    c.exec(allotment, {number, year, 12.5, 15.0});

    ReportFilters filters;
    filters.code[0] = number;
    filters.code[1] = QStringLiteral("1");
    const Report::Report::BoundQuery one = card(filters, QDate::currentDate())->boundQuery(c.engine());
    const double small = work(c, one);
    const QList<QStringList> rows = rowsOf(c, one);
    QVERIFY(rows.size() > 12);
    Server::generateSampleEmployees(c, 900, 6);
    const double large = work(c, one);
    c.exec(QStringLiteral("ANALYZE"));
    const double analyzed = work(c, one);
    QVERIFY2(large < 1.2 * small && analyzed < 1.2 * small,
        qPrintable(QStringLiteral("%1 for one employee of 100, %2 of 1,000, %3 after ANALYZE")
                       .arg(small)
                       .arg(large)
                       .arg(analyzed)));

    if (c.engine() == Db::Engine::Postgres) {
        // The session keeps the statement prepared: run after run, the server plans it for
        // his number, never once for all values (a plan that reads every leave line).
        const auto report = card(filters, QDate::currentDate());
        for (int run = 0; run < 8; ++run)
            report->render(c);
        const Db::Recordset plans
            = c.select(QStringLiteral("SELECT COUNT(*), SUM(generic_plans) FROM pg_prepared_statements"
                                      " WHERE statement LIKE '%Leave credits earned%'"));
        QCOMPARE(plans.value(0).toInt(), 1);
        QCOMPARE(plans.value(1).toInt(), 0);
    }

    filters.code[0].clear();
    QList<QStringList> his;
    for (const QStringList &row : rowsOf(c, card(filters, QDate::currentDate())->boundQuery(c.engine()))) {
        if (row.first() == number)
            his << row;
    }
    QCOMPARE(rowsOf(c, one), rows);
    QCOMPARE(rows, his);
}

// The card's statement runs on PostgreSQL with its session settings, and the session has
// its own again after it; SQLite takes none.
void tst_LeaveCardScale::settingsHoldForTheStatementAlone()
{
    const auto report = card({}, QDate::currentDate());
    QVERIFY(report->boundQuery(Db::Engine::Sqlite).settings.isEmpty());
    if (!TestDatabase::engines().contains(QLatin1String("postgres")))
        QSKIP("No PostgreSQL server");
    TestDatabase db(QStringLiteral("postgres"));
    Db::Connection &c = db.connection();
    const QString read
        = QStringLiteral("SELECT current_setting('jit') AS Jit, current_setting('enable_nestloop') AS Loops");
    const auto rows = Report::selectRows(c, read, {}, report->boundQuery(c.engine()).settings);
    QVERIFY(rows->next());
    QCOMPARE(rows->value(0).toString(), QStringLiteral("off"));
    QCOMPARE(rows->value(1).toString(), QStringLiteral("off"));
    QCOMPARE(c.select(read).value(1).toString(), QStringLiteral("on"));
}

void tst_LeaveCardScale::everyDocumentOfOneEmployeeReadsHisOwn_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("status");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s active, the dialog's default", qPrintable(engine)) << engine << "1";
        QTest::addRow("%s any status", qPrintable(engine)) << engine << "";
    }
}

// Every report the dialog prints for one employee (the employee box filled in) finds him
// by his number: on a staff of ten times the size it costs its engine about what it cost
// before, on SQLite right after the load and after ANALYZE, on PostgreSQL with the
// tables' statistics (without them the server takes the master for a row or two and may
// read it through any of its indexes, the old statements alike); on PostgreSQL, printed
// six times for every employee and then for him, each is planned for its values at every
// run, not once for every value. Printed for every employee it reads the staff as its
// statement of before did, which tested the empty box row by row. For one employee and
// for all, it prints the rows of its statement of before.
void tst_LeaveCardScale::everyDocumentOfOneEmployeeReadsHisOwn()
{
    QFETCH(QString, engine);
    QFETCH(QString, status);
    TestDatabase db(engine);
    Db::Connection &c = db.connection();
    Server::generateSampleEmployees(c, 100, 5);
    const QString number = ReportStatements::activeWithLeave(c);
    QVERIFY(!number.isEmpty());
    // His plantilla item beside a vacant one, and his pay of this year and the last.
    c.exec(QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES ('P1', 'NURSE I')"));
    const QString item
        = QStringLiteral("INSERT INTO tbcPositionItem (Item, Page, PositionCode, HolderEmpNum, SalaryGrade, SalaryStep)"
                         " VALUES (?, '1', 'P1', ?, '11', '1')");
    c.exec(item, {QStringLiteral("1"), number});
    c.exec(item, {QStringLiteral("2"), QVariant(QMetaType::fromType<QString>())});
    const int year = QDate::currentDate().year();
    for (const int y : {year - 1, year}) {
        c.exec(QStringLiteral("INSERT INTO tbpEmployeeNetPay (PayrollDate, PayGroup, EmpNum, GrossPay, Deductions,"
                              " NetPay) VALUES (?, 'A', ?, 30000, 4000, 26000)"),
            {QDate(y, 3, 15), number});
    }

    // Each report statement of the catalogue's codes once, with the codes that print it.
    struct Document {
        QString codes;
        std::shared_ptr<Report::Report> one;
        std::shared_ptr<Report::Report> every;
        double small = 0;
    };
    QList<Document> documents;
    QHash<QString, qsizetype> bySql;
    for (int code = 1; code <= 128; ++code) {
        const CatalogueRow *row = findCatalogueRow(code);
        if (!row || row->file.isEmpty())
            continue;
        const auto one = document(code, number, status);
        if (!one)
            continue;
        const QString sql = one->boundQuery(c.engine()).sql;
        const bool his = !one->definition().filters.isEmpty()
            || one->definition().query.contains(QLatin1String(":Empnum"), Qt::CaseInsensitive);
        if (his && !bySql.contains(sql)) {
            bySql.insert(sql, documents.size());
            documents.append(
                {QStringLiteral("%1 (%2)").arg(code).arg(row->file), one, document(code, QString(), status)});
        } else if (bySql.contains(sql)) {
            documents[bySql.value(sql)].codes += QStringLiteral(", %1").arg(code);
        }
    }
    QVERIFY(documents.size() > 40);
    const bool postgres = c.engine() == Db::Engine::Postgres;
    if (postgres)
        c.exec(QStringLiteral("ANALYZE"));

    int printing = 0;
    int changed = 0;
    for (Document &d : documents) {
        for (const auto &report : {d.one, d.every}) {
            const auto old = before(*report);
            const QList<QStringList> rows = rowsOf(c, report->boundQuery(c.engine()));
            QVERIFY2(rows == rowsOf(c, old->boundQuery(c.engine())), qPrintable(d.codes));
            if (report == d.one) {
                printing += rows.isEmpty() ? 0 : 1;
                changed += old->definition().query == report->definition().query ? 0 : 1;
            }
        }
        d.small = work(c, d.one->boundQuery(c.engine()));
        if (postgres && !d.one->definition().filters.isEmpty()) {
            // Printed for every employee six times, then for him six times, in one
            // session: the server plans the statement for every employee for its values
            // at every run, never once for every value, and so his where it uses his
            // number beyond the key (a plan made once for every value that only looks him
            // up is held below).
            const QString plans = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(generic_plans), 0)"
                                                 " FROM pg_prepared_statements WHERE strpos(statement, ?) > 0");
            for (const auto &report : {d.every, d.one}) {
                const auto query = report->boundQuery(c.engine());
                for (int run = 0; run < 6; ++run)
                    rowsOf(c, query);
                const Db::Recordset prepared = c.select(plans, {asPrepared(query.sql)});
                QVERIFY2(prepared.value(0).toInt() == 1, qPrintable(d.codes));
                if (planned(query))
                    QVERIFY2(prepared.value(1).toInt() == 0, qPrintable(d.codes));
            }
        }
    }
    // Most of them print something of his, so that the comparisons above compare rows;
    // all but the notices and the letter (which always read one employee by number)
    // had the statement of before.
    QVERIFY2(printing > 30, qPrintable(QString::number(printing)));
    QVERIFY2(
        changed >= documents.size() - 3, qPrintable(QStringLiteral("%1 of %2").arg(changed).arg(documents.size())));

    Server::generateSampleEmployees(c, 900, 6);
    for (const bool analyzed : {postgres, true}) {
        if (analyzed)
            c.exec(QStringLiteral("ANALYZE"));
        for (const Document &d : std::as_const(documents)) {
            const auto one = d.one->boundQuery(c.engine());
            const double large = work(c, one);
            QVERIFY2(large < 1.2 * d.small + 50,
                qPrintable(QStringLiteral("%1: %2 for one employee of 100, %3 of 1,000%4")
                               .arg(d.codes)
                               .arg(d.small)
                               .arg(large)
                               .arg(analyzed ? QStringLiteral(" after ANALYZE") : QString())));
            // Planned once for every value, a lookup that the server is left to plan so
            // reads his rows alone too.
            if (postgres && !planned(one)) {
                const double generic = genericRows(c, one);
                QVERIFY2(generic < 1.2 * d.small + 50,
                    qPrintable(QStringLiteral("%1: %2 for one employee of 100, %3 of 1,000 in a generic plan")
                                   .arg(d.codes)
                                   .arg(d.small)
                                   .arg(generic)));
            }
            // For every employee the statement is that of before less its test of the
            // empty box: it reads the staff as that one did, not through the key of the
            // filter's table (on PostgreSQL in the same plan), and costs SQLite no more.
            // (SQLite may choose another index for the statement's other filters, which
            // the test of before hid from it: the probationary list reads the master by
            // its date, in the list's order.)
            const auto old = before(*d.every)->boundQuery(c.engine());
            const auto reads = [&](const Report::Report::BoundQuery &query) {
                return keyReads(c, *d.every, ReportStatements::planOf(c, query));
            };
            const QStringList plan = reads(d.every->boundQuery(c.engine()));
            if (!postgres) {
                const double now = work(c, d.every->boundQuery(c.engine()));
                QVERIFY2(now < 1.1 * work(c, old) + 50,
                    qPrintable(QStringLiteral("%1: %2 for every employee, %3 before")
                                   .arg(d.codes)
                                   .arg(now)
                                   .arg(work(c, old))));
            }
            QVERIFY2(plan == reads(old), qPrintable(d.codes + QStringLiteral(": ") + plan.join(QStringLiteral(" / "))));
        }
    }
}

QTEST_MAIN(tst_LeaveCardScale)
#include "tst_LeaveCardScale.moc"
