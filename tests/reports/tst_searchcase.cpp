// Every search of the reports that matches a typed text (begins with, contains) finds the row
// whatever the letter case of the text, on SQLite and PostgreSQL alike.

#include "core/money.h"
#include "reports/expiryreport.h"
#include "reports/productlist.h"
#include "reports/profitreport.h"
#include "reports/receivedproducts.h"
#include "reports/registerreport.h"
#include "reports/salesbytime.h"
#include "support/testdb.h"

#include <QTest>

namespace
{

// Stored texts mix upper and lower case, so a text typed in another case really tests the search.
// One row per table is inserted, so a hit counts 1 and a miss 0. Dates are day first in the
// Buddhist era: 10/02/2567 is 10 February 2024, inside the 2024 ranges that found sets.
const char *const kFixture = R"SQL(
insert into product (pro_no, pro_name, pro_group) values ('AB12', 'Nam Pla', 'G1');
insert into customer (cust_no, cust_name, cust_add4) values ('Cx01', 'Somchai', 'Bangkok');
insert into supply (cust_no, cust_name, cust_add4) values ('Sx01', 'Siam Supply', 'Bangkok');
insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, stk_post, exp_date, of_no) values
 ('RCAA3000001', 'AB12', 'Nam Pla', 'LotA', 5, 'ขวด', 10, 2, '20/02/2567', '000');
insert into invoice (inv_no, of_no, inv_date, inv_time, cust_no, sale_no, sale_name) values
 ('IVAA1000001', '000', '10/02/2567', '10:00:00', 'Cx01', 'E1', 'Malee');
insert into invoice1 (inv_no, of_no, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, discount, stk_post) values
 ('IVAA1000001', '000', 'AB12', 'Nam Pla', 'LotA', 1, 'ขวด', 15, 0, 1);
)SQL";

// The rows a search of the named report finds for the typed text.
int found(const QSqlDatabase &db, const QString &search, const QString &text, QString *error)
{
    // The result is a row count, or -1 on failure, so a failed query cannot pass for the expected
    // 0 of a text that matches nothing. lots takes the second table of the received products
    // search and is not counted.
    ResultTable out, lots;
    if (search.startsWith(QLatin1String("product list")) || search.startsWith(QLatin1String("barcode list"))) {
        ProductSearch s;
        // Kind 1 behaves differently in the two lists: the test expects "AM P" inside "Nam Pla" to
        // be found by the product list, but "pla" to be missed by the barcode list, which does
        // take "nam" at the start.
        s.kind = search.endsWith(QLatin1String("code")) ? 3 : 1; // code begins with, name contains
        s.text = text;
        const bool ok = search.startsWith(QLatin1String("product"))
                            ? ProductList::RunProductSearch(db, s, out, {}, error)
                            : ProductList::RunBarcodeSearch(db, s, out, error);
        return ok ? out.rowCount() : -1;
    }
    if (search.startsWith(QLatin1String("received"))) {
        ReceivedSearch s;
        s.kind = search.endsWith(QLatin1String("code")) ? 2 : 0;
        // Like the expiry and register name searches, this one is given its wildcard by the
        // caller; the product, profit and sales searches get the bare text.
        s.text = text + u'%';
        return ReceivedProducts::RunReceivedProductSearch(db, s, out, lots, {}, error) ? out.rowCount() : -1;
    }
    if (search.startsWith(QLatin1String("expiry"))) {
        ExpiryParams p;
        p.searchOption = search.endsWith(QLatin1String("code")) ? 1 : 0;
        p.text = text + u'%';
        p.from = QDate(2024, 1, 1);
        p.to = QDate(2024, 12, 31);
        return ExpiryReport(db).RunExpiryQuery(p, out, {}, error) ? out.rowCount() : -1;
    }
    if (search.startsWith(QLatin1String("customers")) || search.startsWith(QLatin1String("suppliers"))) {
        const auto source =
            search.startsWith(QLatin1String("customers")) ? RegisterReport::Customers : RegisterReport::Suppliers;
        const int option = search.endsWith(QLatin1String("name")) ? 0 : 5; // name like, part of province
        // A name needs the trailing percent sign, while the province search gets the bare text and
        // still finds "bangk" in "Bangkok".
        const QString typed = option == 0 ? text + u'%' : text;
        return RegisterReport::RunRegisterSearch(db, source, option, typed, 0, out, error) ? out.rowCount() : -1;
    }
    if (search.startsWith(QLatin1String("profit"))) {
        ProfitParams p;
        p.from = QDate(2024, 1, 1);
        p.to = QDate(2024, 12, 31);
        p.byName = search.endsWith(QLatin1String("name"));
        // Exactly one of the two prefixes is filled: a search ending in "name" filters on the
        // name, the other sets byLot and filters on the lot.
        p.namePrefix = p.byName ? text : QString();
        p.byLot = !p.byName;
        p.lotPrefix = p.byLot ? text : QString();
        Money difference;
        return ProfitReport(db).RunProfitQuery(p, out, difference, {}, error) ? out.rowCount() : -1;
    }
    if (search.startsWith(QLatin1String("sales by time"))) {
        SalesByTimeParams p;
        p.from = QDate(2024, 1, 1);
        p.to = QDate(2024, 12, 31);
        // With staffBy 2 the text is expected to match sale_name: "ma" finds "Malee", while
        // sale_no holds "E1".
        p.staffBy = 2;
        p.staffText = text;
        SalesByTimeTotals totals;
        return SalesByTime::run(db, p, out, totals, {}, error) ? out.rowCount() : -1;
    }
    *error = QStringLiteral("no such search");
    return -1;
}

} // namespace

class TestSearchCase : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the test by the _data suffix and runs the test once for each
    // row added here.
    void typedTextIgnoresCase_data();
    void typedTextIgnoresCase();
};

void TestSearchCase::typedTextIgnoresCase_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    struct Case {
        const char *search, *text;
        int rows;
    };
    const Case cases[] = {
        {"product list by name", "AM P", 1},
        {"barcode list by name", "nam", 1},
        {"product list by code", "ab", 1},
        {"received by name", "NAM", 1},
        {"received by code", "ab1", 1},
        {"expiry by name", "nam p", 1},
        {"expiry by code", "aB", 1},
        {"customers by name", "SOM", 1},
        {"customers by province", "bangk", 1},
        {"suppliers by name", "siam", 1},
        {"profit by name", "nAM", 1},
        {"profit by lot", "lota", 1},
        {"sales by time by staff name", "ma", 1},
        // a text that does not match stays unmatched in every case
        {"barcode list by name", "pla", 0},
        {"profit by lot", "b", 0},
    };
    // Row names combine backend, search and text, because a search name alone can occur twice in
    // the table.
    for (const QString &b : TestDb::backends())
        for (const Case &c : cases)
            QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(c.search) + QStringLiteral(" \"") +
                                     QLatin1String(c.text) + u'"'))
                << b << QString::fromLatin1(c.search) << QString::fromLatin1(c.text) << c.rows;
}

void TestSearchCase::typedTextIgnoresCase()
{
    QFETCH(QString, backend);
    QFETCH(QString, search);
    QFETCH(QString, text);
    QFETCH(int, rows);
    TANDORO_OPEN_DB(t, backend);
    // The fixture contains Thai text, so it must be decoded as UTF-8 before it goes to the
    // database.
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    QString error;
    QCOMPARE(found(t.db(), search, text, &error), rows);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

QTEST_MAIN(TestSearchCase)
#include "tst_searchcase.moc"
