#include "documentui/lineentrypanel.h"

#include "masterdata/lotlistmodel.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

// The line entry both trade-document forms share, on a real database: the lots a product was
// received with and the prices a party was given before, as the panel shows and hands them on.
class TestLineEntryPanel : public QObject
{
    Q_OBJECT
private slots:
    void lotListOfProduct_data();
    void lotListOfProduct();
    void earlierPricesOfKind_data();
    void earlierPricesOfKind();
    void releaseLetsGoOfConnection_data();
    void releaseLetsGoOfConnection();
};

namespace
{

// One line of a purchase (order1) or purchase order (tmpord1) for the product and supplier.
QString lineRow(const QString &inv, const QString &pro, const QString &lot, const QString &price, const QString &cust)
{
    return QStringLiteral("('%1', '%2', 'x', 1, %3, 0, 7, '%4', '%5')").arg(inv, pro, price, cust, lot);
}

bool insertLines(TestDb &t, const QString &table, const QStringList &rows)
{
    return t.exec(QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, pro_qty, unit_price, discount, tax_rate, "
                                 "cust_no, attrib) values %2")
                      .arg(table, rows.join(QStringLiteral(", "))));
}

} // namespace

void TestLineEntryPanel::lotListOfProduct_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("current"); // the line's lot, as it was typed
    QTest::addColumn<QString>("chosen");  // the lot under the cursor once the list is open
    QTest::addColumn<bool>("noLotRow");   // an empty lot puts the cursor on the row of no lot
    QTest::addColumn<bool>("onRow");      // the cursor is on a row
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": new line")) << b << QString() << QString() << false << false;
        QTest::newRow(qPrintable(b + ": changed line without lot")) << b << QString() << QString() << true << true;
        QTest::newRow(qPrintable(b + ": lot on the first page")) << b << "L0007"
                                                                 << "L0007" << false << true;
        // Beyond the first page of the list, typed in another letter case.
        QTest::newRow(qPrintable(b + ": lot on a later page")) << b << "l0240"
                                                               << "L0240" << false << true;
        QTest::newRow(qPrintable(b + ": lot never received")) << b << "L9999" << QString() << false << false;
    }
}

// The list holds the product's own lots (a line without lot first), finds the line's lot on
// whatever page it is, and shows the next product's lots, not the last one's.
void TestLineEntryPanel::lotListOfProduct()
{
    QFETCH(QString, backend);
    QFETCH(QString, current);
    QFETCH(QString, chosen);
    QFETCH(bool, noLotRow);
    QFETCH(bool, onRow);
    TANDORO_OPEN_DB(t, backend);
    QStringList rows;
    for (int i = 1; i <= 250; ++i)
        rows << lineRow(QStringLiteral("R1"), QStringLiteral("P1"),
                        QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("10"),
                        QStringLiteral("S01"));
    rows << lineRow(QStringLiteral("R1"), QStringLiteral("P1"), QString(), QStringLiteral("10"), QStringLiteral("S01"));
    rows << lineRow(QStringLiteral("R2"), QStringLiteral("P2"), QStringLiteral("K1"), QStringLiteral("5"),
                    QStringLiteral("S01"));
    QVERIFY(insertLines(t, QStringLiteral("order1"), rows));

    ScriptedPrompt prompt;
    LineEntryPanel panel;
    panel.setSource(t.db(), QStringLiteral("order1"));
    panel.show();
    const auto empty = noLotRow ? LineEntryPanel::EmptyLot::NoLotRow : LineEntryPanel::EmptyLot::NoCursor;
    QVERIFY(panel.openLotList(QStringLiteral("P1"), current, empty));
    QVERIFY(panel.lotListOpen());
    QCOMPARE(panel.lotButton()->text(), QStringLiteral("ปิด Lot-S/N"));
    QCOMPARE(panel.lotModel()->lotAt(0), QString()); // the line without lot
    QCOMPARE(panel.lotModel()->lotAt(1), QStringLiteral("L0001"));
    QCOMPARE(panel.lotUnderCursor(), chosen);
    QCOMPARE(panel.hasLotUnderCursor(), onRow);
    QVERIFY(panel.lotModel()->lots().size() == 251);

    panel.closeLotList();
    QVERIFY(!panel.lotListOpen());
    QCOMPARE(panel.lotButton()->text(), QStringLiteral("เปิด Lot-S/N"));
    QVERIFY(panel.openLotList(QStringLiteral("P2"), current));
    QCOMPARE(panel.lotModel()->lots(), QStringList{QStringLiteral("K1")});
    QCOMPARE(panel.lotUnderCursor(), QString());
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'|')));
}

