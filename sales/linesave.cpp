/*
 * Adds, changes or deletes one line of a trade document and brings the header totals into step
 * within the same transaction. A save checks the product and its stock, computes the line amounts,
 * writes the line, reprices its mixed-item group when asked and then totals the lines; a removal
 * deletes first and ends the same way. The order matters: repricing works on stored lines, so
 * totals are taken after it, and the header is written before the commit. One row reader fills
 * both the grid rows and the input of the totals, so the two come from the same data.
 */
#include "sales/linesave.h"

#include "core/columnsql.h"
#include "core/documentkind.h"
#include "core/mixpricing.h"
#include "core/pricelevels.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/documentheader.h"
#include "sales/salesmessages.h"

#include <QHash>
#include <QSqlQuery>

std::optional<DocumentTotals> DocumentTotalsStore::compute(const QSqlDatabase &db, int kind, const QString &number,
                                                           const QString &typeVat, Money billDiscount, Money deposit,
                                                           QString *error)
{
    const auto lines = TotalsLine::read(db, docKindInfo(kind).lineTable, number, error);
    if (!lines)
        return std::nullopt;
    return DocumentTotals::compute(kind, typeVat, *lines, billDiscount, deposit);
}

// Opens no transaction of its own, so a caller that has changed lines runs it inside its own, as
// remove() does, to store lines and header together. When the header write fails the result is
// nullopt, although the totals were computed.
std::optional<DocumentTotals> DocumentTotalsStore::rewrite(const QSqlDatabase &db, int kind, const QString &number,
                                                           const QString &typeVat, Money billDiscount, Money deposit,
                                                           QString *error)
{
    const auto t = compute(db, kind, number, typeVat, billDiscount, deposit, error);
    if (!t || !DocumentHeaderStore::writeTotals(db, kind, number, t->net, t->billDiscount, t->vat, t->grand, error))
        return std::nullopt;
    return t;
}

namespace
{

// The grid's columns, then what the totals take besides (tax_rate).
const QString &lineColumns()
{
    // The order is fixed by the readers: takeLine() picks columns by position and save() takes
    // auto from position 8. tax_rate must stay right after the nine grid columns, and the flag
    // column of writeSql() follows it.
    static const QString c =
        QStringLiteral("pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, discount, price, auto, tax_rate");
    return c;
}
constexpr int kGridColumns = 9;

// The lines statement of a document: lineColumns() in the order entered.
QString linesSql(const QString &table)
{
    return QStringLiteral(" select %1 from %2 where inv_no = :mInv_No order by auto ").arg(lineColumns(), table);
}

// One row of lineColumns() (and a flag column after them, when asked): its grid values and its
// totals line.
void takeLine(const Query &q, DocumentLineRows *rows, QList<TotalsLine> *totals)
{
    QList<QVariant> row;
    row.reserve(kGridColumns);
    for (int i = 0; i < kGridColumns; ++i)
        row << q.value(i);
    // Positions 3, 5 and 6 are pro_qty, unit_price and discount. tax_rate is read from the query
    // because the grid row stops at auto. This comes before the row is moved into the list below.
    totals->append({Money::fromVariant(row.at(3)), Money::fromVariant(row.at(5)), Money::fromVariant(row.at(6)),
                    Money::fromVariant(q.value(kGridColumns))});
    rows->append(std::move(row));
}

// Appends to both lists without clearing them, so callers pass empty ones. A document with no
// lines gives true and empty lists; false means that the statement failed.
bool readLines(const QSqlDatabase &db, const QString &table, const QString &number, DocumentLineRows *rows,
               QList<TotalsLine> *totals, QString *error)
{
    Query q(db, linesSql(table));
    q.bind(QStringLiteral(":mInv_No"), number);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    while (q.next())
        takeLine(q, rows, totals);
    return true;
}

} // namespace

std::optional<DocumentLineRows> LineSave::lineRows(const QSqlDatabase &db, int kind, const QString &number,
                                                   QString *error)
{
    DocumentLineRows rows;
    QList<TotalsLine> totals;
    if (!readLines(db, docKindInfo(kind).lineTable, number, &rows, &totals, error))
        return std::nullopt;
    return rows;
}

