/*
 * Checks trade documents by laying them out and reading the printed items back by name, so the
 * finished page is what gets compared. Each test opens a database through OPEN, stores a document
 * with addDoc, has a form prepared and inspects its page list. Form names steer the helpers: the
 * ending picks the tables, the start tells the two generations apart. The print request and the
 * language travel through shared variables, so they are set before the form is created, and init()
 * resets them between rows. The _data slots hold the expected values and repeat them for each
 * database backend, while the PDF test runs on SQLite alone.
 */
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "core/tovifunc.h"
#include "platform/report/displaymask.h"
#include "printfixture.h"
#include "printforms/saleslayout.h"
#include "printforms/tradedocumentprint.h"
#include "support/pagetext.h"

#include <algorithm>
#include <cmath>

using DocLine = Build::SaleLine;
// The worked cases carry a QList<DocLine> as a data column, and QtTest stores columns through the
// meta-type system. Declaring the element type here covers the list as well; the macro has to
// stand at global scope, ahead of the first use of that list as a column.
Q_DECLARE_METATYPE(DocLine)

// The purchase-order, goods-received and quotation layouts, and the older generation of the
// family, read back from the pages they lay out.

namespace
{

// Eleven characters, so that grouping by four, one and six uses up the whole number: PORD, 5 and
// 000123 print as PORD-5-000123. A number of another length would need new expected texts in
// several tests.
const QString OrderNo = QStringLiteral("PORD5000123");

// Names the two tables a form reads its document from, and the code of the counterparty that
// addDoc writes into the header.
struct Tables {
    QString header, lines, party;
};

// Picks tables by the end of the form name, so TfPrnORD3 and TPrnORD3 share one set. The document
// kind plays no part: a purchase kind printed on TPrnDO4s still lives in the invoice tables.
Tables tablesOf(const QString &form)
{
    if (form.endsWith(QLatin1String("ORD3")))
        return {"tmpord", "tmpord1", "S01"};
    if (form.endsWith(QLatin1String("IN3")))
        return {"order0", "order1", "S01"};
    // Quotations have tables of their own but name a customer, C001, where orders and receipts
    // name the supplier S01.
    if (form.endsWith(QLatin1String("QUO3")))
        return {"quotation", "quotation1", "C001"};
    // Any other ending lands here, which is how the TPrnDO family gets the invoice tables. A new
    // form whose data lives elsewhere needs its own branch above, or addDoc will store its
    // document where the form does not look.
    return {"invoice", "invoice1", "C001"};
}

// The newer forms begin with TfPrn, so the four letters TPrn are enough to tell the generations
// apart. The tests use this to expect Thai words and double arithmetic from the older ones.
bool isOlder(const QString &form)
{
    return form.startsWith(QLatin1String("TPrn"));
}

// Registers the supplier S01 that tablesOf hands out. The name here differs from the one addDoc
// puts in the header, so a printed name shows which of the two sources the form took.
bool addSupplier(TestDb &t)
{
    return t.exec(QStringLiteral(
        "insert into supply (CUST_NO, CUST_NAME, CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_ZIP, CUST_TEL, CUST_FAX) values "
        "('S01', 'บริษัท ผู้ขายในทะเบียน จำกัด', ' 5 ถนนห้วยแก้ว ', 'ตำบลช้างเผือก', 'เชียงใหม่', '50300', '053-222222', '')"));
}

// A stored document of the form's tables: the header names its office and bill discount.
bool addDoc(TestDb &t, const QString &form, const QString &no, int kind, const QList<DocLine> &lines,
            const QString &discount = QStringLiteral("0"), const QString &ofNo = QStringLiteral("000"))
{
    const Tables tb = tablesOf(form);
    Query h(t.db());
    // A table name cannot be a bound value, so it goes in through arg() while the document's own
    // values are bound. The fixed dates are in the Buddhist era and agree with the credit text: 5
    // March plus 30 days is 4 April.
    h.prepare(
        QStringLiteral("insert into %1 (inv_no, of_no, inv_type, inv_date, cust_no, cust_name, sale_no, ref_order, "
                       "tax_rate, due_date, cust_cre, discount) values (:no, :of, :type, '05/03/2568', :cust, "
                       "'ชื่อในหัวเอกสาร', 'S07', 'REF-778', 7, '04/04/2568', '30 ว.', :disc)")
            .arg(tb.header));
    h.bind(":no", no)
        .bind(":of", ofNo)
        .bind(":type", QString::number(kind))
        .bind(":cust", tb.party)
        .bind(":disc", discount);
    // A failed insert is logged with the database's own message, since the caller's QVERIFY would
    // only show that addDoc returned false.
    if (!h.exec()) {
        qWarning() << h.errorText();
        return false;
    }
    Query l(t.db());
    // Prepared once and run again for each line. Quantity, price, discount and amount are stored
    // side by side without being checked against each other, which lets a test store an amount
    // that differs from quantity times price and see which one the form uses.
    l.prepare(
        QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, "
                       "attrib, attrib2, tax_rate) values (:no, :code, :name, :qty, :unit, :price, :disc, :amount, "
                       ":a1, :a2, :rate)")
            .arg(tb.lines));
    // All eleven placeholders are bound anew in each round, so no value is carried over from the
    // line before. The first failing line ends the function and leaves the header and earlier
    // lines stored, which is why callers wrap the call in QVERIFY.
    for (const DocLine &d : lines) {
        l.bind(":no", no)
            .bind(":code", d.code)
            .bind(":name", d.name)
            .bind(":qty", d.qty)
            .bind(":unit", d.unit)
            .bind(":price", d.price)
            .bind(":disc", d.discount)
            .bind(":amount", d.amount)
            .bind(":a1", d.attrib)
            .bind(":a2", d.attrib2)
            .bind(":rate", d.rate);
        if (!l.exec()) {
            qWarning() << l.errorText();
            return false;
        }
    }
    return true;
}

// One line of 10 at 100 with no discount, 1000 in all. The round sum keeps the expected figures
// easy to follow: less a bill discount of 50 it is 950, with 7 % VAT added it is 1070, and with
// VAT already inside it splits into 934.58 and 65.42.
QList<DocLine> tenHundred()
{
    return {{"P0001", "กระดาษ A4 80 แกรม", "10", "รีม", "100", "0", "1000", "", ""}};
}