void TestLineEntryPanel::earlierPricesOfKind_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lineTable");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QStringList>("prices");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": goods receipts"))
            << b << "order1"
            << "S01" << QStringList{QStringLiteral("9.50"), QStringLiteral("12.345")};
        QTest::newRow(qPrintable(b + ": purchase orders")) << b << "tmpord1"
                                                           << "S01" << QStringList{QStringLiteral("11.00")};
        QTest::newRow(qPrintable(b + ": another supplier")) << b << "order1"
                                                            << "S02" << QStringList{QStringLiteral("8.00")};
        QTest::newRow(qPrintable(b + ": never bought from")) << b << "order1"
                                                             << "S09" << QStringList();
    }
}

// The prices the party was given for the product on the kind's own lines, each once and lowest
// first, with the decimals they were stored with; the chosen one goes into the unit-price box and
// the panel's OK and close come back.
void TestLineEntryPanel::earlierPricesOfKind()
{
    QFETCH(QString, backend);
    QFETCH(QString, lineTable);
    QFETCH(QString, party);
    QFETCH(QStringList, prices);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(insertLines(
        t, QStringLiteral("order1"),
        {lineRow(QStringLiteral("R1"), QStringLiteral("P1"), QString(), QStringLiteral("12.345"),
                 QStringLiteral("S01")),
         lineRow(QStringLiteral("R2"), QStringLiteral("P1"), QString(), QStringLiteral("9.5"), QStringLiteral("S01")),
         lineRow(QStringLiteral("R3"), QStringLiteral("P1"), QString(), QStringLiteral("12.3450"),
                 QStringLiteral("S01")),
         lineRow(QStringLiteral("R4"), QStringLiteral("P1"), QString(), QStringLiteral("8"), QStringLiteral("S02")),
         lineRow(QStringLiteral("R5"), QStringLiteral("P2"), QString(), QStringLiteral("3"), QStringLiteral("S01"))}));
    QVERIFY(insertLines(
        t, QStringLiteral("tmpord1"),
        {lineRow(QStringLiteral("O1"), QStringLiteral("P1"), QString(), QStringLiteral("11"), QStringLiteral("S01"))}));

    ScriptedPrompt prompt;
    LineEntryPanel panel;
    panel.setSource(t.db(), lineTable);
    panel.show();
    QVERIFY(panel.openLotList(QStringLiteral("P1")));
    panel.unitPriceBox()->setText(QStringLiteral("1.00"));
    QVERIFY(panel.openEarlierPrices(QStringLiteral("P1"), party));
    QVERIFY(panel.earlierPricesOpen());
    QVERIFY(!panel.lotListOpen()); // never both beside the boxes
    QVERIFY(panel.okButton()->isHidden());
    QVERIFY(panel.closeButton()->isHidden());
    QStringList shown;
    for (int i = 0; i < panel.earlierPriceGrid()->count(); ++i)
        shown << panel.earlierPriceGrid()->item(i)->text();
    QCOMPARE(shown, prices);
    QCOMPARE(panel.useEarlierPriceButton()->isEnabled(), !prices.isEmpty());

    QSignalSpy used(&panel, &LineEntryPanel::earlierPriceUsed);
    if (!prices.isEmpty()) {
        panel.earlierPriceGrid()->setCurrentRow(int(prices.size()) - 1);
        panel.useEarlierPriceButton()->click();
        QCOMPARE(panel.unitPriceBox()->text(), prices.last());
        QCOMPARE(used.count(), 1);
    } else {
        panel.earlierPriceCancelButton()->click();
        QCOMPARE(panel.unitPriceBox()->text(), QStringLiteral("1.00"));
        QCOMPARE(used.count(), 0);
    }
    QVERIFY(!panel.earlierPricesOpen());
    QVERIFY(panel.okButton()->isVisible());
    QVERIFY(panel.closeButton()->isVisible());
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'|')));
}

void TestLineEntryPanel::releaseLetsGoOfConnection_data()
{
    addBackendRows();
}

// After release() nothing of the panel reads through the connection: the form closes it next, and
// a list still bound to it would go on querying a closed connection.
void TestLineEntryPanel::releaseLetsGoOfConnection()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(insertLines(t, QStringLiteral("order1"),
                        {lineRow(QStringLiteral("R1"), QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("10"),
                                 QStringLiteral("S01"))}));
    ScriptedPrompt prompt;
    LineEntryPanel panel;
    panel.setSource(t.db(), QStringLiteral("order1"));
    QVERIFY(panel.openLotList(QStringLiteral("P1")));
    QCOMPARE(panel.lotModel()->lots(), QStringList{QStringLiteral("L1")});
    panel.release();
    QVERIFY(!panel.lotModel());
    QVERIFY(!panel.lotGrid()->model());
    QVERIFY(!panel.productGrid()->model());
    // Opened again without a source: an empty list and no prices, without a word.
    QVERIFY(panel.openLotList(QStringLiteral("P1")));
    QCOMPARE(panel.lotUnderCursor(), QString());
    QVERIFY(panel.openEarlierPrices(QStringLiteral("P1"), QStringLiteral("S01")));
    QCOMPARE(panel.earlierPriceGrid()->count(), 0);
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'|')));
}

QTEST_MAIN(TestLineEntryPanel)
#include "tst_lineentrypanel.moc"
