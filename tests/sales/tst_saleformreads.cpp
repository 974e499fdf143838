/*
 * Checks the form's reads against real rows, on the backend each data row names. The price test is
 * driven by a table whose rows spell their receipts as a compact string; the test cuts it up,
 * inserts the lines into order1 and compares the resulting price as text. The other test stores
 * customers and an invoice first, then looks them up, including keys that match nothing.
 */
#include "core/sharedvars.h"
#include "sales/saleformreads.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QtTest>

// What the trade-document form reads through its plain reads, on both databases.
class TestSaleFormReads : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, so shared variables changed by one row do not reach
    // the next.
    void init() { ResetSharedVariables(); }
    void LotNetPurchasePrice_data();
    void LotNetPurchasePrice();
    void customerRowAndDeposit_data();
    void customerRowAndDeposit();
};

namespace
{
Money M(const char *t)
{
    return Money::fromString(QLatin1String(t));
}
} // namespace

// Receipts "lot:unit@discount/stk_post;..." of product P1; the price for the lot asked for.
void TestSaleFormReads::LotNetPurchasePrice_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("receipts");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("expected");
    for (const QString &b : TestDb::backends()) {
        // newRow returns a reference, which a plain auto return type would try to copy, so the
        // lambda hands back the address and callers dereference it. The backend is already
        // streamed; each row adds receipts, lot and expected.
        auto row = [&b](const char *name) {
            return &(QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(name))) << b);
        };
        *row("the lot's first receipt, net of its discount") << "L1:100@10/2;L1:50@0/2;:7@0/2"
                                                             << "L1"
                                                             << "90.0000";
        *row("without lot: the mean over receipts without lot") << "L1:100@0/2;:10@0/2;:21@0/2;:99@0/1"
                                                                << ""
                                                                << "15.5000";
        *row("a receipt not posted is no price") << ":10@0/1"
                                                 << ""
                                                 << "0.0000";
        *row("no receipt of the lot") << ":10@0/2"
                                      << "L9"
                                      << "0.0000";
        *row("four decimals of a discount") << "L2:3.33@33.33/2"
                                            << "L2"
                                            << "2.2201";
    }
}

void TestSaleFormReads::LotNetPurchasePrice()
{
    QFETCH(QString, backend);
    QFETCH(QString, receipts);
    QFETCH(QString, lot);
    QFETCH(QString, expected);
    TANDORO_OPEN_DB(t, backend);
    for (const QString &r : receipts.split(u';', Qt::SkipEmptyParts)) {
        // "L1:100@10/2" gives lot L1, unit 100, discount 10 and stk_post 2. With nothing before
        // the colon the lot is stored as '', not NULL.
        const QString l = r.section(u':', 0, 0), unit = r.section(u':', 1).section(u'@', 0, 0),
                      disc = r.section(u'@', 1).section(u'/', 0, 0), post = r.section(u'/', 1);
        QVERIFY(t.exec(
            QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, stk_post) "
                           "values ('1000310001', 'P1', '%1', 1, %2, %3, %4)")
                .arg(l, unit, disc, post)));
    }
    // In the mean row only 10 and 21 count, giving 15.5: the 100 belongs to L1 and the 99 has
    // stk_post 1. In the last row 3.33 less 33.33 % is 2.220111, compared as 2.2201.
    const std::optional<Money> price = SaleFormReads::LotNetPurchasePrice(t.db(), QStringLiteral("P1"), lot);
    QVERIFY(price);
    QCOMPARE(price->toString(4), expected);
}

// The customer found by a column comes with its field names in capitals (what the form's loader
// reads); the deposit the deposit receipt compares with is the stored one.
void TestSaleFormReads::customerRowAndDeposit_data()
{
    addBackendRows();
}

void TestSaleFormReads::customerRowAndDeposit()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addCustomer(t.db(), {.no = "00012", .name = "ร้านสมใจ", .tel = "0812345678"}));
    QVERIFY(Build::addCustomer(t.db(), {.no = "00013", .name = "ร้านสมใจ 2", .tel = "0812345678"}));
    const auto byTel = SaleFormReads::customerRow(t.db(), QStringLiteral("cust_tel"), QStringLiteral("0812345678"));
    QVERIFY(byTel);
    QCOMPARE(byTel->value(QStringLiteral("CUST_NO")).toString(), QStringLiteral("00012")); // the first by code
    QVERIFY(byTel->indexOf(QStringLiteral("CUST_NAME")) >= 0);
    // The lookup works with small letters too, so only the returned field name proves the
    // capitals.
    QCOMPARE(byTel->fieldName(byTel->indexOf(QStringLiteral("cust_name"))), QStringLiteral("CUST_NAME"));
    QVERIFY(!SaleFormReads::customerRow(t.db(), QStringLiteral("cust_no"), QStringLiteral("99999")));

    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, earn) values ('1000110001', 250.5)")));
    QString error;
    // An empty result becomes -1.00, which cannot pass for the stored deposit or for the 0.00
    // expected of an unknown invoice.
    QCOMPARE(SaleFormReads::storedDeposit(t.db(), QStringLiteral("1000110001"), &error).value_or(M("-1")).toString(2),
             QStringLiteral("250.50"));
    QCOMPARE(SaleFormReads::storedDeposit(t.db(), QStringLiteral("1000119999"), &error).value_or(M("-1")).toString(2),
             QStringLiteral("0.00"));
}

QTEST_MAIN(TestSaleFormReads)
#include "tst_saleformreads.moc"
