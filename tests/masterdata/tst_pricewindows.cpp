/*
 * Drives three master-data windows against a real test database and compares their boxes, their
 * messages and the table rows afterwards. Each test opens its database, points the shared
 * connection variables at it, builds a window and calls its handlers directly where a user would
 * click or leave a box. A scripted prompt answers questions and records messages, so a test can
 * compare them as lists. Refused statements are simulated by arming Query::failAfter just before a
 * save and disarming it right after.
 */
#include "core/sharedvars.h"
#include "masterdata/cRef_How.h"
#include "masterdata/cScale.h"
#include "masterdata/cfscale_mix.h"
#include "masterdata/pricestores.h"
#include "platform/db/query.h"
#include "support/dbread.h"
#include "support/faultinjection.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

// The thresholds window, the mixed-item groups window and the usage instructions window, each
// against a real database.
class TestPriceWindows : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init and cleanup around each data row, and takes a test's rows from the slot
    // with the same name plus _data, so the two names must change together.
    void init();
    void cleanup();
    void scaleSaveAndRefusals_data();
    void scaleSaveAndRefusals();
    void scaleWithoutRow_data();
    void scaleWithoutRow();
    void mixAddEditDelete_data();
    void mixAddEditDelete();
    void mixRefusals_data();
    void mixRefusals();
    void howAddRenameDelete_data();
    void howAddRenameDelete();

private:
    // Kept out of the slots section, because QtTest would run a private slot of this name as a
    // test of its own.
    static void backendRows();
};

namespace
{

// The windows are built without a database argument, so these two shared variables tell them where
// to connect. Call this before a window is created; init has already reset the shared variables by
// then.
void open(TestDb &t)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
}

// Group prices are fixed at 9, 8 and 7, so the edit test can recognise them later as untouched.
// The first arg call fills %1 and %2 in one pass and each later one fills the lowest marker left,
// so the quantities must follow in tier order.
void addGroup(TestDb &t, const char *code, const char *name, int q1, int q2, int q3)
{
    QVERIFY(t.exec(QStringLiteral("insert into scale_mix (pro_mix, attrib, pro_qty1, pro_qty2, pro_qty3, pro_price1, "
                                  "pro_price2, pro_price3) values ('%1', '%2', %3, %4, %5, 9, 8, 7)")
                       .arg(QLatin1String(code), QString::fromUtf8(name))
                       .arg(q1)
                       .arg(q2)
                       .arg(q3)));
}

} // namespace

void TestPriceWindows::backendRows()
{
    addBackendRows();
}

void TestPriceWindows::init()
{
    ResetSharedVariables();
    Query::failAfter(0);
}

// Runs even when a failed check has returned early from the test, so an armed fault cannot reach
// the next row.
void TestPriceWindows::cleanup()
{
    Query::failAfter(0);
}

