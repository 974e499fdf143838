#pragma once

// What every report test puts back after each test function.

#include "core/clock.h"
#include "platform/db/query.h"
#include "reports/reportwindow.h"

// The system clock again, no hook on a report window's output, no statement set to fail.
inline void endReportTest()
{
    Clock::setFixed({});
    ReportWindow::setOutputHook({});
    Query::failAfter(0);
}
