/*
 * Drives the Tmobile sales form as a user would, typing into named boxes and clicking named
 * buttons, then checks the form, the messages it raised and the stored rows. A test opens a
 * database for the backend of its row, fills it, and sets the global connection variables and
 * DocumentKind before it constructs the form. In the sale tests a document starts in add mode, is
 * saved with Button88 to get its number, and only then takes lines through BitBtn1, MaskEdit1 and
 * Button2. The checks compare against fixed texts and amounts, so a change in the seeded prices,
 * stock or VAT rate changes the expected values too.
 */
#include "core/clock.h"
#include "core/sharedvars.h"
#include "helper_salesfixture.h"
#include "platform/db/query.h"
#include "sales/cmobile.h"
#include "sales/documentheader.h"
#include "sales/salesmessages.h"
#include "support/builders.h"
#include "support/namedchild.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QtTest>

// QtTest finds the tests through the private slots and pairs a test with its rows by name:
// opensInKind runs once for each row that opensInKind_data adds. A renamed test needs its _data
// slot renamed with it, or QFETCH finds no data.
class TestMobile : public QObject
{
    Q_OBJECT
private slots:
    // QtTest treats this name specially and runs it before each row of each test, so it takes no
    // _data partner.
    void init();
    void opensInKind_data();
    void opensInKind();
    void saleEndToEnd_data();
    void saleEndToEnd();
    void headerSaveSeriesUnreadable_data();
    void headerSaveSeriesUnreadable();
    void savedHeaderShowsAsStored_data();
    void savedHeaderShowsAsStored();
    void lineSaveKeepsBillDiscount_data();
    void lineSaveKeepsBillDiscount();
    void pickOffersLevelOnePrice_data();
    void pickOffersLevelOnePrice();
    void lotBoxRereadsProduct_data();
    void lotBoxRereadsProduct();
    void searchByAmount_data();
    void searchByAmount();
};

namespace
{
// Puts text into a box and presses Return there, which is what starts the form's lookup for a
// customer, product or lot. setText replaces the old content but does not press Return, so tests
// that only want to fill a box call setText directly and use this helper when the form must react.
void enter(Tmobile *f, const char *box, const QString &text)
{
    QLineEdit *e = w<QLineEdit>(f, box);
    e->setFocus();
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
}
// Hands the test database to the form through two globals. It must run before the form is
// constructed, and the globals keep their values after the test, so a test that left this call out
// would use the database of the test before it.
void setup(TestDb &t)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
}

// What the form shows: every named box, label and choice by its text, every named button by
// whether it can be pressed, the lines grid cell by cell, and the totals it keeps.
QStringList shown(Tmobile *f)
{
    // Builds one flat list of strings, so that two states of the form can be compared with a
    // single QCOMPARE, which reports the first entry that differs. Widgets without an object name
    // are skipped, since an entry could not say which widget it came from.
    QStringList out;
    for (const QLineEdit *e : f->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty())
            out << e->objectName() + QStringLiteral(" = ") + e->text();
    // Panel3 holds the big total, which may differ between a save and a later read, so it is left
    // out here and checked by the caller.
    for (const QLabel *l : f->findChildren<QLabel *>())
        if (!l->objectName().isEmpty() && l->objectName() != QLatin1String("Panel3"))
            out << l->objectName() + QStringLiteral(" = ") + l->text();
    for (const QComboBox *c : f->findChildren<QComboBox *>())
        if (!c->objectName().isEmpty())
            out << c->objectName() + QStringLiteral(" = ") + c->currentText();
    for (const QPushButton *b : f->findChildren<QPushButton *>())
        if (!b->objectName().isEmpty())
            out << b->objectName() + (b->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    const QAbstractItemModel *lines = w<QTableView>(f, "DBGrid2")->model();
    for (int r = 0; r < lines->rowCount(); ++r)
        for (int c = 0; c < lines->columnCount(); ++c)
            out << QStringLiteral("line %1.%2 = ").arg(r).arg(c) + lines->index(r, c).data().toString();
    // Four decimals are used where the boxes show two, so a difference such as 2.8000 against
    // 2.8049 is still seen.
    out << QStringLiteral("totals ") + f->DocNetAmount().toString(4) + u' ' + f->DocVatAmount().toString(4) + u' ' +
               f->DocBillDiscount().toString(4) + u' ' + f->DocGrandTotal().toString(4);
    // Sorting takes the order in which findChildren returns the widgets out of the comparison.
    // Equal entries are kept, so a widget that vanished still changes the list.
    out.sort();
    return out;
}
} // namespace

