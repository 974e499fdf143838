#include "reports/stockcost.h"

#include "core/purchasecost.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/sideconnection.h"
#include "platform/db/transaction.h"
#include "reports/reportsql.h"

#include <future>
#include <list>
#include <memory>
#include <string_view>
#include <vector>

namespace
{

// "attrib" of a line as a key part: null and empty are the same lot.
QString lotOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

QString lotCondition(const QString &lot)
{
    return lot.isEmpty() ? QStringLiteral(" and (attrib = '' or attrib is null)")
                         : QStringLiteral(" and attrib = :mAttrib");
}

// Products named by the filter: the figures of a run limited to one product name read only
// the keys of the products that carry that name (bound as :mName).
QString productFilter(const StockCostParams &p)
{
    if (p.productName.isEmpty())
        return {};
    return QStringLiteral(" and pro_no in (select pro_no from order1 where pro_name = :mName)");
}

} // namespace

Money StockCostFigures::remaining(const QString &proNo, const QString &lot) const
{
    const QString k = key(proNo, lot);
    return received.value(k) - sold.value(k);
}

Money StockCostFigures::unitCost(const QString &proNo, const QString &lot) const
{
    if (!lot.isEmpty())
        return lotPrice.value(key(proNo, lot));
    return average.value(proNo);
}

QStringList StockCost::groupFields()
{
    return {QStringLiteral("pro_no"),      QStringLiteral("inv_no"),     QStringLiteral("pro_name"),
            QStringLiteral("attrib"),      QStringLiteral("pro_qty"),    QStringLiteral("pro_unit"),
            QStringLiteral("unit_price"),  QStringLiteral("pro_sprice"), QStringLiteral("m_unit_price"),
            QStringLiteral("m_pro_total"), QStringLiteral("m_cost")};
}

QStringList StockCost::costFields()
{
    return {QStringLiteral("pro_no"),       QStringLiteral("pro_name"),   QStringLiteral("attrib"),
            QStringLiteral("inv_no"),       QStringLiteral("pro_unit"),   QStringLiteral("unit_price"),
            QStringLiteral("m_unit_price"), QStringLiteral("pro_sprice"), QStringLiteral("pro_sp2"),
            QStringLiteral("pro_sp3"),      QStringLiteral("pro_sp4"),    QStringLiteral("pro_sp5"),
            QStringLiteral("m_pro_total"),  QStringLiteral("m_sum_price")};
}

QStringList StockCost::workFields()
{
    return {QStringLiteral("pro_no"),   QStringLiteral("pro_name"),     QStringLiteral("attrib"),
            QStringLiteral("pro_unit"), QStringLiteral("m_unit_price"), QStringLiteral("m_pro_total"),
            QStringLiteral("m_cost")};
}

Money StockCost::RemainingQuantity(const QString &proNo, const QString &lot, QString *error) const
{
    return StockBalance::remaining(m_db, proNo, lot, error).value_or(Money());
}

Money StockCost::PlainItemPurchasePrice(const QString &proNo, QString *error) const
{
    Query q(m_db);
    q.prepare(QStringLiteral("select unit_price from order1 where pro_no = :mPro_No") + lotCondition({}) +
              QStringLiteral(" order by auto"));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return {};
    }
    return q.next() ? Money::fromVariant(q.value(0)) : Money();
}

Money StockCost::UnitCost(const QString &proNo, const QString &lot, QString *error) const
{
    if (lot.isEmpty())
        return PurchaseCost::average(m_db, proNo, PurchaseCost::Discount::Ignored, error).value_or(Money());
    // A lot bought on several lines takes the price of its first line.
    Query q(m_db);
    q.prepare(QStringLiteral("select unit_price from order1 where pro_no = :mPro_No") + lotCondition(lot) +
              QStringLiteral(" order by auto"));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    q.bind(QStringLiteral(":mAttrib"), lot);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return {};
    }
    return q.next() ? Money::fromVariant(q.value(0)) : Money();
}

