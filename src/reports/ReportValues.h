#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class clsCompanySetup;

// What the report dialog's filters hold when Print/View reads them. The code boxes and
// description boxes are indexed by filter number (0 to 13 and 19 to 23; 14 to 18 are
// not used).
struct ReportFilters {
    std::array<QString, 24> code;
    std::array<QString, 24> description;
    std::optional<QDate> dateFrom;
    std::optional<QDate> dateTo;
    QString ageFrom;
    QString ageTo;
    bool anyYear = true; // the school year's "Any Year"
    std::optional<QDate> schoolYearFrom;
    std::optional<QDate> schoolYearTo;
    QString soFrom;
    QString soTo;
};

// The company profile's figures that the reports print.
struct CompanyFigures {
    QString companyName;
    QString address;
    QString administrator;
    QString oicPersonnel;
    QString payrollMaster;
    QString currentPayrollDate; // the active half's payroll date, "MM/dd/yyyy"
    QString isFirstHalf; // "True" or "False"
    QString annualYear;
    QString contactNumber1;
    QString gsis;
    QString pagibig;
    QString tin;
    QString phic;
    QString processBonus;
    QString bonusSecondDate;

    static CompanyFigures from(const clsCompanySetup &company);
};

// What the report dialog keeps for the whole run: the report code (and the leave type of
// the leave ledger), the current report of the catalogue, the 50 report values and the
// group-tree flag.
struct ReportState {
    int reportCode = 0;
    int leaveCode = 0;
    QString title;
    QString file;
    QString sortKey;
    std::array<QString, 50> values;
    bool groupTree = true;
};

// Activation: empties values 0 to 29 and takes the title, file and sort key of the
// report code's catalogue row; a code without a row leaves all three empty.
void applyCatalogue(ReportState &state);

// Print/View: the report values from the filters, the company profile and the report
// code's own branch, the period line (value 3), the group-tree flag and, for code 120,
// the report file. Values 30 to 34 (the remark lines) are left as they are.
void fillReportValues(
    ReportState &state, const ReportFilters &filters, const CompanyFigures &company, const QDate &today);

// The remarks step of the authorization (code 101): values 30 to 34 get the remark lines
// (SplitRemarks) and value 35 the remarks whole, without their outer spaces, which the
// letter prints as one paragraph (a line of 50 characters may end inside a word).
void applyRemarks(ReportState &state, const QString &remarks);

// The text without its leading and trailing spaces; line breaks and tabs stay.
QString TrimSpaces(const QString &text);
// The remarks cut into five lines of at most 50 characters: every 50 characters of the
// text without its outer spaces, each line without its outer spaces.
std::array<QString, 5> SplitRemarks(const QString &remarks);
