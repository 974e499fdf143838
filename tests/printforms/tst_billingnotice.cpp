/*
 * Prints the billing notice form for stored sales and checks what lands on its pages. Each test
 * fills a test database, points the shared variables at it, then calls a helper that publishes a
 * print request, runs the counting pass and prepares a second form instance for printing. The
 * checks read the resulting page list by item name or by text. Request, language and page count
 * reach the forms through shared variables, so these must be set before the helper runs and are
 * reset before each test.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "printfixture.h"
#include "printforms/printformbase.h"
#include "printforms/saleslayout.h"
#include "printforms/tradedocumentprint.h"
#include "support/pagetext.h"

// The billing notice of one sale: paged with its counting pass, titles and signatures by kind
// and language, the remark line, stationery and the hidden dates.

namespace
{
const QString DocNo = QStringLiteral("IVAA1000123");
const QString Form = QStringLiteral("TfPrnDO8_Rukka");

// The figures deliberately disagree with the stored lines and with each other, so a check shows
// which one was printed. 270.50 + 18.94 (vatText) gives the grand total 289.44, while totalVat
// 18.95 would give 289.45. The amount due of 21 is unrelated to both, and the amount in words is
// expected to follow it.
PrintRequest request(int kind)
{
    PrintRequest r;
    r.documentNo = DocNo;
    r.documentKind = kind;
    r.purpose = PrintPurpose::BillingNotice;
    r.totalBeforeVat = Money::fromString("270.5");
    r.totalAfterDiscount = Money::fromString("270.5");
    r.totalVat = Money::fromString("18.95");
    r.vatText = QStringLiteral("18.94");
    r.grandTotal = Money::fromString("289.44");
    r.setAmountDue(Money::fromString("21"));
    return r;
}

// Counting pass, then the printing instance, as the document form runs them.
std::unique_ptr<PrintFormBase> notice(const PrintRequest &r)
{
    // Must come before either form is created, since both passes take the request from the shared
    // variables. Each pass gets its own form instance.
    r.applyToPrintVariables();
    CountPrintPages([] { return CreatePrintForm(Form); });
    std::unique_ptr<PrintFormBase> f(CreatePrintForm(Form));
    // A failed prepare only warns and still returns the form, so QVERIFY(f) in the tests catches a
    // missing form, not a failed one; the page checks have to catch that.
    if (f && !f->prepare())
        qWarning() << "prepare failed:" << f->errorText();
    return f;
}

} // namespace

class TestBillingNotice : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row. HaveVat is set after the
    // reset so that the reset cannot overwrite it.
    void init()
    {
        ResetSharedVariables();
        HaveVat = QStringLiteral("1");
    }
    void threePages_data();
    void threePages();
    void kindsAndLanguages_data();
    void kindsAndLanguages();
    void stationeryAndDates();
    void pdf();
};

// Supplies the backend column, so the paging test runs once per backend; the other tests use
// sqlite only.
void TestBillingNotice::threePages_data()
{
    addBackendRows();
}

void TestBillingNotice::threePages()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // Forty lines fill three pages, giving a first, a middle and a last page to tell apart.
    QVERIFY(storeDocument(t, DocNo, 1, "C001", manyLines(40)));
    useDatabase(t);
    PrintPageCount = 1; // a count left by another document
    auto f = notice(request(1));
    QVERIFY(f);
    // The planted 1 must have been replaced by the counting pass, otherwise the total in "Page
    // 1/3" would be wrong.
    QCOMPARE(PrintPageCount, 3);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 3);
    // The parentheses around the list keep its commas from being split into separate macro
    // arguments.
    QCOMPARE(perPage(pl, "QRLabel43"), (QStringList{"Page 1/3", "Page 2/3", "Page 3/3"}));
    // Figures and words on the last page only; the figures are those of the request.
    QCOMPARE(perPage(pl, "QRLabel56"), (QStringList{None, None, "270.50"}));
    QCOMPARE(perPage(pl, "QRLabel53"), (QStringList{None, None, "21.00"}));
    QCOMPARE(perPage(pl, "QRLabel23"), (QStringList{None, None, QStringLiteral("< ยี่สิบเอ็ดบาทถ้วน>")}));
    QCOMPARE(perPage(pl, "QRLabel1"), (QStringList{"ใบแจ้งหนี้", "ใบแจ้งหนี้", "ใบแจ้งหนี้"}));
}

// In English a delivery order without a remark prints the "Received" sentence; a remark takes its
// place, prefixed with "--- ". Language "2" changes only the amount in words, leaving title and
// signatures in Thai. Kind 2 drops both remark and signatures but keeps the title.
void TestBillingNotice::kindsAndLanguages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QStringList>("signatures"); // QRLabel25, QRLabel44, QRLabel24, QRLabel58
    QTest::addColumn<QString>("words");
    const QString n = None;
    QTest::newRow("delivery order, Thai")
        << 1 << "0"
        << ""
        << "ใบแจ้งหนี้" << n << QStringList{"ผู้รับแจ้ง", "ผู้แจ้งหนี้", n, "ผู้จัดการ"} << "< ยี่สิบเอ็ดบาทถ้วน>";
    QTest::newRow("delivery order, Thai, remark")
        << 1 << "0"
        << "ส่งก่อนเที่ยง"
        << "ใบแจ้งหนี้"
        << "--- ส่งก่อนเที่ยง" << QStringList{"ผู้รับแจ้ง", "ผู้แจ้งหนี้", n, "ผู้จัดการ"} << "< ยี่สิบเอ็ดบาทถ้วน>";
    QTest::newRow("delivery order, English: Invoice")
        << 1 << "1"
        << ""
        << "Invoice"
        << "** Received above goods in good order and condition" << QStringList{"ผู้รับของ", "ผู้แจ้งหนี้", n, "Manager"}
        << "< twenty-one Baht Only >";
    QTest::newRow("delivery order, English, remark")
        << 1 << "1"
        << "ส่งก่อนเที่ยง"
        << "Invoice"
        << "--- ส่งก่อนเที่ยง" << QStringList{"ผู้รับของ", "ผู้แจ้งหนี้", n, "Manager"} << "< twenty-one Baht Only >";
    QTest::newRow("delivery order, Lao words")
        << 1 << "2"
        << ""
        << "ใบแจ้งหนี้" << n << QStringList{"ผู้รับแจ้ง", "ผู้แจ้งหนี้", n, "ผู้จัดการ"} << "<ซาวเอ็ดกีบถ้วน>";
    QTest::newRow("tax invoice: no remark, no signatures")
        << 2 << "0"
        << "ส่งก่อนเที่ยง"
        << "ใบแจ้งหนี้" << n << QStringList{n, n, n, n} << "< ยี่สิบเอ็ดบาทถ้วน>";
}

void TestBillingNotice::kindsAndLanguages()
{
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(QString, remark);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(storeDocument(t, DocNo, kind, "C001", manyLines(2)));
    Query q(t.db());
    // There is no where clause, so every invoice row changes; this relies on the test storing a
    // single document.
    QVERIFY(q.prepare(QStringLiteral("update invoice set remark = :r")));
    QVERIFY(q.bind(QStringLiteral(":r"), remark).exec());
    useDatabase(t);
    // Set after init() has reset the shared variables and before notice() creates the forms.
    UiLanguage = language;
    auto f = notice(request(kind));
    QVERIFY(f);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    QTEST(textOn(pl, "QRLabel1"), "title");
    // Passes both when the label prints blank and when it yields None.
    QVERIFY(textOn(pl, "QRLabel27").trimmed().isEmpty() || textOn(pl, "QRLabel27") == None);
    QTEST(textOn(pl, "QRLabel48"), "received");
    QTEST((QStringList{textOn(pl, "QRLabel25"), textOn(pl, "QRLabel44"), textOn(pl, "QRLabel24"),
                       textOn(pl, "QRLabel58")}),
          "signatures");
    QTEST(textOn(pl, "QRLabel23"), "words");
    QCOMPARE(textOn(pl, "QRLabel43"), QStringLiteral("Page 1/1"));
    // The payment box never prints on a billing notice.
    QVERIFY(!printed(pl, "QRLabel33") && !printed(pl, "QRLabel39"));
}

void TestBillingNotice::stationeryAndDates()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(storeDocument(t, DocNo, 1, "C001", manyLines(2)));
    // Has to follow storeDocument, which writes the standard settings with both values at '1'.
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE1 = '0', HIDE_DATE = '0'")));
    useDatabase(t);
    auto f = notice(request(1));
    QVERIFY(f);
    const PageList &pl = f->pages();
    // Pre-printed stationery: no frame, rule, signature line or fixed caption; values, title,
    // page number and signature captions print.
    for (const char *item : {"QRShape10", "QRShape3", "QRShape4", "QRShape7", "QRShape6", "QRShape5", "QRShape2",
                             "QRLabel2", "QRLabel7", "QRLabel19", "QRLabel26"})
        QVERIFY2(!printed(pl, item), item);
    QCOMPARE(textOn(pl, "QRLabel1"), QStringLiteral("ใบแจ้งหนี้"));
    QCOMPARE(textOn(pl, "QRLabel43"), QStringLiteral("Page 1/1"));
    QCOMPARE(textOn(pl, "QRLabel25"), QStringLiteral("ผู้รับแจ้ง"));
    QVERIFY(pl.findText(QStringLiteral("P0001")).found());
    // HIDE_DATE "0": document date and due date blank, the rest kept.
    QVERIFY(!printed(pl, "INV_DATE") && !printed(pl, "DUE_DATE"));
    // Searches the text of all pages, so a date printed by some other item fails too. The two
    // dates are 30 days apart, like C001's term: 5 March + 30 days = 4 April.
    QVERIFY(!pl.findText(QStringLiteral("05/03/2568")).found());
    QVERIFY(!pl.findText(QStringLiteral("04/04/2568")).found());
    QVERIFY(pl.findText(QStringLiteral("PO-778")).found());
}

void TestBillingNotice::pdf()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(storeDocument(t, DocNo, 1, "C001", manyLines(40)));
    // The remark adds its line to the items measured against the bottom margin below.
    QVERIFY(t.exec(QStringLiteral("update invoice set remark = 'ส่งก่อนเที่ยง'")));
    useDatabase(t);
    auto f = notice(request(1));
    QVERIFY(f);
    QTemporaryDir tmp;
    // With this variable set, the PDF is written to that directory and stays there; otherwise it
    // goes to the temporary directory, which is deleted when the test returns.
    const QByteArray keep = qgetenv("TANDORO_PRINTFORMS_SAMPLE_DIR");
    const QString dir = keep.isEmpty() ? tmp.path() : QString::fromLocal8Bit(keep);
    const QString pdf = dir + QStringLiteral("/TfPrnDO8_Rukka.pdf");
    QString err;
    QVERIFY2(f->report().exportPdf(pdf, &err), qPrintable(err));
    QVERIFY(QFileInfo(pdf).size() > 2000);
    const PageList &pl = f->pages();
    // Lowest allowed edge in millimetres, with 0.01 of slack for rounding: a 297 mm page with a 10
    // mm margin would allow 287.01.
    const double bottom = pl.setup.pageSizeMm().height() - pl.setup.marginsMm.bottom() + 0.01;
    for (const Page &p : pl.pages)
        for (const PageItem &it : p.items)
            QVERIFY2(it.rect.bottom() <= bottom, qPrintable(it.itemName));
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestBillingNotice)
#include "tst_billingnotice.moc"
