/*
 * Drives the product-set window by calling its button handlers directly and then compares the
 * widgets, the recorded messages and the rows in suit and suit1. The connection string and
 * database kind go into shared variables before the window is built, because its constructor takes
 * no database argument. ScriptedPrompt takes the place of the message boxes: it collects messages
 * and questions and supplies the answer a test has set. The scenario test runs once per backend
 * and scenario, the keyboard test once per backend, and the report test needs no database at all.
 */
#include "core/sharedvars.h"
#include "masterdata/cfsuit_product.h"
#include "platform/db/query.h"
#include "support/requiretool.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

// The product-set register window against a real database.
class TestProductSets : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, so a connection string or register state left by
    // one row cannot reach the next. The expected texts are Thai, which goes with language "0".
    void init()
    {
        ResetSharedVariables();
        UiLanguage = QStringLiteral("0");
    }
    void cases_data();
    void cases();
    void reportPdf();
    void escapeCloses_data();
    void escapeCloses();
};

namespace
{
// The values are pasted into the SQL text, so they must hold no quote, and the price stands
// unquoted and must be a plain number. The number fills both places of %1: "P1" gets the name
// "สินค้า P1". Later checks rely on the fixed tax rate of 7.
bool addProduct(TestDb &t, const QString &no, const QString &price)
{
    return t.exec(
        QStringLiteral("insert into product (pro_no, pro_name, pro_unit, pro_group, cut_stock, tax_rate, pro_sprice) "
                       "values ('%1', 'สินค้า %1', 'ชิ้น', 'G1', '1', 7, %2)")
            .arg(no, price));
}
// A failed statement or an empty result gives -1, so an error can never pass for a count of 0.
int count(TestDb &t, const QString &sql)
{
    Query q(t.db(), sql);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}
// Finds a grid row by the code in column 0, so the scenarios do not depend on the sort order of
// the product list. A code that is not there gives -1.
int row(QTableView *grid, const QString &code)
{
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 0).data().toString() == code)
            return r;
    return -1;
}
} // namespace

void TestProductSets::cases_data()
{
    // The column names must match the QFETCH names in cases(). The scenario text is also the key
    // that picks the branch there, so changing it here means changing the comparison too.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("scenario");
    for (const QString &b : TestDb::backends())
        for (const char *s : {"delete refused while lines exist", "add sorting first keeps the last current", "no sets",
                              "deleted product line", "other product while editing", "not a number",
                              "save without a pick", "same product twice"})
            QTest::newRow(qPrintable(b + QLatin1Char(' ') + QLatin1String(s))) << b << QString::fromLatin1(s);
}

