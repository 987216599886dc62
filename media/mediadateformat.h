#pragma once

#include <QDate>
#include <QString>

// The dates of the photo grids in the current locale: the medium form ("Jan 5, 2024"; the locale's long form with
// abbreviated month and no weekday) and the month-and-day form of the same ("Jan 5"), for a range within one year.
// Any thread.
namespace MediaDateFormat {

QString mediumDate(const QDate &date);
QString monthAndDay(const QDate &date);

// The label of the visible rows, from the older date to the newer one: one date for one day, else "older - newer"
// with the newer date as month and day when both lie in the same year.
QString rangeLabel(const QDate &older, const QDate &newer);

} // namespace MediaDateFormat
