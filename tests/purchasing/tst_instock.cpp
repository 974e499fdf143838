/*
 * Drives the Tinstock window as a user would, with clicks, keys and scripted prompt answers, and
 * checks the outcome in the widgets and in the database. Shared globals tell the window which
 * database and menu kind to use, so settings, stored rows and globals have to be ready before it
 * is activated. Menu kinds 3 and 5 become 4 and 6 when HAVE_VAT is "1", and that final kind
 * decides the tables, the number series and whether a discount or VAT is shown. The globals
 * outlive a test, so init() and cleanup() frame each data row.
 */
#include "helper_fixtures.h"
#include "support/builders.h"
#include "support/signedin.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "documentui/documentheaderpanel.h"
#include "documentui/documentsearchpage.h"
#include "documentui/documenttoolbar.h"
#include "documentui/supervisorpanel.h"
#include "platform/db/query.h"
#include "printforms/printformbase.h"
#include "purchasing/cInstock.h"
#include "purchasing/purchasedocumentpage.h"
#include "purchasing/purchaselinepanel.h"
#include "purchasing/registerforms.h"
#include "support/faultinjection.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using Tool = DocumentToolbar::Tool;
using Step = DocumentToolbar::Step;

// Windows are held in QPointer, which turns null once a closed window has been deleted. Deletion
// may need the event loop to run, so tests that depend on it wait with QTRY_VERIFY instead of
// checking straight after close().
class TestInstock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void activationByKind_data();
    void activationByKind();
    void addSaveAndCancel_data();
    void addSaveAndCancel();
    void navigation_data();
    void navigation();
    void lineEntryAndSupervisor_data();
    void lineEntryAndSupervisor();
    void supplierPick_data();
    void supplierPick();
    void printButton_data();
    void printButton();
    void printButtonOffWithoutDocument_data();
    void printButtonOffWithoutDocument();
    void addShowsNoEarlierTotals_data();
    void addShowsNoEarlierTotals();
    void savedHeaderShowsAsStored_data();
    void savedHeaderShowsAsStored();

private:
    Tinstock *open(TestDb &t, int menuKind);
};

namespace
{

// What the form shows: every named box, label and choice by its text, every named button by
// whether it can be pressed, every grid cell by cell, and its count and place in the series.
QStringList shown(Tinstock *w)
{
    QStringList out;
    // Widgets without an object name are left out here and in the loops below, since a difference
    // in them could not be traced to a box by its name.
    for (const QLineEdit *e : w->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty())
            out << e->objectName() + QStringLiteral(" = ") + e->text();
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (!l->objectName().isEmpty())
            out << l->objectName() + QStringLiteral(" = ") + l->text();
    for (const QComboBox *c : w->findChildren<QComboBox *>())
        if (!c->objectName().isEmpty())
            out << c->objectName() + QStringLiteral(" = ") + c->currentText();
    for (const QPushButton *b : w->findChildren<QPushButton *>())
        if (!b->objectName().isEmpty())
            out << b->objectName() + (b->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    for (const QAbstractItemView *v : w->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *m = v->model();
        // A view without a name or model has nothing to list. One whose parent is a combo box is
        // skipped too, as the combo's current text is already in the list.
        if (v->objectName().isEmpty() || !m || qobject_cast<const QComboBox *>(v->parent()))
            continue;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                out << v->objectName() + QStringLiteral(" %1.%2 = ").arg(r).arg(c) + m->index(r, c).data().toString();
    }
    out << QStringLiteral("count %1 position %2").arg(w->DocumentCount).arg(w->Position);
    // findChildren follows the order of the children, which changes when a widget is raised. Once
    // sorted, two snapshots differ only where the contents differ.
    out.sort();
    return out;
}

} // namespace

void TestInstock::init()
{
    // The fixed moment is what new documents carry: 1 March 2025 shows as 01/03/2568 in the date
    // box, and the time is stored as 09:05:03.
    signIn({.at = QDateTime(QDate(2025, 3, 1), QTime(9, 5, 3))});
    CanEditSale = false; // editing a stored receipt asks the supervisor
    SkinRent = QStringLiteral("0");
}

// Runs after each data row, also when a check stopped the test early, so neither the fixed clock
// nor a planned query failure carries over into the next row.
void TestInstock::cleanup()
{
    Clock::setFixed(QDateTime());
    Query::failAfter(0);
}

// Points the globals at the test database before the window exists, then shows and activates it.
// FormActivate is called directly, so the test does not depend on the desktop giving the window
// focus. DocumentKind goes in as the menu kind and comes out as the final one: 3 becomes 4 when
// HAVE_VAT is "1". The window has no parent, so the test has to close it.
Tinstock *TestInstock::open(TestDb &t, int menuKind)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    DocumentKind = menuKind;
    auto *w = new Tinstock;
    w->show();
    w->FormActivate();
    return w;
}

// menuKind is what the menu asks for and kind is what the window must end up with: "1" in HAVE_VAT
// adds one, "0" leaves it alone. Captions are compared exactly, so the two trailing spaces of the
// flat receipt count.
void TestInstock::activationByKind_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("menuKind");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": receipt flat")) << b << 3 << "0" << 3 << "ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ";
        QTest::newRow(qPrintable(b + ": receipt VAT")) << b << 3 << "1" << 4 << "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม";
        QTest::newRow(qPrintable(b + ": order")) << b << 5 << "0" << 5 << "ใบสั่งซื้อสินค้า";
        QTest::newRow(qPrintable(b + ": order VAT")) << b << 5 << "1" << 6 << "ใบสั่งซื้อสินค้า";
    }
}