void TestProductSets::cases()
{
    QFETCH(QString, backend);
    QFETCH(QString, scenario);
    TANDORO_OPEN_DB(t, backend);
    // Must come before the window is constructed, which has no other way to learn which database
    // to use.
    ConnectionString = t.connectionString();
    DatabaseKind = t.databaseKind();
    QVERIFY(addProduct(t, QStringLiteral("P1"), QStringLiteral("10")));
    QVERIFY(addProduct(t, QStringLiteral("P2"), QStringLiteral("20")));
    // The one line holds 2 of P1 at 9, sum 18, while the product itself costs 10. The different
    // prices show later whether a value came from the line or from the product.
    if (scenario != QLatin1String("no sets")) {
        QVERIFY(t.exec(QStringLiteral("insert into suit (suit_no, suit_name) values ('S5', 'ชุดห้า')")));
        QVERIFY(
            t.exec(QStringLiteral("insert into suit1 (suit_no, pro_no, pro_name, pro_qty, unit_price, sum, cut_stock) "
                                  "values ('S5', 'P1', 'สินค้า P1', 2, 9, 18, '1')")));
    }
    ScriptedPrompt prompt;
    Tfsuit_product w;
    const QString lines = QStringLiteral("select count(*) from suit1");

    if (scenario == QLatin1String("delete refused while lines exist")) {
        // The set still has its line, so the delete is refused with a message and the suit row
        // stays.
        w.Button4Click();
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ต้องลบรายการสินค้าย่อย ออกให้หมดก่อน...")});
        QCOMPARE(count(t, QStringLiteral("select count(*) from suit")), 1);
        // Button12 removes the lines after a yes. The recorded messages are then cleared so that
        // the exact comparison below sees just the one from the second delete, which now succeeds
        // and leaves the boxes empty.
        prompt.answerYes();
        w.Button12Click();
        QCOMPARE(count(t, lines), 0);
        prompt.clear();
        prompt.answerYes();
        w.Button4Click();
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ลบรายการสำเร็จ...")});
        QCOMPARE(count(t, QStringLiteral("select count(*) from suit")), 0);
        QCOMPARE(w.Edit1->text(), QString());
    } else if (scenario == QLatin1String("add sorting first keeps the last current")) {
        w.Button2Click();
        QCOMPARE(w.ProductSetEditState, QStringLiteral("add"));
        QVERIFY(w.Pages->currentWidget() == w.EmptyPage);
        w.Edit1->setText(QStringLiteral("A1"));
        w.Edit2->setText(QStringLiteral("ชุดแรก"));
        // Saving goes back to S5, the set that was current before the add, although A1 is the new
        // one. The grid proves it too: S5 has one line, while A1 has none.
        w.Button5Click();
        QCOMPARE(w.ProductSetEditState, QStringLiteral("normal"));
        QCOMPARE(w.Edit1->text(), QStringLiteral("S5"));
        QCOMPARE(w.DBGrid1->model()->rowCount(), 1);
        // Position 0 is the lowest code, and "A1" sorts before "S5".
        w.navigate(0);
        QCOMPARE(w.Edit1->text(), QStringLiteral("A1"));
        // A code that exists is refused when the box is left.
        w.Button2Click();
        w.Edit1->setText(QStringLiteral("S5"));
        w.Edit1Exit();
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("รหัสซ้ำ...")});
        QCOMPARE(w.Edit1->text(), QString());
        // Cancelling returns to A1, the set current when this second add began, and not to S5,
        // whose code was typed and refused.
        w.Button6Click();
        QCOMPARE(w.Edit1->text(), QStringLiteral("A1"));
    } else if (scenario == QLatin1String("no sets")) {
        QCOMPARE(w.Edit1->text(), QString());
        // Both starting a line and saving one are refused without a set, each with the same
        // message, hence the list of two equal texts. The entry panel stays hidden and no line is
        // written.
        w.Button10Click();
        QVERIFY(w.Panel2->isHidden());
        w.Button13Click();
        QCOMPARE(prompt.messages(), QStringList(2, QStringLiteral("ไม่มีรายชื่อสินค้าจักเป็นชุด...")));
        QCOMPARE(count(t, lines), 0);
    } else if (scenario == QLatin1String("deleted product line")) {
        // The product is deleted behind the window's back, and navigate(0) reads the set again.
        // The line keeps its own copy of the name, so the grid still shows it.
        QVERIFY(t.exec(QStringLiteral("delete from product where pro_no = 'P1'")));
        w.navigate(0);
        QCOMPARE(w.DBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("สินค้า P1"));
        // Editing such a line opens the panel with an empty product code and no message, and the
        // report can still be exported.
        w.Button11Click();
        QVERIFY(!w.Panel2->isHidden());
        QCOMPARE(w.EditCode->text(), QString());
        QCOMPARE(prompt.messages(), QStringList());
        QVERIFY(w.report()->exportPdf(QDir(t.folder()).filePath(QStringLiteral("set.pdf"))));
    } else if (scenario == QLatin1String("other product while editing")) {
        w.Button11Click();
        QCOMPARE(w.EditCode->text(), QStringLiteral("P1"));
        QCOMPARE(w.Edit4->text(), QStringLiteral("2.00"));
        // Picking another product during an edit replaces the code but keeps the quantity and
        // price already in the boxes: 2.00 and 9.00, not the 20 that P2 costs. The saved sum is
        // therefore 2 x 9 = 18.
        w.DBGrid2CellClick(row(w.DBGrid2, QStringLiteral("P2")));
        QCOMPARE(w.EditCode->text(), QStringLiteral("P2"));
        QCOMPARE(w.Edit4->text(), QStringLiteral("2.00"));
        QCOMPARE(w.Edit6->text(), QStringLiteral("9.00"));
        w.Button13Click();
        QCOMPARE(
            count(
                t,
                QStringLiteral(
                    "select count(*) from suit1 where pro_no = 'P2' and pro_qty = 2 and unit_price = 9 and sum = 18")),
            1);
        QCOMPARE(w.ProductSetLineEditState, QStringLiteral("normal"));
    } else if (scenario == QLatin1String("not a number")) {
        w.Button10Click();
        // The code is typed in lower case and still finds P2, whose price of 20 fills the price
        // box.
        w.Edit7->setText(QStringLiteral("p2"));
        w.Edit7KeyPress();
        QCOMPARE(w.Edit6->text(), QStringLiteral("20.00"));
        w.Edit4->setText(QStringLiteral("สอง"));
        // A quantity that is no number is refused with a message quoting the typed text. The line
        // count stays 1 and the panel stays open, so the entry can be corrected.
        w.Button13Click();
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY(prompt.messages().first().contains(QStringLiteral("สอง")));
        QCOMPARE(count(t, lines), 1);
        QVERIFY(!w.Panel2->isHidden());
        // A comma is no decimal point: "1,5" is no quantity of 15.
        w.Edit4->setText(QStringLiteral("1,5"));
        w.Button13Click();
        QCOMPARE(prompt.messages().size(), 2);
        QVERIFY(prompt.messages().last().contains(QStringLiteral("1,5")));
        QCOMPARE(count(t, lines), 1);
        QVERIFY(!w.Panel2->isHidden());
    } else if (scenario == QLatin1String("save without a pick")) {
        // Loads P1 into the boxes and leaves the edit again. The new line started next must not
        // inherit that product, so saving it without a pick is refused.
        w.Button11Click();
        w.Button14Click();
        w.Button10Click();
        w.Button13Click();
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("กรุณาเลือกสินค้าก่อน...")});
        QCOMPARE(count(t, lines), 1);
    } else if (scenario == QLatin1String("same product twice")) {
        // The same product may stand in a set more than once; the second entry is not merged into
        // the first. Each one is 3 x 10 = 30, so the condition on the sum leaves out the first
        // line with its 18.
        for (int i = 0; i < 2; ++i) {
            w.Button10Click();
            w.DBGrid2CellClick(row(w.DBGrid2, QStringLiteral("P1")));
            w.Edit4->setText(QStringLiteral("3"));
            w.Button13Click();
        }
        QCOMPARE(
            count(t,
                  QStringLiteral(
                      "select count(*) from suit1 where pro_no = 'P1' and sum = 30 and stk_post = 1 and tax_rate = 7")),
            2);
        // Three lines stand in the grid now, and the cursor is on the last one added, index 2.
        QCOMPARE(w.DBGrid1->currentIndex().row(), 2);
    }
}

