/*
 * Checks how purchase headers are numbered, saved, edited, deleted, browsed and searched through
 * PurchaseHeaderStore, running the database tests once for each backend row. The state that ties
 * the cases together is the que table, where each document kind has a column with the last number
 * issued, and order0, which holds the documents themselves. The tests often set or read these
 * tables directly, so they can put a counter out of step with the documents or confirm that a
 * failed call left both alone. A store needs a typed first number for a new series and counts on
 * by itself afterwards, so most tests begin with such a save.
 */
#include "helper_fixtures.h"
#include "support/builders.h"

#include "core/documentnumbering.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "purchasing/purchasekind.h"
#include "purchasing/supplierlookup.h"
#include "support/faultinjection.h"
#include "support/testdb.h"

#include <QtTest>
#include <atomic>
#include <thread>

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows. The class has no fields, so nothing carries over from one test to the
// next through the object.
class TestPurchaseHeader : public QObject
{
    Q_OBJECT
private slots:
    void numberingPerKind_data();
    void numberingPerKind();
    void saveLoadRoundTrip_data();
    void saveLoadRoundTrip();
    void duplicateNumberFailsCleanly_data();
    void duplicateNumberFailsCleanly();
    void concurrentSaves_data();
    void concurrentSaves();
    void deletionResetsCounters_data();
    void deletionResetsCounters();
    void navigationAndSearch_data();
    void navigationAndSearch();
    void searchesIgnoreCase_data();
    void searchesIgnoreCase();
    void billingKeyAndTerms();
};

// The rows must fill a column called backend, because the test fetches it by that name.
void TestPurchaseHeader::numberingPerKind_data()
{
    addBackendRows();
}

// A new series takes the typed first counter, then counts on; 5 and 6 share the PREFIX5 head but
// keep their own counters; a changed prefix starts a new series.
void TestPurchaseHeader::numberingPerKind()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("PREFIX3"), QStringLiteral("RCFT")));
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("PREFIX4"), QStringLiteral("RCVT")));
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("PREFIX5"), QStringLiteral("POAA")));
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("PREFIX6"), QStringLiteral("XXXX"))); // never read
    // A head is the prefix followed by the kind digit, which is what keeps kinds 5 and 6 apart
    // although both start with POAA.
    const QMap<int, QString> heads = {{3, QStringLiteral("RCFT3")},
                                      {4, QStringLiteral("RCVT4")},
                                      {5, QStringLiteral("POAA5")},
                                      {6, QStringLiteral("POAA6")}};
    for (int kind = 3; kind <= 6; ++kind) {
        PurchaseHeaderStore s(t.db(), kind);
        QCOMPARE(s.seriesHead(), heads.value(kind));
        QCOMPARE(s.seriesIsNew(), std::optional<bool>(true));
        PurchaseHeader h = Fx::header(kind);
        // A new series cannot choose its own start, so a save without a typed number is turned
        // down.
        QCOMPARE(s.saveNew(h), PurchaseHeaderStore::SaveResult::NeedFirstNumber);
        // Five digits are refused here, and six characters with a letter in the next call; 000041
        // is accepted further down.
        QCOMPARE(s.saveNew(h, QStringLiteral("98765")), PurchaseHeaderStore::SaveResult::BadNumber);
        QCOMPARE(s.saveNew(h, QStringLiteral("00004X")), PurchaseHeaderStore::SaveResult::BadNumber);
        // None of the three refused calls may have left a row behind.
        QCOMPARE(s.count(), 0);
        // The save writes the number it gave into the header passed in, which is how inv_no can be
        // checked next.
        QCOMPARE(s.saveNew(h, QStringLiteral("000041")), PurchaseHeaderStore::SaveResult::Saved);
        QCOMPARE(h.inv_no, heads.value(kind) + QStringLiteral("000041"));
        QCOMPARE(s.seriesIsNew(), std::optional<bool>(false));
        PurchaseHeader h2 = Fx::header(kind);
        // The counter stands at 000041, so this document becomes 000042 and not 000001.
        QCOMPARE(s.saveNew(h2, QStringLiteral("000001")),
                 PurchaseHeaderStore::SaveResult::Saved); // typed number ignored
        QCOMPARE(h2.inv_no, heads.value(kind) + QStringLiteral("000042"));
        QCOMPARE(s.count(), 2);
    }
    // The columns hold the whole number, head included. Reading all four after the loop also shows
    // that no later kind overwrote the column of an earlier one.
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_ord_n")), QStringLiteral("RCFT3000042"));
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_ord_v")), QStringLiteral("RCVT4000042"));
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_quo2_n")), QStringLiteral("POAA5000042"));
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_quo2_v")), QStringLiteral("POAA6000042"));

    // The column que_ord_v still holds RCVT4000042 while the head is now RCNW4, so the old counter
    // must not be continued.
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("PREFIX4"), QStringLiteral("RCNW")));
    PurchaseHeaderStore changed(t.db(), 4);
    QCOMPARE(changed.seriesIsNew(), std::optional<bool>(true));
    PurchaseHeader h = Fx::header(4);
    QCOMPARE(changed.saveNew(h), PurchaseHeaderStore::SaveResult::NeedFirstNumber);
}

