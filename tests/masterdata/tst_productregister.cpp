/*
 * Tests the product register at three depths: the check digit rule alone, the store that writes a
 * product row, and the window with its add, copy, edit, delete and search. The window tests share
 * one course: open the database, publish its connection through open(), seed rows with
 * addProduct(), create the window, act on it as a user would, then read the tables directly to see
 * what was stored. A ScriptedPrompt stands in for message boxes and records what was asked and
 * said. Shared variables and the fault counter are global, so init() resets them before each row.
 */
#include "core/pagedsqlmodel.h"
#include "core/sharedvars.h"
#include "masterdata/cRef_Part_Sql.h"
#include "masterdata/productstore.h"
#include "platform/db/query.h"
#include "support/dbread.h"
#include "support/faultinjection.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestProductRegister : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void checkDigit_data();
    void checkDigit();
    void saveWritesTheColumnsAndRenames_data();
    void saveWritesTheColumnsAndRenames();
    void refusedSaves_data();
    void refusedSaves();
    void deleteTakesLinesOrNothing_data();
    void deleteTakesLinesOrNothing();
    void windowAddCopyEdit_data();
    void windowAddCopyEdit();
    void searchWithQuotes_data();
    void searchWithQuotes();

private:
};

namespace
{

// The window is created without a connection, so these shared variables are set before it is made.
// init() resets the shared variables for each row, which is why each window test calls this again.
// The store test passes t.db() directly and does without it.
void open(TestDb &t)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
}

// Seeds a row behind the register's back. The figures 5, 3, 2, 9 and the text 'keep' are markers
// by which a later save can be seen to leave such columns alone, while 'old' in pro_function is
// expected to be emptied. cut_stock is '0'.
void addProduct(TestDb &t, const QString &code, const QString &name, const QString &group = QStringLiteral("G1"))
{
    Query q(t.db(), QStringLiteral("insert into product (pro_no, pro_name, pro_group, pro_total, earn, fine, "
                                   "pro_rprice, attrib, pro_function, cut_stock, tax_rate, pro_sprice) "
                                   "values (:n, :m, :g, 5, 3, 2, 9, 'keep', 'old', '0', 7, 10)"));
    // Bound as values, so names such as O'Neil bar reach the table unchanged.
    q.bind(":n", code).bind(":m", name).bind(":g", group);
    // A failure marks the test as failed but leaves just this helper; the caller continues with
    // its next line.
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
}

// A record that saves without complaint. Tests that need a second product change the code alone.
ProductRecord sample(const QString &code)
{
    ProductRecord r;
    r.code = code;
    r.name = QStringLiteral("น้ำดื่ม");
    r.unit = QStringLiteral("ขวด");
    r.group = QStringLiteral("DRK");
    r.taxRate = QStringLiteral("7");
    r.cutStock = QStringLiteral("1");
    r.purchasePrice = QStringLiteral("4.5");
    // Five different prices, level 1 first, so a level written to the wrong column shows: pro_sp2
    // must come back as 6.75.
    r.salePrices = {"7", "6.75", "6.5", "6.25", "6"};
    r.reorderPoint = QStringLiteral("12");
    // The blanks around the word are deliberate: pro_search is expected to hold it trimmed.
    r.usedWith = QStringLiteral("  ดื่ม  ");
    r.priceType = QStringLiteral("0");
    return r;
}

// A box of the product register by the column it shows (its object name).
QLineEdit *edit(QWidget *w, const QString &column)
{
    QLineEdit *box = w->findChild<QLineEdit *>(column);
    // Stops a debug build at a misspelt column name, before the null pointer is used.
    Q_ASSERT(box);
    return box;
}

} // namespace

// Qt Test calls this before every row of every test, so no row sees the shared variables of the
// one before.
void TestProductRegister::init()
{
    ResetSharedVariables();
    // Set after the reset so that it stands whatever the reset puts there. It fits the 7 that a
    // new product shows and the refusal of a tax rate of 8.
    VatRateText = QStringLiteral("7");
    Query::failAfter(0);
}

void TestProductRegister::cleanup()
{
    // Runs also when a test stops halfway through a sweep of failing statements, so that a count
    // still armed does not make later queries fail.
    Query::failAfter(0);
}

