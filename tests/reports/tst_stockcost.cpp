// Remaining-stock cost (grid, footer, printout, CSV) and the same through the connection's work
// table, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/crep_product_cost.h"
#include "reports/stockcost.h"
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

// P1 without lot: 5 at 10.00 and 5 at 12.00 received, 4 sold; and a lot L9 of 1 at 100.00.
// P2: lot L1 bought 3 (2 at 20.00 first, then 1 at 25.00) and sold 3; lot L2 bought 2, sold 3.
// P3: 10 at 5.00 received and 10 at 7.00 on another stk_post; 2 sold and 5 on another stk_post.
const char *const kFixture = R"SQL(
insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, pro_sprice, stk_post) values
 ('RCAA3000001', 'P1', 'น้ำปลา', '', 5, 'ขวด', 10, 15, 2),
 ('RCAA3000002', 'P1', 'น้ำปลา', null, 5, 'ขวด', 12, 15, 2),
 ('RCAA3000002', 'P1', 'น้ำปลา', 'L9', 1, 'ขวด', 100, 150, 2),
 ('RCAA3000003', 'P2', 'ซีอิ๊ว', 'L1', 2, 'ขวด', 20, 30, 2),
 ('RCAA3000004', 'P2', 'ซีอิ๊ว', 'L1', 1, 'ขวด', 25, 30, 2),
 ('RCAA3000004', 'P2', 'ซีอิ๊ว', 'L2', 2, 'ขวด', 30, 40, 2),
 ('RCAA3000005', 'P3', 'น้ำตาล', '', 10, 'กก.', 5, 8, 2),
 ('TMAA3000001', 'P3', 'น้ำตาล', '', 10, 'กก.', 7, 8, 0);
insert into invoice1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, stk_post) values
 ('IVAA1000001', 'P1', 'น้ำปลา', '', 4, 'ขวด', 15, 1),
 ('IVAA1000001', 'P2', 'ซีอิ๊ว', 'L1', 3, 'ขวด', 30, 1),
 ('IVAA1000002', 'P2', 'ซีอิ๊ว', 'L2', 3, 'ขวด', 40, 1),
 ('IVAA1000002', 'P3', 'น้ำตาล', '', 2, 'กก.', 8, 1),
 ('CNAA0000001', 'P3', 'น้ำตาล', '', 5, 'กก.', 8, 0);
insert into temp_report (pro_no, pro_name, attrib, pro_unit, m_unit_price, m_pro_total, m_cost) values
 ('', 'ค้างเก่า', '', '', 1, 5, 5), ('OLD', 'แถวเก่า', '', '', 1, 9, 9);
)SQL";

// A null value reads as "-" and an empty text as nothing, so the expected strings can tell a NULL
// lot from an empty one: "Q2 - 1 2 2" has a NULL lot, "P3  6 8 48" an empty one. Money comes out
// as plain text without trailing zeros, so 11.0000 reads "11".
QString cell(const ResultTable &t, int r, const char *field)
{
    const QVariant v = t.at(r, t.fieldIndex(QLatin1String(field)));
    if (v.isNull())
        return QStringLiteral("-");
    return v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>().toPlainText() : v.toString();
}

// "code lot unit stock cost" per row.
QString rowsText(const ResultTable &t, const char *unit, const char *cost)
{
    // unit and cost name the two columns that differ between the results: m_unit_price and m_cost
    // in the groups and the read-back, unit_price and m_sum_price in the cost view. One helper can
    // so compare them all against the same kind of string.
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(cell(t, r, "pro_no"), cell(t, r, "attrib"), cell(t, r, unit), cell(t, r, "m_pro_total"),
                        cell(t, r, cost));
    return out.join(u'|');
}

QStringList backendsRows()
{
    return TestDb::backends();
}

} // namespace

