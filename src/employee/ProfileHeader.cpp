/*
 * Builds the header of a per-employee record window from the shared gEmployeeProfile record,
 * loading the employee first and looking up four descriptions in gBuild's pick lists.
 */
#include "employee/ProfileHeader.h"

#include "bindora/clsBindora.h"
#include "employee/clsEmployeeProfile.h"
#include "shell/modMirrane.h"
#include "shell/modMirraneMiscs.h"

Shell::ProfileHeader ProfileHeaderOf(const QString &number)
{
    clsEmployeeProfile &profile = gEmployeeProfile();
    profile.GetEmployeeProfile(number);
    Shell::ProfileHeader header;
    header.number = profile.Empnum();
    // When FormatEmployeeName gives no value, the header's name is left empty.
    header.name
        = FormatEmployeeName(1, profile.Firstname(), profile.Middlename(), profile.Lastname()).value_or(QString());
    // Without gBuild the four descriptions keep the header's initial values, while the number,
    // name and hiring date still come from the record.
    if (gBuild) {
        header.civilStatus = gBuild->objCivilStatus.GetItem(profile.CivilStatusCode());
        header.department = gBuild->objDepartment.GetItem(profile.DepartmentCode());
        header.position = gBuild->objPosition.GetItem(profile.PositionCode());
        header.gender = gBuild->objGender.GetItem(profile.GenderCode());
    }
    header.dateHired = profile.DateEmployed();
    return header;
}
