/*
 * Deletes goods receipts and sales dated up to a cut-off and carries the stock of each product
 * forward as one new receipt. The cut-off is a Buddhist-era yyyymmdd text, compared with inv_date
 * in the same form. A caller validates the input with the refusal functions and can show count's
 * figures through confirmation; run does not repeat those checks. run works in one transaction:
 * number check, sums, new receipt, deletes, zeroed opening quantities, then the commit, so any
 * return before that leaves the work uncommitted.
 */
#include "core/datareduction.h"

#include "core/lang.h"
#include "core/systemsettings.h"
#include "core/tovifunc.h"
#include "core/valuetext.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlQuery>
#include <QSqlQueryModel>

#include <memory>
#include <optional>

namespace
{

// Lines per insert: well under the bound parameters a statement may carry (SQL Server 2,100).
int rowsPerInsert(const QSqlDatabase &db)
{
    // A line mentions twelve parameters (:n, the shared date, :a to :j), so 150 lines make at most
    // 1,800. Two more parameters per line would bring that to 2,100, so lower the batch size when
    // adding columns.
    return Dialect::of(db).isSqlServer() ? 150 : 500;
}

// SQL expression for inv_date as yyyymmdd, the form in which text order is date order: 25661231
// comes before 25670101. ensureDateIndexes indexes this same expression; the two must stay alike
// for the index to serve these filters.
QString dateKey(const QSqlDatabase &db)
{
    return Dialect::of(db).yyyymmdd(QStringLiteral("inv_date"));
}

// Returns false so that a caller can store the text and leave in one statement; a null error drops
// the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// Goods-receipt lines that go with their header although their own date does not put them on or
// before the cut-off (a carry-forward line of an earlier run has none): deleted by the header's
// number and date, so they are counted with it.
QString headerBoundLines(const QSqlDatabase &db)
{
    // The first test leaves out lines the plain date filter already takes, so the two results can
    // be added without taking a line twice. With cut-off 25661231, a line dated 25670105 under a
    // header dated 25661230 is found only here. The null test is needed because "not (null <= x)"
    // is null in SQL, not true.
    const Dialect d = Dialect::of(db);
    return QStringLiteral("(inv_date is null or not (%1 <= :mrInv_Date)) and inv_no in"
                          " (select h.inv_no from order0 h where %2 <= :mrInv_Date)")
        .arg(d.yyyymmdd(QStringLiteral("inv_date")), d.yyyymmdd(QStringLiteral("h.inv_date")));
}

// Adds to what the hash already holds instead of replacing it, so a second query over other lines
// of the same product completes its sum.
bool addSums(Query &q, const QString &cutoff, QHash<QString, Money> &out, QString *error)
{
    q.bind(QStringLiteral(":mrInv_Date"), cutoff);
    if (!q.exec())
        return fail(error, q.errorText());
    while (q.next())
        out[q.text(0)] += Money::fromVariant(q.value(1));
    return true;
}

// Quantity per product of the lines the run deletes: one grouped sum per table, and for the
// goods receipts the lines that go with their header.
bool sumByProduct(const QSqlDatabase &db, const QString &table, const QString &cutoff, QHash<QString, Money> &out,
                  QString *error)
{
    Query q(db, QStringLiteral(" select pro_no, sum(pro_qty) from %1 where %2 <= :mrInv_Date group by pro_no ")
                    .arg(table, dateKey(db)));
    if (!addSums(q, cutoff, out, error))
        return false;
    // run deletes invoice1 lines by their own date alone, so for sales the first sum is already
    // complete.
    if (table != QLatin1String("order1"))
        return true;
    Query bound(
        db,
        QStringLiteral(" select pro_no, sum(pro_qty) from order1 where %1 group by pro_no ").arg(headerBoundLines(db)));
    return addSums(bound, cutoff, out, error);
}

// SQLite's busy handler keeps no queue: tills that take the write lock between its polls can
// starve a waiter until its timeout. The run asks in short tries instead, keeps its progress
// display (and its Cancel) going between them and gives up after a bound with a message of its own.
constexpr int LockTryMs = 25;

// These are the texts SQLite gives for a busy database and a locked table. Any other text counts
// as a real failure and ends the waiting in run at once.
bool isLockError(const QString &text)
{
    return text.contains(QLatin1String("database is locked"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("database table is locked"), Qt::CaseInsensitive);
}

// Sets the connection's busy timeout for the life of the object, then puts the old one back.
class BusyTimeout
{
public:
    // The old timeout is read before the new one is set. If it cannot be read, m_old stays -1 and
    // nothing is put back later.
    BusyTimeout(const QSqlDatabase &db, int ms) : m_db(db)
    {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
            m_old = q.value(0).toInt();
        set(ms);
    }
    ~BusyTimeout() { restore(); }
    // Not copyable: two objects would each put a timeout back on the same connection.
    BusyTimeout(const BusyTimeout &) = delete;
    BusyTimeout &operator=(const BusyTimeout &) = delete;
    void restore()
    {
        // -1 means there is nothing to put back, so the destructor does no harm after an earlier
        // restore().
        if (m_old >= 0)
            set(m_old);
        m_old = -1;
    }

private:
    void set(int ms)
    {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
    }
    QSqlDatabase m_db;
    int m_old = -1;
};

} // namespace

// The balance column comes from the query as an empty text; no stock is worked out here. The
// parent owns the model, and without one the caller must delete it.
QSqlQueryModel *DataReduction::productModel(const QSqlDatabase &db, QObject *parent)
{
    auto *model = new QSqlQueryModel(parent);
    model->setQuery(QStringLiteral(" select pro_no, pro_name, '' as pro_stock from product order by pro_no "), db);
    model->setHeaderData(0, Qt::Horizontal, tr2(QStringLiteral("รหัสสินค้า"), QStringLiteral("Code")));
    model->setHeaderData(1, Qt::Horizontal, tr2(QStringLiteral("ชื่อสินค้า"), QStringLiteral("Name")));
    model->setHeaderData(2, Qt::Horizontal, tr2(QStringLiteral("คงเหลือ"), QStringLiteral("Balance")));
    return model;
}

// Turns "31/12/2566" into "25661231". Only the length and the two slashes are checked, so letters
// or a day 45 pass through; cutoffRefusal catches those, and the empty result as well.
QString DataReduction::cutoffKey(const QString &thaiDate)
{
    const QString t = thaiDate.trimmed();
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/')
        return {};
    return t.mid(6, 4) + t.mid(3, 2) + t.left(2);
}

QString DataReduction::confirmation(const ReductionCounts &c, const QString &thaiDate, const QString &number)
{
    // Each arg call fills the lowest marker still left, so the calls below must keep the order of
    // %1 to %7, and both languages must use all seven.
    return tr2(QStringLiteral("จะลบข้อมูลที่ลงวันที่ถึง %1 ออกจากระบบอย่างถาวร\n"
                              "ใบนำเข้า %2 ใบ (%3 รายการ)\nใบจำหน่าย %4 ใบ (%5 รายการ)\n"
                              "และยกยอดคงเหลือสินค้า %6 รายการเข้าใบนำเข้าเลขที่ %7\n"
                              "ต้องการดำเนินการต่อ หรือไม่ ?"),
               QStringLiteral("Documents dated up to %1 will be deleted for good:\n"
                              "goods receipts %2 (%3 lines)\nsales %4 (%5 lines)\n"
                              "and the stock of %6 products carried forward as goods receipt %7.\n"
                              "Continue ?"))
        .arg(thaiDate)
        .arg(c.receipts)
        .arg(c.receiptLines)
        .arg(c.sales)
        .arg(c.saleLines)
        .arg(c.products)
        .arg(number);
}

// Any setting other than "1", an empty one included, gives "3".
QString DataReduction::kindDigit(const QString &haveVat)
{
    return haveVat.trimmed() == QLatin1String("1") ? QStringLiteral("4") : QStringLiteral("3");
}

// Prefix "ABCD" and digit "4" give "ABCD4000001". There is no counter: the same prefix and digit
// give the same number again, and run refuses it while an earlier receipt with it is still stored.
QString DataReduction::carryForwardNumber(const QString &prefix, const QString &digit)
{
    return prefix.trimmed() + digit.trimmed() + QStringLiteral("000001");
}

// An empty result means the cut-off is acceptable; otherwise it is the text to show.
QString DataReduction::cutoffRefusal(const QString &cutoff, const QDate &today)
{
    const QString bad = tr2(QStringLiteral("วันที่ตัดข้อมูลต้องเป็น ปปปปดดวว 8 หลัก (พ.ศ.) และเป็นวันที่ก่อนวันนี้"),
                            QStringLiteral("The cut-off date must be 8 digits yyyymmdd (Buddhist era) before today"));
    if (cutoff.size() != 8)
        return bad;
    // Only the digits 0 to 9 pass, so the conversions below cannot fail.
    for (QChar c : cutoff)
        if (c < u'0' || c > u'9')
            return bad;
    // The Buddhist year runs 543 ahead: 25661231 becomes 31 December 2023. A day that does not
    // exist, such as 25660230, gives an invalid QDate.
    const QDate date(cutoff.left(4).toInt() - 543, cutoff.mid(4, 2).toInt(), cutoff.mid(6, 2).toInt());
    // Today itself is refused too: the carry-forward receipt is dated today, and a cut-off of
    // today would make run delete it along with the old documents.
    if (!date.isValid() || date >= today)
        return bad;
    return {};
}

QString DataReduction::prefixRefusal(const QString &prefix)
{
    // The text is judged as typed. A blank at either end would be trimmed by carryForwardNumber
    // and leave the number a character short.
    if (prefix.size() != 4 || prefix.contains(u' '))
        return QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
    if (ValueText::hasControl(prefix))
        return SystemSettings::controlRefusal();
    return {};
}

LineTax DataReduction::lineTax(Money amount, Money rate, const QString &haveVat, const QString &vatType)
{
    // Without VAT, or with a rate of zero or less, there is no tax and the total is the amount
    // itself.
    if (haveVat != QLatin1String("1") || rate <= Money())
        return {Money(), amount};
    // Type "1" means the amount already contains the tax: 107 at 7 percent gives net 100, tax 7
    // and total 107. Taking the tax as the difference makes net and tax add up to the amount
    // exactly.
    if (vatType == QLatin1String("1")) {
        // amount / ((100 + rate) / 100), exact to four decimals
        const Money net = Money::withoutVat(amount, rate, 4);
        return {amount - net, amount};
    }
    // For other types the tax comes on top: 100 at 7 percent gives tax 7 and total 107.
    const Money tax = Money::percentOf(amount, rate, 4);
    return {tax, amount + tax};
}

// -1 means the query failed, which keeps a failure apart from an empty product table.
qint64 DataReduction::productCount(const QSqlDatabase &db)
{
    Query p(db);
    if (!p.exec(QStringLiteral(" select count(*) from product ")) || !p.next())
        return -1;
    return p.value(0).toLongLong();
}

// Gives the figures the user confirms, so its filters must match the deletes in run. After a
// failure some counters may already be set.
bool DataReduction::count(const QSqlDatabase &db, const QString &cutoff, ReductionCounts &c, QString *error)
{
    const QString key = dateKey(db);
    const struct {
        const char *table;
        qint64 *target;
    } tables[] = {
        {"order0", &c.receipts}, {"order1", &c.receiptLines}, {"invoice", &c.sales}, {"invoice1", &c.saleLines}};
    for (const auto &t : tables) {
        Query q(db,
                QStringLiteral(" select count(*) from %1 where %2 <= :mrInv_Date ").arg(QLatin1String(t.table), key));
        q.bind(QStringLiteral(":mrInv_Date"), cutoff);
        if (!q.exec() || !q.next())
            return fail(error, q.errorText());
        *t.target = q.value(0).toLongLong();
    }
    // Adds the lines that fall with their header. This must follow the loop, which assigns
    // receiptLines instead of adding to it.
    Query bound(db, QStringLiteral(" select count(*) from order1 where %1 ").arg(headerBoundLines(db)));
    bound.bind(QStringLiteral(":mrInv_Date"), cutoff);
    if (!bound.exec() || !bound.next())
        return fail(error, bound.errorText());
    c.receiptLines += bound.value(0).toLongLong();
    Query p(db);
    if (!p.exec(QStringLiteral(" select count(*) from product ")) || !p.next())
        return fail(error, p.errorText());
    c.products = p.value(0).toLongLong();
    return true;
}

// Indexes the date expression used by the filters, with the product and quantity that the grouped
// sums read.
bool DataReduction::ensureDateIndexes(const QSqlDatabase &db, QString *error)
{
    const Dialect d = Dialect::of(db);
    if (d.kind() != DbKind::SQLite && d.kind() != DbKind::PostgreSQL)
        return true; // SQL Server indexes inv_date itself in its schema
    for (const char *table : {"order1", "invoice1"}) {
        const QString name = QStringLiteral("ix_%1_inv_date_ymd").arg(QLatin1String(table));
        // The index is looked up by name alone, so one already there is kept even if its
        // definition here changes; a new definition needs a new name. The names are lower case, as
        // PostgreSQL stores unquoted ones.
        Query exists(db, d.kind() == DbKind::PostgreSQL
                             ? QStringLiteral("select count(*) from pg_indexes where indexname = :n")
                             : QStringLiteral("select count(*) from sqlite_master where type = 'index' and name = :n"));
        exists.bind(QStringLiteral(":n"), name);
        if (!exists.exec() || !exists.next())
            return fail(error, exists.errorText());
        if (exists.value(0).toLongLong() > 0)
            continue;
        Query q(db);
        if (!q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ix_%1_inv_date_ymd ON %1 (%2, pro_no, pro_qty)")
                        .arg(QLatin1String(table), d.yyyymmdd(QStringLiteral("inv_date")))))
            return fail(error, q.errorText());
    }
    return true;
}