// Qt Test pairs each slot with the slot of the same name plus _data, which supplies its rows, so
// both must be renamed together. init and cleanup run around each data row, not once per test
// function. Each _data slot repeats its cases per backend, and the backend name in the row's tag
// shows which database failed.
class TestStockCost : public QObject
{
    Q_OBJECT
private slots:
    // The clock stands still at one moment, so what is read through Clock does not change between
    // runs.
    void init() { Clock::setFixed(QDateTime(QDate(2024, 2, 15), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void figures_data();
    void figures();
    void windowGridFooterPrintoutCsv_data();
    void windowGridFooterPrintoutCsv();
    void workTableWindowsApart_data();
    void workTableWindowsApart();
    void failingStatementShowsItsError_data();
    void failingStatementShowsItsError();
    void cancelledRunLeavesNoHalfTable_data();
    void cancelledRunLeavesNoHalfTable();
    void unlottedGroupFirstAndExactAverage_data();
    void unlottedGroupFirstAndExactAverage();
    void workTableKeepsTextsAsTheyAre_data();
    void workTableKeepsTextsAsTheyAre();
    void workTableHoldsWhatEachRowBinds_data();
    void workTableHoldsWhatEachRowBinds();
    void groupedFiguresOfOddLines_data();
    void groupedFiguresOfOddLines();
};

void TestStockCost::figures_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("rows");
    // Without a lot the cost is an average: P1 is (5 x 10 + 5 x 12) / 10 = 11. With a lot it is
    // the first line's price: P2 L1 stays at 20, not 65 / 3. P3 averages both receipts to 6,
    // though the one on stk_post 0 adds no stock, so its quantity is 10 - 2 = 8. Groups with 0 or
    // negative stock stay in the result.
    const QString all = QStringLiteral("P1  11 6 66|P1 L9 100 1 100|P2 L1 20 0 0|P2 L2 30 -1 -30|P3  6 8 48");
    for (const QString &b : backendsRows()) {
        QTest::newRow(qPrintable(b + " by code")) << b << QString() << int(StockCostParams::ByCode) << all;
        // The order follows the Thai names, which puts P2 first and P1 last. Within one product
        // the group without lot still comes before L9.
        QTest::newRow(qPrintable(b + " by name"))
            << b << QString() << int(StockCostParams::ByName)
            << QStringLiteral("P2 L1 20 0 0|P2 L2 30 -1 -30|P3  6 8 48|P1  11 6 66|P1 L9 100 1 100");
        QTest::newRow(qPrintable(b + " one product"))
            << b << QStringLiteral("น้ำตาล") << int(StockCostParams::ByCode) << QStringLiteral("P3  6 8 48");
        // A name without a match is not an error: the run succeeds and gives no rows, which
        // rowsText turns into an empty string.
        QTest::newRow(qPrintable(b + " unknown name"))
            << b << QStringLiteral("ไม่มี") << int(StockCostParams::ByCode) << QString();
    }
}

// The run's grouped figures equal the one-key routines for every group.
void TestStockCost::figures()
{
    QFETCH(QString, backend);
    QFETCH(QString, name);
    QFETCH(int, order);
    QFETCH(QString, rows);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    StockCost engine(t.db());
    StockCostParams p;
    p.productName = name;
    p.order = StockCostParams::Order(order);
    ResultTable groups, cost;
    StockCostTotals totals;
    QString error;
    QVERIFY2(engine.run(p, groups, cost, totals, {}, &error), qPrintable(error));
    QCOMPARE(rowsText(groups, "m_unit_price", "m_cost"), rows);
    // Asks the one-key routines again for each group, by product code (column 0) and lot (column
    // 3), and compares with the run's quantity (column 9) and unit cost (column 8). The two ways
    // of calculating must stay in step: a change of the price or stock rule in one of them alone
    // fails here.
    for (int r = 0; r < groups.rowCount(); ++r) {
        const QString pro = groups.text(r, 0), lot = groups.text(r, 3);
        QCOMPARE(engine.RemainingQuantity(pro, lot), groups.money(r, 9));
        QCOMPARE(engine.UnitCost(pro, lot), groups.money(r, 8));
    }
    // The first line's price of a product without lot, and no line at all.
    QCOMPARE(engine.PlainItemPurchasePrice(QStringLiteral("P1")).toString(2), QStringLiteral("10.00"));
    // P2 has received lines in lots only, so there is no line without lot to take a price from and
    // the answer is zero. For P1 above it is the first line's 10.00, not the average of 11.
    QCOMPARE(engine.PlainItemPurchasePrice(QStringLiteral("P2")).toString(2), QStringLiteral("0.00"));
    QCOMPARE(engine.UnitCost(QStringLiteral("none"), {}).toString(2), QStringLiteral("0.00"));
    QCOMPARE(engine.RemainingQuantity(QStringLiteral("none"), {}).toString(2), QStringLiteral("0.00"));
    // The cost view holds every group, by code and lot, with one unit cost.
    QCOMPARE(cost.rowCount(), groups.rowCount());
    // The expected text is the same for the rows by code and by name, since the cost view keeps
    // its order by code and lot whatever order the groups are asked for. The totals here belong to
    // a run over all products, so the rows with a product name skip them.
    if (name.isEmpty()) {
        QCOMPARE(rowsText(cost, "unit_price", "m_sum_price"),
                 QStringLiteral("P1  11 6 66|P1 L9 100 1 100|P2 L1 20 0 0|P2 L2 30 -1 -30|P3  6 8 48"));
        // The totals take in the sold-out and the oversold lot: 6 + 1 + 0 - 1 + 8 = 14, and 66 +
        // 100 + 0 - 30 + 48 = 184.
        QCOMPARE(totals.quantity.toString(2), QStringLiteral("14.00"));
        QCOMPARE(totals.cost.toString(2), QStringLiteral("184.00"));
    }
    // Running twice gives the same rows.
    ResultTable again, cost2;
    QVERIFY(engine.run(p, again, cost2, totals, {}, &error));
    QCOMPARE(rowsText(again, "m_unit_price", "m_cost"), rows);
}

void TestStockCost::windowGridFooterPrintoutCsv_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lang");
    for (const QString &b : backendsRows()) {
        QTest::newRow(qPrintable(b + " thai")) << b << QStringLiteral("0");
        QTest::newRow(qPrintable(b + " english")) << b << QStringLiteral("1");
    }
}

// Drives the window as a user would: run, look at grid and footer, print, export, then run again
// with a name that matches nothing. The steps build on each other, as the printout and the CSV are
// taken from the run made by the first click on Button3.
void TestStockCost::windowGridFooterPrintoutCsv()
{
    QFETCH(QString, backend);
    QFETCH(QString, lang);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    // The session's language has to be set before the window is created, since the captions and
    // the printout title are checked in that language.
    setSession(t, {.language = lang});
    // The exported file is read back from this folder further down.
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;
    const bool en = lang == QLatin1String("1");

    Trep_product_cost w;
    w.show();
    // Before the first run the footer holds this placeholder and the export button is off. The
    // buttons come on with a result that has rows and go off again when a run finds none. The name
    // field is open only while one product is chosen.
    QCOMPARE(w.Label5->text(), QStringLiteral("00000000"));
    QVERIFY(!w.Button1->isEnabled());
    QVERIFY(!w.Edit1->isEnabled());
    // Button 1 of this group gives the order by code. The grid checks below rely on it: row 0 is
    // P1 without lot and row 3 is P2 with lot L2.
    w.RadioGroup2->button(1)->click();
    w.Button3->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QCOMPARE(w.Label5->text(), QStringLiteral("14.00"));
    QCOMPARE(w.Label2->text(), QStringLiteral("184.00"));
    QVERIFY(w.Button1->isEnabled() && w.SpeedButton1->isEnabled());
    // Grid: captions, the product without lot at its average cost 11, sold-out and oversold lots kept.
    QAbstractItemModel *m = w.DBGrid1->model();
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), en ? QStringLiteral("Cost") : QStringLiteral("ราคาทุน"));
    QVERIFY(w.DBGrid1->isColumnHidden(3));
    // The grid has its own column numbers, different from those of the groups: 5 is the unit cost,
    // 6 the quantity and 7 the cost. Quantities show two decimals, costs as many as they need,
    // hence "6.00" beside "11" and "66".
    QCOMPARE(m->index(0, 5).data().toString(), QStringLiteral("11"));
    QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("6.00"));
    QCOMPARE(m->index(0, 7).data().toString(), QStringLiteral("66"));
    QCOMPARE(m->index(3, 6).data().toString(), QStringLiteral("-1.00"));

    // Printout: one unit cost per row, totals of quantity and cost and no sum of unit prices.
    QList<PageList> shown;
    // The hook receives the form, and the test keeps its pages to look for texts in them. The
    // lambda holds a reference to the local list, so it must not be called once this function has
    // returned.
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    w.SpeedButton1->click();
    QCOMPARE(shown.size(), 1);
    const QStringList texts = shown.first().texts(0);
    for (const char *s : {"น้ำปลา", "L9", "11", "66", "-30", "14.00", "184.00"})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);
    QVERIFY(texts.contains(en ? QStringLiteral("Report Product") : QStringLiteral("ต้นทุนสินค้าคงเหลือ")));
    QVERIFY(!texts.contains(QStringLiteral("167.00"))); // 11 + 100 + 20 + 30 + 6
    // With TANDORO_KEEP_COST_PDF set to a file path, the printout is also written there for a look
    // by eye. The Thai rows do this and the English ones do not; each backend's Thai row uses the
    // same path.
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_COST_PDF");
    if (!keep.isEmpty() && !en)
        QVERIFY(reportoutput::writePdf(shown.first(), keep));

    // CSV: the cost view, every group.
    w.Button1->click();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/") + w.csvFileName()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The header, five groups and the empty piece after the last line break make 7.
    QCOMPARE(lines.size(), 7);
    // The split is made at the line feed, so each line still ends with its carriage return.
    QCOMPARE(lines.at(0),
             QByteArray("'pro_no','pro_name','attrib','inv_no','pro_unit','unit_price','m_unit_price','pro_sprice',"
                        "'pro_sp2','pro_sp3','pro_sp4','pro_sp5','m_pro_total','m_sum_price'\r"));
    // Texts are compared as CP874 bytes, not UTF-8. The average cost stands in both price columns,
    // and a group without lot, which may come from several receipts, has an empty inv_no. The lot
    // in the next line carries the number of its receipt.
    QCOMPARE(lines.at(1), "'P1','" + EncodeCp874(QStringLiteral("น้ำปลา")) + "','','','" +
                              EncodeCp874(QStringLiteral("ขวด")) + "','11','11','15','','','','','6','66'\r");
    QVERIFY(lines.at(2).contains("'L9','RCAA3000002'"));

    // One product by its exact name; a name that matches nothing empties the grid and the footer.
    w.RadioGroup3->button(1)->click();
    QVERIFY(w.Edit1->isEnabled());
    w.Edit1->setText(QStringLiteral("ไม่มี"));
    w.Button3->click();
    QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
    QCOMPARE(w.Label2->text(), QStringLiteral("0.00"));
    QVERIFY(!w.Button1->isEnabled() && !w.SpeedButton1->isEnabled());
}

