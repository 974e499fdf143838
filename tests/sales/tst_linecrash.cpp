// A writer killed at random points (SIGKILL) must leave every document whole: each header's totals
// are those its stored lines give, every line row is complete and consistent in itself, every
// committed line is still there and no uncommitted one is, and the mixed-item prices of a group
// match its quantity whenever the last change of the group was a save.
//
// The program re-executes itself as the writer: "tst_linecrash --child <seed>" with the database
// kind and connection string in the environment (so no password shows in a process list). The
// writer saves, changes and deletes lines through LineSave exactly as the document form does and
// reports on stdout the operation it starts ("B ...") and each one committed ("C ...").

#include "core/documentkind.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "helper_salesfixture.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "sales/documentheader.h"
#include "sales/lineamounts.h"
#include "sales/linesave.h"
#include "support/builders.h"
#include "support/childprocess.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{

using i128 = __int128;
// Raw units in one whole Money unit. The checks below compute on raw 64-bit values, so S / 100 is
// one hundredth, and the product of two raw amounts is in units of S * S and must be divided back.
constexpr qint64 S = Money::Scale;

// The documents the writer works on: number, kind, TYPE_VAT, typed bill discount, deposit.
struct Doc {
    const char *no;
    // The kind decides the table and the arithmetic: 7 and 8 keep their lines in quotation1 and
    // the others in invoice1, while even kinds carry VAT in the header and odd kinds the bill
    // discount.
    int kind;
    const char *typeVat;
    const char *billDiscount;
    // Handed to LineSave and DocumentTotals, but left out of the sum expected in the header:
    // IVAA2000002 has a deposit of 100 and its sum_total is still net plus VAT.
    const char *deposit;
};
// A document added here also gets its header inserted by the test and checked by verify. The
// numbers must be unique, since docOf returns the first match.
const Doc kDocs[] = {
    {"IVAA1000001", 1, "0", "5", "20"},  {"IVAA1000002", 1, "1", "0", "0"},    {"IVAA2000001", 2, "0", "0", "0"},
    {"IVAA2000002", 2, "1", "0", "100"}, {"QTAA7000001", 7, "0", "12.5", "0"}, {"QTAA8000001", 8, "0", "0", "0"},
    {"QTAA8000002", 8, "1", "0", "0"},
};
constexpr int kDocCount = int(sizeof(kDocs) / sizeof(kDocs[0]));
const char *const kMixGroup = "MX";
const char *const kNonStockName = "ค่าขนส่ง";

// Returns a pointer into kDocs, good for the whole run, or null for a number that is not listed.
// verify turns a null into a fault instead of skipping the row.
const Doc *docOf(const QString &no)
{
    for (const Doc &d : kDocs)
        if (no == QLatin1String(d.no))
            return &d;
    return nullptr;
}
Money M(const char *t)
{
    return Money::fromString(QLatin1String(t));
}
QString lineTable(int kind)
{
    return kind == 7 || kind == 8 ? QStringLiteral("quotation1") : QStringLiteral("invoice1");
}
// invoice1 and quotation1 number their lines apart: the model keys a line by table and auto.
constexpr qint64 kQuotationKey = qint64(1) << 40;
// Example: auto 5 of a quotation becomes 2^40 + 5, while auto 5 of an invoice stays 5, so the two
// do not collide in one map. Id 0 gives the lower bound of the table's range, which verify uses.
// This holds as long as auto stays below 2^40.
qint64 lineKey(const QString &doc, qint64 id)
{
    const Doc *d = docOf(doc);
    return (d && d->kind >= 7 ? kQuotationKey : 0) + id;
}

// ---------------------------------------------------------------- the writer

