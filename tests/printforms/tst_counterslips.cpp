// The counter slips of both programs, read from the laid-out pages: the bill's figures, the
// captions by language and purpose, the shop and customer lines, the roll and the release.

#include "core/documenttotals.h"
#include "core/sharedvars.h"
#include "core/totalsline.h"
#include "core/tovifunc.h"
#include "platform/db/query.h"
#include "platform/report/reportoutput.h"
#include "printforms/cPos_Slip_Detail_Vat.h"
#include "printforms/sliplayout.h"
#include "printforms/tradedocumentprint.h"
#include "support/builders.h"
#include "support/pagetext.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace
{

// Shared key of the test bill: storeBill writes it into both invoice tables and handOver puts it
// into CurrentDocumentNo, so the slip under test looks up the bill that was just stored.
const QString No = QStringLiteral("IVAA1000001");

// "qty|unit price|discount %|rate;..." -> the lines of a bill.
QList<QStringList> linesOf(const QString &lineText)
{
    QList<QStringList> out;
    // Empty parts are dropped between lines but kept within a line, so a field's position still
    // tells its meaning.
    for (const QString &l : lineText.split(u';', Qt::SkipEmptyParts))
        out << l.split(u'|');
    return out;
}

// A bill as the counter stores it: its lines, then the header's total, discount, VAT and grand
// total by the counter's own rule. Returns the stored grand total.
Money storeBill(TestDb &t, int kind, const QString &typeVat, const QString &lineText, const QString &discount,
                const QString &custNo = QStringLiteral("C1"), const QString &headerRate = QStringLiteral("7"))
{
    // Collects the same figures that go into invoice1, so the header totals below are worked out
    // from exactly the lines the slip will read.
    QList<TotalsLine> totalsLines;
    int auto_ = 0;
    for (const QStringList &l : linesOf(lineText)) {
        const Money qty = Money::fromString(l[0]), unit = Money::fromString(l[1]), disc = Money::fromString(l[2]),
                    rate = Money::fromString(l[3]);
        totalsLines.append({qty, unit, disc, rate});
        // The line's price is net of its own discount: 1 x 25 less 20 % is stored as 20. The bill
        // discount is not spread over the lines; it enters in computeTotals.
        const Money price = Money::netOfDiscount(qty, unit, disc, 4);
        Query q(t.db(), QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, "
                                       "unit_price, discount, tax_rate, price) values (:n, :p, :name, :q, 'ชิ้น', "
                                       ":u, :d, :r, :price)"));
        // Raised before the binds, so the products of a bill run P1, P2 and so on.
        ++auto_;
        q.bind(QStringLiteral(":n"), No)
            .bind(QStringLiteral(":p"), QStringLiteral("P%1").arg(auto_))
            .bind(QStringLiteral(":name"), QStringLiteral("สินค้าทดสอบ %1").arg(auto_))
            .bind(QStringLiteral(":q"), qty.toSql())
            .bind(QStringLiteral(":u"), unit.toSql())
            .bind(QStringLiteral(":d"), disc.toSql())
            .bind(QStringLiteral(":r"), rate.toSql())
            .bind(QStringLiteral(":price"), price.toSql());
        // A failed insert comes back as -1, which no test bill reaches by itself. Callers
        // therefore compare with Money(): a bill of 0.00 passes ">= Money()", a failed one does
        // not.
        if (!q.exec())
            return Money::fromInt(-1);
    }
    // The kind decides whether VAT is charged and TYPE_VAT whether prices hold it already. For
    // kind 2, a line of 107 at 7 % under TYPE_VAT 1 splits into 100.00 and 7.00, while 2 x 53.5 at
    // 10 % under TYPE_VAT 0 gets 10.70 added, 117.70 in all. Kind 1 charges none.
    const DocumentFigures<Money> f = computeTotals(TotalsPolicy::Counter, {totalsClassOf(kind), vatPricingOf(typeVat)},
                                                   totalsLines, Money::fromString(discount));
    // The header takes its discount from the computed figures, not from the argument, as the rule
    // may settle on another one. Its tax_rate is separate from the rates of the lines: the caller
    // passes it, and the printed VAT caption is checked against it.
    Query h(t.db(), QStringLiteral("insert into invoice (inv_no, inv_type, inv_date, cust_no, cust_name, tax_rate, "
                                   "total, discount, tax, sum_total) values (:n, :k, '31/12/2569', :c, 'คุณทดสอบ', "
                                   ":rate, :t, :d, :tax, :s)"));
    h.bind(QStringLiteral(":n"), No)
        .bind(QStringLiteral(":k"), QString::number(kind))
        .bind(QStringLiteral(":c"), custNo)
        .bind(QStringLiteral(":rate"), headerRate)
        .bind(QStringLiteral(":t"), f.sum.toSql())
        .bind(QStringLiteral(":d"), f.billDiscount.toSql())
        .bind(QStringLiteral(":tax"), f.vat.toSql())
        .bind(QStringLiteral(":s"), f.grand.toSql());
    return h.exec() ? f.grand : Money::fromInt(-1);
}

// Fills the settings row that the slips take the shop's name, address, margins and options from.
// It also puts TYPE_VAT and LINE4 back to '0', so a test that needs other values must set them
// after this call.
bool shop(TestDb &t, const QString &tel = QStringLiteral("053-111111"), const QString &fax = {})
{
    // Some values are chosen to show up when mishandled: OF_ADD1 has a blank on both sides, which
    // tells trimmed addresses from those printed as stored, and OF_ADD3 reads "not printed", so it
    // would spoil an expected address if a slip used it.
    Query q(t.db(), QStringLiteral("update kelvosys set OF_NAME = 'ร้านทันโดโร่ จำกัด', OF_ADD1 = ' 12 ถนนนิมมาน ', "
                                   "OF_ADD2 = 'ตำบลสุเทพ', OF_ADD3 = 'ไม่พิมพ์', OF_ADD4 = 'เชียงใหม่', OF_ZIP = '50200', "
                                   "OF_TEL = :tel, OF_FAX = :fax, OF_TAXID = '0505551000001', LINE4 = '0', "
                                   "PRN_TOP = 5, PRN_LEFT = 3, TYPE_VAT = '0', VIEW1 = '0'"));
    q.bind(QStringLiteral(":tel"), tel).bind(QStringLiteral(":fax"), fax);
    return q.exec();
}