// Repricing gets its amounts through a callback to LineAmounts::compute(), so a repriced line is
// rounded and taxed exactly like one that save() writes.
MixPricing::Outcome LineSave::ApplyMixPricing(const QSqlDatabase &db, int kind, const QString &typeVat,
                                              const QString &docNumber, const QString &group)
{
    MixPricing::Request r;
    r.kind = kind;
    r.docNumber = docNumber;
    r.group = group;
    // The sale form's own line arithmetic, as its line save stores a line.
    r.amounts = [kind, typeVat](Money qty, Money unit, Money discount, Money rate) {
        const LineAmounts a = LineAmounts::compute(kind, typeVat, qty, unit, discount, rate);
        return LineMoney{a.price, a.tax, a.total};
    };
    return MixPricing::ApplyMixPricing(db, r);
}

namespace
{

const QStringList &editColumns()
{
    // Drops the first column by position, so saleColumns() must keep inv_no first; otherwise an
    // edit would leave out some other column and write the document number.
    static const QStringList c = DocumentLine::saleColumns().mid(1);
    return c;
}

// The line's insert or update, made once per table and form. withLines: the insert in the WITH of
// the document's lines statement, its own row flagged 1 in the column after lineColumns().
QString writeSql(const Dialect &d, const QString &table, bool adding, bool withLines)
{
    // Each thread has its own cache, so no lock is needed. The key includes the dialect's
    // returning text besides table and form, which keeps statements apart when one thread works
    // with databases of different dialects.
    static thread_local QHash<QString, QString> texts;
    const QString key =
        table + (adding ? u'+' : u'-') + (withLines ? u'w' : u'.') + d.returning(QStringLiteral("auto"));
    auto it = texts.constFind(key);
    if (it != texts.cend())
        return *it;
    const QStringList &cols = adding ? DocumentLine::saleColumns() : editColumns();
    const QString write = ColumnSql::insertOrUpdate(adding, table, cols, QStringLiteral(":p"), QString(),
                                                    QStringLiteral("auto = :mAuto"));
    QString sql;
    // The outer select sees the table as it was before the insert in the WITH, so the new row is
    // missing there and union all adds it from written. A document with two stored lines thus
    // gives three rows, one of them flagged 1.
    if (withLines)
        sql = QStringLiteral("with written as (%1 returning %2) select %2, 1 from written union all select %2, 0 "
                             "from %3 where inv_no = :mInv_No order by auto")
                  .arg(write, lineColumns(), table);
    else
        sql = write + (adding ? d.returning(QStringLiteral("auto")) : QString());
    return *texts.insert(key, sql);
}

} // namespace