DataReduction::Outcome DataReduction::run(const QSqlDatabase &db, const ReductionRequest &r,
                                          const ReportProgress &progress, QString *error)
{
    // A caller may pass no error, yet failed() below reads the text to tell a lock from other
    // failures, so there must be somewhere to keep it.
    QString own;
    if (!error)
        error = &own;
    // Optional, so that each try can replace the transaction of the one before.
    std::optional<Transaction> begun;
    if (Dialect::of(db).kind() == DbKind::SQLite) {
        // Lives only for this block: once the transaction has begun, the connection has its old
        // timeout back for the long statements that follow.
        BusyTimeout shortTries(db, LockTryMs);
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // emplace destroys the failed attempt before it starts the next.
            begun.emplace(db);
            if (begun->isActive())
                break;
            if (!isLockError(begun->errorText())) {
                fail(error, begun->errorText());
                return Outcome::Failed;
            }
            // Tested after a try, so a wait of 0 ms still makes one attempt.
            if (waited.elapsed() >= r.lockWaitMs)
                return Outcome::Busy;
            // Runs after each failed try, so the user can cancel while waiting for the lock.
            if (!reportStep(progress, 0))
                return Outcome::Cancelled;
        }
    } else {
        // Other databases get a single attempt, without the retry loop.
        begun.emplace(db);
        if (!begun->isActive()) {
            fail(error, begun->errorText());
            return Outcome::Failed;
        }
    }
    Transaction &t = *begun;
    // From here on a lock met is no data error either.
    auto failed = [&]() { return error && isLockError(*error) ? Outcome::Busy : Outcome::Failed; };
    const QString key = dateKey(db);
    Query products(db);
    if (!products.exec(QStringLiteral(" select count(*) from product ")) || !products.next()) {
        fail(error, products.errorText());
        return failed();
    }
    // Without products there is nothing to carry forward, so the run ends here and old documents
    // stay, whatever their date.
    if (products.value(0).toLongLong() == 0)
        return Outcome::NothingToDo;
    products.finish();

    // The number is checked before anything is deleted: a clash must not cost the documents.
    for (const char *table : {"order0", "order1"}) {
        // Both tables are checked, since lines already stored under this number would mix with the
        // new ones. A document that this run would itself delete also blocks the number, because
        // the check comes first.
        Query used(db, QStringLiteral(" select count(*) from %1 where inv_no = :mInv_No ").arg(QLatin1String(table)));
        used.bind(QStringLiteral(":mInv_No"), r.number);
        if (!used.exec() || !used.next()) {
            fail(error, used.errorText());
            return failed();
        }
        if (used.value(0).toLongLong() != 0)
            return Outcome::NumberInUse;
    }

    QHash<QString, Money> bought, sold;
    // The sums must be taken before the deletes, which remove the very lines they add up.
    if (!sumByProduct(db, QStringLiteral("order1"), r.cutoff, bought, error) ||
        !sumByProduct(db, QStringLiteral("invoice1"), r.cutoff, sold, error))
        return failed();
    if (!reportStep(progress, 0))
        return Outcome::Cancelled;

    // The header's own totals and tax stay 0; the carried amounts stand only in its lines.
    Query header(
        db, QStringLiteral(
                " insert into order0 (inv_no, of_no, inv_date, ref_order, cust_cre, money_ok, fp, fg_end, fg_bye,"
                " tax_rate, total, tax, sum_total, fg_bill, fg_money, fg_ok, cust_disc, earn, discount,"
                " ret_no, ref_bill, p_bill, inv_type, inv_time, warn_date, ret_date, cust_no, cust_name, cust_card,"
                " cust_birth, sale_no, sale_name, due_date, get_bill, get_money)"
                " values (:mInv_No, '1', :mInv_Date, :mRef_Order, :mCust_Cre, '0', '0', '0', '0',"
                " 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
                " '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '')"));
    header.bind(QStringLiteral(":mInv_No"), r.number)
        .bind(QStringLiteral(":mInv_Date"), FormatThaiDate(r.today))
        .bind(QStringLiteral(":mRef_Order"), QStringLiteral("ปรับ Stock"))
        .bind(QStringLiteral(":mCust_Cre"), QStringLiteral("สด"));
    if (!header.exec()) {
        fail(error, header.errorText());
        return failed();
    }

    // Stock at the cut-off: opening quantity + bought - sold, lines of every stk_post and lot.
    Query list(db);
    // The columns are read by position below, 0 for pro_no up to 6 for cut_stock, so a change of
    // order here must be made there too.
    if (!list.exec(QStringLiteral(" select pro_no, pro_name, pro_unit, pro_total, pro_bprice, tax_rate, cut_stock"
                                  " from product order by pro_no "))) {
        fail(error, list.errorText());
        return failed();
    }
    // The QVariant members pass the product's values on as read; the Money members are those used
    // in the calculation.
    struct Line {
        QVariant proNo, name, unit, cutStock;
        Money rate, qty, unitPrice, price, tax, total;
    };
    const int rowsPerBatch = rowsPerInsert(db);
    QList<Line> batch;
    qint64 done = 0;
    // One prepared statement serves every full batch; only the last, shorter one needs its own.
    auto insertSql = [](int rowsInBatch) {
        // Each row numbers its own parameters: row 2 has :n2 and :a2 to :j2, while the date is
        // shared by all rows. flush binds by the same scheme.
        QStringList rows;
        for (int i = 0; i < rowsInBatch; ++i)
            rows << QStringLiteral("(:n%1, :mInv_Date, :a%1, :b%1, :c%1, :d%1, :e%1, :f%1, :g%1, :h%1, :i%1, :j%1,"
                                   " 2, 0, 0, 0, 0, '', '', '', '', '', '')")
                        .arg(i);
        // A line takes its header's date, so a later run deletes and counts it with its header.
        return QStringLiteral(" insert into order1 (inv_no, inv_date, pro_no, pro_name, pro_unit, tax_rate, cut_stock,"
                              " pro_qty, unit_price, price, tax, total, stk_post, earn, discount, s_price, fg_bill,"
                              " cust_no, attrib, attrib2, warn_date, v_status, p_bill) values ") +
               rows.join(QStringLiteral(", "));
    };
    std::unique_ptr<Query> fullBatch;
    auto flush = [&]() -> bool {
        // Nothing to write counts as success. This happens at the last call when the products fill
        // whole batches, such as 300 products at 150 a batch.
        if (batch.isEmpty())
            return true;
        std::unique_ptr<Query> partial;
        Query *ins = nullptr;
        if (batch.size() == rowsPerBatch) {
            if (!fullBatch)
                fullBatch = std::make_unique<Query>(db, insertSql(rowsPerBatch));
            ins = fullBatch.get();
        } else {
            // A statement's row count is fixed in its text, so a shorter batch cannot use the full
            // one. partial keeps this statement alive until flush returns.
            partial = std::make_unique<Query>(db, insertSql(int(batch.size())));
            ins = partial.get();
        }
        ins->bind(QStringLiteral(":mInv_Date"), FormatThaiDate(r.today));
        // Binds each parameter again for each batch, so the reused statement carries no value over
        // from the batch before.
        for (int i = 0; i < batch.size(); ++i) {
            const Line &l = batch[i];
            const QString n = QString::number(i);
            ins->bind(QStringLiteral(":n") + n, r.number)
                .bind(QStringLiteral(":a") + n, l.proNo)
                .bind(QStringLiteral(":b") + n, l.name)
                .bind(QStringLiteral(":c") + n, l.unit)
                .bind(QStringLiteral(":d") + n, l.rate.toSql())
                .bind(QStringLiteral(":e") + n, l.cutStock)
                .bind(QStringLiteral(":f") + n, l.qty.toSql())
                .bind(QStringLiteral(":g") + n, l.unitPrice.toSql())
                .bind(QStringLiteral(":h") + n, l.price.toSql())
                .bind(QStringLiteral(":i") + n, l.tax.toSql())
                .bind(QStringLiteral(":j") + n, l.total.toSql());
        }
        if (!ins->exec())
            return fail(error, ins->errorText());
        // Counted only after the insert worked, so progress shows lines written, not lines read.
        done += batch.size();
        batch.clear();
        return true;
    };
    bool cancelled = false;
    while (list.next()) {
        Line l;
        const QString proNo = list.text(0);
        l.proNo = list.value(0);
        l.name = list.value(1);
        l.unit = list.value(2);
        l.cutStock = list.value(6);
        l.rate = Money::fromVariant(list.value(5));
        // Opening 10, bought 50 and sold 35 give 25. A product without documents up to the cut-off
        // is missing from both hashes and keeps its opening quantity. Zero and negative stock get
        // a line too, so no product is left out.
        l.qty = Money::fromVariant(list.value(3)) + bought.value(proNo) - sold.value(proNo);
        l.unitPrice = Money::fromVariant(list.value(4));
        // The stock is valued at the product's pro_bprice; the tax below is worked out on that
        // value.
        l.price = l.unitPrice * l.qty;
        const LineTax tax = lineTax(l.price, l.rate, r.haveVat, r.vatType);
        l.tax = tax.tax;
        l.total = tax.total;
        batch << l;
        if (batch.size() == rowsPerBatch) {
            if (!flush())
                return failed();
            // Progress and cancelling are handled once per full batch, not per product.
            if (!reportStep(progress, done)) {
                cancelled = true;
                break;
            }
        }
    }
    if (cancelled)
        return Outcome::Cancelled;
    // Writes the remaining products, fewer than a full batch.
    if (!flush())
        return failed();
    // Ends the select on product before that table is updated further down.
    list.finish();

    // The new carry-forward is dated today, after the cut-off, so these deletes leave it. The lines
    // that go with their header first, while the headers are still there to name them.
    const QString deletes[] = {
        QStringLiteral(" delete from order1 where %1 ").arg(headerBoundLines(db)),
        QStringLiteral(" delete from order0 where %1 <= :mrInv_Date ").arg(key),
        QStringLiteral(" delete from order1 where %1 <= :mrInv_Date ").arg(key),
        QStringLiteral(" delete from invoice where %1 <= :mrInv_Date ").arg(key),
        QStringLiteral(" delete from invoice1 where %1 <= :mrInv_Date ").arg(key),
    };
    // Receipts go by their header's date or their own, sales lines by their own alone;
    // sumByProduct and count follow the same split and must change together with this list.
    for (const QString &sql : deletes) {
        Query del(db, sql);
        del.bind(QStringLiteral(":mrInv_Date"), r.cutoff);
        if (!del.exec()) {
            fail(error, del.errorText());
            return failed();
        }
        // Cancelling is still possible after a delete, as nothing has been committed yet.
        if (!reportStep(progress, done))
            return Outcome::Cancelled;
    }
    Query zero(db);
    // The opening quantity now stands in the carry-forward line. Left in place it would count
    // twice: opening 10 plus a carried 25 would show 35 instead of 25.
    if (!zero.exec(QStringLiteral(" update product set pro_total = 0 "))) {
        fail(error, zero.errorText());
        return failed();
    }
    // The last point at which the user can cancel.
    if (!reportStep(progress, done))
        return Outcome::Cancelled;
    // A lock met at the commit is reported as Busy by failed(), like one met earlier.
    if (!t.commit()) {
        fail(error, t.errorText());
        return failed();
    }
    return Outcome::Done;
}

