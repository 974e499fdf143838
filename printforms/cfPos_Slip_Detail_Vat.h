#pragma once

#include "core/money.h"
#include "platform/report/dataset.h"
#include "platform/report/reportform.h"
#include "printforms/printformbase.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// The point of sale's 3-inch VAT slip: title by kind and purpose, shop, bill number and date,
// customer, one line per item, amount before VAT, VAT, grand total and the total in words.
// A print form is never shown: it reads the bill of CurrentDocumentNo at the start of the
// print, writes nothing, and releases itself once after its preview or its print.
// The tax-summary slip (Tfpos_slip_tax_sum) is this slip with another summary band.
class TfPos_Slip_Detail_Vat : public PrintFormBase
{
    Q_OBJECT
public:
    explicit TfPos_Slip_Detail_Vat(QObject *parent = nullptr);

    // What the slip closes with below its lines: amount before VAT, VAT and grand total, or the
    // grand total, the cash received and the change (with the bill's time in the header).
    enum class Summary { Vat, CashAndChange };

    struct Line {
        Money qty, unitPrice, discount, taxRate;
    };
    struct Totals {
        Money lineSum, vatSum, grandTotal;
    };
    // Sums of the slip, by the counter's own rounding, so the grand total is the bill's stored
    // sum_total the change was given from. Kinds 3 and 4 count as 1 and 2.
    static Totals ComputeSlipTotals(const QList<Line> &lines, int kind, const QString &typeVat, Money headerDiscount);

    const Totals &totals() const { return m_totals; }

    // Creates the slip of the print variables and previews it (VIEW1 "0") or prints it ("1");
    // any other VIEW1 creates nothing. The slip releases itself afterwards.
    static void Run(const QString &view1, QWidget *parent = nullptr);

    // Tests and headless runs receive the laid-out slip here instead of a preview or a printer.
    using OutputHook = std::function<void(TfPos_Slip_Detail_Vat &slip, int view1)>;
    static void setOutputHook(OutputHook hook);

protected:
    TfPos_Slip_Detail_Vat(const QString &className, Summary summary, QObject *parent);
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;

private:
    void buildLayout();

    Summary m_summary = Summary::Vat;

    std::shared_ptr<MemoryDataSet> m_lines;
    int m_kind = 0;
    PrintPurpose m_purpose = PrintPurpose::DocumentSet;
    QString m_typeVat;
    Totals m_totals;
};