// Lays out a stored document for the plain document purpose; tests that vary the purpose build
// their own request. The result is null when no form of that name exists or it is not a
// SalesLayoutForm. A failed prepare() is only logged and the form still comes back, so a caller's
// QVERIFY(f) does not catch it and the page comparisons after it have to.
std::unique_ptr<SalesLayoutForm> prepared(const QString &form, const QString &no, int kind)
{
    PrintRequest r;
    r.documentNo = no;
    r.documentKind = kind;
    r.purpose = PrintPurpose::Document;
    // The request reaches the form through the shared print variables and not as an argument, so
    // this has to come before CreatePrintForm and prepare().
    r.applyToPrintVariables();
    std::unique_ptr<SalesLayoutForm> f(qobject_cast<SalesLayoutForm *>(CreatePrintForm(form)));
    if (!f)
        qWarning() << "no print form" << form;
    else if (!f->prepare())
        qWarning() << "prepare failed:" << f->errorText();
    return f;
}

// What an item shows on the first page: its text, or "" when it did not print.
QString shown(const PageList &pl, const QString &item)
{
    // textOn marks an item that did not print with None. Folding that into an empty string lets a
    // data row write "" for both cases, but it also hides the difference between an absent item
    // and an empty one; where presence matters, the tests use printed() or textOn directly.
    const QString s = textOn(pl, item);
    return s == None ? QString() : s;
}

// Counts how often an item printed on one page, with pages numbered from 0. The comparison is
// added as 0 or 1 for each hit.
int perPageCount(const PageList &pl, const char *item, int page)
{
    int n = 0;
    for (const TextHit &h : pl.findItem(QLatin1String(item)))
        n += h.page == page;
    return n;
}

} // namespace

// Holds no fields, so whatever one test could leave for the next sits in the shared variables.
// QtTest pairs each slot with the _data slot of the same name and calls it once per row, with
// init() before each call; a renamed test therefore needs its _data slot renamed with it.
class TestPurchasePrints : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void captionsByFormKindAndLanguage_data();
    void captionsByFormKindAndLanguage();
    void workedCases_data();
    void workedCases();
    void lineBands_data();
    void lineBands();
    void numbersAndPages_data();
    void numbersAndPages();
    void olderHalfLetter_data();
    void olderHalfLetter();
    void olderBilingual_data();
    void olderBilingual();
    void officeRows_data();
    void officeRows();
    void pdfOfEveryForm();
};

// Runs before each data row, not once per test function. Without it a language, print request or
// printer setup left by one row would show up in the pages of the next. Tests that need another
// language set it after this point.
void TestPurchasePrints::init()
{
    ResetSharedVariables();
    PrintFormBase::setPrinterSetup({});
    UiLanguage = QStringLiteral("0");
}

// A macro and not a function, for two reasons: the database object t has to live in the test's own
// scope, and a failing QVERIFY returns from the function it stands in, which must be the test
// itself. The last statement has no semicolon because the caller writes it.
#define OPEN(t, backend)                                                                                               \
    TANDORO_OPEN_DB(t, backend);                                                                                       \
    QVERIFY(addCustomers(t));                                                                                          \
    QVERIFY(addSupplier(t));                                                                                           \
    QVERIFY(standardSettings(t));                                                                                      \
    useDatabase(t)

// Form x kind x language: title, VAT caption, reference caption, statement, signers, the
// counterparty caption and the words; only the outer two signature places print.
void TestPurchasePrints::captionsByFormKindAndLanguage_data()
{
    // Rows stream their values in exactly this order and with matching types. The backend comes
    // first because the row() helper below has already streamed it by the time a row adds its own
    // values.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("vatCaption");
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("signer");
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QString>("partyCaption");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<bool>("englishWords");

    const QString po = "ใบสั่งซื้อ", in = "ใบนำเข้า", qu = "ใบเสนอราคา", mgr = "ผู้จัดการ", vat = "ภาษี [VAT]", ref = "อ้างถึง";
    const QString sup = "รหัสผู้ขาย", cus = "รหัสลูกค้า", older = "*** จัดส่งสินค้าตามรายการข้างบนนี้";
    for (const QString &b : TestDb::backends()) {
        // Starts a row named after its backend, which keeps the names distinct when the same cases
        // repeat for the next one. The temporary string behind qPrintable may go at once, as
        // QtTest keeps its own copy of the name.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // Odd and even kinds part ways here. Kind 5 takes the bill discount of 50 off and shows no
        // VAT, 1000 - 50 = 950.00; kind 6 leaves the discount alone and adds 7 %, 1000 + 70 =
        // 1070.00. The receipts 3 and 4 and the quotations 7 and 8 follow the same pattern.
        row("order 5") << "TfPrnORD3" << 5 << "0" << po << ""
                       << "Ref."
                       << "*** "
                       << "ผู้สั่งซื้อ" << mgr << sup << "950.00" << false;
        row("order 6") << "TfPrnORD3" << 6 << "0" << po << vat << ref << ""
                       << "ผู้สั่งซื้อ" << mgr << sup << "1070.00" << false;
        row("order 5 en") << "TfPrnORD3" << 5 << "1"
                          << "Purchase Order"
                          << ""
                          << "Ref."
                          << "*** "
                          << "Order by"
                          << "Manager"
                          << "Supply No"
                          << "950.00" << true;
        row("order 6 en") << "TfPrnORD3" << 6 << "1"
                          << "Purchase Order"
                          << "VAT"
                          << "Ref."
                          << ""
                          << "Order by"
                          << "Manager"
                          << "Supply No"
                          << "1070.00" << true;
        // Language 2 is expected to give the same texts as language 0, so on these forms only
        // language 1 switches captions and words to English.
        row("order 6 lao prints thai") << "TfPrnORD3" << 6 << "2" << po << vat << ref << ""
                                       << "ผู้สั่งซื้อ" << mgr << sup << "1070.00" << false;
        row("receipt 3") << "TfPrnIN3" << 3 << "0" << in << ""
                         << "Ref."
                         << "*** "
                         << "ผู้นำเข้า" << mgr << sup << "950.00" << false;
        row("receipt 4") << "TfPrnIN3" << 4 << "0" << in << vat << ref << ""
                         << "ผู้นำเข้า" << mgr << sup << "1070.00" << false;
        row("receipt 3 en") << "TfPrnIN3" << 3 << "1"
                            << "Instock"
                            << ""
                            << "Ref."
                            << "*** "
                            << "Instock by"
                            << "Manager"
                            << "Supply No"
                            << "950.00" << true;
        row("receipt 4 en") << "TfPrnIN3" << 4 << "1"
                            << "Instock"
                            << "VAT"
                            << "Ref."
                            << ""
                            << "Instock by"
                            << "Manager"
                            << "Supply No"
                            << "1070.00" << true;
        row("receipt 4 lao prints thai") << "TfPrnIN3" << 4 << "2" << in << vat << ref << ""
                                         << "ผู้นำเข้า" << mgr << sup << "1070.00" << false;
        row("quotation 7") << "TfPrnQUO3" << 7 << "0" << qu << ""
                           << "Ref."
                           << ""
                           << "ผู้เสนอราคา" << mgr << cus << "950.00" << false;
        // Quotations differ from orders in small ways the rows pin down: the VAT caption is spelt
        // [Vat], the reference caption stays Ref. on the VAT kind too, and no statement prints on
        // either kind.
        row("quotation 8") << "TfPrnQUO3" << 8 << "0" << qu << "ภาษี [Vat]"
                           << "Ref."
                           << ""
                           << "ผู้เสนอราคา" << mgr << cus << "1070.00" << false;
        row("quotation 7 en") << "TfPrnQUO3" << 7 << "1"
                              << "Quotation"
                              << ""
                              << "Ref."
                              << ""
                              << "Quotation by"
                              << "Manager"
                              << "Cust No"
                              << "950.00" << true;
        row("quotation 8 en: Vat beside the rate") << "TfPrnQUO3" << 8 << "1"
                                                   << "Quotation"
                                                   << "Vat"
                                                   << "Ref."
                                                   << ""
                                                   << "Quotation by"
                                                   << "Manager"
                                                   << "Cust No"
                                                   << "1070.00" << true;
        row("quotation 8 lao prints thai") << "TfPrnQUO3" << 8 << "2" << qu << "ภาษี [Vat]"
                                           << "Ref."
                                           << ""
                                           << "ผู้เสนอราคา" << mgr << cus << "1070.00" << false;
        // The older order keeps its delivery statement on both kinds and captions the party as a
        // customer although the document names a supplier. Language 1 changes neither its captions
        // nor its words.
        row("older order 5 en stays thai")
            << "TPrnORD3" << 5 << "1" << po << "" << ref << older << "ผู้สั่งซื้อ" << mgr << cus << "950.00" << false;
        row("older order 6") << "TPrnORD3" << 6 << "0" << po << vat << ref << older << "ผู้สั่งซื้อ" << mgr << cus
                             << "1070.00" << false;
        row("older quotation 7 en stays thai") << "TPrnQUO3" << 7 << "1" << qu << "" << ref << ""
                                               << "ผู้เสนอราคา" << mgr << cus << "950.00" << false;
        row("older quotation 8 en stays thai") << "TPrnQUO3" << 8 << "1" << qu << vat << ref << ""
                                               << "ผู้เสนอราคา" << mgr << cus << "1070.00" << false;
    }
}

