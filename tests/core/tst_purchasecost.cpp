// The average buying price of a product's lines without lot, exact on SQLite and PostgreSQL.

#include "core/purchasecost.h"
#include "support/testdb.h"

#include <QTest>

namespace
{

// "qty:price:discount:lot" per goods-received line of P1; "-" is a NULL discount or lot. One
// line of P2 and one lot line of P1 are always there and must never count.
bool insertLines(TestDb &t, const QStringList &lines)
{
    QStringList values = {QStringLiteral("('RCAA3000009', 'P2', 'อื่น', '', 5, 'ชิ้น', 999, 0, 0, 2)"),
                          QStringLiteral("('RCAA3000009', 'P1', 'ถั่ว', 'A1', 7, 'ถุง', 500, 0, 0, 2)")};
    int n = 0;
    for (const QString &l : lines) {
        const QStringList f = l.split(u':');
        const auto sqlOf = [](const QString &v, bool text) {
            return v == QLatin1String("-") ? QStringLiteral("null") : text ? u'\'' + v + u'\'' : v;
        };
        values << QStringLiteral("('RCAA300000%1', 'P1', 'ถั่ว', %2, %3, 'ถุง', %4, 0, %5, 2)")
                      .arg(++n)
                      .arg(sqlOf(f.value(3), true), f.value(0), f.value(1), sqlOf(f.value(2), false));
    }
    return t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, "
                                 "unit_price, pro_sprice, discount, stk_post) values ") +
                  values.join(QStringLiteral(", ")));
}

} // namespace

class TestPurchaseCost : public QObject
{
    Q_OBJECT
private slots:
    void average_data();
    void average();
    void everyProductAtOnce_data();
    void everyProductAtOnce();
};

void TestPurchaseCost::average_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("ignored"); // "" for none
    QTest::addColumn<QString>("deducted");
    for (const QString &b : TestDb::backends()) {
        // Dividing a sum rounded to four decimals would give 48.6252.
        backendRow(b, "a quarter at 48.625") << b << QStringList{"0.25:48.625:-:-"} << "48.6250"
                                             << "48.6250";
        // (0.0003 x 1.0001 + 0.0001 x 2) / 0.0004 = 1.250075: the products rounded first give 1.25.
        backendRow(b, "tiny quantities, empty and NULL lot alike")
            << b << QStringList{"0.0003:1.0001:0:-", "0.0001:2:0:"} << "1.2501"
            << "1.2501";
        // (2 x 100 x 0.9 + 1 x 40) / 3 = 73.3333; without the discount (200 + 40) / 3 = 80.
        backendRow(b, "discount only when deducted") << b << QStringList{"2:100:10:", "1:40:-:"} << "80.0000"
                                                     << "73.3333";
        // 0.25 x 48.625 x 0.875 / 0.25 = 42.546875, rounded once.
        backendRow(b, "a discount on a quarter") << b << QStringList{"0.25:48.625:12.5:"} << "48.6250"
                                                 << "42.5469";
        // Two lines of the same price and discount are one group: (3 + 1) at 10.
        backendRow(b, "same price twice") << b << QStringList{"3:10:0:", "1:10:0:-", "4:12:0:"} << "11.0000"
                                          << "11.0000";
        backendRow(b, "no line without lot") << b << QStringList{} << ""
                                             << "";
        backendRow(b, "quantities summing to zero") << b << QStringList{"1:10:0:", "-1:12:0:"} << ""
                                                    << "";
    }
}

void TestPurchaseCost::average()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, lines);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(insertLines(t, lines));
    QString error;
    const auto ignored = PurchaseCost::average(t.db(), QStringLiteral("P1"), PurchaseCost::Discount::Ignored, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTEST(ignored ? ignored->toString(4) : QString(), "ignored");
    const auto deducted = PurchaseCost::average(t.db(), QStringLiteral("P1"), PurchaseCost::Discount::Deducted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTEST(deducted ? deducted->toString(4) : QString(), "deducted");
}

void TestPurchaseCost::everyProductAtOnce_data()
{
    addBackendRows();
}

// The one-pass reading gives each product what the one-product reading gives, a product whose
// quantities sum to zero gets 0, and a condition narrows the products with its parameters.
void TestPurchaseCost::everyProductAtOnce()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(insertLines(t, {"0.25:48.625:12.5:", "0.0003:1.0001:0:-"}));
    QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, "
                                  "unit_price, pro_sprice, discount, stk_post) values "
                                  "('RCAA3000010', 'P3', 'งา', '', 1, 'ถุง', 10, 0, 0, 2), "
                                  "('RCAA3000011', 'P3', 'งา', '', -1, 'ถุง', 10, 0, 0, 2)")));
    for (const auto discount : {PurchaseCost::Discount::Ignored, PurchaseCost::Discount::Deducted}) {
        QHash<QString, Money> all;
        QString error;
        QVERIFY2(PurchaseCost::averages(t.db(), discount, all, &error), qPrintable(error));
        QCOMPARE(all.size(), 3);
        for (const QString &pro : {QStringLiteral("P1"), QStringLiteral("P2")})
            QCOMPARE(all.value(pro), PurchaseCost::average(t.db(), pro, discount).value());
        QVERIFY(all.contains(QStringLiteral("P3")));
        QCOMPARE(all.value(QStringLiteral("P3")), Money());
    }
    QHash<QString, Money> named;
    QString error;
    QVERIFY2(
        PurchaseCost::averages(t.db(), PurchaseCost::Discount::Ignored, named, &error,
                               QStringLiteral(" and pro_no in (select pro_no from order1 where pro_name = :mName)"),
                               {{QStringLiteral(":mName"), QStringLiteral("ถั่ว")}}),
        qPrintable(error));
    QCOMPARE(named.keys(), QStringList{QStringLiteral("P1")});
    // (0.25 x 48.625 + 0.0003 x 1.0001) / 0.2503 = 48.5679...
    QCOMPARE(named.value(QStringLiteral("P1")).toString(4), QStringLiteral("48.5679"));
}

QTEST_GUILESS_MAIN(TestPurchaseCost)
#include "tst_purchasecost.moc"
