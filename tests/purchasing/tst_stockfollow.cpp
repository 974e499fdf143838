#include "helper_fixtures.h"
#include "support/builders.h"

#include "core/stockbalance.h"
#include "purchasing/purchaseheader.h"
#include "purchasing/purchaseline.h"
#include "support/testdb.h"

#include <QtTest>

// Stock enters the shop through the purchase form: what it saves must show at once in the
// balance of the trade-document form (received less sold, per lot) and of the product register
// (all lines plus the opening quantity), and the purchase form must read the same figure.
class TestStockFollow : public QObject
{
    Q_OBJECT
private slots:
    void balancesFollowReceivedLines_data();
    void balancesFollowReceivedLines();
    void setFiguresAgreeWithOneProduct_data();
    void setFiguresAgreeWithOneProduct();
};

namespace
{

QString savedHeader(TestDb &t, int kind)
{
    PurchaseHeaderStore s(t.db(), kind);
    PurchaseHeader h = Fx::header(kind);
    h.cust_disc = Money();
    if (s.saveNew(h, QStringLiteral("000001")) != PurchaseHeaderStore::SaveResult::Saved)
        return {};
    return h.inv_no;
}

PurchaseLine line(const QString &invNo, const QString &lot, int qty)
{
    PurchaseLine l;
    l.inv_no = invNo;
    l.of_no = QStringLiteral("000");
    l.inv_date = QStringLiteral("01/03/2568");
    l.cust_no = QStringLiteral("S01");
    l.pro_no = QStringLiteral("P1");
    l.pro_name = QStringLiteral("น้ำปลา");
    l.attrib = lot; // a null QString for "no lot", as the panel leaves it
    l.pro_qty = Money::fromInt(qty);
    l.pro_unit = QStringLiteral("ชิ้น");
    l.unit_price = Money::fromInt(5);
    l.type_price = QStringLiteral("0");
    l.salePrices = {Money::fromInt(9), Money::fromInt(9), Money::fromInt(9), Money::fromInt(9), Money::fromInt(9)};
    l.tax_rate = Money::fromInt(7);
    l.cut_stock = QStringLiteral("1");
    return l;
}

// The figures every reader shows for P1: the document forms' balance of lot L1 and of "no lot",
// the sales line panel's (with the opening quantity), the product register's, and the purchase
// form's own.
struct Figures {
    Money lotL1, noLot, panelL1, reg, purchaseL1, purchaseNoLot;
};

Figures figures(TestDb &t, PurchaseLineStore &store)
{
    const QString p = QStringLiteral("P1"), l1 = QStringLiteral("L1");
    Figures f;
    f.lotL1 = StockBalance::remaining(t.db(), p, l1).value_or(Money::fromInt(-999));
    f.noLot = StockBalance::remaining(t.db(), p, QString()).value_or(Money::fromInt(-999));
    f.panelL1 = StockBalance::remainingWithOpening(t.db(), p, l1).value_or(Money::fromInt(-999));
    f.reg = StockBalance::registerBalance(t.db(), p).value_or(Money::fromInt(-999));
    f.purchaseL1 = store.remainingQuantity(p, l1);
    f.purchaseNoLot = store.remainingQuantity(p, QString());
    return f;
}

} // namespace

// Every reader agrees with the expected lot L1, no-lot and register figures.
#define CHECK_FIGURES(expL1, expNoLot, expRegister)                                                                    \
    do {                                                                                                               \
        const Figures f_ = figures(t, store);                                                                          \
        QCOMPARE(f_.lotL1, Money::fromInt(expL1));                                                                     \
        QCOMPARE(f_.noLot, Money::fromInt(expNoLot));                                                                  \
        QCOMPARE(f_.panelL1, Money::fromInt((expL1) + 3));                                                             \
        QCOMPARE(f_.reg, Money::fromInt(expRegister));                                                                 \
        QCOMPARE(f_.purchaseL1, f_.lotL1);                                                                             \
        QCOMPARE(f_.purchaseNoLot, f_.noLot);                                                                          \
    } while (0)