// Stores customer C1, the number storeBill puts on the header by default. An empty add1 also
// empties the second address line and the postcode, so customer(t, {}, {}, {}) leaves a row with a
// name but no printable address or telephone.
bool customer(TestDb &t, const QString &add4 = QStringLiteral("เชียงใหม่"),
              const QString &add1 = QStringLiteral("99/9 ถนนพหลโยธิน"),
              const QString &tel = QStringLiteral("053-123456"))
{
    // CUST_ADD3 holds "not printed" in the same way as the shop's OF_ADD3: the expected address
    // lines go from the second part straight to the fourth.
    Query q(t.db(), QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_ADD1, CUST_ADD2, CUST_ADD3, "
                                   "CUST_ADD4, CUST_ZIP, CUST_TEL) values ('C1', 'คุณทดสอบ', :a1, :a2, 'ไม่พิมพ์', :a4, "
                                   ":zip, :tel)"));
    q.bind(QStringLiteral(":a1"), add1)
        .bind(QStringLiteral(":a2"), add1.isEmpty() ? QString() : QStringLiteral("ตำบลในเมือง"))
        .bind(QStringLiteral(":a4"), add4)
        .bind(QStringLiteral(":zip"), add1.isEmpty() ? QString() : QStringLiteral("50000"))
        .bind(QStringLiteral(":tel"), tel);
    return q.exec();
}

// The slip of the print variables, laid out; nullptr (with the failure recorded) when it fails.
std::unique_ptr<PrintFormBase> laidOut(const QString &layout)
{
    // The form belongs to the caller from here on. When prepare() fails it is destroyed on return
    // together with its errorText(), so a test that wants to read the error has to create the form
    // itself, as logoOnlyWhenShown does.
    std::unique_ptr<PrintFormBase> f(CreatePrintForm(layout));
    if (!f || !f->prepare())
        return nullptr;
    return f;
}

// Sets the shared print variables in place of the counter's form. They outlive a test, so each
// test calls this before it lays out a slip; otherwise the slip would print the document, purpose
// or cash of the test before.
void handOver(int kind, int purpose, const QString &cash = QStringLiteral("0"),
              const QString &change = QStringLiteral("0"))
{
    CurrentDocumentNo = No;
    PrintDocumentKind = kind;
    PrintPurposeNumber = purpose;
    // Cash and change are handed over as two independent figures; nothing here works out one from
    // the other, so the test's data must make them agree with the bill.
    ReceivedAmount = Money::fromString(cash);
    ChangeAmount = Money::fromString(change);
}

// "words:90.00" stands for the Thai words of the amount between "<" and ">".
QString expectedText(const QString &want)
{
    // The expected tables can hold a figure instead of a long Thai phrase. "words:90.00" loses its
    // six leading characters and "90.00" goes to wordsOfAmount; the check is thus on the amount
    // being spelled out, not on the spelling.
    if (!want.startsWith(QLatin1String("words:")))
        return want;
    return wordsOfAmount(want.mid(6), false);
}

// The item of each layout that holds the bill's grand total.
QString grandItem(const QString &layout)
{
    // Both summary slips print the grand total in QRLabel56, the item that holds the total before
    // discount and VAT on the detailed ones.
    if (layout.contains(QLatin1String("Sum")))
        return QStringLiteral("QRLabel56");
    // On the older VAT slip QRLabel11 is a caption, so the amount has an item of its own.
    if (layout == QLatin1String("tPos_Slip_Detail_Vat"))
        return QStringLiteral("QRLabel53");
    return QStringLiteral("QRLabel11");
}

// Reads an item back as an amount: "1,000.00" loses its comma and becomes 1000.00. An item that
// does not print counts as zero, so a bill without a VAT row can still be added up.
Money printedMoney(const PageList &pl, const QString &item)
{
    QString t = itemText(pl, item);
    return t == QLatin1String("<none>") ? Money() : Money::fromString(t.remove(u','));
}

// Drives the grand total, logo and roll tests, so a layout added here is covered by those three.
// The other tests name their layouts in their own tables, because the expected items differ by
// layout.
const QStringList AllSlips = {QStringLiteral("TfPos_Slip_Detail25_add"), QStringLiteral("TfPos_Slip_Detail25_label"),
                              QStringLiteral("TfPos_Slip_Sum25"),        QStringLiteral("TfPos_Slip_Detail"),
                              QStringLiteral("TfPos_Slip_Sum"),          QStringLiteral("tPos_Slip_Detail_Vat")};

} // namespace

// Qt Test runs the private slots as tests and calls a slot's "_data" partner first to get its
// rows. No test builds on the bill of another: each opens a database, fills it, hands over the
// print variables and then lays out the slip.
class TestCounterSlips : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void figures_data();
    void figures();
    void grandTotalIsTheStoredOne_data();
    void grandTotalIsTheStoredOne();
    void storedDiscountBeforeVat_data();
    void storedDiscountBeforeVat();
    void captions_data();
    void captions();
    void shopAndCustomerLines_data();
    void shopAndCustomerLines();
    void olderVatSlipHeader_data();
    void olderVatSlipHeader();
    void documentNumberOption();
    void paperCornerAndMargins_data();
    void paperCornerAndMargins();
    void billsWithoutLinesOrHeader_data();
    void billsWithoutLinesOrHeader();
    void reprintAfterClose();
    void logoOnlyWhenShown_data();
    void logoOnlyWhenShown();
    void renderedOnTheRoll_data();
    void renderedOnTheRoll();
};

// Called by Qt Test before each data row, not once per run. This matters because captions()
// changes UiLanguage and documentNumberOption() changes CustomerLayouts without putting them back.
void TestCounterSlips::init()
{
    signIn(); // Thai captions and no customer layouts, as every test here starts
}

