/*
 * Searches order1 for received products, puts a stock balance on each, and lists the received
 * lines of one product with the figures of their lots. RunReceivedProductSearch fills both tables:
 * products first, then balances from one StockBalance call, then the lines of the first product.
 * lotsOf fills only the lot table, for a product of the caller's choice. Both hand the lot rows to
 * fillLotFigures, which writes columns 3 to 5 by position, so the order in lotFields matters to
 * the code. The office narrows which rows are listed, not the quantities shown on them.
 */
#include "reports/receivedproducts.h"

#include "core/stockbalance.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QHash>
#include <QSet>

namespace
{

// The kinds 0 to 3 differ here only in the column; whether the text may match in the middle is
// decided by searchValues. Any other kind adds no text condition.
QString where(const Dialect &d, const ReceivedSearch &s)
{
    QStringList c;
    switch (s.kind) {
    case 0:
    case 1:
        c << d.likeNoCase(QStringLiteral("pro_name"), QStringLiteral(":mspr_no"));
        break;
    case 2:
    case 3:
        c << d.likeNoCase(QStringLiteral("pro_no"), QStringLiteral(":mspr_no"));
        break;
    default:
        break;
    }
    if (!s.office.isEmpty())
        c << QStringLiteral("of_no = :mOf_No");
    return c.isEmpty() ? QString() : QStringLiteral(" where ") + c.join(QStringLiteral(" and "));
}

// Must return a value for each placeholder that where writes, under the same tests. For kinds 1
// and 3 the text "ab" becomes "%ab%"; for 0 and 2 it goes in as typed, so wildcards in it take
// effect.
QList<std::pair<QString, QVariant>> searchValues(const ReceivedSearch &s)
{
    QList<std::pair<QString, QVariant>> out;
    if (s.kind >= 0 && s.kind < 4)
        out.append({QStringLiteral(":mspr_no"), (s.kind == 1 || s.kind == 3) ? u'%' + s.text + u'%' : s.text});
    if (!s.office.isEmpty())
        out.append({QStringLiteral(":mOf_No"), s.office});
    return out;
}

void bindSearch(Query &q, const ReceivedSearch &s)
{
    for (const auto &v : searchValues(s))
        q.bind(v.first, v.second);
}

QString lotKey(const QString &pro, const QString &lot)
{
    return pro + QChar(0x1f) + lot;
}

} // namespace

