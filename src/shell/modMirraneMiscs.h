#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class QWidget;
struct ConnectionSettings;

// Small helpers shared by every window of the program.

// Shows a modal message box through the dialog service (Ui::Dialogs) and returns the
// answer: 1 OK, 2 Cancel, 6 Yes, 7 No. style is a button set (0, 3, 4) plus an icon
// (16, 32, 48, 64), e.g. 36 = Yes/No with the question icon.
int ShowMessage(const QString &prompt, int style, const QString &title);

// An amount text for display. An empty amount is first set to "0" in the caller's
// variable (the only case that writes to it). Text that does not read as a number
// gives "0.00" whatever the style; otherwise style 1 is "0.00" (two decimals, no
// grouping), style 2 "#,##0.00", and any other style the empty text.
QString FormatAmount(QString &amount, quint8 style);

// An employee's name with the middle initial, which is the first character of the
// middle name as typed (empty when there is no middle name).
// Style 1: "LAST, FIRST M."; style 2: "FIRST M. LAST"; any other style: no value.
std::optional<QString> FormatEmployeeName(
    quint8 style, const QString &first, const QString &middle, const QString &last);

// "1" for true, "0" for false: the form flags are stored in.
QString BoolToFlag(bool value);

// The days of a month (1-12). February has 29 when the year of `date` is a leap year,
// 28 otherwise, also when `date` does not read as a date. Other months give 0.
quint8 DaysInMonth(quint8 month, const QString &date);

// "'MM/dd/yyyy'" when value reads as a date, "NULL" otherwise; withComma appends ",".
// Display and log text only: values reaching the database are always bound.
QString SqlDateOrNull(const QString &value, bool withComma);

// "provider=sqlOLEdb;Server=...;Database=...;UID=...;PWD=...;" for the log-on values.
// A value holding ';', '=', braces or quotes is written in braces, so it cannot add a key.
// The result holds the password: never log or show it.
QString BuildConnectionString(const ConnectionSettings &settings);

// The pictures of the menus, kept in the main window's image list. The main window
// installs a lookup that returns the picture of a key, or a null pixmap for a key it
// does not hold; an empty function removes it.
void SetMenuPictures(std::function<QPixmap(const QString &)> lookup);
// The picture under `key`; a null pixmap when there is none or no lookup is installed.
QPixmap GetMenuPicture(const QString &key);

// Where the background picture goes so it sits in the middle of the main window, in
// twips: Left = (mainWidth - backWidth) / 2 and Top = (mainHeight - backHeight) / 2 -
// menuHeight, each halving truncated toward zero and the results held to the 16-bit
// range. A background larger than the window gives a negative position.
QPoint CenterBackgroundPosition(
    int mainWidthTwips, int mainHeightTwips, int backWidthTwips, int backHeightTwips, int menuHeightTwips);

// Moves `background` (a child of `mainWindow`) to CenterBackgroundPosition, working in
// twips at the window's logical DPI (1440 twips an inch). The size is left as it is.
void CenterBackground(QWidget *mainWindow, QWidget *background, int menuHeightTwips);
