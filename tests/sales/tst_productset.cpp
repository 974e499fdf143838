/*
 * Runs on each database backend and checks that ProductSetInsert::apply puts a stored set into a
 * sale or quotation as one unit: the right lines and totals, or no trace at all. Each test builds
 * its own data in the same order, products first, then any receipts, the set and an empty header,
 * since set lines are copied from product rows. Results are read back by plain SQL. The last test
 * drives the same insert through the Tfsuit window, where the set is picked and the caller is told
 * by a callback.
 */
#include "core/documentkind.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "sales/cfsuit.h"
#include "sales/documentheader.h"
#include "sales/linesave.h"
#include "sales/productsetinsert.h"
#include "sales/salesmessages.h"
#include "support/builders.h"
#include "support/faultinjection.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QTableView>
#include <QtTest>

// Adding a product set to a sale or quotation.
class TestProductSet : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each data row, so globals changed by one row cannot reach the next.
    // The language is fixed because a refusal message and a column heading are compared with
    // literal Thai text.
    void init()
    {
        ResetSharedVariables();
        UiLanguage = QStringLiteral("0");
    }
    void sameAsLineSave_data();
    void sameAsLineSave();
    void stockCheck_data();
    void stockCheck();
    void failureLeavesDocument_data();
    void failureLeavesDocument();
    void windowCloseWritesNothing_data();
    void windowCloseWritesNothing();
};

namespace
{
Money M(const char *t)
{
    return Money::fromString(QLatin1String(t));
}
void backends()
{
    addBackendRows();
}
QString headerTable(int kind)
{
    return kind >= 7 ? QStringLiteral("quotation") : QStringLiteral("invoice");
}
// Stores a zero sum_total, so a total found later was put there by the code under test. The kind
// only picks the table and is not stored.
bool addHeader(TestDb &t, int kind, const QString &no)
{
    return t.exec(QStringLiteral("insert into %1 (inv_no, inv_date, sum_total) values ('%2', '01/02/2566', 0)")
                      .arg(headerTable(kind), no));
}
// lines: pro*qty@price;...  (cut_stock taken from the product)
bool addSet(TestDb &t, const QString &setNo, const QString &lines)
{
    if (!t.exec(QStringLiteral("insert into suit (suit_no, suit_name) values ('%1', 'ชุด %1')").arg(setNo)))
        return false;
    // Rows go in as they stand in the text, and sameAsLineSave relies on that entry order. An
    // empty text makes a set without lines.
    for (const QString &l : lines.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pro = l.section(QLatin1Char('*'), 0, 0);
        const QString qty = l.section(QLatin1Char('*'), 1).section(QLatin1Char('@'), 0, 0);
        const QString price = l.section(QLatin1Char('@'), 1);
        // The product row supplies name, unit, tax rate and cut_stock. A code with no product row
        // inserts nothing and still counts as success, so products have to be added before the
        // set. No lot is stored, and sum, tax and total stay 0, so the insert into a document has
        // to work them out.
        Query q(t.db(),
                QStringLiteral(
                    "insert into suit1 (suit_no, pro_no, pro_name, pro_qty, pro_unit, pro_group, earn, warn_date, "
                    "unit_price, discount, sum, tax_rate, tax, total, cut_stock, stk_post) "
                    "select :s, pro_no, pro_name, :q, pro_unit, '', 0, '', :u, 0, 0, tax_rate, 0, 0, cut_stock, 1 "
                    "from product where pro_no = :p"));
        q.bind(QStringLiteral(":s"), setNo)
            .bind(QStringLiteral(":q"), qty)
            .bind(QStringLiteral(":u"), price)
            .bind(QStringLiteral(":p"), pro);
        if (!q.exec())
            return false;
    }
    return true;
}
// Fixed values shared by the tests. sameAsLineSave repeats branch, date, time, customer and bill
// discount by hand for its second document, so a change here must be made there too.
ProductSetInsertInput input(int kind, const QString &typeVat, const QString &doc, const QString &setNo)
{
    ProductSetInsertInput in;
    in.kind = kind;
    in.typeVat = typeVat;
    in.setNo = setNo;
    in.docNumber = doc;
    in.branch = QStringLiteral("000");
    in.docDate = QStringLiteral("01/02/2566");
    in.docTime = QStringLiteral("09:15:00");
    in.customerNo = QStringLiteral("00012");
    in.billDiscount = kind == 1 ? M("5") : Money();
    return in;
}
// Turns each record into one text joined by bars. A failed query gives a single row starting with
// error, so its cause shows in the comparison instead of passing for an empty table.
QStringList rows(const QSqlDatabase &db, const QString &sql)
{
    QStringList out;
    Query q(db, sql);
    if (!q.exec())
        return {QStringLiteral("error ") + q.errorText()};
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i) {
            r << q.value(i).toString();
        }
        out << r.join(QLatin1Char('|'));
    }
    return out;
}
// The document number is left out since it is bound to differ between the documents compared. The
// order counts: sameAsLineSave checks the start of a row, from the code up to v_status.
QString lineColumns()
{
    return QStringLiteral(
        "pro_no, attrib, inv_date, inv_time, v_status, cast(pro_qty as numeric(18,4)), cast(unit_price as "
        "numeric(18,4)), "
        "cast(price as numeric(18,4)), cast(tax as numeric(18,4)), cast(total as numeric(18,4)), cut_stock, "
        "cast(stk_post as numeric(18,4)), cast(s_price as numeric(18,4))");
}
QString headerColumns(int kind, const QString &no)
{
    return QStringLiteral(
               "select cast(total as numeric(18,4)), cast(discount as numeric(18,4)), cast(tax as numeric(18,4)), "
               "cast(sum_total as numeric(18,4)) from %1 where inv_no = '%2'")
        .arg(headerTable(kind), no);
}
} // namespace