QString StockCost::groupSql(const StockCostParams &p, DbKind kind)
{
    QString inner = QStringLiteral("select min(auto) as first_auto from order1");
    if (!p.productName.isEmpty())
        inner += QStringLiteral(" where pro_name = :mName");
    inner += QStringLiteral(" group by pro_no, coalesce(attrib, '')");
    QString sql =
        QStringLiteral("select l.pro_no, l.inv_no, l.pro_name, l.attrib, l.pro_qty, l.pro_unit, l.unit_price, "
                       "l.pro_sprice from order1 l");
    // SQLite fetches the first lines through the list of their keys, in key order; a join would
    // fetch them in the order of the groups, reading the table at random. A server hashes the
    // table for the join instead.
    if (kind == DbKind::SQLite)
        sql += QStringLiteral(" where l.auto in (") + inner + u')';
    else
        sql += QStringLiteral(" inner join (") + inner + QStringLiteral(") f on f.first_auto = l.auto");
    // A group without lot may have a NULL lot on its first line: it sorts as the empty lot, ahead
    // of the lots, on every database (PostgreSQL puts NULL last, SQLite and SQL Server first).
    switch (p.order) {
    case StockCostParams::ByName:
        sql += QStringLiteral(" order by l.pro_name, l.pro_no, coalesce(l.attrib, '')");
        break;
    case StockCostParams::ByCode:
    case StockCostParams::ByQuantity:
        sql += QStringLiteral(" order by l.pro_no, coalesce(l.attrib, '')");
        break;
    }
    return sql;
}

bool StockCost::readSold(const QSqlDatabase &db, const StockCostParams &p, QHash<QString, Money> &sold, QString *error)
{
    // A statement of its own, not one kept for the connection: the side connection may outlive
    // its database (dropped by a test), and a kept statement would then fail to be freed.
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("select pro_no, attrib, sum(pro_qty) from invoice1 where stk_post = 1") +
                   productFilter(p) + QStringLiteral(" group by pro_no, attrib"))) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    if (!p.productName.isEmpty())
        q.bindValue(QStringLiteral(":mName"), p.productName);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    while (q.next())
        sold[StockCostFigures::key(q.value(0).toString(), lotOf(q.value(1)))] += Money::fromVariant(q.value(2));
    // A fetch cut short (a connection lost on the way) is a failure, not fewer sales.
    if (q.lastError().type() != QSqlError::NoError) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

bool StockCost::readReceived(const QSqlDatabase &db, const StockCostParams &p, StockCostFigures &f, QString *error)
{
    // One pass over the goods-received lines gives both what each key received (its stock-moving
    // lines) and what each product's lines without lot cost (all of them): they are grouped by
    // product, lot, price, whether the line moves stock and whether it has a lot (as the database
    // compares). Sums of four-decimal quantities are exact on every database, so the parts add up
    // to the sums taken whole. Every line is read: in stored order, unless a product is named
    // (then the index finds its lines).
    const QString moving = QStringLiteral("case when stk_post = 2 then 1 else 0 end");
    const QString plain = QStringLiteral("case when attrib = '' or attrib is null then 1 else 0 end");
    Query q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select pro_no, attrib, unit_price, ") + moving + QStringLiteral(", ") + plain +
              QStringLiteral(", sum(pro_qty) from order1") +
              (p.productName.isEmpty() ? Dialect::of(db).tableScan() : QString()) + QStringLiteral(" where 1 = 1") +
              productFilter(p) + QStringLiteral(" group by pro_no, attrib, unit_price, ") + moving +
              QStringLiteral(", ") + plain);
    if (!p.productName.isEmpty())
        q.bind(QStringLiteral(":mName"), p.productName);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    QHash<QString, WeightedAverage> sums;
    while (q.next()) {
        const QString proNo = q.text(0);
        const Money qty = Money::fromVariant(q.value(5));
        if (q.value(3).toInt() == 1)
            f.received[StockCostFigures::key(proNo, lotOf(q.value(1)))] += qty;
        if (q.value(4).toInt() == 1)
            sums[proNo].add(qty, Money::fromVariant(q.value(2)));
    }
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        f.average.insert(it.key(), it.value().value());

    // The price of a lot is that of its first receipt.
    Query l(db);
    l.setForwardOnly(true);
    l.prepare(QStringLiteral("select l.pro_no, l.attrib, l.unit_price from order1 l inner join (select min(auto) as "
                             "first_auto from order1 where attrib <> ''") +
              productFilter(p) + QStringLiteral(" group by pro_no, attrib) f on f.first_auto = l.auto"));
    if (!p.productName.isEmpty())
        l.bind(QStringLiteral(":mName"), p.productName);
    if (!l.exec()) {
        if (error)
            *error = l.errorText();
        return false;
    }
    while (l.next())
        f.lotPrice.insert(StockCostFigures::key(l.text(0), lotOf(l.value(1))), Money::fromVariant(l.value(2)));
    return true;
}

