// Where the items of the stationery and goods-out layouts stand. Positions are millimetres.

#include "printforms/saleslayout.h"

namespace
{

QRectF M(double x, double y, double w, double h)
{
    return {x, y, w, h};
}

const QString Money2 = QStringLiteral("##,###,##0.00");
const QString Money3 = QStringLiteral("###,###,##0.00");

} // namespace

void BuildDunmoorLayout(ReportForm &report, const SalesLayout &)
{
    const QString cordia = QStringLiteral("CordiaUPC");
    const ReportFont value(cordia, 14);
    const ReportFont bold(cordia, 14, true);
    report.page = PageSetup::letter();
    report.firstPageHeader = true;
    report.lastPageFooter = true;

    ReportBand &h = report.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), 70.4);
    h.addLabel(QStringLiteral("QRLabel57"), M(144.2, 0.8, 27.0, 7.1), {}, bold);
    h.addLabel(QStringLiteral("INV_DATE"), M(144.5, 10.3, 25.4, 7.1), {}, bold);
    h.addLabel(QStringLiteral("QRLabel3"), M(5.0, 21.2, 20.4, 6.6), QStringLiteral("สำนักงานใหญ่"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 14, true));
    h.addLabel(QStringLiteral("QRMemo1"), M(19.8, 31.0, 105.0, 38.1), {}, value).setWordWrap(true);
    h.addLabel(QStringLiteral("REF_ORDER"), M(130.4, 50.0, 34.4, 7.9), {}, value);
    h.addLabel(QStringLiteral("CUST_CRE"), M(183.4, 50.3, 20.1, 7.1), {}, value);

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand2"), 16.9);
    d.addLabel(QStringLiteral("QRLabel99"), M(3.7, 0.3, 22.5, 7.1), {}, value, Qt::AlignRight);
    d.addField(QStringLiteral("PRO_NAME"), M(30.4, 0.0, 103.2, 7.1), QStringLiteral("PRO_NAME"), {}, value);
    d.addField(QStringLiteral("UNIT_PRICE"), M(146.6, 0.0, 19.6, 7.1), QStringLiteral("UNIT_PRICE"), Money2, value,
               Qt::AlignRight);
    d.addField(QStringLiteral("PRICE"), M(174.9, 0.0, 24.3, 7.1), QStringLiteral("PRICE"), Money3, value,
               Qt::AlignRight);
    const ReportFont lot(cordia, 12);
    d.addLabel(QStringLiteral("QRLabel40"), M(30.4, 5.8, 79.1, 6.1), {}, lot);
    d.addLabel(QStringLiteral("QRLabel41"), M(30.4, 11.6, 79.1, 6.1), {}, lot);

    ReportBand &f = report.addBand(BandType::PageFooter, QStringLiteral("QRBand3"), 51.3);
    f.addLabel(QStringLiteral("QRLabel23"), M(7.7, 2.6, 136.3, 7.1), {}, ReportFont(cordia, 14, false, true));
    f.addLabel(QStringLiteral("QRLabel53"), M(169.3, 2.6, 30.2, 7.1), {}, value, Qt::AlignRight);
}
