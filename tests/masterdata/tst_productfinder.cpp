/*
 * Checks the product search and the window built on it, using four seeded products. The search and
 * value list tests call ProductFinder directly with a database handle, while the window test sets
 * the shared connection variables and works through Tsearch. That window test is one continuous
 * session: a lookup by code, a search, a model picked from a value list, a narrower search, a copy
 * to the clipboard and a reset, with later steps relying on fields filled by earlier ones.
 */
#include "core/sharedvars.h"
#include "masterdata/csearch.h"
#include "masterdata/productfinder.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

// The product finder against a real database, NULL columns included.
class TestProductFinder : public QObject
{
    Q_OBJECT
private slots:
    // UiLanguage is set after the reset, so the reset cannot undo it; the window test compares
    // Thai texts.
    void init()
    {
        ResetSharedVariables();
        UiLanguage = QStringLiteral("0");
    }
    void search_data();
    void search();
    void valueLists_data();
    void valueLists();
    void window_data();
    void window();
};

namespace
{
// Rows go in out of code order, so a sorted result can be told from insertion order, and P4 has
// NULL in brand, model and pro_search. Success is returned rather than checked here, so that the
// caller's QVERIFY ends the test itself when seeding fails.
bool seed(TestDb &t)
{
    return t.exec(QStringLiteral(
        "insert into product (pro_no, pro_name, pro_sprice, pro_brand, pro_type, pro_search, pro_function) values "
        "('P3', 'ผ้าเบรก', 250, 'Honda', 'Wave 110', 'Wave, Dream', '2'), "
        "('P1', 'ไส้กรอง', 120.5, 'Honda', 'Click', 'Click 125', '1'), "
        "('P2', 'หัวเทียน', 80, 'NGK', NULL, 'ทุกรุ่น', '3'), "
        "('P4', 'น้ำมัน', 150, NULL, NULL, NULL, NULL)"));
}
void backends()
{
    addBackendRows();
}
} // namespace

// The found column holds the expected codes joined by commas; empty means a search that works but
// finds nothing.
void TestProductFinder::search_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("found");
    for (const QString &b : TestDb::backends()) {
        // Three empty fields find nothing instead of listing every product.
        QTest::newRow(qPrintable(b + QStringLiteral(" all empty"))) << b << ""
                                                                    << ""
                                                                    << ""
                                                                    << "";
        // P2 has a NULL model, and an empty model field must not hide it. The lower-case ngk also
        // has to match NGK.
        QTest::newRow(qPrintable(b + QStringLiteral(" whole brand, null model found"))) << b << "ngk"
                                                                                        << ""
                                                                                        << ""
                                                                                        << "P2";
        QTest::newRow(qPrintable(b + QStringLiteral(" brand in code order"))) << b << "Honda"
                                                                              << ""
                                                                              << ""
                                                                              << "P1,P3";
        QTest::newRow(qPrintable(b + QStringLiteral(" part of a brand without wildcard"))) << b << "Hon"
                                                                                           << ""
                                                                                           << ""
                                                                                           << "";
        // Even % leaves out P4, because a NULL brand matches no pattern.
        QTest::newRow(qPrintable(b + QStringLiteral(" every brand"))) << b << "%"
                                                                      << ""
                                                                      << ""
                                                                      << "P1,P2,P3";
        QTest::newRow(qPrintable(b + QStringLiteral(" model pattern"))) << b << ""
                                                                        << "wave%"
                                                                        << ""
                                                                        << "P3";
        // Unlike the brand, this field needs no wildcard: DREAM is found inside "Wave, Dream".
        QTest::newRow(qPrintable(b + QStringLiteral(" fit contains, any case"))) << b << ""
                                                                                 << ""
                                                                                 << "DREAM"
                                                                                 << "P3";
        // The fields narrow each other: honda alone gives P1 and P3, and click with 125 leaves P1.
        QTest::newRow(qPrintable(b + QStringLiteral(" all three"))) << b << "honda"
                                                                    << "click"
                                                                    << "125"
                                                                    << "P1";
    }
}

void TestProductFinder::search()
{
    QFETCH(QString, backend);
    QFETCH(QString, brand);
    QFETCH(QString, model);
    QFETCH(QString, use);
    QFETCH(QString, found);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(seed(t));
    const auto r = ProductFinder::search(t.db(), {brand, model, use});
    // Tells a failed search from an empty one before the result is dereferenced.
    QVERIFY(r);
    QStringList codes;
    for (const auto &f : *r)
        codes << f.no;
    QCOMPARE(codes.join(QLatin1Char(',')), found);
}

