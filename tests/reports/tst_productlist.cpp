// Product list report and export: searches, quantities on hand, received lines per lot, both
// layouts, the product-list CSV and the barcode CSV (contains against begins with), on SQLite and
// PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/cexport_product.h"
#include "reports/productlist.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace
{

// A100 traces the stock rule: its receipts with stk_post 2 give 10 + 6 + 4 = 20, its sales with
// stk_post 1 take 3 + 1, so 16 remain. The TM line of 50 and the CN line of 9 carry stk_post 0 and
// must not count, nor must pro_total 50. A200 has no receipts at all, which window() uses for an
// empty lines table.
const char *const kFixture = R"SQL(
insert into product (pro_no, pro_name, pro_group, pro_unit, pro_sprice, pro_total, pro_rorder, type_price) values
 ('A100', 'abc soap', 'G1', 'ก้อน', 17, 50, 5, '0'),
 ('A200', 'soap abc', 'G1', 'ก้อน', 18.5, 0, 5, '1'),
 ('B100', 'rice', 'G2', 'ถุง', 189, 0, 2, '0'),
 ('XA10', 'abacus', 'G3', 'อัน', 99, 0, 0, '0');
insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price, pro_sprice, pro_sp2, stk_post) values
 ('RCAA3000001', 'A100', 'abc soap', 'L1', 10, 12, 17, 16, 2),
 ('RCAA3000002', 'A100', 'abc soap', 'L2', 6, 13, 17, 16, 2),
 ('RCAA3000002', 'A100', 'abc soap', '', 4, 11, 17, 16, 2),
 ('TMAA3000001', 'A100', 'abc soap', 'L1', 50, 12, 17, 16, 0);
insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) values
 ('IVAA1000001', 'A100', 'L1', 3, 1), ('IVAA1000001', 'A100', '', 1, 1), ('CNAA0000001', 'A100', 'L2', 9, 0);
)SQL";

// Joins one column in row order, so a comparison checks order and duplicates as well as content.
// An empty cell stays visible as two adjacent commas.
QString codes(const ResultTable &t, const char *field = "PRO_NO")
{
    QStringList out;
    const int c = t.fieldIndex(QLatin1String(field));
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.text(r, c);
    return out.join(u',');
}

} // namespace

class TestProductList : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each data row, so every row starts at the same pinned time.
    void init() { Clock::setFixed(QDateTime(QDate(2024, 2, 15), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void searches_data();
    void searches();
    void window_data();
    void window();
};

void TestProductList::searches_data()
{
    // The values streamed into a row must follow this column order and these types; QFETCH later
    // reads them by name.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("barcodes");
    for (const QString &b : TestDb::backends()) {
        // Streams the backend as the first column, so each row below starts with its kind. The
        // temporary tag text is enough because newRow() copies it.
        auto row = [&](const char *n) -> QTestData & {
            return QTest::newRow(qPrintable(b + u' ' + QLatin1String(n))) << b;
        };
        row("name equal") << 0 << "rice" << 0 << "B100"
                          << "B100";
        // "ab" occurs in "abc soap", "soap abc" and "abacus". The barcode search drops A200,
        // because "soap abc" does not begin with the text.
        row("name contains, barcode begins with") << 1 << "ab" << 1 << "A100,A200,XA10"
                                                  << "A100,XA10";
        row("code equal") << 2 << "A100" << 0 << "A100"
                          << "A100";
        // XA10 has its A in second place, so it tells a prefix search from a contains search.
        row("code begins with") << 3 << "A" << 1 << "A100,A200"
                                << "A100,A200";
        row("group") << 4 << "G1" << 1 << "A100,A200"
                     << "A100,A200";
        // "zzz" occurs in no product, so the four codes appear only if kind 5 ignores the text.
        row("all whatever the text") << 5 << "zzz" << 1 << "A100,A200,B100,XA10"
                                     << "A100,A200,B100,XA10";
    }
}

void TestProductList::searches()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, sort);
    QFETCH(QString, list);
    QFETCH(QString, barcodes);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    // The members are filled by position. kind and sort are both int, so swapping them would still
    // compile.
    ProductSearch s{kind, text, sort};
    ResultTable out, bar;
    QString error;
    QVERIFY2(ProductList::RunProductSearch(t.db(), s, out, {}, &error), qPrintable(error));
    QVERIFY2(ProductList::RunBarcodeSearch(t.db(), s, bar, &error), qPrintable(error));
    QStringList l = codes(out).split(u','), bl = codes(bar).split(u',');
    // With sort 0 the order of the rows is not part of the check, so both lists are put into code
    // order. With sort 1 they are compared as returned.
    if (sort == 0) {
        l.sort();
        bl.sort();
    }
    QCOMPARE(l.join(u','), list);
    QCOMPARE(bl.join(u','), barcodes);
    // On hand: received with stk_post 2 less sold with stk_post 1, without the opening quantity.
    const int a = out.rowCount() ? codes(out).split(u',').indexOf(QStringLiteral("A100")) : -1;
    // The position in the code list is the row number. The list is built again from the table
    // because l may have been reordered. The search for "rice" has no A100, gives -1 and skips the
    // check.
    if (a >= 0)
        QCOMPARE(out.money(a, 0).toPlainText(), QStringLiteral("16"));
}

void TestProductList::window_data()
{
    addBackendRows();
}