void TestPriceWindows::scaleSaveAndRefusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("box3");    // what is typed into level 3
    QTest::addColumn<bool>("fault");      // the update refused by the database
    QTest::addColumn<QString>("message"); // empty: saved
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name, const char *box, bool fault, const char *message) {
            QTest::newRow(qPrintable(b + ": " + name))
                << b << QString::fromUtf8(box) << fault << QString::fromUtf8(message);
        };
        // Level 1 becomes 3, level 2 stays 6 and level 3 becomes 2.5, so the thresholds drop at
        // the end and are still accepted.
        row("saved, need not increase", "2.5", false, "");
        row("empty box", "", false, "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้");
        // The second character is the letter O, not a zero. Text that is no number gives the same
        // message as a refused statement, while an empty box has its own.
        row("not a number", "1O", false, "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
        row("decimal comma", "2,5", false, "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
        row("database error", "12", true, "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    }
}

void TestPriceWindows::scaleSaveAndRefusals()
{
    QFETCH(QString, backend);
    QFETCH(QString, box3);
    QFETCH(bool, fault);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    ScriptedPrompt prompt;
    QPointer<Tfscale> w = new Tfscale;
    w->FormActivate();
    QCOMPARE(w->levelBox(1)->text(), QStringLiteral("6"));
    QVERIFY(w->levelBox(0)->isReadOnly());
    w->EditClick();
    QCOMPARE(w->ScaleEditState, QStringLiteral("edit"));
    w->levelBox(0)->setText("3");
    w->levelBox(2)->setText(box3);
    // Armed only now, so that loading the window and entering edit are not hit.
    if (fault)
        Query::failAfter(1);
    w->PostClick();
    Query::failAfter(0);
    if (message.isEmpty()) {
        QVERIFY(prompt.messages().isEmpty());
        QCOMPARE(w->ScaleEditState, QStringLiteral("normal"));
        QCOMPARE(num(t, "select scale1 from scale"), QStringLiteral("3.00"));
        QCOMPARE(num(t, "select scale3 from scale"), QStringLiteral("2.50"));
        QCOMPARE(w->levelBox(2)->text(), QStringLiteral("2.5"));
    } else {
        QCOMPARE(prompt.messages(), QStringList{message});
        // A refusal leaves the window in edit with the typed text in place. The valid 3 in level 1
        // is not stored either: the row still holds 1.00.
        QCOMPARE(w->ScaleEditState, QStringLiteral("edit"));
        QCOMPARE(w->levelBox(2)->text(), box3);
        QCOMPARE(num(t, "select scale1 from scale"), QStringLiteral("1.00"));
        // Cancel shows the stored values again.
        w->CancelClick();
        QCOMPARE(w->levelBox(0)->text(), QStringLiteral("1"));
        QCOMPARE(w->ScaleEditState, QStringLiteral("normal"));
    }
    w->close();
}

void TestPriceWindows::scaleWithoutRow_data()
{
    backendRows();
}

void TestPriceWindows::scaleWithoutRow()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    QVERIFY(t.exec("delete from scale"));
    ScriptedPrompt prompt;
    QPointer<Tfscale> w = new Tfscale;
    w->FormActivate();
    QCOMPARE(w->levelBox(0)->text(), QString());
    w->EditClick();
    // All five boxes get a number, so the empty-box refusal is not what stops this save; it fails
    // because there is no row to change.
    for (int i = 0; i < 5; ++i)
        w->levelBox(i)->setText(QString::number(i + 1));
    w->PostClick();
    // Nothing to change is no save: the window says so and stays in edit.
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")});
    QCOMPARE(w->ScaleEditState, QStringLiteral("edit"));
    QCOMPARE(cell(t, "select count(*) from scale"), QStringLiteral("0"));
    w->close();
}

void TestPriceWindows::mixAddEditDelete_data()
{
    backendRows();
}

// The steps build on each other: A1 is added beside M5, M5 is edited and renamed to M6, and M6 is
// deleted, which leaves A1 as the current group.
void TestPriceWindows::mixAddEditDelete()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addGroup(t, "M5", "ห้า", 2, 4, 8);
    ScriptedPrompt prompt;
    QPointer<Tfscale_mix> w = new Tfscale_mix;
    w->FormActivate();
    QCOMPARE(w->codeBox()->text(), QStringLiteral("M5"));
    QCOMPARE(w->groupGrid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ชื่อกลุ่มสินค้า"));

    // A new group: quantities 1, group prices 0; 6 in tier 1 is copied to tiers 2 and 3.
    w->AddClick();
    QCOMPARE(w->quantityBox(2)->text(), QStringLiteral("1"));
    QCOMPARE(w->priceBox(0)->text(), QStringLiteral("0"));
    QVERIFY(!w->groupGrid()->isEnabled());
    w->codeBox()->setText("A1");
    // setText moves no focus, so the exit handler that checks the code is called by hand.
    w->CodeExit();
    QVERIFY(w->saveButton()->isEnabled());
    w->quantityBox(0)->setText("6");
    QCOMPARE(w->quantityBox(1)->text(), QStringLiteral("6"));
    QCOMPARE(w->quantityBox(2)->text(), QStringLiteral("6"));
    w->nameBox()->setText("คละ");
    w->PostClick();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('|')));
    QCOMPARE(w->MixEditState, QStringLiteral("normal"));
    QCOMPARE(num(t, "select pro_qty3 from scale_mix where pro_mix = 'A1'"), QStringLiteral("6.00"));
    QCOMPARE(num(t, "select pro_price2 from scale_mix where pro_mix = 'A1'"), QStringLiteral("0.00"));
    // After an add the current row is the highest code, not the new one.
    QCOMPARE(w->codeBox()->text(), QStringLiteral("M5"));

    // Edit keeps the group prices; equal quantities pass.
    w->EditClick();
    w->quantityBox(0)->setText("4");
    w->quantityBox(1)->setText("4");
    w->Quantity2Exit();
    QVERIFY(prompt.messages().isEmpty());
    // Changing the code in edit renames the group: the row is then found as M6, with the new
    // quantity 4 and the old price 9.
    w->codeBox()->setText("M6");
    w->PostClick();
    QCOMPARE(w->codeBox()->text(), QStringLiteral("M6"));
    QCOMPARE(num(t, "select pro_qty1 from scale_mix where pro_mix = 'M6'"), QStringLiteral("4.00"));
    QCOMPARE(num(t, "select pro_price1 from scale_mix where pro_mix = 'M6'"), QStringLiteral("9.00"));

    // Delete: No keeps, Yes removes.
    prompt.answerYes(false);
    w->DeleteClick();
    QCOMPARE(prompt.questions(), QStringList{QStringLiteral("ต้องการลบข้อมูลนี้ ?")});
    QCOMPARE(cell(t, "select count(*) from scale_mix"), QStringLiteral("2"));
    prompt.answerYes(true);
    w->DeleteClick();
    QCOMPARE(cell(t, "select count(*) from scale_mix where pro_mix = 'M6'"), QStringLiteral("0"));
    QCOMPARE(w->codeBox()->text(), QStringLiteral("A1"));
    w->close();
}