void TestProductFinder::valueLists_data()
{
    backends();
}

void TestProductFinder::valueLists()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(seed(t));
    using L = ProductFinder::List;
    // Honda comes from two products and is listed once, and P4's NULL brand adds no entry.
    QCOMPARE(*ProductFinder::values(t.db(), L::Brand, {}), (QStringList{"Honda", "NGK"}));
    QCOMPARE(*ProductFinder::values(t.db(), L::Model, {}), (QStringList{"Click", "Wave 110"}));
    QCOMPARE(*ProductFinder::values(t.db(), L::Model, {QStringLiteral("honda"), {}, {}}),
             (QStringList{"Click", "Wave 110"}));
    // The only NGK product has a NULL model, so its model list is empty.
    QCOMPARE(*ProductFinder::values(t.db(), L::Model, {QStringLiteral("NGK"), {}, {}}), QStringList());
    // Ordered by the sort key, not by the text.
    QCOMPARE(*ProductFinder::values(t.db(), L::Use, {QStringLiteral("%"), {}, {}}),
             (QStringList{"Click 125", "Wave, Dream", "ทุกรุ่น"}));
    QCOMPARE(*ProductFinder::values(t.db(), L::Use, {{}, QStringLiteral("wave 110"), {}}), QStringList{"Wave, Dream"});
}

void TestProductFinder::window_data()
{
    backends();
}

void TestProductFinder::window()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(seed(t));
    // Set before the window exists, since Tsearch is given no database handle.
    ConnectionString = t.connectionString();
    DatabaseKind = t.databaseKind();
    ScriptedPrompt prompt;
    Tsearch w;
    QVERIFY(!w.Button3->isEnabled());
    w.Edit1->setText(QStringLiteral("P1"));
    w.Edit1KeyPress();
    // An unknown code still produces the message, with code, name and price left blank; the known
    // one shows 120.5 as 120.50.
    w.Edit1->setText(QStringLiteral("NOPE"));
    w.Edit1KeyPress();
    QCOMPARE(prompt.messages(), (QStringList{"รหัสสินค้า P1 ชื่อสินค้า ไส้กรอง ราคาขาย 120.50", "รหัสสินค้า  ชื่อสินค้า  ราคาขาย "}));
    QCOMPARE(w.Edit1->text(), QString());

    w.RunSearch();
    QVERIFY(w.results().isEmpty());
    w.Edit2->setText(QStringLiteral("honda"));
    w.RunSearch();
    QCOMPARE(w.results().size(), 2);
    QVERIFY(w.Button3->isEnabled());
    w.OpenValueList(1);
    QCOMPARE(w.valueList(), (QStringList{"Click", "Wave 110"}));
    QCOMPARE(w.DBGrid2->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("รุ่น"));
    // Row 1 of the list is Wave 110, which Button4Click puts into Edit3. With honda still in
    // Edit2, the next search finds P3 alone.
    w.DBGrid2->setCurrentIndex(w.DBGrid2->model()->index(1, 0));
    w.Button4Click();
    QCOMPARE(w.Edit3->text(), QStringLiteral("Wave 110"));

    w.RunSearch();
    QCOMPARE(w.results().size(), 1);
    w.DBGrid1CellClick(0);
    QCOMPARE(w.Label5->text(), QStringLiteral("รหัส : P3   ชื่อ : ผ้าเบรก"));
    prompt.clear();
    // A known text goes in first, so the P3 read back later must come from Button3Click and not
    // from earlier clipboard content.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    w.Button3Click();
    QCOMPARE(prompt.messages().size(), 1);
    QVERIFY(prompt.messages().first().startsWith(QStringLiteral("ข้อมูลรหัสและชื่อสินค้านี้ได้ถูกบันทึกลงใน Clip Board แล้ว \r")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("P3"));
    QCOMPARE(SearchProductCode, QStringLiteral("P3"));
    QCOMPARE(SearchProductName, QStringLiteral("ผ้าเบรก"));

    // The reset has to clear the label and the results together and disable Button3 again, which
    // the honda search had enabled.
    w.Button1Click();
    QCOMPARE(w.Label5->text(), QStringLiteral("***"));
    QVERIFY(w.results().isEmpty());
    QVERIFY(!w.Button3->isEnabled());
}

// QTEST_MAIN creates the application object that the widgets and the clipboard need. The moc
// output is included after it because the class is declared in this source file.
QTEST_MAIN(TestProductFinder)
#include "tst_productfinder.moc"
