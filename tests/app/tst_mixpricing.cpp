// Mixed-item pricing as the counter and the trade-document form both run it: the same entries
// and deletions give the same stored prices and header totals in both programs.
#include "core/documentnumbering.h"
#include "core/mixpricing.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "pos/posbill.h"
#include "pos/postext.h"
#include "sales/linesave.h"
#include "support/builders.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QtTest>
#include <memory>

using namespace Build;

namespace
{

// Number of the document on the sale-form side. The counter's bill lives in the same tables, so
// the two are told apart by inv_no alone.
const QString SaleDoc = QStringLiteral("IVAA1999999");

// Both backends are compared with the same expected texts, so a column value goes through Money
// first and "9.5" reads the same whatever form the driver returned.
QString plainNumberOf(const QVariant &v)
{
    return (Money::fromVariant(v)).toPlainText();
}

// Lines of a document as "unit/price", in entry order.
QStringList storedLines(const QSqlDatabase &db, const QString &doc)
{
    Query q(db, QStringLiteral("select unit_price, price from invoice1 where inv_no = :b order by auto"));
    q.bind(QStringLiteral(":b"), doc);
    QStringList out;
    // A failed query gives an empty list. Every data row expects at least one line, so the
    // comparison then fails instead of passing unnoticed.
    if (q.exec())
        while (q.next())
            out << QStringLiteral("%1/%2").arg(plainNumberOf(q.value(0)), plainNumberOf(q.value(1)));
    return out;
}

// Keys of the document's lines in entry order, so that position n - 1 is the line a "del:n" step
// means. They must be read again for each deletion, because earlier steps change the list.
QList<qint64> lineIds(const QSqlDatabase &db, const QString &doc)
{
    Query q(db, QStringLiteral("select auto from invoice1 where inv_no = :b order by auto"));
    q.bind(QStringLiteral(":b"), doc);
    QList<qint64> out;
    if (q.exec())
        while (q.next())
            out << q.value(0).toLongLong();
    return out;
}

// Reads the stored sum_total instead of adding up the lines, so the test notices when a line is
// repriced but the header is left behind.
QString headerTotal(const QSqlDatabase &db, const QString &doc)
{
    return plainNumberOf(
        QVariant(scalar(db, QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(doc))));
}

// The shop: group M1 with tiers 3 / 6 / 12; A and B of M1 with their own tier prices; C of M1
// whose own levels start at 1, 2, 2.5 (so 2.5 units counted as 2 take level 2); N of a group
// without a scale_mix row, Z of a group whose tiers are all 0, X without a group.
void mixShop(TestDb &t)
{
    signInAtCounter(t);
    // With these settings the expected header total is the plain sum of the line prices, as in 18
    // + 8.5 = 26.5.
    QVERIFY(setSettings(t.db(), QStringLiteral("HAVE_VAT = '0', TYPE_VAT = '0', POS_CHK_STK = '0'")));
    QVERIFY(t.exec(QStringLiteral("update scale set SCALE1 = 1, SCALE2 = 6, SCALE3 = 12, SCALE4 = 24, SCALE5 = 48")));
    auto add = [&](const char *no, const char *mix, QStringList prices, QStringList mixPrices, QStringList scales) {
        Product p =
            pricedProduct(QLatin1String(no), QStringLiteral("0"), QStringLiteral("0"), prices, QLatin1String(mix));
        // An empty list leaves what pricedProduct set. A relies on that: the rows below expect 9,
        // 8 and 7 for its three tiers.
        if (!mixPrices.isEmpty())
            p.mixPrices = mixPrices;
        if (!scales.isEmpty())
            p.scales = scales;
        QVERIFY(addProduct(t.db(), p));
    };
    add("A", "M1", {"10", "9.5", "9", "8.5", "8"}, {}, {});
    // B's tier prices differ from A's and from its own level prices, so a price taken from the
    // wrong product or the wrong list shows up in the result.
    add("B", "M1", {"12", "11", "10", "9", "8"}, {"8.5", "7.5", "6.5"}, {});
    // If 2.5 units were not cut to 2, C would reach its third level and cost 16 instead of the
    // expected 18.
    add("C", "M1", {"20", "18", "16", "15", "14"}, {"13", "12", "11"}, {"1", "2", "2.5", "24", "48"});
    add("N", "MN", {"10", "9.5", "9", "8.5", "8"}, {}, {});
    add("Z", "MZ", {"10", "9.5", "9", "8.5", "8"}, {}, {});
    // X costs 5 at every level, so its line shows 5 whatever its quantity and any other value
    // means it was wrongly repriced.
    add("X", "", {"5", "5", "5", "5", "5"}, {}, {});
    QVERIFY(t.exec(
        QStringLiteral("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3) values ('M1', 3, 6, 12)")));
    QVERIFY(
        t.exec(QStringLiteral("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3) values ('MZ', 0, 0, 0)")));
}

} // namespace

// tiers checks the choice of a tier on its own. bothPrograms then plays each list of steps through
// PosBill and LineSave in one database and compares the stored lines and totals of both documents
// with the same expected values.
class TestMixPricing : public QObject
{
    Q_OBJECT
private slots:
    void tiers_data();
    void tiers();
    void bothPrograms_data();
    void bothPrograms();
};

