/*
 * Gathers small shared helpers: message boxes through the dialog service, amount and name
 * formatting, month lengths, SQL date text, the connection string, a process-wide menu-picture
 * lookup and the centring of the background. The two centring functions share centerPosition.
 * CenterBackgroundPosition feeds whole twips straight in. CenterBackground converts pixel sizes to
 * twips, computes the position there and converts the result back to pixels.
 */
#include "shell/modMirraneMiscs.h"

#include "platform/core/Convert.h"
#include "platform/db/ConnectionString.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "shell/modMirrane.h"

#include <QDate>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::function<QPixmap(const QString &)> &menuPictures()
{
    // A function-local static exists on first use whatever the order of initialisation, and it
    // stays empty until SetMenuPictures installs a lookup.
    static std::function<QPixmap(const QString &)> lookup;
    return lookup;
}

int clampToInt16(double value)
{
    // The value is clamped to -32768..32767 before the conversion, and the int conversion then
    // drops any fraction toward zero.
    return int(
        std::clamp(value, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

// Half of the difference: the difference is rounded half to even to whole twips, then
// halved with the remainder dropped (toward zero).
double halfDifference(double whole, double part)
{
    // Examples: 12000.5 minus 3000 is 9000.5, rounded half to even to 9000, giving 4500; a
    // difference of 9001 gives trunc(4500.5) = 4500; a difference of -7 gives trunc(-3.5) = -3.
    const double difference = Core::roundTo(whole - part, 0, Core::Rounding::HalfEven);
    return std::trunc(difference / 2.0);
}

// Sizes may be fractional twips when they come from pixels at an unusual DPI.
QPoint centerPosition(double mainWidth, double mainHeight, double backWidth, double backHeight, double menuHeight)
{
    const double left = halfDifference(mainWidth, backWidth);
    // The menu height is subtracted whole after the halving; it is not halved.
    const double top = halfDifference(mainHeight, backHeight) - menuHeight;
    return QPoint(clampToInt16(left), clampToInt16(top));
}

} // namespace

int ShowMessage(const QString &prompt, int style, const QString &title)
{
    return Ui::Dialogs::instance().message(prompt, style, title);
}

QString FormatAmount(QString &amount, quint8 style)
{
    // The caller's variable is written here, so it reads "0" after the call.
    if (amount.isEmpty())
        amount = QStringLiteral("0");

    // For other styles a numeric text gives the empty text and a non-numeric one gives "0.00".
    if (style != 1 && style != 2)
        return Core::isNumeric(amount) ? QString() : QStringLiteral("0.00");
    return Core::amountFromText(amount, style == 2);
}

std::optional<QString> FormatEmployeeName(
    quint8 style, const QString &first, const QString &middle, const QString &last)
{
    // One character as typed; a character outside the basic plane takes two code units.
    const qsizetype initialLength = middle.size() > 1 && middle.front().isHighSurrogate() ? 2 : 1;
    const QString initial = middle.left(initialLength);

    switch (style) {
    case 1:
        return last + QLatin1String(", ") + first + QLatin1Char(' ') + initial + QLatin1Char('.');
    case 2:
        return first + QLatin1Char(' ') + initial + QLatin1String(". ") + last;
    default:
        return std::nullopt;
    }
}

QString BoolToFlag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

quint8 DaysInMonth(quint8 month, const QString &date)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2: {
        const std::optional<QDate> parsed = Core::toDate(date);
        // A date text that does not parse counts as a common year, giving 28.
        return parsed && QDate::isLeapYear(parsed->year()) ? 29 : 28;
    }
    default:
        return 0;
    }
}

QString SqlDateOrNull(const QString &value, bool withComma)
{
    const std::optional<QDate> date = Core::toDate(value);
    // Only formatDate output is quoted, so the text never holds a quote of its own.
    QString text = date ? QLatin1Char('\'') + Core::formatDate(*date) + QLatin1Char('\'') : QStringLiteral("NULL");
    if (withComma)
        text += QLatin1Char(',');
    return text;
}

QString BuildConnectionString(const ConnectionSettings &settings)
{
    // The keys are written in this order, one pair for each field of the settings.
    return Db::ConnectionString::build({
        {QStringLiteral("provider"), QStringLiteral("sqlOLEdb")},
        {QStringLiteral("Server"), settings.ServerName},
        {QStringLiteral("Database"), settings.DatabaseName},
        {QStringLiteral("UID"), settings.UserID},
        {QStringLiteral("PWD"), settings.ServerPassword},
    });
}

void SetMenuPictures(std::function<QPixmap(const QString &)> lookup)
{
    menuPictures() = std::move(lookup);
}

QPixmap GetMenuPicture(const QString &key)
{
    const auto &lookup = menuPictures();
    // When no lookup is installed, every key gives a null pixmap.
    return lookup ? lookup(key) : QPixmap();
}

QPoint CenterBackgroundPosition(
    int mainWidthTwips, int mainHeightTwips, int backWidthTwips, int backHeightTwips, int menuHeightTwips)
{
    return centerPosition(mainWidthTwips, mainHeightTwips, backWidthTwips, backHeightTwips, menuHeightTwips);
}

void CenterBackground(QWidget *mainWindow, QWidget *background, int menuHeightTwips)
{
    if (!mainWindow || !background)
        return;

    // Converting one pixel gives the twips per pixel on each axis, for example 15 at 96 DPI.
    const double twipsPerPixelX = Ui::pixelsToTwips(1.0, *mainWindow, Qt::Horizontal);
    const double twipsPerPixelY = Ui::pixelsToTwips(1.0, *mainWindow, Qt::Vertical);

    const QPoint twips = centerPosition(mainWindow->width() * twipsPerPixelX, mainWindow->height() * twipsPerPixelY,
        background->width() * twipsPerPixelX, background->height() * twipsPerPixelY, menuHeightTwips);
    // The twips result is divided back into pixels and rounded to the nearest pixel.
    background->move(qRound(twips.x() / twipsPerPixelX), qRound(twips.y() / twipsPerPixelY));
}
