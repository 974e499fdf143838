#include "printforms/cfprnDO4s_cus.h"

#include "core/documentkind.h"
#include "core/sharedvars.h"
#include "platform/report/displaymask.h"
#include "printforms/printformtext.h"

QPointer<TfprnDO4s_cus> fprnDO4s_cus;

namespace
{
const QString Eucrosia = QStringLiteral("EucrosiaUPC");
ReportFont dataFont()
{
    return ReportFont(Eucrosia, 12);
}
ReportFont captionFont()
{
    return ReportFont(Eucrosia, 13, true);
}
} // namespace

TfprnDO4s_cus::TfprnDO4s_cus(QObject *parent) : PrintFormBase(QStringLiteral("TfprnDO4s_cus"), parent)
{
    buildLayout();
    fprnDO4s_cus = this;
}

void TfprnDO4s_cus::buildLayout()
{
    QuickRep1.page = PageSetup::halfLetter().margins(8, 6, 8, 6);
    ReportBand &h = QuickRep1.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), 38);
    h.addLabel(QStringLiteral("QRLabel20"), {0, 0, 130, 7}, {}, ReportFont(Eucrosia, 16));
    h.addLabel(QStringLiteral("QRLabel21"), {0, 7, 130, 5}, {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel1"), {130, 0, 69, 8}, {}, ReportFont(Eucrosia, 16, true), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel2"), {130, 9, 20, 5}, QStringLiteral("เลขที่"), captionFont());
    h.addLabel(QStringLiteral("QRLabel57"), {150, 9, 49, 5}, {}, dataFont(), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel3"), {130, 14, 20, 5}, QStringLiteral("วันที่"), captionFont());
    h.addLabel(QStringLiteral("INV_DATE"), {150, 14, 49, 5}, {}, dataFont(), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel4"), {0, 14, 20, 5}, QStringLiteral("ชื่อลูกค้า"), captionFont());
    h.addLabel(QStringLiteral("CUST_NAME"), {20, 14, 108, 5}, {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel13"), {20, 19, 108, 5}, {}, dataFont());
    h.addBox(QStringLiteral("QRShape4"), {0, 30, 199, 7});
    h.addLabel(QStringLiteral("QRLabel7"), {1, 31, 18, 5}, QStringLiteral("ลำดับ"), captionFont());
    h.addLabel(QStringLiteral("QRLabel9"), {25, 31, 90, 5}, QStringLiteral("รายการ"), captionFont());
    h.addLabel(QStringLiteral("QRLabel8"), {115, 31, 20, 5}, QStringLiteral("จำนวน"), captionFont(), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel10"), {137, 31, 28, 5}, QStringLiteral("ราคา/หน่วย"), captionFont(),
               Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel12"), {167, 31, 31, 5}, QStringLiteral("จำนวนเงิน"), captionFont(),
               Qt::AlignRight);

    ReportBand &d = QuickRep1.addBand(BandType::Detail, QStringLiteral("QRBand2"), 5);
    d.addDetailNumber(QStringLiteral("QRSysData1"), {1, 0, 18, 5}, dataFont());
    d.addField(QStringLiteral("PRO_NO"), {1, 0, 23, 5}, QStringLiteral("PRO_NO"), {}, dataFont());
    d.addField(QStringLiteral("PRO_NAME"), {25, 0, 90, 5}, QStringLiteral("PRO_NAME"), {}, dataFont());
    d.addField(QStringLiteral("PRO_QTY"), {115, 0, 20, 5}, QStringLiteral("PRO_QTY"), QStringLiteral("###,###,##0.00"),
               dataFont(), Qt::AlignRight);
    d.addField(QStringLiteral("UNIT_PRICE"), {137, 0, 28, 5}, QStringLiteral("UNIT_PRICE"),
               QStringLiteral("##,###,##0.00"), dataFont(), Qt::AlignRight);
    d.addField(QStringLiteral("PRICE"), {167, 0, 31, 5}, QStringLiteral("PRICE"), QStringLiteral("###,###,##0.00"),
               dataFont(), Qt::AlignRight);

    ReportBand &f = QuickRep1.addBand(BandType::PageFooter, QStringLiteral("QRBand3"), 30);
    f.addHorLine(QStringLiteral("QRShape7"), {0, 0, 199, 1});
    f.addLabel(QStringLiteral("QRLabel28"), {120, 1, 45, 5}, QStringLiteral("รวมเงิน"), captionFont());
    f.addLabel(QStringLiteral("QRLabel56"), {167, 1, 31, 5}, {}, dataFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel31"), {120, 6, 45, 5}, QStringLiteral("ส่วนลด"), captionFont());
    f.addLabel(QStringLiteral("QRLabel55"), {167, 6, 31, 5}, {}, dataFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel38"), {120, 11, 45, 5}, QStringLiteral("ราคาหลังหักส่วนลด"), captionFont());
    f.addLabel(QStringLiteral("QRLabel59"), {167, 11, 31, 5}, {}, dataFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel29"), {120, 16, 45, 5}, QStringLiteral("ภาษีมูลค่าเพิ่ม"), captionFont());
    f.addLabel(QStringLiteral("QRLabel54"), {167, 16, 31, 5}, {}, dataFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel19"), {120, 21, 45, 5}, QStringLiteral("รวมเงินทั้งสิ้น"), captionFont());
    f.addLabel(QStringLiteral("QRLabel53"), {167, 21, 31, 5}, {}, ReportFont(Eucrosia, 12, true), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel23"), {0, 21, 118, 5}, {}, ReportFont(Eucrosia, 12, false, true));
}

void TfprnDO4s_cus::ComputePrintTotals()
{
    m_totals =
        ::ComputePrintTotals(PrintTotalsInput::fromDataSet(m_kind, m_data.headerValue(QStringLiteral("DISCOUNT")),
                                                           m_data.setting(QStringLiteral("TYPE_VAT")), *m_data.lines),
                             PrintTotalsVariant::halfLetterReceipt());
}

void TfprnDO4s_cus::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    m_kind = m_request.documentKind;
    QString error;
    m_data = SalesPrintData();
    if (!openDatabase(&error) || !m_data.load(Database1.db(), m_request.documentNo, &error)) {
        report.cancel(error);
        printReport = false;
        return;
    }
    ComputePrintTotals();
    const bool english = UiLanguage == QLatin1String("1");
    auto set = [&](const char *name, const QString &text) { report.item(QString::fromLatin1(name))->text = text; };
    set("QRLabel20", m_data.setting(QStringLiteral("OF_NAME")));
    set("QRLabel21",
        OfficeContactLine(m_data.setting(QStringLiteral("OF_TEL")), m_data.setting(QStringLiteral("OF_FAX")),
                          m_data.setting(QStringLiteral("OF_EMAIL")))
            .trimmed());
    const DocKindInfo &k = docKindInfo(m_kind);
    const bool vat = k.vat && (k.isStockSale() || k.isGoodsReceipt());
    set("QRLabel1", english ? (vat ? QStringLiteral("RECEIPT/TAX INVOICE") : QStringLiteral("RECEIPT"))
                            : (vat ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน")));
    const QString no = m_request.documentNo;
    set("QRLabel57", no.mid(0, 4) + QLatin1Char('-') + no.mid(4, 1) + QLatin1Char('-') + no.mid(5, 6));
    set("INV_DATE", m_data.headerText(QStringLiteral("INV_DATE")));
    set("CUST_NAME", m_data.customerText(QStringLiteral("CUST_NAME")));
    set("QRLabel13", (m_data.customerText(QStringLiteral("CUST_ADD1")).trimmed() + QLatin1Char(' ') +
                      m_data.customerText(QStringLiteral("CUST_ADD2")).trimmed())
                         .trimmed());
    const bool itemNumbers = m_request.itemCodeFlag != QLatin1String("0");
    set("QRLabel7", itemNumbers ? QStringLiteral("ลำดับ") : QStringLiteral("รหัส"));
    report.item(QStringLiteral("QRSysData1"))->visible = itemNumbers;
    report.item(QStringLiteral("PRO_NO"))->visible = !itemNumbers;
    // The figures printed are the document form's; the recomputation only decides the discount line.
    set("QRLabel56", FormatPrintMoney(m_request.totalBeforeVat));
    set("QRLabel55", m_request.totalBillDiscount > Money() ? FormatPrintMoney(m_request.totalBillDiscount) : QString());
    set("QRLabel59", FormatPrintMoney(m_request.totalAfterDiscount));
    set("QRLabel54", docKindOf(m_kind) == DocKind::SaleDeliveryOrder ? QString() : m_request.vatText);
    set("QRLabel53", m_request.amountDueText);
    set("QRLabel23",
        AmountInWordsLabel(displaymask::formatNumber(m_request.amountDue.toString(4), QStringLiteral("########0.00"))));
    report.setDataSet(m_data.lines);
}
