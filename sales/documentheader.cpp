/*
 * Reads and writes one document header in the table that docKindInfo names for the kind. insert,
 * insertCountingLines and update use the column list saleColumns() and the prefix :p both for the
 * statement text and for the binding, and the two must stay the same or placeholders and values no
 * longer match. Nothing here begins or commits a transaction: HeaderSave::save calls these
 * functions inside its own and gives up the whole save when one returns false.
 */
#include "sales/documentheader.h"

#include "core/columnsql.h"
#include "core/documentkind.h"
#include "platform/db/query.h"
#include "platform/db/row.h"

#include <QHash>
#include <QSqlQuery>

std::optional<DocumentHeaderRecord> DocumentHeaderStore::load(const QSqlDatabase &db, int kind, const QString &invNo,
                                                              QString *error)
{
    // The table name is put in with arg because a placeholder cannot stand for a table; the number
    // itself is bound.
    Query q(db, QStringLiteral(" select * from %1 where inv_no = :mInv_No ").arg(docKindInfo(kind).headerTable));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    const auto row = fetchOne(q, error);
    if (!row)
        return std::nullopt;
    return DocumentHeaderRecord::fromRow(*row);
}

bool DocumentHeaderStore::insert(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r, QString *error)
{
    const QStringList &cols = DocumentHeaderRecord::saleColumns();
    Query q(db, ColumnSql::insert(docKindInfo(kind).headerTable, cols, QStringLiteral(":p")));
    r.bind(q, cols, QStringLiteral(":p"));
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    return true;
}

// hasLines must not be null, unlike error, and is written only on success. When it comes back
// true, HeaderSave::save totals those lines and corrects the new header through writeTotals().
bool DocumentHeaderStore::insertCountingLines(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r,
                                              bool *hasLines, QString *error)
{
    const QStringList &cols = DocumentHeaderRecord::saleColumns();
    // One text per kind, made once: every new document of the form runs it.
    static thread_local QHash<int, QString> texts;
    // Each thread fills its own map, so no lock is needed. The kind is enough as the key because
    // the text depends on the kind table and the column list, not on db.
    auto sql = texts.constFind(kind);
    if (sql == texts.cend()) {
        const DocKindInfo &k = docKindInfo(kind);
        sql = texts.insert(kind, ColumnSql::insert(k.headerTable, cols, QStringLiteral(":p")) +
                                     QStringLiteral(" returning (select count(*) from %1 where %1.inv_no = %2.inv_no)")
                                         .arg(k.lineTable, k.headerTable));
    }
    Query q(db, *sql);
    r.bind(q, cols, QStringLiteral(":p"));
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    // Without a returned row the line count is unknown, so this is reported as a failure rather
    // than as no lines.
    if (!q.next()) {
        if (error)
            *error = QStringLiteral("the insert of %1 returned no row").arg(r.inv_no);
        return false;
    }
    *hasLines = q.value(0).toLongLong() != 0;
    q.finish(); // SQLite: a statement still stepping would keep the commit from ending
    return true;
}

bool DocumentHeaderStore::update(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r, QString *error)
{
    const QStringList &cols = DocumentHeaderRecord::saleColumns();
    Query q(db, QStringLiteral(" update %1 set %2 where inv_no = :mKey")
                    .arg(docKindInfo(kind).headerTable, ColumnSql::assignments(cols, QStringLiteral(":p"))));
    r.bind(q, cols, QStringLiteral(":p"));
    // The key comes from the record being written, so this cannot renumber a document.
    // HeaderSave::save sets r.inv_no to the number shown before it calls here.
    q.bind(QStringLiteral(":mKey"), r.inv_no);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    // An update that matches no row is no database error. Without this test, saving a document
    // that has since been deleted would look like a success.
    if (q.numRowsAffected() == 0) {
        if (error)
            *error = QStringLiteral("document %1 not found").arg(r.inv_no);
        return false;
    }
    return true;
}

// Does not check that a row was changed, so an unknown number still returns true. HeaderSave::save
// calls it just after inserting that header in the same transaction.
bool DocumentHeaderStore::writeTotals(const QSqlDatabase &db, int kind, const QString &invNo, Money net,
                                      Money billDiscount, Money vat, Money grand, QString *error)
{
    Query q(db, QStringLiteral(
                    " update %1 set total = :mTotal, discount = :mDiscount, tax = :mTax, sum_total = :mSum_Total "
                    " where inv_no = :mInv_No")
                    .arg(docKindInfo(kind).headerTable));
    q.bind(QStringLiteral(":mTotal"), net.toSql()).bind(QStringLiteral(":mDiscount"), billDiscount.toSql());
    q.bind(QStringLiteral(":mTax"), vat.toSql()).bind(QStringLiteral(":mSum_Total"), grand.toSql());
    q.bind(QStringLiteral(":mInv_No"), invNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    return true;
}