void TestPurchasePrints::captionsByFormKindAndLanguage()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(QString, lang);
    QFETCH(QString, grand);
    QFETCH(bool, englishWords);
    OPEN(t, backend);
    // The same discount of 50 is stored for each row, so the even kinds also prove that they leave
    // it out of the grand total.
    QVERIFY(addDoc(t, form, OrderNo, kind, tenHundred(), "50"));
    // Set between OPEN and prepared(): init() has put the language back to 0, and the form has to
    // see the new value when it lays out its page.
    UiLanguage = lang;
    auto f = prepared(form, OrderNo, kind);
    QVERIFY(f);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    // QTEST compares with the data column named by its second argument, so the columns used only
    // this way need no QFETCH.
    QTEST(shown(pl, "QRLabel1"), "title");
    QCOMPARE(shown(pl, "QRLabel27"), QString());
    QTEST(shown(pl, "QRLabel29"), "vatCaption");
    QTEST(shown(pl, "QRLabel14"), "ref");
    QTEST(shown(pl, "QRLabel48"), "statement");
    QTEST(shown(pl, "QRLabel25"), "signer");
    QTEST(shown(pl, "QRLabel58"), "manager");
    QTEST(shown(pl, "QRLabel6"), "partyCaption");
    // two signature places: the left signer and the manager, each over its line
    QVERIFY(printed(pl, "QRShape5"));
    QVERIFY(printed(pl, "QRShape2"));
    // These items belong to further signature places. Checking that they are absent guards against
    // a change to the shared layout bringing a third signer back.
    for (const char *gone : {"QRShape11", "QRShape15", "QRLabel32", "QRLabel33", "QRLabel35"})
        QVERIFY2(!printed(pl, gone), gone);
    QCOMPARE(shown(pl, "QRLabel44"), QString());
    QCOMPARE(shown(pl, "QRLabel24"), QString());
    // the rate beside the VAT caption is the header's, shown on the VAT kinds only
    QCOMPARE(shown(pl, "TAX_RATE"), kind % 2 == 0 ? QStringLiteral("7") : QString());
    // The column holds the plain figure because wordsOfAmount takes it without separators. The
    // printed text is derived from it, so 1070.00 is looked for as 1,070.00.
    QCOMPARE(textOn(pl, "QRLabel53"), displaymask::formatNumber(grand, QStringLiteral("##,###,##0.00")));
    QCOMPARE(textOn(pl, "QRLabel23"), wordsOfAmount(grand, englishWords));
    QCOMPARE(textOn(pl, "QRLabel57"), QStringLiteral("PORD-5-000123"));
    // the name is the header's, the address the register's
    QCOMPARE(textOn(pl, "CUST_NAME"), QStringLiteral("ชื่อในหัวเอกสาร"));
    QVERIFY(!shown(pl, "QRLabel13").isEmpty());
    QCOMPARE(textOn(pl, "SALE_NO"), QStringLiteral("S07"));
    // The caption follows the language on the newer forms only. Both variants end in two spaces,
    // which are part of the compared text.
    QCOMPARE(shown(pl, "QRLabel30"),
             (lang == "1" && !isOlder(form) ? QStringLiteral("Tax ID  ") : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ")) +
                 QStringLiteral("0505551000001"));
}