// The window takes its final kind from HAVE_VAT, shows the last document of the series with its
// lines, registers in the FormRegistry and clears its open flag when closed.
void TestInstock::activationByKind()
{
    QFETCH(QString, backend);
    QFETCH(int, menuKind);
    QFETCH(QString, haveVat);
    QFETCH(int, kind);
    QFETCH(QString, caption);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), haveVat));
    PurchaseHeaderStore s(t.db(), kind);
    PurchaseHeader a = Fx::header(kind), b = Fx::header(kind);
    // Only the first save names a starting number. The second has to continue the series by
    // itself, which makes b the last document and the one the window must open on. saveNew writes
    // the issued number into the header it is given, so b.inv_no can be used below.
    QCOMPARE(s.saveNew(a, QStringLiteral("000001")), PurchaseHeaderStore::SaveResult::Saved);
    QCOMPARE(s.saveNew(b), PurchaseHeaderStore::SaveResult::Saved);
    // Receipts (kinds 3 and 4) keep their lines in order1, orders (5 and 6) in tmpord1. The single
    // line of 2 at 50 gives the sum of 100.00 checked below.
    QVERIFY(t.exec(QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, pro_qty, unit_price, discount, tax_rate) "
                                  "values ('%2', 'P1', 'x', 2, 50, 0, 7)")
                       .arg(kind <= 4 ? QStringLiteral("order1") : QStringLiteral("tmpord1"), b.inv_no)));

    registerPurchasingForms();
    QVERIFY(FormRegistry::instance().has(QStringLiteral("Tinstock")));
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    DocumentKind = menuKind;
    // The registry hands back a general pointer, and the cast gives null if another class was
    // registered under this name.
    QPointer<Tinstock> w = qobject_cast<Tinstock *>(FormRegistry::instance().create(QStringLiteral("Tinstock")));
    QVERIFY(w);
    w->show();
    w->FormActivate();
    QCOMPARE(w->kind(), kind);
    // The global follows the window: opened with 3 while HAVE_VAT is "1", both read 4 afterwards.
    QCOMPARE(DocumentKind, kind);
    QVERIFY(InstockFormIsOpen);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), b.inv_no);
    QCOMPARE(w->DocumentCount, 2);
    QCOMPARE(w->documentPage()->linesGrid()->rowCount(), 1);
    QVERIFY(w->printButton()->isEnabled()); // a stored document is shown
    // isVisibleTo asks whether the box would show along with the window, whatever is on screen at
    // the moment. Odd kinds show the bill discount and even kinds the VAT, never both.
    QCOMPARE(w->documentPage()->billDiscountBox()->isVisibleTo(w), kind == 3 || kind == 5);
    QCOMPARE(w->documentPage()->vatLabel()->isVisibleTo(w), kind == 4 || kind == 6);
    QCOMPARE(w->documentPage()->sumLabel()->text(), QStringLiteral("100.00"));
    w->close();
    // Waits until the window is really gone; the open flag is checked only after that.
    QTRY_VERIFY(!w);
    QVERIFY(!InstockFormIsOpen);
}

void TestInstock::addSaveAndCancel_data()
{
    addBackendRows();
}

