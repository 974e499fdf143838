/*
 * Turns a quotation into a new sale document. The list and lookup methods find quotations of the
 * kind that belongs to the form, headerInput prepares the header from the customer and salesperson
 * records, and save runs the header save with a callback that copies the lines. The callback is
 * needed because each copied line takes its number, date, time and customer from the header being
 * saved, which it receives as an argument. Amounts are carried over from the quotation, while
 * expiry dates are worked out anew from the current day.
 */
#include "sales/quotationtransfer.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/tovifunc.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/row.h"

#include <QSqlField>

namespace
{

// Returns false so that a bool method can store the text and leave in one statement. A null error
// simply drops the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

// Gives 0 for a form kind without a matching quotation kind; quotation() tests for that before it
// loads anything.
int QuotationTransfer::sourceKind(int formKind)
{
    const std::optional<DocKind> q = docKindInfo(formKind).quotationKind;
    return q ? int(*q) : 0;
}

// listTable joins the names in this order, so a name's position here is also its column position
// in the result.
const QStringList &QuotationTransfer::listColumns()
{
    static const QStringList c = {QStringLiteral("inv_no"),    QStringLiteral("cust_no"),  QStringLiteral("cust_name"),
                                  QStringLiteral("inv_date"),  QStringLiteral("inv_time"), QStringLiteral("tax_rate"),
                                  QStringLiteral("total"),     QStringLiteral("discount"), QStringLiteral("tax"),
                                  QStringLiteral("sum_total"), QStringLiteral("sale_no")};
    return c;
}

QString QuotationTransfer::listTable(const QSqlDatabase &db, int formKind)
{
    // The kind digit comes from the form's kind, never from what a user typed.
    const QString digit = QString::number(sourceKind(formKind));
    // A bracketed select with an alias, to stand where a query expects a table name. SQL counts
    // characters from 1, so position 5 is the same character that quotation() reads with mid(4,
    // 1).
    return QStringLiteral("(select %1 from quotation where %2 = '%3') query_quotation")
        .arg(listColumns().join(QStringLiteral(", ")), Dialect::of(db).substr(QStringLiteral("inv_no"), 5, 1), digit);
}

std::optional<DocumentHeaderRecord> QuotationTransfer::quotation(const QSqlDatabase &db, int formKind,
                                                                 const QString &number, QString *error)
{
    const int source = sourceKind(formKind);
    // With source kind 7, "ABCD7001" passes and "ABCD8001" is refused. A refusal leaves error
    // untouched, so a caller cannot rely on finding a text there whenever the result is empty.
    if (source == 0 || number.mid(4, 1) != QString::number(source))
        return std::nullopt;
    return DocumentHeaderStore::load(db, source, number, error);
}

// A customer or salesperson that no longer exists is not a failure: customer stays unset or
// staffName stays empty. Only a failed query gives nullopt.
std::optional<QuotationTransfer::Party> QuotationTransfer::party(const QSqlDatabase &db,
                                                                 const DocumentHeaderRecord &quotation, QString *error)
{
    Party p;
    Query c(db, QStringLiteral("select cust_no, cust_name, cust_attn, cust_card, cust_group, cust_disc, "
                               "cust_add1, cust_add2, cust_add4, cust_zip ,cust_tel, cust_fax, cust_cre from customer "
                               "where cust_no = :mCust_No"));
    c.bind(QStringLiteral(":mCust_No"), quotation.cust_no);
    if (!c.exec()) {
        fail(error, c.errorText());
        return std::nullopt;
    }
    if (c.next()) {
        // The form's customer loader reads the fields in capitals, whatever the driver returns.
        const QSqlRecord rec = c.record();
        QSqlRecord upper;
        for (int i = 0; i < rec.count(); ++i) {
            QSqlField f(rec.fieldName(i).toUpper());
            f.setValue(c.value(i));
            upper.append(f);
        }
        p.customer = upper;
    }
    Query s(db, QStringLiteral("select sale_no, sale_name from sale where sale_no = :mSale_No"));
    s.bind(QStringLiteral(":mSale_No"), quotation.sale_no);
    QString err;
    bool ok = true;
    // An empty result can mean no row or a failed query; ok tells the two apart.
    if (const auto row = fetchOne(s, &err, &ok))
        p.staffName = row->text(QStringLiteral("sale_name"));
    else if (!ok) {
        fail(error, err);
        return std::nullopt;
    }
    return p;
}

// Name, card, discount and credit term come from the customer's present record, not from the
// quotation. If that record is gone, these fields keep their defaults and the input is still
// returned.
std::optional<HeaderSaveInput> QuotationTransfer::headerInput(const QSqlDatabase &db, int formKind,
                                                              const DocumentHeaderRecord &quotation, const QDate &today,
                                                              QString *error)
{
    const auto p = party(db, quotation, error);
    if (!p)
        return std::nullopt;
    HeaderSaveInput in;
    in.kind = formKind;
    in.mode = EditMode::Add;
    in.record.inv_type = QString::number(formKind);
    in.dateText = FormatThaiDate(today);
    in.salesName = p->staffName;
    if (p->customer) {
        const QSqlRecord &c = *p->customer;
        in.customerNo = c.value(QStringLiteral("CUST_NO")).toString();
        in.customerName = c.value(QStringLiteral("CUST_NAME")).toString();
        in.customerCard = c.value(QStringLiteral("CUST_CARD")).toString();
        in.customerDiscount = Money::fromVariant(c.value(QStringLiteral("CUST_DISC")));
        in.termText = c.value(QStringLiteral("CUST_CRE")).toString();
    }
    return in;
}

// Starts from an empty line instead of a copy of the source, so a field not assigned here keeps
// its default and does not carry over the quotation's value. A new column that must survive the
// transfer has to be added here.
DocumentLine QuotationTransfer::copiedLine(const DocumentLine &source, int formKind, const DocumentHeaderRecord &header,
                                           const QString &branch, const QString &typeVat, const QDate &today)
{
    DocumentLine l;
    l.inv_no = header.inv_no;
    l.of_no = branch;
    l.inv_date = header.inv_date;
    l.inv_time = header.inv_time;
    l.cust_no = header.cust_no;
    l.pro_no = source.pro_no;
    l.pro_name = source.pro_name;
    l.pro_mix = source.pro_mix;
    l.attrib = source.attrib;
    l.attrib2 = source.attrib2;
    l.pro_qty = source.pro_qty;
    l.pro_unit = source.pro_unit;
    l.unit_price = source.unit_price;
    l.earn = source.earn;
    const QString start = FormatThaiDate(today);
    // The quotation line's warn_date is read as a period counted from today. Text that cannot be
    // converted gives today's date and does not stop the transfer.
    try {
        l.warn_date = ExpiryDateForPeriod(start, source.warn_date.trimmed());
    } catch (const ConversionError &) {
        l.warn_date = start;
    }
    l.discount = source.discount;
    l.v_status = typeVat;
    // The price is worked out again from quantity, unit price and discount, whereas tax and total
    // below are copied.
    l.price = Money::netOfDiscount(source.pro_qty, source.unit_price, source.discount, 4);
    l.s_price = source.s_price;
    l.fg_bill = 0;
    l.p_bill.clear();
    // The quotation's own amounts: a quotation of the VAT series keeps its VAT whatever the shop
    // is registered for now.
    l.tax_rate = source.tax_rate;
    l.tax = source.tax;
    l.total = source.total;
    l.cut_stock = source.cut_stock;
    // As the form's own line save: a sale line takes stock, a quotation line does not.
    l.stk_post = docKindInfo(formKind).isQuotation() ? Money::fromInt(4) : Money::fromInt(1);
    return l;
}

bool QuotationTransfer::CopyQuotationLine(const QSqlDatabase &db, int formKind, const DocumentLine &source,
                                          const DocumentHeaderRecord &header, const QString &branch,
                                          const QString &typeVat, const QDate &today, QString *error)
{
    const QStringList cols = DocumentLine::saleColumns();
    const DocumentLine l = copiedLine(source, formKind, header, branch, typeVat, today);
    // One column list yields both the names and the placeholders: columns a and b give "(a,b)
    // values (:pa,:pb)". The prefix passed to bind must therefore stay ":p".
    Query w(db, QStringLiteral(" insert into %1 (%2) values (:p%3)")
                    .arg(docKindInfo(formKind).lineTable, cols.join(u','), cols.join(QStringLiteral(",:p"))));
    l.bind(w, cols, QStringLiteral(":p"));
    if (!w.exec())
        return fail(error, w.errorText());
    return true;
}

// Stops at the first line that fails. It opens no transaction of its own, so undoing the lines
// already written is up to the caller. A quotation without lines counts as copied.
bool QuotationTransfer::copyLines(const QSqlDatabase &db, int formKind, const QString &quotationNo,
                                  const DocumentHeaderRecord &header, const QString &branch, const QString &typeVat,
                                  const QDate &today, QString *error)
{
    Query q(db, QStringLiteral("select * from quotation1 where inv_no = :mInv_No order by auto "));
    q.bind(QStringLiteral(":mInv_No"), quotationNo);
    if (!q.exec())
        return fail(error, q.errorText());
    // All rows are fetched before the first insert, so reading and writing do not alternate on the
    // connection.
    QList<DocumentLine> lines;
    while (q.next())
        lines << DocumentLine::fromRow(Row(q.record()));
    for (const DocumentLine &source : lines)
        if (!CopyQuotationLine(db, formKind, source, header, branch, typeVat, today, error))
            return false;
    return true;
}

HeaderSaveInput::Conversion QuotationTransfer::conversion(const QSqlDatabase &db, int formKind,
                                                          const DocumentHeaderRecord &quotation, const QString &branch,
                                                          const QString &typeVat)
{
    HeaderSaveInput::Conversion c;
    // The header amounts are the quotation's own, in step with copiedLine, which keeps the tax and
    // total of each line.
    c.tax_rate = quotation.tax_rate;
    c.total = quotation.total;
    c.discount = quotation.discount;
    c.tax = quotation.tax;
    c.sum_total = quotation.sum_total;
    const QString number = quotation.inv_no;
    // Captures by value because the callback runs after this method has returned. The day is read
    // when the lines are written, not when the callback is made.
    c.writeLines = [db, formKind, number, branch, typeVat](const DocumentHeaderRecord &header, QString *error) {
        return copyLines(db, formKind, number, header, branch, typeVat, Clock::today(), error);
    };
    return c;
}

// Takes the input by value, so the mode and callback set here do not reach the caller's copy.
HeaderSave::Result QuotationTransfer::save(const QSqlDatabase &db, HeaderSaveInput in,
                                           const DocumentHeaderRecord &quotation, const QString &branch)
{
    in.mode = EditMode::Add;
    in.ConvertingQuotation = conversion(db, in.kind, quotation, branch, in.typeVat);
    bool linesFailed = false;
    // Copied out before the wrapper takes its place; a wrapper that called the member itself would
    // call itself without end.
    const auto writeLines = in.ConvertingQuotation->writeLines;
    // Wrapped to learn whether the line copy was what failed. The flag is captured by reference,
    // so this callback must not outlive the method.
    in.ConvertingQuotation->writeLines = [&linesFailed, writeLines](const DocumentHeaderRecord &header,
                                                                    QString *error) {
        linesFailed = !writeLines(header, error);
        return !linesFailed;
    };
    HeaderSave::Result r = HeaderSave::save(db, in);
    // NeedsFirstNumber is handed back unchanged, without the failure messages added below.
    if (r.status == HeaderSave::Status::Ok || r.status == HeaderSave::Status::NeedsFirstNumber)
        return r;
    // A failed line copy replaces the messages of the header save with its own; after other
    // failures those messages stay.
    if (linesFailed)
        r.messages = QStringList{linesFailedMessage()};
    r.messages << notDoneMessage();
    return r;
}

QString QuotationTransfer::checkStockMessage()
{
    return QStringLiteral("ตรวจสอบจำนวนสินค้าคงเหลือ ให้เพียงพอ   ก่อนจะดำเนินการต่อไป....");
}

QString QuotationTransfer::noQuotationMessage()
{
    return QStringLiteral("ไม่มีรายการให้ดำเนินการ...");
}

QString QuotationTransfer::numberMessage()
{
    return QStringLiteral("จบออกรหัส : ");
}

QString QuotationTransfer::doneMessage()
{
    return QStringLiteral(" โอนใบเสนอราคา เป็นใบขาย เรียบร้อยแล้ว....");
}

// save adds this last to a failed result, after the more specific messages.
QString QuotationTransfer::notDoneMessage()
{
    return QStringLiteral("ไม่สามารถดำเนินการได้...");
}

QString QuotationTransfer::linesFailedMessage()
{
    return QStringLiteral("Error  Not Process...");
}
