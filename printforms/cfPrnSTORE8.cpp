#include "printforms/cfPrnSTORE8.h"

#include "core/lang.h"
#include "core/sharedvars.h"

QPointer<TfPrnSTORE8> fPrnSTORE8;

namespace
{

constexpr double px(double p)
{
    return p * 25.4 / 96.0;
}

} // namespace

TfPrnSTORE8::TfPrnSTORE8(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnSTORE8")), parent)
{
    fPrnSTORE8 = this;
    if (ReportBand *d = QuickRep1.band(BandType::Detail))
        d->beforePrint = [this](ReportBand &b, bool &p) { detail(b, p); };
}

// In English the receiver's signature line stays without its caption.
void TfPrnSTORE8::afterStationery()
{
    if (UiIsEnglish() && data().setting(QStringLiteral("LINE1")) != QLatin1String("0"))
        show(QStringLiteral("QRShape5"), true);
}

// Both lot texts under the description when the second is there; otherwise one short line.
void TfPrnSTORE8::detail(ReportBand &band, bool &)
{
    const ReportForm &report = band.form();
    ReportItem *first = band.item(QStringLiteral("QRLabel40"));
    ReportItem *second = band.item(QStringLiteral("QRLabel41"));
    const QString a2 = report.text(QStringLiteral("ATTRIB2"));
    const bool lots = !a2.isEmpty();
    band.heightMm = px(lots ? 82 : 29);
    first->visible = second->visible = lots;
    first->text = report.text(QStringLiteral("ATTRIB"));
    second->text = a2;
}