// The figures each form recomputes from the stored lines; the newer forms round every step to
// four places, the older ones keep doubles.
void TestPurchasePrints::workedCases_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QList<DocLine>>("lines");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("billDiscount");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<double>("runningSum"); // < 0: not compared

    const QList<DocLine> ten = tenHundred();
    // Sold at 107 with VAT inside, so that 107 / 1.07 gives exactly 100 and the net figure, the
    // VAT of 7 and the total can be checked without rounding getting in the way.
    const QList<DocLine> inclusive = {{"P0002", "น้ำดื่ม", "1", "แพ็ค", "107", "0", "107", "", ""}};
    // Chosen so that rounding to four places shows: 1.5 x 0.3333 is 0.49995, which becomes 0.5000
    // when rounded. Both print as 0.50, so only the running sum can tell the two generations
    // apart.
    const QList<DocLine> fraction = {{"P0003", "เชือก", "1.5", "ม.", "0.3333", "0", "0.5", "", "", "0"}};
    // 3 x 33.33 is 99.99, and less 10 % it is 89.991, while the stored amount is 89.99. The extra
    // digit in the running sum shows that the form works from quantity, price and discount and not
    // from the stored amount.
    const QList<DocLine> tenPct = {{"P0004", "สบู่", "3", "ก้อน", "33.33", "10", "89.99", "", "", "0"}};
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        row("order 5 less 50") << "TfPrnORD3" << 5 << "0"
                               << "50" << ten << "1,000.00"
                               << "50.00"
                               << "950.00"
                               << ""
                               << "950.00" << 1000.0;
        row("order 6 ignores the discount") << "TfPrnORD3" << 6 << "0"
                                            << "50" << ten << "1,000.00"
                                            << ""
                                            << "1,000.00"
                                            << "70.00"
                                            << "1,070.00" << 1000.0;
        row("quotation 8 inclusive") << "TfPrnQUO3" << 8 << "1"
                                     << "0" << inclusive << "100.00"
                                     << ""
                                     << "100.00"
                                     << "7.00"
                                     << "107.00" << 100.0;
        // With VAT inside the price the net is 1000 / 1.07 = 934.5794 at four places. It prints as
        // 934.58 and the VAT as 65.42, which together give the 1,000.00 that was charged. The bill
        // discount is 0 here.
        row("receipt 4 inclusive") << "TfPrnIN3" << 4 << "1"
                                   << "0" << ten << "934.58"
                                   << ""
                                   << "934.58"
                                   << "65.42"
                                   << "1,000.00" << 934.5794;
        row("newer: 1.5 x 0.3333 adds 0.5000") << "TfPrnORD3" << 5 << "0"
                                               << "0" << fraction << "0.50"
                                               << ""
                                               << "0.50"
                                               << ""
                                               << "0.50" << 0.5;
        row("older: 1.5 x 0.3333 adds 0.49995") << "TPrnORD3" << 5 << "0"
                                                << "0" << fraction << "0.50"
                                                << ""
                                                << "0.50"
                                                << ""
                                                << "0.50" << 0.49995;
        row("older order 5 less 50") << "TPrnORD3" << 5 << "0"
                                     << "50" << ten << "1,000.00"
                                     << "50.00"
                                     << "950.00"
                                     << ""
                                     << "950.00" << 1000.0;
        row("older order 6") << "TPrnORD3" << 6 << "0"
                             << "50" << ten << "1,000.00"
                             << ""
                             << "1,000.00"
                             << "70.00"
                             << "1,070.00" << 1000.0;
        row("older sales 1,000.00 less 50") << "TPrnDO8" << 1 << "0"
                                            << "50" << ten << "1,000.00"
                                            << "50.00"
                                            << "950.00"
                                            << ""
                                            << "950.00" << 1000.0;
        // The same split as the newer receipt, but the sum is expected as the unrounded double
        // 1000 / 1.07. The stored discount of 50 has no effect because kind 2 is a VAT kind.
        row("older sales TYPE_VAT 1") << "TPrnDO8" << 2 << "1"
                                      << "50" << ten << "934.58"
                                      << ""
                                      << "934.58"
                                      << "65.42"
                                      << "1,000.00" << 1000.0 / 1.07;
        row("older sales VAT exclusive") << "TPrnDO9" << 2 << "0"
                                         << "0" << ten << "1,000.00"
                                         << ""
                                         << "1,000.00"
                                         << "70.00"
                                         << "1,070.00" << 1000.0;
        row("older sales 3 x 33.33 less 10 %") << "TPrnDO9" << 1 << "0"
                                               << "0" << tenPct << "89.99"
                                               << ""
                                               << "89.99"
                                               << ""
                                               << "89.99" << 89.991;
    }
}

void TestPurchasePrints::workedCases()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(QString, discount);
    QFETCH(QList<DocLine>, lines);
    QFETCH(QString, grand);
    QFETCH(double, runningSum);
    OPEN(t, backend);
    // OPEN has already run standardSettings, so the row's own TYPE_VAT goes in after it and before
    // the form is prepared. 0 stands for prices without VAT, 1 for prices that contain it.
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("TYPE_VAT = '%1'").arg(typeVat)));
    QVERIFY(addDoc(t, form, OrderNo, kind, lines, discount));
    UiLanguage = QStringLiteral("1"); // the older forms word it in Thai all the same
    auto f = prepared(form, OrderNo, kind);
    QVERIFY(f);
    const PageList &pl = f->pages();
    QTEST(shown(pl, "QRLabel56"), "total");
    QTEST(shown(pl, "QRLabel55"), "billDiscount");
    QTEST(shown(pl, "QRLabel59"), "after");
    QTEST(shown(pl, "QRLabel54"), "vat");
    QCOMPARE(shown(pl, "QRLabel53"), grand);
    // The grand total is written as it prints, with thousands separators; wordsOfAmount gets the
    // bare number, so 1,070.00 becomes 1070.00 first.
    const QString plain = QString(grand).remove(QLatin1Char(','));
    QCOMPARE(textOn(pl, "QRLabel23"), wordsOfAmount(plain, !isOlder(form)));
    // The older forms keep their sums as doubles in floatingTotals(). The tolerance of 1e-9 allows
    // for binary noise yet is far finer than the 0.00005 between 0.49995 and 0.5.
    if (isOlder(form)) {
        QVERIFY2(std::fabs(f->floatingTotals().runningSum - runningSum) < 1e-9,
                 qPrintable(QString::number(f->floatingTotals().runningSum, 'f', 10)));
    } else {
        // The newer forms keep Money values, so after the same conversion the expected sum can be
        // compared exactly and no tolerance is needed.
        QCOMPARE(f->computedTotals().runningSum, Money::fromDouble(runningSum));
    }
}