LineSave::Result LineSave::save(const QSqlDatabase &db, const LineSaveInput &in)
{
    Result res;
    const bool adding = in.mode != EditMode::Edit;
    const bool sale = docKindInfo(in.kind).isStockSale();
    DocumentLine l = in.line;
    const bool nonStock = !in.nonStockName.trimmed().isEmpty();
    if (!nonStock && l.pro_no.trimmed().isEmpty()) {
        res.status = Status::NoProduct;
        res.message = SalesMsg::noProduct();
        return res;
    }

    // Opened before the stored line and the product are read, so that the product lock and the
    // stock check still hold when the line is written.
    Transaction tx(db);
    if (!tx.isActive()) {
        res.error = tx.errorText();
        res.message = SalesMsg::saveLocked();
        return res;
    }
    auto fail = [&res](const QString &err) {
        res.status = Status::Failed;
        res.error = err;
        res.message = SalesMsg::saveLocked();
        return res;
    };
    const Dialect d = Dialect::of(db);
    const QString table = docKindInfo(in.kind).lineTable;

    // The stored line being changed.
    Money oldQty;
    if (!adding) {
        // The update further down matches on auto alone, so this read is what ties the line to the
        // document: an id belonging to another document ends here as a failure.
        Query o(
            db,
            QStringLiteral(" select pro_no, pro_qty from %1 where auto = :mAuto and inv_no = :mInv_No ").arg(table));
        o.bind(QStringLiteral(":mAuto"), l.autoId).bind(QStringLiteral(":mInv_No"), in.docNumber);
        if (!o.exec())
            return fail(o.errorText());
        if (!o.next())
            return fail(QStringLiteral("line %1 not found").arg(l.autoId));
        // An edit keeps its product, because the old quantity is given back to the stock of that
        // same product below. Changing a line to a non-stock item is let through.
        if (!nonStock && o.text(0) != l.pro_no) {
            res.status = Status::OtherProduct;
            res.message = SalesMsg::otherProductOnEdit();
            return res;
        }
        oldQty = Money::fromVariant(o.value(1));
    }

    if (nonStock) {
        // There is no product row to fill these, so values left over from the caller are blanked.
        // The repricing below then gets an empty group.
        l.pro_no.clear();
        l.pro_mix.clear();
        l.pro_name = in.nonStockName;
        l.cut_stock.clear();
    } else {
        // The product row, locked so that two users selling the last unit wait for each other.
        Query p(db, QStringLiteral(
                        " select pro_no, CUT_STOCK, pro_mix, pro_total from product%1 where pro_no = :mPro_No%2 ")
                        .arg(d.lockHint(), d.forUpdate()));
        p.bind(QStringLiteral(":mPro_No"), l.pro_no);
        if (!p.exec())
            return fail(p.errorText());
        if (!p.next()) {
            res.status = Status::ProductNotFound;
            res.message = SalesMsg::productNotFound();
            return res;
        }
        l.pro_no = p.text(0);
        const QString cut = p.text(1).trimmed();
        // Any value but "1", a blank one included, is stored as "0" and skips the stock check.
        l.cut_stock = cut == QLatin1String("1") ? cut : QStringLiteral("0");
        const Money opening = Money::fromVariant(p.value(3));
        p.finish();
        if (sale && l.cut_stock == QLatin1String("1")) {
            QString err;
            const auto rem = StockBalance::remainingWithOpening(db, l.pro_no, l.attrib, opening, &err);
            if (!rem)
                return fail(err);
            // The stored line already counts against the stock, so an edit adds its old quantity
            // back: with 2 remaining and 3 on the old line, a new quantity of 5 passes and 6 is
            // refused. For a new line oldQty stays zero.
            if (*rem + oldQty < l.pro_qty) {
                res.status = Status::NotEnough;
                res.message = SalesMsg::notEnough();
                return res;
            }
        }
    }

    l.inv_no = in.docNumber;
    l.v_status = in.typeVat;
    l.stk_post = sale ? Money::fromInt(1) : Money::fromInt(4);
    // Price, tax and total are computed here from the other fields; whatever the caller put in
    // them is overwritten.
    const LineAmounts a = LineAmounts::compute(in.kind, in.typeVat, l.pro_qty, l.unit_price, l.discount, l.tax_rate);
    l.price = a.price;
    l.tax = a.tax;
    l.total = a.total;

    l.of_no = in.branch;
    l.inv_date = in.docDate;
    l.inv_time = in.docTime;
    l.cust_no = in.customerNo;
    // An update keeps the line's document: every column but inv_no.
    const QStringList &cols = adding ? DocumentLine::saleColumns() : editColumns();
    // A new line that no repricing follows is written by the statement that reads the document's
    // lines for the totals (PostgreSQL); elsewhere the lines are read after the write.
    const bool writeWithLines = adding && in.autoMix != QLatin1String("1") && d.writesInWith();
    DocumentLineRows rows;
    QList<TotalsLine> totalsLines;
    {
        Query w(db, writeSql(d, table, adding, writeWithLines));
        l.bind(w, cols, QStringLiteral(":p"));
        if (!adding)
            w.bind(QStringLiteral(":mAuto"), l.autoId);
        if (writeWithLines)
            w.bind(QStringLiteral(":mInv_No"), in.docNumber);
        if (!w.exec())
            return fail(w.errorText());
        if (writeWithLines) {
            while (w.next()) {
                takeLine(w, &rows, &totalsLines);
                // The flag follows tax_rate, at position 10. It is the only way to tell the new
                // line from the others, and its auto becomes the saved id.
                if (w.value(kGridColumns + 1).toInt() == 1)
                    res.autoId = w.value(8).toLongLong();
            }
        } else if (!adding) {
            res.autoId = l.autoId;
        } else if (!d.returning(QStringLiteral("auto")).isEmpty()) {
            // The key comes from the insert's own returned row where the dialect offers that,
            // otherwise from the driver's last insert id.
            res.autoId = w.next() ? w.value(0).toLongLong() : 0;
        } else {
            res.autoId = w.lastInsertId().toLongLong();
        }
    }

    QString err;
    // Runs after the write so that the group's quantity includes this line, and before the lines
    // are read, since it can change their prices. On an edit too, the group is the one just read
    // from the product row.
    if (in.autoMix == QLatin1String("1")) {
        const MixPricing::Outcome mix = ApplyMixPricing(db, in.kind, in.typeVat, in.docNumber, l.pro_mix);
        if (!mix.ok)
            return fail(mix.error);
    }
    if (!writeWithLines && !readLines(db, table, in.docNumber, &rows, &totalsLines, &err))
        return fail(err);
    const DocumentTotals totals =
        DocumentTotals::compute(in.kind, in.typeVat, totalsLines, in.billDiscount, in.deposit);
    // The discount stored is the one the totals worked out, not the typed in.billDiscount.
    if (!DocumentHeaderStore::writeTotals(db, in.kind, in.docNumber, totals.net, totals.billDiscount, totals.vat,
                                          totals.grand, &err))
        return fail(err);
    if (!tx.commit())
        return fail(tx.errorText());
    // Totals and lines are filled in only once the commit has succeeded. autoId is set earlier, so
    // it means a saved line only together with Ok.
    res.status = Status::Ok;
    res.totals = totals;
    res.lines = std::move(rows);
    res.message = SalesMsg::lineSaved();
    return res;
}