// number is used only for NumberInUse and error only for Failed.
QString DataReduction::message(Outcome outcome, const QString &number, const QString &error)
{
    switch (outcome) {
    case Outcome::Done:
        return QStringLiteral("ปรับฐานข้อมูลเรียบร้อยแล้ว ...");
    case Outcome::NothingToDo:
        return tr2(QStringLiteral("ไม่มีข้อมูลสินค้า ไม่มีรายการที่ต้องปรับ..."),
                   QStringLiteral("No products: nothing to reduce..."));
    case Outcome::NumberInUse:
        return tr2(QStringLiteral("เลขที่ %1 มีอยู่แล้ว กรุณาเปลี่ยนหมวดนำหน้าใหม่ ข้อมูลยังไม่ถูกลบ"),
                   QStringLiteral("Number %1 is already used; choose another prefix. Nothing was deleted."))
            .arg(number);
    case Outcome::Busy:
        return tr2(QStringLiteral("ฐานข้อมูลกำลังถูกใช้งานจากเครื่องอื่น (เช่น เครื่องขายหน้าร้าน) ตัดข้อมูลไม่ได้ในตอนนี้ "
                                  "ข้อมูลยังไม่มีการเปลี่ยนแปลง กรุณาปิดการขายที่เครื่องอื่นแล้วลองใหม่อีกครั้ง"),
                   QStringLiteral("The database is in use on other workstations (such as the tills), so the data "
                                  "cannot be reduced now. Nothing was changed; stop selling there and try again."));
    case Outcome::Cancelled:
        return tr2(QStringLiteral("ยกเลิกการตัดข้อมูลแล้ว ข้อมูลไม่มีการเปลี่ยนแปลง"),
                   QStringLiteral("Cancelled: nothing was changed."));
    case Outcome::Failed:
        // Leaves the switch for the general failure text below, which adds the database's own
        // message on a second line when there is one.
        break;
    }
    return QStringLiteral("ไม่สามารถลบฐานข้อมูลนำเข้าและจำหน่ายออกจากระบบได้...") +
           (error.isEmpty() ? QString() : QStringLiteral("\n") + error);
}