void TestProductRegister::checkDigit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The digits are weighted 1, 3, 1, 3 and so on. For 400638133393 the odd places add up to 20
    // and the even ones to 23, so 20 + 3 x 23 = 89, and 1 is missing to the next ten.
    QTest::newRow("12 digits get the 13th") << "400638133393"
                                            << "4006381333931";
    QTest::newRow("13 digits: wrong 13th replaced") << "4006381333930"
                                                    << "4006381333931";
    QTest::newRow("13 digits: right 13th kept") << "8850999320014"
                                                << "8850999320014";
    // Odd places 33, even places 21: 33 + 63 = 96, so the digit is 4.
    QTest::newRow("another 12") << "885099932001"
                                << "8850999320014";
    // One digit short of the rule: the code is neither padded nor completed.
    QTest::newRow("11 digits stay") << "40063813339"
                                    << "40063813339";
    // Twelve characters long, so length alone does not make a code eligible; all of them must be
    // digits.
    QTest::newRow("letters stay") << "ABC123456789"
                                  << "ABC123456789";
    QTest::newRow("empty stays") << ""
                                 << "";
}

void TestProductRegister::checkDigit()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(ProductRules::withAutoCheckDigit(typed), expected);
}

void TestProductRegister::saveWritesTheColumnsAndRenames_data()
{
    addBackendRows();
}

void TestProductRegister::saveWritesTheColumnsAndRenames()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    ProductStore store(t.db());
    const auto thresholds = store.thresholds();
    // Nothing was seeded yet, so this is the scale the test database comes with.
    QCOMPARE(thresholds[4].toString(0), QStringLiteral("48"));

    // The first argument is true for an add, which has no old code to give. An edit passes false
    // and the code the row is stored under.
    QCOMPARE(store.save(true, {}, sample("P1"), thresholds), ProductStore::Result::Ok);
    QCOMPARE(cell(t, "select pro_search from product where pro_no = 'P1'"), QStringLiteral("ดื่ม"));
    // An empty QString equals both a null and an empty one, so this passes for NULL as well as for
    // ''.
    QCOMPARE(cell(t, "select pro_function from product where pro_no = 'P1'"), QString());
    // sample() sets neither price2_mix nor scale3; the store fills both in on an add.
    QCOMPARE(num(t, "select price2_mix from product where pro_no = 'P1'"), QStringLiteral("0.00"));
    QCOMPARE(num(t, "select scale3 from product where pro_no = 'P1'"), QStringLiteral("12.00"));
    QCOMPARE(num(t, "select pro_sp2 from product where pro_no = 'P1'"), QStringLiteral("6.75"));

    // Edit with a new code: the row is found by its old code; columns the register does not own
    // and document lines keep their values.
    addProduct(t, "OLD", "เก่า");
    QVERIFY(t.exec("insert into invoice1 (inv_no, pro_no) values ('IV1', 'OLD')"));
    // Here the new code travels in the record and the old one as an argument, so the store can
    // find the row and change its key in one save.
    ProductRecord r = sample("NEW");
    QCOMPARE(store.save(false, "OLD", r, thresholds), ProductStore::Result::Ok);
    QCOMPARE(cell(t, "select count(*) from product where pro_no = 'OLD'"), QStringLiteral("0"));
    QCOMPARE(num(t, "select pro_total from product where pro_no = 'NEW'"), QStringLiteral("5.00"));
    QCOMPARE(num(t, "select earn from product where pro_no = 'NEW'"), QStringLiteral("3.00"));
    QCOMPARE(cell(t, "select attrib from product where pro_no = 'NEW'"), QStringLiteral("keep"));
    QCOMPARE(cell(t, "select pro_function from product where pro_no = 'NEW'"), QString());
    // Renaming a product does not follow it into the documents: the invoice line still carries
    // OLD.
    QCOMPARE(cell(t, "select pro_no from invoice1 where inv_no = 'IV1'"), QStringLiteral("OLD"));

    // In edit no duplicate test is made: renaming onto an existing code is refused by the key.
    QCOMPARE(store.save(false, "NEW", sample("P1"), thresholds), ProductStore::Result::DatabaseError);
}

