#include "purchasing/purchaseheader.h"

#include "core/documentkind.h"
#include "core/columnsql.h"
#include "core/documentnumbering.h"
#include "core/headercolumns.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "purchasing/purchasekind.h"
#include "purchasing/purchasetotals.h"

namespace {

void bindHeader(Query &q, const PurchaseHeader &h)
{
    const QList<QVariant> values = {h.invNo,        h.ofNo,          h.retNo,          h.refBill,         h.pBill,
                                    h.invType,      h.invDate,       h.invTime,        h.warnDate,        h.retDate,
                                    h.custNo,       h.custName,      h.custCard,       h.saleNo,          h.saleName,
                                    h.refOrder,     h.taxRate.toSql(), h.total.toSql(), h.tax.toSql(),    h.sumTotal.toSql(),
                                    h.dueDate,      h.getBill,       h.fgBill,         h.getMoney,        h.fgMoney,
                                    h.moneyOk,      h.fgOk,          h.custCre,        h.custDisc.toSql(), h.earn.toSql(),
                                    h.discount.toSql(), h.fp,        h.fgEnd,          h.fgBye};
    ColumnSql::bind(q, tradeHeaderColumns(), QStringLiteral(":m_"), values);
}

} // namespace

QString PurchaseBillingKey(const QString &dueDate, const QString &invNo, const QString &custNo)
{
    return QStringLiteral("0") + dueDate.mid(8, 2) + dueDate.mid(3, 2) + invNo.mid(4, 1) + custNo;
}

PurchaseHeaderStore::PurchaseHeaderStore(const QSqlDatabase &db, int kind) : m_db(db), m_kind(kind) {}

QString PurchaseHeaderStore::seriesHead()
{
    if (m_head.isEmpty())
        m_head = DocumentNumbering::seriesHead(m_db, m_kind, &m_error);
    return m_head;
}

int PurchaseHeaderStore::count()
{
    const Dialect d = Dialect::of(m_db);
    Query q(m_db, QStringLiteral(" select count(*) as ct from %1 where %2 = :mHead")
                      .arg(docKindInfo(m_kind).headerTable, d.substr(QStringLiteral("inv_no"), 1, 5)));
    q.bind(QStringLiteral(":mHead"), seriesHead());
    if (!q.exec() || !q.next()) {
        m_error = q.errorText();
        return 0;
    }
    return qMax(0, q.value(0).toInt());
}