void TestPurchaseHeader::saveLoadRoundTrip_data()
{
    addBackendRows();
}

// Every column the save writes comes back; an edit keeps what it does not own and recomputes the
// totals from the lines.
void TestPurchaseHeader::saveLoadRoundTrip()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    PurchaseHeaderStore s(t.db(), 3);
    PurchaseHeader h = Fx::header(3);
    h.fg_ok = 1;
    h.cust_cre = QStringLiteral("สด");
    QCOMPARE(s.saveNew(h, QStringLiteral("000001")), PurchaseHeaderStore::SaveResult::Saved);
    const std::optional<PurchaseHeader> back = s.load(h.inv_no);
    // QVERIFY leaves the test on failure, so the dereferences below are reached only with a loaded
    // header.
    QVERIFY(back);
    QCOMPARE(back->inv_no, QStringLiteral("RCAA3000001"));
    QCOMPARE(back->cust_name, QStringLiteral("ผู้ขาย ก"));
    QCOMPARE(back->inv_time, QStringLiteral("09:05:03"));
    QCOMPARE(back->sale_name, QStringLiteral("สมชาย"));
    QCOMPARE(back->ref_order, QStringLiteral("PO-7"));
    QCOMPARE(back->due_date, QStringLiteral("15/03/2568"));
    QCOMPARE(back->cust_cre, QStringLiteral("สด"));
    QCOMPARE(back->fg_ok, 1);
    QCOMPARE(back->cust_disc, Money::fromInt(10));
    QCOMPARE(back->p_bill, QStringLiteral("068033S01"));
    QCOMPARE(back->inv_type, QStringLiteral("3"));

    // A line of 2 x 55 put in by another path: the edit rewrites total 110, discount 10, 100.
    Query ins(t.db(),
              QStringLiteral("insert into order1 (inv_no, pro_no, pro_qty, unit_price, discount, tax_rate, stk_post) "
                             "values (:n, 'P1', 2, 55, 0, 7, 2)"));
    ins.bind(QStringLiteral(":n"), h.inv_no);
    QVERIFY(ins.exec());
    // The copy carries the totals from before the line was inserted, so the 110 expected below has
    // to come from order1.
    PurchaseHeader e = *back;
    e.ret_no = QStringLiteral("R1");
    e.ref_order = QStringLiteral("PO-8");
    QCOMPARE(s.saveEdit(e, QStringLiteral("0")), PurchaseHeaderStore::SaveResult::Saved);
    const std::optional<PurchaseHeader> again = s.load(h.inv_no);
    QCOMPARE(again->ref_order, QStringLiteral("PO-8"));
    QCOMPARE(again->ret_no, QStringLiteral("R1"));
    // The line gives 2 x 55 = 110 and has no discount of its own. The 10 matches cust_disc taken
    // as an amount, since 10 percent of 110 would be 11, and 110 - 10 leaves 100.
    QCOMPARE(again->total, Money::fromInt(110));
    QCOMPARE(again->discount, Money::fromInt(10));
    QCOMPARE(again->sum_total, Money::fromInt(100));
}

