#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QLineEdit;

// The employee lists and counts that windows across the program share. Each runs one
// procedure on the session connection (gLogin) and closes its set before returning.

// The department walk: the employee numbers of the department, in the order the list
// gives them, plus one empty entry at the end (N + 1 entries for N employees); the
// pointer box (may be nullptr) reads "1 of N". Returns N. A department without
// employees returns 0 and leaves the list and the box as they were.
int LoadDepartmentEmployees(const QString &departmentCode, QStringList &list, QLineEdit *pointer);
// The same for every employee in name order.
int LoadAllEmployeesA2Z(QStringList &list, QLineEdit *pointer);

// True when the employee master holds this employee number.
bool EmployeeExists(const QString &employeeNumber);

// An amount for display: style 1 "0.00", style 2 "#,##0.00", any other style the
// empty text. Ties round away from zero.
QString FormatDoubleAmount(double amount, quint8 style);

// The number of employees on each alert list (the lists the alert badges open).
int CountExpiringContracts();
int CountEvaluationDue();
int CountExpiringPRC();