void TestMixPricing::tiers_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<QString>("t3");
    QTest::addColumn<int>("tier");
    // A quantity just under the limit stays without a tier, so it must not be rounded up to 3
    // before the comparison.
    QTest::newRow("below the first") << "2.9999"
                                     << "3"
                                     << "6"
                                     << "12" << 0;
    QTest::newRow("at the first") << "3"
                                  << "3"
                                  << "6"
                                  << "12" << 1;
    QTest::newRow("at the second") << "6"
                                   << "3"
                                   << "6"
                                   << "12" << 2;
    QTest::newRow("at the third") << "12"
                                  << "3"
                                  << "6"
                                  << "12" << 3;
    // Were 0 taken as a limit, 5 would be past all three and give tier 3.
    QTest::newRow("tiers all 0: none") << "5"
                                       << "0"
                                       << "0"
                                       << "0" << 0;
    QTest::newRow("only a first tier") << "50"
                                       << "3"
                                       << "0"
                                       << "0" << 1;
    // A gap in the middle is skipped, not treated as the end of the list: 7 is past 6, so the
    // third tier applies although the second is 0.
    QTest::newRow("first and third") << "7"
                                     << "3"
                                     << "0"
                                     << "6" << 3;
}

// A tier whose quantity is 0 is not a tier: a group quantity never "reaches" it.
void TestMixPricing::tiers()
{
    QFETCH(QString, quantity);
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(QString, t3);
    QFETCH(int, tier);
    // The result is the tier's position from 1 to 3, with 0 for none. The highest tier reached
    // wins.
    QCOMPARE(MixPricing::tierFor(Money::fromString(quantity), Money::fromString(t1), Money::fromString(t2),
                                 Money::fromString(t3)),
             tier);
}

void TestMixPricing::bothPrograms_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("autoMix");
    // "A:2" enters 2 of A, "A:1:10" with a 10 % line discount, "del:1" deletes the first line
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("lines"); // unit/price of every line afterwards
    QTest::addColumn<QString>("sumTotal");
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "two of the group: level price for the product's quantity")
            << b << "1" << QStringList{"A:1", "A:1"} << QStringList{"10/10", "10/10"} << "20";
        // Reaching the tier also rewrites the earlier lines: the first two were entered at 10 and
        // end at 9.
        backendRow(b, "the third reaches tier 1")
            << b << "1" << QStringList{"A:1", "A:1", "A:1"} << QStringList{"9/9", "9/9", "9/9"} << "27";
        // The group counts 1, then 3, then 6, so the first line goes from 10 through 9 to 8. The
        // total is 8 + 16 + 24 = 48.
        backendRow(b, "six reach tier 2")
            << b << "1" << QStringList{"A:1", "A:2", "A:3"} << QStringList{"8/8", "8/16", "8/24"} << "48";
        backendRow(b, "twelve reach tier 3")
            << b << "1" << QStringList{"A:6", "A:6"} << QStringList{"7/42", "7/42"} << "84";
        // 2 of A and 1 of B make 3. A takes 9 and B 8.5, giving 18 + 8.5 = 26.5.
        backendRow(b, "two products count together, each at its own tier price")
            << b << "1" << QStringList{"A:2", "B:1"} << QStringList{"9/18", "8.5/8.5"} << "26.5";
        // The group quantity of 2.5 is below 3, so the level price stands: 18 for 2.5 units is 45.
        backendRow(b, "2.5 units count 2 for the product's level")
            << b << "1" << QStringList{"C:2.5"} << QStringList{"18/45"} << "45";
        // 2.5 + 0.5 is exactly 3, so tier 1 applies: 13 x 2.5 = 32.5 and 9 x 0.5 = 4.5. With C cut
        // to 2 the group would stop at 2.5 and miss the tier.
        backendRow(b, "while the group counts 2.5")
            << b << "1" << QStringList{"C:2.5", "A:0.5"} << QStringList{"13/32.5", "9/4.5"} << "37";
        // Repricing changes the unit price to 9 and applies the discount again, 9 less 10 % = 8.1.
        // The unit price itself is stored without the discount.
        backendRow(b, "a line discount of 10 % is kept")
            << b << "1" << QStringList{"A:1:10", "A:1", "A:1"} << QStringList{"9/8.1", "9/9", "9/9"} << "26.1";
        backendRow(b, "AUTO_MIX 0 reprices nothing")
            << b << "0" << QStringList{"A:1", "A:1", "A:1"} << QStringList{"10/10", "10/10", "10/10"} << "30";
        backendRow(b, "a group without a scale_mix row keeps its prices")
            << b << "1" << QStringList{"N:1", "N:1", "N:1"} << QStringList{"10/10", "10/10", "10/10"} << "30";
        // Each line of 6 keeps 9.5, its second level price, although the two lines together hold
        // 12.
        backendRow(b, "a group whose tiers are 0 keeps its prices")
            << b << "1" << QStringList{"Z:6", "Z:6"} << QStringList{"9.5/57", "9.5/57"} << "114";
        // Two of A remain, below 3, so they return to their level price of 10 and not to some
        // remembered tier price. X stays at 5.
        backendRow(b, "a deletion below the tier reprices the deleted line's group")
            << b << "1" << QStringList{"A:1", "A:1", "A:1", "X:1", "del:1"} << QStringList{"10/10", "10/10", "5/5"}
            << "25";
        // 6 units give 8 each; removing 2 leaves 4, which still reaches tier 1, so both remaining
        // lines rise to 9.
        backendRow(b, "a deletion from tier 2 back to tier 1")
            << b << "1" << QStringList{"A:2", "A:2", "A:2", "del:2"} << QStringList{"9/18", "9/18"} << "36";
        backendRow(b, "a deletion of a line without a group leaves the group")
            << b << "1" << QStringList{"A:1", "A:1", "A:1", "X:1", "del:4"} << QStringList{"9/9", "9/9", "9/9"} << "27";
    }
}

