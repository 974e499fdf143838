// Changes of an open counter bill after its lines: the baht and per-cent bill discounts, the
// deletion of a line and a new unit price, on the bill and on the sale screens.
#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "pos/cpos_quick.h"
#include "pos/cpos_sql.h"
#include "pos/posbill.h"
#include "pos/posslip.h"
#include "pos/postext.h"
#include "printforms/printformbase.h"
#include "support/builders.h"
#include "support/faultinjection.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QStackedWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace Build;

namespace
{

// Expected figures are written as text and turned into Money here, so they are compared as decimal
// amounts and not as binary fractions.
Money num(const QString &s)
{
    // The text handed in has to be a plain number, either a literal of a test or the digits that
    // scalar() reads from the database.
    return Money::fromString(s);
}

// Products P1 .. P4 without stock keeping, at the prices asked, VAT 7 %.
void shop(TestDb &t, const QString &haveVat, const QString &typeVat, const QStringList &prices)
{
    // The order matters to the callers: openBill() and the sale screens read their settings from
    // the database, so the VAT columns written here have to be stored before a bill or a screen is
    // made. A QVERIFY that fails in this helper returns from shop() only; the calling test carries
    // on with its own checks.
    signInAtCounter(t);
    // HAVE_VAT and TYPE_VAT come from the test row. With HAVE_VAT 1 and TYPE_VAT 0 the tax is put
    // on top of the price (100 becomes 107); with TYPE_VAT 1 it is taken out of the price, and the
    // line total stays equal to the price.
    QVERIFY(setSettings(t.db(),
                        QStringLiteral("HAVE_VAT = '%1', TYPE_VAT = '%2', POS_CHK_STK = '0'").arg(haveVat, typeVat)));
    QVERIFY(
        t.exec(QStringLiteral("update scale set SCALE1 = 1, SCALE2 = 100, SCALE3 = 200, SCALE4 = 300, SCALE5 = 400")));
    // The product number is the list position plus one, so the first price belongs to P1. Tests
    // rely on this when they scan "P1" and expect the first price of their list.
    for (int i = 0; i < prices.size(); ++i) {
        Product p;
        p.no = QStringLiteral("P%1").arg(i + 1);
        p.prices[0] = prices[i];
        p.cutStock = QStringLiteral("0");
        QVERIFY(addProduct(t.db(), p));
    }
    // This customer carries a 10 per cent discount, which simpleScreenF4() expects to find on the
    // lines it scans. Other tests sell to customer "0", which gives no discount of its own.
    QVERIFY(addCustomer(t.db(), {.no = QStringLiteral("00000007"),
                                 .name = QStringLiteral("คุณสมชาย"),
                                 .card = "",
                                 .attn = "",
                                 .add1 = "",
                                 .add2 = "",
                                 .add4 = "",
                                 .fax = "",
                                 .term = "สด",
                                 .discount = QStringLiteral("10"),
                                 .grade = QStringLiteral("A")}));
}

// Makes a bill whose header row is already stored, ready for AddSaleLine(). It returns null when
// the header could not be created, so callers check the pointer before using it. Call shop()
// first, because the settings loaded here decide how the bill treats VAT.
std::unique_ptr<PosBill> openBill(TestDb &t, const QString &staffNo = LoginStaffNo)
{
    PosScreenSettings s;
    PosScreenSettings::load(t.db(), &s);
    // The last number is stored before the bill object exists, under the kind and head taken from
    // the loaded settings, so that numbering starts from a known point in each fresh shop.
    DocumentNumbering::store(t.db(), s.kind, s.head() + QStringLiteral("000041"));
    auto bill = std::make_unique<PosBill>(t.db(), PosScreen::Detailed, s);
    // The result of findCustomer() is dereferenced directly, so customer "0" has to be present in
    // the test database. The staff number becomes the bill's salesperson, which percentDiscount()
    // looks for in sale_no.
    bill->startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), staffNo, LoginStaffName);
    QString msg;
    if (bill->CreateBillHeader(&msg) != PosBill::HeaderStatus::Created)
        return nullptr;
    return bill;
}

// Every line of the bill as "discount price tax total" and its header as "total discount tax
// sum_total sale_no", to compare a bill before and after.
QStringList snapshot(const QSqlDatabase &db, const QString &bill)
{
    // The strings are built for comparison with an earlier snapshot, not for reading single
    // values. A line starts with its auto number, so a line that was deleted and stored again
    // under a new number would also show up as a change.
    QStringList out;
    Query l(db, QStringLiteral("select auto, unit_price, discount, price, tax, total from invoice1 where inv_no = :b "
                               "order by auto"));
    l.bind(QStringLiteral(":b"), bill);
    if (l.exec())
        while (l.next()) {
            QStringList v{l.text(0)};
            // Column 0 is the line number and was taken as text above; columns 1 to 5 are amounts.
            // Passing them through Money gives one spelling per value, so the same amount compares
            // equal however the database driver delivers it.
            for (int i = 1; i < 6; ++i)
                v << Money::fromVariant(l.value(i)).toPlainText();
            out << v.join(u' ');
        }
    // sale_no is the fifth column and is read as text, outside the loop over the four amounts. A
    // missing header adds no string at all, which makes the list shorter and so unequal to one
    // taken while the header was there.
    Query h(db, QStringLiteral("select total, discount, tax, sum_total, sale_no from invoice where inv_no = :b"));
    h.bind(QStringLiteral(":b"), bill);
    if (h.exec() && h.next()) {
        QStringList v;
        for (int i = 0; i < 4; ++i)
            v << Money::fromVariant(h.value(i)).toPlainText();
        v << h.text(4);
        out << QStringLiteral("header ") + v.join(u' ');
    }
    return out;
}

// Gives the chosen columns of the bill as one string, with "/" between columns and a blank between
// lines. For "discount, price" and two lines at 10 per cent, 100.00 and 50.00 become "10/90
// 10/45". Every column asked for has to be numeric, since each value goes through Money.
QString lineColumns(const QSqlDatabase &db, const QString &bill, const QString &columns)
{
    // The column list is pasted into the statement, because names cannot be bound as values. The
    // number of columns is then taken from the record, so a caller may ask for one or for several.
    Query q(db, QStringLiteral("select %1 from invoice1 where inv_no = :b order by auto").arg(columns));
    q.bind(QStringLiteral(":b"), bill);
    QStringList rows;
    if (q.exec())
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < q.record().count(); ++i)
                v << Money::fromVariant(q.value(i)).toPlainText();
            rows << v.join(u'/');
        }
    return rows.join(u' ');
}

// Reads one amount of the header row as plain text. The way through Money removes differences in
// notation, so expected values are written without trailing zeros, as in "130" or "38.52". Text
// columns such as sale_no are read with scalar() directly instead.
QString header(const QSqlDatabase &db, const QString &bill, const QString &column)
{
    return num(scalar(db, QStringLiteral("select %1 from invoice where inv_no = '%2'").arg(column, bill)))
        .toPlainText();
}

// The numbers returned are what DeleteSaleLine() and ChangeLinePrice() take to name a line. They
// come in the order of auto, so first() is the line entered first. The callers that use first(),
// last() or at() have added lines before, as these need a list that is not empty.
QList<qint64> ids(const QSqlDatabase &db, const QString &bill)
{
    Query q(db, QStringLiteral("select auto from invoice1 where inv_no = :b order by auto"));
    q.bind(QStringLiteral(":b"), bill);
    QList<qint64> out;
    if (q.exec())
        while (q.next())
            out << q.value(0).toLongLong();
    return out;
}

// cleanup() calls this after the test function has returned. Screens held by a unique_ptr are
// destroyed by then and no longer among the top-level widgets, so nothing is deleted twice. The
// loop walks over a list returned by value, so deleting a widget does not disturb it.
void closeScreens()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<PosSaleScreen *>(w))
            delete w;
}