// One scenario in which the steps build on each other: the exports use the search made with "ab",
// and the double-click needs XA10 still in the third row.
void TestProductList::window()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    setSession(t);
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    // Declared before the window, so it is destroyed after it and can collect messages for the
    // window's whole life.
    ScriptedPrompt prompt;
    Texport_product w;
    w.show();
    QVERIFY(!w.SpeedButton8->isEnabled() && !w.Button2->isEnabled());
    // Choice 1 here and in RadioGroup2 below must give the same three codes, in the same order, as
    // kind 1 with sort 1 in searches_data().
    w.RadioGroup1->button(1)->click();
    QCOMPARE(w.Label1->text(), QStringLiteral("ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา"));
    w.RadioGroup2->button(1)->click();
    w.Edit1->setText(QStringLiteral("ab"));
    w.Button3->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QCOMPARE(codes(w.products()), QStringLiteral("A100,A200,XA10"));
    QVERIFY(w.SpeedButton8->isEnabled() && w.SpeedButton1->isEnabled() && w.Button1->isEnabled() &&
            w.Button2->isEnabled());
    QCOMPARE(w.DBGrid1->model()->index(0, 5).data().toString(), QStringLiteral("16.00"));
    // The received lines of the first product, each with its own lot's stock.
    QCOMPARE(codes(w.lines(), "ATTRIB"), QStringLiteral("L1,L2,,L1"));
    // Stock per lot: L1 is 10 - 3 = 7, L2 stays at 6 because its CN line has stk_post 0, and the
    // line without lot is 4 - 1 = 3.
    QCOMPARE(w.DBGrid2->model()->index(0, 7).data().toString(), QStringLiteral("7.00"));
    QCOMPARE(w.DBGrid2->model()->index(1, 7).data().toString(), QStringLiteral("6.00"));
    QCOMPARE(w.DBGrid2->model()->index(2, 7).data().toString(), QStringLiteral("3.00"));
    // Moving the current row reloads the lines. A200 was never received, so the lines of A100 must
    // disappear.
    w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(1, 0));
    QCOMPARE(w.lines().rowCount(), 0);

    QList<PageList> shown;
    // The hook collects the pages of each report. It holds shown by reference, so it may run only
    // while this function does.
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    w.SpeedButton8->click();
    // The current row goes back to A100 before the detailed layout, which is expected to show lot
    // L2.
    w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(0, 0));
    w.SpeedButton1->click();
    QCOMPARE(shown.size(), 2);
    // texts(0) is a list, so contains() needs a whole text item that equals the string, not a part
    // of one. The string is also the failure message and names the missing item.
    for (const char *s : {"ทะเบียนสินค้า", "abc soap", "16.00", "รวม", "หน้า"})
        QVERIFY2(shown.at(0).texts(0).contains(QString::fromUtf8(s)), s);
    for (const char *s : {"ทะเบียนสินค้า แจกแจงรายละเอียด", "L2", "13.00", "17.00", "23.00"})
        QVERIFY2(shown.at(1).texts(0).contains(QString::fromUtf8(s)), s);
    // The value is a path prefix: "1.pdf" and "2.pdf" are appended without a separator. Unset or
    // empty, no PDF is written.
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_PRODUCT_PDF");
    if (!keep.isEmpty()) {
        QVERIFY(reportoutput::writePdf(shown.at(0), keep + QStringLiteral("1.pdf")));
        QVERIFY(reportoutput::writePdf(shown.at(1), keep + QStringLiteral("2.pdf")));
    }

    w.Button1->click();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/รายการทะเบียนสินค้า.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // A header, three products and the empty piece after the last line end make five.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0).count(','), 50);
    QVERIFY(lines.at(0).startsWith(
        EncodeCp874(QStringLiteral("'จำนวนที่มี','m_price_in','รหัสสินค้า','ชื่อสินค้า','ATTRIB','PRO_BRAND'"))));
    QVERIFY(lines.at(1).startsWith("'16','','A100','abc soap'"));
    // The barcode list of the same choice: names that begin with the text, three columns.
    w.Button2->click();
    // The whole file is compared, so a further row, a missing final line end or a bare "\n" fails.
    // A200 must be absent although the product list above holds it.
    QFile b(QDir(t.folder()).filePath(QStringLiteral("CSV/พิมพ์บาร์โค๊ด.csv")));
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(),
             QByteArray("'PRO_NO','PRO_NAME','PRO_SPRICE'\r\n'A100','abc soap','17'\r\n'XA10','abacus','99'\r\n"));

    // Double-click: the product's name into the search text and the search again.
    w.RadioGroup1->button(0)->click();
    // Choice 0 matches the whole name, so "abacus" must leave XA10 alone in the list.
    w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(2, 0));
    w.DBGrid2DblClick();
    QCOMPARE(w.Edit1->text(), QStringLiteral("abacus"));
    QCOMPARE(codes(w.products()), QStringLiteral("XA10"));

    // Earlier messages are cleared so that the count below belongs to the failing search. The
    // exports were enabled by the previous result, so the last check proves that a failure turns
    // them off again.
    prompt.clear();
    Query::failAfter(1);
    w.Button3->click();
    QCOMPARE(prompt.messages().size(), 1);
    QVERIFY(!w.Button1->isEnabled());
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestProductList)
#include "tst_productlist.moc"