// Lines with lot and serial texts: the band heights and which text stands where.
void TestPurchasePrints::lineBands_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QList<int>>("heights");     // both, lot only, serial only, none
    QTest::addColumn<QStringList>("firstLine");  // QRLabel40 of each
    QTest::addColumn<QStringList>("secondLine"); // QRLabel41 of each
    // "" where nothing (or an empty line) prints
    const QStringList newer1 = {"LOT-1", "LOT-2", "SN-3", ""}, newer2 = {"SN-1", "", "", ""};
    // The two generations differ on a line that has only a serial. The newer forms move it up into
    // the first text line, QRLabel40; the older ones leave it in the second, QRLabel41, with the
    // first one empty.
    const QStringList older1 = {"LOT-1", "LOT-2", "", ""}, older2 = {"SN-1", "", "SN-3", ""};
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // Heights are in pixels at 96 to the inch. On the newer forms the bare line takes 20, one
        // text makes it 44 whichever text it is, and both make it 64.
        row("newer order") << "TfPrnORD3" << QList<int>{64, 44, 44, 20} << newer1 << newer2;
        row("newer quotation") << "TfPrnQUO3" << QList<int>{64, 44, 44, 20} << newer1 << newer2;
        row("older order") << "TPrnORD3" << QList<int>{69, 51, 69, 25} << older1 << older2;
        // On this form a lot without a serial neither prints nor makes room: the second line has
        // the bare height of 25. The lot appears only together with a serial.
        row("older sales: the lot alone does not print")
            << "TPrnDO8" << QList<int>{69, 25, 69, 25} << QStringList{"LOT-1", "", "", ""}
            << QStringList{"SN-1", "", "SN-3", ""};
    }
}

void TestPurchasePrints::lineBands()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(QList<int>, heights);
    QFETCH(QStringList, firstLine);
    QFETCH(QStringList, secondLine);
    OPEN(t, backend);
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("FG_SN = '0'"))); // none of these forms consults it
    // The first four lines cover the combinations of lot and serial in the order of the expected
    // lists. The fifth is there to end the fourth, whose height is measured from its own name to
    // the next.
    const QList<DocLine> lines = {{"P1", "หนึ่ง", "1", "ชิ้น", "1", "0", "1", "LOT-1", "SN-1"},
                                  {"P2", "สอง", "1", "ชิ้น", "1", "0", "1", "LOT-2", ""},
                                  {"P3", "สาม", "1", "ชิ้น", "1", "0", "1", "", "SN-3"},
                                  {"P4", "สี่", "1", "ชิ้น", "1", "0", "1", "", ""},
                                  {"P5", "ห้า", "1", "ชิ้น", "1", "0", "1", "", ""}};
    // Takes the kind without VAT that suits each form: 7 for the quotation, 1 for the sales form
    // and 5 for the orders.
    const int kind = form.endsWith(QLatin1String("QUO3")) ? 7 : form == "TPrnDO8" ? 1 : 5;
    QVERIFY(addDoc(t, form, OrderNo, kind, lines));
    auto f = prepared(form, OrderNo, kind);
    QVERIFY(f);
    const PageList &pl = f->pages();
    QList<TextHit> names = pl.findItem(QStringLiteral("PRO_NAME"));
    QCOMPARE(names.size(), 5);
    // Sorted by height on the page so that index i is the i-th stored line, whatever order the
    // search returns. Only the top is compared, not the page number, so this sample has to stay
    // short enough for one page.
    std::sort(names.begin(), names.end(),
              [](const TextHit &a, const TextHit &b) { return a.rect.top() < b.rect.top(); });
    for (int i = 0; i < 4; ++i) {
        const double gap = names[i + 1].rect.top() - names[i].rect.top();
        // Turns pixels into the millimetres of the page list: 64 x 25.4 / 96 is 16.93 mm. The 0.01
        // mm leaves room for rounding but is far below one pixel, about 0.26 mm.
        QVERIFY2(std::fabs(gap - heights[i] * 25.4 / 96.0) < 0.01,
                 qPrintable(QStringLiteral("line %1: %2 mm").arg(i).arg(gap)));
        // the lot and serial lines of this printed line, by their place under its name
        auto under = [&](const char *item) {
            // A text belongs to line i when it lies strictly between this line's name and the
            // next. An item that did not print gives an empty string, the same as one printed
            // empty, so the expected lists need only "".
            for (const TextHit &h : pl.findItem(QLatin1String(item)))
                if (h.rect.top() > names[i].rect.top() && h.rect.top() < names[i + 1].rect.top())
                    return h.item->text;
            return QString();
        };
        QCOMPARE(under("QRLabel40"), firstLine[i]);
        QCOMPARE(under("QRLabel41"), secondLine[i]);
    }
}

// Running numbers and the total quantity over pages; the number in groups of four, one, six.
void TestPurchasePrints::numbersAndPages_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("numberItem");
    QTest::addColumn<QString>("number");
    const QString grouped = QStringLiteral("PORD-5-000123");
    for (const QString &b : TestDb::backends()) {
        // Covers both order generations and two older sales forms, which print the number grouped
        // under QRLabel57. The bilingual pair below prints it ungrouped under INV_NO, hence the
        // column for the item name.
        for (const char *f : {"TPrnDO9", "TPrnDO8", "TfPrnORD3", "TPrnORD3"})
            QTest::newRow(qPrintable(b + ": " + f)) << b << QString::fromLatin1(f) << "QRLabel57" << grouped;
        for (const char *f : {"TPrnDO1", "TPrnDO2"}) // the bilingual pair: the number as stored
            QTest::newRow(qPrintable(b + ": " + f)) << b << QString::fromLatin1(f) << "INV_NO" << OrderNo;
    }
}

void TestPurchasePrints::numbersAndPages()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(QString, numberItem);
    QFETCH(QString, number);
    OPEN(t, backend);
    QList<DocLine> lines = manyLines(45);
    // Raises one quantity and leaves that line's stored amount as it was. The expected totals then
    // read 44 + 2.5 = 46.50 pieces and, at 10 each, 440 + 25 = 465.00, so a form that summed
    // stored amounts would not match.
    lines[0].qty = QStringLiteral("2.5");
    QVERIFY(addDoc(t, form, OrderNo, form.contains("DO") ? 1 : 5, lines));
    auto f = prepared(form, OrderNo, form.contains("DO") ? 1 : 5);
    QVERIFY(f);
    const PageList &pl = f->pages();
    // The checks below are about what repeats or carries on over a page break, so a layout that
    // fitted all 45 lines on one page would prove nothing.
    QVERIFY(pl.pageCount() >= 2);
    for (int p = 0; p < pl.pageCount(); ++p) {
        // the header and the footer with the document's totals print on every page
        QCOMPARE(textOn(pl, qPrintable(numberItem), p), number);
        QCOMPARE(textOn(pl, "QRLabel53", p), QStringLiteral("465.00"));
    }
    // Only these two forms number their lines. The others show the product code in the first
    // column, must have no QRSysData1 at all, and print no total quantity, so their test ends
    // early.
    const bool numbered = form == "TPrnDO9" || form == "TPrnDO1";
    if (!numbered) {
        QVERIFY(pl.findItem(QStringLiteral("QRSysData1")).isEmpty());
        QCOMPARE(textOn(pl, "PRO_NO"), QStringLiteral("P0001"));
        QVERIFY(!pl.findText(QStringLiteral("รวมจำนวน")).found());
        return;
    }
    QCOMPARE(textOn(pl, "QRLabel7"), form == "TPrnDO1" ? QStringLiteral("ที่") : QStringLiteral("ลำดับที่"));
    QStringList numbers;
    for (const TextHit &h : pl.findItem(QStringLiteral("QRSysData1")))
        numbers << h.item->text;
    QStringList expected;
    for (int i = 1; i <= 45; ++i)
        expected << QString::number(i);
    // Comparing the whole list checks several things at once: no line is lost or printed twice at
    // a page break, and the count goes on over the pages and does not start again at 1.
    QCOMPARE(numbers, expected);
    // The bilingual form numbers its lines but has no quantity total, which leaves only TPrnDO9
    // for the checks that follow.
    if (form == "TPrnDO1") {
        QVERIFY(!pl.findText(QStringLiteral("รวมจำนวน")).found());
        return;
    }
    // the quantity printed so far: page 1 its own lines, the last page the whole document
    const int firstPageLines = perPageCount(pl, "QRSysData1", 0);
    // Each line counts 1 except the first with 2.5, so a page with n lines has n - 1 + 2.5 = n +
    // 1.5 pieces. Counting the printed lines keeps the test free of a fixed number of lines per
    // page.
    QCOMPARE(textOn(pl, "QRLabel62", 0), QString::number(firstPageLines + 1.5, 'f', 2));
    QCOMPARE(textOn(pl, "QRLabel62", pl.pageCount() - 1), QStringLiteral("46.50"));
    QCOMPARE(textOn(pl, "QRLabel61", pl.pageCount() - 1), QStringLiteral("รวมจำนวน"));
}

