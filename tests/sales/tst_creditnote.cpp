// Credit notes: totals, the header save of kind 0, credit lines with their quantity checks, the
// carry-forward and what the print button hands over; and the window driven by its buttons.

#include "core/clock.h"
#include "core/documentnumbering.h"
#include "core/pagedsqlmodel.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "helper_salesfixture.h"
#include "platform/db/query.h"
#include "sales/ccreditnote1.h"
#include "sales/creditnote.h"
#include "sales/headersave.h"
#include "sales/salesmessages.h"
#include "support/builders.h"
#include "support/faultinjection.h"
#include "support/namedchild.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace
{

// Amounts are written as text, so that a value like -12.60 never passes through a binary
// floating-point number.
Money m(const char *s)
{
    return Money::fromString(QLatin1String(s));
}

// Reads a single value as text, which is enough for counts, document numbers and columns joined
// with '|'.
QString one(const QSqlDatabase &db, const QString &sql)
{
    return Build::scalar(db, sql);
}

// Tax invoice IVAA2000001 of customer 00012: P1 5 at 100.00 (500.00) and, when asked, P2 3 at 50.00.
bool taxInvoice(const QSqlDatabase &db, const QString &no = QStringLiteral("IVAA2000001"), bool second = false)
{
    // The line amount is given and not calculated, so it has to agree with quantity and price: 5 x
    // 100 = 500 here and 3 x 50 = 150 below.
    QList<Build::SaleLine> lines = {{.code = "P1",
                                     .name = "สินค้า P1",
                                     .qty = "5",
                                     .unit = "ชิ้น",
                                     .price = "100",
                                     .discount = "0",
                                     .amount = "500",
                                     .attrib = ""}};
    if (second)
        lines << Build::SaleLine{.code = "P2",
                                 .name = "สินค้า P2",
                                 .qty = "3",
                                 .unit = "ชิ้น",
                                 .price = "50",
                                 .discount = "0",
                                 .amount = "150",
                                 .attrib = ""};
    return Build::saleWithLines(db, {.no = no, .kind = 2, .custNo = "00012"}, lines);
}

// A stored credit note header (no lines) of customer 00012.
bool creditHeader(const QSqlDatabase &db, const QString &no = QStringLiteral("IVAA2000002"))
{
    // Type 0 marks the row as a credit note, and the totals start at 0. Its date, 20/03/2568,
    // differs from the 05/03/2568 expected on a credit line, so a test can tell which date was
    // copied.
    Query q(db, QStringLiteral(
                    "insert into invoice (inv_no, inv_type, inv_date, cust_no, cust_name, tax_rate, total, "
                    "tax, sum_total, discount) values (:no, '0', '20/03/2568', '00012', 'ร้านดี', 7, 0, 0, 0, 0)"));
    q.bind(QStringLiteral(":no"), no);
    return q.exec();
}

// Input as the boxes would give it, all texts. The old value 500.00 and the price 100.00 match the
// P1 line of taxInvoice. The mode is left at its default, and a test that edits a line sets it
// with the line's id.
CreditLineInput lineInput(const QString &note, const QString &ref, const QString &credited,
                          const QString &proNo = QStringLiteral("P1"))
{
    CreditLineInput in;
    in.creditNoteNo = note;
    in.officeCode = QStringLiteral("000");
    in.refNo = ref;
    in.proNo = proNo;
    in.oldValueText = QStringLiteral("500.00");
    in.creditedText = credited;
    in.unitPriceText = QStringLiteral("100.00");
    in.discountText = QStringLiteral("0");
    return in;
}

// Builds customer and salesperson, then the products, then a receipt of 20 pieces each. The &&
// chain stops at the first step that fails, so the caller's QVERIFY reports it before a test goes
// on with half a shop.
bool seedShop(const QSqlDatabase &db)
{
    return SalesFixture::seed(db) &&
           Build::addProduct(db, Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("0"),
                                                      {"100", "0", "0", "0", "0"})) &&
           Build::addProduct(db, Build::pricedProduct(QStringLiteral("P2"), QStringLiteral("1"), QStringLiteral("0"),
                                                      {"50", "0", "0", "0", "0"})) &&
           Build::receiptWithLines(db, {Build::received(QStringLiteral("P1"), QString(), QStringLiteral("20")),
                                        Build::received(QStringLiteral("P2"), QString(), QStringLiteral("20"))});
}

// Enters text in the box with this object name through key events, so that the window reacts as it
// does to a user, which setText would not bring about.
void type(QWidget *f, const char *box, const QString &text, bool enter = true)
{
    QLineEdit *e = w<QLineEdit>(f, box);
    e->setFocus();
    // An empty text leaves the content alone and just sends Return. That confirms a box which was
    // filled with setText before.
    if (!text.isEmpty()) {
        // Selecting everything first makes the typed text replace the old content instead of being
        // added to it.
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    if (enter)
        QTest::keyClick(e, Qt::Key_Return);
}

} // namespace

// The _data slots supply the rows for the slots they are named after. The tests for window and
// data share this class, and each opens a database of its own per row.
class TestCreditNote : public QObject
{
    Q_OBJECT
private slots:
    void pickAllListsTheSeries_data();
    void pickAllListsTheSeries();
    // Runs before each row. It sets the language again because headerSave changes it, and the
    // message texts depend on it.
    void init()
    {
        signIn();
        UiLanguage = QStringLiteral("0");
    }
    void totals_data();
    void totals();
    void oldValueOncePerDocument_data();
    void oldValueOncePerDocument();
    void headerSave_data();
    void headerSave();
    void taxInvoiceThenCreditNote_data();
    void taxInvoiceThenCreditNote();
    void lastCounterRefused_data();
    void lastCounterRefused();
    void creditLine_data();
    void creditLine();
    void refusals_data();
    void refusals();
    void lineSaveFaults_data();
    void lineSaveFaults();
    void deleteOfTaxInvoiceRefused_data();
    void deleteOfTaxInvoiceRefused();
    void carryForward_data();
    void carryForward();
    void carryForwardFaults_data();
    void carryForwardFaults();
    void printRequest_data();
    void printRequest();
    void windowByKeyboard_data();
    void windowByKeyboard();
};