void TestPurchaseHeader::duplicateNumberFailsCleanly_data()
{
    addBackendRows();
}

// A counter behind the stored numbers: the insert hits the key on inv_no, nothing is changed.
void TestPurchaseHeader::duplicateNumberFailsCleanly()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    PurchaseHeaderStore s(t.db(), 5);
    PurchaseHeader a = Fx::header(5);
    QCOMPARE(s.saveNew(a, QStringLiteral("000007")), PurchaseHeaderStore::SaveResult::Saved);
    // Number 7 is stored but the counter now says 6, so the next save works out 7 again and
    // collides.
    QVERIFY(t.exec(QStringLiteral("update que set que_quo2_n = 'POAA5000006'")));
    // A different supplier is used so that an overwritten row would show up as S02 in the check of
    // cust_no.
    PurchaseHeader b = Fx::header(5, QStringLiteral("S02"));
    // The store reports the collision and does not try the next free number.
    QCOMPARE(s.saveNew(b), PurchaseHeaderStore::SaveResult::Failed);
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_quo2_n")), QStringLiteral("POAA5000006"));
    QCOMPARE(s.load(QStringLiteral("POAA5000007"))->cust_no, QStringLiteral("S01"));
    QCOMPARE(s.count(), 1);

    // With the counter put right, a statement failing inside the save rolls back the counter too.
    QVERIFY(t.exec(QStringLiteral("update que set que_quo2_n = 'POAA5000007'")));
    PurchaseHeader c = Fx::header(5);
    // Kept outside the lambda so that check can see the exact result and not just whether the save
    // succeeded.
    PurchaseHeaderStore::SaveResult result{};
    auto save = [&] {
        result = s.saveNew(c);
        return result == PurchaseHeaderStore::SaveResult::Saved;
    };
    // QCOMPARE returns from the function it stands in, so this lambda must return void.
    auto check = [&](int, bool saved) {
        if (!saved)
            QCOMPARE(result, PurchaseHeaderStore::SaveResult::Failed);
        // Counter and document move together: either the counter is at 8 and the second row
        // exists, or the counter is still at 7 with one row.
        QCOMPARE(Fx::queValue(t, QStringLiteral("que_quo2_n")),
                 saved ? QStringLiteral("POAA5000008") : QStringLiteral("POAA5000007"));
        QCOMPARE(s.count(), saved ? 2 : 1);
        QCOMPARE(s.exists(QStringLiteral("POAA5000008")), saved);
    };
    TANDORO_SWEEP_FAULTS(save, check);
}

void TestPurchaseHeader::concurrentSaves_data()
{
    addBackendRows();
}