// The rows feed the columns in the order declared here, and figures() fetches them by name and
// type, so a new column has to be added in the same place in every row.
void TestCounterSlips::figures_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("headerRate");
    QTest::addColumn<QString>("cash");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected"); // item=text; "<none>" when it does not print
    // 3 x 10 is 30 and 25 less 20 % is 20, so the total is 50.00; the bill discount of 5 used with
    // it leaves 45.00.
    const QString counter = QStringLiteral("3|10|0|0;1|25|20|0");
    // Used with TYPE_VAT 1, where the price includes VAT: 107.00 is 100.00 plus 7.00.
    const QString vat107 = QStringLiteral("1|107|0|7");
    // Carries a 7 % rate, yet on a bill of kind 1 no VAT is added: 100.00 less a bill discount of
    // 10 is 90.00.
    const QString two50 = QStringLiteral("2|50|0|7");
    for (const QString &b : TestDb::backends()) {
        // Starts a row with its backend column filled in, and the caller streams the rest. The
        // backend in the name keeps the rows apart when the same case runs on several databases. A
        // quoted value streams in as a QString, so numbers for int columns stay unquoted.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // 100 paid for 45.00 leaves 55.00. QRDBText2 and QRDBText5 are quantity and price of the
        // bill's first line, 3 x 10, and the VAT caption must be absent on a bill of kind 1.
        row("2.5-inch detail, cash and change")
            << "TfPos_Slip_Detail25_add" << 1 << 2 << "0" << counter << "5"
            << "7"
            << "100"
            << "55" << QStringList{"QRLabel56=50.00", "QRLabel9=5.00",    "QRLabel11=45.00", "QRLabel57=100.00",
                                   "QRLabel58=55.00", "QRLabel29=<none>", "QRDBText2=3",     "QRDBText5=30.00"};
        row("2.5-inch label") << "TfPos_Slip_Detail25_label" << 1 << 2 << "0" << counter << "5"
                              << "7"
                              << "100"
                              << "55" << QStringList{"QRLabel56=50.00", "QRLabel11=45.00", "QRLabel58=55.00"};
        // The same bill as on the detailed slip, but QRLabel56 now shows 45.00 instead of 50.00,
        // and no product line may print.
        row("2.5-inch summary") << "TfPos_Slip_Sum25" << 1 << 2 << "0" << counter << "5"
                                << "7"
                                << "100"
                                << "55"
                                << QStringList{"QRLabel56=45.00", "QRLabel57=100.00", "QRLabel58=55.00",
                                               "QRDBText4=<none>"};
        // The bill of 107.00 paid with 110.00: the grand total is the bill's, with its VAT row.
        row("2.5-inch detail, VAT bill") << "TfPos_Slip_Detail25_add" << 2 << 2 << "1" << vat107 << "0"
                                         << "7"
                                         << "110"
                                         << "3"
                                         << QStringList{"QRLabel56=100.00", "QRLabel9=0.00",    "QRLabel29=ภาษี 7 %",
                                                        "QRLabel54=7.00",   "QRLabel11=107.00", "QRLabel57=110.00",
                                                        "QRLabel58=3.00"};
        row("2.5-inch label, VAT bill") << "TfPos_Slip_Detail25_label" << 2 << 2 << "1" << vat107 << "0"
                                        << "7"
                                        << "110"
                                        << "3" << QStringList{"QRLabel54=7.00", "QRLabel11=107.00"};
        row("2.5-inch summary, VAT bill") << "TfPos_Slip_Sum25" << 2 << 2 << "1" << vat107 << "0"
                                          << "7"
                                          << "110"
                                          << "3" << QStringList{"QRLabel56=107.00", "QRLabel58=3.00"};
        // Without cash from the counter, the cash and change rows still print, as 0.00.
        row("3-inch detail, back office")
            << "TfPos_Slip_Detail" << 1 << 2 << "0" << two50 << "10"
            << "7"
            << "0"
            << "0" << QStringList{"QRLabel56=100.00", "QRLabel9=10.00", "QRLabel11=90.00", "QRLabel57=0.00",
                                  "QRLabel58=0.00",   "QRDBText2=2",    "QRDBText6=50.00", "QRDBText5=100.00"};
        // A fractional quantity prints as "1.5", whereas whole ones in the other rows print as "2"
        // or "3" without decimals. 1.5 x 10 gives 15.00.
        row("3-inch detail, quantity 1.5") << "TfPos_Slip_Detail" << 1 << 1 << "0"
                                           << "1.5|10|0|0"
                                           << "0"
                                           << "7"
                                           << "0"
                                           << "0" << QStringList{"QRDBText2=1.5", "QRLabel11=15.00"};
        row("3-inch summary") << "TfPos_Slip_Sum" << 1 << 2 << "0" << two50 << "10"
                              << "7"
                              << "0"
                              << "0" << QStringList{"QRLabel56=90.00", "QRDBText4=<none>"};
        // A bill discount on a VAT bill stays out of its grand total.
        row("3-inch detail, VAT bill with a discount")
            << "TfPos_Slip_Detail" << 2 << 2 << "1" << vat107 << "10"
            << "7"
            << "0"
            << "0" << QStringList{"QRLabel56=100.00", "QRLabel9=0.00", "QRLabel54=7.00", "QRLabel11=107.00"};
        row("3-inch summary, VAT bill") << "TfPos_Slip_Sum" << 2 << 1 << "1" << vat107 << "0"
                                        << "7"
                                        << "0"
                                        << "0" << QStringList{"QRLabel56=107.00"};
        // For kind 1 the heading is a row of dashes and the VAT caption prints without an amount
        // beside it. The discount of 10 has no check of its own here; it shows in 90.00 and in the
        // words.
        row("older VAT slip, kind 1") << "tPos_Slip_Detail_Vat" << 1 << 2 << "0" << two50 << "10"
                                      << "7"
                                      << "0"
                                      << "0"
                                      << QStringList{"QRLabel12=-----",  "QRLabel56=100.00", "QRLabel29=ภาษี 7 %",
                                                     "QRLabel54=<none>", "QRLabel53=90.00",  "QRMemo1=words:90.00",
                                                     "QRDBText2=2"};
        // The VAT caption is the bill's rate, not a fixed 7 %.
        row("older VAT slip, rate 10") << "tPos_Slip_Detail_Vat" << 2 << 2 << "0"
                                       << "2|53.5|0|10"
                                       << "0"
                                       << "10"
                                       << "0"
                                       << "0"
                                       << QStringList{"QRLabel12=ใบกำกับภาษี/ใบเสร็จรับเงิน",
                                                      "QRLabel56=107.00",
                                                      "QRLabel29=ภาษี 10 %",
                                                      "QRLabel54=10.70",
                                                      "QRLabel53=117.70",
                                                      "QRMemo1=words:117.70"};
        // Purpose 1 changes the heading to the delivery form while the figures stay those of the
        // VAT bill.
        row("older VAT slip, delivery") << "tPos_Slip_Detail_Vat" << 2 << 1 << "1" << vat107 << "0"
                                        << "7"
                                        << "0"
                                        << "0"
                                        << QStringList{"QRLabel12=ใบส่งสินค้า/ใบกำกับภาษี", "QRLabel54=7.00",
                                                       "QRLabel53=107.00"};
    }
}

void TestCounterSlips::figures()
{
    QFETCH(QString, backend);
    QFETCH(QString, layout);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, typeVat);
    QFETCH(QString, lines);
    QFETCH(QString, discount);
    QFETCH(QString, headerRate);
    QFETCH(QString, cash);
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    QVERIFY(shop(t) && customer(t));
    // Has to follow shop(), which sets TYPE_VAT to '0'. The setting and the typeVat given to
    // storeBill must be the same, or the stored totals would follow another pricing than the one
    // in the settings.
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("TYPE_VAT"), typeVat));
    QVERIFY(storeBill(t, kind, typeVat, lines, discount, QStringLiteral("C1"), headerRate) >= Money());
    handOver(kind, purpose, cash, change);
    auto slip = laidOut(layout);
    QVERIFY(slip);
    // Checks that the layout name led to the form of that name and not to another slip with
    // similar items.
    QCOMPARE(slip->className(), layout);
    const PageList &pl = slip->pages();
    QCOMPARE(pl.pageCount(), 1);
    for (const QString &e : expected) {
        // The item name ends at the first "="; the rest of the entry is the text, even if it holds
        // a further "=".
        const QString item = e.section(u'=', 0, 0), want = expectedText(e.section(u'=', 1));
        // On a mismatch the message carries the dump of the whole page, so a figure that landed in
        // a neighbouring item can be found without running the test again.
        QVERIFY2(itemText(pl, item) == want,
                 qPrintable(item + ": " + itemText(pl, item) + " != " + want + "\n" + pl.dump(0)));
    }
}