void TestCreditNote::pickAllListsTheSeries_data()
{
    addBackendRows();
}

// "ดูทั้งหมด": every line of the series and no other, in line order, with its invoice's date; the
// count read from the number index alone agrees with the rows read.
void TestCreditNote::pickAllListsTheSeries()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // Customer, products and stock have to exist before the sales below are stored.
    QVERIFY(seedShop(t.db()));
    // Series IVAA2 between neighbours that share its first letters.
    QVERIFY(taxInvoice(t.db(), QStringLiteral("IVAA1000001"), true));
    // Adds two lines, P1 and P2. IVAA2999999 follows after a line of another series, so the
    // expected order also shows that the foreign line in between is skipped.
    QVERIFY(taxInvoice(t.db(), QStringLiteral("IVAA2000001"), true));
    QVERIFY(taxInvoice(t.db(), QStringLiteral("IVAA3000001")));
    QVERIFY(taxInvoice(t.db(), QStringLiteral("IVAA2999999")));
    QVERIFY(taxInvoice(t.db(), QStringLiteral("IVAB2000001")));
    // Changes the date in the invoice row alone, so the value checked at the end shows that the
    // list takes the date from there.
    QVERIFY(t.exec(QStringLiteral("update invoice set inv_date = '03/02/2568' where inv_no = 'IVAA2999999'")));
    // This local model hides the helper function m, which cannot be called in this test.
    PagedSqlModel m(t.db(), Dialect::of(t.db()), CreditNoteLines::pickTable(t.db(), QStringLiteral("IVAA2")),
                    QStringLiteral("auto"), CreditNoteLines::pickColumns());
    // Has to be set before reload, so that the row count checked next comes from this source.
    m.setCountSource(CreditNoteLines::pickCountSource(t.db(), QStringLiteral("IVAA2")));
    m.reload();
    // Seven lines are stored and three belong to the series: two of IVAA2000001 and one of
    // IVAA2999999.
    QCOMPARE(m.rowCount(), 3);
    QStringList got;
    for (int r = 0; r < m.rowCount(); ++r)
        got << m.valueAt(r, QStringLiteral("inv_no")).toString() + u' ' +
                   m.valueAt(r, QStringLiteral("pro_no")).toString();
    QCOMPARE(got, (QStringList{"IVAA2000001 P1", "IVAA2000001 P2", "IVAA2999999 P1"}));
    QCOMPARE(m.valueAt(2, QStringLiteral("inv_date")).toString(), QStringLiteral("03/02/2568"));
}

void TestCreditNote::totals_data()
{
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<Money>("credit");
    QTest::addColumn<Money>("vat");
    QTest::addColumn<Money>("grand");
    QTest::addColumn<Money>("trueValue");
    // The line is -2 x 100 = -200, less 10 % = -180. With VAT on top, 7 % of it is -12.60 and the
    // grand total -192.60.
    QTest::newRow("VAT on top") << "0" << m("-180") << m("-12.60") << m("-192.60") << m("320");
    // Here -180 already includes VAT: -180 / 1.07 rounds to -168.22, and the rest, -11.78, is VAT.
    // The true value is still 500 - 180 = 320: it is taken from the line amount and not from the
    // value without VAT.
    QTest::newRow("VAT inside") << "1" << m("-168.22") << m("-11.78") << m("-180") << m("320");
    QTest::newRow("no VAT type") << "2" << m("-180") << m("0") << m("-180") << m("320");
}

// 2 at 100.00 less 10 % on a 7 % line, against an old value of 500.00.
void TestCreditNote::totals()
{
    QFETCH(QString, typeVat);
    // A pure calculation without a database. The line holds quantity, unit price, discount percent
    // and tax rate in this order, and the old value is passed separately.
    const CreditNoteTotals t =
        RecalculateCreditNoteTotals::compute(typeVat, {{m("-2"), m("100"), m("10"), m("7")}}, m("500"));
    QTEST(t.creditValue, "credit");
    QTEST(t.vat, "vat");
    QTEST(t.grand, "grand");
    QTEST(t.trueValue, "trueValue");
    QCOMPARE(t.oldValue, m("500"));
}

void TestCreditNote::oldValueOncePerDocument_data()
{
    addBackendRows();
}

// Lines referring to sale A, sale B and sale A again count A's and B's amounts once each.
void TestCreditNote::oldValueOncePerDocument()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(taxInvoice(db, QStringLiteral("IVAA2000001"), true)); // 500 + 150
    QVERIFY(taxInvoice(db, QStringLiteral("IVAA2000003")));       // 500
    QVERIFY(creditHeader(db));
    // Three lines of -1 x 100 but only two different sales. The old value is 650 + 500 = 1150.
    // Counting per line would add the first sale twice and give 1800.
    for (const char *ref : {"IVAA2000001", "IVAA2000003", "IVAA2000001"})
        QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, inv_ref, pro_no, pro_qty, unit_price, discount, "
                                      "price, tax_rate, stk_post) values ('IVAA2000002', '%1', 'P1', -1, 100, 0, "
                                      "-100, 7, 1)")
                           .arg(QLatin1String(ref))));
    const auto r = RecalculateCreditNoteTotals::read(db, QStringLiteral("IVAA2000002"), QStringLiteral("0"));
    // The result is optional, so it is checked before it is dereferenced.
    QVERIFY(r);
    QCOMPARE(r->oldValue, m("1150"));
    // Unlike the old value, the credit counts all three lines: -300, with 7 % VAT of -21, which
    // leaves 1150 - 300 = 850.
    QCOMPARE(r->creditValue, m("-300"));
    QCOMPARE(r->trueValue, m("850"));
    QCOMPARE(r->vat, m("-21"));
}

