/*
 * Holds one PickList per code table, each built with a reference back to the component and its key
 * name. InitConnection parses a connection text into an endpoint, drops any connection already
 * made and calls Refresh on every list. connection() connects lazily from that endpoint on its
 * first call and wraps any failure in a clearer message. lists() is the one enumeration that both
 * InitConnection and list() walk, so a list added to the members must also be added there.
 * SetOptions stores three values that option() reads back by index.
 */
#include "bindora/clsBindora.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/DatabaseName.h"
#include "platform/db/Error.h"

namespace Bindora {

// Each list's key string matches its member name; list() finds a list by comparing against that
// string.
clsBindora::clsBindora()
    : objAccomp(*this, QStringLiteral("objAccomp"))
    , objAllowCode(*this, QStringLiteral("objAllowCode"))
    , objAttendCode(*this, QStringLiteral("objAttendCode"))
    , objBloodType(*this, QStringLiteral("objBloodType"))
    , objBuildPayroll(*this, QStringLiteral("objBuildPayroll"))
    , objCivilStatus(*this, QStringLiteral("objCivilStatus"))
    , objClubs(*this, QStringLiteral("objClubs"))
    , objCompany(*this, QStringLiteral("objCompany"))
    , objContactType(*this, QStringLiteral("objContactType"))
    , objCourse(*this, QStringLiteral("objCourse"))
    , objDepartment(*this, QStringLiteral("objDepartment"))
    , objEducCode(*this, QStringLiteral("objEducCode"))
    , objEmployee(*this, QStringLiteral("objEmployee"))
    , objEmployeeStatus(*this, QStringLiteral("objEmployeeStatus"))
    , objEmployMode(*this, QStringLiteral("objEmployMode"))
    , objEmployType(*this, QStringLiteral("objEmployType"))
    , objExamTitle(*this, QStringLiteral("objExamTitle"))
    , objExamVenue(*this, QStringLiteral("objExamVenue"))
    , objGender(*this, QStringLiteral("objGender"))
    , objHoliday(*this, QStringLiteral("objHoliday"))
    , objIQRating(*this, QStringLiteral("objIQRating"))
    , objLeaveCode(*this, QStringLiteral("objLeaveCode"))
    , objMedType(*this, QStringLiteral("objMedType"))
    , objNationality(*this, QStringLiteral("objNationality"))
    , objOTCode(*this, QStringLiteral("objOTCode"))
    , objOffense(*this, QStringLiteral("objOffense"))
    , objPayCycle(*this, QStringLiteral("objPayCycle"))
    , objPosition(*this, QStringLiteral("objPosition"))
    , objRelationship(*this, QStringLiteral("objRelationship"))
    , objReligion(*this, QStringLiteral("objReligion"))
    , objRepGroup(*this, QStringLiteral("objRepGroup"))
    , objSchool(*this, QStringLiteral("objSchool"))
    , objSectionCode(*this, QStringLiteral("objSectionCode"))
    , objSerRemarks(*this, QStringLiteral("objSerRemarks"))
    , objSkill(*this, QStringLiteral("objSkill"))
    , objTaxCode(*this, QStringLiteral("objTaxCode"))
    , objTrainingCon(*this, QStringLiteral("objTrainingCon"))
    , objTrainingTitle(*this, QStringLiteral("objTrainingTitle"))
    , objTrainingVenue(*this, QStringLiteral("objTrainingVenue"))
    , objZIPCode(*this, QStringLiteral("objZIPCode"))
    , objbank(*this, QStringLiteral("objbank"))
{
}
clsBindora::~clsBindora() = default;

void clsBindora::InitConnection(QString &connectionString)
{
    const auto pairs = Db::ConnectionString::parse(connectionString);
    // An empty result means the text could not be parsed; nothing has changed at that point.
    if (!pairs)
        throw Db::Error(QStringLiteral("The lookup component was given a malformed connection text."));
    Db::Endpoint endpoint;
    // Only the Server, Database, UID and PWD values are taken; any other pair, such as the
    // provider, is ignored.
    endpoint.server = Db::ConnectionString::value(*pairs, QStringLiteral("Server"));
    endpoint.database = Db::ConnectionString::value(*pairs, QStringLiteral("Database"));
    endpoint.user = Db::ConnectionString::value(*pairs, QStringLiteral("UID"));
    endpoint.password = Db::ConnectionString::value(*pairs, QStringLiteral("PWD"));
    // Checked before m_connection or m_endpoint change, so if it throws, the previous endpoint and
    // connection stay as they were.
    Db::checkDatabaseName(endpoint.database);
    // The old connection is dropped so the next connection() call connects to the new endpoint
    // instead of reusing the old database.
    m_connection.reset();
    m_endpoint = std::move(endpoint);
    // Rows looked up before came from another database.
    for (PickList *pickList : lists())
        pickList->Refresh();
}

void clsBindora::SetOptions(qint16 option1, qint16 option2, qint16 option3)
{
    // Stored by position; option(0) through option(2) read them back.
    m_options[0] = option1;
    m_options[1] = option2;
    m_options[2] = option3;
}

Db::Connection &clsBindora::connection()
{
    if (m_connection)
        return *m_connection;
    // Reached when InitConnection has not yet succeeded.
    if (!m_endpoint)
        throw Db::Error(QStringLiteral("The lookup component has no connection yet."));
    try {
        // If this throws, m_connection stays empty, so a later call tries to connect again.
        m_connection = Db::Connection::connect(*m_endpoint);
    } catch (const Db::Error &e) {
        // The inner message is kept under a fixed first line, and the error's kind is passed on
        // unchanged.
        throw Db::Error(QStringLiteral("The lookup lists cannot be read.\n\n%1").arg(e.message()), e.kind());
    }
    return *m_connection;
}

QList<PickList *> clsBindora::lists()
{
    return {&objAccomp, &objAllowCode, &objAttendCode, &objBloodType, &objBuildPayroll, &objCivilStatus, &objClubs,
        &objCompany, &objContactType, &objCourse, &objDepartment, &objEducCode, &objEmployee, &objEmployeeStatus,
        &objEmployMode, &objEmployType, &objExamTitle, &objExamVenue, &objGender, &objHoliday, &objIQRating,
        &objLeaveCode, &objMedType, &objNationality, &objOTCode, &objOffense, &objPayCycle, &objPosition,
        &objRelationship, &objReligion, &objRepGroup, &objSchool, &objSectionCode, &objSerRemarks, &objSkill,
        &objTaxCode, &objTrainingCon, &objTrainingTitle, &objTrainingVenue, &objZIPCode, &objbank};
}

PickList *clsBindora::list(const QString &key)
{
    for (PickList *pickList : lists()) {
        // The match is exact and case-sensitive ("objbank" finds a list, "objBank" does not); the
        // first match in lists() order wins, and nullptr means no list has that key.
        if (pickList->key() == key)
            return pickList;
    }
    return nullptr;
}

} // namespace Bindora