// Add, pick the supplier by number, save with the first-number prompt; a wrong first number
// saves nothing; Add then Cancel returns to the document shown before.
void TestInstock::addSaveAndCancel()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // With "0" the menu kind 3 stays 3, the flat receipt, which is the kind that shows the
    // supplier's discount.
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("0")));
    QVERIFY(Build::addSupplier(t.db(), Fx::supplier(QStringLiteral("S01"), QStringLiteral("ผู้ขาย ก"))));
    QVERIFY(Build::addStaff(t.db(), QStringLiteral("E01"), QStringLiteral("สมชาย")));
    // Records the messages and answers questions from a queue, so that no real dialog holds up the
    // test. Answers have to be queued before the click that asks for them.
    ScriptedPrompt prompt;
    QPointer<Tinstock> w = open(t, 3);
    QVERIFY(w->documentPage()->header()->numberBox()->text().isEmpty());
    QVERIFY(!w->toolbar()->navigatorButton(Step::First)->isEnabled());

    w->toolbar()->button(Tool::Add)->click();
    QCOMPARE(w->Mode(), QStringLiteral("add"));
    // A new document carries a temporary number until it is saved; the number of the series is
    // issued by the save itself.
    QVERIFY(w->documentPage()->header()->numberBox()->text().startsWith(QStringLiteral("TEMP")));
    QCOMPARE(w->documentPage()->header()->dateBox()->text(), QStringLiteral("01/03/2568"));
    QVERIFY(!w->toolbar()->button(Tool::Add)->isEnabled());
    QVERIFY(w->toolbar()->button(Tool::Save)->isEnabled());

    // saving without a supplier is refused
    w->documentPage()->header()->termBox()->setEditText(QStringLiteral("สด"));
    w->toolbar()->button(Tool::Save)->click();
    // The whole list is compared, so the missing supplier must be the only complaint: the save
    // stops there instead of going on to further checks.
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ ")});

    // Setting the text looks nothing up; the Return key does. The supplier's own term then
    // replaces the cash term typed above.
    w->documentPage()->header()->codeBox()->setText(QStringLiteral("S01"));
    QTest::keyClick(w->documentPage()->header()->codeBox(), Qt::Key_Return);
    QCOMPARE(w->documentPage()->header()->nameBox()->text(), QStringLiteral("ผู้ขาย ก"));
    QCOMPARE(w->documentPage()->taxIdBox()->text(), QStringLiteral("0105551234567"));
    QCOMPARE(w->documentPage()->header()->termBox()->currentText(), QStringLiteral("30 ว."));
    // The term of 30 days is counted from the document date: 01/03/2568 plus 30 days is
    // 31/03/2568.
    QCOMPARE(w->documentPage()->header()->dueDateBox()->text(), QStringLiteral("31/03/2568"));
    QCOMPARE(w->documentPage()->billDiscountBox()->text(),
             QStringLiteral("5.00")); // kind 3 takes the supplier's discount
    // No step above picked a salesperson; the box must show the one on file without it.
    QCOMPARE(w->documentPage()->staffBox()->currentText(), QStringLiteral("สมชาย"));

    // A discount "1,5" is no number (not 15): refused with the message, nothing stored.
    prompt.clear();
    w->documentPage()->billDiscountBox()->setText(QStringLiteral("1,5"));
    w->toolbar()->button(Tool::Save)->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")});
    QCOMPARE(w->Mode(), QStringLiteral("add"));
    // A new store counts the rows in the table itself, so this does not rely on what the window
    // believes.
    QCOMPARE(PurchaseHeaderStore(t.db(), 3).count(), 0);
    w->documentPage()->billDiscountBox()->setText(QStringLiteral("5.00"));

    prompt.clear();
    // The first save of an empty series asks for its starting number, which needs six digits. This
    // answer has five, so the save fails, yet the text is kept in FirstNumberText and the window
    // stays in add mode with the supplier still filled in.
    prompt.answerText(QStringLiteral("98765"));
    w->toolbar()->button(Tool::Save)->click();
    QVERIFY(prompt.messages().contains(QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.")));
    QCOMPARE(w->FirstNumberText, QStringLiteral("98765"));
    QCOMPARE(prompt.messages().last(), QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
    QCOMPARE(w->Mode(), QStringLiteral("add"));
    QCOMPARE(w->documentPage()->header()->nameBox()->text(), QStringLiteral("ผู้ขาย ก"));

    prompt.clear();
    // The same document is saved again without retyping anything, which shows that the refused
    // attempt left it whole.
    prompt.answerText(QStringLiteral("000001"));
    w->toolbar()->button(Tool::Save)->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(w->Mode(), QStringLiteral("normal"));
    // The number is the series head followed by the six digits that were answered. The head RCAA3
    // ends in the kind; supplierPick gets RCAA4 for kind 4.
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), QStringLiteral("RCAA3000001"));
    QCOMPARE(w->FirstNumberText, QStringLiteral("000001"));
    QCOMPARE(CurrentDocumentNo, QStringLiteral("RCAA3000001"));
    // Read back from the database, not from the boxes: the window shows the salesperson by name,
    // while the header must hold the number E01.
    const std::optional<PurchaseHeader> h = PurchaseHeaderStore(t.db(), 3).load(QStringLiteral("RCAA3000001"));
    QVERIFY(h);
    QCOMPARE(h->sale_no, QStringLiteral("E01"));
    QCOMPARE(h->due_date, QStringLiteral("31/03/2568"));
    QCOMPARE(h->inv_time, QStringLiteral("09:05:03"));
    QCOMPARE(h->p_bill, QStringLiteral("068033S01"));
    // A credit term leaves fg_ok at 0. The edit further down changes the term to cash and expects
    // 1.
    QCOMPARE(h->fg_ok, 0);
    QCOMPARE(h->cust_disc, Money::fromInt(5));
    QVERIFY(w->toolbar()->button(Tool::Add)->isEnabled());
    QVERIFY(w->toolbar()->button(Tool::Edit)->isEnabled());

    // Add, then Cancel: back to the saved one, nothing new in the series.
    w->toolbar()->button(Tool::Add)->click();
    // The unsaved document is counted as soon as it is added, so one stored document gives 2 here.
    // Cancel brings the count back to 1.
    QCOMPARE(w->DocumentCount, 2);
    w->toolbar()->button(Tool::Cancel)->click();
    QCOMPARE(w->Mode(), QStringLiteral("normal"));
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), QStringLiteral("RCAA3000001"));
    QCOMPARE(w->DocumentCount, 1);
    QCOMPARE(PurchaseHeaderStore(t.db(), 3).count(), 1);

    // Edit: the cash term makes fg_ok 1, a save failing in the database keeps the window editing.
    w->toolbar()->button(Tool::Edit)->click();
    QCOMPARE(w->Mode(), QStringLiteral("edit"));
    w->documentPage()->header()->termBox()->setEditText(QStringLiteral("สด"));
    // One attempt at saving, for the sweep below. It counts as saved when the window has left edit
    // mode. The prompt is cleared first, so the last message seen in check belongs to this
    // attempt.
    auto save = [&] {
        prompt.clear();
        w->toolbar()->button(Tool::Save)->click();
        return w->Mode() == QLatin1String("normal");
    };
    // Looks at the database and the window after an attempt. A failed save must leave the stored
    // fg_ok at 0, so nothing was half written, and must keep the typed term and the Save button
    // ready for another try. A good one stores 1.
    auto check = [&](int, bool saved) {
        QCOMPARE(PurchaseHeaderStore(t.db(), 3).load(QStringLiteral("RCAA3000001"))->fg_ok, saved ? 1 : 0);
        if (saved)
            return;
        QCOMPARE(prompt.messages().last(),
                 QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... "));
        QCOMPARE(w->Mode(), QStringLiteral("edit"));
        QCOMPARE(w->documentPage()->header()->termBox()->currentText(), QStringLiteral("สด"));
        QVERIFY(w->toolbar()->button(Tool::Save)->isEnabled());
    };
    // Runs save under database failures and hands the outcomes to check. The window is used again
    // for the delete below, so the edit has to end in a save that worked.
    TANDORO_SWEEP_WINDOW_FAULTS(save, check);

    // Delete: confirmed twice, the counter goes back so the number is issued again.
    prompt.clear();
    // Deleting asks two questions, so two answers are queued.
    prompt.answerYes(true).answerYes(true);
    w->toolbar()->button(Tool::Delete)->click();
    QCOMPARE(PurchaseHeaderStore(t.db(), 3).count(), 0);
    // An empty text, and not the "?" of a failed read, shows that the que row is still there and
    // only its counter was cleared.
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_ord_n")), QString());
    QVERIFY(w->documentPage()->header()->numberBox()->text().isEmpty());
    w->close();
}

void TestInstock::navigation_data()
{
    addBackendRows();
}

