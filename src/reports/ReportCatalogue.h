#pragma once

#include <QString>

// The report catalogue: for each report code the report's title, its file in the reports
// folder and, for the employee lists, the sort key that names the list (report value 8).
struct CatalogueRow {
    QString title;
    QString file;
    QString sortKey;
};

// The row of a report code; nullptr for a code without one (19, 54, 67, 99 and any code
// outside 1 to 128).
const CatalogueRow *findCatalogueRow(int reportCode);
// How many codes have a row (124), and how many distinct rows there are (112).
int catalogueCodeCount();
int catalogueRowCount();