// Types a product code and Return into the product box, as a barcode reader would. The code is
// added to whatever the box already holds, because nothing is selected first; the box has to be
// empty for the code to be read as it stands.
void scan(PosSaleScreen *w, const QString &code)
{
    w->Edit4->setFocus();
    QTest::keyClicks(w->Edit4, code);
    QTest::keyClick(w->Edit4, Qt::Key_Return);
}

// Replaces the text of a field and confirms it with Return. Selecting first matters for fields
// that open with a value in them: the price field shows 50, and typing 60 has to give 60 and not a
// mixture of both.
void type(QLineEdit *e, const QString &text)
{
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

} // namespace

// Qt Test calls each slot once per row that its _data slot adds, and the rows repeat every case
// for each database backend. Each test opens its own database and fills it through shop(), so
// tests share no bills. What they do share are global variables such as UiLanguage and the hook of
// PosSlip.
class TestPosBillChanges : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every row, also after one that a failed check broke off. The fault counter of
    // Query is static and would otherwise outlive the test that set it.
    void cleanup()
    {
        closeScreens();
        Query::failAfter(0);
    }
    void percentDiscount_data();
    void percentDiscount();
    void bahtDiscount_data();
    void bahtDiscount();
    void deleteAndPriceChange_data();
    void deleteAndPriceChange();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void detailedScreenByKeyboard_data();
    void detailedScreenByKeyboard();
    void simpleScreenF4_data();
    void simpleScreenF4();
    void vatScreenRefusesBahtDiscount_data();
    void vatScreenRefusesBahtDiscount();
    void lineChangesLowerTheDiscount_data();
    void lineChangesLowerTheDiscount();
    void loweredDiscountOnScreen_data();
    void loweredDiscountOnScreen();
    void cashPageLocksTheBill_data();
    void cashPageLocksTheBill();
    void typedNumbers_data();
    void typedNumbers();
    void typedNumbersOnTheScreen_data();
    void typedNumbersOnTheScreen();
};

// In the rows with status Done the expected figures start from the full unit price and not from
// the 5 per cent already given: 100.00 at 10 per cent is 90, not 85.50. The refused rows expect
// the 5 per cent lines exactly as entered.
void TestPosBillChanges::percentDiscount_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("lines");    // discount/price/tax/total of each line
    QTest::addColumn<QString>("sumTotal"); // of the header
    for (const QString &b : TestDb::backends()) {
        // lines of 100.00 and 50.00, each entered with its own 5 %
        backendRow(b, "10 % on 100.00 and 50.00, no VAT")
            << b << "0"
            << "0"
            << "10" << int(BillEditResult::Done) << "10/90/0/90 10/45/0/45"
            << "135";
        // Tax is worked out after the discount: 90 gives 6.3 and 96.3, 45 gives 3.15 and 48.15,
        // together 144.45.
        backendRow(b, "10 %, VAT added: the lines' VAT follows")
            << b << "1"
            << "0"
            << "10" << int(BillEditResult::Done) << "10/90/6.3/96.3 10/45/3.15/48.15"
            << "144.45";
        // With VAT included the tax is the part 7/107 of the discounted price: 90 * 7 / 107 =
        // 5.8879 and 45 * 7 / 107 = 2.9439, kept to four places. The line totals stay at 90 and
        // 45, so the header shows 135.
        backendRow(b, "10 %, VAT included: the lines' VAT follows")
            << b << "1"
            << "1"
            << "10" << int(BillEditResult::Done) << "10/90/5.8879/90 10/45/2.9439/45"
            << "135";
        backendRow(b, "0 % takes the lines' discounts away")
            << b << "0"
            << "0"
            << "0" << int(BillEditResult::Done) << "0/100/0/100 0/50/0/50"
            << "150";
        backendRow(b, "-1 changes nothing") << b << "0"
                                            << "0"
                                            << "-1" << int(BillEditResult::Refused) << "5/95/0/95 5/47.5/0/47.5"
                                            << "142.5";
        // The untouched lines total 101.65 and 50.825, which is 152.475. The header holds 152.48,
        // so lines keep more decimal places than the header's amount due.
        backendRow(b, "101 changes nothing")
            << b << "1"
            << "0"
            << "101" << int(BillEditResult::Refused) << "5/95/6.65/101.65 5/47.5/3.325/50.825"
            << "152.48";
        // The second character is the letter O, so the text looks like 10 but is no number.
        backendRow(b, "not a number changes nothing")
            << b << "0"
            << "0"
            << "1O" << int(BillEditResult::Refused) << "5/95/0/95 5/47.5/0/47.5"
            << "142.5";
    }
}

// One per cent on every line replaces the lines' own discounts; price, VAT and total of every
// line and the header follow, with the salesperson of the bill.
void TestPosBillChanges::percentDiscount()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(QString, typeVat);
    QFETCH(QString, percent);
    QFETCH(int, status);
    QFETCH(QString, lines);
    QFETCH(QString, sumTotal);
    TANDORO_OPEN_DB(t, backend);
    shop(t, haveVat, typeVat, {QStringLiteral("100"), QStringLiteral("50")});
    auto bill = openBill(t, QStringLiteral("E009"));
    QVERIFY(bill);
    QVERIFY(bill->AddSaleLine(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("5"), {}).stored());
    QVERIFY(bill->AddSaleLine(QStringLiteral("P2"), QStringLiteral("1"), QStringLiteral("5"), {}).stored());
    // The salesperson is emptied behind the bill's back, so the check at the end can tell whether
    // the discount wrote the header. E009 can only return through that write; after a refusal the
    // column has to be empty still.
    QVERIFY(t.exec(QStringLiteral("update invoice set sale_no = '' where inv_no = '%1'").arg(bill->billNo())));
    const BillEditResult c = bill->ApplyBillDiscountPercent(percent);
    QCOMPARE(int(c.status), status);
    // A message comes with a refusal and with nothing else here: a discount that went through
    // leaves it empty.
    QCOMPARE(c.message.isEmpty(), status == BillEditResult::Done);
    QCOMPARE(lineColumns(t.db(), bill->billNo(), QStringLiteral("discount, price, tax, total")), lines);
    QCOMPARE(header(t.db(), bill->billNo(), QStringLiteral("sum_total")), sumTotal);
    // The bill object has to report the same amount as the stored header, because the screens show
    // the bill's figures while the slip and later reading depend on the stored ones.
    QCOMPARE(bill->totals().grand.toPlainText(), sumTotal);
    QCOMPARE(scalar(t.db(), QStringLiteral("select sale_no from invoice where inv_no = '%1'").arg(bill->billNo())),
             status == BillEditResult::Done ? QStringLiteral("E009") : QString());
}

// Lines of 200 and 50 give 250. After a further 100 and the deletion of the 200.00 line the sums
// without discount are 350 and 150, which are the figures of the refused rows without VAT. With 7
// per cent on top the same three steps give 267.5, 374.5 and 160.5.
void TestPosBillChanges::bahtDiscount_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("discount"); // header after the discount
    QTest::addColumn<QString>("sumTotal");
    QTest::addColumn<QString>("afterLine");   // sum_total after a further line of 100
    QTest::addColumn<QString>("afterDelete"); // sum_total after deleting the 200.00 line
    for (const QString &b : TestDb::backends()) {
        // The discount is taken off again after each change of the lines: 250 - 50 = 200, 350 - 50
        // = 300 and 150 - 50 = 100.
        backendRow(b, "250 - 50 kept after a line and a deletion") << b << "0"
                                                                   << "50" << int(BillEditResult::Done) << "50"
                                                                   << "200"
                                                                   << "300"
                                                                   << "100";
        backendRow(b, "below 0 refused") << b << "0"
                                         << "-1" << int(BillEditResult::Refused) << "0"
                                         << "250"
                                         << "350"
                                         << "150";
        // This is the smallest step above the total of 250, so it fixes the upper end of the
        // range.
        backendRow(b, "above the total refused") << b << "0"
                                                 << "250.01" << int(BillEditResult::Refused) << "0"
                                                 << "250"
                                                 << "350"
                                                 << "150";
        backendRow(b, "not a number refused") << b << "0"
                                              << "5O" << int(BillEditResult::Refused) << "0"
                                              << "250"
                                              << "350"
                                              << "150";
        // VAT bills leave a baht discount out of the amount due: refused rather than ignored
        backendRow(b, "VAT bill refused") << b << "1"
                                          << "50" << int(BillEditResult::Refused) << "0"
                                          << "267.5"
                                          << "374.5"
                                          << "160.5";
    }
}

