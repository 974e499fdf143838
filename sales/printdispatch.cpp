/*
 * Turns a print button, the layout code of the settings and the customer's layout options into the
 * name of the print form to create; nothing is printed here. chooseTradePrint deals with a
 * quotation's own document first and sends everything else to cell, which parses the code and
 * consults the options only for codes 1 and 12. The result carries the document kind and the
 * purpose whatever the outcome. The deposit form is chosen apart from that table, by customer
 * option alone.
 */
#include "sales/printdispatch.h"

#include "core/documentkind.h"
#include "core/lang.h"
#include "printforms/printformtext.h"
#include "printforms/printrequest.h"

#include <QStringList>

namespace
{

const QString DO8 = QStringLiteral("TfPrnDO8");

// Trims each piece, so "layout1-b, set-a" gives two options that can be matched exactly, case
// included. Empty pieces are dropped before the trimming, so a piece made only of spaces stays as
// an empty option.
QStringList options(const QString &customerLayouts)
{
    QStringList out;
    for (const QString &o : customerLayouts.split(u',', Qt::SkipEmptyParts))
        out << o.trimmed();
    return out;
}

TradePrintChoice form(const QString &cls, const QString &flag = {}, const QString &counting = {})
{
    TradePrintChoice c;
    c.outcome = TradePrintChoice::Outcome::Print;
    c.formClass = cls;
    c.itemCodeFlag = flag;
    c.countingClass = counting;
    return c;
}

TradePrintChoice message()
{
    TradePrintChoice c;
    c.outcome = TradePrintChoice::Outcome::Message;
    return c;
}

// One row of the layout table: receipt, delivery order / tax invoice, document set.
TradePrintChoice cell(PrintPurpose purpose, const QString &line5, const QStringList &opts)
{
    const bool set = purpose == PrintPurpose::DocumentSet;
    const bool delivery = purpose == PrintPurpose::Document;
    bool ok = false;
    const int code = line5.trimmed().toInt(&ok);
    // Accepts only the plain decimal form: " 10 " is read as 10, but "01" parses to 1, differs
    // from "1" and gives Nothing, as do empty text and letters.
    if (!ok || line5.trimmed() != QString::number(code))
        return {};
    switch (code) {
    case 0:
        return form(QStringLiteral("TfprnDO4s"), QStringLiteral("1"));
    case 1:
        // The option outranks the standard form for all three purposes. Without it, only the
        // document set leaves the item code flag empty.
        if (opts.contains(QStringLiteral("layout1-b")))
            return form(QStringLiteral("TfPrnDO8b"), QStringLiteral("1"));
        return form(DO8, set ? QString() : QStringLiteral("1"));
    case 2:
        return form(QStringLiteral("TfprnDO4s"), QStringLiteral("0"));
    case 3:
        return delivery ? form(DO8, QStringLiteral("0")) : form(QStringLiteral("TfPrnDO9"));
    case 4:
        return form(QStringLiteral("TfPrnSTORE9s"));
    case 5:
        return form(QStringLiteral("TfPrnSTORE8"));
    case 6:
        return set ? message() : form(QStringLiteral("TfPos_Slip_Detail"));
    case 7:
        return set ? message() : form(QStringLiteral("TfPos_Slip_Sum"));
    // The page layout does the counting for every purpose. Only the document set then prints with
    // another class.
    case 8: {
        const QString page = QStringLiteral("TfPrnDO8Xnew_page");
        return form(set ? QStringLiteral("TfPrnDO8Xnew") : page, {}, page);
    }
    case 9:
        return form(QStringLiteral("TfPrnDO8new"), delivery ? QStringLiteral("0") : QString());
    case 10:
        if (delivery)
            return form(QStringLiteral("TfprnDO4sf_page"), {}, QStringLiteral("TfprnDO4sf_page"));
        return form(QStringLiteral("TfprnDO4sf"));
    case 11:
        return form(QStringLiteral("TfPrnDO8b"));
    case 12:
        // Without its option the document set ends in the message, while the delivery and receipt
        // branches below end in Nothing.
        if (set)
            return opts.contains(QStringLiteral("set-a")) ? form(QStringLiteral("TfPrnNalvo8new")) : message();
        if (delivery) {
            // Tried from top to bottom, so an installation with both delivery-a and delivery-c
            // gets the delivery-a form.
            const std::pair<const char *, const char *> layouts[] = {{"delivery-a", "TfPrnDO89_Taluga"},
                                                                     {"delivery-b", "TfPrnDO8new_Wendrik"},
                                                                     {"delivery-c", "TfPrnDODunmoor8Xnew"}};
            for (const auto &[opt, cls] : layouts)
                if (opts.contains(QLatin1String(opt)))
                    return form(QLatin1String(cls));
            return {};
        }
        return opts.contains(QStringLiteral("receipt-custom"))
                   ? form(QStringLiteral("TfprnDO4s_cus"), QStringLiteral("1"))
                   : TradePrintChoice{};
    // Negative codes such as "-1" pass the parsing above and end here with the unknown ones.
    default:
        return {};
    }
}

} // namespace

TradePrintChoice chooseTradePrint(int formKind, PrintPurpose purpose, const QString &line5,
                                  const QString &customerLayouts)
{
    const bool quotation = docKindInfo(formKind).isQuotation();
    TradePrintChoice c;
    // Only this button is special for a quotation: its receipt and document set go through the
    // table and keep alwaysPreview false.
    if (quotation && purpose == PrintPurpose::Document) {
        // Quotations have their own layout whatever the layout code says.
        c = form(QStringLiteral("TfPrnQUO3"));
        c.alwaysPreview = true;
    } else {
        c = cell(purpose, line5, options(customerLayouts));
    }
    // The document set is a tax invoice's.
    c.documentKind = purpose == PrintPurpose::DocumentSet ? int(DocKind::SaleTaxInvoice) : formKind;
    // Assigned after the branches because each of them replaces c as a whole.
    c.purpose = purpose;
    return c;
}

QString TradePrintChoice::printClass() const
{
    return formClass;
}

QString TradePrintChoice::countingPrintClass() const
{
    return countingClass;
}

QString tradePrintNotSupportedMessage()
{
    return QStringLiteral("ไม่รองรับการทำงานนี้...");
}

QString depositPrintClass(const QString &customerLayouts)
{
    return CustomerLayoutCode(QStringLiteral("loan"), customerLayouts) ? QStringLiteral("TfPrn_Loan")
                                                                       : QStringLiteral("TfPrnEARN8");
}

QString depositNotSavedMessage()
{
    return tr2(QStringLiteral("ยอดเงินมัดจำยังไม่ได้บันทึก กรุณาบันทึกก่อนพิมพ์ใบรับมัดจำ..."),
               QStringLiteral("The deposit is not saved yet: please save before printing the deposit receipt..."));
}