void TestMobile::init()
{
    signIn();
}

void TestMobile::opensInKind_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("menuKind");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    // The expected kind is the menu kind plus one when VAT is on: 1 gives 1 or 2, and 7 gives 7 or
    // 8. The double and trailing spaces in the titles are part of the expected text, because QTEST
    // compares the strings exactly.
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": sale, no VAT"))
            << b << 1 << "0" << 1 << "ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER";
        QTest::newRow(qPrintable(b + ": sale, VAT")) << b << 1 << "1" << 2 << "ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE ";
        QTest::newRow(qPrintable(b + ": quotation, no VAT")) << b << 7 << "0" << 7 << "ใบเสนอราคา";
        QTest::newRow(qPrintable(b + ": quotation, VAT")) << b << 7 << "1" << 8 << "ใบเสนอราคา";
    }
}

void TestMobile::opensInKind()
{
    QFETCH(QString, backend);
    QFETCH(int, menuKind);
    QFETCH(QString, haveVat);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '%1'").arg(haveVat)));
    // The stored number belongs to the series IVAA2, which is the one a VAT sale uses. Kind 2
    // therefore opens on it, while kinds 1, 7 and 8 must show an empty number box although the
    // table is not empty.
    QVERIFY(t.exec(QStringLiteral(
        "insert into invoice (inv_no, cust_no, sum_total, inv_date) values ('IVAA2000003', '0', 12.5, '01/07/2567')")));
    setup(t);
    DocumentKind = menuKind;
    auto *f = new Tmobile;
    f->show();
    QTEST(f->kind(), "kind");
    QTEST(f->windowTitle(), "title");
    QVERIFY(DocumentFormIsOpen);
    QCOMPARE(OpenDocumentKind, f->kind());
    // VAT kinds are the even ones, 2 and 8, so the remainder decides whether the label is
    // expected. isVisibleTo asks whether the label would show when the form shows, which does not
    // depend on the window being mapped on screen.
    QCOMPARE(w<QLabel>(f, "Label16")->isVisibleTo(f), f->kind() % 2 == 0);
    // A VAT sale opens on the newest stored document of its series.
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), f->kind() == 2 ? QStringLiteral("IVAA2000003") : QString());
    // Browsing enables the delivery print of a sale and the quotation print of a quotation.
    QVERIFY(w<QPushButton>(f, "SpeedButton9")->isEnabled());
    // Closing must clear the flag that opening set. The flag is global, so it is checked after
    // close() and not after the form is destroyed.
    f->close();
    QVERIFY(!DocumentFormIsOpen);
}

void TestMobile::headerSaveSeriesUnreadable_data()
{
    addBackendRows();
}

// The number series cannot be read when the header is saved: the numbering messages, no question
// for a first number, nothing stored, the form stays in add mode.
void TestMobile::headerSaveSeriesUnreadable()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    setup(t);
    DocumentKind = 1;
    ScriptedPrompt prompt;
    // An answer is ready although no question is expected. If the form did ask for a first number,
    // it could go on to store a document, and the checks on questions and on the invoice count
    // would catch it.
    prompt.answerText(QStringLiteral("000001"));
    auto *f = new Tmobile;
    f->show();
    w<QPushButton>(f, "SpeedButton1")->click();
    enter(f, "Edit2", QStringLiteral("00012"));
    // The table is taken away only after Add and the customer lookup have run, so those steps work
    // on the full schema and the failure falls on the save.
    QVERIFY(t.exec(QStringLiteral("alter table que rename to que_away")));
    // Remembers how many messages came before the save. The mid() call below then returns only
    // what the save itself said, so an earlier message cannot satisfy or spoil the check.
    const int shown = prompt.messages().size();
    w<QPushButton>(f, "Button88")->click();
    QVERIFY(prompt.questions().isEmpty());
    const QStringList said = prompt.messages().mid(shown);
    QVERIFY2(!said.isEmpty() && said.last() == SalesMsg::numberUnusable(), qPrintable(said.join(u'|')));
    QVERIFY(!said.contains(SalesMsg::saveLocked()));
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("add"));
    QVERIFY(!f->DocNumberValid());
    QSqlQuery count(t.db());
    QVERIFY(count.exec(QStringLiteral("select count(*) from invoice")) && count.next());
    QCOMPARE(count.value(0).toInt(), 0);
    f->close();
    delete f;
}

