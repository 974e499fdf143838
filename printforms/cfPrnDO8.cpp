#include "printforms/cfPrnDO8.h"

#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/report/displaymask.h"
#include "printforms/printformtext.h"

#include <QDir>
#include <QImage>

QPointer<TfPrnDO8> fPrnDO8;

namespace {

// The layout was drawn in screen pixels at 96 per inch.
constexpr double px(double p)
{
    return p * 25.4 / 96.0;
}
QRectF R(double x, double y, double w, double h)
{
    return {px(x), px(y), px(w), px(h)};
}

const QString Eucrosia = QStringLiteral("EucrosiaUPC");
ReportFont dataFont() { return ReportFont(Eucrosia, 12); }
ReportFont captionFont() { return ReportFont(Eucrosia, 14, true); }
ReportFont figureFont() { return ReportFont(QStringLiteral("CordiaUPC"), 12); }

const QString Money2 = QStringLiteral("##,###,##0.00");

const QStringList Frames = {"QRShape10", "QRShape3", "QRShape4", "QRShape7", "QRShape6"};
const QStringList BoxCaptions = {"QRLabel2", "QRLabel3", "QRLabel4", "QRLabel5", "QRLabel6",
                                 "QRLabel42", "QRLabel14", "QRLabel15", "QRLabel16", "QRLabel17"};
const QStringList ColumnCaptions = {"QRLabel7", "QRLabel8", "QRLabel37", "QRLabel9", "QRLabel10", "QRLabel11", "QRLabel12"};
const QStringList TotalCaptions = {"QRLabel28", "QRLabel29", "QRLabel31", "QRLabel38", "QRLabel19"};
const QStringList SignatureLines = {"QRShape5", "QRShape11", "QRShape15", "QRShape2"};
const QStringList SignatureCaptions = {"QRLabel25", "QRLabel44", "QRLabel24", "QRLabel58"};
const QStringList OfficeLines = {"QRLabel20", "QRLabel21", "QRLabel22", "QRLabel30"};
const QStringList PaymentBox = {"QRLabel32", "QRLabel35", "QRLabel33", "QRLabel39", "QRShape12", "QRLabel34"};

} // namespace

TfPrnDO8::TfPrnDO8(QObject *parent) : TfPrnDO8(QStringLiteral("TfPrnDO8"), parent)
{
    fPrnDO8 = this;
}

TfPrnDO8::TfPrnDO8(const QString &className, QObject *parent) : PrintFormBase(className, parent)
{
    buildLayout();
}