void TestInstock::navigation()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // With "1", the menu kind 5 opened below becomes 6, the same series the store fills here.
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("1")));
    PurchaseHeaderStore s(t.db(), 6);
    QStringList numbers;
    for (int i = 0; i < 3; ++i) {
        PurchaseHeader h = Fx::header(6);
        // The starting number matters to the first save only; the later ones count on from it. The
        // list is therefore in ascending order, as the window walks through it.
        QCOMPARE(s.saveNew(h, QStringLiteral("000010")), PurchaseHeaderStore::SaveResult::Saved);
        numbers << h.inv_no;
    }
    ScriptedPrompt prompt;
    QPointer<Tinstock> w = open(t, 5);
    // The window opens on the newest document, so there is nothing for Next to go to.
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), numbers.at(2));
    QVERIFY(!w->toolbar()->navigatorButton(Step::Next)->isEnabled());
    w->toolbar()->navigatorButton(Step::First)->click();
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), numbers.at(0));
    // Position counts from 0, so the first of the three documents is 0 and the second is 1.
    QCOMPARE(w->Position, 0);
    QVERIFY(!w->toolbar()->navigatorButton(Step::Prior)->isEnabled());
    w->toolbar()->navigatorButton(Step::Next)->click();
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), numbers.at(1));
    QCOMPARE(w->Position, 1);
    // Another user deletes the document after this one: ">" goes to the one after it.
    QVERIFY(t.exec(QStringLiteral("delete from tmpord where inv_no = '%1'").arg(numbers.at(2))));
    w->toolbar()->navigatorButton(Step::Next)->click();
    // The document that followed is gone and none comes after it, so the window stays on the
    // second one. That is now the last, which must switch Next off.
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), numbers.at(1));
    QVERIFY(!w->toolbar()->navigatorButton(Step::Next)->isEnabled());
    w->toolbar()->navigatorButton(Step::Last)->click();
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), numbers.at(1));

    // Search page: by number prefix, then back shows the chosen one.
    w->toolbar()->button(Tool::Search)->click();
    QCOMPARE(w->pages()->currentWidget(), w->searchPage());
    // Nothing has been searched for yet, so there is nothing to show and the window has to say so.
    w->searchPage()->showFoundButton()->click();
    QCOMPARE(prompt.messages().last(), QStringLiteral("ไม่มีรายการค้นหา..."));
    w->searchPage()->textBox()->setText(numbers.at(0));
    // Return starts the search. The text is a whole number of the series, so as a prefix it
    // matches only one of the two documents left.
    QTest::keyClick(w->searchPage()->textBox(), Qt::Key_Return);
    QCOMPARE(w->searchPage()->grid()->model()->rowCount(), 1);
    w->searchPage()->backButton()->click();
    QCOMPARE(w->pages()->currentWidget(), w->documentPage());
    // Going back loads the document that was found, not the second one that was on screen before
    // the search.
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), numbers.at(0));
    w->close();
}

void TestInstock::lineEntryAndSupervisor_data()
{
    addBackendRows();
}