void TestMobile::saleEndToEnd_data()
{
    addBackendRows();
}

// Add, customer by code, first number through the prompt, then lines by product code.
void TestMobile::saleEndToEnd()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    // P1 has five price levels, from 10 down to 6, and the receipt below puts 4 pieces in stock.
    // These numbers carry the rest of the test: 5 pieces are refused and 4 at a price of 10 are
    // accepted.
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("1"),
                                                           QStringLiteral("0"), {"10", "9", "8", "7", "6"})));
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("P1"), QString(), QStringLiteral("4"))}));
    setup(t);
    DocumentKind = 1;
    ScriptedPrompt prompt;
    prompt.answerText(QStringLiteral("000001"));
    auto *f = new Tmobile;
    f->show();
    // The seeded data has VAT switched on, so menu kind 1 becomes kind 2 with no change to
    // kelvosys. Tests that need a sale without VAT set HAVE_VAT to 0 after seeding.
    QCOMPARE(f->kind(), 2);
    w<QPushButton>(f, "SpeedButton1")->click();
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("add"));
    // Until the header is saved the document carries a temporary number starting with TEMP. The
    // final number is asked for or drawn only at the save, so an abandoned document uses up none.
    QVERIFY(w<QLineEdit>(f, "DBEdit2")->text().startsWith(QLatin1String("TEMP")));
    QCOMPARE(f->DocTempNumber(), w<QLineEdit>(f, "DBEdit2")->text());
    QCOMPARE(f->DocVatRate(), Money::fromInt(7));
    // An unknown customer is tried first to show that the refusal leaves the form usable: the same
    // box then accepts a valid code.
    enter(f, "Edit2", QStringLiteral("nobody"));
    QCOMPARE(prompt.messages().last(), SalesMsg::customerNotFound());
    enter(f, "Edit2", QStringLiteral("00012"));
    QCOMPARE(w<QLineEdit>(f, "Edit3")->text(), QStringLiteral("ร้านดี"));
    QCOMPARE(w<QLineEdit>(f, "DBEdit4")->text(), QStringLiteral("14/08/2567"));
    w<QPushButton>(f, "Button88")->click();
    // The series has no number yet, so the save asks once for the first one. The answer 000001 is
    // put behind the prefix IVAA2 and gives IVAA2000001.
    QCOMPARE(prompt.questions().size(), 1);
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("normal"));
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("IVAA2000001"));
    QCOMPARE(f->DocNextNumber(), QStringLiteral("IVAA2000001"));
    QVERIFY(f->DocNumberValid());
    QCOMPARE(f->DocDueDate(), QStringLiteral("14/08/2567"));
    // Reads the header back from the database, because the boxes alone would not prove that the
    // save reached it. QVERIFY must come before the fields are used, as load can come back empty.
    const auto h = DocumentHeaderStore::load(t.db(), 2, QStringLiteral("IVAA2000001"));
    QVERIFY(h);
    QCOMPARE(h->sale_no, QStringLiteral("S01"));
    QCOMPARE(h->p_bill, QStringLiteral("06708200012"));

    // A code that is not in the product list is refused; nothing is saved under another product.
    w<QPushButton>(f, "BitBtn1")->click();
    QCOMPARE(f->DocumentLineMode(), QStringLiteral("add"));
    // The product grid is titled by what its columns hold, never by column names.
    const QAbstractItemModel *products = w<QTableView>(f, "DBGrid3")->model();
    QCOMPARE(products->headerData(0, Qt::Horizontal).toString(), QStringLiteral("รหัสสินค้า"));
    for (int c = 0; c < products->columnCount(); ++c)
        QVERIFY2(!products->headerData(c, Qt::Horizontal).toString().contains(u'_'),
                 qPrintable(products->headerData(c, Qt::Horizontal).toString()));
    enter(f, "MaskEdit1", QStringLiteral("NOPE"));
    QCOMPARE(prompt.messages().last(), SalesMsg::productNotFound());
    // Button2 is pressed with the unknown code still in the box, since a user can try to save
    // without heeding the first message.
    w<QPushButton>(f, "Button2")->click();
    QCOMPARE(prompt.messages().last(), SalesMsg::productNotFound());

    // The code is typed in lower case on purpose: the pick must still find P1 and put the code
    // into the box as P1. The remaining box then shows the 4 pieces received.
    enter(f, "MaskEdit1", QStringLiteral("p1"));
    QCOMPARE(w<QLineEdit>(f, "MaskEdit1")->text(), QStringLiteral("P1"));
    QCOMPARE(w<QLineEdit>(f, "Edit1")->text(), QStringLiteral("4.00"));
    w<QLineEdit>(f, "Edit5")->setText(QStringLiteral("5"));
    w<QPushButton>(f, "Button2")->click();
    QCOMPARE(prompt.messages().last(), SalesMsg::notEnough());
    QVERIFY(w<QWidget>(f, "Panel8")->isVisible()); // the panel keeps the typed values
    QCOMPARE(w<QLineEdit>(f, "Edit5")->text(), QStringLiteral("5"));
    enter(f, "Edit5", QStringLiteral("x"));
    QCOMPARE(prompt.messages().last(), SalesMsg::notANumber());
    // A comma is no decimal point: "1,5" is no quantity of 15, "1,5" no price of 15.
    for (const char *box : {"Edit5", "Edit10"}) {
        w<QLineEdit>(f, "Edit5")->setText(QStringLiteral("4"));
        w<QLineEdit>(f, "Edit10")->setText(QStringLiteral("10"));
        w<QLineEdit>(f, box)->setText(QStringLiteral("1,5"));
        w<QPushButton>(f, "Button2")->click();
        QCOMPARE(prompt.messages().last(), QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
        QVERIFY(w<QWidget>(f, "Panel8")->isVisible());
        // The message alone would not show that the save stopped, so the lines table must still be
        // empty too.
        QCOMPARE(Build::scalar(t.db(), QStringLiteral("select count(*) from invoice1")), QStringLiteral("0"));
    }
    w<QLineEdit>(f, "Edit5")->setText(QStringLiteral("4"));
    w<QLineEdit>(f, "Edit10")->setText(QStringLiteral("10"));
    w<QPushButton>(f, "Button2")->click();
    QCOMPARE(f->DocumentLineMode(), QStringLiteral("normal"));
    // 4 pieces at 10 make 40.00 net, 7 percent VAT adds 2.80, and the total is 42.80. The same
    // total is checked in the label, in the form's own value and in the stored header, which the
    // line save has to update.
    QCOMPARE(w<QLabel>(f, "Label50")->text(), QStringLiteral("42.80"));
    QCOMPARE(f->DocNetAmount().toString(2), QStringLiteral("40.00"));
    QCOMPARE(f->DocVatAmount().toString(2), QStringLiteral("2.80"));
    QCOMPARE(f->DocBillDiscount(), Money());
    QCOMPARE(f->DocGrandTotal().toString(2), QStringLiteral("42.80"));
    QCOMPARE(DocumentHeaderStore::load(t.db(), 2, QStringLiteral("IVAA2000001"))->sum_total.toString(2),
             QStringLiteral("42.80"));
    saveScreenshot(f, QStringLiteral("mobile-") + backend);
    f->close();
}