void TestStockCost::workTableWindowsApart_data()
{
    QTest::addColumn<QString>("backend");
    for (const QString &b : backendsRows())
        QTest::newRow(qPrintable(b)) << b;
}

// Two windows, each its own connection and work table; the shared table's rows never show.
void TestStockCost::workTableWindowsApart()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    setSession(t);
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;
    Trep_product_cost_temp a, b;
    a.show();
    b.show();
    QCOMPARE(a.RadioGroup2->count(), 3);
    a.RadioGroup3->button(1)->click();
    a.Edit1->setText(QStringLiteral("น้ำตาล"));
    a.Button3->click();
    // The read-back is in rising order of quantity: 1, 6, 8. This window offers this third order
    // besides the two by code and by name.
    b.RadioGroup2->button(2)->click(); // by quantity
    b.Button3->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QCOMPARE(rowsText(a.readBack(), "m_unit_price", "m_cost"), QStringLiteral("P3  6 8 48"));
    // Sold-out (0) and oversold (-1) lots are out of the grid, but in the footer and the CSV.
    QCOMPARE(rowsText(b.readBack(), "m_unit_price", "m_cost"),
             QStringLiteral("P1 L9 100 1 100|P1  11 6 66|P3  6 8 48"));
    QCOMPARE(b.DBGrid1->model()->rowCount(), 3);
    // The footer still counts all five groups, while the grid above has three rows. The difference
    // is the sold-out lot P2 L1 and the oversold lot P2 L2.
    QCOMPARE(b.Label5->text(), QStringLiteral("14.00"));
    // a's rows stayed its own while b ran.
    a.RadioGroup2->button(0)->click();
    QCOMPARE(a.readBack().rowCount(), 1);
    // The count goes through a's own connection, as its work table belongs to that connection. The
    // query after it uses the test's connection, because temp_report is the shared table that the
    // fixture seeds with two rows.
    Query q(a.db());
    QVERIFY(q.exec(QStringLiteral("select count(*) from ") + a.engine().workTable()));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    Query shared(t.db());
    QVERIFY(shared.exec(QStringLiteral("select count(*) from temp_report")));
    QVERIFY(shared.next());
    QCOMPARE(shared.value(0).toInt(), 2); // the business table is left alone

    // Printout over the rows with stock, their own totals.
    QList<PageList> shown;
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    // The printed totals differ from the footer by exactly the oversold lot: 14 + 1 = 15 pieces
    // and 184 + 30 = 214. The sold-out lot adds nothing to either.
    b.SpeedButton1->click();
    QCOMPARE(shown.size(), 1);
    const QStringList texts = shown.first().texts(0);
    QVERIFY(texts.contains(QStringLiteral("ต้นทุนสินค้าคงเหลือ 2")));
    QVERIFY(texts.contains(QStringLiteral("15.00")));  // 1 + 6 + 8
    QVERIFY(texts.contains(QStringLiteral("214.00"))); // 100 + 66 + 48
    QVERIFY(!texts.contains(QStringLiteral("-1.00")));
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_COST2_PDF");
    if (!keep.isEmpty())
        QVERIFY(reportoutput::writePdf(shown.first(), keep));
    b.Button1->click();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/ต้นทุนสินค้าคงเหลือ.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    // Six line feeds: the header and five groups, as the CSV keeps the groups that the grid leaves
    // out.
    QCOMPARE(csv.count('\n'), 6);
    QVERIFY(csv.contains("'0','0'\r\n"));
    QVERIFY(csv.contains("'-1','-30'\r\n"));

    // A click on a row copies its name only while one product is chosen.
    b.DBGrid2CellClick(b.DBGrid1->model()->index(2, 1));
    QCOMPARE(b.Edit1->text(), QString());
    b.RadioGroup3->button(1)->click();
    b.DBGrid2CellClick(b.DBGrid1->model()->index(2, 1));
    QCOMPARE(b.Edit1->text(), QStringLiteral("น้ำตาล"));
}

