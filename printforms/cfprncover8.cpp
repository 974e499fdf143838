/*
 * Fills the texts of a form whose layout is looked up by class name. The constructor hooks
 * detail() to the detail band, afterSetUp() writes the contact and address lines once from
 * settings and customer data, and detail() rewrites the item text from the current record whenever
 * the band is about to print.
 */
#include "printforms/cfprncover8.h"

#include "printforms/printformtext.h"

QPointer<Tfprncover8> fprncover8;

Tfprncover8::Tfprncover8(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("Tfprncover8")), parent)
{
    fprncover8 = this;
    if (ReportBand *d = QuickRep1.band(BandType::Detail))
        d->beforePrint = [this](ReportBand &b, bool &p) { detail(b, p); };
}

// The office contact line beside the logo and the recipient's one address line.
void Tfprncover8::afterSetUp()
{
    const auto s = [this](const char *f) { return data().setting(QString::fromLatin1(f)).trimmed(); };
    QString contact;
    if (!s("OF_TEL").isEmpty())
        contact += QStringLiteral("Tel. ") + s("OF_TEL");
    if (!s("OF_FAX").isEmpty())
        contact += QStringLiteral(" Fax. ") + s("OF_FAX");
    if (!s("OF_EMAIL").isEmpty())
        contact += QStringLiteral(" Email : ") + s("OF_EMAIL");
    setText(QStringLiteral("QRLabel18"), contact);
    const auto c = [this](const char *f) { return data().customerText(QString::fromLatin1(f)).trimmed(); };
    QString line = c("CUST_ADD1");
    for (const char *f : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
        if (!c(f).isEmpty())
            line += QLatin1Char(' ') + c(f);
    // Each added part brings its own leading space, so an empty CUST_ADD1 would leave the line
    // starting with a blank; trimming removes it.
    setText(QStringLiteral("QRLabel13"), line.trimmed());
}

// The name with the second lot text, both as stored.
void Tfprncover8::detail(ReportBand &band, bool &)
{
    const ReportForm &report = band.form();
    if (ReportItem *name = band.item(QStringLiteral("QRLabel17")))
        name->text =
            report.text(QStringLiteral("PRO_NAME")) + QLatin1Char(' ') + report.text(QStringLiteral("ATTRIB2"));
}