void TestMobile::savedHeaderShowsAsStored_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<int>("strayLines"); // lines stored under the new number before its header
    QTest::addColumn<int>("saves");
    // The rows vary one risk at a time: no VAT, a deposit with a remark that has blanks at both
    // ends, a second document from the same window, and lines that exist before their header. The
    // blanks matter because a text trimmed on one path only would show differently after the
    // reread.
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": sale, no VAT")) << b << "0"
                                                        << "0.00"
                                                        << "" << 0 << 1;
        QTest::newRow(qPrintable(b + ": sale, VAT, deposit, remark")) << b << "1"
                                                                      << "150.50"
                                                                      << "  ส่งด่วน  " << 0 << 1;
        QTest::newRow(qPrintable(b + ": second sale of the window")) << b << "1"
                                                                     << "20.00"
                                                                     << "x" << 0 << 2;
        QTest::newRow(qPrintable(b + ": lines already under the number")) << b << "1"
                                                                          << "0.00"
                                                                          << "" << 2 << 1;
        QTest::newRow(qPrintable(b + ": no VAT, a line already under the number")) << b << "0"
                                                                                   << "5.00"
                                                                                   << "" << 1 << 1;
    }
}

// After Save the form shows the new document exactly as a fresh read of the database shows it:
// header boxes, customer, lines, totals, list position and buttons (the big total apart: the save
// shows the amount due there).
void TestMobile::savedHeaderShowsAsStored()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(QString, deposit);
    QFETCH(QString, remark);
    QFETCH(int, strayLines);
    QFETCH(int, saves);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '%1'").arg(haveVat)));
    // The fifth character tells the series apart, 2 with VAT and 1 without. The number is worked
    // out before the form exists because the stray lines must be stored under it in advance.
    const QString first = haveVat == QLatin1String("1") ? QStringLiteral("IVAA2000001") : QStringLiteral("IVAA1000001");
    // Stores lines under the number the coming save will receive, so the new document has to show
    // them at once. The price follows from the other fields: 2 times 12.5 is 25, less 10 percent
    // is 22.5. The loop index makes the product codes P0 and P1.
    for (int i = 0; i < strayLines; ++i)
        QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, "
                                      "discount, tax_rate, price) values ('%1', 'P%2', 'stray', 2, 'ea', 12.5, 10, 7, "
                                      "22.5)")
                           .arg(first)
                           .arg(i)));
    setup(t);
    DocumentKind = 1;
    ScriptedPrompt prompt;
    prompt.answerText(QStringLiteral("000001"));
    auto *f = new Tmobile;
    f->show();
    // The same form object runs through all the saves, so values left over from the first document
    // would show up in the second.
    for (int i = 0; i < saves; ++i) {
        w<QPushButton>(f, "SpeedButton1")->click();
        enter(f, "Edit2", QStringLiteral("00012"));
        // The remark and deposit go in after the customer, so that whatever the customer lookup
        // fills in cannot overwrite them.
        w<QLineEdit>(f, "Edit21")->setText(remark);
        w<QLineEdit>(f, "Edit16")->setText(deposit);
        w<QPushButton>(f, "Button88")->click();
        QCOMPARE(f->DocumentEditMode(), QStringLiteral("normal"));
    }
    const QString number = w<QLineEdit>(f, "DBEdit2")->text();
    // The last digit is swapped for the count of saves: the first ten characters of IVAA2000001
    // are IVAA200000, and two saves give IVAA2000002. This holds for up to nine saves.
    QCOMPARE(number, saves == 1 ? first : first.left(10) + QString::number(saves));
    // Checked before the reread, because it is the save that puts the amount due into both places.
    QCOMPARE(w<QLabel>(f, "Panel3")->text(), w<QLabel>(f, "Label50")->text());
    QCOMPARE(w<QTableView>(f, "DBGrid2")->model()->rowCount(), saves == 1 ? strayLines : 0);
    // The snapshot must be taken before Button22Click, which replaces what the save left on the
    // form. The number is compared first, so that a reread landing on another document is reported
    // as that and not as a long list of differences.
    const QStringList afterSave = shown(f);
    f->Button22Click(); // the shown document read again from the database
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), number);
    QCOMPARE(afterSave, shown(f));
    f->close();
    delete f;
}