void TestCounterSlips::grandTotalIsTheStoredOne_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    // Six layouts, two kinds and two TYPE_VAT values make 24 rows for each backend.
    for (const QString &b : TestDb::backends())
        for (const QString &l : AllSlips)
            for (int kind : {1, 2})
                for (const char *tv : {"0", "1"})
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2 kind %3 TYPE_VAT %4").arg(b, l).arg(kind).arg(tv)))
                        << b << l << kind << QString::fromLatin1(tv);
}

// Awkward figures whose VAT rounds per line: the printed grand total is the stored SUM_TOTAL the
// change was given from, and the rows above it add up to it.
void TestCounterSlips::grandTotalIsTheStoredOne()
{
    QFETCH(QString, backend);
    QFETCH(QString, layout);
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    QVERIFY(shop(t) && customer(t));
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("TYPE_VAT"), typeVat));
    // 3 x 17.33 less 5 % is 49.3905, which does not end on a whole satang, and the last line bears
    // no VAT among lines that do. A bill discount is given for kind 1 alone, since the counter's
    // rule keeps it out of a VAT bill's grand total.
    const Money grand = storeBill(t, kind, typeVat, QStringLiteral("3|17.33|5|7;1|0.99|0|7;7|2.15|0|7;1|12.35|0|0"),
                                  kind == 1 ? "1.5" : "0");
    QVERIFY(grand > Money());
    const Money cash = Money::fromInt(500);
    // The change is taken from the grand total rounded to two decimals, the way the customer sees
    // it. Taken from the unrounded figure, it could differ from the printed rows by a satang.
    const Money change = cash - grand.rounded(2);
    handOver(kind, 2, cash.toString(2), change.toString(2));
    auto slip = laidOut(layout);
    QVERIFY(slip);
    const PageList &pl = slip->pages();
    const Money printed = printedMoney(pl, grandItem(layout));
    // Compared as two-decimal texts, because the stored amount may hold more decimals than the
    // slip shows.
    QCOMPARE(printed.toString(2), grand.toString(2));
    // Read after the slip was laid out, so it also shows that printing left the stored total as it
    // was.
    QCOMPARE(Build::scalar(t.db(), QStringLiteral("select sum_total from invoice")).toDouble(), grand.toDouble());
    if (layout != QLatin1String("tPos_Slip_Detail_Vat")) {
        // The printed cash less the printed grand total must be the printed change, all three read
        // back from the page.
        QCOMPARE((printedMoney(pl, QStringLiteral("QRLabel57")) - printed).toString(2),
                 printedMoney(pl, QStringLiteral("QRLabel58")).toString(2));
    }
    // The summary slips print the grand total with no rows above it, so there is nothing to add up
    // on them.
    if (!layout.contains(QLatin1String("Sum"))) {
        // Total less discount plus VAT is the grand total, to the satang.
        Money sum = printedMoney(pl, QStringLiteral("QRLabel56"));
        // On the older VAT slip QRLabel9 is the shop's tax number, not a discount. Its check takes
        // off the bill's 1.5 directly, and for kind 1 only, as the bill of kind 2 was stored with
        // "0".
        if (layout != QLatin1String("tPos_Slip_Detail_Vat"))
            sum -= printedMoney(pl, QStringLiteral("QRLabel9"));
        else if (kind == 1)
            sum -= Money::fromString("1.5");
        // For kind 1 no VAT amount prints; printedMoney then gives zero and the sum stands as it
        // is.
        sum += printedMoney(pl, QStringLiteral("QRLabel54"));
        QCOMPARE(sum.toString(2), printed.toString(2));
    }
}

void TestCounterSlips::storedDiscountBeforeVat_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("layout");
    // The three layouts that print total, discount, VAT and grand total in QRLabel56, QRLabel9,
    // QRLabel54 and QRLabel11. The summaries and the older VAT slip place their figures
    // differently.
    for (const QString &b : TestDb::backends())
        for (const char *l : {"TfPos_Slip_Detail", "TfPos_Slip_Detail25_add", "TfPos_Slip_Detail25_label"})
            QTest::newRow(qPrintable(b + ": " + l)) << b << QString::fromLatin1(l);
}

// A VAT bill the back office saved takes its bill discount before VAT: 1,000.00 less 50.00,
// 7 % of 950.00, 1,016.50. The slip prints that discount, so its rows add up to the grand total.
void TestCounterSlips::storedDiscountBeforeVat()
{
    QFETCH(QString, backend);
    QFETCH(QString, layout);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    QVERIFY(shop(t) && customer(t));
    // The rows are written directly because storeBill follows the counter's rule, which would
    // leave the discount out of a VAT bill. 2 x 250 and 1 x 500 make the 1,000.00.
    QVERIFY(t.exec(
        QStringLiteral(
            "insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, tax_rate, price) "
            "values ('%1', 'P1', 'สินค้า 1', 2, 'ชิ้น', 250, 0, 7, 500), "
            "('%1', 'P2', 'สินค้า 2', 1, 'ชิ้น', 500, 0, 7, 500)")
            .arg(No)));
    // VAT of 66.5 belongs to the discounted 950. Charged on the full 1,000 it would be 70 and the
    // bill 1,020.00, so a slip that recalculated in that order would fail the checks below.
    QVERIFY(
        t.exec(QStringLiteral("insert into invoice (inv_no, inv_type, inv_date, cust_no, cust_name, tax_rate, total, "
                              "discount, tax, sum_total) values ('%1', 2, '31/12/2569', 'C1', 'คุณทดสอบ', 7, "
                              "1000, 50, 66.5, 1016.5)")
                   .arg(No)));
    // 1,100.00 less 1,016.50 gives the 83.50 of change.
    handOver(2, 2, QStringLiteral("1100"), QStringLiteral("83.50"));
    auto slip = laidOut(layout);
    QVERIFY(slip);
    const PageList &pl = slip->pages();
    // Compared as text rather than as amounts, so the thousands comma and the two decimals are
    // tested as well.
    QCOMPARE(itemText(pl, QStringLiteral("QRLabel56")), QStringLiteral("1,000.00"));
    QCOMPARE(itemText(pl, QStringLiteral("QRLabel9")), QStringLiteral("50.00"));
    QCOMPARE(itemText(pl, QStringLiteral("QRLabel54")), QStringLiteral("66.50"));
    QCOMPARE(itemText(pl, QStringLiteral("QRLabel11")), QStringLiteral("1,016.50"));
}