void TestStockFollow::balancesFollowReceivedLines_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("receiptKind");
    QTest::addColumn<int>("orderKind");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": without VAT")) << b << 3 << 5;
        QTest::newRow(qPrintable(b + ": with VAT")) << b << 4 << 6;
    }
}

void TestStockFollow::balancesFollowReceivedLines()
{
    QFETCH(QString, backend);
    QFETCH(int, receiptKind);
    QFETCH(int, orderKind);
    TANDORO_OPEN_DB(t, backend);
    // Opening quantity 3: the register and the sales panel add it, the document forms do not.
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา"),
                                                           QStringLiteral("0"), QStringLiteral("3"))));
    const QString rc = savedHeader(t, receiptKind);
    QVERIFY(!rc.isEmpty());
    PurchaseLineStore store(t.db(), receiptKind, QStringLiteral("0"));
    CHECK_FIGURES(0, 0, 3);

    // Received with a lot and without one: each lot's balance takes only its own lines.
    PurchaseLine withLot = line(rc, QStringLiteral("L1"), 10);
    PurchaseLine noLot = line(rc, QString(), 5);
    QVERIFY2(store.save(true, withLot, QStringLiteral("L1"), Money()), qPrintable(store.errorText()));
    QVERIFY2(store.save(true, noLot, QStringLiteral("L1"), Money()), qPrintable(store.errorText()));
    CHECK_FIGURES(10, 5, 18);
    QCOMPARE(*StockBalance::remainingAllLots(t.db(), QStringLiteral("P1")), Money::fromInt(15));

    // A changed quantity follows; so does a line moved to another lot.
    withLot.pro_qty = Money::fromInt(12);
    QVERIFY2(store.save(false, withLot, QString(), Money()), qPrintable(store.errorText()));
    CHECK_FIGURES(12, 5, 20);
    noLot.attrib = QStringLiteral("L1");
    QVERIFY2(store.save(false, noLot, QString(), Money()), qPrintable(store.errorText()));
    CHECK_FIGURES(17, 0, 20);
    noLot.attrib.clear();
    QVERIFY2(store.save(false, noLot, QString(), Money()), qPrintable(store.errorText()));
    CHECK_FIGURES(12, 5, 20);

    // A purchase order, with or without lot, moves no stock in any reader.
    const QString po = savedHeader(t, orderKind);
    QVERIFY(!po.isEmpty());
    PurchaseLineStore orders(t.db(), orderKind, QStringLiteral("0"));
    PurchaseLine ordered = line(po, QStringLiteral("L1"), 100);
    PurchaseLine orderedNoLot = line(po, QString(), 50);
    QVERIFY2(orders.save(true, ordered, QString(), Money()), qPrintable(orders.errorText()));
    QVERIFY2(orders.save(true, orderedNoLot, QString(), Money()), qPrintable(orders.errorText()));
    CHECK_FIGURES(12, 5, 20);

    // Deleting a received line takes its quantity back out.
    QCOMPARE(store.remove(noLot.autoId, rc, Money()), PurchaseLineStore::DeleteResult::Deleted);
    CHECK_FIGURES(12, 0, 15);

    // A sale of lot L1 lowers the document forms' balance of that lot and the register's; the
    // received line it drew on can no longer be deleted.
    QVERIFY(Build::saleLines(t.db(), {Build::sold(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("4"))}));
    CHECK_FIGURES(8, 0, 11);
    QCOMPARE(store.remove(withLot.autoId, rc, Money()), PurchaseLineStore::DeleteResult::NotEnoughStock);
    CHECK_FIGURES(8, 0, 11);
}

// Received and sold lines of four products, lots with an empty and a NULL attrib, lines that move
// no stock (stk_post 0) and a credit (a negative sale).
const char *const kSetFixture = R"SQL(
insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, stk_post) values
 ('RCAA4000001', 'P1', 'A', 'L1', 10, 2),
 ('RCAA4000001', 'P1', 'A', '', 5, 2),
 ('RCAA4000002', 'P1', 'A', null, 2, 2),
 ('RCAA4000002', 'P1', 'A', 'L1', 100, 0),
 ('RCAA4000002', 'P2', 'B', '', 7, 2),
 ('RCAA4000003', 'P3', 'C', 'L9', 4, 2);
