#include "core/sharedvars.h"
#include "pos/poslists.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QtTest>

// What the sale screens list, read through their plain lists, on both databases.
class TestPosLists : public QObject
{
    Q_OBJECT
private slots:
    void init() { ResetSharedVariables(); }
    void lists_data();
    void lists();
};

void TestPosLists::lists_data()
{
    addBackendRows();
}

// A bill's lines in entry order and no other bill's; the reprint list of the series only, newest
// first; the customers in the order asked for.
void TestPosLists::lists()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    for (const char *line : {"'2000120001', 'B', 'ข'", "'2000120002', 'X', 'x'", "'2000120001', 'A', 'ก'"})
        QVERIFY(
            t.exec(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, price) values (%1, 1, 10)")
                       .arg(QString::fromUtf8(line))));
    const QList<SaleLineRow> lines = PosLists::billLines(t.db(), QStringLiteral("2000120001"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).proNo, QStringLiteral("B"));
    QCOMPARE(lines.at(1).proName, QStringLiteral("ก"));

    for (const char *bill : {"2000120001", "2000120003", "3000120002"})
        QVERIFY(t.exec(
            QStringLiteral("insert into invoice (inv_no, sum_total) values ('%1', 5)").arg(QLatin1String(bill))));
    QSqlQuery bills = PosLists::reprintList(t.db(), QStringLiteral("20001"));
    QStringList numbers;
    while (bills.next())
        numbers << bills.value(0).toString();
    QCOMPARE(numbers, (QStringList{QStringLiteral("2000120003"), QStringLiteral("2000120001")}));

    QVERIFY(Build::addCustomer(t.db(), {.no = "002", .name = "ก", .tel = "9"}));
    QVERIFY(Build::addCustomer(t.db(), {.no = "001", .name = "ข", .tel = "8"}));
    QVERIFY(Build::addCustomer(t.db(), {.no = "003", .name = "ค", .tel = "7"}));
    // The installation's own walk-in customer is listed too; only the three added are compared.
    const auto codes = [&t](PosLists::CustomerOrder order) {
        QSqlQuery q = PosLists::customerList(t.db(), order);
        QStringList out;
        while (q.next())
            if (q.value(0).toString().startsWith(u'0') && q.value(0).toString().size() == 3)
                out << q.value(0).toString();
        return out.join(u',');
    };
    QCOMPARE(codes(PosLists::CustomerOrder::Code), QStringLiteral("001,002,003"));
    QCOMPARE(codes(PosLists::CustomerOrder::Name), QStringLiteral("002,001,003"));
    QCOMPARE(codes(PosLists::CustomerOrder::Telephone), QStringLiteral("003,001,002"));
}

QTEST_MAIN(TestPosLists)
#include "tst_poslists.moc"
