#pragma once

#include <QtGlobal>
#include <functional>

// Called by a long run every few rows with the rows done so far; answering false cancels the
// run. Windows pass one that keeps a progress dialog and the event loop going; plain calls
// (tests, benchmarks) pass none.
using ReportProgress = std::function<bool(qint64 rowsDone)>;

inline bool reportStep(const ReportProgress &progress, qint64 rowsDone)
{
    return !progress || progress(rowsDone);
}
