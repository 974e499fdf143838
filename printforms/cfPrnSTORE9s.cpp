#include "printforms/cfPrnSTORE9s.h"

QPointer<TfPrnSTORE9s> fPrnSTORE9s;

TfPrnSTORE9s::TfPrnSTORE9s(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnSTORE9s")), parent)
{
    fPrnSTORE9s = this;
    if (ReportBand *d = QuickRep1.band(BandType::Detail))
        d->beforePrint = [this](ReportBand &b, bool &p) { detail(b, p); };
}

// The counterparty's one address line: the trimmed parts that are there, without a contact.
void TfPrnSTORE9s::afterSetUp()
{
    const auto c = [this](const char *f) { return data().customerText(QString::fromLatin1(f)).trimmed(); };
    QString line = c("CUST_ADD1");
    for (const char *f : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
        if (!c(f).isEmpty())
            line += QLatin1Char(' ') + c(f);
    setText(QStringLiteral("QRLabel13"), line.trimmed());
}

// The description carries the second lot text after one blank.
void TfPrnSTORE9s::detail(ReportBand &band, bool &)
{
    const ReportForm &report = band.form();
    if (ReportItem *name = band.item(QStringLiteral("QRLabel17")))
        name->text = report.text(QStringLiteral("PRO_NAME")).trimmed() + QLatin1Char(' ') +
                     report.text(QStringLiteral("ATTRIB2")).trimmed();
}