// While one user's save holds the series, another user's save waits and then takes the next number.
void TestPurchaseHeader::concurrentSaves()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // With a last number already present the series is not new, so the other save needs no typed
    // number.
    QVERIFY(t.exec(QStringLiteral("update que set que_ord_v = 'RCAA4000041'")));
    Connection a;
    QVERIFY(a.open(t.kind(), t.connectionString()));
    // Copied out so that the thread works from plain values and does not touch the test database
    // object.
    const DbKind kind = t.kind();
    const QString cs = t.connectionString();

    // Atomic because the thread sets it while this one polls it. The plain variables below are
    // written by the thread and read only after the join.
    std::atomic<bool> started{false};
    QString secondNumber, secondError;
    PurchaseHeaderStore::SaveResult secondResult = PurchaseHeaderStore::SaveResult::Failed;
    // Declared outside the block so that the join comes after the transaction has ended. Joining
    // inside it would wait for a save that is itself waiting for the commit.
    std::thread other;
    QString first;
    {
        Transaction tx(a.db());
        QVERIFY(tx.isActive());
        // The steps of a save are done by hand from here on, so that the transaction can be held
        // open while the other save runs. Reading 41 gives 42 as the first number.
        const QString last = DocumentNumbering::readLast(a.db(), 4).value_or(QString());
        first = DocumentNumbering::nextAfter(QStringLiteral("RCAA4"), last);
        other = std::thread([&] {
            Connection b;
            if (!b.open(kind, cs)) {
                secondError = b.errorText();
                // Set on failure too, otherwise the polling loop would never end.
                started = true;
                return;
            }
            PurchaseHeaderStore s(b.db(), 4);
            s.seriesHead();
            PurchaseHeader h = Fx::header(4, QStringLiteral("S02"));
            // Raised just before the save, so it says only that the save is about to begin.
            started = true;
            secondResult = s.saveNew(h);
            secondNumber = h.inv_no;
            secondError = s.errorText();
        });
        while (!started)
            QThread::msleep(5);
        // The flag comes before the call to saveNew, so this pause gives that call time to reach
        // the database.
        QThread::msleep(300); // the other save is now waiting for the series
        PurchaseHeader h = Fx::header(4);
        h.inv_no = first;
        Query ins(a.db(), QStringLiteral("insert into order0 (inv_no, cust_no) values (:n, 'S01')"));
        ins.bind(QStringLiteral(":n"), first);
        QVERIFY(ins.exec());
        // The counter is stored in the same transaction as the document, so after the commit the
        // other save finds 42 and takes 43.
        QVERIFY(DocumentNumbering::store(a.db(), 4, first));
        QVERIFY(tx.commit());
    }
    other.join();
    QCOMPARE(first, QStringLiteral("RCAA4000042"));
    QVERIFY2(secondResult == PurchaseHeaderStore::SaveResult::Saved, qPrintable(secondError));
    QCOMPARE(secondNumber, QStringLiteral("RCAA4000043"));
    QCOMPARE(PurchaseHeaderStore(t.db(), 4).count(), 2);
}

void TestPurchaseHeader::deletionResetsCounters_data()
{
    addBackendRows();
}

// Deleting the highest number gives it out again; deleting the only document empties the series;
// a header with lines is kept.
void TestPurchaseHeader::deletionResetsCounters()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    PurchaseHeaderStore s(t.db(), 3);
    PurchaseHeader a = Fx::header(3), b = Fx::header(3);
    QCOMPARE(s.saveNew(a, QStringLiteral("000001")), PurchaseHeaderStore::SaveResult::Saved);
    QCOMPARE(s.saveNew(b), PurchaseHeaderStore::SaveResult::Saved);
    // This is the number of the first document, which now has a line and must refuse deletion.
    QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, pro_qty) values ('RCAA3000001', 'P1', 1)")));
    QCOMPARE(s.remove(a.inv_no), PurchaseHeaderStore::DeleteResult::HasLines);
    QVERIFY(s.exists(a.inv_no));

    QCOMPARE(s.remove(b.inv_no), PurchaseHeaderStore::DeleteResult::Deleted);
    // The counter falls back to the highest number left, 000001, so the next save gives out 000002
    // again.
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_ord_n")), QStringLiteral("RCAA3000001"));
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_srv_n")), QString());
    PurchaseHeader c = Fx::header(3);
    QCOMPARE(s.saveNew(c), PurchaseHeaderStore::SaveResult::Saved);
    QCOMPARE(c.inv_no, QStringLiteral("RCAA3000002"));

    // Any statement of the deletion fails, the reset included: the deletion is rolled back whole.
    PurchaseHeaderStore::DeleteResult removal{};
    auto remove = [&] {
        removal = s.remove(c.inv_no);
        return removal == PurchaseHeaderStore::DeleteResult::Deleted;
    };
    // A failed deletion must leave the document in place and the counter at 000002; a completed
    // one removes the document and puts the counter back to 000001.
    auto check = [&](int, bool removed) {
        if (!removed)
            QCOMPARE(removal, PurchaseHeaderStore::DeleteResult::Failed);
        QCOMPARE(s.exists(c.inv_no), !removed);
        QCOMPARE(Fx::queValue(t, QStringLiteral("que_ord_n")),
                 removed ? QStringLiteral("RCAA3000001") : QStringLiteral("RCAA3000002"));
    };
    TANDORO_SWEEP_FAULTS(remove, check);

    // Kind 6 has just this one document, so its deletion leaves no number to fall back to. The
    // counter is emptied and the series counts as new again.
    PurchaseHeaderStore po(t.db(), 6);
    PurchaseHeader only = Fx::header(6);
    QCOMPARE(po.saveNew(only, QStringLiteral("000001")), PurchaseHeaderStore::SaveResult::Saved);
    QCOMPARE(po.remove(only.inv_no), PurchaseHeaderStore::DeleteResult::Deleted);
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_quo2_v")), QString());
    QCOMPARE(po.seriesIsNew(), std::optional<bool>(true));
}