// The baht discount of a bill without VAT stays off the amount due through later lines and
// deletions; outside 0 .. total, or on a VAT bill, it is refused and nothing changes.
void TestPosBillChanges::bahtDiscount()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(QString, typed);
    QFETCH(int, status);
    TANDORO_OPEN_DB(t, backend);
    shop(t, haveVat, QStringLiteral("0"), {QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("100")});
    auto bill = openBill(t);
    QVERIFY(bill);
    QVERIFY(bill->AddSaleLine(QStringLiteral("P1"), QStringLiteral("1"), {}, {}).stored());
    QVERIFY(bill->AddSaleLine(QStringLiteral("P2"), QStringLiteral("1"), {}, {}).stored());
    const BillEditResult c = bill->ApplyBillDiscountBaht(typed);
    QCOMPARE(int(c.status), status);
    if (haveVat == QLatin1String("1"))
        QCOMPARE(c.message, PosBill::bahtDiscountOnVatBill());
    const QString no = bill->billNo();
    // QTEST compares with the column of that name in the current row, which is why discount,
    // sumTotal, afterLine and afterDelete are not fetched into variables above.
    QTEST(header(t.db(), no, QStringLiteral("discount")), "discount");
    QTEST(header(t.db(), no, QStringLiteral("sum_total")), "sumTotal");
    QVERIFY(bill->AddSaleLine(QStringLiteral("P3"), QStringLiteral("1"), {}, {}).stored());
    QTEST(header(t.db(), no, QStringLiteral("sum_total")), "afterLine");
    // The first number belongs to P1 at 200.00, the line added first, so 50 and 100 remain.
    QCOMPARE(bill->DeleteSaleLine(ids(t.db(), no).first()).status, BillEditResult::Done);
    QTEST(header(t.db(), no, QStringLiteral("sum_total")), "afterDelete");
    QTEST(bill->totals().grand.toPlainText(), "afterDelete");
}

void TestPosBillChanges::deleteAndPriceChange_data()
{
    addBackendRows();
}

// Deleting the only line leaves the header at 0; a new unit price takes the discount typed with
// it and recomputes the line's VAT and the header.
void TestPosBillChanges::deleteAndPriceChange()
{
    // Three pieces at 10 are used so that a change of unit price has to go through the quantity as
    // well: 3 * 10 = 30, with 2.1 VAT on top 32.1.
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shop(t, QStringLiteral("1"), QStringLiteral("0"), {QStringLiteral("10"), QStringLiteral("20")});
    auto bill = openBill(t);
    QVERIFY(bill);
    const QString no = bill->billNo();
    QVERIFY(bill->AddSaleLine(QStringLiteral("P1"), QStringLiteral("3"), {}, {}).stored());
    // The discount "5" is valid here and only the price is not. The line has to keep discount 0,
    // which shows that a refused price does not let the discount through by itself.
    QCOMPARE(bill->ChangeLinePrice(ids(t.db(), no).first(), QStringLiteral("x"), QStringLiteral("5")).status,
             BillEditResult::Refused);
    QCOMPARE(lineColumns(t.db(), no, QStringLiteral("unit_price, discount, price, tax, total")),
             QStringLiteral("10/0/30/2.1/32.1"));
    // The price stays at 10 and only the discount moves: 30 less 5 per cent is 28.5, the VAT 1.995
    // and the total 30.495. The line keeps these three places.
    QCOMPARE(bill->ChangeLinePrice(ids(t.db(), no).first(), QStringLiteral("10"), QStringLiteral("5")).status,
             BillEditResult::Done);
    QCOMPARE(lineColumns(t.db(), no, QStringLiteral("unit_price, discount, price, tax, total")),
             QStringLiteral("10/5/28.5/1.995/30.495"));
    // The discount passed with the new price replaces the old one and is not added to it, so "0"
    // takes the 5 per cent away: 3 * 12 = 36, VAT 2.52, total 38.52.
    QCOMPARE(bill->ChangeLinePrice(ids(t.db(), no).first(), QStringLiteral("12"), QStringLiteral("0")).status,
             BillEditResult::Done);
    QCOMPARE(lineColumns(t.db(), no, QStringLiteral("unit_price, discount, price, tax, total")),
             QStringLiteral("12/0/36/2.52/38.52"));
    QCOMPARE(header(t.db(), no, QStringLiteral("sum_total")), QStringLiteral("38.52"));
    QCOMPARE(header(t.db(), no, QStringLiteral("tax")), QStringLiteral("2.52"));

    QCOMPARE(bill->DeleteSaleLine(ids(t.db(), no).first()).status, BillEditResult::Done);
    QVERIFY(ids(t.db(), no).isEmpty());
    // The header row itself stays when the last line goes; its four amounts are brought back to 0.
    for (const char *column : {"total", "discount", "tax", "sum_total"})
        QCOMPARE(header(t.db(), no, QLatin1String(column)), QStringLiteral("0"));
    QCOMPARE(bill->lineCount(), 0);
    // Nothing left to delete: nothing happens.
    QCOMPARE(bill->DeleteSaleLine(1).status, BillEditResult::Unchanged);
}

void TestPosBillChanges::failuresChangeNothing_data()
{
    addBackendRows();
}