insert into invoice1 (inv_no, pro_no, pro_name, attrib, pro_qty, stk_post) values
 ('IVAA2000001', 'P1', 'A', 'L1', 3, 1),
 ('IVAA2000001', 'P1', 'A', null, 1, 1),
 ('CNAA0000001', 'P1', 'A', '', -1, 1),
 ('IVAA2000002', 'P2', 'B', '', 2, 1),
 ('IVAA2000002', 'P2', 'B', '', 50, 0),
 ('IVAA2000003', 'P4', 'D', '', 6, 1);
)SQL";

void TestStockFollow::setFiguresAgreeWithOneProduct_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("perLot");
    QTest::addColumn<bool>("everyLine");
    QTest::addColumn<int>("filter"); // 0 every product, 1 product names B and C, 2 product P1
    QTest::addColumn<QString>("expected");
    for (const QString &b : TestDb::backends()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(name))) << b;
        };
        row("per product") << false << false << 0 << QStringLiteral("P1 17-3=14, P2 7-2=5, P3 4-0=4, P4 0-6=-6");
        row("per product, every line") << false << true << 0
                                       << QStringLiteral("P1 117-3=114, P2 7-52=-45, P3 4-0=4, P4 0-6=-6");
        row("per lot") << true << false << 0
                       << QStringLiteral("P1/ 7-0=7, P1/L1 10-3=7, P2/ 7-2=5, P3/L9 4-0=4, P4/ 0-6=-6");
        row("per lot, every line") << true << true << 0
                                   << QStringLiteral(
                                          "P1/ 7-0=7, P1/L1 110-3=107, P2/ 7-52=-45, P3/L9 4-0=4, P4/ 0-6=-6");
        row("named products") << false << false << 1 << QStringLiteral("P2 7-2=5, P3 4-0=4");
        row("one product per lot") << true << false << 2 << QStringLiteral("P1/ 7-0=7, P1/L1 10-3=7");
    }
}

// One statement for a set of products gives, key by key, what the one-product sums give.
void TestStockFollow::setFiguresAgreeWithOneProduct()
{
    QFETCH(QString, backend);
    QFETCH(bool, perLot);
    QFETCH(bool, everyLine);
    QFETCH(int, filter);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QString::fromUtf8(kSetFixture)), qPrintable(t.errorText()));
    StockSet set;
    set.perLot = perLot;
    set.everyLine = everyLine;
    if (filter == 1) {
        // ":mName" is the head of ":mName2": each must keep its own value.
        set.codes = QStringLiteral("select pro_no from order1 where pro_name = :mName2 or pro_name = :mName");
        set.values = {{QStringLiteral(":mName"), QStringLiteral("B")},
                      {QStringLiteral(":mName2"), QStringLiteral("C")}};
    } else if (filter == 2) {
        set.product = QStringLiteral("P1");
    }
    QString error;
    const auto figures = StockBalance::byProduct(t.db(), set, &error);
    QVERIFY2(figures, qPrintable(error));
    QStringList keys = figures->keys();
    keys.sort();
    QStringList got;
    for (const QString &key : keys) {
        const QStringList parts = key.split(QChar(0x1f));
        const StockMovement m = figures->value(key);
        got << QStringLiteral("%1 %2-%3=%4")
                   .arg(perLot ? parts.at(0) + u'/' + parts.at(1) : key, m.received.toString(0), m.sold.toString(0),
                        m.remaining().toString(0));
        const std::optional<QString> lot = perLot ? std::optional<QString>(parts.at(1)) : std::nullopt;
        QCOMPARE(StockBalance::receivedLessSold(t.db(), parts.at(0), lot, everyLine).value_or(Money::fromInt(-999)),
                 m.remaining());
    }
    QFETCH(QString, expected);
    QCOMPARE(got.join(QStringLiteral(", ")), expected);
}

QTEST_MAIN(TestStockFollow)
#include "tst_stockfollow.moc"