void TestPurchaseHeader::navigationAndSearch_data()
{
    addBackendRows();
}

void TestPurchaseHeader::navigationAndSearch()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    PurchaseHeaderStore s(t.db(), 4);
    // An empty series gives no key at all.
    QVERIFY(!s.firstKey());
    QStringList numbers;
    // The dates run against the numbers: the third document has the earliest date, so ordering by
    // date can be told from ordering by number.
    const QStringList dates = {QStringLiteral("01/02/2568"), QStringLiteral("15/01/2568"),
                               QStringLiteral("01/01/2568")};
    for (int i = 0; i < 3; ++i) {
        PurchaseHeader h = Fx::header(4);
        h.inv_date = dates.at(i);
        // Steps back one Thai character for each document, so only the first name ends in ค.
        h.cust_name = QStringLiteral("ผู้ขาย %1").arg(QChar(u'ค' - i));
        // The typed number counts only for the first pass; the later ones get 000002 and 000003.
        QCOMPARE(s.saveNew(h, QStringLiteral("000001")), PurchaseHeaderStore::SaveResult::Saved);
        numbers << h.inv_no;
    }
    // A document of another series in the same table is not part of this one.
    QVERIFY(t.exec(QStringLiteral("insert into order0 (inv_no) values ('RCAA3000005')")));
    QCOMPARE(s.count(), 3);
    QCOMPARE(*s.firstKey(), numbers.at(0));
    QCOMPARE(*s.lastKey(), numbers.at(2));
    QCOMPARE(*s.nextKey(numbers.at(0)), numbers.at(1));
    QCOMPARE(*s.priorKey(numbers.at(1)), numbers.at(0));
    // Moving past either end gives nothing and does not wrap round.
    QVERIFY(!s.nextKey(numbers.at(2)));
    QVERIFY(!s.priorKey(numbers.at(0)));
    // Positions count from zero, so the third document is at 2.
    QCOMPARE(s.positionOf(numbers.at(2)), 2);
    // A document removed under the window: next still moves from the number shown.
    QVERIFY(t.exec(QStringLiteral("delete from order0 where inv_no = '%1'").arg(numbers.at(1))));
    QCOMPARE(*s.nextKey(numbers.at(0)), numbers.at(2));

    // The documents left are dated 01/02 and 01/01. The latter comes first although its number is
    // higher.
    const QList<PurchaseListRow> byDate = s.search(QStringLiteral("inv_date"), QStringLiteral("01/"));
    QCOMPARE(byDate.size(), 2);
    QCOMPARE(byDate.at(0).invDate, QStringLiteral("01/01/2568"));
    // An empty text matches the whole series, which is two documents after the deletion; the one
    // from kind 3 stays out.
    QCOMPARE(s.search(QStringLiteral("inv_no"), QString()).size(), 2);
    QCOMPARE(s.search(QStringLiteral("cust_name"), QStringLiteral("ผู้ขาย ค")).size(), 1);
    // The quote is part of the text searched for. If it reached the statement as SQL, the
    // condition would match rows.
    QCOMPARE(s.search(QStringLiteral("cust_name"), QStringLiteral("' or 1=1 --")).size(), 0);
}