// Any statement of a deletion (with the repricing of its group), a per-cent discount or a price
// change may fail: the bill is then exactly as before, and the change done once it goes through.
void TestPosBillChanges::failuresChangeNothing()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shop(t, QStringLiteral("1"), QStringLiteral("0"), {QStringLiteral("10"), QStringLiteral("20")});
    // With AUTO_MIX on, products that share a pro_mix are priced by their quantity together. The
    // group M1 reaches its first tier at 3 pieces and then costs 8 apiece, in place of the 10 and
    // 20 of the single products.
    QVERIFY(setSetting(t.db(), QStringLiteral("AUTO_MIX"), QStringLiteral("1")));
    QVERIFY(t.exec(QStringLiteral("update product set pro_mix = 'M1', price1_mix = 8, price2_mix = 7, price3_mix = 6, "
                                  "scale1 = 1, scale2 = 100, scale3 = 200, scale4 = 300, scale5 = 400")));
    QVERIFY(t.exec(
        QStringLiteral("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3) values ('M1', 3, 6, 12)")));
    auto bill = openBill(t);
    QVERIFY(bill);
    const QString no = bill->billNo();
    // Three lines of one piece each reach the tier exactly, so the deletion of any one of them
    // drops the group below it. The last sweep depends on this.
    for (const char *p : {"P1", "P2", "P1"})
        QVERIFY(bill->AddSaleLine(QLatin1String(p), QStringLiteral("1"), {}, {}).stored());
    QCOMPARE(lineColumns(t.db(), no, QStringLiteral("unit_price")), QStringLiteral("8 8 8")); // tier 1

    QStringList before = snapshot(t.db(), no);
    BillEditResult c;

    // The per-cent discount.
    auto percent = [&] {
        // The result goes into c, which the lambda holds by reference, so the check that follows a
        // run can look at the status and message of that same run.
        c = bill->ApplyBillDiscountPercent(QStringLiteral("10"));
        return c.done();
    };
    // The sweep runs the change with a statement failing and then lets it go through; saved tells
    // the check which of the two happened. After a failure the snapshot has to equal the one taken
    // before, lines and header alike, so no half of the change may remain. When it succeeds, 8
    // less 10 per cent is 7.2 with VAT 0.504.
    TANDORO_SWEEP_FAULTS(percent, [&](int, bool saved) {
        if (saved) {
            QCOMPARE(lineColumns(t.db(), no, QStringLiteral("discount, price, tax")),
                     QStringLiteral("10/7.2/0.504 10/7.2/0.504 10/7.2/0.504"));
            QCOMPARE(header(t.db(), no, QStringLiteral("sum_total")), bill->totals().grand.toPlainText());
            return;
        }
        QCOMPARE(c.status, BillEditResult::Failed);
        QCOMPARE(c.message, QStringLiteral("ไม่สามารถดำเนินการได้ตอนนี้..."));
        QCOMPARE(snapshot(t.db(), no), before);
    });

    // A price change.
    before = snapshot(t.db(), no);
    // The snapshot was taken again because the per cent now stands on the lines. The line number
    // is read once, outside the lambda, so that the runs of the sweep aim at the same line.
    const qint64 first = ids(t.db(), no).first();
    auto price = [&] {
        c = bill->ChangeLinePrice(first, QStringLiteral("9.5"), QStringLiteral("0"));
        return c.done();
    };
    TANDORO_SWEEP_FAULTS(price, [&](int, bool saved) {
        if (saved) {
            // Only the first line is compared here: section() cuts the string at the first blank.
            // The typed price 9.5 replaces the group price 8, and discount "0" removes the 10 per
            // cent, so the VAT is 0.665.
            QCOMPARE(lineColumns(t.db(), no, QStringLiteral("unit_price, discount, price, tax")).section(u' ', 0, 0),
                     QStringLiteral("9.5/0/9.5/0.665"));
            QCOMPARE(header(t.db(), no, QStringLiteral("sum_total")), bill->totals().grand.toPlainText());
            return;
        }
        QCOMPARE(c.status, BillEditResult::Failed);
        QCOMPARE(snapshot(t.db(), no), before);
    });

    // A deletion that takes the group below its tier: the other lines go back to their level prices.
    before = snapshot(t.db(), no);
    // The second line is P2; the two that remain are both P1.
    const qint64 second = ids(t.db(), no).at(1);
    auto remove = [&] {
        c = bill->DeleteSaleLine(second);
        return c.done();
    };
    TANDORO_SWEEP_FAULTS(remove, [&](int, bool saved) {
        if (saved) {
            // Two pieces are below the 3 of the first tier, so both lines return to the P1 price
            // of 10. This includes the line whose price was typed as 9.5 in the sweep before: the
            // repricing of the group overwrites it.
            QCOMPARE(lineColumns(t.db(), no, QStringLiteral("unit_price")), QStringLiteral("10 10"));
            QCOMPARE(header(t.db(), no, QStringLiteral("sum_total")), bill->totals().grand.toPlainText());
            QCOMPARE(bill->lineCount(), 2);
            return;
        }
        QCOMPARE(c.status, BillEditResult::Failed);
        // A failed deletion has a message of its own, and only its beginning is fixed here. The
        // line count has to remain 3 as well, so that the bill object agrees with the rows still
        // stored.
        QVERIFY(c.message.startsWith(QStringLiteral("ลบรายการนี้ไม่ได้")));
        QCOMPARE(snapshot(t.db(), no), before);
        QCOMPARE(bill->lineCount(), 3);
    });
}

void TestPosBillChanges::detailedScreenByKeyboard_data()
{
    addBackendRows();
}

// The detailed screen by keyboard: F3 and the baht discount, F4 and the per-cent, Delete with
// No and with Yes, and a new price typed into the price panel.
void TestPosBillChanges::detailedScreenByKeyboard()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shop(t, QStringLiteral("0"), QStringLiteral("0"), {QStringLiteral("100"), QStringLiteral("50")});
    ScriptedPrompt prompt;
    prompt.answerText(std::nullopt);
    // the screen holds a connection: it goes before the test database
    std::unique_ptr<Tpos_sql> owner(new Tpos_sql);
    Tpos_sql *w = owner.get();
    w->show();
    // Button7 is the baht discount and is offered because this shop has no VAT;
    // vatScreenRefusesBahtDiscount() checks the opposite case.
    QVERIFY(w->Button7->isVisible());
    QVERIFY(!w->Panel6->isVisible() && !w->Panel2->isVisible() && !w->PricePanel->isVisible());
    // Return in the customer box creates the header at once, before any product. The discount
    // buttons wait until there is a line to discount.
    type(w->Edit1, QStringLiteral("0"));
    QVERIFY(w->bill()->hasHeader());
    QVERIFY(!w->Button7->isEnabled() && !w->Button16->isEnabled()); // no lines yet
    scan(w, QStringLiteral("P1"));
    scan(w, QStringLiteral("P2"));
    QVERIFY(w->Button7->isEnabled() && w->Button15->isEnabled() && w->Button16->isEnabled());
    const QString no = w->bill()->billNo();

    // The key is sent to the product box, where the cashier's focus normally is, and the screen
    // has to take it up from there.
    QTest::keyClick(w->Edit4, Qt::Key_F3);
    QVERIFY(w->Panel6->isVisible());
    QCOMPARE(w->focusWidget(), w->DBEdit1);
    type(w->DBEdit1, QStringLiteral("20"));
    QVERIFY(!w->Panel6->isVisible());
    QCOMPARE(w->Label11->text(), QStringLiteral("20.00"));
    QCOMPARE(w->Label1->text(), QStringLiteral("130.00"));
    QCOMPARE(header(t.db(), no, QStringLiteral("sum_total")), QStringLiteral("130"));

    QTest::keyClick(w->Edit4, Qt::Key_F4);
    QVERIFY(w->Panel2->isVisible());
    type(w->Edit11, QStringLiteral("10"));
    QVERIFY(!w->Panel2->isVisible());
    // The grid is read through its model. The value is compared as a number, so that its format in
    // the cell does not matter.
    QCOMPARE(w->DBGrid1->model()->index(0, 5).data().toString().toDouble(), 10.0);
    // Both discounts stand side by side: the per cent lowers the lines to 90 and 45, and the 20
    // baht then come off their sum of 135.
    QCOMPARE(w->Label1->text(), QStringLiteral("115.00")); // 135 - 20
    QVERIFY(prompt.messages().isEmpty());

    // Answering No keeps both lines and tells the cashier that nothing was deleted. The prompt is
    // cleared afterwards, so the next comparison sees the questions of the second attempt alone.
    prompt.answerYes(false);
    QTest::keyClick(w->Edit4, Qt::Key_Delete);
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("คุณ ยกเลิก การลบรายการนี้... ข้อมูลจะไม่ถูกลบออกจากระบบ ")});
    QCOMPARE(ids(t.db(), no).size(), 2);
    prompt.clear();
    prompt.answerYes(true);
    // Delete works on the row selected in the grid, and row 0 is P1. What is left is 45 less the
    // 20 baht, hence 25.00.
    w->DBGrid1->selectRow(0);
    QTest::keyClick(w->Edit4, Qt::Key_Delete);
    QCOMPARE(prompt.questions(), QStringList{QStringLiteral("ลบข้อมูลรายการนี้ จำนวนสินค้าจะกลับคืน STOCK")});
    QVERIFY(prompt.messages().isEmpty());
    QCOMPARE(lineColumns(t.db(), no, QStringLiteral("price")), QStringLiteral("45")); // the 100.00 line went
    QCOMPARE(w->Label17->text(), QStringLiteral("# 1"));
    QCOMPARE(w->Label1->text(), QStringLiteral("25.00"));

    // The remaining line still carries 10 per cent. With 0 in this box the price change ends at
    // discount 0, so 60 stays 60 and does not become 54.
    w->Edit7->setText(QStringLiteral("0"));
    QTest::mouseClick(w->Button24, Qt::LeftButton);
    QVERIFY(w->PricePanel->isVisible());
    QCOMPARE(w->Edit22->text(), QStringLiteral("50"));
    QCOMPARE(w->Edit4->text(), QStringLiteral("P2"));
    // Return in the price field only moves the focus to Button25; the price is stored when that
    // button is pressed, here with the space bar.
    type(w->Edit22, QStringLiteral("60"));
    QCOMPARE(w->focusWidget(), w->Button25);
    QTest::keyClick(w->Button25, Qt::Key_Space);
    QVERIFY(!w->PricePanel->isVisible());
    QCOMPARE(lineColumns(t.db(), no, QStringLiteral("unit_price, discount, price")), QStringLiteral("60/0/60"));
    QCOMPARE(w->Label1->text(), QStringLiteral("40.00")); // 60 - 20
    QCOMPARE(header(t.db(), no, QStringLiteral("sum_total")), QStringLiteral("40"));
    // After the change the entry row is ready for the next product again: the code shown for the
    // price change is gone and the quantity is back at 1.
    QVERIFY(w->Edit4->text().isEmpty());
    QCOMPARE(w->Edit5->text(), QStringLiteral("1"));
    QVERIFY(prompt.messages().isEmpty());
    // Pictures are saved only when the environment variable names a directory. This comes after
    // the checks, so opening the price panel for the picture cannot affect them.
    if (qEnvironmentVariableIsSet("TANDORO_POS_SHOT")) {
        w->Button24->click();
        w->grab().save(qEnvironmentVariable("TANDORO_POS_SHOT") + QStringLiteral("/changes-sql-%1.png").arg(backend));
    }
}

