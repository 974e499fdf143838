/*
 * Finds, numbers, saves and deletes the headers of one purchase kind, whose tables come from
 * docKindInfo(m_kind). The listing and navigation queries keep to one series by comparing the
 * first five characters of inv_no with seriesHead(), which is cached in m_head and refreshed by
 * saveNew(). Saves and the deletion each run in one Transaction, and the caller's header is
 * changed only after the commit. Failure texts collect in m_error, which a later success does not
 * clear, so errorText() has meaning right after a reported failure.
 */
#include "purchasing/purchaseheader.h"

#include "core/columnsql.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "platform/db/transaction.h"
#include "purchasing/purchasekind.h"
#include "purchasing/purchasetotals.h"
#include "purchasing/supplierlookup.h"

#include <QHash>

// The positions assume a due date laid out as dd/mm/yyyy. For "25/12/2567", a number starting
// "ABCD3" and supplier "C001" the parts are "0", "67", "12", "3" and "C001", giving "067123C001".
// A date that is too short contributes empty parts, and the key gets shorter without any error.
QString PurchaseBillingKey(const QString &dueDate, const QString &invNo, const QString &custNo)
{
    return QStringLiteral("0") + dueDate.mid(8, 2) + dueDate.mid(3, 2) + invNo.mid(4, 1) + custNo;
}

PurchaseHeaderStore::PurchaseHeaderStore(const QSqlDatabase &db, int kind) : m_db(db), m_kind(kind) {}

QString PurchaseHeaderStore::seriesHead()
{
    // An empty head is not kept as an answer: after a failed read the next call asks the database
    // again.
    if (m_head.isEmpty())
        m_head = DocumentNumbering::seriesHead(m_db, m_kind, &m_error);
    return m_head;
}

// Zero stands for an empty series and for a failed read alike; the failed read also fills m_error.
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

// Shared by the four navigation methods: where narrows the series, order picks the end to start
// from, and the first row is the answer. The fragments go into the SQL as text, so they must stay
// constants of this class; the document number itself travels as a bound value.
std::optional<QString> PurchaseHeaderStore::oneKey(const QString &where, const QString &order, const QString &key)
{
    const Dialect d = Dialect::of(m_db);
    const QString sql =
        d.limitSelect(QStringLiteral("inv_no from %1 where %2 = :mHead%3 order by inv_no %4")
                          .arg(docKindInfo(m_kind).headerTable, d.substr(QStringLiteral("inv_no"), 1, 5), where, order),
                      1);
    Query q(m_db, sql);
    q.bind(QStringLiteral(":mHead"), seriesHead());
    // A null key means that the where fragment has no :mInv_No to fill. nextKey() and priorKey()
    // therefore need a current number that is not null.
    if (!key.isNull())
        q.bind(QStringLiteral(":mInv_No"), key);
    if (!q.exec()) {
        m_error = q.errorText();
        return std::nullopt;
    }
    // No neighbour in that direction is a normal answer and leaves m_error alone, unlike the
    // failed query above.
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
    // Descending order makes the first row the nearest smaller number; ascending would give the
    // first of the series.
    return oneKey(QStringLiteral(" and inv_no < :mInv_No"), QStringLiteral("desc"), current);
}

// Counts the smaller numbers of the series, so the number itself need not exist. With counters 1,
// 2 and 4 stored, both 3 and 4 are at position 2.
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

// One statement gives count, position and neighbours from the same state of the table, where
// separate reads could disagree after another user's save. With counters 1, 2 and 4 stored, asking
// for 2 gives count 3, position 1, and both hasPrior and hasNext true.
PurchaseHeaderStore::Place PurchaseHeaderStore::placeOf(const QString &invNo)
{
    const Dialect d = Dialect::of(m_db);
    // A sum over no rows is NULL in SQL, so coalesce turns an empty series into zeros.
    Query q(m_db,
            QStringLiteral(" select count(*), coalesce(sum(case when inv_no < :mBelow then 1 else 0 end), 0), "
                           "coalesce(sum(case when inv_no > :mAbove then 1 else 0 end), 0) from %1 where %2 = :mHead")
                .arg(docKindInfo(m_kind).headerTable, d.substr(QStringLiteral("inv_no"), 1, 5)));
    q.bind(QStringLiteral(":mBelow"), invNo).bind(QStringLiteral(":mAbove"), invNo);
    q.bind(QStringLiteral(":mHead"), seriesHead());
    if (!q.exec() || !q.next()) {
        m_error = q.errorText();
        return {};
    }
    Place p;
    p.count = qMax(0, q.value(0).toInt());
    p.position = q.value(1).toInt();
    p.hasPrior = q.value(1).toLongLong() > 0;
    p.hasNext = q.value(2).toLongLong() > 0;
    return p;
}