void TestProductRegister::refusedSaves_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    for (const QString &b : TestDb::backends()) {
        // An empty box means that nothing beyond the code is typed. The rows with N1 each spoil a
        // single box, so the message expected can be put down to that box.
        auto row = [&](const char *name, const char *lang, const char *code, const char *box, const char *value,
                       const char *message) {
            QTest::newRow(qPrintable(b + ": " + name))
                << b << lang << code << box << value << QString::fromUtf8(message);
        };
        row("empty code", "0", "", "", "", "ข้อมูลไม่ครบ ....");
        row("empty code english", "1", "", "", "", "Data not complete ....");
        // Setting 2 shows the Thai text, the same as setting 0.
        row("empty code lao setting", "2", "", "", "", "ข้อมูลไม่ครบ ....");
        row("duplicate", "0", "A1", "", "", "รหัสข้อมูลซ้ำ ...");
        row("duplicate english", "1", "A1", "", "", "Duplicate data ...");
        row("bad tax rate", "0", "N1", "tax_rate", "8", "อัตราภาษีไม่ถูกต้อง...");
        row("bad cut stock", "0", "N1", "cut_stock", "5", "ข้อมูลผิดพลาด <Data Error>");
        // The second character is the letter O and not a zero. The general "cannot save" message
        // is expected, as for the two rows after it.
        row("price not a number", "0", "N1", "pro_sp3", "1O", "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
        // A comma is no decimal point and a blank no separator: never a price of 125 or 15.
        row("price 12,5", "0", "N1", "pro_sp3", "12,5", "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
        row("reorder point 1 5", "0", "N1", "pro_rorder", "1 5", "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    }
}

void TestProductRegister::refusedSaves()
{
    QFETCH(QString, backend);
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    // Set after init(), whose reset would otherwise undo it, and before the window is created.
    UiLanguage = language;
    addProduct(t, "A1", "มีอยู่");
    ScriptedPrompt prompt;
    // The pointer does not own the window and turns null by itself when the window is destroyed.
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    // Called by hand, as this test does not show the window.
    w->FormActivate();
    w->AddClick();
    edit(w, "pro_no")->setText(code);
    // Prices are open when stock is not cut.
    w->findChild<QComboBox *>("CutStockList")->setCurrentIndex(0);
    // Called directly because a combo box reports no change when the index set is the one it
    // already has.
    w->CutStockListChange(0);
    // Typed last, after the stock choice, so the 5 in cut_stock is what PostClick() reads and is
    // not replaced by the list.
    if (!box.isEmpty())
        edit(w, box)->setText(value);
    w->PostClick();
    // Exactly one message: a refusal must stop the save and not run on into further checks.
    QCOMPARE(prompt.messages(), QStringList{message});
    // The window stays in add mode with the typed code still there, so the user can correct it and
    // post again.
    QCOMPARE(w->ProductEditState, QStringLiteral("add"));
    QCOMPARE(edit(w, "pro_no")->text(), code);
    // A1 alone is left in the table, so nothing was written.
    QCOMPARE(cell(t, "select count(*) from product"), QStringLiteral("1"));
    w->close();
}

void TestProductRegister::deleteTakesLinesOrNothing_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("faults"); // every statement failing in turn, or none
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": all three")) << b << false;
        QTest::newRow(qPrintable(b + ": each statement fails")) << b << true;
    }
}

void TestProductRegister::deleteTakesLinesOrNothing()
{
    QFETCH(QString, backend);
    QFETCH(bool, faults);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addProduct(t, "D1", "ลบ");
    addProduct(t, "D2", "อยู่");
    // D1 and D2 stand on the same document, IV1, so deleting lines by document number instead of
    // by product would also take D2's line.
    QVERIFY(t.exec("insert into invoice1 (inv_no, pro_no) values ('IV1', 'D1')"));
    QVERIFY(t.exec("insert into invoice1 (inv_no, pro_no) values ('IV1', 'D2')"));
    QVERIFY(t.exec("insert into order1 (inv_no, pro_no) values ('RC1', 'D1')"));
    // The quotation line is expected to stay even when the delete succeeds; the receipt and
    // invoice lines go.
    QVERIFY(t.exec("insert into quotation1 (inv_no, pro_no) values ('QT1', 'D1')"));

    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    // DeleteClick() acts on the product shown, so the test makes sure that this is D1 before it
    // deletes.
    QCOMPARE(w->currentCode(), QStringLiteral("D1"));
    // Whichever statement fails (the goods lines' delete, the product's), nothing is deleted.
    auto remove = [&] {
        // The sweep calls remove more than once, while check reads the first question and expects
        // exactly one message, so what earlier rounds left is dropped.
        prompt.clear();
        prompt.answerYes(true);
        w->DeleteClick();
        // Success is judged by the table and not by what the window says.
        return cell(t, "select count(*) from product where pro_no = 'D1'") == QLatin1String("0");
    };
    // Both outcomes share these checks: the receipt and invoice lines of D1 go with the product or
    // stay with it, and D2's line and the quotation line stay either way.
    auto check = [&](int, bool deleted) {
        QVERIFY(prompt.questions().first().startsWith(QStringLiteral("ต้องการลบข้อมูลนี้ ? การลบจะทำให้")));
        const QString left = deleted ? QStringLiteral("0") : QStringLiteral("1");
        QCOMPARE(cell(t, "select count(*) from invoice1 where pro_no = 'D1'"), left);
        QCOMPARE(cell(t, "select count(*) from order1 where pro_no = 'D1'"), left);
        QCOMPARE(cell(t, "select count(*) from invoice1 where pro_no = 'D2'"), QStringLiteral("1"));
        QCOMPARE(cell(t, "select count(*) from quotation1 where pro_no = 'D1'"), QStringLiteral("1"));
        if (!deleted)
            QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่สามารถดำเนินการได้...")});
    };
    if (faults) {
        // A failed round leaves D1 and its lines complete, as check confirms, so the next round
        // can start without seeding again.
        TANDORO_SWEEP_WINDOW_FAULTS(remove, check);
    } else {
        QVERIFY(remove());
        check(0, true);
        QCOMPARE(w->currentCode(), QStringLiteral("D2")); // the window moves on to the next product
    }
    w->close();
}