void TestPosBillChanges::simpleScreenF4_data()
{
    addBackendRows();
}

// On the simple screen F4 opens the per-cent entry; the customer's line discounts stay until a
// per cent is typed.
void TestPosBillChanges::simpleScreenF4()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shop(t, QStringLiteral("0"), QStringLiteral("0"), {QStringLiteral("100"), QStringLiteral("50")});
    ScriptedPrompt prompt;
    prompt.answerText(std::nullopt);
    // the screen holds a connection: it goes before the test database
    std::unique_ptr<Tpos_quick> owner(new Tpos_quick);
    Tpos_quick *w = owner.get();
    w->show();
    QVERIFY(!w->Button15->isVisible());
    // Button24 does not exist on the simple screen and its pointer is null, whereas Button15
    // exists but is hidden. Code that handles both screens has to test the pointer first.
    QVERIFY(!w->Button24);
    type(w->Edit1, QStringLiteral("00000007")); // 10 % customer discount on every line
    const QString no = w->bill()->billNo();
    QTest::keyClick(w->Edit4, Qt::Key_F4); // no lines: nothing
    QVERIFY(!w->Panel2->isVisible());
    scan(w, QStringLiteral("P1"));
    scan(w, QStringLiteral("P2"));
    QCOMPARE(lineColumns(t.db(), no, QStringLiteral("discount")), QStringLiteral("10 10"));
    QTest::keyClick(w->Edit4, Qt::Key_F4);
    QVERIFY(w->Panel2->isVisible());
    QCOMPARE(w->focusWidget(), w->Edit11);
    // Opening the entry must not write anything yet. The customer's 10 per cent is replaced only
    // by the number confirmed below: 100 and 50 at 5 per cent give 95 and 47.5, counted from the
    // full prices.
    QCOMPARE(lineColumns(t.db(), no, QStringLiteral("discount")), QStringLiteral("10 10"));
    type(w->Edit11, QStringLiteral("5"));
    QVERIFY(!w->Panel2->isVisible());
    QCOMPARE(lineColumns(t.db(), no, QStringLiteral("discount, price")), QStringLiteral("5/95 5/47.5"));
    QCOMPARE(w->Label1->text(), QStringLiteral("142.50"));
    if (qEnvironmentVariableIsSet("TANDORO_POS_SHOT")) {
        QTest::keyClick(w->Edit4, Qt::Key_F3);
        w->grab().save(qEnvironmentVariable("TANDORO_POS_SHOT") + QStringLiteral("/changes-quick-%1.png").arg(backend));
    }
}

void TestPosBillChanges::vatScreenRefusesBahtDiscount_data()
{
    addBackendRows();
}

// A VAT screen offers no baht discount button; F3 says why and opens nothing.
void TestPosBillChanges::vatScreenRefusesBahtDiscount()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shop(t, QStringLiteral("1"), QStringLiteral("0"), {QStringLiteral("100")});
    ScriptedPrompt prompt;
    prompt.answerText(std::nullopt);
    // the screen holds a connection: it goes before the test database
    std::unique_ptr<Tpos_sql> owner(new Tpos_sql);
    Tpos_sql *w = owner.get();
    w->show();
    QVERIFY(!w->Button7->isVisible());
    type(w->Edit1, QStringLiteral("0"));
    scan(w, QStringLiteral("P1"));
    QTest::keyClick(w->Edit4, Qt::Key_F3);
    QCOMPARE(prompt.messages(), QStringList{PosBill::bahtDiscountOnVatBill()});
    QVERIFY(!w->Panel6->isVisible());
    // The keypad's road: refused the same way.
    prompt.clear();
    // The keypad hands its value to the screen without opening the panel, so hiding the button and
    // blocking F3 do not cover it. The refusal has to leave the field, the stored discount and the
    // amount due of 107.00 as they were.
    w->KeypadEnter(QStringLiteral("lo_discount_bath_all"), QStringLiteral("10"), true);
    QCOMPARE(prompt.messages(), QStringList{PosBill::bahtDiscountOnVatBill()});
    QCOMPARE(w->DBEdit1->text(), QStringLiteral("0"));
    QCOMPARE(header(t.db(), w->bill()->billNo(), QStringLiteral("discount")), QStringLiteral("0"));
    QCOMPARE(w->Label1->text(), QStringLiteral("107.00"));
    // The per cent from the keypad applies at once.
    w->KeypadEnter(QStringLiteral("lo_discount_percent_all"), QStringLiteral("10"), true);
    // The per cent is allowed with VAT because it changes the lines themselves: 100 becomes 90,
    // the VAT 6.3 and the amount due 96.30.
    QCOMPARE(lineColumns(t.db(), w->bill()->billNo(), QStringLiteral("discount, price, tax")),
             QStringLiteral("10/90/6.3"));
    QCOMPARE(w->Label1->text(), QStringLiteral("96.30"));
}