void TestMobile::lineSaveKeepsBillDiscount_data()
{
    // Borrows the rows of the end-to-end test, which hold only the backend column. A column added
    // there would reach this test as well.
    saleEndToEnd_data();
}

// A delivery order with a bill discount: saving a line rewrites the header totals with the
// discount the user typed, not without it.
void TestMobile::lineSaveKeepsBillDiscount()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '0';")));
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("1"),
                                                           QStringLiteral("0"), {"10", "9", "8", "7", "6"})));
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("P1"), QString(), QStringLiteral("10"))}));
    setup(t);
    DocumentKind = 1;
    ScriptedPrompt prompt;
    prompt.answerText(QStringLiteral("000001"));
    auto *f = new Tmobile;
    f->show();
    QCOMPARE(f->kind(), 1);
    w<QPushButton>(f, "SpeedButton1")->click();
    enter(f, "Edit2", QStringLiteral("00012"));
    w<QPushButton>(f, "Button88")->click();
    // The number is read only after the save, when it has replaced the temporary one. It is the
    // key for the header loads below, so the next check stops the test if the save did not go
    // through.
    const QString number = w<QLineEdit>(f, "DBEdit2")->text();
    QVERIFY(!number.startsWith(QLatin1String("TEMP")));

    // Adds one line of P1 at price 10. The product must be picked before quantity and price are
    // set, because the pick fills both boxes itself and would overwrite them. The stock of 10
    // covers the two calls, which take 2 and 3.
    auto addLine = [&](const char *qty) {
        w<QPushButton>(f, "BitBtn1")->click();
        enter(f, "MaskEdit1", QStringLiteral("P1"));
        w<QLineEdit>(f, "Edit5")->setText(QLatin1String(qty));
        w<QLineEdit>(f, "Edit10")->setText(QStringLiteral("10"));
        w<QPushButton>(f, "Button2")->click();
        QCOMPARE(f->DocumentLineMode(), QStringLiteral("normal"));
    };
    addLine("2");
    // The bill discount is typed while the header is changed, and saved with it.
    w<QPushButton>(f, "SpeedButton4")->click();
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("edit"));
    // Saved without leaving the box, "1,5" is still no discount of 15 or of 0: refused.
    w<QLineEdit>(f, "Edit8")->setText(QStringLiteral("1,5"));
    w<QPushButton>(f, "Button88")->click();
    QCOMPARE(prompt.messages().last(), SalesMsg::dataError());
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("edit"));
    // The refused text does not stay in the box: it goes back to 0.00, the discount stored so far,
    // and the form remains in edit mode for another try.
    QCOMPARE(w<QLineEdit>(f, "Edit8")->text(), QStringLiteral("0.00"));
    QCOMPARE(DocumentHeaderStore::load(t.db(), 1, number)->discount, Money());
    w<QLineEdit>(f, "Edit8")->setText(QStringLiteral("5"));
    // setText and a click from code do not move the focus, so the handler for leaving the box is
    // called directly. This is the ordinary path, in contrast to the save above that skipped it.
    f->Edit8Exit();
    w<QPushButton>(f, "Button88")->click();
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("normal"));
    QCOMPARE(DocumentHeaderStore::load(t.db(), 1, number)->discount.toString(2), QStringLiteral("5.00"));
    // This line is what the test is about. The lines now come to 20 plus 30, and the discount of 5
    // must survive, giving 45.00. Totals rewritten without it would give 50.00.
    addLine("3");
    const auto h = DocumentHeaderStore::load(t.db(), 1, number);
    QVERIFY(h);
    QCOMPARE(h->discount.toString(2), QStringLiteral("5.00"));
    QCOMPARE(h->sum_total.toString(2), QStringLiteral("45.00"));
    QCOMPARE(w<QLabel>(f, "Label50")->text(), QStringLiteral("45.00"));
    f->close();
}