// A goods-receipt line through the panel updates the product; a duplicate lot is refused with the
// panel kept; line changes need the supervisor (a user with ac9); a line whose stock went out stays.
void TestInstock::lineEntryAndSupervisor()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("0")));
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา"),
                                                           QStringLiteral("1"), QStringLiteral("3"))));
    // P2 has the same name as P1 and is not received here. Its price must stay as it is, which
    // shows that updates go by product number and not by name.
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P2"), QStringLiteral("น้ำปลา"))));
    QVERIFY(Build::addSupplier(t.db(), Fx::supplier(QStringLiteral("S01"), QStringLiteral("ผู้ขาย ก"))));
    // Both users have the same password, so what tells them apart is the right to approve changes.
    QVERIFY(Build::addUser(t.db(), QStringLiteral("boss"), QStringLiteral("s3cret"), 1, 4));
    QVERIFY(Build::addUser(t.db(), QStringLiteral("clerk"), QStringLiteral("s3cret"), 0, 1));
    PurchaseHeaderStore s(t.db(), 3);
    PurchaseHeader h = Fx::header(3);
    QCOMPARE(s.saveNew(h, QStringLiteral("000001")), PurchaseHeaderStore::SaveResult::Saved);
    ScriptedPrompt prompt;
    QPointer<Tinstock> w = open(t, 3);
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), h.inv_no);

    w->documentPage()->lineAddButton()->click();
    QVERIFY(w->linePanel()->isVisible());
    QCOMPARE(w->LineMode(), QStringLiteral("add"));
    QCOMPARE(w->StockFlag, QStringLiteral("1"));
    QTest::keyClicks(w->linePanel()->productCodeBox(), QStringLiteral("P1"));
    // As with the supplier, Return looks the product up and fills in price, quantity and the
    // quantity remaining.
    QTest::keyClick(w->linePanel()->productCodeBox(), Qt::Key_Return);
    QCOMPARE(w->linePanel()->unitPriceBox()->text(), QStringLiteral("10.00")); // last buying price
    QCOMPARE(w->linePanel()->quantityBox()->text(), QStringLiteral("1.00"));
    QCOMPARE(w->linePanel()->salePriceCaption(0)->text(), QStringLiteral("เกรด A"));
    QCOMPARE(w->linePanel()->remainingBox()->text(), QStringLiteral("3.00")); // opening quantity, nothing received yet
    saveScreenshot(w, QStringLiteral("instock_line_panel_%1").arg(backend));
    w->linePanel()->lotBox()->setText(QStringLiteral("L1"));
    w->linePanel()->quantityBox()->setText(QStringLiteral("10"));
    w->linePanel()->unitPriceBox()->setText(QStringLiteral("12"));
    w->linePanel()->salePriceBox(0)->setText(QStringLiteral("-5"));
    // Called by hand instead of moving the focus. A negative first price must not spread to the
    // other boxes: the last one reads 0.00, not -5.00.
    w->SalePriceExit(0);
    QCOMPARE(w->linePanel()->salePriceBox(4)->text(), QStringLiteral("0.00"));
    // All five prices are then set to 30, so what is stored does not depend on the step before.
    for (QLineEdit *e :
         {w->linePanel()->salePriceBox(0), w->linePanel()->salePriceBox(1), w->linePanel()->salePriceBox(2),
          w->linePanel()->salePriceBox(3), w->linePanel()->salePriceBox(4)})
        e->setText(QStringLiteral("30"));
    prompt.answerYes(true); // the lot becomes the default lot
    w->linePanel()->okButton()->click();
    QVERIFY2(!w->linePanel()->isVisible(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(w->documentPage()->linesGrid()->rowCount(), 1);
    QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("lot_default")), QStringLiteral("L1"));
    // Compared as Money because a backend may return the same amount with another number of
    // decimals, such as 12 or 12.00.
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_bprice"))),
             Money::fromInt(12));
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_sp4"))),
             Money::fromInt(30));
    // P2 keeps its buying price of 10 while P1 went from 10 to 12.
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P2"), QStringLiteral("pro_bprice"))),
             Money::fromInt(10));
    // 10 pieces at 12 make 120, before the discount of the header is taken off.
    QCOMPARE(w->documentPage()->sumLabel()->text(), QStringLiteral("120.00"));
    QCOMPARE(w->documentPage()->bigTotal()->text(), QStringLiteral("110.00")); // less the header discount of 10

    // the same lot again is refused and the panel keeps what was typed
    w->documentPage()->lineAddButton()->click();
    QTest::keyClicks(w->linePanel()->productCodeBox(), QStringLiteral("P1"));
    QTest::keyClick(w->linePanel()->productCodeBox(), Qt::Key_Return);
    QCOMPARE(w->linePanel()->remainingBox()->text(),
             QStringLiteral("3.00")); // a new line starts without lot: nothing of lot "" received
    w->linePanel()->lotBox()->setText(QStringLiteral("L1"));
    prompt.clear();
    w->linePanel()->okButton()->click();
    QCOMPARE(prompt.messages().last(),
             QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ P1  L1 ไม่สามารถบันทึกได้ ตรวจสอบด้วย... "));
    QVERIFY(w->linePanel()->isVisible());
    QCOMPARE(w->linePanel()->lotBox()->text(), QStringLiteral("L1"));
    w->linePanel()->earlierPriceButton()->click(); // earlier prices of this supplier
    // The line just saved gives P1 an earlier price of 12 from this supplier, so there is a price
    // to take over.
    QVERIFY(w->linePanel()->useEarlierPriceButton()->isEnabled());
    w->linePanel()->useEarlierPriceButton()->click();
    QCOMPARE(w->linePanel()->unitPriceBox()->text(), QStringLiteral("12.00"));
    w->linePanel()->closeButton()->click();
    QVERIFY(!w->linePanel()->isVisible());

    // editing needs the supervisor: the clerk lacks ac9, a wrong password fails, the boss passes
    w->documentPage()->lineEditButton()->click();
    // With CanEditSale off the edit button brings up the supervisor panel in place of the line
    // panel.
    QVERIFY(w->supervisorPanel()->isVisible());
    QVERIFY(w->linePanel()->isHidden());
    // The clerk has the right password but not the right to approve; the boss has the right but
    // gives a wrong password. Both get the same message, and CanEditSale stays off.
    for (const auto &[user, pass] : {std::pair{"clerk", "s3cret"}, std::pair{"boss", "nope"}}) {
        prompt.clear();
        w->supervisorPanel()->userBox()->setText(QString::fromUtf8(user));
        w->supervisorPanel()->passwordBox()->setText(QString::fromUtf8(pass));
        w->supervisorPanel()->signInButton()->click();
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้...")});
        QVERIFY(!CanEditSale);
    }
    w->supervisorPanel()->userBox()->setText(QStringLiteral("boss"));
    w->supervisorPanel()->passwordBox()->setText(QStringLiteral("s3cret"));
    w->supervisorPanel()->signInButton()->click();
    // The approval lasts until it is withdrawn, so the delete and edit steps below don't ask
    // again.
    QVERIFY(CanEditSale);
    QVERIFY(w->supervisorPanel()->withdrawButton()->isVisible());

    // deleting the line while 8 of its 10 went out is refused
    QVERIFY(Build::saleLines(t.db(), {Build::sold(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("8"))}));
    prompt.clear();
    w->documentPage()->lineDeleteButton()->click();
    // Deleting the line would take back all 10 pieces, but only 3 + 10 - 8 = 5 are left. The
    // approval does not lift this rule.
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... ")});
    QCOMPARE(w->documentPage()->linesGrid()->rowCount(), 1);
    // editing may take away no more than is left (10 - 8 sold + 3 opening = 5): 4 is refused, 5 taken
    w->documentPage()->lineEditButton()->click();
    QCOMPARE(w->LineMode(), QStringLiteral("edit"));
    QCOMPARE(w->linePanel()->quantityBox()->text(), QStringLiteral("10.00"));
    // Going from 10 to 4 takes 6 away, one more than the 5 left. Going to 5 takes exactly 5 and
    // leaves none, which is still allowed.
    w->linePanel()->quantityBox()->setText(QStringLiteral("4"));
    prompt.clear();
    w->linePanel()->okButton()->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("จำนวนไม่พอ...")});
    w->linePanel()->quantityBox()->setText(QStringLiteral("5"));
    w->linePanel()->okButton()->click();
    QVERIFY(!w->linePanel()->isVisible());
    QCOMPARE(w->lines().at(0).pro_qty, Money::fromInt(5));

    // With the sale lines gone no stock has left, so the same delete now goes through after its
    // one question.
    QVERIFY(t.exec(QStringLiteral("delete from invoice1")));
    prompt.clear();
    prompt.answerYes(true);
    w->documentPage()->lineDeleteButton()->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ลบรายการแล้ว...")});
    QCOMPARE(w->documentPage()->linesGrid()->rowCount(), 0);
    // Deleting the line also updates the stored header. Its total must come back to zero, not
    // below it, although the header still carries a discount of 10.
    QCOMPARE(PurchaseHeaderStore(t.db(), 3).load(h.inv_no)->total, Money());
    // Withdrawing switches the global off again, so the next change would have to be approved
    // anew.
    w->supervisorPanel()->withdrawButton()->click();
    QVERIFY(!CanEditSale);
    w->close();
}

void TestInstock::supplierPick_data()
{
    addBackendRows();
}