// UiLanguage is "0" for Thai and "1" for English; "2" stands for some other language. The purpose
// picks the heading, and not every caption follows the language.
void TestCounterSlips::captions_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QStringList>("expected");
    const QString b = TestDb::backends().first(); // captions do not depend on the database
    auto row = [&](const char *name) -> QTestData & { return QTest::newRow(name) << b; };
    row("2.5-inch detail, Thai") << "TfPos_Slip_Detail25_add"
                                 << "0" << 2
                                 << QStringList{"QRLabel12=< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >", "QRLabel2=x",
                                                "QRLabel4=ลูกค้า", "QRLabel3=รับมา"};
    // On this slip the heading and the row captions all change with the language.
    row("2.5-inch detail, English") << "TfPos_Slip_Detail25_add"
                                    << "1" << 2 << QStringList{"QRLabel12=Not Tax Invoice",
                                                               "QRLabel2=Qty.",
                                                               "QRLabel4=Cust.",
                                                               "QRLabel13=Descript",
                                                               "QRLabel14=Amount",
                                                               "QRLabel19=Total",
                                                               "QRLabel8=Discount",
                                                               "QRLabel10=Grand Total",
                                                               "QRLabel3=Cash",
                                                               "QRLabel6=Change"};
    // A language other than "1" falls back to the Thai captions.
    row("2.5-inch detail, other language")
        << "TfPos_Slip_Detail25_add"
        << "2" << 2 << QStringList{"QRLabel12=< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >", "QRLabel19=รวมเงิน"};
    row("2.5-inch label, English") << "TfPos_Slip_Detail25_label"
                                   << "1" << 2 << QStringList{"QRLabel12=Not Tax Invoice", "QRLabel2=Qty."};
    // The heading of this summary stays Thai, although its row captions turn English.
    row("2.5-inch summary, English") << "TfPos_Slip_Sum25"
                                     << "1" << 2
                                     << QStringList{"QRLabel1=< ใบส่งสินค้า >", "QRLabel19=Total", "QRLabel3=Cash",
                                                    "QRLabel6=Change", "QRLabel4=Cust."};
    row("2.5-inch summary, Thai") << "TfPos_Slip_Sum25"
                                  << "0" << 2 << QStringList{"QRLabel1=< ใบส่งสินค้า >", "QRLabel19=รวมเงิน"};
    // Here too the receipt heading stays Thai in English, and the cash caption has a full stop
    // that the 2.5-inch slips lack.
    row("3-inch detail, English receipt") << "TfPos_Slip_Detail"
                                          << "1" << 2
                                          << QStringList{"QRLabel12=< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >", "QRLabel3=Cash.",
                                                         "QRLabel8=Discount", "QRLabel1=ขอบพระคุณทุกท่านที่มาอุดหนุน"};
    // Purpose 1 gives the delivery heading, 2 the receipt one above.
    row("3-inch detail, delivery") << "TfPos_Slip_Detail"
                                   << "0" << 1 << QStringList{"QRLabel12=< ใบส่งสินค้า >", "QRLabel8=ส่วนลด"};
    // Purpose 0 is neither delivery nor receipt and has a heading of its own on the detailed slip.
    row("3-inch detail, other purpose") << "TfPos_Slip_Detail"
                                        << "2" << 0 << QStringList{"QRLabel12=ใบเสร็จรับเงิน", "QRLabel8=ส่วนลด"};
    // With purpose 0 the summary's heading does follow the language; the next row shows that a
    // delivery keeps its Thai heading even in English.
    row("3-inch summary, English set") << "TfPos_Slip_Sum"
                                       << "1" << 0 << QStringList{"QRLabel12=< Not TaxInvoice >", "QRLabel3=Cash."};
    row("3-inch summary, English delivery") << "TfPos_Slip_Sum"
                                            << "1" << 1 << QStringList{"QRLabel12=< ใบส่งสินค้า >"};
    row("3-inch summary, Thai set") << "TfPos_Slip_Sum"
                                    << "0" << 0 << QStringList{"QRLabel12=< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >"};
    // Language "1" has no effect on this slip. The 7 in its VAT caption comes from the header rate
    // that storeBill writes by default.
    row("older VAT slip stays Thai") << "tPos_Slip_Detail_Vat"
                                     << "1" << 2
                                     << QStringList{"QRLabel128=รวมเงิน", "QRLabel4=ลูกค้า", "QRLabel11=เป็นเงิน",
                                                    "QRLabel29=ภาษี 7 %"};
}

void TestCounterSlips::captions()
{
    QFETCH(QString, backend);
    QFETCH(QString, layout);
    QFETCH(QString, lang);
    QFETCH(int, purpose);
    QFETCH(QStringList, expected);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    QVERIFY(shop(t) && customer(t));
    QVERIFY(storeBill(t, 1, "0", QStringLiteral("1|10|0|7"), "0") >= Money());
    // Must be set before the slip is laid out, since the captions are chosen then. init() brings
    // back Thai for the next row.
    UiLanguage = lang;
    handOver(1, purpose);
    auto slip = laidOut(layout);
    QVERIFY(slip);
    for (const QString &e : expected) {
        const QString item = e.section(u'=', 0, 0), want = expectedText(e.section(u'=', 1));
        QVERIFY2(itemText(slip->pages(), item) == want, qPrintable(item + ": " + itemText(slip->pages(), item)));
    }
}

