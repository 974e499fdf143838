/*
 * Checks that SalesPrintData::load returns the same counterparty and settings rows as plain
 * queries for the same document. The data function pairs each backend with document numbers and
 * the counterparty code to expect; the test stores customers, a supplier and documents, loads one
 * document and reads the expected rows itself. Both sides go through dump, so they are compared as
 * text, value by value. The inserts must come before load, which reads what they stored.
 */
#include "platform/db/query.h"
#include "platform/report/dataset.h"
#include "printforms/salesprintdata.h"
#include "support/testdb.h"

#include <QtTest>

// A print's header, lines, counterparty and settings: the counterparty and settings come from a
// second connection, through the header's own code; they must be the rows the
// header's code names, as read one after the other.
class TestSalesPrintData : public QObject
{
    Q_OBJECT
private slots:
    void counterpartyOfTheHeader_data();
    void counterpartyOfTheHeader();
};

namespace
{

// Every value of every row, as text, for comparing two reads.
QStringList dump(const MemoryDataSet &ds, const QStringList &fields)
{
    // The last character tells null from empty: a null CUST_ADD1 gives "CUST_ADD1=~", an empty one
    // "CUST_ADD1= ". A data set without rows gives an empty list.
    QStringList out;
    for (int r = 0; r < ds.rowCount(); ++r)
        for (const QString &f : fields)
            out << f + u'=' + ds.value(r, f).toString() + (ds.value(r, f).isNull() ? u'~' : u' ');
    return out;
}

// A failed query comes back as an empty data set. The caller has by then counted one loaded row,
// so the two dumps differ and the failure still shows.
MemoryDataSet read(const QSqlDatabase &db, const QString &sql, const QString &code)
{
    Query q(db, sql);
    q.bind(QStringLiteral(":code"), code);
    if (!q.exec())
        return {};
    return MemoryDataSet::fromQuery(q);
}

} // namespace

void TestSalesPrintData::counterpartyOfTheHeader_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("counterparty");
    QTest::addColumn<QString>("documentNo");
    QTest::addColumn<QString>("expectedCode"); // empty: no counterparty row
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        const QByteArray p = b.toUtf8() + ' ';
        QTest::newRow(p + "registered customer") << b << "Invoice"
                                                 << "Invoice1"
                                                 << "customer"
                                                 << "IVAA2000001"
                                                 << "C001";
        // The blanks are part of the code, inside and at the end, so it has to reach the lookup
        // untrimmed.
        QTest::newRow(p + "customer code with blanks") << b << "Invoice"
                                                       << "Invoice1"
                                                       << "customer"
                                                       << "IVAA2000002"
                                                       << "C 02 ";
        // The document's cust_no is NULL while a customer with the code '' is registered; taking
        // NULL for an empty code would fetch that customer.
        QTest::newRow(p + "no customer code") << b << "Invoice"
                                              << "Invoice1"
                                              << "customer"
                                              << "IVAA2000003"
                                              << "";
        QTest::newRow(p + "customer not registered") << b << "Invoice"
                                                     << "Invoice1"
                                                     << "customer"
                                                     << "IVAA2000004"
                                                     << "";
        // No insert stores this number. load must still report success and leave the customer set
        // without rows.
        QTest::newRow(p + "no such document") << b << "Invoice"
                                              << "Invoice1"
                                              << "customer"
                                              << "IVAA2999999"
                                              << "";
        // A receipt reads its header from order0 and its counterparty from supply, so the table
        // names come from the data row and are not fixed in the test.
        QTest::newRow(p + "supplier of a receipt") << b << "order0"
                                                   << "order1"
                                                   << "supply"
                                                   << "RCAA3000001"
                                                   << "S01";
    }
}

void TestSalesPrintData::counterpartyOfTheHeader()
{
    QFETCH(QString, backend);
    QFETCH(QString, header);
    QFETCH(QString, lines);
    QFETCH(QString, counterparty);
    QFETCH(QString, documentNo);
    QFETCH(QString, expectedCode);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral(
        "insert into customer (CUST_NO, CUST_NAME, CUST_ADD1) values "
        "('C001', 'บริษัท สมหวังการค้า จำกัด (สำนักงานใหญ่)', '999/99 ถนน ''พหลโยธิน'''), ('C 02 ', 'ร้าน เว้นวรรค', NULL), "
        "('', 'ไม่มีรหัส', NULL)")));
    QVERIFY(t.exec(QStringLiteral("insert into supply (CUST_NO, CUST_NAME) values ('S01', 'ผู้ขาย หนึ่ง')")));
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, inv_type, inv_date, cust_no) values "
                                  "('IVAA2000001', '2', '05/03/2568', 'C001'), ('IVAA2000002', '2', '05/03/2568', "
                                  "'C 02 '), ('IVAA2000003', '2', '05/03/2568', NULL), "
                                  "('IVAA2000004', '2', '05/03/2568', 'C404')")));
    // Only the first invoice gets a line; the other documents must load with none.
    QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, price) values "
                                  "('IVAA2000001', 'P1', 'สินค้า', 1, 10)")));
    QVERIFY(t.exec(QStringLiteral(
        "insert into order0 (inv_no, inv_type, inv_date, cust_no) values ('RCAA3000001', '4', '05/03/2568', 'S01')")));

    SalesPrintData d;
    QString error;
    QVERIFY2(d.load(t.db(), documentNo, header, lines, counterparty, false, &error), qPrintable(error));
    const QStringList fields = {QStringLiteral("CUST_NO"), QStringLiteral("CUST_NAME"), QStringLiteral("CUST_ADD1")};
    // A table name cannot be bound as a parameter, so it is put into the text with arg, while the
    // code is bound. Without an expected code nothing is read and the set stays empty.
    const MemoryDataSet expected =
        expectedCode.isEmpty()
            ? MemoryDataSet()
            : read(t.db(), QStringLiteral("select * from %1 where Cust_No = :code").arg(counterparty), expectedCode);
    // Counted before the dumps are compared, so a second matching row or a missing one is reported
    // as a number.
    QCOMPARE(d.customer.rowCount(), expectedCode.isEmpty() ? 0 : 1);
    QCOMPARE(dump(d.customer, fields), dump(expected, fields));
    // the settings row, whichever connection read it
    Query q(t.db(), QStringLiteral("select * from kelvosys"));
    QVERIFY(q.exec());
    const QStringList office = {QStringLiteral("OF_ID"), QStringLiteral("OF_NAME"), QStringLiteral("OF_ADD1")};
    QCOMPARE(dump(d.settings, office), dump(MemoryDataSet::fromQuery(q), office));
    // Two empty sets would also compare equal above; this makes sure that there was a settings row
    // to compare.
    QCOMPARE(d.settings.rowCount(), 1);
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included at the end.
QTEST_MAIN(TestSalesPrintData)
#include "tst_salesprintdata.moc"
