#include "printforms/cfPrnDODunmoor8Xnew.h"

#include "core/documentkind.h"
#include "platform/report/displaymask.h"

QPointer<TfPrnDODunmoor8Xnew> fPrnDODunmoor8Xnew;

TfPrnDODunmoor8Xnew::TfPrnDODunmoor8Xnew(QObject *parent)
    : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnDODunmoor8Xnew")), parent)
{
    fPrnDODunmoor8Xnew = this;
    if (ReportBand *d = QuickRep1.band(BandType::Detail))
        d->beforePrint = [this](ReportBand &b, bool &p) { detail(b, p); };
}

// The stationery is the same for every document: it always prints as the bare document set.
void TfPrnDODunmoor8Xnew::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    if (report.pass() != 2) {
        m_request.documentKind = int(DocKind::SaleDeliveryOrder);
        m_request.purpose = PrintPurpose::DocumentSet;
    }
    SalesLayoutForm::QuickRep1BeforePrint(report, printReport);
}

// The customer block: name (contact), first address line, second line with province and
// postcode, telephone and tax number; the columns as stored.
void TfPrnDODunmoor8Xnew::afterSetUp()
{
    const auto c = [this](const char *f) { return data().customerText(QString::fromLatin1(f)); };
    QStringList memo;
    memo << (c("CUST_ATTN").isEmpty() ? c("CUST_NAME")
                                      : c("CUST_NAME") + QStringLiteral(" (") + c("CUST_ATTN") + QLatin1Char(')'));
    if (!c("CUST_ADD1").isEmpty())
        memo << c("CUST_ADD1");
    if (!c("CUST_ADD2").isEmpty())
        memo << c("CUST_ADD2") + QStringLiteral("  ") + c("CUST_ADD4") + QLatin1Char(' ') + c("CUST_ZIP");
    const QString tel = c("CUST_TEL"), card = c("CUST_CARD");
    if (!tel.isEmpty() && !card.isEmpty())
        memo << QStringLiteral("โทร. ") + tel + QStringLiteral(" TaxID. ") + card;
    else if (!tel.isEmpty())
        memo << QStringLiteral("โทร. ") + tel;
    else if (!card.isEmpty())
        memo << QStringLiteral("TaxID. ") + card;
    setText(QStringLiteral("QRMemo1"), memo.join(QLatin1Char('\n')));
}

// The quantity as a plain number with its unit, then the lot lines of the family.
void TfPrnDODunmoor8Xnew::detail(ReportBand &band, bool &printBand)
{
    const ReportForm &report = band.form();
    if (ReportItem *q = band.item(QStringLiteral("QRLabel99")))
        q->text = displaymask::format(report.value(QStringLiteral("PRO_QTY")), QStringLiteral("0.####")) +
                  QLatin1Char(' ') + report.text(QStringLiteral("PRO_UNIT"));
    QRBand2BeforePrint(band, printBand);
}