void TestCounterSlips::shopAndCustomerLines_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("tel");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QString>("custAdd4");
    QTest::addColumn<bool>("hasCustomer");
    QTest::addColumn<QStringList>("expected");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // With neither number stored, the address ends at the postcode and the words "Tel." and
        // "Fax." are left out. The blanks around OF_ADD1 are gone as well.
        row("no telephone or fax") << "TfPos_Slip_Detail25_add"
                                   << ""
                                   << ""
                                   << "เชียงใหม่" << true
                                   << QStringList{"QRMemo1=12 ถนนนิมมาน ตำบลสุเทพ เชียงใหม่ 50200",
                                                  "QRMemo2=99/9 ถนนพหลโยธิน ตำบลในเมือง เชียงใหม่ 50000"};
        // Both numbers follow the address in the same item, each behind its own word.
        row("telephone and fax") << "TfPos_Slip_Detail25_add"
                                 << "053-111111"
                                 << "053-222222"
                                 << "เชียงใหม่" << true
                                 << QStringList{"QRMemo1=12 ถนนนิมมาน ตำบลสุเทพ เชียงใหม่ 50200 Tel. 053-111111 Fax. "
                                                "053-222222"};
        row("empty CUST_ADD4: two blanks before the postcode")
            << "TfPos_Slip_Detail25_add"
            << ""
            << ""
            << "" << true << QStringList{"QRMemo2=99/9 ถนนพหลโยธิน ตำบลในเมือง  50000"};
        // Without a customer row the address block stays empty; the header's name still prints.
        row("no customer row") << "TfPos_Slip_Detail25_add"
                               << ""
                               << ""
                               << "" << false << QStringList{"QRMemo2=<none>", "QRDBText8=คุณทดสอบ"};
        // On the label slip QRMemo2 holds the fixed conditions for exchanging goods, so the
        // customer's address must not appear there although a customer is stored. The shop's line
        // gets "Tel." but no "Fax.", as the fax is empty.
        row("label slip has no customer address")
            << "TfPos_Slip_Detail25_label"
            << "053-111111"
            << ""
            << "" << true
            << QStringList{"QRMemo2=" + QStringLiteral("กรณีสินค้ามีปัญหา ยินดีรับเปลี่ยนสินค้า \n"
                                                       "ภายใน  7 วันทำการ สินค้า กล่อง อุปกรณ์ "
                                                       "จะต้องอยู่ในสภาพสมบูรณ์100% "
                                                       "ไม่รับเปลี่ยนสินค้ากรณีดังนี้\n"
                                                       "1. ซื้อไปแล้วสินค้าไม่มีปัญหา "
                                                       "แต่ลูกค้าไม่พึงพอใจในตัวผลิตภัณฑ์สินค้าเอง\n"
                                                       "2. ลูกค้าต้องการเปลี่ยนสินค้า ข้ามรุ่น "
                                                       "หรือลูกค้าซื้อสินค้าผิดรุ่นไปเอง"),
                           "QRMemo1=12 ถนนนิมมาน ตำบลสุเทพ เชียงใหม่ 50200 Tel. "
                           "053-111111"};
        // Both numbers are stored, but this layout prints the bare address.
        row("2.5-inch summary: no telephone")
            << "TfPos_Slip_Sum25"
            << "053-111111"
            << "053-222222"
            << "" << true << QStringList{"QRLabel5=12 ถนนนิมมาน ตำบลสุเทพ เชียงใหม่ 50200"};
        // The 3-inch detail keeps the telephone out of the address and prints it in QRLabel7; the
        // blank before its text is part of what is expected.
        row("3-inch detail: telephone line")
            << "TfPos_Slip_Detail"
            << "053-111111"
            << ""
            << "" << true << QStringList{"QRLabel5=12 ถนนนิมมาน ตำบลสุเทพ เชียงใหม่ 50200", "QRLabel7= โทร. 053-111111"};
        // Without a number the item is missing altogether, rather than printed as a caption with
        // nothing after it.
        row("3-inch detail: no telephone") << "TfPos_Slip_Detail"
                                           << ""
                                           << ""
                                           << "" << true << QStringList{"QRLabel7=<none>"};
        // Unlike the detail of the same width, the summary has no telephone line even when a
        // number is stored.
        row("3-inch summary") << "TfPos_Slip_Sum"
                              << "053-111111"
                              << ""
                              << "" << true
                              << QStringList{"QRLabel5=12 ถนนนิมมาน ตำบลสุเทพ เชียงใหม่ 50200", "QRLabel7=<none>"};
        // The older slip does not trim: the blank before "12" stays, and the one after the street
        // joins two separating blanks to make three. The postcode is left out here, and the
        // telephone follows in the same text.
        row("older VAT slip: as stored") << "tPos_Slip_Detail_Vat"
                                         << "053-111111"
                                         << ""
                                         << "เชียงใหม่" << true
                                         << QStringList{"QRRichText1= 12 ถนนนิมมาน   ตำบลสุเทพ  เชียงใหม่ โทร. 053-111111",
                                                        "QRRichText2=99/9 ถนนพหลโยธิน  ตำบลในเมือง  เชียงใหม่ โทร. "
                                                        "053-123456",
                                                        "QRLabel9=เลขประจำตัวผู้เสียภาษี 0505551000001"};
    }
}

void TestCounterSlips::shopAndCustomerLines()
{
    QFETCH(QString, backend);
    QFETCH(QString, layout);
    QFETCH(QString, tel);
    QFETCH(QString, fax);
    QFETCH(QString, custAdd4);
    QFETCH(bool, hasCustomer);
    QFETCH(QStringList, expected);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    QVERIFY(shop(t, tel, fax));
    // Without this row the header still names customer C1, so the slip has to cope with a number
    // that leads to no customer.
    if (hasCustomer)
        QVERIFY(customer(t, custAdd4));
    QVERIFY(storeBill(t, 1, "0", QStringLiteral("1|10|0|7"), "0") >= Money());
    handOver(1, 2);
    auto slip = laidOut(layout);
    QVERIFY(slip);
    for (const QString &e : expected) {
        const QString item = e.section(u'=', 0, 0), want = expectedText(e.section(u'=', 1));
        QVERIFY2(itemText(slip->pages(), item) == want, qPrintable(item + ": [" + itemText(slip->pages(), item) + "]"));
    }
    // No value stored by this test contains this number, so it must not turn up in any item of the
    // slip.
    QVERIFY(!slip->pages().findTextContaining(QStringLiteral("777888999")).size());
}

void TestCounterSlips::olderVatSlipHeader_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("withAddress");
    QTest::addColumn<double>("headerMm");
    for (const QString &b : TestDb::backends()) {
        // The two heights differ by 15.6 mm, the room that the customer's address and telephone
        // take.
        QTest::newRow(qPrintable(b + ": customer with address")) << b << true << 76.7;
        QTest::newRow(qPrintable(b + ": no address or telephone: shorter header")) << b << false << 61.1;
    }
}

// Created by name as the purchase form would; a customer without address and telephone takes no
// room in the header.
void TestCounterSlips::olderVatSlipHeader()
{
    QFETCH(QString, backend);
    QFETCH(bool, withAddress);
    QFETCH(double, headerMm);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    QVERIFY(shop(t));
    // The customer row exists in both cases; in the second it has no address or telephone, which
    // is not the same as the missing row tested above.
    QVERIFY(withAddress ? customer(t) : customer(t, {}, {}, {}));
    QVERIFY(storeBill(t, 2, "0", QStringLiteral("1|100|0|7"), "0") >= Money());
    handOver(2, 2);
    auto slip = laidOut(QStringLiteral("tPos_Slip_Detail_Vat"));
    QVERIFY(slip);
    // Checks the actual class, since the form was created from a name and is held through a
    // pointer to its base.
    QVERIFY(qobject_cast<tPos_Slip_Detail_Vat *>(slip.get()));
    // Read after prepare(), as the height depends on the customer's data and is not the fixed one
    // of the layout.
    QCOMPARE(slip->report().band(QStringLiteral("DetailBand1"))->heightMm, headerMm);
    // Both sides are true or false together: the address item is missing exactly when the customer
    // has no address.
    QCOMPARE(itemText(slip->pages(), QStringLiteral("QRRichText2")) == QLatin1String("<none>"), !withAddress);
    const auto rule = slip->pages().findItem(QStringLiteral("QRShape5"));
    QCOMPARE(rule.size(), 1);
    // The rule must stay above QRLabel1 with the long header as well as with the short one, so the
    // items have to move along with the band.
    QVERIFY(rule.first().rect.top() < slip->pages().findItem(QStringLiteral("QRLabel1")).first().rect.top());
}