bool StockCost::run(const StockCostParams &p, ResultTable &groups, ResultTable &costView, StockCostTotals &totals,
                    const ReportProgress &progress, QString *error, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    groups.setFields(groupFields());
    costView.setFields(costFields());
    totals = {};
    auto fail = [&](bool wasCancel) {
        groups.clearRows();
        costView.clearRows();
        totals = {};
        if (cancelled)
            *cancelled = wasCancel;
        return false;
    };

    // The sold sums read every sale line, which takes about as long as the group statement and
    // the receipts together: they are read on a second connection meanwhile.
    auto sold = std::make_shared<QHash<QString, Money>>();
    std::future<bool> soldRead =
        SideConnection::seesSameData(m_db)
            ? SideConnection::run(m_db, [sold, p](const QSqlDatabase &db) { return readSold(db, p, *sold, nullptr); })
            : std::future<bool>();
    StockCostFigures f;
    if (!readReceived(m_db, p, f, error))
        return fail(false);
    if (!reportStep(progress, 0))
        return fail(true);

    Query q(m_db);
    q.setForwardOnly(true);
    q.prepare(groupSql(p, Dialect::of(m_db).kind()));
    if (!p.productName.isEmpty())
        q.bind(QStringLiteral(":mName"), p.productName);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return fail(false);
    }
    const bool numeric[8] = {false, false, false, false, true, false, true, true};
    qint64 n = 0;
    while (q.next()) {
        QList<QVariant> row(11);
        for (int c = 0; c < 8; ++c)
            row[c] = ResultTable::columnValue(q.value(c), numeric[c]);
        groups.appendRow(std::move(row));
        if (++n % 2048 == 0 && !reportStep(progress, n))
            return fail(true);
    }

    // Without a side connection (or when the read there failed) the sold sums are read here.
    if (!soldRead.valid() || !soldRead.get()) {
        sold->clear();
        if (!readSold(m_db, p, *sold, error))
            return fail(false);
    }
    f.sold = std::move(*sold);
    for (int i = 0; i < groups.rowCount(); ++i) {
        QList<QVariant> &row = groups.row(i);
        const QString proNo = row.at(0).toString();
        const QString lot = lotOf(row.at(3));
        // The key made once for both look-ups (unitCost() and remaining() would each make it).
        const QString key = StockCostFigures::key(proNo, lot);
        const Money unit = lot.isEmpty() ? f.average.value(proNo) : f.lotPrice.value(key);
        const Money qty = f.received.value(key) - f.sold.value(key);
        row[8] = QVariant::fromValue(unit);
        row[9] = QVariant::fromValue(qty);
        row[10] = QVariant::fromValue(unit * qty);
    }

    // The cost view: the same keys ordered by product and lot, every group whatever its stock.
    // Sorted as QString::compare orders texts (by UTF-16 code unit, a prefix first), compared in
    // place: the texts stay in the groups, so a view of each is enough.
    struct Key {
        std::u16string_view pro, lot;
        int row;
    };
    auto view = [](const QString &s) {
        return std::u16string_view(reinterpret_cast<const char16_t *>(s.utf16()), size_t(s.size()));
    };
    std::list<QString> converted; // the rare value that is not already a text (a list: texts stay put)
    auto textOf = [&](const QVariant &v) {
        if (v.typeId() == QMetaType::QString)
            return view(*static_cast<const QString *>(v.constData()));
        if (v.isNull() || !v.isValid())
            return std::u16string_view();
        converted.push_back(v.toString());
        return view(converted.back());
    };
    std::vector<Key> keys(size_t(groups.rowCount()));
    for (int i = 0; i < groups.rowCount(); ++i)
        keys[size_t(i)] = {textOf(groups.at(i, 0)), textOf(groups.at(i, 3)), i};
    std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        const int c = a.pro.compare(b.pro);
        return c != 0 ? c < 0 : a.lot < b.lot;
    });
    QList<int> order(groups.rowCount());
    for (int i = 0; i < order.size(); ++i)
        order[i] = keys[size_t(i)].row;
    costView.reserve(groups.rowCount());
    for (int i : order) {
        const QList<QVariant> &g = groups.row(i);
        const bool lot = !g.at(3).toString().isEmpty();
        const Money unit = g.at(8).value<Money>();
        const Money qty = g.at(9).value<Money>();
        QList<QVariant> c(14);
        c[0] = g.at(0);
        c[1] = g.at(2);
        c[2] = g.at(3).isNull() ? QVariant(QString()) : g.at(3);
        c[3] = lot ? g.at(1) : QVariant(QString());
        c[4] = g.at(5);
        c[5] = QVariant::fromValue(unit);
        c[6] = QVariant::fromValue(unit);
        c[7] = g.at(7);
        c[12] = QVariant::fromValue(qty);
        c[13] = QVariant::fromValue(unit * qty);
        totals.quantity += qty;
        totals.cost += unit * qty;
        costView.appendRow(std::move(c));
    }
    return true;
}

