#include "media/mediadateformat.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
// The locale's long date without the weekday and with the month abbreviated: "MMM d, yyyy", "d. MMM yyyy".
QString mediumPattern()
{
    QString pattern = QLocale().dateFormat(QLocale::LongFormat);
    pattern.remove(QRegularExpression(QStringLiteral("d{4}[,.]?\\s*")));
    pattern.replace(QRegularExpression(QStringLiteral("M{4}")), QStringLiteral("MMM"));
    return pattern.trimmed();
}

// The medium pattern without the year and the separator that joins it: "MMM d", "d. MMM".
QString monthAndDayPattern()
{
    QString pattern = mediumPattern();
    pattern.remove(QRegularExpression(QStringLiteral("[,.]?\\s+y+\\S*|y+[^dM]*")));
    return pattern.trimmed();
}
} // namespace

namespace MediaDateFormat {

QString mediumDate(const QDate &date)
{
    return QLocale().toString(date, mediumPattern());
}

QString monthAndDay(const QDate &date)
{
    return QLocale().toString(date, monthAndDayPattern());
}

QString rangeLabel(const QDate &older, const QDate &newer)
{
    if (older == newer)
        return mediumDate(older);
    const QString second = older.year() == newer.year() ? monthAndDay(newer) : mediumDate(newer);
    return QStringLiteral("%1 - %2").arg(mediumDate(older), second);
}

} // namespace MediaDateFormat