// A set added to a document gives the lines and header totals that typing its lines one by one
// through the line save gives, for every document kind and VAT mode.
void TestProductSet::sameAsLineSave_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + QStringLiteral(" delivery order"))) << b << 1 << "0";
        QTest::newRow(qPrintable(b + QStringLiteral(" tax invoice, vat added"))) << b << 2 << "0";
        QTest::newRow(qPrintable(b + QStringLiteral(" tax invoice, vat included"))) << b << 2 << "1";
        QTest::newRow(qPrintable(b + QStringLiteral(" quotation"))) << b << 7 << "0";
        QTest::newRow(qPrintable(b + QStringLiteral(" quotation with vat"))) << b << 8 << "1";
    }
}

// Fills DOC0000001 with one call of ProductSetInsert::apply and DOC0000002 with one LineSave::save
// per line. LineSave is the yardstick, so no amounts are worked out here.
void TestProductSet::sameAsLineSave()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(
        Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("B1"), QStringLiteral("1"), QStringLiteral("0"),
                                                       {"10"}, {}, QStringLiteral("0"), QStringLiteral("L7"))));
    QVERIFY(Build::addProduct(
        t.db(), Build::pricedProduct(QStringLiteral("A2"), QStringLiteral("0"), QStringLiteral("0"), {"3"})));
    // Ten pieces are enough for both documents, 3 from the set and 3 typed by hand, so stock
    // cannot refuse the second one.
    QVERIFY(Build::receiptWithLines(
        t.db(), {Build::received(QStringLiteral("B1"), QStringLiteral("L7"), QStringLiteral("10"))}));
    // Entered B1 first: the document must get B1 before A2 although A2 sorts first.
    QVERIFY(addSet(t, QStringLiteral("S1"), QStringLiteral("B1*3@12.345;A2*2@1.255")));
    QVERIFY(addHeader(t, kind, QStringLiteral("DOC0000001")));
    QVERIFY(addHeader(t, kind, QStringLiteral("DOC0000002")));

    const ProductSetInsert::Result r =
        ProductSetInsert::apply(t.db(), input(kind, typeVat, QStringLiteral("DOC0000001"), QStringLiteral("S1")));
    QVERIFY2(r.status == ProductSetInsert::Status::Ok, qPrintable(r.message + r.error));
    QCOMPARE(r.lines, 2);

    // Same codes, quantities, prices and order as S1. The lot L7 is given by hand, while the set
    // has none stored, so the comparison also proves that the insert finds the lot of B1 itself.
    for (const auto &[pro, qty, price, lot] :
         {std::tuple{"B1", "3", "12.345", "L7"}, std::tuple{"A2", "2", "1.255", ""}}) {
        LineSaveInput in;
        in.kind = kind;
        in.typeVat = typeVat;
        in.mode = EditMode::Add;
        in.docNumber = QStringLiteral("DOC0000002");
        in.branch = QStringLiteral("000");
        in.docDate = QStringLiteral("01/02/2566");
        in.docTime = QStringLiteral("09:15:00");
        in.customerNo = QStringLiteral("00012");
        in.billDiscount = kind == 1 ? M("5") : Money();
        in.line.pro_no = QLatin1String(pro);
        in.line.pro_qty = M(qty);
        in.line.unit_price = M(price);
        in.line.attrib = QLatin1String(lot);
        in.line.tax_rate = Money::fromInt(7);
        in.line.s_price = Money::fromInt(5);
        const LineSave::Result s = LineSave::save(t.db(), in);
        QVERIFY2(s.status == LineSave::Status::Ok, qPrintable(s.message + s.error));
    }
    const QString table = docKindInfo(kind).lineTable;
    const QStringList set =
        rows(t.db(),
             QStringLiteral("select %1 from %2 where inv_no = 'DOC0000001' order by auto").arg(lineColumns(), table));
    QCOMPARE(
        set,
        rows(t.db(),
             QStringLiteral("select %1 from %2 where inv_no = 'DOC0000002' order by auto").arg(lineColumns(), table)));
    // Two failed queries or two empty documents would also compare equal, so the count is checked
    // on its own.
    QCOMPARE(set.size(), 2);
    // Pins the first row itself: B1 came first, took lot L7, carries the input's date and time and
    // has typeVat as its v_status.
    QVERIFY(set.first().startsWith(QLatin1String("B1|L7|01/02/2566|09:15:00|") + typeVat));
    QCOMPARE(rows(t.db(), headerColumns(kind, QStringLiteral("DOC0000001"))),
             rows(t.db(), headerColumns(kind, QStringLiteral("DOC0000002"))));
    QCOMPARE(r.totals.grand, DocumentTotalsStore::compute(t.db(), kind, QStringLiteral("DOC0000002"), typeVat,
                                                          kind == 1 ? M("5") : Money(), {})
                                 ->grand);
}

