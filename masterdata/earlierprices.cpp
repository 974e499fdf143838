/*
 * Looks up the distinct unit prices on a customer's lines for a product and formats a price for
 * display. of() checks the table name, runs the text from statement() and merges equal amounts;
 * text() works alone on a single price.
 */
#include "masterdata/earlierprices.h"

#include "platform/db/query.h"

#include <QStringList>

QString EarlierPrices::statement(const QString &lineTable)
{
    // Read through the (cust_no, pro_no) index of the line table.
    return QStringLiteral(" select distinct unit_price from %1 where cust_no = :mCust_No and pro_no = :mPro_No "
                          "order by unit_price")
        .arg(lineTable);
}

std::optional<QList<Money>> EarlierPrices::of(const QSqlDatabase &db, const QString &lineTable, const QString &proNo,
                                              const QString &custNo, QString *error)
{
    // The table name is spliced into the SQL text, since a placeholder cannot stand for it, so
    // just these names get through; another name gives an empty list and leaves error untouched.
    static const QStringList tables = {QStringLiteral("invoice1"), QStringLiteral("quotation1"),
                                       QStringLiteral("order1"), QStringLiteral("tmpord1")};
    QList<Money> prices;
    if (!tables.contains(lineTable))
        return prices;
    Query q(db, statement(lineTable));
    q.bind(QStringLiteral(":mPro_No"), proNo).bind(QStringLiteral(":mCust_No"), custNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    while (q.next()) {
        if (q.value(0).isNull())
            continue;
        const Money m = Money::fromVariant(q.value(0));
        if (!prices.contains(m)) // 10 and 10.0000 are one price
            prices << m;
    }
    return prices;
}

QString EarlierPrices::text(Money price)
{
    // 12.5000 becomes 12.50 and 12.3450 becomes 12.345.
    QString s = price.toString(4);
    // Keep at least two decimals, drop further trailing zeros.
    while (s.endsWith(u'0') && s.indexOf(u'.') >= 0 && s.size() - s.indexOf(u'.') > 3)
        s.chop(1);
    return s;
}