// The older half-letter pair: titled by kind and purpose (purchase kinds too), VAT and discount
// lines by the document's kind, Thai under every language.
void TestPurchasePrints::olderHalfLetter_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("vat"); // QRLabel54, "" when not printed
    QTest::addColumn<bool>("vatCaption");
    QTest::addColumn<QString>("billDiscount"); // QRLabel55
    QTest::addColumn<QString>("grand");
    QTest::addColumn<QString>("first"); // the first column of the first line
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        row("DO4s delivery order") << "TPrnDO4s" << 1 << 1 << "0"
                                   << "ใบส่งของชั่วคราว"
                                   << "ชื่อลูกค้า"
                                   << "" << false << ""
                                   << "1,000.00"
                                   << "1";
        row("DO4s receipt less 50") << "TPrnDO4s" << 1 << 2 << "50"
                                    << "ใบเสร็จรับเงิน"
                                    << "ชื่อลูกค้า"
                                    << "" << false << "50.00"
                                    << "950.00"
                                    << "1";
        // A discount of 50 is stored but kind 2 does not take it off: the field prints 0.00 and
        // the total stays 1000 + 70. When the stored discount is 0, as in the next row, the field
        // does not show at all.
        row("DO9s tax invoice: discount 0.00") << "TPrnDO9s" << 2 << 1 << "50"
                                               << "ใบส่งสินค้า/ใบกำกับภาษี"
                                               << "ชื่อลูกค้า"
                                               << "70.00" << true << "0.00"
                                               << "1,070.00"
                                               << "P0001";
        // Purpose 0 leaves out title and captions and prints the figures alone, so the VAT amount
        // is expected without its caption.
        row("DO9s document set: data only") << "TPrnDO9s" << 2 << 0 << "0"
                                            << ""
                                            << ""
                                            << "70.00" << false << ""
                                            << "1,070.00"
                                            << "P0001";
        // Kind 4 is a purchase, yet the row's document sits in the invoice tables because tablesOf
        // goes by the form. The title and party caption follow the kind, and VAT is added as on
        // the other even kinds.
        row("DO4s purchase kind 4") << "TPrnDO4s" << 4 << 1 << "0"
                                    << "ใบสั่งซื้อ"
                                    << "ผู้ขาย"
                                    << "70.00" << true << ""
                                    << "1,070.00"
                                    << "1";
    }
}

void TestPurchasePrints::olderHalfLetter()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, discount);
    QFETCH(bool, vatCaption);
    QFETCH(QString, grand);
    OPEN(t, backend);
    HaveVat = QStringLiteral("0"); // the document's kind decides, not the shop's registration
    UiLanguage = QStringLiteral("1");
    QList<DocLine> lines = tenHundred();
    // The serial is expected straight after the product name in the same text, separated by one
    // blank; this pair is not checked for a text line of its own.
    lines[0].attrib2 = QStringLiteral("SN-9");
    QVERIFY(addDoc(t, form, OrderNo, kind, lines, discount));
    PrintRequest r;
    r.documentNo = OrderNo;
    r.documentKind = kind;
    // The purpose varies by row, so the request is built here and not by prepared(), which fixes
    // it. The number is cast back to the enum because the data column holds a plain int.
    r.purpose = PrintPurpose(purpose);
    r.applyToPrintVariables();
    std::unique_ptr<PrintFormBase> f(CreatePrintForm(form));
    QVERIFY(f);
    QVERIFY2(f->prepare(), qPrintable(f->errorText()));
    const PageList &pl = f->pages();
    QTEST(shown(pl, "QRLabel1"), "title");
    QTEST(shown(pl, "QRLabel4"), "party");
    QTEST(shown(pl, "QRLabel54"), "vat");
    QCOMPARE(!shown(pl, "QRLabel29").isEmpty(), vatCaption);
    QTEST(shown(pl, "QRLabel55"), "billDiscount");
    QCOMPARE(shown(pl, "QRLabel53"), grand);
    QCOMPARE(textOn(pl, "QRLabel22"), wordsOfAmount(QString(grand).remove(QLatin1Char(',')), false));
    // The first column differs between the pair: TPrnDO4s counts its lines, TPrnDO9s shows the
    // product code.
    QTEST(shown(pl, form == "TPrnDO4s" ? "QRSysData1" : "PRO_NO"), "first");
    QCOMPARE(textOn(pl, "QRLabel17"), QStringLiteral("กระดาษ A4 80 แกรม SN-9"));
    QCOMPARE(textOn(pl, "QRLabel57"), QStringLiteral("PORD-5-000123"));
    QCOMPARE(shown(pl, "QRLabel27"), QString());
    // The bottom margin is a fixed 22 mm less the top offset of 5 from the main office's settings,
    // which gives 17 mm. officeRows() checks the same relation with 12.5 mm for the full forms.
    QCOMPARE(pl.setup.marginsMm.bottom(), 22.0 - 5);
}