void TestPosBillChanges::lineChangesLowerTheDiscount_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("discount"); // baht, on lines of 200.00 and 50.00
    QTest::addColumn<QString>("change");   // "delete", "delete both", "price <unit>", "percent <p>"
    QTest::addColumn<QString>("kept");     // the discount afterwards, in the header and the bill
    QTest::addColumn<QString>("sumTotal");
    QTest::addColumn<bool>("told");         // the cashier is told of the new discount
    QTest::addColumn<QString>("afterLine"); // sum_total after a further line of 100.00
    for (const QString &b : TestDb::backends()) {
        // After the 200.00 line goes, 50 is left and the discount comes down from 120 to 50, so
        // nothing is due. A further 100 makes 150 less the lowered 50, which is 100; the former
        // 120 does not come back.
        backendRow(b, "deletion below the discount") << b << "120"
                                                     << "delete"
                                                     << "50"
                                                     << "0" << true << "100";
        // The discount equals what is left, which is still allowed, so it stays and the cashier
        // hears nothing.
        backendRow(b, "deletion down to the discount") << b << "50"
                                                       << "delete"
                                                       << "50"
                                                       << "0" << false << "100";
        backendRow(b, "deletion above the discount") << b << "30"
                                                     << "delete"
                                                     << "30"
                                                     << "20" << false << "120";
        // With no lines left the discount becomes 0, and a line added later is due in full.
        backendRow(b, "the last line goes") << b << "40"
                                            << "delete both"
                                            << "0"
                                            << "0" << true << "100";
        // The first line drops from 200 to 10, leaving 60 in all, and the 240 baht come down to
        // that.
        backendRow(b, "a lower price") << b << "240"
                                       << "price 10"
                                       << "60"
                                       << "0" << true << "100";
        // A higher price leaves room for the discount: 300 + 50 - 240 = 110. The discount is not
        // raised or otherwise touched.
        backendRow(b, "a higher price") << b << "240"
                                        << "price 300"
                                        << "240"
                                        << "110" << false << "210";
        // The lines themselves fall to 0, so the baht discount does too. The line added afterwards
        // does not take over the 100 per cent and costs its full 100.
        backendRow(b, "100 per cent") << b << "20"
                                      << "percent 100"
                                      << "0"
                                      << "0" << true << "100";
        // Half of 250 is 125, which is above the 20 baht; 105 remains due.
        backendRow(b, "a per cent that leaves enough") << b << "20"
                                                       << "percent 50"
                                                       << "20"
                                                       << "105" << false << "205";
    }
}

// A change of the lines never leaves a baht discount above what is left of them: it comes down
// to the lines' total in the same header write, the cashier is told, and later lines keep the
// lowered discount.
void TestPosBillChanges::lineChangesLowerTheDiscount()
{
    QFETCH(QString, backend);
    QFETCH(QString, discount);
    QFETCH(QString, change);
    QFETCH(QString, kept);
    QFETCH(bool, told);
    TANDORO_OPEN_DB(t, backend);
    shop(t, QStringLiteral("0"), QStringLiteral("0"),
         {QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("100")});
    auto bill = openBill(t);
    QVERIFY(bill);
    const QString no = bill->billNo();
    QVERIFY(bill->AddSaleLine(QStringLiteral("P1"), QStringLiteral("1"), {}, {}).stored());
    QVERIFY(bill->AddSaleLine(QStringLiteral("P2"), QStringLiteral("1"), {}, {}).stored());
    QCOMPARE(bill->ApplyBillDiscountBaht(discount).status, BillEditResult::Done);
    BillEditResult c;
    // The first word chooses the call and the rest is its argument. "delete" alone leaves the
    // argument empty, and "delete both" goes the way of the deletion with one extra step.
    const QString how = change.section(u' ', 0, 0), value = change.section(u' ', 1);
    if (how == QLatin1String("delete")) {
        // The 50.00 line goes first. 200 is then left, more than the 40 baht, so nothing is
        // lowered yet; the deletion below, whose result is examined, is the one that empties the
        // bill.
        if (value == QLatin1String("both"))
            QVERIFY(bill->DeleteSaleLine(ids(t.db(), no).last()).done());
        c = bill->DeleteSaleLine(ids(t.db(), no).first());
    } else if (how == QLatin1String("price")) {
        c = bill->ChangeLinePrice(ids(t.db(), no).first(), value, QStringLiteral("0"));
    } else {
        c = bill->ApplyBillDiscountPercent(value);
    }
    QCOMPARE(c.status, BillEditResult::Done);
    // The message names the discount after the change, not the former one, and it is empty when
    // the discount stayed as it was. The status is Done in both cases, so a caller that wants to
    // tell the cashier has to look at the message.
    QCOMPARE(c.message, told ? PosBill::bahtDiscountLowered(num(kept)) : QString());
    QCOMPARE(header(t.db(), no, QStringLiteral("discount")), kept);
    QTEST(header(t.db(), no, QStringLiteral("sum_total")), "sumTotal");
    // The lowered amount has to reach the bill object too. If it kept the old discount, the next
    // line would be totalled with it, which the further line below would bring to light.
    QCOMPARE(bill->billDiscount().toPlainText(), kept);
    QTEST(bill->totals().grand.toPlainText(), "sumTotal");
    QVERIFY(!num(header(t.db(), no, QStringLiteral("sum_total"))).isNegative());
    QVERIFY(bill->AddSaleLine(QStringLiteral("P3"), QStringLiteral("1"), {}, {}).stored());
    QTEST(header(t.db(), no, QStringLiteral("sum_total")), "afterLine");
    QCOMPARE(header(t.db(), no, QStringLiteral("discount")), kept);
}

void TestPosBillChanges::loweredDiscountOnScreen_data()
{
    addBackendRows();
}

// On the screen: Delete takes a line that leaves less than the discount; the message names the
// new discount and its field shows it.
void TestPosBillChanges::loweredDiscountOnScreen()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shop(t, QStringLiteral("0"), QStringLiteral("0"), {QStringLiteral("100"), QStringLiteral("50")});
    ScriptedPrompt prompt;
    prompt.answerText(std::nullopt);
    std::unique_ptr<Tpos_sql> owner(new Tpos_sql);
    Tpos_sql *w = owner.get();
    w->show();
    type(w->Edit1, QStringLiteral("0"));
    scan(w, QStringLiteral("P1"));
    scan(w, QStringLiteral("P2"));
    QTest::keyClick(w->Edit4, Qt::Key_F3);
    type(w->DBEdit1, QStringLiteral("120"));
    QCOMPARE(w->Label1->text(), QStringLiteral("30.00"));
    // Clearing drops what earlier steps recorded, so the single message expected below can only
    // come from the deletion.
    prompt.clear();
    prompt.answerYes(true);
    w->DBGrid1->selectRow(0);
    QTest::keyClick(w->Edit4, Qt::Key_Delete);
    QCOMPARE(prompt.messages(), QStringList{PosBill::bahtDiscountLowered(num(QStringLiteral("50")))});
    // The lowering is shown as information, since the deletion itself went through.
    QCOMPARE(prompt.entries.last().kind, QStringLiteral("inform"));
    // The entry field holds the plain number and the label the same amount with two decimals; both
    // have to follow the header.
    QCOMPARE(w->DBEdit1->text(), QStringLiteral("50"));
    QCOMPARE(w->Label11->text(), QStringLiteral("50.00"));
    QCOMPARE(w->Label1->text(), QStringLiteral("0.00"));
    QCOMPARE(header(t.db(), w->bill()->billNo(), QStringLiteral("discount")), QStringLiteral("50"));
    // UiLanguage is global and chooses the language when the text is built. It is put back at
    // once, because the tests that follow expect the Thai messages.
    UiLanguage = QStringLiteral("1");
    QCOMPARE(PosBill::bahtDiscountLowered(num(QStringLiteral("50"))),
             QStringLiteral("The cash discount is now 50.00 baht, so it is not above the total left"));
    UiLanguage = QStringLiteral("0");
}

void TestPosBillChanges::cashPageLocksTheBill_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("detailed");
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "detailed screen") << b << true;
        backendRow(b, "simple screen") << b << false;
    }
}