// The stock of a set is checked per product and lot under the product lock, for sales and
// quotations: nothing is written when any product falls short.
void TestProductSet::stockCheck_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lines");   // of set S1
    QTest::addColumn<QString>("refused"); // product named by the message, empty when it passes
    // In the first row N1 stands before P1 and passes, so the refusal must name P1 and still leave
    // no line of N1.
    for (const QString &b : TestDb::backends()) {
        // P1: lot L1 holds 4 received + 1 opening, lot L2 holds 20 (not its default lot). N1 is not stock-tracked.
        QTest::newRow(qPrintable(b + QStringLiteral(" one line over"))) << b << 1 << "N1*1@1;P1*6@1"
                                                                        << "P1";
        // Each line asks for 3 of the 5 in lot L1 and would pass alone; the sum of 6 goes over.
        QTest::newRow(qPrintable(b + QStringLiteral(" two lines of one lot over together")))
            << b << 2 << "P1*3@1;N1*1@1;P1*3@1"
            << "P1";
        QTest::newRow(qPrintable(b + QStringLiteral(" equal passes"))) << b << 1 << "P1*2@1;P1*3@1"
                                                                       << "";
        QTest::newRow(qPrintable(b + QStringLiteral(" non-stock never blocks"))) << b << 1 << "N1*500@1"
                                                                                 << "";
        QTest::newRow(qPrintable(b + QStringLiteral(" quotation checked too"))) << b << 7 << "P1*6@1"
                                                                                << "P1";
        QTest::newRow(qPrintable(b + QStringLiteral(" quotation within stock"))) << b << 8 << "P1*5@1"
                                                                                 << "";
    }
}

void TestProductSet::stockCheck()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, lines);
    QFETCH(QString, refused);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(
        Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("0"),
                                                       {"10"}, {}, QStringLiteral("1"), QStringLiteral("L1"))));
    QVERIFY(Build::addProduct(
        t.db(), Build::pricedProduct(QStringLiteral("N1"), QStringLiteral("0"), QStringLiteral("0"), {"10"})));
    QVERIFY(Build::receiptWithLines(
        t.db(), {Build::received(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("4"))}));
    // With this lot P1 has 25 in all. A check that summed over lots would let 6 through, so the
    // refusals show that L1 is counted alone.
    QVERIFY(Build::receiptWithLines(
        t.db(), {Build::received(QStringLiteral("P1"), QStringLiteral("L2"), QStringLiteral("20"))}));
    QVERIFY(addSet(t, QStringLiteral("S1"), lines));
    QVERIFY(addHeader(t, kind, QStringLiteral("DOC0000001")));
    const ProductSetInsert::Result r = ProductSetInsert::apply(
        t.db(), input(kind, QStringLiteral("0"), QStringLiteral("DOC0000001"), QStringLiteral("S1")));
    const QString count = QStringLiteral("select count(*) from %1").arg(docKindInfo(kind).lineTable);
    if (refused.isEmpty()) {
        QVERIFY2(r.status == ProductSetInsert::Status::Ok, qPrintable(r.message + r.error));
        // The expected count is the semicolons plus one: P1*2@1;P1*3@1 gives 2, so lines of one
        // product stay separate rows. The text must not end in a semicolon.
        QCOMPARE(rows(t.db(), count), QStringList{QString::number(lines.count(QLatin1Char(';')) + 1)});
    } else {
        QVERIFY(r.status == ProductSetInsert::Status::NotEnough);
        QCOMPARE(r.message, QStringLiteral("สินค้ารหัส  %1  มีจำนวนไม่พอ ...").arg(refused));
        QCOMPARE(rows(t.db(), count), QStringList{QStringLiteral("0")});
    }
}

