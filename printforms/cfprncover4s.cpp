/*
 * Prints a label from a named layout, with one chosen sale line as its data set. The base set-up
 * runs first; the row with PrintSelectedLine then replaces the report's data. The address and
 * telephone are filled separately in afterSetUp.
 */
#include "printforms/cfprncover4s.h"

#include "core/sharedvars.h"
#include "platform/db/query.h"

QPointer<Tfprncover4s> fprncover4s;

Tfprncover4s::Tfprncover4s(QObject *parent)
    : SalesLayoutForm(*FindSalesLayout(QStringLiteral("Tfprncover4s")), parent),
      m_selected(std::make_shared<MemoryDataSet>())
{
    fprncover4s = this;
    // the detail band carries nothing of its own
    if (ReportBand *d = QuickRep1.band(BandType::Detail))
        d->beforePrint = [](ReportBand &, bool &) {};
}

void Tfprncover4s::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    SalesLayoutForm::QuickRep1BeforePrint(report, printReport);
    // Stops if the base set-up refused the job, and does not read the line again on pass 2.
    if (!printReport || report.pass() == 2)
        return;
    // The line only drives the detail band; a line deleted since still prints the label.
    Query q(Database1.db());
    q.prepare(QStringLiteral("select * from Invoice1 where auto =:mauto order by auto "));
    q.bind(QStringLiteral(":mauto"), PrintSelectedLine);
    if (!q.exec()) {
        report.cancel(q.errorText());
        printReport = false;
        return;
    }
    *m_selected = MemoryDataSet::fromQuery(q);
    report.setDataSet(m_selected);
}

// The recipient's address and the salesperson's telephone.
void Tfprncover4s::afterSetUp()
{
    const auto c = [this](const char *f) { return data().customerText(QString::fromLatin1(f)).trimmed(); };
    // The final trim removes the joining space when CUST_ADD1 is empty.
    QString address = c("CUST_ADD1");
    if (!c("CUST_ADD2").isEmpty())
        address += QLatin1Char(' ') + c("CUST_ADD2");
    setText(QStringLiteral("QRLabel8"), address.trimmed());
    QString tel;
    Query q(Database1.db());
    q.prepare(QStringLiteral("select sale_tel from sale where sale_no = :mSale_No"));
    q.bind(QStringLiteral(":mSale_No"), data().headerText(QStringLiteral("SALE_NO")));
    // A failed or empty lookup leaves the telephone blank and does not stop the label.
    if (q.exec() && q.next())
        tel = q.text(0);
    setText(QStringLiteral("QRLabel7"), tel);
}
