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

QTEST_MAIN(TestStockFollow)
#include "tst_stockfollow.moc"