void TestCreditNote::headerSave_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("fgOk");
    for (const QString &b : TestDb::backends()) {
        // 15 January plus 30 days is 14 February. The key follows the due date and not the
        // document date: "0", "68", "02", series 2 and customer 00012 give 06802200012.
        backendRow(b, "30 days") << b << "0"
                                 << "15/01/2568"
                                 << "30 ว." << QStringList() << "14/02/2568"
                                 << "06802200012" << 0;
        // A cash document is due on its own date, so the key has month 01, and fgOk is 1 from the
        // start.
        backendRow(b, "English cash") << b << "1"
                                      << "15/01/2568"
                                      << "Cash" << QStringList() << "15/01/2568"
                                      << "06801200012" << 1;
        // A refused row has no due date, key or status to compare, since the test returns before
        // it uses those columns.
        backendRow(b, "1 day refused") << b << "0"
                                       << "15/01/2568"
                                       << "1 ว." << QStringList{QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้")}
                                       << ""
                                       << "" << 0;
        // UiLanguage "2": the Thai wording rather than a silent stop.
        backendRow(b, "language 2 bad date") << b << "2"
                                             << "32/01/2568"
                                             << "30 ว." << QStringList{QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ...")} << ""
                                             << "" << 0;
    }
}

void TestCreditNote::headerSave()
{
    QFETCH(QString, backend);
    QFETCH(QString, language);
    QFETCH(QStringList, messages);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(SalesFixture::seed(db));
    // The counter stands at 41, so a successful save must take 42 and a refused one must leave it
    // alone.
    QVERIFY(DocumentNumbering::store(db, 0, QStringLiteral("IVAA2000041")));
    // Set after init, which has put the language back to "0" for this row.
    UiLanguage = language;
    QFETCH(QString, date);
    QFETCH(QString, term);
    HeaderSaveInput in = SalesFixture::headerInput(0, date, term);
    in.customerBirth = QStringLiteral("01/02/2520");
    in.customerDiscount = m("5");
    in.officeCode = QStringLiteral("001");
    const HeaderSave::Result r = HeaderSave::save(db, in);
    QCOMPARE(r.messages, messages);
    // A refusal must have no side effects: no invoice row, and the number is not used up.
    if (!messages.isEmpty()) {
        QCOMPARE(int(r.status), int(HeaderSave::Status::Refused));
        QCOMPARE(one(db, QStringLiteral("select count(*) from invoice")), QStringLiteral("0"));
        QCOMPARE(one(db, QStringLiteral("select que_inv_v from que")), QStringLiteral("IVAA2000041"));
        return;
    }
    QCOMPARE(int(r.status), int(HeaderSave::Status::Ok));
    QCOMPARE(r.saved.inv_no, QStringLiteral("IVAA2000042"));
    // Joins the columns into one text, so a single comparison covers them. The S01 at the end
    // shows that the salesperson's name from the input was resolved to the staff number.
    const QString row = one(db, QStringLiteral("select inv_type || '|' || due_date || '|' || p_bill || '|' || fg_ok || "
                                               "'|' || cust_birth || '|' || of_no || '|' || sale_no from invoice"));
    QFETCH(QString, due);
    QFETCH(QString, key);
    QFETCH(int, fgOk);
    // The first arg call fills %1 and %2 together, and the second one fills %3. The "30 days" row
    // gives 0|14/02/2568|06802200012|0|01/02/2520|001|S01.
    QCOMPARE(row, QStringLiteral("0|%1|%2|%3|01/02/2520|001|S01").arg(due, key).arg(fgOk));
    // Numbers are compared as Money, so it does not matter whether a backend returns 7 or 7.00 as
    // text.
    QCOMPARE(Money::fromString(one(db, QStringLiteral("select tax_rate from invoice"))), m("7"));
    QCOMPARE(Money::fromString(one(db, QStringLiteral("select cust_disc from invoice"))), m("5"));
    // A new header has no lines yet, so its total is 0.
    QCOMPARE(Money::fromString(one(db, QStringLiteral("select sum_total from invoice"))), Money());
    QCOMPARE(one(db, QStringLiteral("select que_inv_v from que")), QStringLiteral("IVAA2000042"));
}

void TestCreditNote::taxInvoiceThenCreditNote_data()
{
    addBackendRows();
}

void TestCreditNote::taxInvoiceThenCreditNote()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(SalesFixture::seed(db));
    HeaderSaveInput sale = SalesFixture::headerInput(2);
    // No number is stored in this database yet, so the input has to supply the counter at which
    // the series starts.
    sale.firstCounter = QStringLiteral("000001");
    const HeaderSave::Result a = HeaderSave::save(db, sale);
    QCOMPARE(int(a.status), int(HeaderSave::Status::Ok));
    // Without a first counter of its own, the credit note continues after the sale. Both kinds
    // draw from the same series, so the numbers are 1 and 2.
    const HeaderSave::Result b = HeaderSave::save(db, SalesFixture::headerInput(0));
    QCOMPARE(int(b.status), int(HeaderSave::Status::Ok));
    QCOMPARE(a.saved.inv_no, QStringLiteral("IVAA2000001"));
    QCOMPARE(b.saved.inv_no, QStringLiteral("IVAA2000002"));
    // Both documents are rows of the same table, and inv_type is what tells them apart.
    QCOMPARE(one(db, QStringLiteral("select inv_type from invoice where inv_no = 'IVAA2000002'")), QStringLiteral("0"));
    QCOMPARE(one(db, QStringLiteral("select inv_type from invoice where inv_no = 'IVAA2000001'")), QStringLiteral("2"));
}

void TestCreditNote::lastCounterRefused_data()
{
    addBackendRows();
}

// After 999999 there is no number: the save is refused and nothing is written.
void TestCreditNote::lastCounterRefused()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(SalesFixture::seed(db));
    // The six-digit counter is at its highest value, so the next save has nowhere to go.
    QVERIFY(DocumentNumbering::store(db, 0, QStringLiteral("IVAA2999999")));
    const HeaderSave::Result r = HeaderSave::save(db, SalesFixture::headerInput(0));
    QCOMPARE(int(r.status), int(HeaderSave::Status::NumberUnusable));
    // Compares the last message only, so others may come before it.
    QCOMPARE(r.messages.last(), CreditNoteMsg::numberUnusable());
    QCOMPARE(one(db, QStringLiteral("select count(*) from invoice")), QStringLiteral("0"));
    QCOMPARE(one(db, QStringLiteral("select que_inv_v from que")), QStringLiteral("IVAA2999999"));
}

void TestCreditNote::creditLine_data()
{
    addBackendRows();
}

