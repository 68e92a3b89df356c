#pragma once

#include <QStringList>

namespace Server {

class Registry;

// The records that a window loads whole and saves back whole, every value as the window
// holds it: the employee's master row (the employee file's Save All) and the company
// profile. Each row carries a version (RowVersion, a whole number that only goes up), so
// that a save never writes over what another clerk saved after the window loaded it:
//
//   sp_Mirrane_GetEmployeeVersion 'number'      -> RowVersion (no row: no such employee)
//   sp_Mirrane_GetCompanyProfileVersion         -> RowVersion
//       read by the window before it loads the record (a save that lands in between
//       then makes the window's version older than its values, never newer);
//   sp_Mirrane_ClaimEmployeeVersion 'number', v -> RowVersion, the raised version
//   sp_Mirrane_ClaimCompanyProfileVersion v     -> RowVersion
//       sent first inside the save's transaction, with the version the window loaded:
//       raises the version when the row still has it (and keeps the row locked until the
//       transaction ends), else refuses in words (RowGone): the record was changed by
//       another user after the window loaded it, or the employee is gone.
//
// Every save of the record raises the version too (the five group saves, the payroll
// switches, the company profile's save), claimed or not, so that a change by any
// caller makes the windows loaded before it refuse. A window reads the version again at
// the end of its save's transaction and claims that one next time.

// The plantilla item (the item manager's item save) and the service record line (the
// entry window's save) are kept the same way, the version read with the list that the
// window opens them from:
//
//   sp_Mirrane_GetPositionItemVersions          -> Item, Page, ItemType, DupCount, RowVersion
//   sp_Mirrane_GetPositionItemVersion item, page, type, PT #
//   sp_Mirrane_ClaimPositionItemVersion item, page, type, PT #, v
//   sp_Mirrane_GetServiceRecordVersions 'number' -> StartDate, AnnualRate, RowVersion
//   sp_Mirrane_GetServiceRecordLineVersion 'number', start, rate
//   sp_Mirrane_ClaimServiceRecordLineVersion 'number', start, rate, v
//
// A claim of an item or line that is not there leaves it to the save, which refuses in
// its own words. The item's two saves and the line's corrections raise the version.

// The schema steps that add the version columns.
QStringList recordVersionStatements();
QStringList lineVersionStatements();

void registerRecordVersionProcedures(Registry &registry);

} // namespace Server