// While the cash page is shown the bill cannot change: the discount keys, Delete, the price
// change, the product box and the keypad's discounts do nothing, so the change printed is the
// cash less the stored grand total. Back on the sale page the bill may change again, and the
// cash is then taken again before the sale can end.
void TestPosBillChanges::cashPageLocksTheBill()
{
    QFETCH(QString, backend);
    QFETCH(bool, detailed);
    TANDORO_OPEN_DB(t, backend);
    shop(t, QStringLiteral("0"), QStringLiteral("0"), {QStringLiteral("100"), QStringLiteral("50")});
    QVERIFY(setSetting(t.db(), QStringLiteral("LINE6"), QStringLiteral("2")));
    // This is a global that applies to the screen built below, so it is set first.
    CashPageSetting = 1;
    // Holds the shared sale variables as they stand at the moment a slip is printed; they may
    // change as soon as the next bill begins.
    struct Slip {
        QString billNo;
        Money received, change;
    };
    QList<Slip> slips;
    // The hook writes into the local list by reference, so it is taken off again once the second
    // slip has been recorded.
    PosSlip::setOutputHook([&](PrintFormBase &, PrintAction) {
        slips.append({CurrentDocumentNo, ReceivedAmount, ChangeAmount});
    });
    ScriptedPrompt prompt;
    prompt.answerText(std::nullopt);
    std::unique_ptr<PosSaleScreen> owner(detailed ? static_cast<PosSaleScreen *>(new Tpos_sql)
                                                  : static_cast<PosSaleScreen *>(new Tpos_quick));
    PosSaleScreen *w = owner.get();
    w->show();
    // Reads the stored total anew at each call, so the change on a slip is checked against the
    // database and not against a figure shown on the screen.
    auto stored = [&](const QString &no) { return num(header(t.db(), no, QStringLiteral("sum_total"))); };

    // First bill: 150 less 20, cash 140, change 10.
    type(w->Edit1, QStringLiteral("0"));
    scan(w, QStringLiteral("P1"));
    scan(w, QStringLiteral("P2"));
    QTest::keyClick(w->Edit4, Qt::Key_F3);
    type(w->DBEdit1, QStringLiteral("20"));
    const QString first = w->bill()->billNo();
    prompt.answerYes(true);
    QTest::keyClick(w->Edit4, Qt::Key_F12);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageCash);
    type(w->Edit6, QStringLiteral("140"));
    QVERIFY(w->billPaid());
    QCOMPARE(w->Label33->text(), QStringLiteral("10.00"));
    const QStringList before = snapshot(t.db(), first);

    prompt.clear();
    // Button24 is null on the simple screen and is passed over there.
    for (QPushButton *b : {w->Button7, w->Button15, w->Button16, w->Button24})
        if (b)
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!w->Edit4->isEnabled() && !w->Edit5->isEnabled() && !w->Edit7->isEnabled());
    // The keys go to the cash field because it is the one in use on this page. They have to be
    // ignored there, with no panel opening, no question asked and no return to the sale page.
    QTest::keyClick(w->Edit6, Qt::Key_F3);
    QVERIFY(!w->Panel6->isVisible());
    QTest::keyClick(w->Edit6, Qt::Key_F4);
    QVERIFY(!w->Panel2->isVisible());
    QTest::keyClick(w->Edit6, Qt::Key_Delete);
    QTest::keyClick(w->Edit6, Qt::Key_F9);
    QTest::keyClick(w->Edit6, Qt::Key_F11);
    QTest::keyClick(w->Edit6, Qt::Key_F8);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageCash);
    // The roads that do not go through a key: the product box's Enter, the keypad, the buttons.
    w->Edit4->setText(QStringLiteral("P2"));
    // The handlers are called directly from here on, which goes past the disabled widgets. Each of
    // them therefore has to check for the cash page itself, and a disabled button alone would not
    // be enough.
    w->Edit4KeyPress();
    w->KeypadEnter(QStringLiteral("lo_discount_bath_all"), QStringLiteral("50"), true);
    w->KeypadEnter(QStringLiteral("lo_discount_percent_all"), QStringLiteral("50"), true);
    w->KeypadEnter(QStringLiteral("lo_product"), QStringLiteral("P1"), true);
    w->DeleteSaleLine();
    if (detailed) {
        w->Button24Click();
        QVERIFY(!w->PricePanel->isVisible());
        // A price of 1 is put in on purpose: if the handler accepted it, the snapshot below would
        // differ.
        w->Edit22->setText(QStringLiteral("1"));
        w->Button25Click();
    }
    w->QuickKeyClick(1);
    // The locked actions do nothing without a word, so not even a message is recorded. The texts
    // are printed on failure to show which one got through.
    QVERIFY2(prompt.entries.isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(snapshot(t.db(), first), before);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageCash);
    QCOMPARE(w->Label30->text(), QStringLiteral("130.00"));
    QCOMPARE(w->Label33->text(), QStringLiteral("10.00"));
    prompt.answerYes(true); // print
    QTest::mouseClick(w->Button12, Qt::LeftButton);
    QCOMPARE(slips.size(), 1);
    QCOMPARE(slips[0].billNo, first);
    QCOMPARE(slips[0].change, num(QStringLiteral("10")));
    // The amount printed is tied to the database as well as to the expected 10: 140 received less
    // the stored 130.
    QCOMPARE(slips[0].change, slips[0].received - stored(first));

    // Second bill: paid, back to the sale, 10 off; the cash is taken again for the new total.
    type(w->Edit1, QStringLiteral("0"));
    QVERIFY(w->Edit4->isEnabled() && w->Button7->isEnabled() == false); // no lines yet
    scan(w, QStringLiteral("P1"));
    scan(w, QStringLiteral("P2"));
    const QString second = w->bill()->billNo();
    prompt.answerYes(true);
    QTest::keyClick(w->Edit4, Qt::Key_F12);
    type(w->Edit6, QStringLiteral("150"));
    QCOMPARE(w->Label33->text(), QStringLiteral("0.00"));
    // Going back to the sale page cancels the payment, so billPaid() is false and the discount
    // buttons work again. Without that, the cash taken for 150 would still count for a bill of
    // 140.
    QTest::mouseClick(w->Button11, Qt::LeftButton);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageMain);
    QVERIFY(!w->billPaid());
    QVERIFY(w->Edit4->isEnabled() && w->Button7->isEnabled() && w->Button16->isEnabled());
    QTest::keyClick(w->Edit4, Qt::Key_F3);
    type(w->DBEdit1, QStringLiteral("10"));
    QCOMPARE(w->Label1->text(), QStringLiteral("140.00"));
    prompt.clear();
    prompt.answerYes(true);
    QTest::keyClick(w->Edit4, Qt::Key_F12);
    QCOMPARE(w->Label30->text(), QStringLiteral("140.00"));
    // The second visit to the cash page starts empty, and the button that ends the sale stays off
    // until cash has been entered for the new total.
    QVERIFY(w->Edit6->text().isEmpty() && w->Label33->text().isEmpty());
    QVERIFY(!w->Button12->isEnabled());
    // Called directly, past the disabled button, the handler itself refuses to end a sale that is
    // not paid.
    w->Button12Click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("Cash Error...")});
    type(w->Edit6, QStringLiteral("150"));
    QCOMPARE(w->Label33->text(), QStringLiteral("10.00"));

    // A bill that moved under the cash page all the same (not through this screen) is not ended
    // on the old change: the cash is asked for again.
    QCOMPARE(w->bill()->ApplyBillDiscountBaht(QStringLiteral("30")).status, BillEditResult::Done);
    // The change went straight to the bill, so the screen still shows 140 and a change of 10. The
    // new 30 baht replace the earlier 10, which makes 150 - 30 = 120 due.
    prompt.clear();
    QTest::mouseClick(w->Button12, Qt::LeftButton);
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ยอดรวมเปลี่ยนไปเป็น 120.00 บาท กรุณารับเงินใหม่อีกครั้ง")});
    // No slip may have been printed on the outdated change. The payment is dropped, the new total
    // is shown, and 150 then gives 30 back.
    QCOMPARE(slips.size(), 1);
    QVERIFY(!w->billPaid());
    QCOMPARE(w->Label30->text(), QStringLiteral("120.00"));
    QVERIFY(w->Label33->text().isEmpty() && !w->Button12->isEnabled());
    type(w->Edit6, QStringLiteral("150"));
    QCOMPARE(w->Label33->text(), QStringLiteral("30.00"));
    prompt.answerYes(true);
    QTest::mouseClick(w->Button12, Qt::LeftButton);
    PosSlip::setOutputHook({});
    QCOMPARE(slips.size(), 2);
    QCOMPARE(slips[1].billNo, second);
    QCOMPARE(slips[1].change, num(QStringLiteral("30")));
    QCOMPARE(slips[1].change, slips[1].received - stored(second));
    QCOMPARE(w->PageControl1->currentWidget(), w->pageMain);
    QVERIFY(!w->Edit4->isEnabled()); // no bill: the entry waits for the next customer
}