// Crediting 2 of the 5 sold at 100.00 on a 7 % line; editing it keeps -2; stock rises by 2.
void TestCreditNote::creditLine()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(seedShop(db));
    QVERIFY(taxInvoice(db));
    QVERIFY(creditHeader(db));
    // Read after the sale and before the credit, so the rise by 2 below is the effect of the
    // credit line alone.
    const Money before = *StockBalance::remaining(db, QStringLiteral("P1"), QString());
    const CreditNoteLines::Result r =
        CreditNoteLines::save(db, lineInput(QStringLiteral("IVAA2000002"), QStringLiteral("IVAA2000001"), "2"));
    QVERIFY2(r.status == CreditNoteLines::Status::Ok, qPrintable(r.message + r.error));
    // The note holds a single line, so the query needs no line id. The lambda below puts the
    // column name in place of %1.
    const QString line = QStringLiteral("select %1 from invoice1 where inv_no = 'IVAA2000002'");
    auto money = [&](const char *c) { return Money::fromString(one(db, line.arg(QLatin1String(c)))); };
    // Credited quantities and amounts are stored as negatives: -2 x 100 = -200, 7 % of that is
    // -14, together -214. The sold quantity 5 and the old amount 500 stay positive.
    QCOMPARE(money("pro_qty"), m("-2"));
    QCOMPARE(money("pro_sale"), m("5"));
    QCOMPARE(money("price"), m("-200"));
    QCOMPARE(money("tax"), m("-14"));
    QCOMPARE(money("total"), m("-214"));
    QCOMPARE(money("old_total"), m("500"));
    QCOMPARE(money("stk_post"), m("1"));
    // The line carries 05/03/2568 in both inv_date and p_bill and not the 20/03/2568 of the credit
    // note that it belongs to.
    QCOMPARE(one(db, line.arg(QStringLiteral("inv_ref || '|' || inv_date || '|' || cust_no || '|' || p_bill"))),
             QStringLiteral("IVAA2000001|05/03/2568|00012|05/03/2568"));
    const QString head = QStringLiteral("select %1 from invoice where inv_no = 'IVAA2000002'");
    // Saving a line also recalculates the header in the database, and the result returned to the
    // caller must show the same grand total.
    QCOMPARE(Money::fromString(one(db, head.arg(QStringLiteral("total")))), m("-200"));
    QCOMPARE(Money::fromString(one(db, head.arg(QStringLiteral("tax")))), m("-14"));
    QCOMPARE(Money::fromString(one(db, head.arg(QStringLiteral("sum_total")))), m("-214"));
    QCOMPARE(r.totals.grand, m("-214"));
    QCOMPARE(*StockBalance::remaining(db, QStringLiteral("P1"), QString()), before + m("2"));

    // The edited line is left out of what was credited before: 2 again is within the 5 sold.
    CreditLineInput edit = lineInput(QStringLiteral("IVAA2000002"), QStringLiteral("IVAA2000001"), "2");
    edit.mode = EditMode::Edit;
    // The id returned by the first save tells the edit which line to replace. Afterwards there is
    // still one line with -2, neither a second line nor -4.
    edit.editedAuto = r.autoId;
    const CreditNoteLines::Result e = CreditNoteLines::save(db, edit);
    QVERIFY2(e.status == CreditNoteLines::Status::Ok, qPrintable(e.message + e.error));
    QCOMPARE(money("pro_qty"), m("-2"));
    QCOMPARE(one(db, QStringLiteral("select count(*) from invoice1 where inv_no = 'IVAA2000002'")),
             QStringLiteral("1"));
    // Seen from a new credit note, 5 sold less the 2 credited leaves 3.
    const auto q = CreditNoteLines::creditable(db, QStringLiteral("IVAA2000001"), QStringLiteral("P1"), QString(), 0);
    QCOMPARE(q->remaining(), m("3"));
}

void TestCreditNote::refusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("oldValue");
    QTest::addColumn<QString>("credited");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    using S = CreditNoteLines::Status;
    const QString notANumber = QStringLiteral("ไม่ใช่ตัวเลข...");
    for (const QString &b : TestDb::backends()) {
        // Adds a row and turns the status into an int, because the column is declared as int.
        auto row = [&](const char *name, const char *note, const char *oldValue, const char *credited,
                       const char *unitPrice, S status, const QString &message) {
            backendRow(b, name) << b << note << oldValue << credited << unitPrice << int(status) << message;
        };
        // 2 are already credited by another credit note: 3 remain.
        row("over the remainder", "IVAA2000002", "500", "4", "100.00", S::QuantityRefused,
            CreditNoteMsg::quantityRefused(m("3")));
        // The refusal names what could still be credited, 5 - 2 = 3. Zero and negative quantities
        // get the same message as one that is too large.
        row("zero", "IVAA2000002", "500", "0", "100.00", S::QuantityRefused, CreditNoteMsg::quantityRefused(m("3")));
        row("negative", "IVAA2000002", "500", "-1", "100.00", S::QuantityRefused,
            CreditNoteMsg::quantityRefused(m("3")));
        // The number passed as the credit note is that of the sale itself. The quantity of 1 would
        // be allowed, so it is the kind of document that causes the refusal.
        row("a tax invoice shown", "IVAA2000001", "500", "1", "100.00", S::NotCreditNote,
            CreditNoteMsg::notCreditNote());
        // Trailing letters make the whole text invalid. It is not read as 2.
        row("not a number", "IVAA2000002", "500", "2x", "100.00", S::NotANumber, notANumber);
        // An empty old value has its own status and message, apart from one that cannot be read as
        // a number.
        row("no old value", "IVAA2000002", "", "1", "100.00", S::NoOldValue, QStringLiteral("ไม่มีข้อมูล มูลค่าเดิม..."));
        // A comma is no decimal point: "0,5" is not 5 pieces, "1,5" no price of 15.
        row("credited 0,5", "IVAA2000002", "500", "0,5", "100.00", S::NotANumber, notANumber);
        // A blank inside the number is refused too and not dropped, which would have made it 15.
        row("credited 1 5", "IVAA2000002", "500", "1 5", "100.00", S::NotANumber, notANumber);
        row("unit price 1,5", "IVAA2000002", "500", "1", "1,5", S::NotANumber, notANumber);
        row("old value 1,5", "IVAA2000002", "1,5", "1", "100.00", S::NotANumber, notANumber);
    }
}