// The supplier register hands its row back: the supplier boxes fill and the due date follows the
// supplier's credit term; the staff register sets the salesperson.
void TestInstock::supplierPick()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("1")));
    // The term is one month and the discount zero, unlike the defaults of the fixture, so values
    // left over from those would show.
    QVERIFY(Build::addSupplier(t.db(), Fx::supplier(QStringLiteral("S02"), QStringLiteral("ผู้ขาย ข"),
                                                    QStringLiteral("1 ด."), QStringLiteral("0"))));
    QVERIFY(Build::addStaff(t.db(), QStringLiteral("E02"), QStringLiteral("สมหญิง")));
    ScriptedPrompt prompt;
    QPointer<Tinstock> w = open(t, 3);
    w->toolbar()->button(Tool::Add)->click();
    // The register windows are not opened. The row they would hand back is read straight from the
    // table and given to acceptPick.
    Query q(t.db(), QStringLiteral("select * from supply where cust_no = 'S02'"));
    QVERIFY(q.exec() && q.next());
    w->acceptPick(QStringLiteral("supplier"), QStringLiteral("1"), q.raw().record());
    q.finish(); // an open read would keep this connection on an old snapshot
    QCOMPARE(w->InstockSupplierNo, QStringLiteral("S02"));
    QCOMPARE(w->documentPage()->header()->codeBox()->text(), QStringLiteral("S02"));
    // The province comes from the fourth address field of the supplier and the branch from its
    // attn field, as Fx::supplier fills them.
    QCOMPARE(w->documentPage()->header()->provinceBox()->text(), QStringLiteral("กรุงเทพฯ"));
    QCOMPARE(w->documentPage()->branchBox()->text(), QStringLiteral("สำนักงานใหญ่"));
    QCOMPARE(w->documentPage()->header()->termBox()->currentText(), QStringLiteral("1 ด."));
    QVERIFY(!w->documentPage()->header()->dueDateBox()->text().trimmed().isEmpty());
    // Only a filled date that differs from the document date is asked for here. An exact due date
    // is checked in addSaveAndCancel, with the term of 30 days.
    QVERIFY(w->documentPage()->header()->dueDateBox()->text() != QStringLiteral("01/03/2568"));
    Query st(t.db(), QStringLiteral("select * from sale where sale_no = 'E02'"));
    QVERIFY(st.exec() && st.next());
    // The staff row takes the same way in as the supplier row; the first argument tells acceptPick
    // which register it comes from.
    w->acceptPick(QStringLiteral("staff"), QStringLiteral("1"), st.raw().record());
    st.finish();
    QCOMPARE(w->InstockStaffNo, QStringLiteral("E02"));
    QCOMPARE(w->documentPage()->staffBox()->currentText(), QStringLiteral("สมหญิง"));
    // The series of kind 4 is still empty, so this save asks for a starting number.
    prompt.answerText(QStringLiteral("000001"));
    w->toolbar()->button(Tool::Save)->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), QStringLiteral("RCAA4000001"));
    const std::optional<PurchaseHeader> saved = PurchaseHeaderStore(t.db(), 4).load(QStringLiteral("RCAA4000001"));
    QVERIFY(saved);
    // The picked salesperson must reach the stored header by number, not just the name in the box.
    QCOMPARE(saved->sale_no, QStringLiteral("E02"));
    w->close();
}

// The form and title depend only on receipt or order: kinds 3 and 4 use TfPrnIN3, 5 and 6 use
// TfPrnORD3. The VIEW1 column changes between rows to show that it has no say in this.
void TestInstock::printButton_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("menuKind");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("view1");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": receipt VAT")) << b << 3 << "1"
                                                       << "0" << 4 << "TfPrnIN3"
                                                       << "ใบนำเข้า";
        QTest::newRow(qPrintable(b + ": receipt flat")) << b << 3 << "0"
                                                        << "0" << 3 << "TfPrnIN3"
                                                        << "ใบนำเข้า";
        QTest::newRow(qPrintable(b + ": order VAT")) << b << 5 << "1"
                                                     << "0" << 6 << "TfPrnORD3"
                                                     << "ใบสั่งซื้อ";
        QTest::newRow(qPrintable(b + ": order, VIEW1 print")) << b << 5 << "0"
                                                              << "1" << 5 << "TfPrnORD3"
                                                              << "ใบสั่งซื้อ";
        QTest::newRow(qPrintable(b + ": receipt, VIEW1 other")) << b << 3 << "1"
                                                                << "7" << 4 << "TfPrnIN3"
                                                                << "ใบนำเข้า";
    }
}

// The print button previews the shown document on its layout, with the kind and purpose 1,
// whatever VIEW1 says, and prints the shown number even when another window left a different
// one in CurrentDocumentNo.
void TestInstock::printButton()
{
    QFETCH(QString, backend);
    QFETCH(int, menuKind);
    QFETCH(QString, haveVat);
    QFETCH(QString, view1);
    QFETCH(int, kind);
    QFETCH(QString, form);
    QFETCH(QString, title);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), haveVat));
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("VIEW1"), view1));
    QVERIFY(Build::addSupplier(t.db(), Fx::supplier(QStringLiteral("S01"), QStringLiteral("ผู้ขาย ก"))));
    PurchaseHeaderStore s(t.db(), kind);
    PurchaseHeader a = Fx::header(kind);
    QCOMPARE(s.saveNew(a, QStringLiteral("000001")), PurchaseHeaderStore::SaveResult::Saved);
    // The line is stored before the window opens, and its product name is looked for on the
    // printed pages below.
    QVERIFY(t.exec(QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, pro_qty, unit_price, discount, tax_rate) "
                                  "values ('%2', 'P1', 'น้ำปลา', 2, 50, 0, 7)")
                       .arg(kind <= 4 ? QStringLiteral("order1") : QStringLiteral("tmpord1"), a.inv_no)));
    AppFolder = t.folder();
    ScriptedPrompt prompt;
    QPointer<Tinstock> w = open(t, menuKind);
    QCOMPARE(w->kind(), kind);
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), a.inv_no);
    QVERIFY(w->printButton()->isEnabled());
    CurrentDocumentNo = QStringLiteral("IVAA2000999"); // another window's document
    // Like the number above, this is a leftover that the click has to replace; the request must
    // end up with the document purpose.
    PrintPurposeNumber = -1;
    w->printButton()->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    // Held weakly, because the print form goes away by itself once its preview is closed.
    QPointer<PrintFormBase> f = w->lastPrintForm();
    QVERIFY(f);
    QCOMPARE(f->className(), form);
    QCOMPARE(f->request().documentNo, a.inv_no);
    QCOMPARE(f->request().documentKind, kind);
    QCOMPARE(f->request().purpose, PrintPurpose::Document);
    // The click also corrects the global, so code that reads it afterwards sees the document that
    // was printed.
    QCOMPARE(CurrentDocumentNo, a.inv_no);
    // The click has returned while the preview is still open, so the preview does not block. The
    // test has to close it itself.
    QVERIFY(f->previewDialog() && f->previewDialog()->isVisible());
    QVERIFY(f->pages().findText(title).found());
    QVERIFY(f->pages().findText(QStringLiteral("ผู้ขาย ก")).found() || f->pages().findText(a.cust_name).found());
    QVERIFY(f->pages().findText(QStringLiteral("น้ำปลา")).found());
    f->previewDialog()->reject();
    // Waits for the print form to go before the window that opened it is closed.
    QTRY_VERIFY(f.isNull());
    w->close();
    QTRY_VERIFY(!w);
}

