#pragma once

#include "core/money.h"
#include "platform/report/dataset.h"
#include "platform/report/reportform.h"
#include "purchasing/supplierbills.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The supplier-bill report: one line per bill of the window's last processing and the grand
// total, previewed (the user prints from the preview) and freed when the preview closes.
class TrPbill1
{
public:
    // heading: the billing key of the bill under the cursor, or, when there is no bill, the key
    // head "0" + year-month of the processing so the month still shows.
    TrPbill1(const QList<SupplierBillRow> &bills, const Money &grandTotal, const QString &headingKey);

    ReportForm &QuickRep1() { return m_report; }
    static QString thaiMonthName(const QString &twoDigits);
    void preview(QWidget *parent = nullptr);

    // Tests receive the laid-out report instead of a preview window.
    using PreviewHook = std::function<void(ReportForm &)>;
    static void setPreviewHook(PreviewHook hook);

private:
    void build(const QString &headingKey, const Money &grandTotal);
    MemoryDataSet m_rows;
    ReportForm m_report{QStringLiteral("QuickRep1")};
};