// Looks in the whole header table, without the series filter. A query that fails also answers
// false.
bool PurchaseHeaderStore::exists(const QString &invNo)
{
    Query q(m_db,
            QStringLiteral(" select inv_no from %1 where inv_no = :mInv_No").arg(docKindInfo(m_kind).headerTable));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    return q.exec() && q.next();
}

// Finds the header by number alone, so a document of another series in the same table loads too.
// nullopt covers a missing row as well as a failed read.
std::optional<PurchaseHeader> PurchaseHeaderStore::load(const QString &invNo)
{
    Query q(m_db, QStringLiteral(" select * from %1 where inv_no = :mInv_No").arg(docKindInfo(m_kind).headerTable));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    const auto row = fetchOne(q, &m_error);
    if (!row)
        return std::nullopt;
    PurchaseHeader h = PurchaseHeader::fromRow(*row);
    h.remark.clear(); // not a column this form writes
    return h;
}

QList<PurchaseListRow> PurchaseHeaderStore::search(const QString &column, const QString &prefix)
{
    static const QStringList allowed = {QStringLiteral("inv_no"), QStringLiteral("inv_date"),
                                        QStringLiteral("cust_name")};
    // A column name cannot be a bound parameter, so it is put into the SQL only if it is on the
    // list; anything else falls back to inv_no.
    const QString col = allowed.contains(column) ? column : QStringLiteral("inv_no");
    const Dialect d = Dialect::of(m_db);
    QString sql = QStringLiteral(" select inv_no , inv_date, cust_name from %1 where %2 = :mHead")
                      .arg(docKindInfo(m_kind).headerTable, d.substr(QStringLiteral("inv_no"), 1, 5));
    if (!prefix.isEmpty())
        sql += QStringLiteral(" and ") + d.likeNoCase(col, QStringLiteral(":mText"));
    // inv_no as second key gives rows with the same date or name a fixed order.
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

// Compares the last number kept in que with the current head. No value means that the question
// could not be answered, which callers must not take for a new series.
std::optional<bool> PurchaseHeaderStore::seriesIsNew()
{
    Query q(m_db,
            QStringLiteral(" select %1 from que where que_id = 1").arg(DocumentNumbering::series(m_kind).queColumn));
    if (!q.exec()) {
        m_error = q.errorText();
        return std::nullopt;
    }
    // A missing que row counts as an empty last number, not as an error.
    const QString last = q.next() ? q.text(0) : QString();
    const QString head = seriesHead();
    if (head.isEmpty())
        return std::nullopt;
    return !DocumentNumbering::isUsable(head, last);
}

// Writes the shared columns as an insert or as an update. The update finds its row through the
// same :m_inv_no that carries the header's number, so an edit cannot renumber a document.
bool PurchaseHeaderStore::writeHeader(const PurchaseHeader &h, bool insert)
{
    const QStringList &cols = PurchaseHeader::columns();
    const QString prefix = QStringLiteral(":m_");
    Query q(m_db, ColumnSql::insertOrUpdate(insert, docKindInfo(m_kind).headerTable, cols, prefix,
                                            QStringLiteral("inv_no"), QStringLiteral("inv_no = :m_inv_no")));
    h.bind(q, cols, prefix);
    if (!q.exec()) {
        m_error = q.errorText();
        return false;
    }
    return true;
}

// Inserts the header and reads it back in the same statement, together with the number of lines
// already stored under its inv_no. The returned columns follow the order of cols, and line_count
// comes right after them, at index cols.size(). The outputs are set only on success.
bool PurchaseHeaderStore::insertReturning(const PurchaseHeader &h, PurchaseHeader *stored, bool *hasLines)
{
    const QStringList &cols = PurchaseHeader::columns();
    const QString prefix = QStringLiteral(":m_");
    // One text per kind, made once: every new document of the form runs it.
    static thread_local QHash<int, QString> texts;
    // The cache is per thread, so it needs no lock. The kind is a sufficient key because the table
    // names depend on it and the columns are the same for each kind.
    auto sql = texts.constFind(m_kind);
    if (sql == texts.cend()) {
        const DocKindInfo &k = docKindInfo(m_kind);
        // The columns by name, not "*": SQLite keeps only statements whose columns cannot change.
        sql = texts.insert(m_kind, ColumnSql::insert(k.headerTable, cols, prefix) +
                                       QStringLiteral(" returning %1, (select count(*) from %2 where %2.inv_no = "
                                                      "%3.inv_no) as line_count")
                                           .arg(cols.join(QStringLiteral(", ")), k.lineTable, k.headerTable));
    }
    Query q(m_db, *sql);
    h.bind(q, cols, prefix);
    if (!q.exec()) {
        m_error = q.errorText();
        return false;
    }
    // An insert that hands back no row is treated as a failure, since there would be nothing to
    // fill stored from.
    if (!q.next()) {
        m_error = QStringLiteral("the insert of %1 returned no row").arg(h.inv_no);
        return false;
    }
    *stored = PurchaseHeader::fromQuery(q, cols);
    stored->remark.clear(); // as load() gives it
    *hasLines = q.value(int(cols.size())).toLongLong() != 0;
    q.finish(); // SQLite: a statement still stepping would keep the commit from ending
    return true;
}

// The order matters: lock and read the series, choose the number, store it in que, insert the
// header, commit. Each early return leaves the transaction uncommitted, and the caller's header
// stays as it was.
PurchaseHeaderStore::SaveResult PurchaseHeaderStore::saveNew(PurchaseHeader &header, const QString &firstCounter,
                                                             const std::optional<QString> &staffName)
{
    // Cleared first, so that a save that fails cannot leave the previous document's row in
    // storedNew().
    m_storedNew.reset();
    Transaction tx(m_db);
    if (!tx.isActive()) {
        m_error = tx.errorText();
        return SaveResult::Failed;
    }
    QString head;
    SideRead staff;
    if (staffName) {
        // The parentheses make this a scalar subquery that can ride along in the locking
        // statement. If several staff share the name, the lowest sale_no wins; a NULL number
        // becomes an empty text.
        staff.sql = QStringLiteral("(%1)").arg(Dialect::of(m_db).limitSelect(
            QStringLiteral(" coalesce(sale_no, '') from sale where sale_name = :mSale_Name order by sale_no "), 1));
        staff.binds = {{QStringLiteral(":mSale_Name"), *staffName}};
    }
    const std::optional<QString> last =
        DocumentNumbering::readHeadAndLast(m_db, m_kind, &head, &m_error, staffName ? &staff : nullptr);
    // The head just read replaces the cached one, so later navigation looks in the series this
    // document went into.
    if (!head.isEmpty())
        m_head = head;
    // Five characters are a fixed rule here: the series queries compare exactly that many, and
    // PurchaseBillingKey() takes the fifth. A header saved under a longer or shorter head would
    // not be found by them.
    if (!last || head.size() != 5)
        return SaveResult::Failed;
    PurchaseHeader stamped = header;
    if (staffName) {
        bool read = true;
        // No counter row: the statement found nothing to read the name beside.
        stamped.sale_no = staff.read ? staff.value.toString() : SupplierLookup(m_db).StaffNoForName(*staffName, &read);
        if (!read) {
            m_error = QStringLiteral("the staff look-up failed");
            return SaveResult::Failed;
        }
    }
    QString number;
    if (DocumentNumbering::isUsable(head, *last)) {
        // Another user may have started the series meanwhile: continue it, drop the typed number.
        number = DocumentNumbering::nextAfter(head, *last);
    } else {
        // Nothing has been written yet, so the caller can ask for a counter and simply call again.
        if (firstCounter.isEmpty())
            return SaveResult::NeedFirstNumber;
        number = DocumentNumbering::firstNumber(head, firstCounter);
    }
    // Both ways of making a number report an unusable result as an empty text.
    if (number.isEmpty())
        return SaveResult::BadNumber;
    PurchaseHeader h = stamped;
    h.inv_no = number;
    // The key is built from the new number, since the caller's header does not hold it yet.
    h.p_bill = PurchaseBillingKey(h.due_date, number, h.cust_no);
    // The counter moves in the same transaction as the insert, so a header that cannot be inserted
    // does not use up a number.
    if (!DocumentNumbering::store(m_db, m_kind, number, &m_error))
        return SaveResult::Failed;
    std::optional<PurchaseHeader> stored;
    if (Dialect::of(m_db).writesReturnRows()) {
        PurchaseHeader row;
        bool hasLines = false;
        if (!insertReturning(h, &row, &hasLines))
            return SaveResult::Failed;
        // If lines already exist under this number, stored stays unset, and the caller cannot take
        // the returned row for the complete document.
        if (!hasLines)
            stored = row;
    } else if (!writeHeader(h, true)) {
        return SaveResult::Failed;
    }
    if (!tx.commit()) {
        m_error = tx.errorText();
        return SaveResult::Failed;
    }
    // Only now is the number final, so only now does the caller see it.
    header = h;
    m_storedNew = stored;
    return SaveResult::Saved;
}

// Sums the stored lines again inside the transaction and overwrites the total, discount, tax and
// sum_total passed in, so amounts held by the form are not trusted. The header must already carry
// its inv_no, which selects both the lines and the row to update.
PurchaseHeaderStore::SaveResult PurchaseHeaderStore::saveEdit(PurchaseHeader &header, const QString &typeVat)
{
    Transaction tx(m_db);
    if (!tx.isActive()) {
        m_error = tx.errorText();
        return SaveResult::Failed;
    }
    PurchaseHeader h = header;
    PurchaseTotals totals;
    if (!PurchaseTotals::fromDatabase(m_db, m_kind, h.inv_no, typeVat, h.cust_disc, &totals, &m_error))
        return SaveResult::Failed;
    h.total = totals.sum;
    h.discount = totals.discount;
    h.tax = totals.vat;
    h.sum_total = totals.grandTotal;
    // Rebuilt on each edit, because the due date and the supplier are part of the key and may have
    // changed.
    h.p_bill = PurchaseBillingKey(h.due_date, h.inv_no, h.cust_no);
    if (!writeHeader(h, false))
        return SaveResult::Failed;
    if (!tx.commit()) {
        m_error = tx.errorText();
        return SaveResult::Failed;
    }
    header = h;
    return SaveResult::Saved;
}

// A failed query also answers false. That is why remove() does its own read, which tells failure
// from absence.
bool PurchaseHeaderStore::hasLines(const QString &invNo)
{
    Query q(m_db, Dialect::of(m_db).limitSelect(
                      QStringLiteral("auto from %1 where inv_no = :mInv_No").arg(docKindInfo(m_kind).lineTable), 1));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    return q.exec() && q.next();
}

// Takes the header away only if no line refers to it. A number that is not in the table also ends
// as Deleted, since the delete then succeeds with no row to remove.
PurchaseHeaderStore::DeleteResult PurchaseHeaderStore::remove(const QString &invNo)
{
    Transaction tx(m_db);
    if (!tx.isActive()) {
        m_error = tx.errorText();
        return DeleteResult::Failed;
    }
    // Checked again inside the transaction: lines added by another user since the form loaded. A
    // check that could not run must not pass for "no lines": the lines would lose their header.
    Query lines(m_db,
                Dialect::of(m_db).limitSelect(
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
    // Runs after the delete and before the commit, so it works on the table without this header,
    // and a failure here keeps the header too.
    if (!DocumentNumbering::resetAll(m_db, &m_error))
        return DeleteResult::Failed;
    if (!tx.commit()) {
        m_error = tx.errorText();
        return DeleteResult::Failed;
    }
    return DeleteResult::Deleted;
}