// A statement failing anywhere in the command leaves no line and the header as it was.
void TestProductSet::failureLeavesDocument_data()
{
    backends();
}

void TestProductSet::failureLeavesDocument()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(
        t.db(), Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("0"), {"10"})));
    QVERIFY(Build::addProduct(
        t.db(), Build::pricedProduct(QStringLiteral("P2"), QStringLiteral("0"), QStringLiteral("0"), {"10"})));
    // Nine in stock against 2 needed, so a failure in the sweep comes from the injected fault and
    // not from the stock.
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("P1"), QString(), QStringLiteral("9"))}));
    QVERIFY(addSet(t, QStringLiteral("S1"), QStringLiteral("P1*2@10;P2*1@5")));
    QVERIFY(addHeader(t, 1, QStringLiteral("DOC0000001")));
    // Shared by both lambdas: save overwrites it on each run and check reads the outcome of that
    // run.
    ProductSetInsert::Result r;
    auto save = [&] {
        r = ProductSetInsert::apply(t.db(),
                                    input(1, QStringLiteral("0"), QStringLiteral("DOC0000001"), QStringLiteral("S1")));
        return r.status == ProductSetInsert::Status::Ok;
    };
    // Lines of 2 x 10 and 1 x 5 make 25, and the bill discount of 5 for kind 1 leaves the 20
    // expected when saved. After a failure the header still shows its initial zero.
    auto check = [&](int, bool saved) {
        if (!saved)
            QCOMPARE(r.message, SalesMsg::saveLocked());
        QCOMPARE(rows(t.db(), QStringLiteral("select count(*) from invoice1")),
                 QStringList{saved ? QStringLiteral("2") : QStringLiteral("0")});
        QCOMPARE(DocumentHeaderStore::load(t.db(), 1, QStringLiteral("DOC0000001"))->sum_total,
                 saved ? Money::fromInt(20) : Money());
    };
    TANDORO_SWEEP_FAULTS(save, check);
}

// The window: Close writes nothing; Use writes the chosen set and calls back once.
void TestProductSet::windowCloseWritesNothing_data()
{
    backends();
}

void TestProductSet::windowCloseWritesNothing()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(
        t.db(), Build::pricedProduct(QStringLiteral("P2"), QStringLiteral("0"), QStringLiteral("0"), {"10"})));
    QVERIFY(addSet(t, QStringLiteral("S2"), QStringLiteral("P2*1@5")));
    // S1 is entered after S2, yet the window has to open on S1. The sets differ in size, two lines
    // against one, so the grid's row count tells which one is displayed.
    QVERIFY(addSet(t, QStringLiteral("S1"), QStringLiteral("P2*2@5;P2*1@5")));
    QVERIFY(addHeader(t, 1, QStringLiteral("DOC0000001")));
    // Counts callbacks over the whole life of the window, which ends with the inner block, so one
    // sent during destruction would be counted too.
    int called = 0;
    {
        Tfsuit w(t.db(), input(1, QStringLiteral("0"), QStringLiteral("DOC0000001"), {}), [&] { ++called; });
        QCOMPARE(w.ComboBox1->currentText(), QStringLiteral("S1"));
        QCOMPARE(w.DBGrid1->model()->rowCount(), 2);
        QCOMPARE(w.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("รหัสสินค้า"));
        w.Button3Click();
        QCOMPARE(rows(t.db(), QStringLiteral("select count(*) from invoice1")), QStringList{QStringLiteral("0")});
        w.ComboBox1->setCurrentText(QStringLiteral("S2"));
        QCOMPARE(w.DBGrid1->model()->rowCount(), 1);
        w.Button2Click();
    }
    QCOMPARE(called, 1);
    // A single row with quantity 1 is the content of S2; S1 would have left two rows.
    Query q(t.db(), QStringLiteral("select pro_no, pro_qty from invoice1"));
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.text(0), QStringLiteral("P2"));
    QCOMPARE(Money::fromVariant(q.value(1)), Money::fromInt(1));
    QVERIFY(!q.next());
}

// The class is declared in this .cpp, so its moc file has to be included here, after the class.
QTEST_MAIN(TestProductSet)
#include "tst_productset.moc"