// The counter (PosBill) and the trade-document form (LineSave, Tmobile's line save) take the same
// steps; both store the same prices and header totals. The sale form enters each line at the
// price the counter gave it, as its product pick would.
void TestMixPricing::bothPrograms()
{
    QFETCH(QString, backend);
    QFETCH(QString, autoMix);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, lines);
    QFETCH(QString, sumTotal);
    TANDORO_OPEN_DB(t, backend);
    mixShop(t);
    // The sale side is handed autoMix directly, the counter is not. The setting must therefore be
    // stored before the counter's settings are loaded.
    QVERIFY(setSetting(t.db(), QStringLiteral("AUTO_MIX"), autoMix));
    PosScreenSettings settings;
    QVERIFY(PosScreenSettings::load(t.db(), &settings));
    // The numbering and the sale-form input below use kind 1 as a fixed value, so the counter has
    // to be of that kind too.
    QCOMPARE(settings.kind, 1);
    QVERIFY(DocumentNumbering::store(t.db(), 1, settings.head() + QStringLiteral("000041")));
    PosBill bill(t.db(), PosScreen::Detailed, settings);
    bill.startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), LoginStaffNo, LoginStaffName);
    QString msg;
    QCOMPARE(bill.CreateBillHeader(&msg), PosBill::HeaderStatus::Created);
    // Only the number is filled in, so the sum_total compared at the end must have been written by
    // the line saves.
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no) values ('%1')").arg(SaleDoc)));

    // Both programs take a step before the next one starts, because the sale line needs the
    // counter's result for the same step.
    for (const QString &step : std::as_const(steps)) {
        const QStringList s = step.split(u':');
        if (s[0] == QLatin1String("del")) {
            const int n = s[1].toInt() - 1;
            // Lines of both documents share one table and so have different keys. The position is
            // looked up separately in each document.
            QCOMPARE(bill.DeleteSaleLine(lineIds(t.db(), bill.billNo()).at(n)).status, BillEditResult::Done);
            const LineSave::Result r = LineSave::remove(t.db(), 1, QStringLiteral("0"), SaleDoc,
                                                        lineIds(t.db(), SaleDoc).at(n), {}, {}, autoMix);
            QVERIFY2(r.status == LineSave::Status::Ok, qPrintable(r.error));
            continue;
        }
        // A step with two parts, such as "A:1", has no discount and gets "0".
        const QString discount = s.value(2, QStringLiteral("0"));
        const LineResult counter = bill.AddSaleLine(s[0], s[1], discount, {});
        QVERIFY2(counter.stored(), qPrintable(counter.message));
        LineSaveInput in;
        in.kind = 1;
        in.typeVat = QStringLiteral("0");
        in.autoMix = autoMix;
        in.docNumber = SaleDoc;
        in.branch = QStringLiteral("000");
        in.docDate = QStringLiteral("15/07/2567");
        in.customerNo = QStringLiteral("0");
        in.line.pro_no = s[0];
        in.line.pro_name = counter.line.proName;
        in.line.pro_mix = scalar(t.db(), QStringLiteral("select pro_mix from product where pro_no = '%1'").arg(s[0]));
        in.line.pro_qty = Money::fromString(s[1]);
        // The price the counter returned for this line goes in, and repricing within the group is
        // left to the save.
        in.line.unit_price = Money::fromString(counter.line.unitPrice);
        in.line.discount = Money::fromString(discount);
        const LineSave::Result r = LineSave::save(t.db(), in);
        QVERIFY2(r.status == LineSave::Status::Ok, qPrintable(r.error + r.message));
    }
    QCOMPARE(storedLines(t.db(), bill.billNo()), lines);
    QCOMPARE(storedLines(t.db(), SaleDoc), lines);
    QCOMPARE(headerTotal(t.db(), bill.billNo()), sumTotal);
    QCOMPARE(headerTotal(t.db(), SaleDoc), sumTotal);
    // The counter's totals held by the bill object must agree with the stored header, not only the
    // two headers with each other.
    QCOMPARE(bill.totals().grand.toPlainText(), sumTotal);
}

QTEST_MAIN(TestMixPricing)
#include "tst_mixpricing.moc"