// The layout option "nonumber" prints the detailed slip without its number; the summary keeps it.
void TestCounterSlips::documentNumberOption()
{
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    useDatabase(t);
    QVERIFY(shop(t) && customer(t));
    QVERIFY(storeBill(t, 1, "0", QStringLiteral("1|10|0|7"), "0") >= Money());
    handOver(1, 2);
    // The second pass puts the option behind another one, so it has to be recognised within a
    // comma-separated list.
    for (const QString &opts : {QString(), QStringLiteral("loan,nonumber")}) {
        // Set before the forms are created in each pass; slips laid out earlier would not show the
        // option.
        CustomerLayouts = opts;
        auto detail = laidOut(QStringLiteral("TfPos_Slip_Detail"));
        auto sum = laidOut(QStringLiteral("TfPos_Slip_Sum"));
        QVERIFY(detail && sum);
        // The number must be found with no options and must not be found with "nonumber", so one
        // comparison serves both passes.
        QCOMPARE(detail->pages().findText(No).found(), opts.isEmpty());
        QVERIFY(sum->pages().findText(No).found());
    }
}

// Margins of 3 and 5 mm are the PRN_LEFT and PRN_TOP that shop() stores. The label slip ignores
// them and starts at the paper's corner. The width of 63.5 mm is 2.5 inches; the 3-inch layouts
// use 80 mm.
void TestCounterSlips::paperCornerAndMargins_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("width");
    QTest::newRow("2.5-inch detail: PRN_LEFT/PRN_TOP") << "TfPos_Slip_Detail25_add" << 3.0 << 5.0 << 63.5;
    QTest::newRow("label at 0/0") << "TfPos_Slip_Detail25_label" << 0.0 << 0.0 << 63.5;
    QTest::newRow("2.5-inch summary") << "TfPos_Slip_Sum25" << 3.0 << 5.0 << 63.5;
    QTest::newRow("3-inch detail") << "TfPos_Slip_Detail" << 3.0 << 5.0 << 80.0;
    QTest::newRow("older VAT slip") << "tPos_Slip_Detail_Vat" << 3.0 << 5.0 << 80.0;
}

void TestCounterSlips::paperCornerAndMargins()
{
    QFETCH(QString, layout);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, width);
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    useDatabase(t);
    QVERIFY(shop(t) && customer(t));
    QVERIFY(storeBill(t, 1, "0", QStringLiteral("1|10|0|7"), "0") >= Money());
    handOver(1, 2);
    auto slip = laidOut(layout);
    QVERIFY(slip);
    const PageSetup &page = slip->pages().setup;
    QCOMPARE(page.paperMm.width(), width);
    QCOMPARE(page.marginsMm.left(), left);
    QCOMPARE(page.marginsMm.top(), top);
    const SlipLayout *l = FindSlipLayout(layout);
    QVERIFY(l);
    const TextHit name = slip->pages().findItem(QStringLiteral("QRLabel20")).first();
    // Layout positions are measured from the left margin, so an item stands at the margin plus its
    // own offset. The margin in the page setup alone would not prove that the items were moved by
    // it. The small tolerance absorbs floating-point error.
    for (const SlipItem &s : l->header)
        if (s.name == QLatin1String("QRLabel20"))
            QVERIFY(qAbs(name.rect.left() - (left + s.rect.left())) < 0.01);
}

void TestCounterSlips::billsWithoutLinesOrHeader_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // The totals print as 0.00 and the cash still shows what was handed over, while no product
        // line may appear.
        row("2.5-inch detail, no lines") << "TfPos_Slip_Detail25_add" << true << 1
                                         << QStringList{"QRLabel56=0.00", "QRLabel11=0.00", "QRLabel57=20.00",
                                                        "QRLabel12=< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >", "QRDBText4=<none>"};
        row("2.5-inch summary, no lines")
            << "TfPos_Slip_Sum25" << true << 1 << QStringList{"QRLabel56=0.00", "QRLabel1=< ใบส่งสินค้า >"};
        // Nothing is stored under the document number. The slip must still come out with zero
        // figures, VAT row included since the kind is 2, and with its header field empty.
        row("3-inch detail, no header") << "TfPos_Slip_Detail" << false << 2
                                        << QStringList{"QRLabel56=0.00", "QRLabel54=0.00", "QRLabel11=0.00",
                                                       "QRLabel57=20.00", "QRDBText1=<none>"};
        // Kind 3 gets a third heading besides those of kinds 1 and 2, and prints no VAT amount.
        row("older VAT slip of a goods receipt")
            << "tPos_Slip_Detail_Vat" << false << 3
            << QStringList{"QRLabel12=ใบเสร็จรับเงิน Vat", "QRLabel56=0.00", "QRLabel53=0.00", "QRMemo1=words:0.00",
                           "QRLabel54=<none>"};
    }
}

void TestCounterSlips::billsWithoutLinesOrHeader()
{
    QFETCH(QString, backend);
    QFETCH(QString, layout);
    QFETCH(bool, header);
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    QVERIFY(shop(t) && customer(t));
    if (header)
        QVERIFY(storeBill(t, kind, "0", {}, "0") >= Money());
    // Nothing was bought, so the 20 paid is the 20 given back.
    handOver(kind, 2, QStringLiteral("20"), QStringLiteral("20"));
    auto slip = laidOut(layout);
    QVERIFY(slip);
    // An empty bill still has to give one page, not none.
    QCOMPARE(slip->pages().pageCount(), 1);
    for (const QString &e : expected) {
        const QString item = e.section(u'=', 0, 0), want = expectedText(e.section(u'=', 1));
        QVERIFY2(itemText(slip->pages(), item) == want, qPrintable(item + ": " + itemText(slip->pages(), item)));
    }
}

// Closing a slip clears the cash and change it printed: the reprint of the bill shows 0.00.
void TestCounterSlips::reprintAfterClose()
{
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    useDatabase(t);
    QVERIFY(shop(t) && customer(t));
    // 3 x 15 is 45.00, so 50 in cash leaves the 5.00 of change checked below.
    QVERIFY(storeBill(t, 1, "0", QStringLiteral("3|15|0|0"), "0") >= Money());
    for (const QString &layout : {QStringLiteral("TfPos_Slip_Detail25_add"), QStringLiteral("TfPos_Slip_Sum")}) {
        // Repeated for each layout, because closing the slip before has set both amounts to zero.
        handOver(1, 2, QStringLiteral("50"), QStringLiteral("5"));
        // Closing makes the form delete itself, so it must not be owned here as laidOut would own
        // it, or it would be deleted twice. The QPointer watches it and turns null when it is
        // gone.
        QPointer<PrintFormBase> first = CreatePrintForm(layout);
        QVERIFY(first->prepare());
        QCOMPARE(itemText(first->pages(), QStringLiteral("QRLabel58")), QStringLiteral("5.00"));
        qobject_cast<SlipForm *>(first.data())->FormClose();
        QCOMPARE(ReceivedAmount, Money());
        QCOMPARE(ChangeAmount, Money());
        // The deletion is only posted, and no event loop is running in the test, so the deferred
        // deletes are delivered by hand before looking at the pointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // No handOver here on purpose: the reprint must use what FormClose left in the variables.
        auto again = laidOut(layout);
        QVERIFY(again);
        QCOMPARE(itemText(again->pages(), QStringLiteral("QRLabel57")), QStringLiteral("0.00"));
        QCOMPARE(itemText(again->pages(), QStringLiteral("QRLabel58")), QStringLiteral("0.00"));
        // The bill itself comes from the database and is unaffected by closing. With neither
        // discount nor VAT, QRLabel56 shows 45.00 on the detail as total and on the summary as
        // grand total.
        QCOMPARE(itemText(again->pages(), QStringLiteral("QRLabel56")), QStringLiteral("45.00"));
    }
}