void say(const QString &text)
{
    const QByteArray b = (text + u'\n').toUtf8();
    // One write per record, unbuffered: what was reported before the kill is in the pipe.
    qsizetype done = 0;
    // write may take fewer bytes than offered, so the rest is sent in further rounds. A record
    // without its newline would be dropped by parseLog.
    while (done < b.size()) {
        const ssize_t n = ::write(1, b.constData() + done, size_t(b.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

// Works until it is killed; the loop has no normal end. It returns 2 when the database does not
// open and 3 when a query, save or delete fails. The parent treats a child that ends by itself as
// a test failure, with the reason on stderr.
int runChild(quint64 seed)
{
    ResetSharedVariables();
    UiLanguage = QStringLiteral("1");
    Connection c;
    if (!openParentDatabase(c, "child"))
        return 2;
    const QSqlDatabase db = c.db();
    // The seed fixes the stream of random numbers, but the operations also depend on the lines
    // found in the database, because the choice of operation and line uses their count.
    QRandomGenerator rng(seed);
    // Sent once the database is open. The parent starts counting the kill delay from here, so a
    // slow start does not eat up the time meant for saving.
    say(QStringLiteral("R"));
    for (;;) {
        const Doc &d = kDocs[rng.bounded(kDocCount)];
        struct Stored {
            qint64 id;
            QString pro, mix;
        };
        // Read afresh in each round, so an edit or delete picks a line that exists now, including
        // lines left by writers killed earlier.
        QList<Stored> lines;
        {
            Query q(db, QStringLiteral(" select auto, pro_no, pro_mix from %1 where inv_no = :mInv_No order by auto ")
                            .arg(lineTable(d.kind)));
            q.bind(QStringLiteral(":mInv_No"), QLatin1String(d.no));
            if (!q.exec()) {
                std::fprintf(stderr, "child: %s\n", qPrintable(q.errorText()));
                return 3;
            }
            while (q.next())
                lines.append({q.value(0).toLongLong(), q.text(1), q.text(2)});
        }
        const int r = int(rng.bounded(100));
        // Up to 40 lines, r from 0 to 64 adds, 65 to 87 edits and 88 to 99 removes. Above 40 lines
        // the shares become 30, 23 and 47, so the document shrinks again and its size stays
        // bounded in practice. An empty document can only get an add.
        const int addShare = lines.size() > 40 ? 30 : 65;
        const QString op = lines.isEmpty() || r < addShare ? QStringLiteral("add")
                           : r < addShare + 23             ? QStringLiteral("edit")
                                                           : QStringLiteral("remove");
        const Money billDiscount = M(d.billDiscount), deposit = M(d.deposit);

        if (op == QLatin1String("remove")) {
            const Stored &s = lines.at(int(rng.bounded(qint64(lines.size()))));
            // Fields: operation, document, line id, quantity, group. A delete has no quantity and
            // sends 0, and "-" stands for no group, so that parseLog finds the same six fields,
            // the leading letter included, in B and C records.
            const QString rec = QStringLiteral("remove %1 %2 0 %3")
                                    .arg(QLatin1String(d.no))
                                    .arg(s.id)
                                    .arg(s.mix.isEmpty() ? QStringLiteral("-") : s.mix);
            // B must go out before the call and C after it returns. A kill in between then leaves
            // a B without an answer, which tells the parent that this operation may or may not
            // have committed.
            say(QStringLiteral("B ") + rec);
            const LineSave::Result res = LineSave::remove(db, d.kind, QLatin1String(d.typeVat), QLatin1String(d.no),
                                                          s.id, billDiscount, deposit);
            if (res.status != LineSave::Status::Ok) {
                std::fprintf(stderr, "child: delete failed: %s\n", qPrintable(res.error));
                return 3;
            }
            say(QStringLiteral("C ") + rec);
            continue;
        }

        LineSaveInput in;
        in.kind = d.kind;
        in.typeVat = QLatin1String(d.typeVat);
        in.autoMix = QStringLiteral("1");
        in.mode = editModeOf(op);
        in.docNumber = QLatin1String(d.no);
        in.branch = QStringLiteral("000");
        in.docDate = QStringLiteral("15/07/2567");
        in.docTime = QStringLiteral("10:15:00");
        in.customerNo = QStringLiteral("00012");
        in.billDiscount = billDiscount;
        in.deposit = deposit;
        DocumentLine &l = in.line;
        QString pro, mix;
        // An edit keeps the stored product and group and changes the amounts. A line therefore
        // does not move in or out of the mixed-item group, and the group flag kept by the parent
        // can rely on the group in the record.
        if (op == QLatin1String("edit")) {
            const Stored &s = lines.at(int(rng.bounded(qint64(lines.size()))));
            l.autoId = s.id;
            pro = s.pro;
            mix = s.mix;
        } else {
            // Repeated entries are weights: P1 has 3 chances in 11, N1, MA and MB have 2 each, P2
            // has 1, and the empty entry, a line without a product, has 1.
            static const char *const products[] = {"P1", "P1", "P1", "P2", "N1", "N1", "MA", "MA", "MB", "MB", ""};
            pro = QLatin1String(products[rng.bounded(int(sizeof(products) / sizeof(products[0])))]);
            if (pro == QLatin1String("MA") || pro == QLatin1String("MB"))
                mix = QLatin1String(kMixGroup);
        }
        // Applies to adds and to edits of such a line. lineAmountsFault expects exactly this name
        // in pro_name, not the prefix that is put into l.pro_name below.
        if (pro.isEmpty())
            in.nonStockName = QString::fromUtf8(kNonStockName);
        l.pro_no = pro;
        l.pro_mix = mix;
        l.pro_name = QStringLiteral("สินค้า ") + pro;
        l.pro_unit = QStringLiteral("ชิ้น");
        // Quantities and prices with two decimals; discounts with one.
        l.pro_qty = Money::fromRaw((mix.isEmpty() ? rng.bounded(1, 2001) : rng.bounded(1, 301)) * (S / 100));
        // The upper bound of bounded is exclusive: prices run from 0.01 to 999.99, quantities from
        // 0.01 to 20.00, or to 3.00 in the group, so that the group total passes through its steps
        // at 3, 6 and 12. For group lines verify expects the group's price and not this one.
        l.unit_price = Money::fromRaw(rng.bounded(1, 100000) * (S / 100));
        // Half of the lines have no discount; the others get 0.1 to 39.9 percent.
        l.discount = rng.bounded(2) ? Money() : Money::fromRaw(rng.bounded(1, 400) * (S / 10));
        // One line in five, on average, has a zero rate, so documents mix taxed and untaxed lines.
        l.tax_rate = rng.bounded(5) ? Money::fromInt(7) : Money();
        l.s_price = Money::fromInt(5);
        const QString rec = QStringLiteral("%1 %2 %3 %4 %5")
                                .arg(op, QLatin1String(d.no))
                                .arg(l.autoId)
                                .arg(l.pro_qty.toString(4), mix.isEmpty() ? QStringLiteral("-") : mix);
        say(QStringLiteral("B ") + rec);
        const LineSave::Result res = LineSave::save(db, in);
        // A refusal for lack of stock is a normal outcome. N closes the operation in the log, and
        // since the parent leaves its model as it was, a line stored in spite of the refusal would
        // show up as a difference.
        if (res.status == LineSave::Status::NotEnough) {
            say(QStringLiteral("N"));
            continue;
        }
        if (res.status != LineSave::Status::Ok) {
            std::fprintf(stderr, "child: save failed (%d): %s %s\n", int(res.status), qPrintable(res.message),
                         qPrintable(res.error));
            return 3;
        }
        // Carries res.autoId and not l.autoId, because the number of an added line is known only
        // after the save.
        say(QStringLiteral("C %1 %2 %3 %4 %5")
                .arg(op, QLatin1String(d.no))
                .arg(res.autoId)
                .arg(l.pro_qty.toString(4), mix.isEmpty() ? QStringLiteral("-") : mix));
    }
}

// ---------------------------------------------------------------- independent arithmetic

qint64 divRound(i128 n, i128 d, bool halfEven = false)
{
    // Sign and magnitude are split so that rounding is symmetric around zero. Halves go away from
    // zero, or to the even neighbour with halfEven: -5 / 2 gives -3 in the first case and -2 in
    // the second. The divisor must not be zero.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const bool neg = n < 0;
    const i128 a = neg ? -n : n;
    i128 q = a / d;
    const i128 rem = a % d;
    // Comparing twice the remainder with the divisor finds the half exactly, without fractions.
    // With halfEven a half rounds up only from an odd quotient: 2.5 stays 2 and 3.5 becomes 4.
    if (2 * rem > d || (2 * rem == d && (!halfEven || q % 2 == 1)))
        ++q;
    // The intermediate values have 128 bits, but the result must fit in 64.
    return qint64(neg ? -q : q);
}

// One row of invoice1 or quotation1 as read back by readLines. The id is unique only within its
// table, so lineKey is needed before rows of both are put together.
struct StoredLine {
    qint64 id = 0;
    QString doc, pro, mix, vStatus, cutStock, proName;
    Money qty, unit, disc, rate, price, tax, total, stkPost, earn;
    bool nullRequired = false;
    // Names of the required columns that are NULL, separated by spaces; nullRequired is true
    // exactly when this is not empty.
    QString nullColumns;
};

// The values wanted in the header columns total, tax, discount and sum_total, in that order.
struct ExpectedTotals {
    Money net, vat, billDiscount, grand;
};

// The document totals from the lines: gross to the satang, line discount and VAT to four decimals.
ExpectedTotals expectedTotals(const Doc &d, const QList<StoredLine> &lines)
{
    const bool even = d.kind % 2 == 0;
    const QString tv = QLatin1String(d.typeVat);
    ExpectedTotals t;
    qint64 net = 0, vat = 0;
    for (const StoredLine &l : lines) {
        // Dividing by S * S / 100 gives whole hundredths, halves rounded up, and the last factor
        // brings them back to raw units. Example: 1.25 at 0.50 is 0.625, which becomes 63
        // hundredths, so 0.63.
        const qint64 gross = divRound(i128(l.qty.raw()) * l.unit.raw(), i128(S) * S / 100) * (S / 100);
        // The percentage is taken from the rounded gross: 10 percent of 0.63 is 0.063, which
        // leaves 0.567. This differs on purpose from the line's own price, which lineAmountsFault
        // rounds once from the exact product.
        const qint64 lineDisc = l.disc.raw() > 0 ? divRound(i128(gross) * l.disc.raw(), i128(S) * 100) : 0;
        const qint64 n = gross - lineDisc;
        if (even && l.rate.raw() > 0) {
            // VAT is based on the line net rounded to hundredths, while the unrounded net goes
            // into the sum. With 0.567 the base is 0.57 and 7 percent added on top gives 0.0399,
            // but net grows by 0.567.
            const qint64 n2 = divRound(n, S / 100) * (S / 100);
            if (tv == QLatin1String("0"))
                vat += divRound(i128(n2) * l.rate.raw(), i128(S) * 100);
            else if (tv == QLatin1String("1"))
                vat += n2 - divRound(i128(n2) * 100 * S, i128(100) * S + l.rate.raw());
        }
        net += n;
    }
    // With type "1" the prices include VAT, so it is taken out of the net: a line of 107 at 7
    // percent gives VAT 7, net 100 and a grand total of 107 again.
    if (even && tv == QLatin1String("1"))
        net -= vat;
    t.net = Money::fromRaw(net);
    t.vat = Money::fromRaw(vat);
    t.billDiscount = even ? Money() : M(d.billDiscount);
    // An odd kind without lines ends at minus its bill discount, for example -5 for IVAA1000001.
    // The test inserts its empty headers with the same value.
    t.grand = even ? Money::fromRaw(net + vat) : Money::fromRaw(net) - t.billDiscount;
    return t;
}

// What a line row must hold given its quantity, unit price, discount and rate.
QString lineAmountsFault(const Doc &d, const StoredLine &l)
{
    // Quantity, price and the remaining percentage are multiplied first and rounded once. For 1.25
    // at 0.50 less 10 percent this gives 0.5625, where the header sum uses 0.567, so the line
    // prices do not have to add up to the header total.
    const i128 exact = i128(l.qty.raw()) * l.unit.raw() * (i128(100) * S - l.disc.raw()); // units of S^3 * 100
    const qint64 price = divRound(exact, i128(S) * S * 100);
    qint64 tax = 0, total = price;
    const QString tv = QLatin1String(d.typeVat);
    // Kinds 2 and 8 alone store tax on the line; for the others tax is 0 and total equals price.
    if (d.kind == 2 || d.kind == 8) {
        if (tv == QLatin1String("0")) {
            // Kind 8 rounds the tax to steps of 100 raw units, halves to even, and kind 2 to
            // single raw units. A tax of exactly 250 raw units is stored as 200 for kind 8 and as
            // 250 for kind 2.
            tax = d.kind == 8 ? divRound(i128(price) * l.rate.raw(), i128(S) * 100 * 100, true) * 100
                              : divRound(i128(price) * l.rate.raw(), i128(S) * 100);
            total = price + tax;
        } else if (tv == QLatin1String("1")) {
            // The tax is already inside the price here, so total stays equal to price. At 7
            // percent a price of 107 holds a tax of 7.
            tax = d.kind == 8 ? divRound(i128(price) * l.rate.raw(), (i128(100) * S + l.rate.raw()) * 100, true) * 100
                              : price - divRound(i128(price) * 100 * S, i128(100) * S + l.rate.raw());
        }
    }
    // Mismatches are collected rather than stopping at the first, so one message shows the whole
    // state of the row. An empty result means that the row is consistent.
    QStringList f;
    if (l.price.raw() != price)
        f << QStringLiteral("price %1 expected %2").arg(l.price.toString(4), Money::fromRaw(price).toString(4));
    if (l.tax.raw() != tax)
        f << QStringLiteral("tax %1 expected %2").arg(l.tax.toString(4), Money::fromRaw(tax).toString(4));
    if (l.total.raw() != total)
        f << QStringLiteral("total %1 expected %2").arg(l.total.toString(4), Money::fromRaw(total).toString(4));
    const bool quotation = d.kind == 7 || d.kind == 8;
    if (l.stkPost != Money::fromInt(quotation ? 4 : 1))
        f << QStringLiteral("stk_post %1").arg(l.stkPost.toString(2));
    if (l.vStatus != tv)
        f << QStringLiteral("v_status '%1'").arg(l.vStatus);
    if (l.earn != Money::fromInt(1))
        f << QStringLiteral("earn %1").arg(l.earn.toString(2));
    // The stored flag depends on the product: "1" for P1 and P2, the two that the test receives
    // into stock, empty for a line without a product, and "0" for the rest.
    const QString cut = l.pro == QLatin1String("P1") || l.pro == QLatin1String("P2") ? QStringLiteral("1")
                        : l.pro.isEmpty()                                            ? QString()
                                                                                     : QStringLiteral("0");
    if (l.cutStock != cut)
        f << QStringLiteral("cut_stock '%1' expected '%2'").arg(l.cutStock, cut);
    if (l.pro.isEmpty() && l.proName != QString::fromUtf8(kNonStockName))
        f << QStringLiteral("pro_name '%1'").arg(l.proName);
    if (!l.pro.isEmpty() && l.proName != QStringLiteral("สินค้า ") + l.pro)
        f << QStringLiteral("pro_name '%1'").arg(l.proName);
    return f.join(QStringLiteral(", "));
}

// Unit price the mixed-item group's lines must have after a save of the group.
Money expectedMixPrice(const QList<StoredLine> &docLines, const StoredLine &l, Money groupQty)
{
    // From a group quantity of 3 the group price replaces the product's own: 9 from 3, 8 from 6
    // and 7 from 12. A quantity of 2.99 falls through to the product's price levels. The steps
    // must match the scale_mix row that the test inserts.
    if (groupQty >= Money::fromInt(3))
        return Money::fromInt(groupQty >= Money::fromInt(12) ? 7 : groupQty >= Money::fromInt(6) ? 8 : 9);
    qint64 q = 0; // the product's lines, each quantity to a whole number, halves to even
    // docLines must hold the lines of one document only. Each quantity is rounded before it is
    // added, so two lines of 0.50 count as 0 and two of 1.50 as 4.
    for (const StoredLine &o : docLines)
        if (o.pro == l.pro)
            q += divRound(o.qty.raw(), S, true);
    // These are the same five prices the test gives MA and MB when it creates them; change both
    // places together.
    static const QHash<QString, QList<const char *>> prices = {
        {QStringLiteral("MA"), {"10", "9.5", "9", "8.5", "8"}},
        {QStringLiteral("MB"), {"12", "11", "10", "9", "8"}},
    };
    // Example: a count of 24 selects level 4, which is 8.5 for MA. A product not listed here gives
    // an expected price of 0.
    const int level = q >= 48 ? 5 : q >= 24 ? 4 : q >= 12 ? 3 : q >= 6 ? 2 : 1;
    return M(prices.value(l.pro).value(level - 1, "0"));
}

// ---------------------------------------------------------------- what the parent knows

struct ModelLine {
    QString doc;
    // The parent learns just the document and quantity from the log. That is enough to notice a
    // lost, extra or reverted line, except for an edit that kept the quantity.
    Money qty;
};

// One operation from the writer's log. When neither committed nor refused is set, the writer was
// killed before it reported the outcome.
struct Op {
    QString op, doc, mix;
    qint64 id = 0;
    Money qty;
    bool committed = false;
    bool refused = false;
};

QList<Op> parseLog(const QByteArray &out, bool *ready)
{
    QList<Op> ops;
    *ready = false;
    const QList<QByteArray> recs = out.split('\n');
    // What follows the last newline is a record cut by the kill: ignored.
    for (qsizetype i = 0; i + 1 < recs.size(); ++i) {
        const QStringList f = QString::fromUtf8(recs.at(i)).split(u' ');
        if (f.value(0) == QLatin1String("R")) {
            *ready = true;
        } else if (f.value(0) == QLatin1String("B") && f.size() == 6) {
            Op o;
            o.op = f[1];
            o.doc = f[2];
            o.id = f[3].toLongLong();
            o.qty = Money::fromString(f[4]);
            o.mix = f[5] == QLatin1String("-") ? QString() : f[5];
            ops.append(o);
        } else if (f.value(0) == QLatin1String("C") && f.size() == 6 && !ops.isEmpty()) {
            // The writer runs one operation at a time, so an answer belongs to the latest B. The
            // id is taken from here because an add gets its number from the save.
            ops.last().committed = true;
            ops.last().id = f[3].toLongLong();
        } else if (f.value(0) == QLatin1String("N") && !ops.isEmpty()) {
            ops.last().refused = true;
        }
    }
    return ops;
}

} // namespace

// One test, run once per database backend. It sets up the documents, then repeatedly starts a
// writer, kills it, replays the writer's log into a model of the committed lines and has verify
// compare the database with that model.
class TestLineCrash : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, so one backend's run does not inherit shared
    // settings from the previous one.
    void init()
    {
        ResetSharedVariables();
        UiLanguage = QStringLiteral("0");
    }
    void killedWriterLeavesDocumentsWhole_data();
    void killedWriterLeavesDocumentsWhole();

private:
    bool readLines(const QSqlDatabase &db, QList<StoredLine> *out, QString *error);
    // Besides checking, this moves model and mixFresh forward, so it must run once after each
    // kill, with the reported commits already applied. inFlight is null when no outcome is open.
    // flightCommitted tells whether the database shows the open operation as committed.
    QString verify(const QSqlDatabase &db, QMap<qint64, ModelLine> *model, QHash<QString, bool> *mixFresh,
                   const Op *inFlight, bool *flightCommitted = nullptr);
    int m_mixChecked = 0; // group lines whose price was checked, for the summary
};

bool TestLineCrash::readLines(const QSqlDatabase &db, QList<StoredLine> *out, QString *error)
{
    out->clear();
    // The query itself tests these for NULL, so that a half-filled row is reported by column name
    // and not just as a wrong amount.
    static const char *const required[] = {"inv_no",   "pro_name", "pro_qty", "unit_price", "earn",
                                           "discount", "v_status", "price",   "tax_rate",   "tax",
                                           "total",    "stk_post", "fg_bill"};
    QStringList nullTests;
    // The else '' matters: joining text with a NULL would make the whole expression NULL. If tax
    // and total are missing, the result is "tax total" after trimming.
    for (const char *c : required)
        nullTests << QStringLiteral("case when %1 is null then '%1 ' else '' end").arg(QLatin1String(c));
    for (const QString &table : {QStringLiteral("invoice1"), QStringLiteral("quotation1")}) {
        Query q(
            db,
            QStringLiteral(
                " select auto, inv_no, pro_no, pro_mix, v_status, cut_stock, pro_name, pro_qty, unit_price, discount, "
                " tax_rate, price, tax, total, stk_post, earn, %1 from %2 order by auto ")
                .arg(nullTests.join(QStringLiteral(" || ")), table));
        if (!q.exec()) {
            *error = q.errorText();
            return false;
        }
        while (q.next()) {
            StoredLine l;
            l.id = q.value(0).toLongLong();
            l.doc = q.text(1);
            l.pro = q.text(2);
            l.mix = q.text(3);
            l.vStatus = q.text(4);
            l.cutStock = q.text(5);
            l.proName = q.text(6);
            // The order must follow columns 7 to 15 of the select. The text with the NULL columns
            // comes after them, as column 16.
            Money *m[] = {&l.qty, &l.unit, &l.disc, &l.rate, &l.price, &l.tax, &l.total, &l.stkPost, &l.earn};
            for (int i = 0; i < 9; ++i)
                *m[i] = Money::fromVariant(q.value(7 + i));
            l.nullColumns = q.text(16).trimmed();
            l.nullRequired = !l.nullColumns.isEmpty();
            out->append(l);
        }
    }
    return true;
}

// Checks the stored documents; returns the faults found (empty when whole). The model of committed
// lines is brought up to date with the database, allowing the one operation in flight at the kill
// to have committed or not.
QString TestLineCrash::verify(const QSqlDatabase &db, QMap<qint64, ModelLine> *model, QHash<QString, bool> *mixFresh,
                              const Op *inFlight, bool *flightCommittedOut)
{
    QStringList faults;
    QList<StoredLine> lines;
    QString err;
    // When a read fails, here or at the headers, the function returns at once and leaves the
    // model, the group flags and flightCommittedOut untouched.
    if (!readLines(db, &lines, &err))
        return QStringLiteral("reading lines: ") + err;

    QHash<QString, QList<StoredLine>> byDoc;
    QMap<qint64, ModelLine> stored;
    for (const StoredLine &l : lines) {
        const Doc *d = docOf(l.doc);
        if (!d) {
            faults << QStringLiteral("line %1 belongs to no document ('%2')").arg(l.id).arg(l.doc);
            continue;
        }
        if (l.nullRequired)
            faults << QStringLiteral("line %1 of %2 has NULL in: %3").arg(l.id).arg(l.doc, l.nullColumns);
        const QString f = lineAmountsFault(*d, l);
        if (!f.isEmpty())
            faults << QStringLiteral("line %1 of %2 (q %3 u %4 d %5 r %6): %7")
                          .arg(l.id)
                          .arg(l.doc, l.qty.toString(4), l.unit.toString(4), l.disc.toString(4), l.rate.toString(4), f);
        byDoc[l.doc].append(l);
        stored.insert(lineKey(l.doc, l.id), {l.doc, l.qty});
    }

    // Headers: exactly the documents set up, totals as their lines give them.
    for (const char *table : {"invoice", "quotation"}) {
        Query h(db, QStringLiteral(" select inv_no, total, tax, discount, sum_total from %1 order by inv_no ")
                        .arg(QLatin1String(table)));
        if (!h.exec())
            return QStringLiteral("reading headers: ") + h.errorText();
        while (h.next()) {
            const Doc *d = docOf(h.text(0));
            if (!d) {
                faults << QStringLiteral("unexpected header %1").arg(h.text(0));
                continue;
            }
            // A header without lines gets an empty list and is still checked, against the totals
            // of an empty document.
            const QList<StoredLine> dl = byDoc.value(h.text(0));
            const ExpectedTotals e = expectedTotals(*d, dl);
            // The sales' own routine on the stored lines must agree with the independent sum.
            QList<TotalsLine> tl;
            for (const StoredLine &l : dl)
                tl.append({l.qty, l.unit, l.disc, l.rate});
            // Comparing this separately from the stored header shows which side is wrong: a header
            // that was not brought up to date, or a totals routine that computes differently from
            // the check.
            const DocumentTotals own =
                DocumentTotals::compute(d->kind, QLatin1String(d->typeVat), tl, M(d->billDiscount), M(d->deposit));
            // got, want, ownV and names are parallel and follow the column order of the select,
            // shifted by one for inv_no.
            const Money got[] = {Money::fromVariant(h.value(1)), Money::fromVariant(h.value(2)),
                                 Money::fromVariant(h.value(3)), Money::fromVariant(h.value(4))};
            const Money want[] = {e.net, e.vat, e.billDiscount, e.grand};
            const Money ownV[] = {own.net, own.vat, own.billDiscount, own.grand};
            static const char *const names[] = {"total", "tax", "discount", "sum_total"};
            for (int i = 0; i < 4; ++i) {
                if (h.value(i + 1).isNull())
                    faults << QStringLiteral("header %1: %2 is NULL").arg(h.text(0), QLatin1String(names[i]));
                else if (got[i] != want[i])
                    faults << QStringLiteral("header %1 (%2 lines): %3 %4, lines give %5")
                                  .arg(h.text(0))
                                  .arg(dl.size())
                                  .arg(QLatin1String(names[i]), got[i].toString(4), want[i].toString(4));
                if (ownV[i] != want[i])
                    faults << QStringLiteral("header %1: totals routine gives %2 %3, expected %4")
                                  .arg(h.text(0), QLatin1String(names[i]), ownV[i].toString(4), want[i].toString(4));
            }
        }
    }
    for (const Doc &d : kDocs) {
        Query c(
            db,
            QStringLiteral(" select count(*) from %1 where inv_no = :mInv_No ").arg(docKindInfo(d.kind).headerTable));
        c.bind(QStringLiteral(":mInv_No"), QLatin1String(d.no));
        // The loop above sees just the headers that exist. This one finds the documents whose
        // header is gone, and any count other than one is a fault.
        if (!c.exec() || !c.next() || c.value(0).toInt() != 1)
            faults << QStringLiteral("header %1 missing").arg(QLatin1String(d.no));
    }

    // Committed lines are there, uncommitted ones are not; the operation in flight may have gone either way.
    QList<qint64> diff;
    {
        // The union of both key sets is compared, so a line missing on either side is found.
        QSet<qint64> ids;
        for (auto it = model->cbegin(); it != model->cend(); ++it)
            ids.insert(it.key());
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            ids.insert(it.key());
        for (qint64 id : ids) {
            const bool inM = model->contains(id), inS = stored.contains(id);
            if (inM != inS ||
                (inM && (model->value(id).doc != stored.value(id).doc || model->value(id).qty != stored.value(id).qty)))
                diff << id;
        }
        // QSet has no fixed order; sorting keeps the message the same from run to run.
        std::sort(diff.begin(), diff.end());
    }
    bool flightCommitted = false, flightUnknown = false;
    if (!diff.isEmpty()) {
        bool explained = false;
        // One operation adds, changes or removes a single line, so two or more differences cannot
        // come from it. Repricing the group touches other lines, but their prices and not their
        // quantities, so it causes no difference here.
        if (inFlight && diff.size() == 1) {
            const qint64 id = diff.first();
            const qint64 flightKey = lineKey(inFlight->doc, inFlight->id);
            const qint64 table = lineKey(inFlight->doc, 0);
            qint64 maxModel = table;
            for (auto it = model->cbegin(); it != model->cend(); ++it)
                if ((it.key() >= kQuotationKey) == (table >= kQuotationKey))
                    maxModel = qMax(maxModel, it.key());
            if (inFlight->op == QLatin1String("add"))
                explained = !model->contains(id) && stored.contains(id) && id > maxModel &&
                            stored.value(id).doc == inFlight->doc && stored.value(id).qty == inFlight->qty;
            else if (inFlight->op == QLatin1String("edit"))
                explained = id == flightKey && stored.contains(id) && stored.value(id).qty == inFlight->qty;
            else if (inFlight->op == QLatin1String("remove"))
                explained = id == flightKey && !stored.contains(id);
            flightCommitted = explained;
        }
        if (!explained) {
            QStringList d;
            for (qint64 id : diff)
                d << QStringLiteral("%1: committed %2 stored %3")
                         .arg(id >= kQuotationKey ? QStringLiteral("quotation1 %1").arg(id - kQuotationKey)
                                                  : QStringLiteral("invoice1 %1").arg(id))
                         .arg(model->contains(id) ? model->value(id).doc + u' ' + model->value(id).qty.toString(4)
                                                  : QStringLiteral("-"),
                              stored.contains(id) ? stored.value(id).doc + u' ' + stored.value(id).qty.toString(4)
                                                  : QStringLiteral("-"));
            faults << QStringLiteral("stored lines differ from the committed ones (in flight: %1): %2")
                          .arg(inFlight ? inFlight->op + u' ' + inFlight->doc + u' ' + QString::number(inFlight->id)
                                        : QStringLiteral("none"),
                               d.join(QStringLiteral("; ")));
        }
    } else if (inFlight && inFlight->op == QLatin1String("edit")) {
        // For an add or a delete, no difference means it did not commit, since either would change
        // the set of lines.
        flightUnknown = true; // an edit to the same quantity cannot be told apart
    }
    // A committed save makes the group prices checkable, and a committed delete stops the check.
    // If the outcome of an edit is unknown, the old flag stays valid: fresh prices are right
    // whether it committed or not, and stale ones stay unchecked.
    if (inFlight && !inFlight->mix.isEmpty()) {
        if (flightCommitted)
            (*mixFresh)[inFlight->doc] = inFlight->op != QLatin1String("remove");
        else if (flightUnknown && !(*mixFresh).value(inFlight->doc, true))
            (*mixFresh)[inFlight->doc] = false;
    }
    *model = stored;
    // The model now equals the database, so an open operation that did commit is part of the
    // baseline for the next kill.
    if (flightCommittedOut)
        *flightCommittedOut = flightCommitted;

    // After a save of the group its lines carry the price its quantity gives (line, repricing and
    // totals in one transaction). A delete leaves the prices until the next save.
    for (const Doc &d : kDocs) {
        // A document without an entry has had no reported change to its group and counts as fresh.
        if (!mixFresh->value(QLatin1String(d.no), true))
            continue;
        const QList<StoredLine> dl = byDoc.value(QLatin1String(d.no));
        // The group quantity must be summed over the whole document before the first line is
        // judged, because one price step applies to all its group lines.
        Money g;
        for (const StoredLine &l : dl)
            if (l.mix == QLatin1String(kMixGroup))
                g += l.qty;
        for (const StoredLine &l : dl) {
            if (l.mix != QLatin1String(kMixGroup))
                continue;
            const Money want = expectedMixPrice(dl, l, g);
            ++m_mixChecked;
            if (l.unit != want)
                faults << QStringLiteral("%1 line %2 (%3, group qty %4): unit price %5, expected %6")
                              .arg(QLatin1String(d.no))
                              .arg(l.id)
                              .arg(l.pro, g.toString(4), l.unit.toString(4), want.toString(4));
        }
    }

    // The limited product never went below zero.
    const auto rem = StockBalance::remainingWithOpening(db, QStringLiteral("P2"), QString(), &err);
    if (!rem)
        faults << QStringLiteral("stock: ") + err;
    else if (rem->isNegative())
        faults << QStringLiteral("P2 stock %1").arg(rem->toString(4));
    // One fault per line of text; the end of the test counts the newlines to know how many there
    // were.
    return faults.join(u'\n');
}

void TestLineCrash::killedWriterLeavesDocumentsWhole_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kills");
    // One row per available backend, with 40 kills for sqlite and 30 for any other.
    for (const QString &b : TestDb::backends())
        QTest::newRow(qPrintable(b)) << b << (b == QLatin1String("sqlite") ? 40 : 30);
}

void TestLineCrash::killedWriterLeavesDocumentsWhole()
{
    QFETCH(QString, backend);
    QFETCH(int, kills);
    TANDORO_OPEN_DB(t, backend);
    m_mixChecked = 0;
    const QSqlDatabase db = t.db();
    QVERIFY(SalesFixture::seed(db));
    QVERIFY(Build::addProduct(db, Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("0"),
                                                       {"10", "9", "8", "7", "6"})));
    QVERIFY(Build::addProduct(db, Build::pricedProduct(QStringLiteral("P2"), QStringLiteral("1"), QStringLiteral("0"),
                                                       {"20", "19", "18", "17", "16"})));
    QVERIFY(Build::addProduct(db, Build::pricedProduct(QStringLiteral("N1"), QStringLiteral("0"), QStringLiteral("0"),
                                                       {"4", "4", "4", "4", "4"})));
    QVERIFY(Build::addProduct(db, Build::pricedProduct(QStringLiteral("MA"), QStringLiteral("0"), QStringLiteral("0"),
                                                       {"10", "9.5", "9", "8.5", "8"}, QLatin1String(kMixGroup))));
    QVERIFY(Build::addProduct(db, Build::pricedProduct(QStringLiteral("MB"), QStringLiteral("0"), QStringLiteral("0"),
                                                       {"12", "11", "10", "9", "8"}, QLatin1String(kMixGroup))));
    QVERIFY(
        Build::receiptWithLines(db, {Build::received(QStringLiteral("P1"), QString(), QStringLiteral("10000000"))}));
    // P1 received ten million, far beyond what the writer can use up, while 60 of P2 against lines
    // of up to 20 lets the stock run short and the refusal path be taken.
    QVERIFY(Build::receiptWithLines(db, {Build::received(QStringLiteral("P2"), QString(), QStringLiteral("60"))}));
    QVERIFY(t.exec(
        QStringLiteral("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3) values ('MX', 3, 6, 12)")));
    for (const Doc &d : kDocs) {
        const bool even = d.kind % 2 == 0;
        Query q(db, QStringLiteral(" insert into %1 (inv_no, inv_type, cust_no, total, tax, discount, sum_total, earn) "
                                   " values (:mInv_No, :mType, '00012', 0, 0, :mDisc, :mSum, :mEarn) ")
                        .arg(docKindInfo(d.kind).headerTable));
        q.bind(QStringLiteral(":mInv_No"), QLatin1String(d.no)).bind(QStringLiteral(":mType"), QString::number(d.kind));
        // The header must start with the totals of a document without lines, or the first verify
        // would already fail: discount 5 and sum_total -5 for IVAA1000001, zeros for the even
        // kinds.
        q.bind(QStringLiteral(":mDisc"), even ? Money().toSql() : M(d.billDiscount).toSql());
        q.bind(QStringLiteral(":mSum"), even ? Money().toSql() : (-M(d.billDiscount)).toSql());
        q.bind(QStringLiteral(":mEarn"), M(d.deposit).toSql());
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
    }
    QMap<qint64, ModelLine> model;
    QHash<QString, bool> mixFresh;
    // Checks the starting point before any writer runs. The model is still empty, so a line
    // already stored would be reported as a difference.
    QString faults = verify(db, &model, &mixFresh, nullptr);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));

    // Setting the variable to the seed shown in a failure message repeats the child seeds and
    // delays. The exact moment of the kill still depends on timing.
    const quint64 seed = qEnvironmentVariableIsSet("TANDORO_CRASH_SEED")
                             ? qEnvironmentVariable("TANDORO_CRASH_SEED").toULongLong()
                             : 20240715u + (backend == QLatin1String("postgres") ? 1 : 0);
    QRandomGenerator rng(seed);
    QProcessEnvironment env = childEnvironment(t);

    int committed = 0, inFlightCommitted = 0, killedInFlight = 0;
    for (int i = 0; i < kills; ++i) {
        const quint64 childSeed = rng.generate64();
        const int delayMs = int(rng.bounded(20, 301));
        const QString where =
            QStringLiteral("seed %1, kill %2, child seed %3, delay %4 ms").arg(seed).arg(i).arg(childSeed).arg(delayMs);
        QProcess p;
        p.setProcessEnvironment(env);
        // The writer's error messages go straight to the test's stderr and stay out of stdout,
        // which carries the records.
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable; main sees --child and runs the writer instead of the tests.
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::number(childSeed)});
        QVERIFY2(p.waitForStarted(10000), qPrintable(where + QStringLiteral(": child did not start")));
        QByteArray out;
        bool ready = false;
        QElapsedTimer wait;
        wait.start();
        // R is the first record the writer sends, so looking at the start of the output is enough.
        // The loop also ends if the child exits or 15 seconds pass.
        while (!ready && wait.elapsed() < 15000 && p.state() == QProcess::Running) {
            p.waitForReadyRead(50);
            out += p.readAllStandardOutput();
            ready = out.startsWith("R\n");
        }
        QVERIFY2(ready, qPrintable(where + QStringLiteral(": child not ready")));
        // Let it save for the delay, draining the pipe so it never blocks on a full one.
        QElapsedTimer run;
        run.start();
        while (run.elapsed() < delayMs && p.state() == QProcess::Running) {
            // Short waits of 1 to 5 ms keep the pipe drained and the delay accurate. The lower
            // bound is needed because the remaining time can reach zero or below between the two
            // clock readings, and waitForReadyRead takes -1 as no time limit.
            p.waitForReadyRead(qMax<qint64>(1, qMin<qint64>(5, delayMs - run.elapsed())));
            out += p.readAllStandardOutput();
        }
        QVERIFY2(p.state() == QProcess::Running,
                 qPrintable(where + QStringLiteral(": child ended by itself, exit code %1").arg(p.exitCode())));
        p.kill(); // SIGKILL
        QVERIFY(p.waitForFinished(10000));
        // Records written before the kill are still in the pipe after the process has ended.
        // Without this read the last commits would be missing from the model.
        out += p.readAllStandardOutput();
        // Confirms that the signal ended the writer, and not an exit of its own just before it.
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);

        const QList<Op> ops = parseLog(out, &ready);
        // Bring the model up to the last reported commit; the last started operation without a
        // report may have committed.
        const Op *inFlight = nullptr;
        // The log is replayed in order, so the last reported change decides a line's quantity and
        // the group flag of its document.
        for (const Op &o : ops) {
            if (o.committed) {
                ++committed;
                const qint64 key = lineKey(o.doc, o.id);
                if (o.op == QLatin1String("remove"))
                    model.remove(key);
                else if (o.op == QLatin1String("add"))
                    model.insert(key, {o.doc, o.qty});
                else
                    model[key].qty = o.qty;
                if (!o.mix.isEmpty())
                    mixFresh[o.doc] = o.op != QLatin1String("remove");
            } else if (!o.refused) {
                // An operation without an outcome can only be the last, because the writer waits
                // for each to finish before starting another. An earlier one would mean that the
                // log itself is broken.
                QVERIFY2(&o == &ops.last(),
                         qPrintable(where + QStringLiteral(": unfinished operation before the last")));
                inFlight = &o;
                ++killedInFlight;
            }
        }
        bool flightCommitted = false;
        // inFlight points into ops, which must stay alive and unchanged until this call returns.
        faults = verify(db, &model, &mixFresh, inFlight, &flightCommitted);
        QVERIFY2(faults.isEmpty(), qPrintable(where + QStringLiteral(":\n") + faults));
        if (flightCommitted)
            ++inFlightCommitted;
    }

    if (t.kind() == DbKind::SQLite) {
        Query ic(db, QStringLiteral("PRAGMA integrity_check"));
        QVERIFY2(ic.exec() && ic.next(), qPrintable(ic.errorText()));
        QCOMPARE(ic.text(0), QStringLiteral("ok"));
    }
    // The writer did real work.
    QVERIFY2(committed >= kills, qPrintable(QStringLiteral("only %1 commits").arg(committed)));
    // Kept now because the last verify below replaces the model again.
    const qsizetype stored = model.size();

    // The check itself sees a header one ten-thousandth off and a line whose total does not follow.
    QVERIFY(t.exec(QStringLiteral("update invoice set total = total + 0.0001 where inv_no = 'IVAA2000001'")));
    // Changes the line's total alone. The header check works from quantity, price, discount and
    // rate, so this damage causes one line fault and no header fault.
    QVERIFY(t.exec(
        QStringLiteral("update quotation1 set total = total + 1 where auto = (select min(auto) from quotation1)")));
    faults = verify(db, &model, &mixFresh, nullptr);
    QVERIFY2(faults.contains(QLatin1String("header IVAA2000001")) && faults.contains(QLatin1String("total ")),
             qPrintable(faults));
    // One newline means exactly two faults, one for each change just made and nothing besides.
    QCOMPARE(faults.count(u'\n'), 1);
    qInfo("%s: %d kills, %d commits reported, %d killed inside an operation (%d of those had committed), %d lines "
          "stored, "
          "%d group prices checked",
          qPrintable(backend), kills, committed, killedInFlight, inFlightCommitted, int(stored), m_mixChecked);
}

int main(int argc, char **argv)
{
    // Decided before Qt Test reads the arguments, as --child belongs to this program and not to
    // the test runner.
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        // The exit code of the writer reaches the parent, which prints it when the child ends by
        // itself.
        return runChild(QByteArray(argv[2]).toULongLong());
    }
    QCoreApplication app(argc, argv);
    TestLineCrash tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_linecrash.moc"