void TestStockCost::failingStatementShowsItsError_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("failAt");
    for (const QString &b : backendsRows())
        for (int n = 1; n <= 8; ++n)
            QTest::newRow(qPrintable(b + QStringLiteral(" statement %1").arg(n))) << b << n;
}

// Whichever statement fails, the window shows the error and no half result; the work table keeps
// the rows of its last whole run.
void TestStockCost::failingStatementShowsItsError()
{
    QFETCH(QString, backend);
    QFETCH(int, failAt);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    setSession(t);
    ScriptedPrompt prompt;
    Trep_product_cost_temp w;
    w.show();
    w.Button3->click();
    QCOMPARE(w.readBack().rowCount(), 3);
    // The fault is armed just before the click and turned off right after it, because the checks
    // below run queries of their own and would otherwise count towards it or fail.
    Query::failAfter(failAt);
    w.Button3->click();
    Query::failAfter(0);
    // The data rows count up to 8 without knowing how many statements a run takes. When the run
    // ends before the fault is reached there is no message, and the result must then be a whole
    // one.
    if (prompt.messages().isEmpty()) {
        QCOMPARE(w.readBack().rowCount(), 3); // the statements ran out before the fault
        return;
    }
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
    QCOMPARE(w.Label2->text(), QStringLiteral("0.00"));
    Query q(w.db());
    QVERIFY(q.exec(QStringLiteral("select count(*) from ") + w.engine().workTable()));
    QVERIFY(q.next());
    // Five, not three: the work table holds each group of the last run, and only the read-back
    // leaves out those without stock. The grid is empty at this point although the table is not.
    QCOMPARE(q.value(0).toInt(), 5);
}

void TestStockCost::cancelledRunLeavesNoHalfTable_data()
{
    QTest::addColumn<QString>("backend");
    for (const QString &b : backendsRows())
        QTest::newRow(qPrintable(b)) << b;
}