LineSave::Result LineSave::remove(const QSqlDatabase &db, int kind, const QString &typeVat, const QString &docNumber,
                                  qint64 autoId, Money billDiscount, Money deposit, const QString &autoMix)
{
    Result res;
    auto failed = [&res](const QString &err) {
        res.status = Status::Failed;
        res.error = err;
        res.message = SalesMsg::lineDeleteFailed();
        return res;
    };
    Transaction tx(db);
    if (!tx.isActive())
        return failed(tx.errorText());
    const QString table = docKindInfo(kind).lineTable;
    // The group of the line that goes: its remaining lines are repriced for the smaller quantity.
    Query g(db, QStringLiteral(" select pro_mix from %1 where auto = :mAuto and inv_no = :mInv_No ").arg(table));
    // Must come before the delete, as the group is known only from the row itself.
    g.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), docNumber);
    if (!g.exec())
        return failed(g.errorText());
    const QString group = g.next() ? g.text(0) : QString(); // a line gone already has nothing to reprice
    g.finish();
    Query q(db, QStringLiteral(" delete from %1 where auto = :mAuto and inv_no = :mInv_No ").arg(table));
    q.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), docNumber);
    // Deleting no row is not an error: the totals are still rewritten and the result is Ok.
    if (!q.exec())
        return failed(q.errorText());
    if (autoMix == QLatin1String("1")) {
        const MixPricing::Outcome mix = ApplyMixPricing(db, kind, typeVat, docNumber, group);
        if (!mix.ok)
            return failed(mix.error);
    }
    QString err;
    // Reads the lines that remain, at their new prices, inside this transaction. Unlike save(), no
    // line list is handed back, so a grid has to be refreshed through lineRows().
    const auto totals = DocumentTotalsStore::rewrite(db, kind, docNumber, typeVat, billDiscount, deposit, &err);
    if (!totals)
        return failed(err);
    if (!tx.commit())
        return failed(tx.errorText());
    res.status = Status::Ok;
    res.totals = *totals;
    res.message = SalesMsg::lineDeleted();
    return res;
}
