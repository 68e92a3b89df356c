#pragma once

#include "bindora/PickList.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Bindora {

// The lookup component: owns the code tables and their pick lists. It keeps a
// connection of its own to the session database, made from the connection text that
// start-up hands it when the first list reads its rows.
class clsBindora {
public:
    clsBindora();
    ~clsBindora();
    clsBindora(const clsBindora &) = delete;
    clsBindora &operator=(const clsBindora &) = delete;

    // Takes the database of the component's own connection from "provider=..;Server=..;
    // Database=..;UID=..;PWD=..;" (values quoted by the braces rule); the connection is
    // made on first use. Throws Db::Error when the text is malformed or names no valid
    // database.
    void InitConnection(QString &connectionString);
    // Display options of the pick lists, given once by start-up.
    void SetOptions(qint16 option1, qint16 option2, qint16 option3);

    // Whether a connection text was taken; isConnected() whether the connection is made.
    bool hasDatabase() const { return m_endpoint.has_value(); }
    bool isConnected() const { return m_connection != nullptr; }
    // The component's connection, made on the first call; throws Db::Error when there is
    // no connection text or the database cannot be reached.
    Db::Connection &connection();
    qint16 option(int index) const { return m_options[index]; }

    // The pick lists, one per code table.
    PickList objAccomp;
    PickList objAllowCode;
    PickList objAttendCode;
    PickList objBloodType;
    PickList objBuildPayroll;
    PickList objCivilStatus;
    PickList objClubs;
    PickList objCompany;
    PickList objContactType;
    PickList objCourse;
    PickList objDepartment;
    PickList objEducCode;
    PickList objEmployee;
    PickList objEmployeeStatus;
    PickList objEmployMode;
    PickList objEmployType;
    PickList objExamTitle;
    PickList objExamVenue;
    PickList objGender;
    PickList objHoliday;
    PickList objIQRating;
    PickList objLeaveCode;
    PickList objMedType;
    PickList objNationality;
    PickList objOTCode;
    PickList objOffense;
    PickList objPayCycle;
    PickList objPosition;
    PickList objRelationship;
    PickList objReligion;
    PickList objRepGroup;
    PickList objSchool;
    PickList objSectionCode;
    PickList objSerRemarks;
    PickList objSkill;
    PickList objTaxCode;
    PickList objTrainingCon;
    PickList objTrainingTitle;
    PickList objTrainingVenue;
    PickList objZIPCode;
    PickList objbank;

    // Every list, in the order above; nullptr for an unknown key.
    PickList *list(const QString &key);

private:
    friend class PickList;
    QList<PickList *> lists();

    std::optional<Db::Endpoint> m_endpoint;
    std::unique_ptr<Db::Connection> m_connection;
    qint16 m_options[3] = {0, 0, 0};
};

} // namespace Bindora