void TestCreditNote::refusals()
{
    QFETCH(QString, backend);
    QFETCH(QString, note);
    QFETCH(QString, oldValue);
    QFETCH(QString, credited);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(seedShop(db));
    QVERIFY(taxInvoice(db));
    QVERIFY(creditHeader(db));
    // A second credit note, which takes 2 of the 5 pieces. Without it the quantity of 4 would be
    // within the limit.
    QVERIFY(creditHeader(db, QStringLiteral("IVAA2000003")));
    QVERIFY(CreditNoteLines::save(db, lineInput(QStringLiteral("IVAA2000003"), QStringLiteral("IVAA2000001"), "2"))
                .status == CreditNoteLines::Status::Ok);
    // Both values are read after that first credit has been saved, so any later difference comes
    // from the refused attempt.
    const QString lines = one(db, QStringLiteral("select count(*) from invoice1"));
    const QString heads = one(db, QStringLiteral("select sum(sum_total) from invoice"));
    CreditLineInput in = lineInput(note, QStringLiteral("IVAA2000001"), credited);
    in.oldValueText = oldValue;
    QFETCH(QString, unitPrice);
    // Replaces the valid price from lineInput with the one of this row.
    in.unitPriceText = unitPrice;
    const CreditNoteLines::Result r = CreditNoteLines::save(db, in);
    QTEST(int(r.status), "status");
    QTEST(r.message, "message");
    // The same queries on the same database must give the same texts, so they are compared without
    // conversion.
    QCOMPARE(one(db, QStringLiteral("select count(*) from invoice1")), lines);
    QCOMPARE(one(db, QStringLiteral("select sum(sum_total) from invoice")), heads);
}

void TestCreditNote::lineSaveFaults_data()
{
    addBackendRows();
}

// Whichever statement of a line save fails, neither the line nor the header totals change.
void TestCreditNote::lineSaveFaults()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(seedShop(db));
    QVERIFY(taxInvoice(db));
    QVERIFY(creditHeader(db));
    // Line count and quantity in one text. The coalesce is needed because the sum over no lines is
    // null, and joining a null would make the whole text null.
    const QString state = QStringLiteral("select count(*) || '|' || coalesce(sum(pro_qty), 0) from invoice1 where "
                                         "inv_no = 'IVAA2000002'");
    const QString head = QStringLiteral("select sum_total from invoice where inv_no = 'IVAA2000002'");
    const QString lines = one(db, state);
    const Money total = Money::fromString(one(db, head));
    TANDORO_SWEEP_FAULTS(
        [&] {
            return CreditNoteLines::save(
                       db, lineInput(QStringLiteral("IVAA2000002"), QStringLiteral("IVAA2000001"), QStringLiteral("2")))
                       .status == CreditNoteLines::Status::Ok;
        },
        [&](int position, bool saved) {
            // The attempt that goes through leaves the full result in the header, -200 - 14 =
            // -214. The return leaves the lambda, not the test.
            if (saved) {
                QCOMPARE(Money::fromString(one(db, head)), m("-214"));
                return;
            }
            // The message names the failing statement, because the same check runs for many
            // positions.
            QVERIFY2(one(db, state) == lines, qPrintable(QStringLiteral("statement %1").arg(position)));
            QCOMPARE(Money::fromString(one(db, head)), total);
        });
}

void TestCreditNote::deleteOfTaxInvoiceRefused_data()
{
    addBackendRows();
}

// A line of a tax invoice is not deleted from the credit-note window; a failed delete says so.
void TestCreditNote::deleteOfTaxInvoiceRefused()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(seedShop(db));
    QVERIFY(taxInvoice(db));
    QVERIFY(creditHeader(db));
    // The database holds just one line, the one of the sale, so the query needs no condition.
    const qint64 saleLine = one(db, QStringLiteral("select auto from invoice1")).toLongLong();
    // Refused because of the kind of the named document, although the line does belong to it.
    const auto r = CreditNoteLines::remove(db, QStringLiteral("IVAA2000001"), QStringLiteral("0"), saleLine);
    QCOMPARE(int(r.status), int(CreditNoteLines::Status::NotCreditNote));
    // The document is a credit note this time, but the line is not one of its own, so nothing can
    // be deleted and that is reported as a failure.
    const auto gone = CreditNoteLines::remove(db, QStringLiteral("IVAA2000002"), QStringLiteral("0"), saleLine);
    QCOMPARE(int(gone.status), int(CreditNoteLines::Status::Failed));
    QCOMPARE(gone.message, CreditNoteMsg::deleteFailed());
    QCOMPARE(one(db, QStringLiteral("select count(*) from invoice1")), QStringLiteral("1"));
}

