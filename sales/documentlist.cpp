/*
 * Browses, deletes and searches the documents of one series, meaning those whose inv_no starts
 * with the same five characters. DocumentList remembers only the current number, and its moves go
 * through pick(), which asks the database each time and so follows the table as it then stands.
 * DocumentDelete removes a header that has no lines and resets the number series in the same
 * transaction. DocumentSearch only builds the statement and the pattern; the caller binds and runs
 * them.
 */
#include "sales/documentlist.h"

#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/money.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/documentheader.h"

DocumentList::DocumentList(const QSqlDatabase &db, int kind, const QString &head)
    : m_db(db), m_table(docKindInfo(kind).headerTable), m_head(head)
{
}

// Finds one number and makes it current; when nothing is found, m_current stays as it was. A
// condition that is not empty must contain :mKey, because bound is bound in just that case. The
// sort order decides which match the one-row limit keeps.
bool DocumentList::pick(const QString &condition, const QString &order, const QString &bound)
{
    if (!m_db.isValid())
        return false;
    const Dialect d = Dialect::of(m_db);
    Query q(m_db, d.limitSelect(QStringLiteral(" inv_no from %1 where %2 = :mHead %3 order by inv_no %4 ")
                                    .arg(m_table, d.substr(QStringLiteral("inv_no"), 1, 5), condition, order),
                                1));
    q.bind(QStringLiteral(":mHead"), m_head);
    if (!condition.isEmpty())
        q.bind(QStringLiteral(":mKey"), bound);
    if (!q.exec() || !q.next())
        return false;
    m_current = q.text(0);
    return true;
}

bool DocumentList::first()
{
    // Cleared first, so an empty series ends without a current row. next() and prior() differ: at
    // the end of the series they return false and stay where they are.
    m_current.clear();
    return pick({}, QStringLiteral("asc"), {});
}

bool DocumentList::last()
{
    m_current.clear();
    return pick({}, QStringLiteral("desc"), {});
}

bool DocumentList::next()
{
    if (!hasRow())
        return first();
    // The current number is only compared, so it need not exist any more: after number 2 of 1, 2
    // and 3 is deleted, the move still reaches 3.
    return pick(QStringLiteral(" and inv_no > :mKey "), QStringLiteral("asc"), m_current);
}

bool DocumentList::prior()
{
    if (!hasRow())
        return last();
    return pick(QStringLiteral(" and inv_no < :mKey "), QStringLiteral("desc"), m_current);
}

bool DocumentList::locate(const QString &number)
{
    const QString keep = m_current;
    // The exact spelling is tried first, so that it wins where two numbers differ only in case.
    // pick() keeps to the list's head, so a number of another series is not found.
    if (pick(QStringLiteral(" and inv_no = :mKey "), QStringLiteral("asc"), number))
        return true;
    if (pick(QStringLiteral(" and upper(inv_no) = upper(:mKey) "), QStringLiteral("asc"), number))
        return true;
    m_current = keep;
    return false;
}

int DocumentList::count() const
{
    if (!m_db.isValid())
        return 0;
    const Dialect d = Dialect::of(m_db);
    Query q(m_db, QStringLiteral(" select count(*) from %1 where %2 = :mHead ")
                      .arg(m_table, d.substr(QStringLiteral("inv_no"), 1, 5)));
    q.bind(QStringLiteral(":mHead"), m_head);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// Counts the numbers up to and including the current one: in a series of 1, 3 and 7 with 3
// current, the position is 2. A failed query also gives 0.
int DocumentList::position() const
{
    if (!hasRow())
        return 0;
    const Dialect d = Dialect::of(m_db);
    Query q(m_db, QStringLiteral(" select count(*) from %1 where %2 = :mHead and inv_no <= :mKey ")
                      .arg(m_table, d.substr(QStringLiteral("inv_no"), 1, 5)));
    q.bind(QStringLiteral(":mHead"), m_head).bind(QStringLiteral(":mKey"), m_current);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// Returns 0 both for no lines and for a failed count; only ok tells them apart.
int DocumentDelete::lineCount(const QSqlDatabase &db, int kind, const QString &number, bool *ok)
{
    Query q(db, QStringLiteral(" select count(*) from %1 where inv_no = :mInv_No ").arg(docKindInfo(kind).lineTable));
    q.bind(QStringLiteral(":mInv_No"), number);
    const bool good = q.exec() && q.next();
    if (ok)
        *ok = good;
    return good ? q.value(0).toInt() : 0;
}

DocumentDelete::Status DocumentDelete::remove(const QSqlDatabase &db, int kind, const QString &number, bool confirm,
                                              QString *error)
{
    Transaction tx(db);
    if (!tx.isActive()) {
        if (error)
            *error = tx.errorText();
        return Status::Failed;
    }
    bool ok = false;
    // This check comes before confirm is looked at, so a document with lines returns HasLines
    // without any reset. A failed count reads as 0 here, which is why ok must be tested before the
    // delete.
    if (lineCount(db, kind, number, &ok) > 0)
        return Status::HasLines;
    if (!ok)
        return Status::Failed;
    if (confirm) {
        Query q(db, QStringLiteral(" delete from %1 where inv_no = :mInv_No ").arg(docKindInfo(kind).headerTable));
        q.bind(QStringLiteral(":mInv_No"), number);
        if (!q.exec()) {
            if (error)
                *error = q.errorText();
            return Status::Failed;
        }
    }
    // Runs after the delete and inside the same transaction, so the number just removed no longer
    // counts as stored.
    if (!DocumentNumbering::resetAll(db, error))
        return Status::ResetFailed; // rolled back whole: the document stays
    if (!tx.commit()) {
        if (error)
            *error = tx.errorText();
        return Status::Failed;
    }
    return confirm ? Status::Deleted : Status::Kept;
}

// The caller must bind :mHead every time, and :mText only when filtered is true.
QString DocumentSearch::sql(const QSqlDatabase &db, int kind, int criterion, bool filtered)
{
    const Dialect d = Dialect::of(db);
    QString s = QStringLiteral(" select inv_no, cust_name, inv_date, inv_time, sum_total from %1 where %2 = :mHead ")
                    .arg(docKindInfo(kind).headerTable, d.substr(QStringLiteral("inv_no"), 1, 5));
    static const char *cols[] = {"inv_no", "cust_name", "inv_date", "inv_time", "sum_total"};
    // The bound keeps the index inside the array: -1 takes inv_no and 9 takes sum_total.
    const QString col = QLatin1String(cols[qBound(0, criterion, 4)]);
    // An amount is compared for equality, so :mText must then be the amount itself and not a text
    // from pattern().
    if (filtered)
        s += criterion == Amount ? QStringLiteral(" and sum_total = :mText ")
                                 : QStringLiteral(" and %1 ").arg(d.likeNoCase(col, QStringLiteral(":mText")));
    if (criterion != Time || filtered)
        s += QStringLiteral(" order by ") + col;
    return s;
}

// Names match anywhere in the text, the other criteria from the start: "som" becomes "%som%" for a
// name, and "15/03" becomes "15/03%" for a date.
QString DocumentSearch::pattern(int criterion, const QString &text)
{
    if (criterion == Name)
        return QStringLiteral("%") + text + QStringLiteral("%");
    return text + QStringLiteral("%");
}