// The older bilingual pair by kind and purpose: Thai and English titles and captions together.
void TestPurchasePrints::olderBilingual_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QStringList>("signatures"); // sender, collector, receiver ("" when not printed)
    QTest::addColumn<bool>("payment");
    QTest::addColumn<QString>("vatCaption");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<bool>("captions"); // the fixed captions, "UNIT PRICE" among them
    const QString vat = "ภาษี  [ VAT ]";
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // Only the receipt purpose has someone collecting money, so the second signature and the
        // payment part appear with purpose 2 and are missing with purpose 1. The kind decides the
        // amounts: kind 1 takes off the 50, kind 2 shows 0.00 and adds VAT.
        row("DO2 receipt") << "TPrnDO2" << 1 << 2 << "ใบเสร็จรับเงิน"
                           << "RECEIPT" << QStringList{"ผู้ส่งของ", "ผู้รับเงิน", "ผู้รับของ"} << true << ""
                           << ""
                           << "50.00"
                           << "950.00" << true;
        row("DO2 delivery") << "TPrnDO2" << 1 << 1 << "ใบส่งของชั่วคราว"
                            << "TEMP DELIVERY ORDER" << QStringList{"ผู้ส่งของ", "", "ผู้รับของ"} << false << ""
                            << ""
                            << "50.00"
                            << "950.00" << true;
        row("DO1 tax invoice") << "TPrnDO1" << 2 << 1 << "ใบส่งสินค้าและใบกำกับภาษี"
                               << "TAX INVOICE" << QStringList{"ผู้ส่งของ", "", "ผู้รับของ"} << false << vat << "70.00"
                               << "0.00"
                               << "1,070.00" << true;
        row("DO1 tax-invoice receipt") << "TPrnDO1" << 2 << 2 << "ใบเสร็จรับเงิน/ใบกำกับภาษี"
                                       << "RECEIPT/TAX INVOICE" << QStringList{"ผู้ส่งของ", "ผู้รับเงิน", "ผู้รับของ"} << true
                                       << vat << "70.00"
                                       << "0.00"
                                       << "1,070.00" << true;
        // The data-only case again: no title, captions or signers, while VAT, discount and total
        // still print.
        row("DO2 document set: data only") << "TPrnDO2" << 2 << 0 << ""
                                           << "" << QStringList{"", "", ""} << false << ""
                                           << "70.00"
                                           << "0.00"
                                           << "1,070.00" << false;
    }
}

void TestPurchasePrints::olderBilingual()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QStringList, signatures);
    QFETCH(bool, payment);
    QFETCH(bool, captions);
    OPEN(t, backend);
    UiLanguage = QStringLiteral("1");
    QList<DocLine> lines = tenHundred();
    // Both texts are stored, but the expected line below holds only the serial SN-9 after the
    // name. The lot is there to show that it stays out of that text.
    lines[0].attrib = QStringLiteral("LOT-7");
    lines[0].attrib2 = QStringLiteral("SN-9");
    QVERIFY(addDoc(t, form, OrderNo, kind, lines, "50"));
    PrintRequest r;
    r.documentNo = OrderNo;
    r.documentKind = kind;
    r.purpose = PrintPurpose(purpose);
    r.applyToPrintVariables();
    std::unique_ptr<PrintFormBase> f(CreatePrintForm(form));
    QVERIFY(f);
    QVERIFY2(f->prepare(), qPrintable(f->errorText()));
    const PageList &pl = f->pages();
    QTEST(shown(pl, "QRLabel1"), "title");
    QTEST(shown(pl, "QRLabel27"), "subtitle");
    const QStringList got = {shown(pl, "QRLabel24"), shown(pl, "QRLabel44"), shown(pl, "QRLabel25")};
    QCOMPARE(got, signatures);
    // The English caption and the line to sign on depend on the collector being there, so all
    // three are expected to come and go together.
    QCOMPARE(shown(pl, "QRLabel45"), signatures[1].isEmpty() ? QString() : QStringLiteral("COLLECTION"));
    QCOMPARE(printed(pl, "QRShape11"), !signatures[1].isEmpty());
    QCOMPARE(printed(pl, "QRLabel66"), payment);
    QTEST(shown(pl, "QRLabel29"), "vatCaption");
    QTEST(shown(pl, "QRLabel54"), "vat");
    QTEST(shown(pl, "QRLabel55"), "discount");
    QTEST(shown(pl, "QRLabel53"), "grand");
    QCOMPARE(shown(pl, "QRLabel62"), captions ? QStringLiteral("UNIT PRICE") : QString());
    QCOMPARE(shown(pl, "QRLabel4"), captions ? QStringLiteral("ลูกค้า") : QString());
    QCOMPARE(textOn(pl, "INV_NO"), OrderNo);
    QCOMPARE(textOn(pl, "QRLabel65"), QStringLiteral("กระดาษ A4 80 แกรม SN-9"));
    QCOMPARE(textOn(pl, "QRLabel13"), QStringLiteral("99/9 ถนนพหลโยธิน ตำบลในเมือง เชียงใหม่ 50000 Tel. 053-123456"));
    // The words are compared with the total printed on this same page, which checks that figure
    // and words agree. They are Thai even though the language is set to English.
    QCOMPARE(textOn(pl, "QRLabel23"), wordsOfAmount(QString(textOn(pl, "QRLabel53")).remove(QLatin1Char(',')), false));
}

// The older forms take the office row of the document's office, and the main office's row when
// none matches; the newer ones always the first row. Every form goes after its preview.
void TestPurchasePrints::officeRows_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("ofNo");
    QTest::addColumn<QString>("office");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("taxLine");
    const QString main = "ร้านทันโดโร่ จำกัด", branch = "สาขาสันทราย", mainTax = "เลขประจำตัวผู้เสียภาษี  0505551000001";
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // The branch row differs from the main one in name, top offset, VAT setting and tax
        // number, so each checked item shows which row was read. With VAT inside the price, 1000
        // contains 65.42; the main office adds 70.00 on top. The branch has no tax number, so its
        // tax line stays empty.
        row("older order, branch row") << "TPrnORD3"
                                       << "001" << branch << 8.0 << "65.42"
                                       << "";
        row("older order, no row: the main office") << "TPrnORD3"
                                                    << "999" << main << 5.0 << "70.00" << mainTax;
        row("older sales, branch row") << "TPrnDO8"
                                       << "001" << branch << 8.0 << "65.42"
                                       << "";
        row("older sales, no row: the main office") << "TPrnDO8"
                                                    << "999" << main << 5.0 << "70.00" << mainTax;
        row("older quotation, main row") << "TPrnQUO3"
                                         << "000" << main << 5.0 << "70.00" << mainTax;
        // The document names office 001, which does exist here, but the newer form is still
        // expected to print the main office's values.
        row("newer order: the first row") << "TfPrnORD3"
                                          << "001" << main << 5.0 << "70.00" << mainTax;
    }
}