namespace
{
// A tax invoice of three lines, 2, 5 and 1 pieces, ready to be carried forward.
bool threeLineInvoice(TestDb &t)
{
    // The amounts add up: 200 + 250 + 90 = 540, where 90 is 100 less 10 %, plus 37.80 VAT is
    // 577.80. The updates have no where clause, so this has to be the only sale in the database.
    // The counter is set to this sale's number, so the carried document becomes IVAA2000008.
    const QSqlDatabase db = t.db();
    return seedShop(db) &&
           Build::saleWithLines(db, {.no = "IVAA2000007", .kind = 2, .custNo = "00012"},
                                {{.code = "P1", .qty = "2", .price = "100", .discount = "0", .amount = "200"},
                                 {.code = "P2", .qty = "5", .price = "50", .discount = "0", .amount = "250"},
                                 {.code = "P1", .qty = "1", .price = "100", .discount = "10", .amount = "90"}}) &&
           t.exec(QStringLiteral("update invoice1 set tax = price * 0.07, total = price * 1.07, of_no = '000', "
                                 "inv_date = '05/03/2568', cust_no = '00012'")) &&
           t.exec(QStringLiteral("update invoice set total = 540, tax = 37.8, sum_total = 577.8, of_no = '000', "
                                 "cust_cre = 'Cash', due_date = '05/03/2568'")) &&
           DocumentNumbering::store(db, 0, QStringLiteral("IVAA2000007"));
}

// A carry-forward that should succeed. The current date is part of the input and not read from the
// clock, and the right to edit is granted. The refusal test changes just that flag.
CarryForwardInput carryInput()
{
    CarryForwardInput in;
    in.oldNumber = QStringLiteral("IVAA2000007");
    in.today = QStringLiteral("15/07/2567");
    in.termText = QStringLiteral("Cash");
    in.salesName = QStringLiteral("สมชาย");
    in.dueDateBox = QStringLiteral("05/03/2568");
    in.customerNo = QStringLiteral("00012");
    in.customerName = QStringLiteral("ร้านดี");
    in.mayEditSales = true;
    return in;
}

// Everything a carry-forward may change, as one text.
QString snapshot(const QSqlDatabase &db)
{
    // Amounts are written with two decimals and the rows are ordered, so two snapshots are equal
    // exactly when the stored values are.
    QStringList parts;
    Query q(db,
            QStringLiteral("select inv_no, inv_type, ref_order, total, tax, sum_total from invoice order by inv_no"));
    q.exec();
    while (q.next())
        parts << QStringList{q.text(0),
                             q.text(1),
                             q.text(2),
                             Money::fromVariant(q.value(3)).toString(2),
                             Money::fromVariant(q.value(4)).toString(2),
                             Money::fromVariant(q.value(5)).toString(2)}
                     .join(u',');
    Query l(db, QStringLiteral("select inv_no, pro_no, pro_qty, price, tax, total from invoice1 order by auto"));
    l.exec();
    while (l.next())
        parts << QStringList{l.text(0),
                             l.text(1),
                             Money::fromVariant(l.value(2)).toString(2),
                             Money::fromVariant(l.value(3)).toString(2),
                             Money::fromVariant(l.value(4)).toString(2),
                             Money::fromVariant(l.value(5)).toString(2)}
                     .join(u',');
    // The counter belongs to the snapshot, because a failed attempt must not use up a number
    // either.
    parts << one(db, QStringLiteral("select que_inv_v from que"));
    return parts.join(u'\n');
}
} // namespace

void TestCreditNote::carryForward_data()
{
    addBackendRows();
}

void TestCreditNote::carryForward()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(threeLineInvoice(t));
    // Stock of both products before the move. It has to be the same at the end.
    const Money p1 = *StockBalance::remaining(db, QStringLiteral("P1"), QString());
    const Money p2 = *StockBalance::remaining(db, QStringLiteral("P2"), QString());
    const QString before = snapshot(db);

    // The refusal is tried first on the same database. The equal snapshot shows that the
    // successful run below starts from untouched data.
    CarryForwardInput refused = carryInput();
    refused.mayEditSales = false;
    const auto no = DocumentCarryForward::run(db, refused);
    QCOMPARE(int(no.status), int(DocumentCarryForward::Status::NoRight));
    QCOMPARE(no.messages, QStringList{CreditNoteMsg::noEditRight()});
    QCOMPARE(snapshot(db), before);

    const auto r = DocumentCarryForward::run(db, carryInput());
    QVERIFY2(r.status == DocumentCarryForward::Status::Ok, qPrintable(r.messages.join(u'|') + r.error));
    // One after the stored IVAA2000007, and the counter must have moved on with it.
    QCOMPARE(r.newNumber, QStringLiteral("IVAA2000008"));
    QCOMPARE(one(db, QStringLiteral("select que_inv_v from que")), QStringLiteral("IVAA2000008"));
    // The new document is of type 0, points back to its source through ref_order, has the date
    // passed as today, and counts as settled because its term is cash.
    QCOMPARE(one(db, QStringLiteral("select inv_type || '|' || ref_order || '|' || inv_date || '|' || fg_ok || '|' || "
                                    "cust_cre from invoice where inv_no = 'IVAA2000008'")),
             QStringLiteral("0|IVAA2000007|15/07/2567|1|Cash"));
    const QString head = QStringLiteral("select %1 from invoice where inv_no = '%2'");
    // The parameter no hides the earlier result of the same name inside this lambda.
    auto money = [&](const char *c, const char *no) {
        return Money::fromString(one(db, head.arg(QLatin1String(c), QLatin1String(no))));
    };
    // The tax rate of the new header is 0 although its tax amount is carried over as it was.
    QCOMPARE(money("tax_rate", "IVAA2000008"), Money());
    QCOMPARE(money("total", "IVAA2000008"), m("540"));
    QCOMPARE(money("tax", "IVAA2000008"), m("37.80"));
    QCOMPARE(money("sum_total", "IVAA2000008"), m("577.80"));
    // The amounts move and are not copied: the old header ends at 0, so sums over both documents
    // still give 577.80.
    for (const char *c : {"total", "tax", "sum_total"})
        QCOMPARE(money(c, "IVAA2000007"), Money());
    // The new document's lines: the old quantities, its own date, customer and branch.
    QCOMPARE(one(db, QStringLiteral("select count(*) from invoice1 where inv_no = 'IVAA2000008' and inv_date = "
                                    "'15/07/2567' and cust_no = '00012' and of_no = '000'")),
             QStringLiteral("3"));
    // Reading in line order shows that the three lines were copied in their old sequence.
    QStringList qty;
    Query q(db, QStringLiteral("select pro_qty from invoice1 where inv_no = 'IVAA2000008' order by auto"));
    q.exec();
    while (q.next())
        qty << Money::fromVariant(q.value(0)).toString(0);
    QCOMPARE(qty, (QStringList{"2", "5", "1"}));
    // The old lines: every amount 0, tax and total included.
    QCOMPARE(one(db, QStringLiteral("select count(*) from invoice1 where inv_no = 'IVAA2000007' and pro_qty = 0 and "
                                    "price = 0 and tax = 0 and total = 0")),
             QStringLiteral("3"));
    // The new lines take over just what the old ones gave up, 3 pieces of P1 and 5 of P2, so the
    // balances do not move.
    QCOMPARE(*StockBalance::remaining(db, QStringLiteral("P1"), QString()), p1);
    QCOMPARE(*StockBalance::remaining(db, QStringLiteral("P2"), QString()), p2);
}

void TestCreditNote::carryForwardFaults_data()
{
    addBackendRows();
}

