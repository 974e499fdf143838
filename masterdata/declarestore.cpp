#include "masterdata/declarestore.h"

#include "platform/db/query.h"

std::optional<QList<QuickKeyRow>> DeclareStore::keys(const QSqlDatabase &db, QString *error)
{
    Query q(
        db,
        QStringLiteral(
            " select DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME from declare_product order by de_no "));
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    QList<QuickKeyRow> out;
    while (q.next())
        out.append({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5)});
    return out;
}

std::optional<QList<std::pair<QString, QString>>> DeclareStore::products(const QSqlDatabase &db, QString *error)
{
    Query q(db, QStringLiteral(" select pro_no, pro_name from product order by pro_name, pro_no "));
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    QList<std::pair<QString, QString>> out;
    while (q.next())
        out.append({q.text(0), q.text(1)});
    return out;
}

bool DeclareStore::save(const QSqlDatabase &db, const QuickKeyRow &key, QString *error)
{
    Query q(db, QStringLiteral(" update declare_product set DE_NO = :no, DE_SHOW = :show, DE_ALIASE = :alias, "
                               "DE_PRO_NO = :pro, DE_PRO_NAME = :name where DE_NO = :mNo "));
    q.bind(QStringLiteral(":no"), key.de_no)
        .bind(QStringLiteral(":show"), key.de_show)
        .bind(QStringLiteral(":alias"), key.de_aliase.left(AliasLength))
        .bind(QStringLiteral(":pro"), key.de_pro_no)
        .bind(QStringLiteral(":name"), key.de_pro_name.left(ProductNameLength))
        .bind(QStringLiteral(":mNo"), key.de_no);
    if (q.exec())
        return true;
    if (error)
        *error = q.errorText();
    return false;
}
