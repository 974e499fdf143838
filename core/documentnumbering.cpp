/*
 * Computes and stores document numbers, with the last number of a series kept in its own column of
 * the `que` row. A save calls next(), which reads head and last number under the row lock and
 * derives the new number by string arithmetic; store() must then write it in the same transaction,
 * or the following save would compute it again. After deletions resetAll() sets the columns back
 * to what the document tables still hold. In the reading methods nullopt means failure, while an
 * empty string means a series without a last number.
 */
#include "core/documentnumbering.h"

#include "core/documentkind.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QHash>
#include <QRandomGenerator>

namespace
{

// QChar::isDigit() also accepts the digits of other scripts, Thai ones among them; the limit of
// 127 leaves 0 to 9.
bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

} // namespace

DocumentSeries DocumentNumbering::series(int kind)
{
    const auto k = docKindOf(kind);
    // The default series has kind -1, so its valid() is false and the callers stop before they
    // build SQL from empty column names.
    if (!k)
        return {};
    const DocKindInfo &i = docKindInfo(*k);
    return {kind, i.prefixColumn, i.digit, i.headerTable, i.lineTable, i.queColumn};
}

QString DocumentNumbering::seriesHead(const QSqlDatabase &db, int kind, QString *error)
{
    const DocumentSeries s = series(kind);
    if (!s.valid()) {
        if (error)
            *error = QStringLiteral("unknown document kind");
        return {};
    }
    Query q(db);
    if (!q.exec(QStringLiteral(" select %1 from kelvosys ").arg(s.prefixColumn)) || !q.next()) {
        // An empty error text means the select itself ran and merely found no row.
        if (error)
            *error = q.errorText().isEmpty() ? QStringLiteral("kelvosys has no row") : q.errorText();
        return {};
    }
    // A valid kind's digit is not empty, so neither is its head; callers can therefore take an
    // empty result as failure.
    return q.text(0) + s.digit;
}

std::optional<QString> DocumentNumbering::readLast(const QSqlDatabase &db, int kind, QString *error)
{
    const DocumentSeries s = series(kind);
    if (!s.valid())
        return std::nullopt;
    const Dialect d = Dialect::of(db);
    Query q(db);
    const QString sql =
        QStringLiteral("select %1 from que%2 where que_id = 1%3").arg(s.queColumn, d.lockHint(), d.forUpdate());
    if (!q.exec(sql)) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    const QString last = q.next() ? q.text(0) : QString();
    q.finish();
    return last;
}

std::optional<QString> DocumentNumbering::readHeadAndLast(const QSqlDatabase &db, int kind, QString *head,
                                                          QString *error, SideRead *side)
{
    // The outputs are cleared before anything can fail, so an early return leaves no head or side
    // value from a previous call.
    head->clear();
    if (side) {
        side->read = false;
        side->value = QVariant();
    }
    const DocumentSeries s = series(kind);
    if (!s.valid()) {
        if (error)
            *error = QStringLiteral("unknown document kind");
        return std::nullopt;
    }
    // The prefix of the first settings row beside the locked counter, NULL only when there is no
    // such row. Prepared, and the text made once: it is the same for every save of the kind.
    static thread_local QHash<QString, QString> texts;
    // The cached text depends on the driver's SQL dialect, the kind's columns and the side
    // subquery, so all three are in the key. Values belong in side->binds: written into side->sql,
    // each different value would add another entry to the cache.
    const QString key = db.driverName() + u'/' + QString::number(kind) + u'/' + (side ? side->sql : QString());
    auto sql = texts.constFind(key);
    if (sql == texts.cend()) {
        const Dialect d = Dialect::of(db);
        const QString prefix = d.limitSelect(QStringLiteral(" coalesce(%1, '') from kelvosys ").arg(s.prefixColumn), 1);
        // One arg() call fills all five places in a single pass, so a percent sign and digit
        // inside side->sql is not taken for a place to fill.
        sql = texts.insert(key,
                           QStringLiteral("select (%1), %2%3 from que%4 where que_id = 1%5")
                               .arg(prefix.trimmed(), s.queColumn, side ? QStringLiteral(", ") + side->sql : QString(),
                                    d.lockHint(), d.forUpdate()));
    }
    Query q(db, *sql);
    if (side)
        for (const auto &[name, value] : std::as_const(side->binds))
            q.bind(name, value);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    if (!q.next()) {
        // No counter row: the series has no last number yet.
        q.finish();
        *head = seriesHead(db, kind, error);
        return head->isEmpty() ? std::nullopt : std::optional<QString>(QString());
    }
    if (side) {
        side->read = true;
        side->value = q.value(2);
    }
    // A prefix column that is NULL was already turned into '' by coalesce, so a NULL here can only
    // mean that kelvosys has no row.
    if (q.value(0).isNull()) {
        if (error)
            *error = QStringLiteral("kelvosys has no row");
        return std::nullopt;
    }
    *head = q.text(0) + s.digit;
    const QString last = q.text(1);
    q.finish();
    return last;
}

bool DocumentNumbering::isUsable(const QString &head, const QString &lastNumber)
{
    // With head MOUI3, MOUI3000041 is usable. After the prefix in kelvosys changes, the old last
    // number no longer matches, and next() treats the series as one without a number.
    return head.size() == 5 && lastNumber.size() >= 5 && lastNumber.left(5) == head;
}

