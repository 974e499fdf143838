/*
 * Walks through the product register inside a real main window and saves a picture of each page.
 * One SQLite database is filled with a single product and its purchase, sale, group and usage
 * rows, then the form is placed in an MDI area and its pages are opened and left one after
 * another. The shared connection variables must be set before the form is made. Assertions cover
 * the balances, the page switches and the form's destruction on closing; the saved images are
 * there to be looked at.
 */
#include "core/sharedvars.h"
#include "masterdata/cRef_Part_Sql.h"
#include "support/testdb.h"

#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QtTest>

// The product register's main, mixed-item, usage and picture pages as the user sees them in the
// main window.
class TestProductPagesXvfb : public QObject
{
    Q_OBJECT
private slots:
    void mainAndMixPages();
};

void TestProductPagesXvfb::mainAndMixPages()
{
    ResetSharedVariables();
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    // The product's stored prices, 30 and 45, differ from those on the line of its lot L2401, 31
    // and 46, so the image tells which are shown.
    QVERIFY(t.exec("insert into product (pro_no, pro_name, pro_unit, pro_group, pro_total, cut_stock, tax_rate, "
                   "type_price, lot_default, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, pro_mix, "
                   "price1_mix, price2_mix, price3_mix, how_no) values ('8850999320014', 'ยาแก้ไอ น้ำเชื่อม 60 มล.', "
                   "'ขวด', 'MED', 5, '1', 7, '0', 'L2401', 30, 45, 44, 43, 42, 40, 'C1', 43, 41, 39, 'H1')"));
    QVERIFY(
        t.exec("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, stk_post, pro_sprice, pro_sp2, "
               "pro_sp3, pro_sp4, pro_sp5) values ('RC1', '8850999320014', 'L2401', 10, 31, 2, 46, 45, 44, 43, 41)"));
    QVERIFY(t.exec("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, stk_post) values "
                   "('RC2', '8850999320014', '', 3, 29, 2)"));
    QVERIFY(t.exec("insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) values "
                   "('IV1', '8850999320014', 'L2401', 4, 1)"));
    QVERIFY(t.exec("insert into scale_mix (pro_mix, attrib, pro_qty1, pro_qty2, pro_qty3, pro_price1, pro_price2, "
                   "pro_price3) values ('C1', 'ยาน้ำคละ', 3, 6, 12, 43, 41, 39)"));
    QVERIFY(t.exec("insert into how (how_no, how_type, how_to1, how_to2, how_to3, how_to4) values ('H1', "
                   "'รับประทาน', 'ครั้งละ 1 ช้อนชา', 'ครั้งละ 2 ช้อนชา', 'ครั้งละ 3 ช้อนชา', 'วันละ 3 ครั้ง หลังอาหาร')"));
    QMainWindow main;
    auto *mdi = new QMdiArea;
    main.setCentralWidget(mdi);
    main.resize(1366, 768);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    QMdiSubWindow *sub = mdi->addSubWindow(w);
    // Closing the sub-window now destroys it together with the form inside it, which the last
    // check relies on.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    QTest::qWait(100);
    // Opening 5, received 10 and 3, sold 4 gives 14. The lot leaves out the 3 received without
    // one: 5 + 10 - 4 = 11.
    QCOMPARE(w->allLotsBalanceText(), QStringLiteral("14"));
    QCOMPARE(w->lotBalanceText(), QStringLiteral("11"));
    // The images go to the folder named in the environment, or to the temporary folder if the
    // variable is not set.
    const QString dir = qEnvironmentVariable("TANDORO_SHOT_DIR", QDir::tempPath());
    main.grab().save(QDir(dir).filePath(QStringLiteral("product_register_main.png")));
    w->MixItemClick();
    // Lets pending layout and paint events run before the page is grabbed.
    QTest::qWait(50);
    QVERIFY(w->mixPageShown());
    main.grab().save(QDir(dir).filePath(QStringLiteral("product_register_mix.png")));
    w->MixBackClick();
    w->UsageClick();
    QTest::qWait(50);
    QVERIFY(w->usagePageShown());
    QCOMPARE(w->usageGrid()->model()->rowCount(), 1);
    main.grab().save(QDir(dir).filePath(QStringLiteral("product_register_usage.png")));
    w->UsageBackClick();
    w->PictureClick();
    QTest::qWait(50);
    QVERIFY(w->picturePageShown());
    main.grab().save(QDir(dir).filePath(QStringLiteral("product_register_picture.png")));
    w->PictureCancelClick();
    QVERIFY(!w->picturePageShown());
    sub->close();
    // A widget that deletes itself on close does so through a deferred delete, so the event loop
    // has to run before the QPointer can turn null.
    QTest::qWait(50);
    QVERIFY(w.isNull());
}

QTEST_MAIN(TestProductPagesXvfb)
#include "tst_productpages_xvfb.moc"