void TestProductRegister::windowAddCopyEdit_data()
{
    addBackendRows();
}

void TestProductRegister::windowAddCopyEdit()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addProduct(t, "B1", "แรก");
    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    // Shown for real, unlike in the other window tests before it: the key presses and the focus
    // below need an exposed window.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->positionText(), QStringLiteral("  NO. :1/1"));

    // Add: defaults, automatic thirteenth digit on Enter, level-1 price copied on Enter.
    w->findChild<QPushButton *>("AddButton")->click();
    QCOMPARE(edit(w, "cut_stock")->text(), QStringLiteral("1"));
    QCOMPARE(edit(w, "tax_rate")->text(), QStringLiteral("7"));
    QVERIFY(edit(w, "pro_sprice")->isReadOnly()); // stock-tracked: prices come from receipts
    // Switched on before Enter is pressed, since that key is what completes 885099932001 with its
    // check digit 4.
    w->findChild<QComboBox *>("AutoDigit13")->setCurrentIndex(1);
    edit(w, "pro_no")->setFocus();
    QTest::keyClicks(edit(w, "pro_no"), "885099932001");
    QTest::keyClick(edit(w, "pro_no"), Qt::Key_Return);
    QCOMPARE(edit(w, "pro_no")->text(), QStringLiteral("8850999320014"));
    QTest::keyClicks(edit(w, "pro_name"), "O'Neil \"ok\"");
    edit(w, "cut_stock")->setText("0");
    // The text box and the list both show the stock setting, so both are put to "not cut" before
    // the handler opens the price boxes.
    w->findChild<QComboBox *>("CutStockList")->setCurrentIndex(0);
    w->CutStockListChange(0);
    QVERIFY(!edit(w, "pro_sprice")->isReadOnly());
    edit(w, "pro_sprice")->setText("25.5");
    QTest::keyClick(edit(w, "pro_sprice"), Qt::Key_Return);
    // Enter on level 1 fills the levels below it; the last box and, after saving, pro_sp4 stand
    // for them.
    QCOMPARE(edit(w, "pro_sp5")->text(), QStringLiteral("25.5"));
    w->findChild<QPushButton *>("PostButton")->click();
    QCOMPARE(prompt.messages(), QStringList());
    QCOMPARE(w->ProductEditState, QStringLiteral("normal"));
    // After posting, the window stands on the product just added and not on B1, where it was
    // before.
    QCOMPARE(w->currentCode(), QStringLiteral("8850999320014"));
    QCOMPARE(cell(t, "select pro_name from product where pro_no = '8850999320014'"), QStringLiteral("O'Neil \"ok\""));
    QCOMPARE(num(t, "select pro_sp4 from product where pro_no = '8850999320014'"), QStringLiteral("25.50"));
    // The counter counts the added product at once (it read "1/1" before; "885..." sorts first).
    QCOMPARE(w->positionText(), QStringLiteral("  NO. :1/2"));

    // Add-copy keeps the source's code: refused until it is changed.
    w->AddCopyClick();
    // Copying starts from the product shown, the one added above, so the source's code and price
    // are in the boxes.
    QCOMPARE(edit(w, "pro_no")->text(), QStringLiteral("8850999320014"));
    QCOMPARE(edit(w, "pro_sprice")->text(), QStringLiteral("25.5"));
    w->PostClick();
    QCOMPARE(prompt.messages().last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
    // Changing the code is enough to get the copy accepted; the window was still in add mode after
    // the refusal.
    edit(w, "pro_no")->setText("C2");
    w->PostClick();
    QCOMPARE(w->ProductEditState, QStringLiteral("normal"));
    QCOMPARE(num(t, "select pro_sp3 from product where pro_no = 'C2'"), QStringLiteral("25.50"));
    // B1, the added product and its copy make three.
    QVERIFY(w->positionText().endsWith(QStringLiteral("/3")));

    // Edit renames and shows the renamed row.
    w->cursor().locate("B1");
    w->EditClick();
    edit(w, "pro_no")->setText("B9");
    edit(w, "pro_name")->setText("ใหม่");
    w->PostClick();
    // Messages are not cleared in this test, so the one counted here is the earlier duplicate
    // refusal: the copy and the rename added none.
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(w->currentCode(), QStringLiteral("B9"));
    QCOMPARE(edit(w, "pro_name")->text(), QStringLiteral("ใหม่"));
    QCOMPARE(cell(t, "select count(*) from product where pro_no = 'B1'"), QStringLiteral("0"));

    // Cancel goes back to the row shown when the edit began.
    w->EditClick();
    edit(w, "pro_name")->setText("ทิ้ง");
    w->CancelClick();
    QCOMPARE(edit(w, "pro_name")->text(), QStringLiteral("ใหม่"));
    // Cancel also has to lock the boxes again, or typing would go on outside an edit.
    QVERIFY(edit(w, "pro_name")->isReadOnly());
    w->close();
}

