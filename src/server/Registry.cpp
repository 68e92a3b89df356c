/*
 * Holds every stored procedure as a C++ body under a case-insensitive name and runs the calls that
 * connections pass to it. add keys each entry by its lower-case name and remembers the spelling it
 * was given, so find can usually skip lower-casing. run looks the call up, checks its argument
 * count against the entry's range, and runs a writing body inside one transaction that commits
 * only when the body returns. install fills the single instance once, from every procedure family,
 * and only then makes it the connections' procedure host.
 */
#include "server/Registry.h"

#include "platform/db/Error.h"
#include "server/AppraisalProcedures.h"
#include "server/AuthorizationProcedures.h"
#include "server/BindoraProcedures.h"
#include "server/ColumnLengths.h"
#include "server/CompanyProcedures.h"
#include "server/CompensationProcedures.h"
#include "server/EmployeeFileProcedures.h"
#include "server/EmployeeListProcedures.h"
#include "server/EmployeeProcedures.h"
#include "server/EmployeeSelectionProcedures.h"
#include "server/EmployeeSubListProcedures.h"
#include "server/HistoryRecordProcedures.h"
#include "server/HistorySheetProcedures.h"
#include "server/Migrations.h"
#include "server/PositionProcedures.h"
#include "server/RecordVersion.h"
#include "server/SalaryTaxProcedures.h"
#include "server/ServiceRecordProcedures.h"
#include "server/StepIncrementProcedures.h"
#include "server/UserProcedures.h"

namespace Server {

Registry &Registry::instance()
{
    // A function-local static, made on the first call and shared by every later one, so install
    // and the connections see the same procedures.
    static Registry registry;
    return registry;
}

void Registry::add(const QString &name, Entry entry)
{
    // Duplicates are judged by lower-case name, so 'sp_X' and 'SP_X' count as one procedure.
    Q_ASSERT_X(!m_procedures.contains(name.toLower()), "Registry::add", "a procedure is registered twice");
    m_spellings.insert(name, name.toLower());
    m_procedures.insert(name.toLower(), std::move(entry));
}

// Callers nearly always spell a name as it was registered; that spelling finds its entry
// without lower-casing the name.
QHash<QString, Registry::Entry>::const_iterator Registry::find(const QString &name) const
{
    // A spelling that was never registered, such as 'SP_GETTABLEDATES' for a name added as
    // 'sp_GetTableDates', misses here and falls back to its lower-case form.
    const auto spelled = m_spellings.constFind(name);
    return m_procedures.constFind(spelled != m_spellings.constEnd() ? spelled.value() : name.toLower());
}

void Registry::addRead(const QString &name, int argCount, Procedure body)
{
    add(name, {argCount, argCount, false, std::move(body)});
}

void Registry::addWrite(const QString &name, int argCount, Procedure body)
{
    add(name, {argCount, argCount, true, std::move(body)});
}

void Registry::addWrite(const QString &name, int minArgCount, int maxArgCount, Procedure body)
{
    add(name, {minArgCount, maxArgCount, true, std::move(body)});
}

bool Registry::contains(const QString &name) const
{
    return find(name) != m_procedures.constEnd();
}

QStringList Registry::names() const
{
    // The keys are the lower-case forms, not the spellings given to add.
    return m_procedures.keys();
}

void Registry::prepare(Db::Connection &connection)
{
    migrate(connection);
}

Db::Recordset Registry::run(Db::Connection &connection, const Db::Call &call)
{
    // Procedure names are matched without regard to case: callers spell them either way.
    const auto it = find(call.procedure());
    if (it == m_procedures.constEnd())
        throw Db::Error(QStringLiteral("The program has no database procedure named '%1'.").arg(call.procedure()));
    const Entry &entry = it.value();
    const int given = int(call.args().size());
    // An entry added with 2 to 4 arguments refuses 5 with 'expects 2 to 4 argument(s) but was
    // given 5'; an entry with a single count names just that number.
    if (given < entry.minArgCount || given > entry.maxArgCount) {
        const QString expected = entry.minArgCount == entry.maxArgCount
            ? QString::number(entry.minArgCount)
            : QStringLiteral("%1 to %2").arg(entry.minArgCount).arg(entry.maxArgCount);
        throw Db::Error(QStringLiteral("Procedure %1 expects %2 argument(s) but was given %3.")
                            .arg(call.procedure(), expected)
                            .arg(given));
    }
    const Args args(call);
    try {
        if (!entry.writes)
            return entry.body(connection, args);
        // The commit below is reached only when the body returns; a body that throws never
        // commits, and its error goes to the handler below.
        Db::Connection::Transaction transaction(connection);
        Db::Recordset result = entry.body(connection, args);
        transaction.commit();
        return result;
    } catch (const Db::Error &e) {
        // A race between users or a lost server already reads as the user should see it.
        if (e.kind() != Db::Error::Kind::Other)
            throw;
        // A refused kind in sp_GetTableDates, for example, reaches the user as "sp_GetTableDates:
        // argument 1 must be 'S' or 'T'."
        throw Db::Error(QStringLiteral("%1: %2").arg(call.procedure(), e.message()));
    }
}

QHash<QString, int> Registry::columnLengths(const QString &table) const
{
    // Qualified because, inside this member, the unqualified name would find the member itself
    // rather than the free function.
    return Server::columnLengths(table);
}

void install()
{
    // The static is initialised by the first call only, so the procedures are registered a single
    // time; later calls only pass this line.
    static const bool installed = [] {
        Registry &registry = Registry::instance();
        registerUserProcedures(registry);
        registerEmployeeListProcedures(registry);
        registerEmployeeCountProcedures(registry);
        registerEmployeeSelectionProcedures(registry);
        registerBindoraProcedures(registry);
        registerCompanyProcedures(registry);
        registerEmployeeProcedures(registry);
        registerSalaryTaxProcedures(registry);
        registerAppraisalProcedures(registry);
        registerAuthorizationProcedures(registry);
        registerServiceRecordProcedures(registry);
        registerEmployeeSubListProcedures(registry);
        registerPositionProcedures(registry);
        registerCompensationProcedures(registry);
        registerHistorySheetProcedures(registry);
        registerHistoryRecordProcedures(registry);
        registerStepIncrementProcedures(registry);
        registerEmployeeFileProcedures(registry);
        registerRecordVersionProcedures(registry);
        // Set last, so no connection reaches the registry before every family is in it.
        Db::Connection::setProcedureHost(&registry);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Server