// The printed set goes through pdftoppm; TANDORO_REPORT_OUT names a folder that keeps the picture.
void TestProductSets::reportPdf()
{
    TANDORO_REQUIRE_TOOL("pdftoppm");
    ProductSetRow set{QStringLiteral("SET01"), QStringLiteral("ชุดดูแลผิว")};
    QList<ProductSetLineRow> lines;
    // Gives the codes 885001 to 885003 with the sums 1250.50, 2501.00 and 3751.50.
    for (int i = 1; i <= 3; ++i) {
        ProductSetLineRow l;
        l.pro_no = QStringLiteral("88500%1").arg(i);
        l.pro_name = QStringLiteral("ครีมบำรุงผิวสูตร %1").arg(i);
        l.pro_qty = Money::fromInt(i);
        l.unit_price = Money::fromString(QStringLiteral("1250.50"));
        l.sum = l.pro_qty * l.unit_price;
        l.pro_unit = QStringLiteral("ขวด");
        l.pro_group = QStringLiteral("G1");
        l.cut_stock = QStringLiteral("1");
        lines << l;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("set.pdf"));
    QVERIFY(makeProductSetReport(set, lines)->exportPdf(pdf));
    // An unset variable reads as an empty string, and the picture then goes into the temporary
    // folder, which is removed with dir at the end of the test.
    const QString out = qEnvironmentVariable("TANDORO_REPORT_OUT");
    const QString png = QDir(out.isEmpty() ? dir.path() : out).filePath(QStringLiteral("productset-report"));
    // execute() waits for the tool and returns its exit code. With -singlefile pdftoppm adds no
    // page number to the name, and it appends ".png" itself, so the path is passed without an
    // extension.
    QCOMPARE(
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                       QStringLiteral("60"), QStringLiteral("-singlefile"), pdf, png}),
        0);
    QVERIFY(QFile::exists(png + QStringLiteral(".png")));
}

void TestProductSets::escapeCloses_data()
{
    addBackendRows();
}

// By keyboard, as a dialog: Esc closes the window; while a set is being added it asks first and
// No keeps the window and the set being added.
void TestProductSets::escapeCloses()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    ConnectionString = t.connectionString();
    DatabaseKind = t.databaseKind();
    ScriptedPrompt prompt;
    Tfsuit_product w;
    w.show();
    w.activateWindow();
    // The window must be active first, or setFocus() would not give the box the real keyboard
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Button2Click(); // add
    w.Edit1->setFocus();
    QTest::keyClicks(w.Edit1, QStringLiteral("A1"));
    QTest::keyClick(w.Edit1, Qt::Key_Escape);
    // No yes was scripted, so the question counts as answered with No: the window, the add state
    // and the typed code all survive.
    QCOMPARE(prompt.questions().size(), 1);
    QVERIFY(w.isVisible());
    QCOMPARE(w.ProductSetEditState, QStringLiteral("add"));
    QCOMPARE(w.Edit1->text(), QStringLiteral("A1"));
    w.Button6Click(); // cancel
    w.DBGrid1->setFocus();
    // The key goes to the widget that really holds the focus. The question count stays at 1 below,
    // which shows that closing outside an add does not ask.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(prompt.questions().size(), 1);
}

// The moc file is included after this because the class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestProductSets)
#include "tst_productsets.moc"
