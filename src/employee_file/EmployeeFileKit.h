#pragma once

#include "employee_file/EmployeeFileFields.h"

#include <QGridLayout>
#include <QPushButton>
#include <QString>

// What the source files of the employee file share: its titles, the rate and number
// boxes, the entry order and the look of its grids and buttons.
namespace EmployeeFile::Kit {

inline const QString kTitle = QStringLiteral("Employee Profile");
inline const QString kAddCaption
    = QStringLiteral("[F5]") + QString(21, QLatin1Char(' ')) + QStringLiteral("Add Employee");
inline const QString kCancelCaption = QStringLiteral("Cancel");

// The rate boxes by set (basic, lecture, laboratory) and unit (monthly .. per minute).
constexpr int kRates[3][4] = {{MonthRateBox, DayRateBox, HourRateBox, MinuteRateBox},
    {LectureMonthlyBox, LectureDailyBox, LectureHourlyBox, LectureMinuteBox},
    {LabMonthlyBox, LabDailyBox, LabHourlyBox, LabMinuteBox}};

// The date boxes in an order of boxes: 100 + their number.
constexpr int kDate = 100;

// The government and bank numbers and the names their warnings give them.
struct NumberBox {
    int box;
    const char *label;
};
constexpr NumberBox kNumbers[] = {{TinBox, "TIN"}, {SssNumberBox, "SSS Number"}, {PhicNumberBox, "PHIC Number"},
    {PagIbigNumberBox, "Pag-IBIG Number"}, {PrcNumberBox, "PRC Number"}, {BankAccountBox, "Bank Account"},
    {PeraaNumberBox, "PERAA Number"}};

// The record buttons and the windows they open.
constexpr const char *kRecordWindows[] = {"frmServiceRecord", "frmMedicalRecord", "frmTraining", "frmExamination",
    "frmEducation", "frmAllowance", "frmMembership", "frmAccomp", "frmMessage", "frmOvertime"};
constexpr const char *kRecordCaptions[] = {"Service Record", "Medical Record", "Trainings", "Examinations", "Education",
    "Allowance", "Memberships", "Accomplishments", "Message", "Overtime"};

// The colours of the employee number box.
inline const QString kNumberColours = QStringLiteral("background-color: #FFFFC0; color: #800000;");

// The in-house buttons: normal colours (caption 0, button &H88A7C6), hover colours under
// the mouse (caption &HC0, button &HA0D0E2); the focused one has a darker frame.
inline const QString kButtonColours
    = QStringLiteral("QPushButton, QToolButton { background-color: #C6A788; color: black; border: 1px solid #8C7456;"
                     " border-radius: 2px; padding: 3px 8px; }"
                     "QToolButton { padding: 1px 3px; }"
                     "QPushButton:hover, QToolButton:hover { background-color: #E2D0A0; color: #C00000; }"
                     "QPushButton:focus, QToolButton:focus { border: 2px solid #5A4428; }"
                     "QPushButton:disabled, QToolButton:disabled { color: #7D6E5C; }");
// Less padding, for a row of buttons held narrower than they ask for.
inline const QString kCompactButtons = QStringLiteral("QPushButton { padding: 3px 2px; }");

inline QGridLayout *formGrid(QWidget *w)
{
    auto *grid = new QGridLayout(w);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(3, 1);
    return grid;
}

inline QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace EmployeeFile::Kit