QString StockCost::workTable() const
{
    return ConnectionTable::name(m_db, QStringLiteral("temp_report"));
}

bool StockCost::prepareWorkTable(QString *error)
{
    return ConnectionTable::prepare(m_db, QStringLiteral("temp_report"), error);
}

bool StockCost::fillWorkTable(const StockCostParams &p, const ResultTable &groups, ResultTable &readBack,
                              const ReportProgress &progress, QString *error, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    readBack.setFields(workFields());
    auto fail = [&](const QString &text, bool wasCancel) {
        if (error && !wasCancel)
            *error = text;
        if (cancelled)
            *cancelled = wasCancel;
        readBack.clearRows();
        return false;
    };
    if (!prepareWorkTable(error))
        return fail(error ? *error : QString(), false);
    const QString table = workTable();
    {
        Transaction t(m_db);
        if (!t.isActive())
            return fail(t.errorText(), false);
        Query del(m_db);
        if (!del.exec(QStringLiteral("delete from ") + table))
            return fail(del.errorText(), false);
        const int src[7] = {0, 2, 3, 5, 8, 9, 10};
        // The value of work-table column c of group row r, as it is bound.
        auto bound = [&](int r, int c) {
            const QVariant &v = groups.at(r, src[c]);
            QVariant b = v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>().toSql()
                                                                      : (c == 2 ? QVariant(lotOf(v)) : v);
            if (c < 4 && b.isNull())
                b = QVariant(QMetaType::fromType<QString>());
            return b;
        };
        const QString columns =
            QStringLiteral(" (pro_no, pro_name, attrib, pro_unit, m_unit_price, m_pro_total, m_cost)");
        // Progress (and a cancel) every kBatch rows, however the rows travel.
        constexpr int kBatch = 100;
        const DbKind kind = Dialect::of(m_db).kind();
        if (kind == DbKind::PostgreSQL || kind == DbKind::SQLite) {
            // Bound values cost the driver far more than the server's work on them (PostgreSQL's
            // driver writes each into the text of an EXECUTE, Qt's SQLite binding handles every
            // value as a variant): a chunk of rows travels as few bound texts as possible, unpacked
            // by the server. PostgreSQL: one array a column, through unnest(); SQLite: one JSON
            // array of rows, through json_each().
            const bool pg = kind == DbKind::PostgreSQL;
            QString source;
            if (pg) {
                static const char *const kTypes[7] = {"text", "text", "text", "text", "numeric", "numeric", "numeric"};
                QStringList casts;
                for (int c = 0; c < 7; ++c)
                    casts << QStringLiteral("cast(:a%1 as %2[])").arg(c).arg(QLatin1String(kTypes[c]));
                source = QStringLiteral(" select * from unnest(") + casts.join(QStringLiteral(", ")) + u')';
            } else {
                QStringList items;
                for (int c = 0; c < 7; ++c)
                    items << QStringLiteral("json_extract(value, '$[%1]')").arg(c);
                source = QStringLiteral(" select ") + items.join(QStringLiteral(", ")) +
                         QStringLiteral(" from json_each(:a0)");
            }
            Query ins(m_db);
            if (groups.rowCount() > 0 && !ins.prepare(QStringLiteral("insert into ") + table + columns + source))
                return fail(ins.errorText(), false);
            constexpr int kChunk = 4000;
            const int texts = pg ? 7 : 1;
            QString arrays[7];
            for (int start = 0; start < groups.rowCount(); start += kChunk) {
                const int end = std::min(groups.rowCount(), start + kChunk);
                for (int c = 0; c < texts; ++c) {
                    arrays[c].clear();
                    arrays[c] += pg ? u'{' : u'[';
                }
                for (int r = start; r < end; ++r) {
                    if (pg) {
                        for (int c = 0; c < 7; ++c) {
                            if (r > start)
                                arrays[c] += u',';
                            ReportSql::appendPgArrayElement(arrays[c], bound(r, c));
                        }
                    } else {
                        QString &a = arrays[0];
                        if (r > start)
                            a += u',';
                        a += u'[';
                        for (int c = 0; c < 7; ++c) {
                            if (c > 0)
                                a += u',';
                            ReportSql::appendJsonElement(a, bound(r, c));
                        }
                        a += u']';
                    }
                    if ((r + 1) % kBatch == 0 && r + 1 < end && !reportStep(progress, r + 1))
                        return fail({}, true); // the transaction rolls back: no half-filled table
                }
                for (int c = 0; c < texts; ++c) {
                    arrays[c] += pg ? u'}' : u']';
                    ins.bind(QStringLiteral(":a%1").arg(c), arrays[c]);
                }
                if (!ins.exec())
                    return fail(ins.errorText(), false);
                if (!reportStep(progress, end))
                    return fail({}, true);
            }
        } else {
            // SQL Server: many rows a statement, as a round trip per group row would dominate the
            // run. The statement of a full batch is prepared once and bound by position.
            auto insertSql = [&](int count) {
                QStringList tuples(count, QStringLiteral("(?, ?, ?, ?, ?, ?, ?)"));
                return QStringLiteral("insert into ") + table + columns + QStringLiteral(" values ") +
                       tuples.join(u',');
            };
            Query full(m_db);
            bool fullPrepared = false;
            for (int start = 0; start < groups.rowCount(); start += kBatch) {
                const int end = std::min(groups.rowCount(), start + kBatch);
                Query tail(m_db);
                Query *ins = &full;
                if (end - start < kBatch) {
                    ins = &tail;
                    if (!tail.prepare(insertSql(end - start)))
                        return fail(tail.errorText(), false);
                } else if (!fullPrepared) {
                    if (!full.prepare(insertSql(kBatch)))
                        return fail(full.errorText(), false);
                    fullPrepared = true;
                }
                QSqlQuery &raw = ins->raw();
                int pos = 0;
                for (int r = start; r < end; ++r)
                    for (int c = 0; c < 7; ++c)
                        raw.bindValue(pos++, bound(r, c));
                if (!ins->exec())
                    return fail(ins->errorText(), false);
                if (!reportStep(progress, end))
                    return fail({}, true); // the transaction rolls back: no half-filled table
            }
        }
        if (!t.commit())
            return fail(t.errorText(), false);
    }
    // As the groups: a NULL lot sorts as the empty one on every database.
    QString order;
    switch (p.order) {
    case StockCostParams::ByName:
        order = QStringLiteral(" order by pro_name, pro_no, coalesce(attrib, '')");
        break;
    case StockCostParams::ByCode:
        order = QStringLiteral(" order by pro_no, coalesce(attrib, '')");
        break;
    case StockCostParams::ByQuantity:
        order = QStringLiteral(" order by m_pro_total, pro_no, coalesce(attrib, '')");
        break;
    }
    Query q(m_db);
    q.raw().setForwardOnly(true);
    if (!q.exec(QStringLiteral("select pro_no, pro_name, attrib, pro_unit, m_unit_price, m_pro_total, m_cost from ") +
                table + QStringLiteral(" where m_pro_total > 0") + order))
        return fail(q.errorText(), false);
    while (q.next()) {
        QList<QVariant> row(7);
        for (int c = 0; c < 7; ++c)
            row[c] = ResultTable::columnValue(q.value(c), c >= 4);
        readBack.appendRow(std::move(row));
    }
    return true;
}
