/*
 * Looks up suppliers in Supply and staff in sale for the purchase form. Both supplier look-ups
 * hand their own where text to one(), which binds the value, takes the first row and has
 * SupplierRow::fromRecord copy it by column name. Nothing is cached: a call queries the database
 * again.
 */
#include "purchasing/supplierlookup.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QSqlField>

SupplierRow SupplierRow::fromRecord(const QSqlRecord &r)
{
    // Select * leaves column order and letter case to the database, so cells are found by name. A
    // column that is absent yields an invalid QVariant, which toString() turns into an empty
    // string.
    auto t = [&](const char *name) {
        for (int i = 0; i < r.count(); ++i)
            if (r.fieldName(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return r.value(i);
        return QVariant();
    };
    SupplierRow s;
    s.no = t("cust_no").toString();
    s.name = t("cust_name").toString();
    s.card = t("cust_card").toString();
    s.birth = t("cust_birth").toString();
    s.attn = t("cust_attn").toString();
    s.group = t("cust_group").toString();
    s.cre = t("cust_cre").toString();
    s.add1 = t("cust_add1").toString();
    s.add2 = t("cust_add2").toString();
    s.add4 = t("cust_add4").toString();
    s.zip = t("cust_zip").toString();
    s.tel = t("cust_tel").toString();
    s.fax = t("cust_fax").toString();
    s.disc = Money::fromVariant(t("cust_disc"));
    return s;
}

std::optional<SupplierRow> SupplierLookup::one(const QString &where, const QString &value) const
{
    // The where text goes into the SQL unescaped and must contain :m_Cust, so pass fixed text here
    // and user input through value.
    Query q(m_db, QStringLiteral(" Select * from Supply where ") + where);
    q.bind(QStringLiteral(":m_Cust"), value);
    // A failed query and a missing supplier both come back as nullopt.
    if (!q.exec() || !q.next())
        return std::nullopt;
    return SupplierRow::fromRecord(q.raw().record());
}

std::optional<SupplierRow> SupplierLookup::byNumber(const QString &custNo) const
{
    return one(QStringLiteral("Cust_No = :m_Cust"), custNo);
}

std::optional<SupplierRow> SupplierLookup::byNamePattern(const QString &pattern) const
{
    // With several matches the order decides which supplier is taken: the first by name.
    return one(Dialect::of(m_db).likeNoCase(QStringLiteral("Cust_Name"), QStringLiteral(":m_Cust")) +
                   QStringLiteral(" order by Cust_Name"),
               pattern);
}

QList<QPair<QString, QString>> SupplierLookup::staff() const
{
    QList<QPair<QString, QString>> rows;
    Query q(m_db);
    if (q.exec(QStringLiteral(" select sale_no, sale_name from sale order by sale_no")))
        while (q.next())
            rows.append({q.text(0), q.text(1)});
    return rows;
}

QString SupplierLookup::StaffNoForName(const QString &name, bool *ok) const
{
    Query q(m_db, QStringLiteral(" select sale_no from sale where sale_name = :mSale_Name order by sale_no"));
    q.bind(QStringLiteral(":mSale_Name"), name);
    const bool ran = q.exec();
    if (ok)
        *ok = ran;
    // When staff share a name, the lowest sale_no wins. An unknown name leaves ok true.
    return ran && q.next() ? q.text(0) : QString();
}