void TestMobile::pickOffersLevelOnePrice_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("qty");   // typed into the quantity box after the pick; empty: none
    QTest::addColumn<QString>("price"); // the unit-price box
    for (const QString &b : TestDb::backends()) {
        // newRow returns a reference to an object that cannot be copied, and a lambda with a
        // deduced return type would try to return a copy. Returning the address avoids this, and
        // the callers dereference it before streaming values in.
        auto row = [&](const char *n) {
            return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(n)));
        };
        *row("priced by grade, customer without grade") << b << "G"
                                                        << ""
                                                        << "20.00";
        *row("other price type") << b << "X"
                                 << ""
                                 << "70.00";
        *row("quantity below the first threshold") << b << "Q"
                                                   << "0.5"
                                                   << "10.00";
        *row("quantity at level 2") << b << "Q"
                                    << "6"
                                    << "9.00";
    }
}

// A sale to a customer without a grade: the product pick and the quantity box never offer 0.00
// for a priced product.
void TestMobile::pickOffersLevelOnePrice()
{
    QFETCH(QString, backend);
    QFETCH(QString, product);
    QFETCH(QString, qty);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    // No grade is given for this customer. Product G is priced by grade, so the form has no level
    // to choose by and must fall back to level one, 20.00.
    QVERIFY(Build::addCustomer(
        t.db(),
        {.no = "00013", .name = "ร้านใหม่", .card = "1234567890123", .attn = "HQ", .term = "30 ว.", .discount = "0"}));
    // The third argument is the price type, and the three products differ in it: Q with 0 is
    // priced by quantity, G with 1 by customer grade, and X with 2 stands for another type.
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("Q"), QStringLiteral("0"),
                                                           QStringLiteral("0"), {"10", "9", "8", "7", "6"})));
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("G"), QStringLiteral("0"),
                                                           QStringLiteral("1"), {"20", "19", "18", "17", "16"})));
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("X"), QStringLiteral("0"),
                                                           QStringLiteral("2"), {"70", "69", "68", "67", "66"})));
    setup(t);
    DocumentKind = 1;
    ScriptedPrompt prompt;
    prompt.answerText(QStringLiteral("000001"));
    auto *f = new Tmobile;
    f->show();
    w<QPushButton>(f, "SpeedButton1")->click();
    enter(f, "Edit2", QStringLiteral("00013"));
    // Confirms the starting condition: with a grade in this box the grade row would no longer test
    // the fallback.
    QCOMPARE(w<QLineEdit>(f, "Edit20")->text().trimmed(), QString());
    w<QPushButton>(f, "Button88")->click();
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("normal"));
    w<QPushButton>(f, "BitBtn1")->click();
    enter(f, "MaskEdit1", product);
    // An empty quantity means that the price offered by the pick itself is checked. Otherwise
    // leaving the quantity box must price again: 0.5 lies below the first threshold and still gets
    // level one, 10.00, while 6 gets level two, 9.00.
    if (!qty.isEmpty()) {
        w<QLineEdit>(f, "Edit5")->setText(qty);
        f->Edit5Exit();
    }
    QTEST(w<QLineEdit>(f, "Edit10")->text(), "price");
    f->close();
}