void TestPriceWindows::mixRefusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("qty1");
    QTest::addColumn<QString>("qty2");
    QTest::addColumn<QString>("message");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name, bool adding, const char *code, const char *q1, const char *q2, const char *m) {
            QTest::newRow(qPrintable(b + ": " + name)) << b << adding << code << q1 << q2 << QString::fromUtf8(m);
        };
        row("empty code", true, "", "1", "1", "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้");
        row("empty quantity", true, "N1", "1", "", "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้");
        row("not a number", true, "N1", "1", "x", "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
        row("blank inside", true, "N1", "1", "1 0", "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
        row("duplicate on add", true, "G2", "1", "1", "รหัสข้อมูลซ้ำ ...");
        // G1 is the group being edited here, so G2 belongs to a different row and the rename has
        // to be refused.
        row("rename onto another group", false, "G2", "1", "1", "รหัสข้อมูลซ้ำ ...");
    }
}

void TestPriceWindows::mixRefusals()
{
    QFETCH(QString, backend);
    QFETCH(bool, adding);
    QFETCH(QString, code);
    QFETCH(QString, qty1);
    QFETCH(QString, qty2);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addGroup(t, "G1", "หนึ่ง", 1, 2, 3);
    addGroup(t, "G2", "สอง", 1, 2, 3);
    ScriptedPrompt prompt;
    QPointer<Tfscale_mix> w = new Tfscale_mix;
    w->FormActivate();
    // Makes G1 current, which the rename row depends on: with G2 current, the typed code would be
    // the group's own.
    w->setCurrentRow(0);
    if (adding) {
        w->AddClick();
        w->nameBox()->setText("ใหม่");
    } else {
        w->EditClick();
    }
    w->codeBox()->setText(code);
    // Tier 1 goes in first, because in an add it is copied to the later tiers and would overwrite
    // a tier 2 typed earlier.
    w->quantityBox(0)->setText(qty1);
    w->quantityBox(1)->setText(qty2);
    w->PostClick();
    QCOMPARE(prompt.messages(), QStringList{message});
    QCOMPARE(w->MixEditState, adding ? QStringLiteral("add") : QStringLiteral("edit"));
    QCOMPARE(w->codeBox()->text(), code);
    // Still two groups, and G1 still has its code, so the refused save neither added nor renamed a
    // row.
    QCOMPARE(cell(t, "select count(*) from scale_mix"), QStringLiteral("2"));
    QCOMPARE(cell(t, "select count(*) from scale_mix where pro_mix = 'G1'"), QStringLiteral("1"));

    // Leaving the code box in add with a code that exists disables Save; a tier below the one
    // before is refused when leaving it.
    w->CancelClick();
    // The prompt keeps collecting messages, so it is emptied to let the next comparison list just
    // the one expected there.
    prompt.clear();
    w->AddClick();
    w->codeBox()->setText("G1");
    w->CodeExit();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")});
    QVERIFY(!w->saveButton()->isEnabled());
    QVERIFY(w->MixGroupExists("G2"));
    QVERIFY(!w->MixGroupExists("G9"));
    prompt.clear();
    w->quantityBox(0)->setText("5");
    w->quantityBox(1)->setText("4");
    w->Quantity2Exit();
    // Tier 2 goes back to 5, so the 3 in tier 3 is measured against 5. With the earlier 4 after 5
    // that makes two refusals, hence the same message twice.
    w->quantityBox(1)->setText("5");
    w->quantityBox(2)->setText("3");
    w->Quantity3Exit();
    QCOMPARE(prompt.messages(), QStringList(2, QStringLiteral("ข้อมูลจะต้องเท่ากับ หรือมากว่าระดับก่อนหน้านี้...")));
    w->close();
}