void TestPurchasePrints::officeRows()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(QString, ofNo);
    QFETCH(QString, office);
    QFETCH(double, top);
    OPEN(t, backend);
    // Added after the standard settings, so the main office's row stays the first one. Office 999
    // is left without a row on purpose; the rows using it test the fallback.
    QVERIFY(t.exec(QStringLiteral(
        "insert into kelvosys (OF_ID, OF_NO, OF_NAME, OF_TAXID, OF_ADD1, LINE1, LINE4, TYPE_VAT, PRN_TOP, PRN_LEFT, "
        "HIDE_DATE, VIEW1) values (2, '001', 'สาขาสันทราย', '', 'ถนนสันทราย', '1', '0', '1', 8, 2, '1', '1')")));
    // Takes the VAT kind of each form, because only there does the printed VAT reveal which row's
    // TYPE_VAT was applied.
    const int kind = form == "TPrnDO8" ? 2 : form.endsWith(QLatin1String("QUO3")) ? 8 : 6;
    QVERIFY(addDoc(t, form, OrderNo, kind, tenHundred(), "0", ofNo));
    {
        // The form lives in a block of its own, so it is destroyed before RunPrintForm creates the
        // next one of the same name.
        auto f = prepared(form, OrderNo, kind);
        QVERIFY(f);
        const PageList &pl = f->pages();
        QCOMPARE(textOn(pl, "QRLabel20"), office);
        QCOMPARE(pl.setup.marginsMm.top(), top);
        // Moving the print down by the top offset must shorten the bottom margin by as much: an
        // offset of 5 leaves 7.5 mm and one of 8 leaves 4.5 mm, so the printable height stays the
        // same.
        QCOMPARE(pl.setup.marginsMm.bottom(), 12.5 - top);
        QTEST(shown(pl, "QRLabel54"), "vat");
        QTEST(shown(pl, "QRLabel30"), "taxLine");
    }
    // released once its preview closes, whatever the office row's VIEW1 says
    QPointer<PrintFormBase> f = RunPrintForm([&form] { return CreatePrintForm(form); }, QStringLiteral("0"));
    // The pointer is a QPointer because the form is not owned here: it goes away after its
    // preview, and the QPointer then turns null by itself.
    QVERIFY(f);
    QVERIFY(f->previewDialog());
    f->previewDialog()->reject();
    // The release may need the event loop, so QTRY_VERIFY keeps processing events until the
    // pointer is null and fails only after its timeout.
    QTRY_VERIFY(f.isNull());
}

// Every form to PDF; with TANDORO_PRINTFORMS_SAMPLE_DIR set the PDFs stay there as PNG pages too.
void TestPurchasePrints::pdfOfEveryForm()
{
    // One backend is enough, as this test is about drawing and exporting and the other tests cover
    // reading from each database.
    OPEN(t, QStringLiteral("sqlite"));
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE4 = '1', PRN_LEFT = 0")));
    QImage logo(240, 240, QImage::Format_RGB32);
    logo.fill(QColor(40, 90, 160));
    // Saved next to the database before any form is prepared, so the picture is already there when
    // the layouts are built.
    QVERIFY(logo.save(QDir(t.folder()).filePath("logo.bmp"), "BMP"));
    QTemporaryDir tmp;
    const QByteArray keep = qgetenv("TANDORO_PRINTFORMS_SAMPLE_DIR");
    // Without the variable the PDFs go to the temporary folder, which is deleted with its object
    // at the end of the test. With it they stay in the named folder, which has to exist already as
    // nothing here creates it.
    const QString dir = keep.isEmpty() ? tmp.path() : QString::fromLocal8Bit(keep);
    // Pictures are an extra for looking at the samples: if pdftoppm is not installed the step is
    // skipped and the test goes on.
    const bool png = !keep.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    // Pairs each form with an even kind, so the VAT lines are part of each exported page.
    const QList<std::pair<QString, int>> forms = {{"TfPrnORD3", 6}, {"TfPrnIN3", 4}, {"TfPrnQUO3", 8}, {"TPrnORD3", 6},
                                                  {"TPrnQUO3", 8},  {"TPrnDO8", 2},  {"TPrnDO9", 2},   {"TPrnDO4s", 2},
                                                  {"TPrnDO9s", 2},  {"TPrnDO2", 2},  {"TPrnDO1", 2}};
    // The first line has something in each column, with lot, serial and a discount: 10 x 100 less
    // 5 % is 950. The six lines added after it fill up the page.
    QList<DocLine> lines = {
        {"P0001", "กระดาษถ่ายเอกสาร A4 80 แกรม", "10", "รีม", "100", "5", "950", "LOT-2568-01", "SN-0001"}};
    lines += manyLines(6);
    int n = 0;
    for (const auto &[form, kind] : forms) {
        // The running digit gives each document its own number. Six of the forms share the invoice
        // tables, where a repeated number would mix the lines of several documents.
        const QString no = QStringLiteral("PORD500012%1").arg(n++);
        QVERIFY(addDoc(t, form, no, kind, lines, "0"));
        auto f = prepared(form, no, kind);
        QVERIFY(f);
        const QString pdf = dir + QLatin1Char('/') + form + QStringLiteral(".pdf");
        QString err;
        QVERIFY2(f->report().exportPdf(pdf, &err), qPrintable(form + ": " + err));
        // A rough lower bound that catches a file with next to nothing in it; the content itself
        // is checked through the page list below.
        QVERIFY(QFileInfo(pdf).size() > 2000);
        const PageList &pl = f->pages();
        // The lowest point an item may reach: page height less bottom margin, with 0.01 mm allowed
        // for rounding. An item below it would run into the margin, and the message names the form
        // and the item.
        const double bottom = pl.setup.pageSizeMm().height() - pl.setup.marginsMm.bottom() + 0.01;
        for (const Page &p : pl.pages)
            for (const PageItem &it : p.items)
                QVERIFY2(it.rect.bottom() <= bottom, qPrintable(form + ": " + it.itemName));
        if (png) {
            QProcess p;
            p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"),
                                                 pdf, dir + QLatin1Char('/') + form});
            // Waits up to 20 seconds for the converter. The exit code is checked separately,
            // because a process that finished may still have failed.
            QVERIFY(p.waitForFinished(20000));
            QCOMPARE(p.exitCode(), 0);
        }
    }
}

// Supplies main() and the application object that the preview dialog and the fonts need. The moc
// file is included after it because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(TestPurchasePrints)
#include "tst_purchaseprints.moc"