QString DocumentNumbering::nextAfter(const QString &head, const QString &lastNumber)
{
    if (!isUsable(head, lastNumber))
        return {};
    // For MOUI3000041 the counter is 000041, and the result is MOUI3000042. After MOUI3999999 the
    // sum is 1000000, which does not fit six digits, so the result is empty.
    const QString counter = lastNumber.mid(5, 6);
    if (counter.size() != 6 || !allDigits(counter))
        return {};
    const int next = counter.toInt() + 1;
    if (next > 999999)
        return {};
    return head + QString::number(next).rightJustified(6, u'0');
}

QString DocumentNumbering::firstNumber(const QString &head, const QString &counter)
{
    if (counter.size() != 6 || !allDigits(counter))
        return {};
    // The typed counter is the first number itself and is not raised by one: MOUI3 and 000001 give
    // MOUI3000001.
    return head + counter;
}

bool DocumentNumbering::store(const QSqlDatabase &db, int kind, const QString &number, QString *error)
{
    const DocumentSeries s = series(kind);
    if (!s.valid())
        return false;
    Query q(db, QStringLiteral(" update que set %1 = :mNumber where que_id = 1").arg(s.queColumn));
    q.bind(QStringLiteral(":mNumber"), number);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    return true;
}

bool DocumentNumbering::resetAll(const QSqlDatabase &db, QString *error)
{
    const Dialect d = Dialect::of(db);
    // The row lock the saves take first (FOR UPDATE / UPDLOCK; SQLite's write lock is the
    // caller's BEGIN IMMEDIATE). Held before the highest numbers are read, so no save can store
    // a number between the read and the write and leave `que` behind it.
    {
        Query lock(db);
        if (!lock.exec(
                QStringLiteral("select que_id from que%1 where que_id = 1%2").arg(d.lockHint(), d.forUpdate()))) {
            if (error)
                *error = lock.errorText();
            return false;
        }
        lock.finish();
    }
    QStringList assignments{QStringLiteral("QUE_SRV_N = ''"), QStringLiteral("QUE_SRV_V = ''")};
    QMap<QString, QString> values;
    // Kind 0 is left out because the credit note shares digit 2 and column QUE_INV_V with kind 2;
    // including it would assign the same column twice in the update.
    for (int kind = 1; kind <= 8; ++kind) {
        const DocumentSeries s = series(kind);
        const QString head = seriesHead(db, kind, error);
        if (head.isEmpty())
            return false;
        // One row per series: the highest number, not every number of the series.
        Query q(db, QStringLiteral(" select max(inv_no) from %1 where %2 = :mHead")
                        .arg(s.headerTable, d.substr(QStringLiteral("inv_no"), 1, 5)));
        q.bind(QStringLiteral(":mHead"), head);
        if (!q.exec()) {
            if (error)
                *error = q.errorText();
            return false;
        }
        // max() compares text, which gives the highest counter because the counters are padded to
        // six digits: 000010 sorts after 000009. The aggregate returns a row even for a series
        // without documents.
        values.insert(s.queColumn, q.next() ? q.text(0) : QString());
        q.finish();
        assignments << QStringLiteral("%1 = :m%1").arg(s.queColumn);
    }
    Query u(db, QStringLiteral(" update que set %1 where que_id = 1").arg(assignments.join(QStringLiteral(", "))));
    // The parameter names must match those built in the loop above, for example :mQUE_ORD_V for
    // column QUE_ORD_V.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        u.bind(QStringLiteral(":m") + it.key(), it.value());
    if (!u.exec()) {
        if (error)
            *error = u.errorText();
        return false;
    }
    return true;
}

QString DocumentNumbering::tempNumber()
{
    return QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
}

SeriesState DocumentNumbering::readSeries(const QSqlDatabase &db, int kind)
{
    SeriesState s;
    s.head = seriesHead(db, kind, &s.error);
    if (s.head.isEmpty())
        return s;
    const auto last = readLast(db, kind, &s.error);
    if (!last)
        return s;
    s.ok = true;
    s.last = *last;
    s.usable = isUsable(s.head, s.last);
    return s;
}

NextNumber DocumentNumbering::next(const QSqlDatabase &db, int kind, const std::optional<QString> &firstCounter,
                                   SideRead *side)
{
    NextNumber n;
    QString head;
    const auto last = readHeadAndLast(db, kind, &head, &n.error, side);
    if (!last)
        return n;
    // ok speaks only of the reads; from here on the number can still be missing, which the flags
    // below explain.
    n.ok = true;
    // A usable last number wins over a typed counter, even when its own counter is garbled: that
    // sets numberingFailed instead of starting the series again. The typed counter counts only
    // when the series has no usable last number.
    if (isUsable(head, *last)) {
        n.number = nextAfter(head, *last);
        n.numberingFailed = n.number.isEmpty(); // past 999999, or a garbled counter
    } else if (firstCounter) {
        n.number = firstNumber(head, *firstCounter);
    } else {
        n.needsFirstCounter = true;
    }
    // A typed counter such as 12 is not six digits, so valid stays false with neither
    // needsFirstCounter nor numberingFailed set.
    n.valid = !n.number.isEmpty();
    return n;
}
