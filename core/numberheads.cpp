/*
 * Rebuilds the last used number of each series from the documents and stores them in the que row
 * with que_id 1. The row is locked first, then findHighest reads on the same connection, and one
 * update and the commit follow, so the search and the write belong to one transaction. A series is
 * known by its index throughout: the caption, kindAt, the list entry and the placeholder must keep
 * the same order.
 */
#include "core/numberheads.h"

#include "core/documentnumbering.h"
#include "core/lang.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

QString NumberHeads::label(int index)
{
    static const char *thai[] = {"ใบจำหน่าย เหมาจ่าย", "ใบจำหน่าย มูลค่าเพิ่ม", "ใบนำเข้า เหมาจ่าย",    "ใบนำเข้า มูลค่าเพิ่ม",
                                 "ใบสั่งซื้อ เหมาจ่าย",   "ใบสั่งซื้อ มูลค่าเพิ่ม",   "ใบเสนอราคา เหมาจ่าย", "ใบเสนอราคา มูลค่าเพิ่ม"};
    static const char *english[] = {"Out stock No Vat", "Out stock Vat", "In stock No Vat",  "In stock Vat",
                                    "Purchase No Vat",  "Purchase Vat",  "Quotation No Vat", "Quotation Vat"};
    // An index outside 0..7 gives an empty caption instead of reading past the arrays.
    if (index < 0 || index >= SeriesCount)
        return {};
    return tr2(QString::fromUtf8(thai[index]), QString::fromUtf8(english[index]));
}

bool NumberHeads::findHighest(const QSqlDatabase &db, QStringList &values, QString *error)
{
    values.clear();
    const Dialect d = Dialect::of(db);
    for (int i = 0; i < SeriesCount; ++i) {
        const DocumentSeries s = DocumentNumbering::series(kindAt(i));
        // An empty head ends the whole search, leaving in values just the series found before it.
        const QString head = DocumentNumbering::seriesHead(db, s.kind, error);
        if (head.isEmpty())
            return false;
        // The head condition always applies: without it the highest number of the whole table
        // (another series') would become this series' last number.
        Query q(db, QStringLiteral(" select max(inv_no) from %1 where %2 = :head_bill ")
                        .arg(s.headerTable, d.substr(QStringLiteral("inv_no"), 1, 5)));
        q.bind(QStringLiteral(":head_bill"), head);
        if (!q.exec()) {
            if (error)
                *error = q.errorText();
            return false;
        }
        // max() without grouping returns one row even when nothing matches, holding NULL. That
        // becomes an empty entry, so values[i] still belongs to series i.
        values << (q.next() && !q.value(0).isNull() ? q.text(0) : QString());
    }
    return true;
}

NumberHeads::Outcome NumberHeads::process(const QSqlDatabase &db, QStringList *written, QString *error)
{
    Transaction t(db);
    if (!t.isActive()) {
        if (error)
            *error = t.errorText();
        return Outcome::Failed;
    }
    // The same row lock as a document save's read of its last number, so no document can be
    // numbered between the search and the write.
    const Dialect d = Dialect::of(db);
    Query lock(db);
    if (!lock.exec(QStringLiteral("select que_id from que%1 where que_id = 1%2").arg(d.lockHint(), d.forUpdate()))) {
        if (error)
            *error = lock.errorText();
        return Outcome::Failed;
    }
    const bool haveRow = lock.next();
    lock.finish();
    // Without the row the update below would match nothing; this outcome leaves error untouched.
    if (!haveRow)
        return Outcome::NoQueRow;
    QStringList values;
    if (!findHighest(db, values, error))
        return Outcome::Failed;
    QStringList assignments{QStringLiteral("QUE_SRV_N = '0'"), QStringLiteral("QUE_SRV_V = '0'")};
    // Index 0 gives kind 1's column the placeholder :p0, and index 7 gives kind 8's column :p7.
    for (int i = 0; i < SeriesCount; ++i)
        assignments << QStringLiteral("%1 = :p%2").arg(DocumentNumbering::series(kindAt(i)).queColumn).arg(i);
    Query u(db, QStringLiteral(" update que set %1 where que_id = 1 ").arg(assignments.join(QStringLiteral(", "))));
    for (int i = 0; i < SeriesCount; ++i)
        u.bind(QStringLiteral(":p%1").arg(i), values[i].isEmpty() ? QStringLiteral("") : values[i]); // text, not NULL
    // The order matters: the commit is reached only after the update ran and changed exactly one
    // row.
    if (!u.exec() || u.raw().numRowsAffected() != 1 || !t.commit()) {
        if (error)
            *error = u.errorText().isEmpty() ? t.errorText() : u.errorText();
        return Outcome::Failed;
    }
    // Filled after the commit, so the caller never receives numbers that were not stored.
    if (written)
        *written = values;
    return Outcome::Done;
}