void TestPurchaseHeader::searchesIgnoreCase_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("text");
    // The number of matches expected. The search column names a document field, or holds
    // "supplier" for the supplier lookup.
    QTest::addColumn<int>("found");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": document by number")) << b << "inv_no"
                                                              << "rcaa4" << 1;
        QTest::newRow(qPrintable(b + ": document by supplier name")) << b << "cust_name"
                                                                     << "SIAM" << 1;
        // Document searches match from the start of the field, so "supply" does not find "Siam
        // Supply".
        QTest::newRow(qPrintable(b + ": document by another name")) << b << "cust_name"
                                                                    << "supply" << 0;
        QTest::newRow(qPrintable(b + ": supplier by name pattern")) << b << "supplier"
                                                                    << "siam%" << 1;
        // The supplier lookup takes its wildcards from the text: %SUPP% finds the name in the
        // middle, while supp% in the next row does not.
        QTest::newRow(qPrintable(b + ": supplier, part of the name")) << b << "supplier"
                                                                      << "%SUPP%" << 1;
        QTest::newRow(qPrintable(b + ": supplier, no match")) << b << "supplier"
                                                              << "supp%" << 0;
    }
}

// The form's searches by a typed text ignore letter case on every database.
void TestPurchaseHeader::searchesIgnoreCase()
{
    QFETCH(QString, backend);
    QFETCH(QString, search);
    QFETCH(QString, text);
    QFETCH(int, found);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral("insert into supply (cust_no, cust_name) values ('Sx01', 'Siam Supply')")));
    PurchaseHeaderStore s(t.db(), 4);
    PurchaseHeader h = Fx::header(4, QStringLiteral("Sx01"));
    h.cust_name = QStringLiteral("Siam Supply");
    QCOMPARE(s.saveNew(h, QStringLiteral("000001")), PurchaseHeaderStore::SaveResult::Saved);
    if (search == QLatin1String("supplier")) {
        const std::optional<SupplierRow> r = SupplierLookup(t.db()).byNamePattern(text);
        // The lookup returns at most one supplier, so found can be only 0 or 1 here.
        QCOMPARE(r.has_value() ? 1 : 0, found);
        if (r)
            QCOMPARE(r->no, QStringLiteral("Sx01"));
        // The word "supplier" is not a document field and must not go on to the store's search.
        return;
    }
    QCOMPARE(int(s.search(search, text).size()), found);
    // An empty result could also come from a failed query, so the rows expecting 0 need this
    // check.
    QVERIFY2(s.errorText().isEmpty(), qPrintable(s.errorText()));
}

// Needs no database, which is why it has no data slot.
void TestPurchaseHeader::billingKeyAndTerms()
{
    // The key takes 68 and 03 from the year and month of the date, 4 from the kind digit in the
    // number, and ends with the supplier number.
    QCOMPARE(PurchaseBillingKey(QStringLiteral("15/03/2568"), QStringLiteral("RCAA4000001"), QStringLiteral("S0001")),
             QStringLiteral("068034S0001"));
    QVERIFY(CreditTerms::isAccepted(QStringLiteral("6 M.")));
    QVERIFY(CreditTerms::isAccepted(QStringLiteral("120 ว.")));
    // A well-formed term is not enough: 120 days is accepted and 8 days is not.
    QVERIFY(!CreditTerms::isAccepted(QStringLiteral("8 ว.")));
    // The trailing space alone makes this text unacceptable, so the comparison does not trim.
    QVERIFY(!CreditTerms::isAccepted(QStringLiteral("สด ")));
    QVERIFY(CreditTerms::isCash(QStringLiteral("Cash")));
    QVERIFY(CreditTerms::isCash(QStringLiteral("สด")));
    QVERIFY(!CreditTerms::isCash(QStringLiteral("30 D.")));
    // The flag "1" moves kind 3 to 4 and kind 5 to 6, while "0" leaves the kind as it was.
    QCOMPARE(PurchaseKind::finalKind(3, QStringLiteral("1")), 4);
    QCOMPARE(PurchaseKind::finalKind(5, QStringLiteral("1")), 6);
    QCOMPARE(PurchaseKind::finalKind(3, QStringLiteral("0")), 3);
    QCOMPARE(PurchaseKind::finalKind(5, QStringLiteral("0")), 5);
}

// Runs the tests with a core application, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPurchaseHeader)
#include "tst_purchaseheader.moc"
