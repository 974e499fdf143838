/*
 * Runs the trade-document form's small reads, one SQL statement at a time on the connection the
 * caller passes in. Values are bound, while table and column names are put into the text, since
 * SQL cannot bind those. The functions keep no state between calls, so they may be called in any
 * order. storedDeposit() is the one that hands back the error text.
 */
#include "sales/saleformreads.h"

#include "core/documentkind.h"
#include "masterdata/productpick.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "sales/documentheader.h"

#include <QSqlField>

namespace SaleFormReads
{

std::optional<DocumentLine> lineById(const QSqlDatabase &db, int kind, qint64 id)
{
    Query q(db, QStringLiteral(" select * from %1 where auto = :mAuto ").arg(docKindInfo(kind).lineTable));
    q.bind(QStringLiteral(":mAuto"), id);
    const auto row = fetchOne(q);
    if (!row)
        return std::nullopt;
    return DocumentLine::fromRow(*row);
}

QSqlQuery customersByName(const QSqlDatabase &db)
{
    Query q(db, QStringLiteral(" select cust_no, cust_name from Customer  order by cust_name "));
    q.exec();
    // The local wrapper ends with this function, so the executed query is moved out of it and the
    // caller owns the result.
    return std::move(q.raw());
}

std::optional<QSqlRecord> customerRow(const QSqlDatabase &db, const QString &column, const QString &value)
{
    const Dialect d = Dialect::of(db);
    // Several customers may share the value, for example one telephone number; ordering by code
    // before the limit of 1 makes the pick repeatable.
    Query q(db, d.limitSelect(QStringLiteral(" * from customer where %1 = :mValue order by cust_no ").arg(column), 1));
    q.bind(QStringLiteral(":mValue"), value);
    if (!q.exec() || !q.next())
        return std::nullopt;
    // QSqlRecord names follow the driver's case; the form's loader looks them up in capitals.
    const QSqlRecord rec = q.record();
    QSqlRecord upper;
    for (int i = 0; i < rec.count(); ++i) {
        QSqlField f(rec.fieldName(i).toUpper());
        f.setValue(q.value(i));
        upper.append(f);
    }
    return upper;
}

std::optional<QString> staffNameForEntry(const QSqlDatabase &db, const QString &typed)
{
    const Dialect d = Dialect::of(db);
    const QString value = typed.trimmed();
    // Names are tried before codes: if "A1" is one person's name and another's code, the person
    // named A1 wins.
    for (const char *column : {"sale_name", "sale_no"}) {
        Query q(db,
                d.limitSelect(QStringLiteral(" sale_name from sale where upper(%1) = upper(:mValue) order by sale_no ")
                                  .arg(QLatin1String(column)),
                              1));
        q.bind(QStringLiteral(":mValue"), value);
        if (!q.exec())
            return std::nullopt;
        if (q.next())
            return q.text(0);
    }
    return std::nullopt;
}

std::optional<Money> storedDeposit(const QSqlDatabase &db, const QString &number, QString *error)
{
    Query q(db, QStringLiteral("select EARN from invoice where INV_NO = :no"));
    q.bind(QStringLiteral(":no"), number);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    return q.next() ? Money::fromVariant(q.value(0)) : Money();
}

std::optional<Money> LotNetPurchasePrice(const QSqlDatabase &db, const QString &proNo, const QString &lot)
{
    return ProductPick::LotNetPurchasePrice(db, proNo, lot);
}

} // namespace SaleFormReads