// HAVE_VAT is "0" in this test, so the menu kinds 3 and 5 are also the final kinds.
void TestInstock::printButtonOffWithoutDocument_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("menuKind");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": receipts")) << b << 3;
        QTest::newRow(qPrintable(b + ": orders")) << b << 5;
    }
}

// An empty series shows no stored document: the button stays off, and so it does while adding;
// after the first save it prints the saved document.
void TestInstock::printButtonOffWithoutDocument()
{
    QFETCH(QString, backend);
    QFETCH(int, menuKind);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("0")));
    QVERIFY(Build::addSupplier(t.db(), Fx::supplier(QStringLiteral("S01"), QStringLiteral("ผู้ขาย ก"))));
    QVERIFY(Build::addStaff(t.db(), QStringLiteral("E01"), QStringLiteral("สมชาย")));
    AppFolder = t.folder();
    ScriptedPrompt prompt;
    QPointer<Tinstock> w = open(t, menuKind);
    QVERIFY(w->documentPage()->header()->numberBox()->text().isEmpty());
    QVERIFY(!w->printButton()->isEnabled());
    // A number left behind by another window must not be printed in place of the document that is
    // missing here.
    CurrentDocumentNo = QStringLiteral("IVAA2000999");
    w->SpeedButton9Click(); // even called directly, nothing is printed
    QVERIFY(!w->lastPrintForm());

    w->toolbar()->button(Tool::Add)->click();
    QCOMPARE(w->Mode(), QStringLiteral("add"));
    // The document being added has only a temporary number and no stored row, so there is nothing
    // to print yet.
    QVERIFY(!w->printButton()->isEnabled());
    w->SpeedButton9Click();
    QVERIFY(!w->lastPrintForm());
    w->toolbar()->button(Tool::Cancel)->click(); // cancel: still nothing stored
    QVERIFY(!w->printButton()->isEnabled());

    w->toolbar()->button(Tool::Add)->click();
    w->documentPage()->header()->codeBox()->setText(QStringLiteral("S01"));
    QTest::keyClick(w->documentPage()->header()->codeBox(), Qt::Key_Return);
    // The cash term is set after the supplier lookup, since the lookup writes the supplier's own
    // term into this box.
    w->documentPage()->header()->termBox()->setEditText(QStringLiteral("สด"));
    // The cancelled document took no number, so the series is still empty and asks for its first
    // one now.
    prompt.answerText(QStringLiteral("000001"));
    w->toolbar()->button(Tool::Save)->click();
    QCOMPARE(w->Mode(), QStringLiteral("normal"));
    QVERIFY(w->printButton()->isEnabled());
    w->printButton()->click();
    QPointer<PrintFormBase> f = w->lastPrintForm();
    QVERIFY(f);
    // Compared with the number box because receipts and orders get different series heads.
    QCOMPARE(f->request().documentNo, w->documentPage()->header()->numberBox()->text());
    f->previewDialog()->reject();
    QTRY_VERIFY(f.isNull());
    w->close();
    QTRY_VERIFY(!w);
}

// saves is the number of documents added one after another; the last one is compared. With
// laterStored a higher number already exists, so the saved document is not the last of its series.
// strayLines puts lines under the number before its header is saved, and the form must show them
// at once.
void TestInstock::savedHeaderShowsAsStored_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("menuKind");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<int>("saves");
    QTest::addColumn<bool>("laterStored"); // a higher number of the series stored behind its back
    QTest::addColumn<int>("strayLines");   // lines stored under the new number before its header
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": first receipt of the series")) << b << 3 << "0" << 1 << false << 0;
        QTest::newRow(qPrintable(b + ": second receipt, VAT")) << b << 3 << "1" << 2 << false << 0;
        QTest::newRow(qPrintable(b + ": a later number already stored")) << b << 3 << "0" << 2 << true << 0;
        QTest::newRow(qPrintable(b + ": lines already under the number")) << b << 3 << "0" << 1 << false << 2;
        QTest::newRow(qPrintable(b + ": purchase order")) << b << 5 << "1" << 2 << false << 0;
    }
}