// Whichever statement fails, both documents stay as they were.
void TestCreditNote::carryForwardFaults()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(threeLineInvoice(t));
    const QString before = snapshot(db);
    // The input is built anew for each attempt. After a failure the snapshot must be the original
    // one, counter included, so the next attempt starts from the same state.
    TANDORO_SWEEP_FAULTS(
        [&] { return DocumentCarryForward::run(db, carryInput()).status == DocumentCarryForward::Status::Ok; },
        [&](int position, bool saved) {
            if (!saved)
                QVERIFY2(snapshot(db) == before, qPrintable(QStringLiteral("statement %1").arg(position)));
            else
                QCOMPARE(one(db, QStringLiteral("select count(*) from invoice1 where inv_no = 'IVAA2000008'")),
                         QStringLiteral("3"));
        });
}

void TestCreditNote::printRequest_data()
{
    addBackendRows();
}

// The request carries the figures of the stored lines, whatever the boxes show.
void TestCreditNote::printRequest()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(seedShop(db));
    QVERIFY(taxInvoice(db));
    QVERIFY(creditHeader(db));
    CreditLineInput in = lineInput(QStringLiteral("IVAA2000002"), QStringLiteral("IVAA2000001"), "2");
    // Stores the line whose figures the request must return. Header and line were created without
    // any window, so there are no boxes it could read.
    QVERIFY(CreditNoteLines::save(db, in).status == CreditNoteLines::Status::Ok);
    const auto r = CreditNotePrint::request(db, QStringLiteral("IVAA2000002"), QStringLiteral("0"));
    QVERIFY(r);
    QCOMPARE(r->documentNo, QStringLiteral("IVAA2000002"));
    QCOMPARE(r->documentKind, 0);
    // From the line of -2 x 100 with 7 % VAT: -200, -14 and -214. The amount due is the grand
    // total, and its text has two decimals.
    QCOMPARE(r->totalBeforeVat, m("-200"));
    QCOMPARE(r->totalVat, m("-14"));
    QCOMPARE(r->grandTotal, m("-214"));
    QCOMPARE(r->amountDue, m("-214"));
    QCOMPARE(r->amountDueText, QStringLiteral("-214.00"));
}

void TestCreditNote::windowByKeyboard_data()
{
    addBackendRows();
}