void TestProductRegister::searchWithQuotes_data()
{
    addBackendRows();
}

void TestProductRegister::searchWithQuotes()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    // In binary order of names these are S1, S2, S3, S5, S4, S7, S6: capitals come before small
    // letters, and Thai letters after both. The row numbers expected below depend on this list.
    addProduct(t, "S1", "Apple");
    addProduct(t, "S2", "O'Neil bar");
    addProduct(t, "S3", "O'Neil cup");
    addProduct(t, "S4", "x' or '1'='1");
    addProduct(t, "S5", "oneil lower");
    addProduct(t, "S6", "เกลือป่น");
    addProduct(t, "S7", "กล้วยหอม");
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    w->SearchClick();
    QVERIFY(w->searchPageShown());
    w->findChild<QRadioButton *>("SearchKey_pro_name")->click();
    PagedSqlModel *m = w->searchModel();
    // Rows and prefixes refer to the current order, so the switch to names must have taken effect
    // before findPrefix() is used.
    QCOMPARE(m->orderColumn(), QStringLiteral("pro_name"));
    // The first match counts: Apple is row 0 and O'Neil bar row 1, although O'Neil cup matches
    // too.
    QCOMPARE(m->findPrefix("O'N"), 1);
    QCOMPARE(m->keyAt(m->findPrefix("O'Neil c")), QStringLiteral("S3"));
    // Finds the product whose name really is this text; read as part of a condition, it would
    // match every row.
    QCOMPARE(m->keyAt(m->findPrefix("x' or '1'='1")), QStringLiteral("S4"));
    QCOMPARE(m->findPrefix("o'n"), -1); // case-sensitive
    QCOMPARE(m->findPrefix("Zz"), -1);
    // A Thai leading vowel is found by its prefix, and the grid is in the same (binary) order
    // on every database.
    QCOMPARE(m->keyAt(m->findPrefix("เก")), QStringLiteral("S6"));
    QCOMPARE(m->keyAt(m->findPrefix("กล")), QStringLiteral("S7"));
    QStringList order;
    for (int r = 0; r < m->rowCount(); ++r)
        order << m->keyAt(r);
    // The letter that begins S7's name has a lower code than the leading vowel of S6, so S7 comes
    // first of the two.
    QCOMPARE(order.mid(order.size() - 2), (QStringList{QStringLiteral("S7"), QStringLiteral("S6")}));

    auto *box = w->findChild<QLineEdit *>("SearchBox");
    // No row is clicked: typing alone must move the grid to S3, the row the detail button then
    // opens.
    QTest::keyClicks(box, "O'Neil c");
    w->findChild<QPushButton *>("DetailButton")->click();
    QVERIFY(!w->searchPageShown());
    QCOMPARE(w->currentCode(), QStringLiteral("S3"));
    QCOMPARE(cell(t, "select count(*) from product"), QStringLiteral("7"));
    // The backend is part of the name, so the pictures of different databases do not overwrite
    // each other.
    saveScreenshot(w, QStringLiteral("product-") + backend);
    w->close();
}

QTEST_MAIN(TestProductRegister)
#include "tst_productregister.moc"
