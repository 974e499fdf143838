#pragma once

#include "reports/linelisting.h"

#include <QDateTime>
#include <QString>

class ReportForm;

// The five printed layouts of the line listing. Layouts 1 and 2 share a portrait form with a
// per-document footer, 3 and 4 a landscape one, 5 is the portrait form with the reference column.
struct LineListingLayoutInput {
    const ResultTable *rows = nullptr;
    LineListingTotals totals;
    bool sales = false;
    QString vatFlag; // picks the totals shown in layouts 1 to 4
    QDateTime printedAt;
    bool serialNumbers = false; // layouts 1 and 2 of the serial-number listing
};

// Builds layout `button` (1..5) into an empty report.
void buildLineListingLayout(ReportForm &report, int button, const LineListingLayoutInput &in);