void TestPriceWindows::howAddRenameDelete_data()
{
    backendRows();
}

// One window goes through the whole life of a row: H2 is added beside H1, renamed to H3 and
// deleted, which leaves H1 current.
void TestPriceWindows::howAddRenameDelete()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    QVERIFY(
        t.exec("insert into how (how_no, how_type, how_to1, how_to4) values ('H1', 'รับประทาน', '1 เม็ด', 'หลังอาหาร')"));
    ScriptedPrompt prompt;
    QPointer<TRef_How> w = new TRef_How;
    w->FormActivate();
    // This box belongs to a column the insert left out, and the missing value shows as empty text.
    QCOMPARE(w->box(3 + 0)->text(), QString());
    QCOMPARE(w->box(2)->text(), QStringLiteral("1 เม็ด"));
    QCOMPARE(w->box(5)->maxLength(), 40);
    QCOMPARE(w->howGrid()->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("ความถี่ในการใช้งาน"));

    // Add: an existing code is refused on leaving the code box; an empty one at Save.
    w->AddClick();
    w->box(0)->setText("H1");
    w->CodeExit();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")});
    QVERIFY(!w->saveButton()->isEnabled());
    prompt.clear();
    w->box(0)->clear();
    // Called directly, so the disabled Save button does not stand in the way and the save's own
    // check for an empty code is reached.
    w->PostClick();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้")});
    QCOMPARE(w->HowEditState, QStringLiteral("add"));
    prompt.clear();
    w->box(0)->setText("H2");
    w->CodeExit();
    QVERIFY(w->saveButton()->isEnabled());
    w->box(1)->setText("ทา");
    // A refused statement keeps the state and the boxes.
    Query::failAfter(1);
    w->PostClick();
    Query::failAfter(0);
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้")});
    QCOMPARE(w->HowEditState, QStringLiteral("add"));
    QCOMPARE(w->box(1)->text(), QStringLiteral("ทา"));
    QCOMPARE(cell(t, "select count(*) from how"), QStringLiteral("1"));
    prompt.clear();
    // The same save goes through without retyping, since only the injected fault had stopped it.
    w->PostClick();
    QVERIFY(prompt.messages().isEmpty());
    QCOMPARE(w->HowEditState, QStringLiteral("normal"));
    QCOMPARE(w->box(0)->text(), QStringLiteral("H2"));

    // Rename in edit: the row's key changes; products keep the old code.
    QVERIFY(t.exec("insert into product (pro_no, how_no) values ('P1', 'H2')"));
    w->EditClick();
    w->box(0)->setText("H3");
    w->PostClick();
    QCOMPARE(cell(t, "select how_type from how where how_no = 'H3'"), QStringLiteral("ทา"));
    QCOMPARE(cell(t, "select count(*) from how where how_no = 'H2'"), QStringLiteral("0"));
    QCOMPARE(cell(t, "select how_no from product where pro_no = 'P1'"), QStringLiteral("H2"));
    QCOMPARE(w->box(0)->text(), QStringLiteral("H3"));

    prompt.answerYes(false);
    w->DeleteClick();
    QCOMPARE(cell(t, "select count(*) from how"), QStringLiteral("2"));
    prompt.answerYes(true);
    w->DeleteClick();
    // Questions pile up over both clicks, the one answered No included, so two are expected.
    QCOMPARE(prompt.questions(), QStringList(2, QStringLiteral("ต้องการลบข้อมูลนี้ ?")));
    QCOMPARE(cell(t, "select count(*) from how where how_no = 'H3'"), QStringLiteral("0"));
    QCOMPARE(w->box(0)->text(), QStringLiteral("H1"));
    w->close();
}

QTEST_MAIN(TestPriceWindows)
#include "tst_pricewindows.moc"