QStringList ReceivedProducts::productFields()
{
    return {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_unit"), QStringLiteral("mtotal")};
}

QStringList ReceivedProducts::lotFields()
{
    return {QStringLiteral("pro_no"), QStringLiteral("inv_no"), QStringLiteral("attrib"),
            QStringLiteral("min"),    QStringLiteral("mout"),   QStringLiteral("mtotal")};
}

// An empty result from StockBalance becomes 0, so a return of 0 does not by itself prove an even
// balance.
Money ReceivedProducts::ProductInOutBalance(const QSqlDatabase &db, const QString &proNo, QString *error)
{
    return StockBalance::receivedLessSold(db, proNo, std::nullopt, true, error).value_or(Money());
}

// Reads the product's movements once and then looks up each row's lot, instead of running a
// statement per row. Rows that share a lot all get the figures of the whole lot, which is why
// lotTotal must not simply add the column.
bool ReceivedProducts::fillLotFigures(const QSqlDatabase &db, const QString &proNo, ResultTable &lots, QString *error)
{
    StockSet set;
    set.perLot = true;
    set.everyLine = true;
    set.product = proNo;
    const auto stock = StockBalance::byProduct(db, set, error);
    if (!stock)
        return false;
    for (int r = 0; r < lots.rowCount(); ++r) {
        // The key has to come from StockBalance::lotKey, which belongs to the map being read; the
        // local lotKey serves only lotTotal. A lot that is not in the map gets a default
        // StockMovement.
        const StockMovement m = stock->value(StockBalance::lotKey(proNo, lots.text(r, 2)));
        lots.row(r)[3] = QVariant::fromValue(m.received);
        lots.row(r)[4] = QVariant::fromValue(m.sold);
        lots.row(r)[5] = QVariant::fromValue(m.remaining());
    }
    return true;
}

bool ReceivedProducts::lotsOf(const QSqlDatabase &db, const QString &proNo, const QString &office, ResultTable &lots,
                              QString *error)
{
    lots.setFields(lotFields());
    Query q(db);
    q.prepare(QStringLiteral("select pro_no, attrib, inv_no from order1 where pro_no = :mPro_No and attrib <> ''") +
              (office.isEmpty() ? QString() : QStringLiteral(" and of_no = :mOf_No")) +
              QStringLiteral(" order by auto"));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    if (!office.isEmpty())
        q.bind(QStringLiteral(":mOf_No"), office);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    // The values are appended in lotFields order, not select order: inv_no is selected third but
    // stored second. The three quantities follow in fillLotFigures.
    while (q.next())
        lots.appendRow({q.text(0), q.text(2), q.text(1)});
    return fillLotFigures(db, proNo, lots, error);
}

// Two receipts of lot L1 showing 5 each and one of L2 showing 3 give 8, not 13. Rows without a lot
// are left out of the sum.
Money ReceivedProducts::lotTotal(const ResultTable &lots)
{
    QSet<QString> seen;
    Money total;
    for (int r = 0; r < lots.rowCount(); ++r) {
        const QString lot = lots.text(r, 2);
        if (lot.isEmpty() || seen.contains(lotKey(lots.text(r, 0), lot)))
            continue;
        seen.insert(lotKey(lots.text(r, 0), lot));
        total += lots.money(r, 5);
    }
    return total;
}

bool ReceivedProducts::RunReceivedProductSearch(const QSqlDatabase &db, const ReceivedSearch &s, ResultTable &products,
                                                ResultTable &lots, const ReportProgress &progress, QString *error,
                                                bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    products.setFields(productFields());
    lots.setFields(lotFields());
    auto fail = [&](const QString &text, bool wasCancel) {
        products.clearRows();
        lots.clearRows();
        if (error && !wasCancel)
            *error = text;
        if (cancelled)
            *cancelled = wasCancel;
        return false;
    };
    Query q(db);
    q.raw().setForwardOnly(true);
    // Distinct covers code, name and unit together, so a product received under two names takes
    // two rows, each with the product's full balance.
    q.prepare(QStringLiteral("select distinct pro_no, pro_name, pro_unit from order1") + where(Dialect::of(db), s) +
              (s.sort == 1 ? QStringLiteral(" order by  Pro_No ") : QStringLiteral(" order by  Pro_Name ")));
    bindSearch(q, s);
    if (!q.exec())
        return fail(q.errorText(), false);
    while (q.next())
        products.appendRow({q.text(0), q.value(1).isNull() ? QVariant() : QVariant(q.text(1)),
                            q.value(2).isNull() ? QVariant() : QVariant(q.text(2))});
    if (!reportStep(progress, products.rowCount()))
        return fail({}, true);
    // Nothing found is a success with empty tables. The return is also needed because the code
    // below reads the first product row.
    if (products.rowCount() == 0)
        return true;
    // Balances of the listed products over all their lines, once per run.
    StockSet set;
    set.everyLine = true;
    // Repeats the search condition as a subselect, so the balances are limited to the listed
    // codes; set.values carries the values for its placeholders.
    set.codes = QStringLiteral("select pro_no from order1") + where(Dialect::of(db), s);
    set.values = searchValues(s);
    QString stockError;
    const auto balance = StockBalance::byProduct(db, set, &stockError);
    if (!balance)
        return fail(stockError, false);
    for (int r = 0; r < products.rowCount(); ++r)
        products.row(r)[3] = QVariant::fromValue(balance->value(products.text(r, 0)).remaining());

    // The lower list starts with the received lines of the first product, with or without a lot.
    const QString first = products.text(0, 0);
    Query l(db);
    l.prepare(QStringLiteral("select pro_no, attrib, inv_no from order1 where pro_no = :mPro_No") +
              (s.office.isEmpty() ? QString() : QStringLiteral(" and of_no = :mOf_No")) +
              QStringLiteral(" order by auto"));
    l.bind(QStringLiteral(":mPro_No"), first);
    if (!s.office.isEmpty())
        l.bind(QStringLiteral(":mOf_No"), s.office);
    if (!l.exec())
        return fail(l.errorText(), false);
    QSet<QString> seen;
    // Set from the first line read. If that line has no lot, repeated pairs of lot and invoice are
    // listed once; if it has one, every line is kept. Lines ("", I1), ("", I1), ("L1", I1)
    // therefore give two rows.
    bool distinct = false;
    while (l.next()) {
        if (lots.rowCount() == 0)
            distinct = l.text(1).isEmpty();
        const QString k = l.text(1) + QChar(0x1f) + l.text(2);
        if (distinct && seen.contains(k))
            continue;
        seen.insert(k);
        lots.appendRow({l.text(0), l.text(2), l.text(1)});
    }
    // fillLotFigures reports through error itself, so its text is passed back into fail, which
    // would otherwise overwrite it while clearing both tables.
    if (!fillLotFigures(db, first, lots, error))
        return fail(error ? *error : QString(), false);
    return true;
}
