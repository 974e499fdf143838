#pragma once

#include "core/tovifunc.h"

#include <QDate>

// The first and the last day of a date's month as the report windows set their pickers:
// through the Buddhist-era texts of MonthStartDate and MonthEndDate.
namespace ReportDates
{
inline QDate monthStart(const QDate &d)
{
    const QString t = FormatThaiDate(d);
    return ParseThaiDate(MonthStartDate(t.mid(3, 2).toInt(), t.mid(6, 4).toInt()));
}
inline QDate monthEnd(const QDate &d)
{
    const QString t = FormatThaiDate(d);
    return ParseThaiDate(MonthEndDate(t.mid(3, 2).toInt(), t.mid(6, 4).toInt()));
}
} // namespace ReportDates