void TestMobile::lotBoxRereadsProduct_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("cost");      // purchase-price box
    QTest::addColumn<QString>("remaining"); // remaining box
    QTest::addColumn<QString>("price");     // unit-price box
    // The values show where each figure comes from. L2 costs 20 less 10 percent, so 18.00. Without
    // a lot the cost is the plain mean of the two receipts, (5 + 18) / 2 = 11.50, not weighted by
    // their 4 and 2 pieces, while the remaining quantity is their sum, 6.00. L9 has no receipt, so
    // cost and stock are zero and the price is the product's own 50.00.
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *n) {
            return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(n)));
        };
        *row("lot with one receipt") << b << "L1"
                                     << "5.00"
                                     << "5.00"
                                     << "31.00";
        *row("lot bought at a discount") << b << "L2"
                                         << "18.00"
                                         << "3.00"
                                         << "60.00";
        *row("no lot: mean of the receipts without lot") << b << ""
                                                         << "11.50"
                                                         << "6.00"
                                                         << "40.00";
        *row("lot never received") << b << "L9"
                                   << "0.00"
                                   << "0.00"
                                   << "50.00";
    }
}

// Enter in the lot box reads the picked product again for that lot; a line saved then carries
// the lot and its purchase price.
void TestMobile::lotBoxRereadsProduct()
{
    QFETCH(QString, backend);
    QFETCH(QString, lot);
    QFETCH(QString, remaining);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("S"), QStringLiteral("1"),
                                                           QStringLiteral("0"), {"50", "49", "48", "47", "46"})));
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("S"), QStringLiteral("L1"),
                                                             QStringLiteral("5"), {"31", "30", "29", "28", "27"})}));
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("S"), QString(), QStringLiteral("4"))}));
    // These receipt lines are written in SQL to control cost, discount and selling price together.
    // The template is used twice: lot L2 with 3 pieces to sell at 60, and no lot with 2 pieces to
    // sell at 40.
    const QString received = QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, "
                                            "discount, stk_post, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) "
                                            "values ('RCAA3000002', 'S', '%1', %2, 20, 10, 2, %3, 0, 0, 0, 0)");
    QVERIFY(t.exec(received.arg(QStringLiteral("L2"), QStringLiteral("3"), QStringLiteral("60"))));
    QVERIFY(t.exec(received.arg(QString(), QStringLiteral("2"), QStringLiteral("40"))));
    setup(t);
    DocumentKind = 1;
    ScriptedPrompt prompt;
    prompt.answerText(QStringLiteral("000001"));
    auto *f = new Tmobile;
    f->show();
    w<QPushButton>(f, "SpeedButton1")->click();
    enter(f, "Edit2", QStringLiteral("00012"));
    w<QPushButton>(f, "Button88")->click();
    const QString number = f->DocNumber();
    w<QPushButton>(f, "BitBtn1")->click();
    enter(f, "MaskEdit1", QStringLiteral("S"));
    // The product must be picked first, since the lot box only reads again what is already picked.
    // For the row without a lot this presses Return in an empty box, which must count as a request
    // for stock without lot.
    enter(f, "DBEdit17", lot);
    QTEST(w<QLineEdit>(f, "DBEdit19")->text(), "cost");
    QTEST(w<QLineEdit>(f, "Edit1")->text(), "remaining");
    QTEST(w<QLineEdit>(f, "Edit10")->text(), "price");
    QCOMPARE(w<QLineEdit>(f, "Edit5")->text(), QStringLiteral("1.00"));
    // Asks the form for its focus child and not the application, because the application reports a
    // focus widget only while a window is active, which a test run cannot count on.
    QCOMPARE(f->focusWidget(), w<QLineEdit>(f, "Edit5"));

    w<QPushButton>(f, "Button2")->click();
    Query q(t.db(), QStringLiteral("select attrib, s_price, unit_price from invoice1 where inv_no = :n"));
    q.bind(QStringLiteral(":n"), number);
    QVERIFY(q.exec());
    // The quantity stands at 1.00, so a lot with less than one piece left must be refused and no
    // line stored. Only L9 takes this branch. The other lots must store the lot, its cost and its
    // price exactly as the boxes showed them.
    if (Money::fromString(remaining) < Money::fromInt(1)) {
        QCOMPARE(prompt.messages().last(), SalesMsg::notEnough());
        QVERIFY(!q.next());
    } else {
        QVERIFY(q.next());
        QCOMPARE(q.text(0).trimmed(), lot);
        // Going through Money with two decimals makes the check independent of how a backend
        // returns the number, for instance 18 or 18.0000.
        QTEST(Money::fromVariant(q.value(1)).toString(2), "cost");
        QTEST(Money::fromVariant(q.value(2)).toString(2), "price");
    }
    f->close();
}

