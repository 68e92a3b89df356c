#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// The one conversion module: every number and date read from or written to text goes
// through here. Data text is always C-locale; the user's locale is never consulted.
namespace Core {

// The text of an empty masked date box.
inline constexpr QStringView BlankDate = u"--/--/----";

// "Reads as a number": optional surrounding blanks, an optional sign, digits with optional
// ',' thousands groups, an optional '.' fraction and an optional exponent ("1e3").
// "", " ", "abc", "1.2.3", "--/--/----" do not read as numbers.
bool isNumeric(QStringView text);
std::optional<double> toNumber(QStringView text);

// "Reads as a date". Accepted forms (surrounding blanks ignored):
//   MM/dd/yyyy, M/d/yyyy, M/d/yy (00-29 -> 20xx, 30-99 -> 19xx),
//   MM-dd-yyyy, M-d-yyyy, yyyy-MM-dd, yyyy/MM/dd,
//   "MMM d, yyyy", "MMMM d, yyyy", "d-MMM-yyyy", "d MMMM yyyy" (English month names),
//   and ISO date-times "yyyy-MM-ddThh:mm:ss" / "yyyy-MM-dd hh:mm:ss[.zzz]" (the date part).
// Impossible dates (02/30/2009), partial masks ("12/--/2008") and the blank date do not.
std::optional<QDate> toDate(QStringView text);
bool isDate(QStringView text);

// A date as a stored column may hold it, written by this program or by other software:
// every form toDate() reads, and also "yyyy-M-d" / "yyyy/M/d" (one-digit month or day),
// the compact "yyyyMMdd" and an ISO date followed by 'T' or a blank and a time of any
// form. Nothing for any other text.
std::optional<QDate> storedDate(QStringView text);

enum class Rounding { HalfAwayFromZero, HalfEven };

// Rounds to the given number of decimals (0..10). The value is first taken to 15
// significant digits, so 1.005 rounds to 1.01 as a person would expect.
double roundTo(double value, int decimals, Rounding mode = Rounding::HalfAwayFromZero);

// Fixed decimals, half away from zero. grouping=false is "0.00", true is "#,##0.00".
QString formatFixed(double value, int decimals, bool grouping);
inline QString formatAmount(double value)
{
    return formatFixed(value, 2, false);
} // "0.00"
inline QString formatAmountGrouped(double value)
{
    return formatFixed(value, 2, true);
} // "#,##0.00"

// An amount typed in a box or read from a column, as a window shows it ("#,##0.00",
// grouping) or sends it ("0.00"): "" and a text that does not read as a number are 0.
QString amountFromText(QStringView text, bool grouping);

// "MM/dd/yyyy"; the empty text for an invalid date.
QString formatDate(const QDate &date);

// Shortest plain decimal text of a double, at most 15 significant digits, never an
// exponent: 2.5 -> "2.5", 100 -> "100", 0.1+0.2 -> "0.3", -0.0 -> "0".
QString numberToText(double value);

} // namespace Core