// A cancel in the middle of the fill (after its first batch of rows) rolls the fill back: the
// work table keeps the last whole run.
void TestStockCost::cancelledRunLeavesNoHalfTable()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    StockCost engine(t.db());
    StockCostParams p;
    ResultTable groups, cost, readBack;
    StockCostTotals totals;
    QString error;
    QVERIFY2(engine.run(p, groups, cost, totals, {}, &error) && engine.fillWorkTable(p, groups, readBack, {}, &error),
             qPrintable(error));
    QStringList lines;
    // 350 products with codes Q0000 to Q0349, each a group of its own, bring the run to 5 + 350 =
    // 355 groups. That is enough for the fill to call its progress function a second time.
    for (int i = 0; i < 350; ++i)
        lines << QStringLiteral("('RCAA3900001', 'Q%1', 'เพิ่ม', '', 1, 'ชิ้น', 1, 2, 2)").arg(i, 4, 10, QLatin1Char('0'));
    QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, "
                                  "unit_price, pro_sprice, stk_post) values ") +
                   lines.join(u',')));
    QVERIFY(engine.run(p, groups, cost, totals, {}, &error));
    QCOMPARE(groups.rowCount(), 355);
    int calls = 0;
    bool cancelled = false;
    // The progress function returns true to go on and false to stop. Here the first call gives
    // true and the second false, so the stop comes after some rows have been written. With fewer
    // than two calls the fill would succeed and this check would fail.
    QVERIFY(!engine.fillWorkTable(
        p, groups, readBack, [&](qint64) { return ++calls < 2; }, &error, &cancelled));
    QVERIFY(cancelled);
    // The read-back held the rows of the first fill before this call, so a cancelled fill must
    // also empty it.
    QCOMPARE(readBack.rowCount(), 0);
    Query q(t.db());
    QVERIFY(q.exec(QStringLiteral("select count(*) from ") + engine.workTable()));
    QVERIFY(q.next());
    // Five is the count of the first fill. 355 would mean that the fill was completed, 0 that the
    // old rows were removed without being restored.
    QCOMPARE(q.value(0).toInt(), 5);
    // A cancel of the grouped run itself leaves no half result either.
    QVERIFY(!engine.run(
        p, groups, cost, totals, [](qint64) { return false; }, &error, &cancelled));
    QVERIFY(cancelled);
    // Both tables still held 355 groups from the run before, so they must be cleared on a cancel
    // and not just left as they were.
    QCOMPARE(groups.rowCount(), 0);
    QCOMPARE(cost.rowCount(), 0);
}

void TestStockCost::unlottedGroupFirstAndExactAverage_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("order");
    for (const QString &b : backendsRows()) {
        QTest::newRow(qPrintable(b + " by code")) << b << int(StockCostParams::ByCode);
        QTest::newRow(qPrintable(b + " by name")) << b << int(StockCostParams::ByName);
        QTest::newRow(qPrintable(b + " by quantity")) << b << int(StockCostParams::ByQuantity);
    }
}

// A group without lot whose first line has a NULL lot comes before the product's lots on every
// database, and its average is the exact sum divided by the quantity, rounded once.
void TestStockCost::unlottedGroupFirstAndExactAverage()
{
    QFETCH(QString, backend);
    QFETCH(int, order);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral(
        "insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, pro_sprice, stk_post) "
        "values ('RCAA3000001', 'P5', 'ถั่ว', 'A1', 1, 'ถุง', 40, 60, 2), "
        "('RCAA3000002', 'P5', 'ถั่ว', null, 0.25, 'ถุง', 48.625, 60, 2), "
        "('RCAA3000002', 'P5', 'ถั่ว', 'B2', 2, 'ถุง', 41, 60, 2), "
        "('RCAA3000003', 'P6', 'งา', null, 0.0003, 'ถุง', 1.0001, 2, 2), "
        "('RCAA3000003', 'P6', 'งา', '', 0.0001, 'ถุง', 2, 2, 2), "
        "('RCAA3000003', 'P6', 'งา', 'A1', 1, 'ถุง', 3, 4, 2)")));
    StockCost engine(t.db());
    StockCostParams p;
    p.order = StockCostParams::Order(order);
    ResultTable groups, cost;
    StockCostTotals totals;
    QString error;
    QVERIFY2(engine.run(p, groups, cost, totals, {}, &error), qPrintable(error));
    QStringList keys;
    for (int r = 0; r < groups.rowCount(); ++r)
        keys << groups.text(r, 0) + u'/' + groups.text(r, 3) + u'/' + groups.money(r, 8).toString(4);
    // 0.25 x 48.625 / 0.25; (0.0003 x 1.0001 + 0.0001 x 2) / 0.0004 = 1.250075
    const QStringList p5 = {QStringLiteral("P5//48.6250"), QStringLiteral("P5/A1/40.0000"),
                            QStringLiteral("P5/B2/41.0000")};
    const QStringList p6 = {QStringLiteral("P6//1.2501"), QStringLiteral("P6/A1/3.0000")};
    // By name P6 comes before P5. The order by quantity gives the groups in code order here,
    // because it takes effect only when the work table is read back, which is checked below.
    QCOMPARE(keys, order == StockCostParams::ByName ? p6 + p5 : p5 + p6);
    QCOMPARE(engine.UnitCost(QStringLiteral("P5"), {}).toString(4), QStringLiteral("48.6250"));
    QCOMPARE(engine.UnitCost(QStringLiteral("P6"), {}).toString(4), QStringLiteral("1.2501"));
    QCOMPARE(cost.text(0, 2), QString());
    QCOMPARE(cost.money(0, 5).toString(4), QStringLiteral("48.6250"));
    // The printout reads the groups back from the work table in the same order.
    ResultTable readBack;
    QVERIFY2(engine.fillWorkTable(p, groups, readBack, {}, &error), qPrintable(error));
    QStringList printed;
    // The read-back has fewer columns than the groups, so the same three values sit elsewhere: lot
    // in 2 instead of 3, unit cost in 4 instead of 8.
    for (int r = 0; r < readBack.rowCount(); ++r)
        printed << readBack.text(r, 0) + u'/' + readBack.text(r, 2) + u'/' + readBack.money(r, 4).toString(4);
    // P5/A1 and P6/A1 both have a quantity of 1, and the tie falls back on the product code, so P5
    // comes first.
    if (order != StockCostParams::ByQuantity)
        QCOMPARE(printed, keys);
    else // by the quantity left: 0.0004, 0.25, then the lots of 1 and 2
        QCOMPARE(printed, (QStringList{p6.at(0), p5.at(0), p5.at(1), p6.at(1), p5.at(2)}));
}