void TestCounterSlips::logoOnlyWhenShown_data()
{
    QTest::addColumn<QString>("line4");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("printed"); // false with LINE4 "1": the slip stops, nothing printed
    QTest::newRow("LINE4 0 without a logo file") << "0" << false << false;
    // The logo file is there, but an empty LINE4 counts as off, just like "0".
    QTest::newRow("LINE4 empty") << "" << true << false;
    QTest::newRow("LINE4 1 with the file") << "1" << true << true;
    QTest::newRow("LINE4 1, the file missing: the slip stops") << "1" << false << false;
}

void TestCounterSlips::logoOnlyWhenShown()
{
    QFETCH(QString, line4);
    QFETCH(bool, file);
    QFETCH(bool, printed);
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    useDatabase(t);
    QVERIFY(shop(t) && customer(t));
    // After shop(), which would set LINE4 back to '0'.
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("LINE4"), line4));
    const QString logo = QDir(AppFolder).filePath(QStringLiteral("logo.bmp"));
    // The folder may still hold the logo of an earlier row or test. The result is not checked,
    // since a file that was not there is fine.
    QFile::remove(logo);
    if (file) {
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(logo));
    }
    QVERIFY(storeBill(t, 1, "0", QStringLiteral("1|10|0|7"), "0") >= Money());
    handOver(1, 2);
    for (const QString &layout : AllSlips) {
        if (line4 == "1" && !file) {
            // Created without laidOut, which would destroy the failed form before its page count
            // and error text could be read.
            std::unique_ptr<PrintFormBase> stopped(CreatePrintForm(layout));
            QVERIFY2(!stopped->prepare(), qPrintable(layout));
            // The slip stops as a whole: no page may be left with everything but the logo.
            QCOMPARE(stopped->pages().pageCount(), 0);
            // The message has to name the missing file in quotes, so the user can tell what to put
            // right.
            QVERIFY2(stopped->errorText().contains(QStringLiteral("\"logo.bmp\"")), qPrintable(layout));
            continue;
        }
        auto slip = laidOut(layout);
        QVERIFY2(slip, qPrintable(layout));
        // The image item appears once or not at all, so a slip without a logo holds no empty
        // picture.
        QCOMPARE(slip->pages().findItem(QStringLiteral("QRImage1")).size(), printed ? 1 : 0);
    }
}

void TestCounterSlips::renderedOnTheRoll_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("kind");
    // Kind 2 for each layout, so that the VAT rows are on the page when the positions are checked.
    for (const QString &l : AllSlips)
        QTest::newRow(qPrintable(l)) << l << 2;
}

// Each slip as a person sees it: a PDF and a picture of the roll (TANDORO_SLIP_OUT keeps them);
// nothing printed beyond the roll's width or below its end.
void TestCounterSlips::renderedOnTheRoll()
{
    QFETCH(QString, layout);
    QFETCH(int, kind);
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    useDatabase(t);
    QVERIFY(shop(t, QStringLiteral("053-111111"), QStringLiteral("053-222222")) && customer(t));
    // Switches on the logo and VAT-inclusive prices after shop() has reset both; TYPE_VAT matches
    // the "1" passed to storeBill below.
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE4 = '1', TYPE_VAT = '1'")));
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the image is saved.
        QPainter p(&logo);
        p.setBrush(Qt::darkGreen);
        p.drawEllipse(4, 4, 56, 56);
    }
    QVERIFY(logo.save(QDir(AppFolder).filePath(QStringLiteral("logo.bmp"))));
    // The five lines mix whole and fractional quantities, a line discount and a price above a
    // thousand, which gives texts of differing widths to place. This test looks at positions, not
    // figures.
    QVERIFY(storeBill(t, kind, "1", QStringLiteral("2|7|0|7;1|189|5|7;3|7|0|7;1.5|45|0|7;1|1250|0|7"), "0") > Money());
    handOver(kind, 2, QStringLiteral("2000"), QStringLiteral("256.93"));
    auto slip = laidOut(layout);
    QVERIFY(slip);
    const PageList &pl = slip->pages();
    QCOMPARE(pl.pageCount(), 1);
    // The size of the laid-out page itself, whose height is the end of the printed roll that the
    // items are held against.
    const QSizeF page = pl.pages.first().sizeMm;
    const SlipLayout *l = FindSlipLayout(layout);
    QVERIFY(l);
    const double margin = pl.setup.marginsMm.left();
    // Each item is checked by name, so a failure tells which one stands outside. The column limits
    // of the layout are measured from the left margin, hence the margin is added to both; 0.01 mm
    // allows for rounding in the positions.
    for (const PageItem &i : pl.pages.first().items) {
        // Within the slip's printed column, which lies within the roll, and above the page's end.
        QVERIFY2(i.rect.left() >= margin + l->columnLeftMm - 0.01, qPrintable(i.itemName + " left of the column"));
        QVERIFY2(i.rect.right() <= margin + l->columnRightMm + 0.01, qPrintable(i.itemName + " right of the column"));
        QVERIFY2(i.rect.right() <= page.width() + 0.01, qPrintable(i.itemName + " beyond the roll"));
        QVERIFY2(i.rect.bottom() <= page.height() + 0.01, qPrintable(i.itemName + " below the page"));
    }
    // Without the variable the files go to the test database's folder. They are named after the
    // layout alone, so a later run into the same folder writes over them.
    const QString out = qEnvironmentVariable("TANDORO_SLIP_OUT", t.folder());
    QString error;
    QVERIFY2(reportoutput::writePdf(pl, out + "/" + layout + ".pdf", &error), qPrintable(error));
    const QImage png = reportoutput::renderPage(pl, 0, 200);
    // A null image would mean that the page could not be drawn; checking it first keeps that apart
    // from a failure to save the file.
    QVERIFY(!png.isNull());
    QVERIFY(png.save(out + "/" + layout + ".png"));
}

// Supplies main() with the application object and runs the slots. The include after it is needed
// because a class with Q_OBJECT is defined in this .cpp, so the code moc generates for it must be
// compiled here.
QTEST_MAIN(TestCounterSlips)
#include "tst_counterslips.moc"