// Add, customer by code, save with the first number, a line by the pick list, the print request;
// the series' tax invoice takes no line.
void TestCreditNote::windowByKeyboard()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(seedShop(db));
    QVERIFY(taxInvoice(db));
    // The counter matches the stored sale, so the credit note saved below gets IVAA2000002.
    QVERIFY(DocumentNumbering::store(db, 0, QStringLiteral("IVAA2000001")));
    QVERIFY(Build::setSetting(db, QStringLiteral("VIEW1"), QStringLiteral("9")));
    // The window takes no database argument, so the connection has to be set before it is
    // constructed.
    useDatabase(t);
    CanEditSale = true;
    ScriptedPrompt prompt;
    auto *f = new Tcreditnote1;
    f->show();
    QVERIFY(CreditNoteFormIsOpen);
    // The window opens on the one document there is, the sale, which is what the refusal below
    // needs.
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("IVAA2000001"));
    // The tax invoice of the series is shown: its lines are not changed here.
    w<QPushButton>(f, "BitBtn1")->click();
    // The click is refused with a message, and the line panel stays closed.
    QCOMPARE(prompt.messages().last(), CreditNoteMsg::notCreditNote());
    QVERIFY(!w<QWidget>(f, "Panel8")->isVisible());

    w<QPushButton>(f, "SpeedButton1")->click();
    // While adding, the number box shows a text starting with TEMP. The real number appears only
    // after the save.
    QCOMPARE(f->DocumentHeaderMode(), QStringLiteral("add"));
    QVERIFY(w<QLineEdit>(f, "DBEdit2")->text().startsWith(QLatin1String("TEMP")));
    // Return in the customer box looks up the code and fills in the name.
    type(f, "Edit2", QStringLiteral("00012"));
    QCOMPARE(w<QLineEdit>(f, "Edit3")->text(), QStringLiteral("ร้านดี"));
    type(f, "DBEdit1", QStringLiteral("15/01/2568"));
    // Calculated from the typed date and the customer's term of 30 days: 15 January becomes 14
    // February.
    QCOMPARE(w<QLineEdit>(f, "DBEdit4")->text(), QStringLiteral("14/02/2568"));
    auto *sales = w<QComboBox>(f, "ComboBox3");
    sales->setFocus();
    sales->setEditText(QStringLiteral("สมชาย")); // Thai text cannot be typed as key clicks
    QTest::keyClick(sales, Qt::Key_Return);
    w<QLineEdit>(f, "DBEdit3")->setText(QStringLiteral("คืนของชำรุด"));
    // The empty text keeps what setText has put in and confirms it with Return.
    type(f, "DBEdit3", QString());
    w<QPushButton>(f, "SpeedButton8")->click();
    // The single message is still the refusal from the start, so the save itself reported nothing.
    QVERIFY2(prompt.messages().size() == 1, qPrintable(prompt.messages().join(u'|')));
    QCOMPARE(f->DocumentHeaderMode(), QStringLiteral("normal"));
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("IVAA2000002"));

    w<QPushButton>(f, "BitBtn1")->click();
    QVERIFY(w<QWidget>(f, "Panel8")->isVisible());
    // Typing the sale's number narrows the pick list to that document, which has one line.
    type(f, "MaskEdit2", QStringLiteral("IVAA2000001"));
    w<QPushButton>(f, "Button10")->click();
    auto *pick = w<QTableView>(f, "DBGrid3");
    QCOMPARE(pick->model()->rowCount(), 1);
    pick->selectRow(0);
    // Selecting a row from code emits no click signal, so the handler is called directly.
    f->DBGrid3CellClick();
    // Picking the line fills in the sold quantity and its amount, 5 x 100.00 = 500.00.
    QCOMPARE(w<QLineEdit>(f, "Edit8")->text(), QStringLiteral("5.00"));
    QCOMPARE(w<QLineEdit>(f, "Edit5")->text(), QStringLiteral("500.00"));
    // More than was sold: refused, the panel stays with what was typed.
    type(f, "Edit15", QStringLiteral("6"));
    w<QPushButton>(f, "Button2")->click();
    // Nothing has been credited yet, so the limit named in the message is the full 5.
    QCOMPARE(prompt.messages().last(), CreditNoteMsg::quantityRefused(m("5")));
    QVERIFY(w<QWidget>(f, "Panel8")->isVisible());
    // Half a piece typed with a comma is no number, not 5 pieces: refused, nothing stored.
    type(f, "Edit15", QStringLiteral("0,5"));
    w<QPushButton>(f, "Button2")->click();
    QCOMPARE(prompt.messages().last(), SalesMsg::notANumber());
    QVERIFY(w<QWidget>(f, "Panel8")->isVisible());
    QCOMPARE(one(db, QStringLiteral("select count(*) from invoice1 where inv_no = 'IVAA2000002'")),
             QStringLiteral("0"));
    type(f, "Edit15", QStringLiteral("2"));
    w<QPushButton>(f, "Button2")->click();
    // The closed panel is the sign of a successful save. After the two refusals it stayed open.
    QVERIFY(!w<QWidget>(f, "Panel8")->isVisible());
    // The footer shows the credit, its VAT and the grand total as negatives, then the old value
    // 500.00 and what remains of it, 500 - 200 = 300.00.
    QCOMPARE(w<QLineEdit>(f, "Edit16")->text(), QStringLiteral("-200.00"));
    QCOMPARE(w<QLineEdit>(f, "Edit18")->text(), QStringLiteral("-14.00"));
    QCOMPARE(w<QLabel>(f, "Panel3")->text(), QStringLiteral("-214.00"));
    QCOMPARE(w<QLineEdit>(f, "Edit1")->text(), QStringLiteral("500.00"));
    QCOMPARE(w<QLineEdit>(f, "Edit17")->text(), QStringLiteral("300.00"));

    // Editing the line shows what it credits; picking its row again keeps it.
    w<QTableView>(f, "DBGrid2")->selectRow(0);
    w<QPushButton>(f, "BitBtn3")->click();
    // The box shows the credited quantity as a positive number although the line stores -2, so
    // saving it again must not turn the sign round.
    QCOMPARE(w<QLineEdit>(f, "Edit15")->text(), QStringLiteral("2.00"));
    QCOMPARE(w<QLineEdit>(f, "Edit8")->text(), QStringLiteral("5.00"));
    // The same sale line is picked again during the edit. The quantity of the edited line must
    // survive that and is saved as it was.
    pick->selectRow(0);
    f->DBGrid3CellClick();
    QCOMPARE(w<QLineEdit>(f, "Edit15")->text(), QStringLiteral("2.00"));
    w<QPushButton>(f, "Button2")->click();
    QVERIFY(!w<QWidget>(f, "Panel8")->isVisible());
    QCOMPARE(one(db, QStringLiteral("select count(*) from invoice1 where inv_no = 'IVAA2000002' and pro_qty = -2")),
             QStringLiteral("1"));

    // "ดูทั้งหมด": every line of the series, the new credit line among them.
    w<QPushButton>(f, "BitBtn1")->click();
    w<QPushButton>(f, "Button11")->click();
    // The line of the sale and the credit line, whose document belongs to the same series.
    QCOMPARE(pick->model()->rowCount(), 2);
    w<QPushButton>(f, "Button1")->click();

    // The boxes are not what is printed: the stored lines are.
    w<QLineEdit>(f, "Edit16")->setText(QStringLiteral("1.00"));
    w<QPushButton>(f, "SpeedButton9")->click();
    // The request is optional and is checked before its fields are read. The 1.00 written into the
    // box must not show up in it.
    QVERIFY(f->lastPrintRequest());
    QCOMPARE(f->lastPrintRequest()->documentNo, QStringLiteral("IVAA2000002"));
    QCOMPARE(f->lastPrintRequest()->totalBeforeVat, m("-200"));
    QCOMPARE(f->lastPrintRequest()->grandTotal, m("-214"));
    // The print button also leaves the number, kind and purpose in shared variables.
    QCOMPARE(CurrentCreditNoteNo, QStringLiteral("IVAA2000002"));
    QCOMPARE(NotePrintKind, 0);
    QCOMPARE(NotePrintPurpose, 1);

    // Carry forward needs the right to change sales, asked when it runs.
    CanEditSale = false;
    w<QPushButton>(f, "SpeedButton11")->click();
    QCOMPARE(prompt.messages().last(), CreditNoteMsg::noEditRight());
    // Still the sale and the one credit note: the refused click has added no document.
    QCOMPARE(one(db, QStringLiteral("select count(*) from invoice")), QStringLiteral("2"));
    CanEditSale = true;
    // The carry-forward asks for confirmation, so the answer must be in place before the click
    // that runs it.
    prompt.answerYes(true);
    w<QPushButton>(f, "SpeedButton11")->click();
    // The window moves on to the new document, which is the next number in the series.
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("IVAA2000003"));
    QCOMPARE(one(db, QStringLiteral("select ref_order from invoice where inv_no = 'IVAA2000003'")),
             QStringLiteral("IVAA2000002"));
    // The copied credit line still credits the sale it credited, by as much.
    QCOMPARE(
        one(db, QStringLiteral("select inv_ref || '|' || pro_sale || '|' || old_total from invoice1 where inv_no = "
                               "'IVAA2000003'"))
            .split(u'|')
            .first(),
        QStringLiteral("IVAA2000001"));
    // Read by themselves and compared as Money, because the text form of a number may differ
    // between backends. The joined query above is used for its first part, the sale's number.
    QCOMPARE(Money::fromString(one(db, QStringLiteral("select pro_sale from invoice1 where inv_no = 'IVAA2000003'"))),
             m("5"));
    QCOMPARE(Money::fromString(one(db, QStringLiteral("select old_total from invoice1 where inv_no = 'IVAA2000003'"))),
             m("500"));
    f->close();
    // Closing has to clear the flag which was set when the window opened.
    QVERIFY(!CreditNoteFormIsOpen);
}

// As a window is driven here, the main function has to create a QApplication. The moc include must
// stay behind it for the Q_OBJECT class in this source file.
QTEST_MAIN(TestCreditNote)
#include "tst_creditnote.moc"
