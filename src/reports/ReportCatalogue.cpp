/*
 * Maps numeric report codes to a title, a report file and a sort key, for lookup by code. kRows is
 * the source table. catalogue() builds a hash from it on first use and keeps it for the life of
 * the program. findCatalogueRow looks up one code, and the two count functions report the size of
 * the table and of the hash. Several codes can share a row, and several rows can share a file,
 * told apart only by their sort keys.
 */
#include "reports/ReportCatalogue.h"

#include <QHash>
#include <QSet>

namespace {

// One table entry: one or more codes, and the texts each of those codes maps to.
struct Row {
    // Rows 21–24, 26–29, 41–44 and 45, 60, 61, 62 have four codes each; every other row has one.
    std::initializer_list<int> codes;
    const char *title;
    // Rows may share a file: codes 7 and 8 both use EMPLOYEEMISCSA2Z.RPT and differ only in sort
    // key (BIRTHDATE and TIN).
    const char *file;
    // Most rows carry "" here; it is copied into the catalogue row as it stands.
    const char *sortKey;
};

// Codes that share a row get the same title and file.
const Row kRows[] = {
    {{1}, "DEPARTMENTAL REPORT OF EMPLOYEE TRAININGS", "TRAININGS.RPT", ""},
    {{2}, "REPORT OF EMPLOYEE ACCOMPLISHMENTS", "ACCOMPLISHMENTS.RPT", ""},
    {{3}, "REPORT OF EMPLOYEE DEPENDENTS", "DEPENDENTS.RPT", ""},
    {{4}, "REPORT OF EMPLOYEE EXAMINATIONS", "EXAMINATIONS.RPT", ""},
    {{5}, "SERVICE RECORDS", "SERVICERECORD.RPT", ""},
    {{6}, "LIST OF EMPLOYMENT DATE ", "EMPLOYEEMISCSA2Z.RPT", "DATEHIRED"},
    {{7}, "EMPLOYEE BIRTHDAY LIST ORDER BY MONTH", "EMPLOYEEMISCSA2Z.RPT", "BIRTHDATE"},
    {{8}, "EMPLOYEE TIN LIST", "EMPLOYEEMISCSA2Z.RPT", "TIN"},
    {{9}, "PHIC NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PHIC"},
    {{10}, "SSS NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "SSS"},
    {{11}, "PRC NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PRC"},
    {{12}, "PAG-IBIG NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PAGIBIG"},
    {{13}, "REPORT OF EMPLOYEE OFFENSES", "OFFENSES.RPT", ""},
    {{14}, "LIST OF EDUCATIONAL ATTAINMENT", "EDUCATION.RPT", ""},
    {{15}, "PERSONNEL DIRECTORY", "EmployeeMasterList.rpt", ""},
    {{16}, "INDIVIDUAL TRAINING HISTORY", "TRAININGSINDIVIDUAL.RPT", ""},
    {{17}, "PAYROLL JOURNAL", "PAYROLLJOURNAL.RPT", ""},
    {{18}, "PAYROLL JOURNAL SUMMARY", "PAYROLLJOURNALSUMMARY.RPT", ""},
    {{20}, "SSS MONTHLY REPORT", "SSSMONTHLYREPORT.RPT", ""},
    {{21, 22, 23, 24}, "SSS QUARTERLY REPORT", "SSSQUARTERLYREPORT.RPT", ""},
    {{25}, "PHIC MONTHLY REPORT", "MEDICAREMONTHLYREPORT.RPT", ""},
    {{26, 27, 28, 29}, "PHIC QUARTERLY REPORT", "MEDICAREQUARTERLYREPORT.RPT", ""},
    {{30}, "MEMBERSHIP REGISTRATION / REMITTANCE FORM M1-1", "PAGIBIGMONTHLYREPORT.RPT", ""},
    {{31}, "MONTHLY TAX REPORT", "TAXMONTHLYREPORT.RPT", ""},
    {{32}, "BANK REMITTANCE REPORT", "BANKREMITTANCEREPORTSA2Z.RPT", ""},
    {{33}, "CASH REPORT", "CASHREPORTSA2Z.RPT", ""},
    {{34}, "TIME FORM", "TIMEFORM.RPT", ""},
    {{35}, "Pay Slip", "PAYSLIP.RPT", ""},
    {{36}, "NEW PAG-IBIG REPORT", "PAGIBIGNEWFORMAT.RPT", ""},
    {{37}, "EMPLOYEE JOURNAL REPORT", "EMPLOYEEJOURNAL.RPT", ""},
    {{38}, "PAYROLL BREAKDOWN", "PAYROLLBREAKDOWN.RPT", ""},
    {{39}, "MONTHLY REPORT (Departmental)", "MONTHLYREPORTS.RPT", ""},
    {{40}, "ADJUSTMENT REPORT", "ADJUSTMENTREPORTS.RPT", ""},
    {{41, 42, 43, 44}, "PHIC DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {{45, 60, 61, 62}, "R3 DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {{46}, "PAG-IBIG DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {{47}, "PROJECTED 13th MONTH REPORT", "PROJECTED13THMONTH.RPT", ""},
    {{48}, "MONTHLY REPORT (Alphabetical)", "MONTHLYREPORTSA2Z.RPT", ""},
    {{49}, "SEMI-MONTHLY REPORT (Departmental)", "SEMI-MONTHLYREPORTS.RPT", ""},
    {{50}, "SEMI-MONTHLY REPORT (Alphabetical)", "SEMI-MONTHLYREPORTSA2Z.RPT", ""},
    {{51}, "ALPHALIST OF EMPLOYEES", "ALPHALIST.RPT", ""},
    {{52}, "JOINT CERTIFICATE", "JOINTCERTIFICATE.RPT", ""},
    {{53}, "BIR W-2 FORM", "W2FORM.RPT", ""},
    {{55}, "PAYROLL SCHEDULE", "PAYROLLSCHEDULE.RPT", ""},
    {{56}, "HDMF AND MPL DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {{57}, "PAG-IBIG TIN AND BIRTHDATE DISKETTE REMITTANCE", "DISKSTRINGREPORT.RPT", ""},
    {{58}, "BANK REMITTANCE REPORT (Departmental)", "BANKREMITTANCEREPORTS.RPT", ""},
    {{59}, "CASH REPORT (Departmental)", "CASHREPORTS.RPT", ""},
    {{63}, "PAG-IBIG LOAN REPORT", "PagibigMonthlyLoanReport.rpt", ""},
    {{64}, "SSS LOAN REPORT", "SSSMonthlyLoanReport.rpt", ""},
    {{65}, "BANK ACCOUNT NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "BANKACCOUNT"},
    {{66}, "EMPLOYEE BIRTHDAY LIST", "EMPLOYEEMISCSA2Z.RPT", "BIRTHDATEMASTER"},
    // The service record without the certifying signatory: the file leaves the block out
    // for this code (value 9).
    {{67}, "SERVICE RECORDS (Without Signatory)", "SERVICERECORD.RPT", ""},
    {{68}, "EMPLOYEE MASTERLIST (Alphabetical)", "EmployeeMasterListA2Z.rpt", ""},
    {{69}, "EMPLOYEE MASTERLIST (Departmental)", "EmployeeMasterList.rpt", ""},
    {{70}, "NOTICE OF SALARY ADJUSTMENT", "NOSA.rpt", ""},
    {{71}, "EMPLOYEE SALARY GRADE MASTERLIST (Alphabetical)", "EmployeeListMasterListSGA2Z.rpt", ""},
    {{72}, "EMPLOYEE SALARY GRADE MASTERLIST (Departmental)", "EmployeeListMasterListSG.rpt", ""},
    {{73}, "EMPLOYEE MASTERLIST - Employee Number and Name (Alphabetical)", "EmployeeListMasterListNumNameA2Z.rpt", ""},
    {{74}, "EMPLOYEE MASTERLIST - Employee Number, Name (Departmental)", "EmployeeListMasterListNumName.rpt", ""},
    {{75}, "EMPLOYEE MASTERLIST - Lastname, Firstname, Middlename (Alphabetical)",
        "EmployeeListMasterListNumNameBrokenA2Z.rpt", ""},
    {{76}, "EMPLOYEE MASTERLIST - Lastname, Firstname, Middlename (Departmental)",
        "EmployeeListMasterListNumNameBroken.rpt", ""},
    {{77}, "EMPLOYEE MASTERLIST - Employment Numbers (Departmental)", "EmployeeListMasterListEmployNumbers.rpt", ""},
    {{78}, "EMPLOYEE MASTERLIST - Employment Numbers (Alphabetical)", "EmployeeListMasterListEmployNumbersA2Z.rpt", ""},
    {{79}, "EMPLOYEE MASTERLIST - Appointment and ETD (Departmental)", "EmployeeListMasterListETD.rpt", ""},
    {{80}, "EMPLOYEE MASTERLIST - Appointment and ETD (Alphabtical)", "EmployeeListMasterListETDA2Z.rpt", ""},
    {{81}, "EMPLOYEE MASTERLIST - Employment Status (Departmental)", "EmployeeListMasterListEmployeeStatus.rpt", ""},
    {{82}, "EMPLOYEE MASTERLIST - Employment Status (Alphabetical)", "EmployeeListMasterListEmployeeStatusA2Z.rpt", ""},
    {{83}, "EMPLOYEE MASTERLIST - Directory (Alphabetical)", "EmployeeListMasterDirectorySmallA2Z.rpt", ""},
    {{84}, "EMPLOYEE MASTERLIST - Directory (Departmental)", "EmployeeListMasterDirectorySmall.rpt", ""},
    {{85}, "LIST OF HOSPITAL PERSONNEL (Departmental)", "EmployeeListHospitalPersonnel.rpt", ""},
    {{86}, "LIST OF HOSPITAL PERSONNEL (Alphabetical)", "EmployeeListHospitalPersonnelA2Z.rpt", ""},
    {{87}, "LIST OF NEW HOSPITAL PERSONNEL (Departmental)", "EmployeeListNewPersonnel.rpt", ""},
    {{88}, "LIST OF NEW HOSPITAL PERSONNEL (Alphabetical)", "EmployeeListNewPersonnelA2Z.rpt", ""},
    {{89}, "CURRENT 201 FILE (Alphabetical)", "EmployeeListCurrent201A2Z.rpt", ""},
    {{90}, "CURRENT 201 FILE (Departmental)", "EmployeeListCurrent201.rpt", ""},
    {{91}, "MEDICAL SPECIALISTS (Alphabetical)", "EmployeeListCurrent201A2Z.rpt", ""},
    {{92}, "MEDICAL SPECIALISTS  (Departmental)", "EmployeeListCurrent201.rpt", ""},
    {{93}, "PLANTILLA (By Item Number)", "PlantillaA2Z.rpt", ""},
    {{94}, "PLANTILLA  (Departmental)", "Plantilla.rpt", ""},
    {{95}, "EXPIRED CONTRACTS (Departmental)", "EmployeeContracts.rpt", ""},
    {{96}, "EXPIRED CONTRACTS (Alphabetical)", "EmployeeContractsA2Z.rpt", ""},
    {{97}, "Plantilla Masterlist (By Position)", "PlantillaCheckList.rpt", ""},
    {{98}, "Plantilla Masterlist", "PlantillaCheckListA2Z.rpt", ""},
    {{100}, "Plantilla Masterlist - Vacant Positions", "PlantillaChecklist_Vacancies.rpt", ""},
    {{101}, "EMPLOYMENT AUTHORIZATION", "EmployementAuthorization.RPT", ""},
    {{102}, "PERAA NUMBER LIST", "EMPLOYEEMISCSA2Z.RPT", "PERAA"},
    {{103}, "EMPLOYEE MASTERLIST - Item Number and Page (Alphabetical)", "EmployeeListMasterListItemPageA2Z.rpt", ""},
    {{104}, "EMPLOYEE MASTERLIST - Item Number and Page (Departmental)", "EmployeeListMasterListItemPage.rpt", ""},
    {{105}, "EMPLOYEE BIRTHDAY LIST ORDER BY YEAR", "EMPLOYEEMISCSA2Z.RPT", "BIRTHDATEYEAR"},
    {{106}, "LIST OF EMPLOYEES (BY DEPARTMENT)", "EMPLOYEEMISCS.RPT", ""},
    {{107}, "LIST OF EMPLOYEES", "EMPLOYEEMISCSA2Z.RPT", ""},
    {{108}, "Employee Leave Ledger", "EmployeeLeaveLedger.rpt", ""},
    {{109}, "LIST OF EMPLOYMENT DATE ORDER BY MONTH", "EMPLOYEEMISCSA2Z.RPT", "DATEHIRED"},
    {{110}, "LIST OF EMPLOYMENT DATE ORDER BY MONTH", "EMPLOYEEMISCS.RPT", "DATEHIRED"},
    {{111}, "LIST OF EMPLOYMENT DATE BY ORDER YEARS OF SERVICE", "EMPLOYEEMISCSA2Z.RPT", "DATEHIREDYEAR"},
    {{112}, "LIST OF EMPLOYMENT DATE BY ORDER YEARS OF SERVICE", "EMPLOYEEMISCS.RPT", "DATEHIREDYEAR"},
    {{113}, "LIST OF EMPLOYEES PER PROFESSION/POSITION", "POSITION.RPT", ""},
    {{114}, "SALARIES AND WAGES", "EMPLOYEEMISCSA2Z.RPT", "SALARIESANDWAGES"},
    {{115}, "SALARIES AND WAGES BY DEPARTMENT", "EMPLOYEEMISCS.RPT", "SALARIESANDWAGESDEPARTMENT"},
    {{116}, "SALARIES AND WAGES BY SALARY", "EMPLOYEEMISCSA2Z.RPT", "SALARIESANDWAGESBYSALARY"},
    {{117}, "NUMBER OF EMPLOYEES PER DEPARTMENT", "NUMBEROFEMPLOYEE.RPT", ""},
    {{118}, "LIST OF RANK-AND-FILE EMPLOYEES", "EMPLOYEEMISCSA2Z.RPT", "LISTOFRANKANDFILE"},
    {{119}, "LIST OF RANK-AND-FILE EMPLOYEES", "EMPLOYEEMISCS.RPT", "LISTOFRANKANDFILE"},
    {{120}, "LIST OF EMPLOYEES (BY JOB LEVEL)", "EMPLOYEEMISCSA2Z.RPT", "JOBLEVEL"},
    {{121}, "LIST OF EMPLOYEE NUMBERS SUMMARY", "EMPLOYEELISTMASTERLISTTABULATEDNUMBERS.RPT", ""},
    {{122}, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCSA2Z.RPT", "CASUALDATE"},
    {{123}, "LIST OF EMPLOYEES (CASUAL DATE)", "EMPLOYEEMISCS.RPT", "CASUALDATE"},
    {{124}, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCSA2Z.RPT", "PROBATIONARYDATE"},
    {{125}, "LIST OF EMPLOYEES (PROBATIONARY DATE)", "EMPLOYEEMISCS.RPT", "PROBATIONARYDATE"},
    {{126}, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCSA2Z.RPT", "REGULARIZATIONDATE"},
    {{127}, "LIST OF EMPLOYEES (REGULARIZATION DATE)", "EMPLOYEEMISCS.RPT", "REGULARIZATIONDATE"},
    {{128}, "TOP 100 EMPLOYEES", "EMPLOYEETOP100.RPT", ""},
};

// The hash is built inside a static local, so the table is converted only once, on the first call.
// C++ makes that first initialisation run exactly once even if several threads call at the same
// time.
const QHash<int, CatalogueRow> &catalogue()
{
    static const QHash<int, CatalogueRow> rows = [] {
        QHash<int, CatalogueRow> map;
        for (const Row &r : kRows) {
            // Each code in a row gets its own entry. For example, the row with codes 21–24 adds
            // four entries with the same title and file.
            for (int code : r.codes) {
                // QHash::insert replaces any earlier entry with the same key, so a code listed in
                // two rows would keep the later row. No code in the table is repeated, so every
                // insert adds a new key.
                map.insert(code,
                    CatalogueRow{
                        QString::fromLatin1(r.title), QString::fromLatin1(r.file), QString::fromLatin1(r.sortKey)});
            }
        }
        return map;
    }();
    // Nothing changes the hash after it is built, so references and pointers into it stay valid
    // for the life of the program.
    return rows;
}

} // namespace

// Returns nullptr for a code with no row, such as 19, 54 or 99, which the table skips. Callers
// must check for null before use.
const CatalogueRow *findCatalogueRow(int reportCode)
{
    const auto it = catalogue().constFind(reportCode);
    // The pointer refers to the value stored in the static hash, not to a copy, and stays valid
    // for as long as the hash exists.
    return it == catalogue().constEnd() ? nullptr : &it.value();
}

int catalogueCodeCount()
{
    // Counts distinct codes. Each of the four four-code rows adds three more codes than rows, so
    // this is catalogueRowCount() plus twelve.
    return int(catalogue().size());
}

int catalogueRowCount()
{
    // Counts the entries of kRows, not the codes they hold.
    return int(std::size(kRows));
}