std::optional<QString> PurchaseHeaderStore::oneKey(const QString &where, const QString &order, const QString &key)
{
    const Dialect d = Dialect::of(m_db);
    const QString sql = d.limitSelect(QStringLiteral("inv_no from %1 where %2 = :mHead%3 order by inv_no %4")
                                          .arg(docKindInfo(m_kind).headerTable, d.substr(QStringLiteral("inv_no"), 1, 5),
                                               where, order),
                                      1);
    Query q(m_db, sql);
    q.bind(QStringLiteral(":mHead"), seriesHead());
    if (!key.isNull())
        q.bind(QStringLiteral(":mInv_No"), key);
    if (!q.exec()) {
        m_error = q.errorText();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

std::optional<QString> PurchaseHeaderStore::firstKey()
{
    return oneKey({}, QStringLiteral("asc"), {});
}

std::optional<QString> PurchaseHeaderStore::lastKey()
{
    return oneKey({}, QStringLiteral("desc"), {});
}

std::optional<QString> PurchaseHeaderStore::nextKey(const QString &current)
{
    return oneKey(QStringLiteral(" and inv_no > :mInv_No"), QStringLiteral("asc"), current);
}

std::optional<QString> PurchaseHeaderStore::priorKey(const QString &current)
{
    return oneKey(QStringLiteral(" and inv_no < :mInv_No"), QStringLiteral("desc"), current);
}

int PurchaseHeaderStore::positionOf(const QString &invNo)
{
    const Dialect d = Dialect::of(m_db);
    Query q(m_db, QStringLiteral(" select count(*) from %1 where %2 = :mHead and inv_no < :mInv_No")
                      .arg(docKindInfo(m_kind).headerTable, d.substr(QStringLiteral("inv_no"), 1, 5)));
    q.bind(QStringLiteral(":mHead"), seriesHead()).bind(QStringLiteral(":mInv_No"), invNo);
    if (!q.exec() || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool PurchaseHeaderStore::exists(const QString &invNo)
{
    Query q(m_db, QStringLiteral(" select inv_no from %1 where inv_no = :mInv_No").arg(docKindInfo(m_kind).headerTable));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    return q.exec() && q.next();
}

std::optional<PurchaseHeader> PurchaseHeaderStore::load(const QString &invNo)
{
    Query q(m_db, QStringLiteral(" select * from %1 where inv_no = :mInv_No").arg(docKindInfo(m_kind).headerTable));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    if (!q.exec()) {
        m_error = q.errorText();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    auto t = [&](const char *c) { return q.text(QLatin1String(c)); };
    auto m = [&](const char *c) { return Money::fromVariant(q.value(QLatin1String(c))); };
    PurchaseHeader h;
    h.invNo = t("inv_no");
    h.ofNo = t("of_no");
    h.retNo = t("ret_no");
    h.refBill = t("ref_bill");
    h.pBill = t("p_bill");
    h.invType = t("inv_type");
    h.invDate = t("inv_date");
    h.invTime = t("inv_time");
    h.warnDate = t("warn_date");
    h.retDate = t("ret_date");
    h.custNo = t("cust_no");
    h.custName = t("cust_name");
    h.custCard = t("cust_card");
    h.saleNo = t("sale_no");
    h.saleName = t("sale_name");
    h.refOrder = t("ref_order");
    h.taxRate = m("tax_rate");
    h.total = m("total");
    h.tax = m("tax");
    h.sumTotal = m("sum_total");
    h.dueDate = t("due_date");
    h.getBill = t("get_bill");
    h.fgBill = q.value(QStringLiteral("fg_bill")).toInt();
    h.getMoney = t("get_money");
    h.moneyOk = t("money_ok");
    h.fgMoney = q.value(QStringLiteral("fg_money")).toInt();
    h.fgOk = q.value(QStringLiteral("fg_ok")).toInt();
    h.custCre = t("cust_cre");
    h.custDisc = m("cust_disc");
    h.earn = m("earn");
    h.discount = m("discount");
    h.fp = t("fp");
    h.fgEnd = t("fg_end");
    h.fgBye = t("fg_bye");
    return h;
}

QList<PurchaseListRow> PurchaseHeaderStore::search(const QString &column, const QString &prefix)
{
    static const QStringList allowed = {QStringLiteral("inv_no"), QStringLiteral("inv_date"), QStringLiteral("cust_name")};
    const QString col = allowed.contains(column) ? column : QStringLiteral("inv_no");
    const Dialect d = Dialect::of(m_db);
    QString sql = QStringLiteral(" select inv_no , inv_date, cust_name from %1 where %2 = :mHead")
                      .arg(docKindInfo(m_kind).headerTable, d.substr(QStringLiteral("inv_no"), 1, 5));
    if (!prefix.isEmpty())
        sql += QStringLiteral(" and %1 like :mText").arg(col);
    sql += QStringLiteral(" order by %1, inv_no").arg(col);
    Query q(m_db, sql);
    q.bind(QStringLiteral(":mHead"), seriesHead());
    if (!prefix.isEmpty())
        q.bind(QStringLiteral(":mText"), prefix + QLatin1Char('%'));
    QList<PurchaseListRow> rows;
    if (!q.exec()) {
        m_error = q.errorText();
        return rows;
    }
    while (q.next())
        rows.append({q.text(0), q.text(1), q.text(2)});
    return rows;
}

bool PurchaseHeaderStore::seriesIsNew()
{
    Query q(m_db, QStringLiteral(" select %1 from que where que_id = 1").arg(DocumentNumbering::series(m_kind).queColumn));
    const QString last = q.exec() && q.next() ? q.text(0) : QString();
    return !DocumentNumbering::isUsable(seriesHead(), last);
}

bool PurchaseHeaderStore::writeHeader(const PurchaseHeader &h, bool insert)
{
    const QStringList &cols = tradeHeaderColumns();
    const QString prefix = QStringLiteral(":m_");
    const QString sql = insert ? ColumnSql::insert(docKindInfo(m_kind).headerTable, cols, prefix)
                               : QStringLiteral(" update %1 set %2 where inv_no = :m_inv_no")
                                     .arg(docKindInfo(m_kind).headerTable,
                                          ColumnSql::assignments(cols, prefix, QStringLiteral("inv_no")));
    Query q(m_db, sql);
    bindHeader(q, h);
    if (!q.exec()) {
        m_error = q.errorText();
        return false;
    }
    return true;
}

PurchaseHeaderStore::SaveResult PurchaseHeaderStore::saveNew(PurchaseHeader &header, const QString &firstCounter)
{
    const QString head = seriesHead();
    if (head.size() != 5)
        return SaveResult::Failed;
    Transaction tx(m_db);
    if (!tx.isActive()) {
        m_error = tx.errorText();
        return SaveResult::Failed;
    }
    const std::optional<QString> last = DocumentNumbering::readLast(m_db, m_kind, &m_error);
    if (!last)
        return SaveResult::Failed;
    QString number;
    if (DocumentNumbering::isUsable(head, *last)) {
        // Another user may have started the series meanwhile: continue it, drop the typed number.
        number = DocumentNumbering::nextAfter(head, *last);
    } else {
        if (firstCounter.isEmpty())
            return SaveResult::NeedFirstNumber;
        number = DocumentNumbering::firstNumber(head, firstCounter);
    }
    if (number.isEmpty())
        return SaveResult::BadNumber;
    PurchaseHeader h = header;
    h.invNo = number;
    h.pBill = PurchaseBillingKey(h.dueDate, number, h.custNo);
    if (!DocumentNumbering::store(m_db, m_kind, number, &m_error) || !writeHeader(h, true))
        return SaveResult::Failed;
    if (!tx.commit()) {
        m_error = tx.errorText();
        return SaveResult::Failed;
    }
    header = h;
    return SaveResult::Saved;
}

PurchaseHeaderStore::SaveResult PurchaseHeaderStore::saveEdit(PurchaseHeader &header, const QString &typeVat)
{
    Transaction tx(m_db);
    if (!tx.isActive()) {
        m_error = tx.errorText();
        return SaveResult::Failed;
    }
    PurchaseHeader h = header;
    PurchaseTotals totals;
    if (!PurchaseTotals::fromDatabase(m_db, m_kind, h.invNo, typeVat, h.custDisc, &totals, &m_error))
        return SaveResult::Failed;
    h.total = totals.sum;
    h.discount = totals.discount;
    h.tax = totals.vat;
    h.sumTotal = totals.grandTotal;
    h.pBill = PurchaseBillingKey(h.dueDate, h.invNo, h.custNo);
    if (!writeHeader(h, false))
        return SaveResult::Failed;
    if (!tx.commit()) {
        m_error = tx.errorText();
        return SaveResult::Failed;
    }
    header = h;
    return SaveResult::Saved;
}

bool PurchaseHeaderStore::hasLines(const QString &invNo)
{
    Query q(m_db, Dialect::of(m_db).limitSelect(
                      QStringLiteral("auto from %1 where inv_no = :mInv_No").arg(docKindInfo(m_kind).lineTable), 1));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    return q.exec() && q.next();
}

PurchaseHeaderStore::DeleteResult PurchaseHeaderStore::remove(const QString &invNo)
{
    Transaction tx(m_db);
    if (!tx.isActive()) {
        m_error = tx.errorText();
        return DeleteResult::Failed;
    }
    // Checked again inside the transaction: lines added by another user since the form loaded. A
    // check that could not run must not pass for "no lines": the lines would lose their header.
    Query lines(m_db, Dialect::of(m_db).limitSelect(
                          QStringLiteral("auto from %1 where inv_no = :mInv_No").arg(docKindInfo(m_kind).lineTable), 1));
    lines.bind(QStringLiteral(":mInv_No"), invNo);
    if (!lines.exec()) {
        m_error = lines.errorText();
        return DeleteResult::Failed;
    }
    if (lines.next())
        return DeleteResult::HasLines;
    Query del(m_db, QStringLiteral(" delete from %1 where inv_no = :mInv_No").arg(docKindInfo(m_kind).headerTable));
    del.bind(QStringLiteral(":mInv_No"), invNo);
    if (!del.exec()) {
        m_error = del.errorText();
        return DeleteResult::Failed;
    }
    if (!DocumentNumbering::resetAll(m_db, &m_error))
        return DeleteResult::Failed;
    if (!tx.commit()) {
        m_error = tx.errorText();
        return DeleteResult::Failed;
    }
    return DeleteResult::Deleted;
}