void TestPosBillChanges::typedNumbers_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // what the box stored; empty: refused, nothing changed
    for (const QString &b : TestDb::backends()) {
        // Box and typed text make up the row's name, so a failure shows directly which input was
        // read wrongly. An empty third argument marks a refusal.
        auto row = [&](const char *box, const char *typed, const char *stored) {
            backendRow(b, QStringLiteral("%1 \"%2\"").arg(QLatin1String(box), QLatin1String(typed)))
                << b << box << typed << stored;
        };
        // A comma that groups no three digits, or a blank inside, is no number: never 15 or 125.
        row("quantity", "1,5", "");
        row("quantity", "0,5", "");
        row("quantity", "1 5", "");
        // Four digits after the comma are no thousands group, and neither is the empty group in
        // "1,,000".
        row("quantity", "1,2345", "");
        row("quantity", ",5", "");
        row("quantity", "1,,000", "");
        row("line discount", "1,5", "");
        row("price", "12,5", "");
        row("price", "1 250", "");
        row("price discount", "1,5", "");
        row("bill discount baht", "1,5", "");
        row("bill discount per cent", "1,5", "");
        // Grouped by three, the thousands separator is read.
        row("quantity", "1,000", "1000");
        // Blanks around the number are accepted, unlike the one inside "1 250". The value is
        // stored as 1250.5.
        row("price", " 1,250.50 ", "1250.5");
        row("bill discount baht", "1,000", "1000");
    }
}

// Every box of the counter that takes a number reads it by one rule: text that is no number
// shows "ตัวเลข...ไม่ถูกต้อง " and the bill stays exactly as it was.
void TestPosBillChanges::typedNumbers()
{
    QFETCH(QString, backend);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TANDORO_OPEN_DB(t, backend);
    // P1 costs 2000 so that a bill discount of 1,000 lies within the total; with a smaller bill it
    // would be refused for its size and not for how it is written.
    shop(t, QStringLiteral("0"), QStringLiteral("0"), {QStringLiteral("2000"), QStringLiteral("50")});
    auto bill = openBill(t);
    QVERIFY(bill);
    const QString no = bill->billNo();
    QVERIFY(bill->AddSaleLine(QStringLiteral("P1"), QStringLiteral("1"), {}, {}).stored());
    const qint64 line = ids(t.db(), no).first();
    const QStringList before = snapshot(t.db(), no);

    QString message;
    bool done = false;
    // Quantity and line discount enter with a new line and give a LineResult. The other boxes
    // change the bill that is there and give a BillEditResult. Both are reduced to done and
    // message, so the checks below serve either kind.
    if (box == QLatin1String("quantity") || box == QLatin1String("line discount")) {
        const LineResult r = box == QLatin1String("quantity")
                                 ? bill->AddSaleLine(QStringLiteral("P2"), typed, {}, {})
                                 : bill->AddSaleLine(QStringLiteral("P2"), QStringLiteral("1"), typed, {});
        done = r.stored();
        message = r.message;
        QCOMPARE(r.status, done ? LineResult::Stored : LineResult::BadNumber);
    } else {
        BillEditResult c;
        if (box == QLatin1String("price"))
            c = bill->ChangeLinePrice(line, typed, QStringLiteral("0"));
        else if (box == QLatin1String("price discount"))
            c = bill->ChangeLinePrice(line, QStringLiteral("1000"), typed);
        else if (box == QLatin1String("bill discount baht"))
            c = bill->ApplyBillDiscountBaht(typed);
        else
            c = bill->ApplyBillDiscountPercent(typed);
        done = c.done();
        message = c.message;
        QCOMPARE(c.status, done ? BillEditResult::Done : BillEditResult::Refused);
    }
    // Besides the message, the whole bill is compared, as a wrong reading could also show in the
    // tax or in the header. The line count shows that P2 was not added.
    if (stored.isEmpty()) {
        QVERIFY(!done);
        QCOMPARE(message, QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
        QCOMPARE(snapshot(t.db(), no), before);
        QCOMPARE(bill->lineCount(), 1);
        return;
    }
    QVERIFY2(done, qPrintable(message));
    // The first line has quantity 1, so the thousand pieces of the new line appear as "1 1000".
    // The last branch reads the header's baht discount; an accepted row for another box, such as a
    // line discount, would need a branch of its own.
    if (box == QLatin1String("quantity"))
        QCOMPARE(lineColumns(t.db(), no, QStringLiteral("pro_qty")), QStringLiteral("1 ") + stored);
    else if (box == QLatin1String("price"))
        QCOMPARE(lineColumns(t.db(), no, QStringLiteral("unit_price")), stored);
    else
        QCOMPARE(header(t.db(), no, QStringLiteral("discount")), stored);
}

void TestPosBillChanges::typedNumbersOnTheScreen_data()
{
    addBackendRows();
}

// At the detailed sale screen, by keyboard: a quantity "1,5" and a new price "12,5" are refused
// with the message, and nothing is stored.
void TestPosBillChanges::typedNumbersOnTheScreen()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shop(t, QStringLiteral("0"), QStringLiteral("0"), {QStringLiteral("100"), QStringLiteral("50")});
    ScriptedPrompt prompt;
    std::unique_ptr<Tpos_sql> owner(new Tpos_sql);
    Tpos_sql *w = owner.get();
    w->show();
    type(w->Edit1, QStringLiteral("0"));
    QVERIFY(w->bill()->hasHeader());
    const QString no = w->bill()->billNo();
    scan(w, QStringLiteral("P1"));
    QCOMPARE(ids(t.db(), no).size(), 1);
    const QStringList before = snapshot(t.db(), no);

    // F9 opens the quantity box for typing, so the keys that follow have an effect.
    QTest::keyClick(w->Edit4, Qt::Key_F9);
    QVERIFY(!w->Edit5->isReadOnly());
    type(w->Edit5, QStringLiteral("1,5"));
    // Return in the quantity box neither corrects nor clears the text. It is judged when the
    // product is scanned, and that is where the refusal is expected.
    QCOMPARE(w->Edit5->text(), QStringLiteral("1,5"));
    scan(w, QStringLiteral("P2"));
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")});
    QCOMPARE(snapshot(t.db(), no), before);
    QCOMPARE(w->Label17->text(), QStringLiteral("# 1"));
    QCOMPARE(w->Label1->text(), QStringLiteral("100.00"));

    prompt.clear();
    w->DBGrid1->selectRow(0);
    QTest::mouseClick(w->Button24, Qt::LeftButton);
    QVERIFY(w->PricePanel->isVisible());
    type(w->Edit22, QStringLiteral("12,5"));
    // The refused price leaves the panel open for another try, whereas an accepted one closes it,
    // as detailedScreenByKeyboard() shows.
    QTest::keyClick(w->Button25, Qt::Key_Space);
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")});
    QVERIFY(w->PricePanel->isVisible());
    QCOMPARE(snapshot(t.db(), no), before);
    QCOMPARE(w->Label1->text(), QStringLiteral("100.00"));
}

// Provides main() with a QApplication, which the sale screens need as widgets. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestPosBillChanges)
#include "tst_posbillchanges.moc"