void TestStockCost::workTableKeepsTextsAsTheyAre_data()
{
    QTest::addColumn<QString>("backend");
    for (const QString &b : backendsRows())
        QTest::newRow(qPrintable(b)) << b;
}

// Whatever a name, lot or unit holds (separators, braces, quotes, backslashes, the word NULL, no
// value at all), the work table gives it back as it went in.
void TestStockCost::workTableKeepsTextsAsTheyAre()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral(
        "insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, pro_sprice, stk_post) "
        "values ('RCAA3000001', 'Q1', 'a,b {c}', 'L\"1\"', 1, 'NULL', 2.5, 3, 2), "
        "('RCAA3000001', 'Q2', null, null, 2, null, 1, 1, 2), "
        "('RCAA3000001', 'Q3', 'it''s \\ \"x\"', ' ', 3, '', 0.0001, 1, 2)")));
    StockCost engine(t.db());
    StockCostParams p;
    p.order = StockCostParams::ByCode;
    ResultTable groups, cost, readBack;
    StockCostTotals totals;
    QString error;
    QVERIFY2(engine.run(p, groups, cost, totals, {}, &error) && engine.fillWorkTable(p, groups, readBack, {}, &error),
             qPrintable(error));
    // Q2's NULL lot comes back as "-". The three spaces after Q3 are its blank lot between the two
    // separators.
    QCOMPARE(rowsText(readBack, "m_unit_price", "m_cost"),
             QStringLiteral("Q1 L\"1\" 2.5 1 2.5|Q2 - 1 2 2|Q3   0.0001 3 0.0003"));
    QStringList texts;
    for (int r = 0; r < readBack.rowCount(); ++r)
        texts << cell(readBack, r, "pro_name") + u'/' + cell(readBack, r, "pro_unit");
    QCOMPARE(texts,
             (QStringList{QStringLiteral("a,b {c}/NULL"), QStringLiteral("-/-"), QStringLiteral("it's \\ \"x\"/")}));
    // Asks the database itself, so that a null that appears only in reading back cannot pass for a
    // stored one. Q2 is the one row with neither name nor unit.
    Query q(t.db());
    QVERIFY(q.exec(QStringLiteral("select count(*) from ") + engine.workTable() +
                   QStringLiteral(" where pro_name is null and pro_unit is null")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

void TestStockCost::workTableHoldsWhatEachRowBinds_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("names"); // a name per row; the row's number makes its code
    QTest::addColumn<QString>("amount");    // the unit cost of the first row; the others add to it
    // The list has both a null string and an empty one, which have to be stored as NULL and as an
    // empty text.
    const QStringList odd = {QStringLiteral("น้ำปลา ตราหอย"),
                             QStringLiteral("tab\tline\nreturn\r"),
                             QStringLiteral("\x01\x1f ctl"),
                             QStringLiteral("q\"uote\\slash'"),
                             QStringLiteral("{a,b}"),
                             QStringLiteral("NULL"),
                             QStringLiteral("null"),
                             QStringLiteral(" "),
                             QString(),
                             QStringLiteral(""),
                             QStringLiteral("ยิ้ม 😀 ✓"),
                             QStringLiteral("[\"x\"]")};
    // 4500 rows test a fill far larger than the others, with each seventh name null and quotes in
    // the rest.
    QStringList many;
    for (int i = 0; i < 4500; ++i)
        many << (i % 7 == 0 ? QString() : QStringLiteral("สินค้า \"%1\"").arg(i));
    for (const QString &b : backendsRows()) {
        QTest::newRow(qPrintable(b + " odd texts")) << b << odd << QStringLiteral("0.0001");
        QTest::newRow(qPrintable(b + " negative")) << b << odd.mid(0, 3) << QStringLiteral("-12.5");
        QTest::newRow(qPrintable(b + " large")) << b << odd.mid(3, 3) << QStringLiteral("123456789.1234");
        QTest::newRow(qPrintable(b + " many rows")) << b << many << QStringLiteral("3.25");
    }
}

// However many the rows and whatever their texts (control characters, quotes, Thai, NULL), the
// work table holds what binding each row's values to its own insert would have stored.
void TestStockCost::workTableHoldsWhatEachRowBinds()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, names);
    QFETCH(QString, amount);
    TANDORO_OPEN_DB(t, backend);
    ResultTable groups;
    groups.setFields(StockCost::groupFields());
    const Money first = Money::fromString(amount);
    for (int i = 0; i < names.size(); ++i) {
        // The row has the 11 fields of a group, but only the seven that go into the work table are
        // set. Lots are null in each third row and units in each fourth, so nulls fall in
        // different combinations.
        QList<QVariant> row(11);
        row[0] = QStringLiteral("P%1").arg(i);
        row[2] = names.at(i);
        row[3] = i % 3 == 0 ? QVariant(QString()) : QVariant(names.at(i).left(40));
        row[5] = i % 4 == 0 ? QVariant(QString()) : QVariant(names.at(i).left(10));
        const Money unit = first + Money::fromRaw(i * 3);
        // The factor runs through -1, 0, 1, 2, 3, so two rows in each five are oversold or sold
        // out and must be missing from the read-back.
        const Money qty = Money::fromRaw((i % 5 - 1) * 12345);
        row[8] = QVariant::fromValue(unit);
        row[9] = QVariant::fromValue(qty);
        row[10] = QVariant::fromValue(unit * qty);
        groups.appendRow(std::move(row));
    }
    StockCost engine(t.db());
    StockCostParams p;
    ResultTable readBack;
    QString error;
    QVERIFY2(engine.fillWorkTable(p, groups, readBack, {}, &error), qPrintable(error));
    const QString work = engine.workTable();
    // The same rows, one bound insert each, into a table of the work table's columns.
    QVERIFY(t.exec(QStringLiteral("create temporary table bound_rows as select * from ") + work +
                   QStringLiteral(" where 1 = 0")));
    {
        // Positions of the group fields in the order of the seven insert columns. From the fifth
        // on (c >= 4) they are amounts and are bound in their SQL form.
        const int src[7] = {0, 2, 3, 5, 8, 9, 10};
        Query ins(t.db());
        QVERIFY(ins.prepare(QStringLiteral("insert into bound_rows (pro_no, pro_name, attrib, pro_unit, m_unit_price, "
                                           "m_pro_total, m_cost) values (:c0, :c1, :c2, :c3, :c4, :c5, :c6)")));
        for (int r = 0; r < groups.rowCount(); ++r) {
            for (int c = 0; c < 7; ++c) {
                const QVariant &v = groups.at(r, src[c]);
                ins.bind(QStringLiteral(":c%1").arg(c),
                         c >= 4 ? v.value<Money>().toSql() : (v.isNull() ? QVariant(QString()) : v));
            }
            QVERIFY2(ins.exec(), qPrintable(ins.errorText()));
        }
    }
    // Every value and, on SQLite, how it is stored (text, integer or real).
    const bool sqlite = backend == QLatin1String("sqlite");
    QStringList cols = {QStringLiteral("pro_no"),   QStringLiteral("pro_name"),     QStringLiteral("attrib"),
                        QStringLiteral("pro_unit"), QStringLiteral("m_unit_price"), QStringLiteral("m_pro_total"),
                        QStringLiteral("m_cost")};
    // SQLite keeps a storage type for each value, and an integer 1 compares equal to a real 1.0.
    // Without typeof the comparison would miss such a difference.
    if (sqlite)
        for (int c = 0; c < 7; ++c)
            cols << QStringLiteral("typeof(%1)").arg(cols.at(c));
    const QString list = cols.join(QStringLiteral(", "));
    // EXCEPT finds only the rows of the first table that the second lacks, so it is run in both
    // directions. It treats two NULLs as equal, which a join on = would not.
    for (const auto &[a, b] :
         {std::pair{work, QStringLiteral("bound_rows")}, std::pair{QStringLiteral("bound_rows"), work}}) {
        Query q(t.db());
        QVERIFY(q.exec(QStringLiteral("select count(*) from (select ") + list + QStringLiteral(" from ") + a +
                       QStringLiteral(" except select ") + list + QStringLiteral(" from ") + b +
                       QStringLiteral(") d")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
    Query n(t.db());
    QVERIFY(n.exec(QStringLiteral("select count(*) from ") + work));
    QVERIFY(n.next());
    // EXCEPT drops duplicates, so a row stored twice would pass the comparison above. The count
    // catches it.
    QCOMPARE(n.value(0).toInt(), int(names.size()));
    // The rows read back are those with stock, each as its group had it.
    int withStock = 0;
    for (int r = 0; r < groups.rowCount(); ++r)
        withStock += groups.money(r, 9) > Money() ? 1 : 0;
    QCOMPARE(readBack.rowCount(), withStock);
    for (int r = 0; r < readBack.rowCount(); ++r) {
        // The number in the code leads back to the group: "P12" is group 12. The row number cannot
        // be used, as rows without stock are left out and the read-back has its own order.
        const int g = readBack.text(r, 0).mid(1).toInt();
        QCOMPARE(readBack.text(r, 1), names.at(g));
        // A null QString equals an empty one, so the text comparison above does not tell them
        // apart and the null state needs its own check.
        QCOMPARE(readBack.at(r, 1).isNull(), names.at(g).isNull());
        QCOMPARE(readBack.money(r, 4), groups.money(g, 8));
        QCOMPARE(readBack.money(r, 6), groups.money(g, 10));
    }
}

void TestStockCost::groupedFiguresOfOddLines_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lines"); // order1 rows: pro_no, pro_name, attrib, pro_qty, unit_price, stk_post
    QTest::addColumn<QString>("sold");  // invoice1 rows: pro_no, attrib, pro_qty, stk_post
    QTest::addColumn<QString>("rows");
    QStringList many, manySold;
    // The remainders spread 100 receipts over each product: 50 without lot, half NULL at 3 and
    // half empty at 1.0001, and 50 in lot L. One line in five has stk_post 0. The average without
    // lot is 2.00005, rounded to 2.0001. Stock is 40 x 0.0001 - 50 x 0.0003 = -0.011, for the lot
    // as well.
    for (int i = 0; i < 300; ++i) {
        many << QStringLiteral("('ก%1', 'ชา', %2, 0.0001, %3, %4)")
                    .arg(i % 3)
                    .arg(i % 4 == 0   ? QStringLiteral("null")
                         : i % 4 == 1 ? QStringLiteral("''")
                                      : QStringLiteral("'L'"))
                    .arg(i % 2 ? QStringLiteral("1.0001") : QStringLiteral("3"))
                    .arg(i % 5 == 0 ? QStringLiteral("0") : QStringLiteral("2"));
        manySold << QStringLiteral("('ก%1', %2, 0.0003, 1)")
                        .arg(i % 3)
                        .arg(i % 2 ? QStringLiteral("null") : QStringLiteral("'L'"));
    }
    // In the first case a missing price counts as 0 but its quantity still counts: (2 x 0 + 2 x
    // 10) / 4 = 5. A NULL stk_post moves no stock, so Q1 has 2 - 1 = 1 left. Q3 was never received
    // and gets no group. In the second case the first line of a group decides two things: whether
    // its lot shows as NULL ("-" for ก0) and the price of lot L, which is 3 for ก2 and 1.0001 for
    // the others.
    for (const QString &b : backendsRows()) {
        // No price, no stk_post, a blank lot (a lot of its own), a product only sold.
        QTest::newRow(qPrintable(b + " nulls and blanks"))
            << b
            << QStringLiteral("('Q1', 'ก', '', 2, null, 2), ('Q1', 'ก', null, 2, 10, null), ('Q1', 'ก', ' ', 1, 4, 2), "
                              "('Q2', 'ข', null, 3, 1.5, 2), ('Q2', 'ข', null, 1, 1.5, 0)")
            << QStringLiteral("('Q1', null, 1, 1), ('Q1', ' ', 0.5, 1), ('Q3', '', 9, 1), ('Q2', '', 1, 0)")
            << QStringLiteral("Q1  5 1 5|Q1   4 0.5 2|Q2 - 1.5 3 4.5");
        // Many lines of one price split between lots, NULL and empty, moving and not.
        QTest::newRow(qPrintable(b + " many lines"))
            << b << many.join(u',') << manySold.join(u',')
            << QStringLiteral("ก0 - 2.0001 -0.011 -0.022|ก0 L 1.0001 -0.011 -0.011|ก1  2.0001 -0.011 -0.022|"
                              "ก1 L 1.0001 -0.011 -0.011|ก2  2.0001 -0.011 -0.022|ก2 L 3 -0.011 -0.033");
    }
}

// However the goods-received lines split between prices, lots and stock-moving posts, the run's
// grouped figures are those of the one-key routines.
void TestStockCost::groupedFiguresOfOddLines()
{
    QFETCH(QString, backend);
    QFETCH(QString, lines);
    QFETCH(QString, sold);
    QFETCH(QString, rows);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(
        t.exec(QStringLiteral("insert into order1 (pro_no, pro_name, attrib, pro_qty, unit_price, stk_post) values ") +
               lines));
    QVERIFY(t.exec(QStringLiteral("insert into invoice1 (pro_no, attrib, pro_qty, stk_post) values ") + sold));
    StockCost engine(t.db());
    StockCostParams p;
    p.order = StockCostParams::ByCode;
    ResultTable groups, cost;
    StockCostTotals totals;
    QString error;
    QVERIFY2(engine.run(p, groups, cost, totals, {}, &error), qPrintable(error));
    // The same cross-check as in figures, here on NULL, empty and blank lots. A NULL lot reaches
    // the one-key routines through text(), and they must still find the group's lines.
    for (int r = 0; r < groups.rowCount(); ++r) {
        const QString pro = groups.text(r, 0), lot = groups.text(r, 3);
        QCOMPARE(engine.RemainingQuantity(pro, lot), groups.money(r, 9));
        QCOMPARE(engine.UnitCost(pro, lot), groups.money(r, 8));
    }
    QCOMPARE(rowsText(groups, "m_unit_price", "m_cost"), rows);
}

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included at
// the end, after the class.
QTEST_MAIN(TestStockCost)
#include "tst_stockcost.moc"