void TestMobile::searchByAmount_data()
{
    addBackendRows();
}

// The amount typed to search by follows the rule of every number box: grouped by three it finds
// the document, "1,5" is no amount of 15 and is refused with the message.
void TestMobile::searchByAmount()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '1'")));
    // The amount 15 is there as a trap: if the comma in 1,5 were simply dropped, the search would
    // find IVAA2000004 and the grid would change.
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, cust_no, sum_total, inv_date) values "
                                  "('IVAA2000003', '0', 1250.5, '01/07/2567'), "
                                  "('IVAA2000004', '0', 15, '01/07/2567')")));
    setup(t);
    DocumentKind = 1;
    ScriptedPrompt prompt;
    auto *f = new Tmobile;
    f->show();
    QCOMPARE(f->kind(), 2);
    // The choice with id 4 makes the search go by amount. It is clicked before the grid's model is
    // fetched, and that same model object is then watched through all the searches.
    f->findChild<QButtonGroup *>(QStringLiteral("RadioGroup3"))->button(4)->click();
    auto *found = qobject_cast<QSqlQueryModel *>(w<QTableView>(f, "DBGrid4")->model());
    QVERIFY(found);
    w<QLineEdit>(f, "Edit15")->setText(QStringLiteral("1,250.50"));
    w<QPushButton>(f, "Button25")->click();
    QCOMPARE(prompt.messages(), QStringList{});
    QCOMPARE(found->rowCount(), 1);
    QCOMPARE(found->index(0, 0).data().toString(), QStringLiteral("IVAA2000003"));
    for (const char *typed : {"1,5", "1 5"}) {
        w<QLineEdit>(f, "Edit15")->setText(QLatin1String(typed));
        w<QPushButton>(f, "Button25")->click();
        QCOMPARE(prompt.messages().last(), QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
        // A refused search must leave the earlier result in the grid, so the first row is still
        // the document found by 1,250.50.
        QCOMPARE(found->index(0, 0).data().toString(), QStringLiteral("IVAA2000003"));
    }
    // One message for each of the two refused inputs. Checking only the last message could not
    // tell a new one from the one before it.
    QCOMPARE(prompt.messages().size(), 2);
    f->close();
}

// Supplies main() with the application object that widgets need, then runs the slots. The moc
// include has to follow because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestMobile)
#include "tst_mobile.moc"