// After Save the form shows the new document exactly as reading it again from the database shows
// it: header boxes, supplier, lines, totals, the series' count, the place and the neighbour buttons.
void TestInstock::savedHeaderShowsAsStored()
{
    QFETCH(QString, backend);
    QFETCH(int, menuKind);
    QFETCH(QString, haveVat);
    QFETCH(int, saves);
    QFETCH(bool, laterStored);
    QFETCH(int, strayLines);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), haveVat));
    QVERIFY(Build::addSupplier(t.db(), Fx::supplier(QStringLiteral("S01"), QStringLiteral("ผู้ขาย ก"))));
    QVERIFY(Build::addStaff(t.db(), QStringLiteral("E01"), QStringLiteral("สมชาย")));
    ScriptedPrompt prompt;
    // One answer is enough even for two saves, as only the first save of a series asks for its
    // number.
    prompt.answerText(QStringLiteral("000001"));
    QPointer<Tinstock> w = open(t, menuKind);
    // Read after activation, when HAVE_VAT has been applied, so the tables and the series head
    // below belong to the final kind.
    const int kind = w->kind();
    const DocKindInfo &k = docKindInfo(kind);
    const QString head = PurchaseHeaderStore(t.db(), kind).seriesHead();
    // The number is worked out beforehand. saves is padded to three digits, so 2 gives the head
    // followed by 000002.
    const QString last = head + QStringLiteral("000%1").arg(saves, 3, 10, QLatin1Char('0'));
    // Inserted after the window has opened, so the window can learn of this document only by
    // reading the series again.
    if (laterStored)
        QVERIFY(t.exec(QStringLiteral("insert into %1 (inv_no, cust_no, cust_name) values ('%2', 'S01', 'later')")
                           .arg(k.headerTable, head + QStringLiteral("000900"))));
    // Lines P0 and P1 wait under the number about to be issued. Each is 2 at 12.50, which is 25,
    // less 10 percent: the stored price of 22.50.
    for (int i = 0; i < strayLines; ++i)
        QVERIFY(t.exec(QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, "
                                      "discount, tax_rate, price) values ('%2', 'P%3', 'stray', 2, 'ea', 12.5, 10, 7, "
                                      "22.5)")
                           .arg(k.lineTable, last)
                           .arg(i)));
    for (int i = 0; i < saves; ++i) {
        w->toolbar()->button(Tool::Add)->click();
        w->documentPage()->header()->codeBox()->setText(QStringLiteral("S01"));
        QTest::keyClick(w->documentPage()->header()->codeBox(), Qt::Key_Return);
        w->toolbar()->button(Tool::Save)->click();
        QCOMPARE(w->Mode(), QStringLiteral("normal"));
    }
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), last);
    // The count must include the document stored directly in the table: two saves and the later
    // one make 3.
    QCOMPARE(w->DocumentCount, saves + (laterStored ? 1 : 0));
    // Taken before any button is pressed. After a reload it would only compare one reading from
    // the database with another.
    const QStringList afterSave = shown(w);
    // The same document read again: through a neighbour and back, or the newest of the series.
    if (w->toolbar()->navigatorButton(Step::Prior)->isEnabled()) {
        // Leaving the document and coming back makes the window load it again, in place of what
        // Save had put on the screen.
        w->toolbar()->navigatorButton(Step::Prior)->click();
        w->toolbar()->navigatorButton(Step::Next)->click();
    } else if (w->toolbar()->navigatorButton(Step::Next)->isEnabled()) {
        w->toolbar()->navigatorButton(Step::Next)->click();
        w->toolbar()->navigatorButton(Step::Prior)->click();
    } else {
        // A series with a single document has both neighbour buttons off, so stepping away is not
        // possible.
        w->findChild<QPushButton *>(QStringLiteral("Button22"))->click();
    }
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), last);
    // On a mismatch QCOMPARE reports the first entry that differs, and each widget's entry starts
    // with its name, so the failing box can be seen directly.
    QCOMPARE(afterSave, shown(w));
    w->close();
}

// These rows end up as kinds 3, 4 and 5, so a document with discount, one with VAT and an order
// are each tried.
void TestInstock::addShowsNoEarlierTotals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<int>("menuKind");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": goods receipt")) << b << "0" << 3;
        QTest::newRow(qPrintable(b + ": goods receipt with VAT")) << b << "1" << 3;
        QTest::newRow(qPrintable(b + ": purchase order")) << b << "0" << 5;
    }
}

// Add after a document with lines: the empty new document shows none of its totals, before and
// after the lines' grid is redrawn, and the next saved header shows its own (none yet).
void TestInstock::addShowsNoEarlierTotals()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(int, menuKind);
    TANDORO_OPEN_DB(t, backend);
    // Worked out here because the document is stored before there is a window to ask; it follows
    // the same rule the window applies.
    const int kind = menuKind + (haveVat == QLatin1String("1") ? 1 : 0);
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), haveVat));
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา"))));
    PurchaseHeaderStore s(t.db(), kind);
    PurchaseHeader h = Fx::header(kind);
    QCOMPARE(s.saveNew(h, QStringLiteral("000001")), PurchaseHeaderStore::SaveResult::Saved);
    // 3 pieces at 505.04 make 1515.12, so the document has clear totals that would be noticed if
    // they stayed on screen.
    PurchaseLine l;
    l.inv_no = h.inv_no;
    l.pro_no = QStringLiteral("P1");
    l.pro_name = QStringLiteral("น้ำปลา");
    l.pro_qty = Money::fromInt(3);
    l.unit_price = Money::fromString(QStringLiteral("505.04"));
    l.tax_rate = Money::fromInt(7);
    // Saved with the header's discount and before the window opens, so that the window finds the
    // document with its totals in place.
    QVERIFY(PurchaseLineStore(t.db(), kind, QStringLiteral("0")).save(true, l, QString(), h.cust_disc));
    ScriptedPrompt prompt;
    QPointer<Tinstock> w = open(t, menuKind);
    QCOMPARE(w->documentPage()->header()->numberBox()->text(), h.inv_no);
    // Makes sure that totals are on screen first. Without them the empty labels after Add would
    // prove nothing.
    QVERIFY(!w->documentPage()->grandTotalLabel()->text().isEmpty());
    QVERIFY(!w->documentPage()->bigTotal()->text().isEmpty());
    QVERIFY(!w->totals().grandTotal.isZero());

    w->toolbar()->button(Tool::Add)->click();
    QCOMPARE(w->Mode(), QStringLiteral("add"));
    QCOMPARE(w->documentPage()->linesGrid()->rowCount(), 0);
    // The labels must be blank, not 0.00, and the message names the label that still shows
    // something.
    for (QLabel *total : {w->documentPage()->sumLabel(), w->documentPage()->vatLabel(),
                          w->documentPage()->grandTotalLabel(), w->documentPage()->bigTotal()})
        QVERIFY2(total->text().isEmpty(), qPrintable(total->objectName() + u' ' + total->text()));
    // The totals kept by the window must be reset as well; blank labels alone would leave the old
    // amounts behind for the next step that uses them.
    QCOMPARE(w->totals().grandTotal, Money());
    saveScreenshot(w, QStringLiteral("instock_add_after_document_%1_%2").arg(backend).arg(kind));
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'|')));
    w->close();
}

QTEST_MAIN(TestInstock)
#include "tst_instock.moc"
