#pragma once

#include "core/money.h"
#include "platform/report/dataset.h"
#include "platform/report/reportform.h"
#include "sales/customerbilling.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// What a billing print covers, handed over by the billing window whose button was pressed, so
// two open billing windows each print their own group.
struct BillingPrintData {
    BillingGroupRow group;             // the selected group
    QList<BillingInvoiceRow> invoices; // its invoices as the detail list shows them
    BillingCustomer customer;          // name, office or branch, address, tax number
    QList<BillingGroupRow> groups;     // every group of the last processing (the report)
    Money groupsTotal;                 // their sum
};

// Texts the billing prints share.
namespace BillingPrintText
{
// The trimmed office name and one blank.
QString officeNameLine();
// add1, then add2, add4 and zip, each after a blank and only when not blank.
QString officeAddressLine();
// "<words>" of the group total in the words of UiLanguage (Lao for "2"); empty for 0 or less.
QString amountWords(Money total);
} // namespace BillingPrintText

// Base of the three billing prints: the laid-out report previewed (the user prints from the
// preview) or handed to the test hook.
class BillingPrint
{
public:
    virtual ~BillingPrint() = default;
    ReportForm &QuickRep1() { return m_report; }
    void preview(QWidget *parent = nullptr);
    bool exportPdf(const QString &path, QString *error = nullptr) { return m_report.exportPdf(path, error); }
    // Tests receive the laid-out report (and which print it is) instead of a preview window.
    using PreviewHook = std::function<void(const QString &formName, ReportForm &)>;
    static void setPreviewHook(PreviewHook hook);

protected:
    explicit BillingPrint(const QString &formName) : m_report(formName) {}
    MemoryDataSet m_rows;
    ReportForm m_report;
};

// The billing note of one group ("ใบวางบิล").
class TprnBill1 : public BillingPrint
{
public:
    explicit TprnBill1(const BillingPrintData &data);
    void prnBill1BeforePrint();

private:
    BillingPrintData m_data;
};

// The receipt of one group ("ใบเสร็จรับเงิน").
class TReceipt : public BillingPrint
{
public:
    explicit TReceipt(const BillingPrintData &data);
    void ReceiptBeforePrint();

private:
    BillingPrintData m_data;
};

// The billing report: every group of the last processing and their grand total.
class TrBillRE : public BillingPrint
{
public:
    explicit TrBillRE(const BillingPrintData &data);
    void rBillREBeforePrint();

private:
    BillingPrintData m_data;
};