void TfPrnDO8::buildLayout()
{
    QuickRep1.page = PageSetup::letter();
    QuickRep1.firstPageHeader = true;
    QuickRep1.lastPageFooter = true;

    ReportBand &h = QuickRep1.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), px(344));
    h.addPicture(QStringLiteral("QRImage1"), R(10, 6, 60, 60)).keepAspect = true;
    h.addLabel(QStringLiteral("QRLabel20"), R(84, 4, 520, 30), {}, ReportFont(Eucrosia, 18));
    h.addLabel(QStringLiteral("QRLabel21"), R(84, 34, 600, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel22"), R(84, 54, 600, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel30"), R(84, 74, 600, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel1"), R(10, 94, 770, 32), QStringLiteral("ใบส่งของชั่วคราว"),
               ReportFont(Eucrosia, 18, true), Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel27"), R(10, 124, 770, 22), {}, captionFont(), Qt::AlignHCenter);

    // customer and document box
    h.addBox(QStringLiteral("QRShape10"), R(10, 150, 770, 152));
    h.addVertLine(QStringLiteral("QRShape3"), R(515, 150, 2, 152));
    h.addLabel(QStringLiteral("QRLabel6"), R(16, 154, 92, 22), QStringLiteral("รหัสลูกค้า"), captionFont());
    h.addLabel(QStringLiteral("CUST_NO"), R(110, 156, 110, 20), {}, dataFont());
    h.addLabel(QStringLiteral("CUST_ATTN"), R(225, 156, 285, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel42"), R(16, 178, 150, 22), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), captionFont());
    h.addLabel(QStringLiteral("CUST_CARD"), R(170, 180, 200, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel4"), R(16, 202, 92, 22), QStringLiteral("ชื่อลูกค้า"), captionFont());
    h.addLabel(QStringLiteral("CUST_NAME"), R(110, 204, 400, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel5"), R(16, 226, 92, 22), QStringLiteral("ที่อยู่"), captionFont());
    h.addLabel(QStringLiteral("QRLabel13"), R(110, 228, 400, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel18"), R(110, 250, 400, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel14"), R(16, 274, 92, 22), QStringLiteral("อ้างถึง"), captionFont());
    h.addLabel(QStringLiteral("REF_ORDER"), R(110, 276, 400, 20), {}, dataFont());

    h.addLabel(QStringLiteral("QRLabel3"), R(524, 154, 110, 22), QStringLiteral("วันที่"), captionFont());
    h.addLabel(QStringLiteral("INV_DATE"), R(636, 156, 140, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel2"), R(524, 178, 110, 22), QStringLiteral("เลขที่"), captionFont());
    h.addLabel(QStringLiteral("QRLabel57"), R(636, 180, 140, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel17"), R(524, 202, 110, 22), QStringLiteral("พนักงานขาย"), captionFont());
    h.addLabel(QStringLiteral("SALE_NAME"), R(636, 204, 140, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel15"), R(524, 226, 110, 22), QStringLiteral("กำหนดชำระเงิน"), captionFont());
    h.addLabel(QStringLiteral("CUST_CRE"), R(636, 228, 140, 20), {}, dataFont());
    h.addLabel(QStringLiteral("QRLabel16"), R(524, 250, 110, 22), QStringLiteral("วันครบกำหนด"), captionFont());
    h.addLabel(QStringLiteral("DUE_DATE"), R(636, 252, 140, 20), {}, dataFont());

    // column captions
    h.addBox(QStringLiteral("QRShape4"), R(10, 310, 770, 30));
    h.addLabel(QStringLiteral("QRLabel7"), R(14, 314, 90, 22), QStringLiteral("รหัสสินค้า"), captionFont());
    h.addLabel(QStringLiteral("QRLabel9"), R(108, 314, 296, 22), QStringLiteral("รายการ"), captionFont());
    h.addLabel(QStringLiteral("QRLabel8"), R(406, 314, 72, 22), QStringLiteral("จำนวน"), captionFont(), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel37"), R(484, 314, 52, 22), QStringLiteral("หน่วย"), captionFont());
    h.addLabel(QStringLiteral("QRLabel10"), R(538, 314, 92, 22), QStringLiteral("ราคา/หน่วย"), captionFont(), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel11"), R(632, 314, 42, 22), QStringLiteral("ลด%"), captionFont(), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel12"), R(676, 314, 100, 22), QStringLiteral("จำนวนเงิน"), captionFont(), Qt::AlignRight);

    ReportBand &d = QuickRep1.addBand(BandType::Detail, QStringLiteral("QRBand2"), px(62));
    d.addField(QStringLiteral("PRO_NO"), R(14, 0, 92, 20), QStringLiteral("PRO_NO"), {}, dataFont());
    d.addField(QStringLiteral("PRO_NAME"), R(108, 0, 296, 20), QStringLiteral("PRO_NAME"), {}, dataFont());
    d.addField(QStringLiteral("PRO_QTY"), R(406, 0, 72, 20), QStringLiteral("PRO_QTY"), QStringLiteral("###,###,##0.00"),
               dataFont(), Qt::AlignRight);
    d.addField(QStringLiteral("PRO_UNIT"), R(484, 0, 52, 20), QStringLiteral("PRO_UNIT"), {}, dataFont());
    d.addField(QStringLiteral("UNIT_PRICE"), R(538, 0, 92, 20), QStringLiteral("UNIT_PRICE"), Money2, dataFont(),
               Qt::AlignRight);
    // Unformatted: the percentage in its shortest form, the same on every database.
    d.addField(QStringLiteral("DISCOUNT"), R(632, 0, 42, 20), QStringLiteral("DISCOUNT"), QStringLiteral("0.####"),
               dataFont(), Qt::AlignRight);
    d.addField(QStringLiteral("PRICE"), R(676, 0, 100, 20), QStringLiteral("PRICE"), QStringLiteral("###,###,##0.00"),
               dataFont(), Qt::AlignRight);
    d.addLabel(QStringLiteral("QRLabel40"), R(120, 22, 284, 20), {}, dataFont());
    d.addLabel(QStringLiteral("QRLabel41"), R(120, 42, 284, 20), {}, dataFont());
    d.beforePrint = [this](ReportBand &b, bool &p) { QRBand2BeforePrint(b, p); };

    ReportBand &f = QuickRep1.addBand(BandType::PageFooter, QStringLiteral("QRBand3"), px(309));
    f.addHorLine(QStringLiteral("QRShape7"), R(10, 0, 770, 4));
    // payment box, left of the totals
    f.addLabel(QStringLiteral("QRLabel32"), R(14, 6, 90, 22), QStringLiteral("ชำระเงินโดย"), captionFont());
    f.addLabel(QStringLiteral("QRLabel35"), R(108, 8, 400, 20),
               QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"), ReportFont(Eucrosia, 11));
    f.addLabel(QStringLiteral("QRLabel33"), R(14, 30, 90, 20), QStringLiteral("(  ) เงินสด"), dataFont());
    f.addLabel(QStringLiteral("QRLabel39"), R(108, 30, 100, 20), QStringLiteral("(  ) บัตรเครดิต"), dataFont());
    f.addHorLine(QStringLiteral("QRShape12"), R(210, 36, 296, 12)).setPen(0.2, Qt::DotLine);
    f.addLabel(QStringLiteral("QRLabel34"), R(14, 52, 496, 20),
               QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ ................ "
                              "ลงวันที่ ................"),
               dataFont());
    // totals
    f.addLabel(QStringLiteral("QRLabel28"), R(520, 6, 150, 22), QStringLiteral("รวมเงิน "), captionFont());
    f.addLabel(QStringLiteral("QRLabel56"), R(676, 6, 100, 20), {}, figureFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel31"), R(520, 28, 150, 22), QStringLiteral("ส่วนลด"), captionFont());
    f.addLabel(QStringLiteral("QRLabel55"), R(676, 28, 100, 20), {}, figureFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel38"), R(520, 50, 150, 22), QStringLiteral("ราคาหลังหักส่วนลด"), captionFont());
    f.addLabel(QStringLiteral("QRLabel59"), R(676, 50, 100, 20), {}, figureFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel29"), R(520, 72, 60, 22), QStringLiteral("ภาษี"), captionFont());
    f.addLabel(QStringLiteral("TAX_RATE"), R(582, 74, 40, 20), {}, dataFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel26"), R(624, 74, 20, 20), QStringLiteral("%"), dataFont());
    f.addLabel(QStringLiteral("QRLabel54"), R(676, 72, 100, 20), {}, figureFont(), Qt::AlignRight);
    // amount in words and grand total in one box
    f.addBox(QStringLiteral("QRShape6"), R(10, 98, 770, 30));
    f.addLabel(QStringLiteral("QRLabel23"), R(16, 102, 496, 22), {}, ReportFont(Eucrosia, 12, false, true));
    f.addLabel(QStringLiteral("QRLabel19"), R(520, 102, 150, 22), QStringLiteral("รวมเงินทั้งสิ้น"), captionFont());
    f.addLabel(QStringLiteral("QRLabel53"), R(676, 103, 100, 20), {}, ReportFont(QStringLiteral("CordiaUPC"), 12, true),
               Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel48"), R(14, 134, 600, 20), QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"),
               dataFont());
    // signature boxes: receiver, deliverer, collector, manager
    const double sx[4] = {20, 215, 410, 605};
    const QString lines[4] = {"QRShape5", "QRShape11", "QRShape15", "QRShape2"};
    const QString caps[4] = {"QRLabel25", "QRLabel44", "QRLabel24", "QRLabel58"};
    const QString thai[4] = {"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้จัดการ"};
    for (int i = 0; i < 4; ++i) {
        f.addHorLine(lines[i], R(sx[i], 224, 160, 4), 0.2);
        f.addLabel(caps[i], R(sx[i], 230, 160, 22), thai[i], dataFont(), Qt::AlignHCenter);
    }
    f.beforePrint = [this](ReportBand &b, bool &p) { QRBand3BeforePrint(b, p); };

    for (const QString &band : {QStringLiteral("QRBand1"), QStringLiteral("QRBand2"), QStringLiteral("QRBand3")})
        for (const auto &it : QuickRep1.band(band)->items())
            m_design.insert(it->name(), {it->visible, it->text, it->rect});
}

ReportItem &TfPrnDO8::item(const QString &name)
{
    ReportItem *it = QuickRep1.item(name);
    Q_ASSERT_X(it, "TfPrnDO8", qPrintable(name));
    return *it;
}

void TfPrnDO8::setText(const QString &name, const QString &text)
{
    item(name).text = text;
}

void TfPrnDO8::show(const QString &name, bool on)
{
    item(name).visible = on;
}

void TfPrnDO8::showAll(const QStringList &names, bool on)
{
    for (const QString &n : names)
        show(n, on);
}

// Every run starts from the drawn layout, so a second preparation of the same instance prints
// what the first did.
void TfPrnDO8::restoreDesign()
{
    for (auto it = m_design.constBegin(); it != m_design.constEnd(); ++it) {
        ReportItem &i = item(it.key());
        i.visible = it->visible;
        i.text = it->text;
        i.rect = it->rect;
    }
    item(QStringLiteral("QRImage1")).image = QImage();
    m_logoMissing = false;
    m_amountText.clear();
}

void TfPrnDO8::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    // 1. the kind and purpose of this run
    m_kind = m_request.documentKind;
    m_purpose = m_request.purpose;
    m_english = UiLanguage == QLatin1String("1");
    restoreDesign();
    // 2. captions
    if (m_english)
        applyEnglishCaptions();
    // 3./4. the document, its customer and the settings row (the logo waits for LINE4)
    QString error;
    m_data = SalesPrintData();
    if (!openDatabase(&error) || !m_data.load(Database1.db(), m_request.documentNo, &error)) {
        report.cancel(error);
        printReport = false;
        return;
    }
    m_line1 = m_data.setting(QStringLiteral("LINE1"));
    m_line4 = m_data.setting(QStringLiteral("LINE4"));
    m_typeVat = m_data.setting(QStringLiteral("TYPE_VAT"));
    m_hideDate = m_data.setting(QStringLiteral("HIDE_DATE"));
    m_fgSn = m_data.setting(QStringLiteral("FG_SN"));
    m_view1 = m_data.setting(QStringLiteral("VIEW1"));
    // 5. margins: top and bottom always add up to 12.5 mm
    const double top = Money::fromVariant(m_data.settings.value(0, QStringLiteral("PRN_TOP"))).toDouble();
    const double left = Money::fromVariant(m_data.settings.value(0, QStringLiteral("PRN_LEFT"))).toDouble();
    report.page = PageSetup::letter().margins(left, top, 0, qMax(0.0, 12.5 - top));
    // 6. the number in groups of four, one and six characters
    const QString no = m_request.documentNo;
    setText(QStringLiteral("QRLabel57"), no.mid(0, 4) + QLatin1Char('-') + no.mid(4, 1) + QLatin1Char('-') + no.mid(5, 6));
    applyTitles();         // 7.
    applyStationery();     // 8.
    afterStationery();
    if (m_purpose == 0)    // 9.
        applyDocumentSet();
    applyOfficeLines();    // 10.
    applyCustomerLines();  // 11.
    applyLogo();           // 12.
    applyTotals();         // 13.
    applyAmountInWords();  // 14.
    if (m_hideDate == QLatin1String("0")) {   // 15.
        show(QStringLiteral("INV_DATE"), false);
        show(QStringLiteral("DUE_DATE"), false);
    }
    bindHeader();          // 16.
    report.setDataSet(m_data.lines);
}

void TfPrnDO8::applyEnglishCaptions()
{
    static const QList<QPair<const char *, const char *>> captions = {
        {"QRLabel2", "No."}, {"QRLabel3", "Date"}, {"QRLabel6", "Cust No"}, {"QRLabel42", "Tax ID."},
        {"QRLabel4", "Cust Name"}, {"QRLabel5", "Address"}, {"QRLabel14", "Ref."}, {"QRLabel17", "Sale"},
        {"QRLabel15", "Term"}, {"QRLabel16", "Due Date"}, {"QRLabel7", "Code"}, {"QRLabel9", "Description"},
        {"QRLabel8", "Qty"}, {"QRLabel37", "Unit"}, {"QRLabel10", "Unit Price"}, {"QRLabel11", "Disc %."},
        {"QRLabel12", "Amount"}, {"QRLabel28", "Total"}, {"QRLabel31", "Disc."}, {"QRLabel38", "After discount"},
        {"QRLabel29", "Tax"}, {"QRLabel19", "Grand Total"}};
    for (const auto &c : captions)
        setText(QString::fromLatin1(c.first), QString::fromLatin1(c.second));
}

void TfPrnDO8::applyTitles()
{
    const bool full = !m_data.customerText(QStringLiteral("CUST_ATTN")).isEmpty()
        && !m_data.customerText(QStringLiteral("CUST_CARD")).isEmpty();
    const QString title = QStringLiteral("QRLabel1"), subtitle = QStringLiteral("QRLabel27");
    auto titles = [&](const QString &t, const QString &s) {
        setText(title, t);
        setText(subtitle, s);
    };
    const int k = m_kind, p = m_purpose;
    if (k == 1 && p == 1) {
        if (HasLayoutOption(QStringLiteral("loan-slip")))
            titles(QStringLiteral("ใบยืมของ"), {});
        else
            titles(QStringLiteral("ใบส่งของ"), QStringLiteral("DELIVERY ORDER"));
    } else if (k == 1 && p == 2) {
        m_english ? titles(QStringLiteral("RECEIPT"), {}) : titles(QStringLiteral("ใบเสร็จรับเงิน"), QStringLiteral("RECEIPT"));
    } else if (k == 1 && p == 3) {
        m_english ? titles(QStringLiteral("Return Receipt"), {}) : titles(QStringLiteral("ใบรับคืนสินค้า"), {});
    } else if (k == 2 && p == 1) {
        if (m_english)
            titles(QStringLiteral("TAX INVOICE"), {});
        else
            titles(full ? QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี") : QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ"),
                   QStringLiteral("TAX INVOICE"));
    } else if (k == 2 && p == 2) {
        if (m_english)
            titles(QStringLiteral("RECEIPT/TAX INVOICE"), {});
        else
            titles(full ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ"),
                   QStringLiteral("RECEIPT/TAX INVOICE"));
    } else if (k == 2 && p == 0) {
        titles({}, {});
    } else {
        return;   // any other kind and purpose: the drawn layout unchanged
    }

    // footer by kind and purpose
    const QString s1 = m_english ? QStringLiteral("** Received above goods in good order and condition")
                                 : QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
    const QString s2 = m_english ? s1 : QStringLiteral("** รับคืนสินค้าตามรายการข้างบนนี้แล้ว");
    const QStringList c1 = m_english ? QStringList{"Receiver", "Delivered By", "Collector", "Manager"}
                                     : QStringList{"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้จัดการ"};
    const QStringList c2 = m_english ? QStringList{"Receiver", "Delivered By", "", "Manager"}
                                     : QStringList{"ผู้รับคืน", "ผู้ส่งคืน", "", "ผู้จัดการ"};
    auto signatures = [&](const QStringList &caps, bool collector) {
        for (int i = 0; i < 4; ++i) {
            setText(SignatureCaptions[i], caps[i]);
            const bool on = i != 2 || collector;
            show(SignatureCaptions[i], on);
            show(SignatureLines[i], on);
        }
    };
    auto vatCaption = [&](bool shown) {
        if (!shown)
            setText(QStringLiteral("QRLabel29"), {});
        show(QStringLiteral("TAX_RATE"), shown);
        show(QStringLiteral("QRLabel26"), shown);
    };
    auto payment = [&](bool shown) {
        showAll(PaymentBox, shown);
        if (shown && m_english) {
            setText(QStringLiteral("QRLabel32"), QStringLiteral("Being paid for"));
            setText(QStringLiteral("QRLabel33"), QStringLiteral("() Cash"));
            setText(QStringLiteral("QRLabel39"), QStringLiteral("() Credit Card"));
            setText(QStringLiteral("QRLabel34"), QStringLiteral("() Cashier Cheque ") + QString(104, QLatin1Char('.')));
            show(QStringLiteral("QRLabel35"), false);
        }
    };
    auto statement = [&](const QString &s) {
        setText(QStringLiteral("QRLabel48"), s);
        show(QStringLiteral("QRLabel48"), true);
    };
    if (k == 2 && p == 0) {
        show(QStringLiteral("TAX_RATE"), true);
        show(QStringLiteral("QRLabel26"), false);
        setText(QStringLiteral("QRLabel48"), {});
        show(QStringLiteral("QRLabel48"), false);
        showAll(SignatureCaptions, false);
        showAll(SignatureLines, false);
        payment(false);
        return;
    }
    vatCaption(!(k == 1 && (p == 1 || p == 2)));
    statement(p == 3 ? s2 : s1);
    signatures(p == 3 ? c2 : c1, p == 2);
    payment(p == 2);
}

void TfPrnDO8::applyStationery()
{
    if (m_line1 == QLatin1String("0")) {
        showAll(Frames, false);
        showAll(BoxCaptions, false);
        showAll(ColumnCaptions, false);
        showAll(TotalCaptions, false);
        show(QStringLiteral("QRLabel26"), false);
        showAll(SignatureLines, false);
        show(QStringLiteral("QRLabel1"), true);
        show(QStringLiteral("QRLabel27"), true);
        showAll(OfficeLines, true);
    } else if (m_line1 == QLatin1String("1")) {
        showAll(Frames, true);
        showAll(BoxCaptions, true);
        showAll(ColumnCaptions, true);
        showAll(TotalCaptions, true);
        show(QStringLiteral("QRLabel18"), true);
        show(QStringLiteral("QRLabel1"), true);
        show(QStringLiteral("QRLabel27"), true);
        showAll(OfficeLines, true);
    }
}

// Pre-printed document sets carry everything but the data.
void TfPrnDO8::applyDocumentSet()
{
    showAll(Frames, false);
    show(QStringLiteral("QRLabel1"), false);
    show(QStringLiteral("QRLabel27"), false);
    showAll(BoxCaptions, false);
    showAll(ColumnCaptions, false);
    showAll(TotalCaptions, false);
    showAll(SignatureLines, false);
    showAll(OfficeLines, true);
}

void TfPrnDO8::applyOfficeLines()
{
    const auto s = [this](const char *f) { return m_data.setting(QString::fromLatin1(f)); };
    setText(QStringLiteral("QRLabel20"), s("OF_NAME"));
    setText(QStringLiteral("QRLabel21"), s("OF_ADD1").trimmed() + QLatin1Char(' ') + s("OF_ADD2").trimmed()
                                             + QLatin1Char(' ') + s("OF_ADD4").trimmed() + QLatin1Char(' ')
                                             + s("OF_ZIP").trimmed() + QLatin1Char(' '));
    setText(QStringLiteral("QRLabel22"), OfficeContactLine(s("OF_TEL"), s("OF_FAX"), s("OF_EMAIL")));
    const QString taxId = s("OF_TAXID");
    setText(QStringLiteral("QRLabel30"), taxId.isEmpty() ? QString()
                                         : (m_english ? QStringLiteral("Tax Id.  ") : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ")) + taxId);
    show(QStringLiteral("QRLabel30"), true);
}

void TfPrnDO8::applyCustomerLines()
{
    const auto c = [this](const char *f) { return m_data.customerText(QString::fromLatin1(f)).trimmed(); };
    QString first = c("CUST_ADD1");
    if (!c("CUST_ADD2").isEmpty())
        first += QLatin1Char(' ') + c("CUST_ADD2");
    setText(QStringLiteral("QRLabel13"), first);
    QString second;
    if (!c("CUST_ADD4").isEmpty())
        second += QLatin1Char(' ') + c("CUST_ADD4");
    if (!c("CUST_ZIP").isEmpty())
        second += QLatin1Char(' ') + c("CUST_ZIP");
    if (!c("CUST_TEL").isEmpty())
        second += QStringLiteral(" Tel. ") + c("CUST_TEL");
    if (!c("CUST_FAX").isEmpty())
        second += QStringLiteral(" Fax. ") + c("CUST_FAX");
    setText(QStringLiteral("QRLabel18"), second);
}

// The logo file is read only when the setting shows it; a missing or unreadable file prints the
// document without the logo rather than stopping the printout.
void TfPrnDO8::applyLogo()
{
    ReportItem &logo = item(QStringLiteral("QRImage1"));
    ReportItem &name = item(QStringLiteral("QRLabel20"));
    bool shown = m_line4 != QLatin1String("0");
    if (shown) {
        const QImage img = LoadLogo();
        if (img.isNull()) {
            m_logoMissing = true;
            shown = false;
        } else {
            logo.image = img;
        }
    }
    logo.visible = shown;
    name.rect.moveLeft(px(shown ? 84 : 10));
}

void TfPrnDO8::applyTotals()
{
    const PrintRequest &r = m_request;
    setText(QStringLiteral("QRLabel56"), FormatPrintMoney(r.totalBeforeVat));
    setText(QStringLiteral("QRLabel55"), r.totalBillDiscount > Money() ? FormatPrintMoney(r.totalBillDiscount) : QString());
    setText(QStringLiteral("QRLabel59"), FormatPrintMoney(r.totalAfterDiscount));
    if (m_kind == 1 || m_kind == 3)
        setText(QStringLiteral("QRLabel54"), {});
    else if (m_kind == 2 || m_kind == 4 || m_kind == 0)
        setText(QStringLiteral("QRLabel54"), r.vatText);
    setText(QStringLiteral("QRLabel53"), r.amountDueText);
}

void TfPrnDO8::applyAmountInWords()
{
    m_amountText = m_request.grandTotal > Money()
        ? displaymask::formatNumber(m_request.amountDue.toString(4), QStringLiteral("#######0.00"))
        : QString();
    setText(QStringLiteral("QRLabel23"), AmountInWordsLabel(m_amountText));
}

void TfPrnDO8::bindHeader()
{
    for (const char *f : {"CUST_NO", "REF_ORDER", "INV_DATE", "SALE_NAME", "CUST_CRE", "DUE_DATE", "CUST_CARD"})
        setText(QString::fromLatin1(f), m_data.headerText(QString::fromLatin1(f)));
    setText(QStringLiteral("TAX_RATE"), displaymask::format(m_data.headerValue(QStringLiteral("TAX_RATE")),
                                                            QStringLiteral("0.####")));
    setText(QStringLiteral("CUST_NAME"), m_data.customerText(QStringLiteral("CUST_NAME")));
    setText(QStringLiteral("CUST_ATTN"), m_data.customerText(QStringLiteral("CUST_ATTN")));
}

void TfPrnDO8::QRBand2BeforePrint(ReportBand &band, bool &)
{
    ReportItem *second = band.item(QStringLiteral("QRLabel40"));
    ReportItem *third = band.item(QStringLiteral("QRLabel41"));
    second->visible = third->visible = false;
    band.heightMm = px(20);
    if (m_fgSn == QLatin1String("0"))
        return;
    // As stored: an all-blank text counts as a text.
    const QString a = band.form().text(QStringLiteral("ATTRIB"));
    const QString b = band.form().text(QStringLiteral("ATTRIB2"));
    if (!a.isEmpty() && !b.isEmpty()) {
        band.heightMm = px(64);
        second->text = a;
        third->text = b;
        second->visible = third->visible = true;
    } else if (!a.isEmpty() || !b.isEmpty()) {
        band.heightMm = px(44);
        second->text = a.isEmpty() ? b : a;
        second->visible = true;
    }
}

void TfPrnDO8::QRBand3BeforePrint(ReportBand &, bool &)
{
}
