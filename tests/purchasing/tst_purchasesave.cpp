/*
 * Tests the saving behind the purchase form, from the texts a clerk types to the stored header and
 * lines. PurchaseHeaderSave and PurchaseLineSave take an input struct and answer with a status:
 * saved, refused with messages, failed in the database, or a question that the caller answers by
 * filling one more field and calling save again. The builders below give a valid input, and each
 * test changes the few fields it is about. A header has to be saved before its lines, which refer
 * to it by number. After a refusal or a failure the tests count rows and reread the stored values
 * to show that nothing moved.
 */
#include "core/documentkind.h"
#include "helper_fixtures.h"

#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "purchasing/purchaseheadersave.h"
#include "purchasing/purchasekind.h"
#include "purchasing/purchaselinesave.h"
#include "support/faultinjection.h"
#include "support/testdb.h"

#include <QtTest>

// Slots with the suffix _data supply the rows for the test of the same name and run before it.
class TestPurchaseSave : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls cleanup after each row, also when a check has ended the test early. UiLanguage
    // is global, so without the reset an English row would change the messages of the tests after
    // it.
    void cleanup() { UiLanguage = QStringLiteral("0"); }
    void headerRefusals_data();
    void headerRefusals();
    void headerFirstNumberAndDefaults_data();
    void headerFirstNumberAndDefaults();
    void headerFailedSaveLeavesNothing_data();
    void headerFailedSaveLeavesNothing();
    void editKeepsStoredTaxRate_data();
    void editKeepsStoredTaxRate();
    void lineRefusals_data();
    void lineRefusals();
    void lineAsksLotDefaultThenSaves_data();
    void lineAsksLotDefaultThenSaves();
    void lineFailedSaveRollsBackWhole_data();
    void lineFailedSaveRollsBackWhole();
    void removeNeedsStock_data();
    void removeNeedsStock();
};

namespace
{

// Counts the rows of a table. The name is put into the text because SQL cannot bind table names. A
// failed query gives -1, which no expected count equals, so it cannot pass for an empty table.
int rows(TestDb &t, const QString &table)
{
    Query q(t.db(), QStringLiteral("select count(*) from %1").arg(table));
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

// The header boxes of a new goods receipt as a clerk fills them.
PurchaseHeaderSaveInput headerInput(int kind)
{
    // firstCounter stays unset, which is the state before the form has asked for the first number
    // of a series. Tests that do not want the question set it themselves.
    PurchaseHeaderSaveInput in;
    in.kind = kind;
    in.adding = true;
    in.dateText = QStringLiteral("01/03/2568");
    in.termText = QStringLiteral("30 ว.");
    in.staffName = QStringLiteral("สมชาย");
    in.supplierNo = QStringLiteral("S01");
    in.supplierName = QStringLiteral("ผู้ขาย ก");
    in.supplierDiscount = Money::fromInt(5);
    in.orderRef = QStringLiteral("REF-1");
    in.dueDate = QStringLiteral("31/03/2568");
    in.officeCode = QStringLiteral("000");
    // The day's VAT rate as text. Whether it is stored depends on the kind: a document of kind 3
    // keeps rate 0 in spite of the 7 here.
    in.vatRateText = QStringLiteral("7");
    // The hour has one digit on purpose; the stored time is expected as 09:05:01.
    in.time = QStringLiteral("9:05:01");
    return in;
}

// Adds what a header and its lines refer to: supplier S01, the staff member whose name the header
// input carries and whose number E01 is stored, and product P1. It stops at the first failure and
// gives false.
bool baseRows(TestDb &t)
{
    return Build::addSupplier(t.db(), Fx::supplier(QStringLiteral("S01"), QStringLiteral("ผู้ขาย ก"))) &&
           Build::addStaff(t.db(), QStringLiteral("E01"), QStringLiteral("สมชาย")) &&
           Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา")));
}

// A saved goods-receipt header of the kind; its number.
QString savedHeader(TestDb &t, int kind)
{
    PurchaseHeaderSaveInput in = headerInput(kind);
    // In a fresh database the series has no number yet, and without this the save would come back
    // with NeedsFirstNumber.
    in.firstCounter = QStringLiteral("000001");
    const PurchaseHeaderSave::Result r = PurchaseHeaderSave::save(t.db(), in);
    // An empty number stands for a save that did not go through.
    return r.status == PurchaseHeaderSave::Status::Ok ? r.saved.inv_no : QString();
}

// The line panel of a new line of P1 as the product pick fills it.
PurchaseLineSaveInput lineInput(int kind, const QString &invNo)
{
    // lotDefault stays unset, so saving this input for a goods receipt first leads to the question
    // about the default lot. Tests that are about something else fill it in beforehand.
    PurchaseLineSaveInput in;
    in.kind = kind;
    in.adding = true;
    in.line.pro_no = QStringLiteral("P1");
    in.line.pro_name = QStringLiteral("น้ำปลา");
    in.line.type_price = QStringLiteral("0");
    in.line.tax_rate = Money::fromInt(7);
    in.productPicked = true;
    in.cutStock = QStringLiteral("1");
    in.codeText = QStringLiteral("P1");
    // Quantity, unit price and amount belong together, 3 * 10 = 30; this 30 is the header total
    // the tests look for.
    in.quantityText = QStringLiteral("3");
    in.amountText = QStringLiteral("30");
    in.discountText = QStringLiteral("0");
    in.unitPriceText = QStringLiteral("10");
    // The fifth price is negative to show that it is stored as zero and does not stop the save.
    in.salePriceTexts = {QStringLiteral("20"), QStringLiteral("19"), QStringLiteral("18"), QStringLiteral("17"),
                         QStringLiteral("-1")};
    in.unit = QStringLiteral("ขวด");
    in.lot = QStringLiteral("L1");
    in.docNumber = invNo;
    in.docDate = QStringLiteral("01/03/2568");
    in.supplierNo = QStringLiteral("S01");
    in.officeCode = QStringLiteral("000");
    in.today = QStringLiteral("01/03/2568");
    // The default lot the product has now, as the form would have read it; it differs from the
    // line's lot L1, so there is something to ask about.
    in.productLotDefault = QStringLiteral("OLD");
    return in;
}

} // namespace

// Each row spoils one or two of the boxes of a valid header. The last two columns tell where the
// form should take the clerk: to the header page, and into the term box.
void TestPurchaseSave::headerRefusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("headerPage");
    QTest::addColumn<bool>("focusTerm");
    const QString ok = QStringLiteral("01/03/2568");
    const QString term = QStringLiteral("30 ว.");
    const QString staff = QStringLiteral("สมชาย");
    const QString sup = QStringLiteral("S01");
    for (const QString &b : TestDb::backends()) {
        // newRow returns a reference to row data that cannot be copied, so the lambda passes its
        // address on. The backend goes in front of the name to keep row names distinct.
        auto row = [&b](const char *name) {
            return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(name)));
        };
        *row("31 February") << b << "0"
                            << "31/02/2568" << term << staff << sup
                            << QStringList{QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ...")} << false << false;
        *row("date in English") << b << "1"
                                << "1/3/68" << term << staff << sup
                                << QStringList{QStringLiteral("Data Date Error ...")} << false << false;
        *row("no term") << b << "0" << ok << "" << staff << sup
                        << QStringList{QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...")} << false << false;
        *row("no staff") << b << "0" << ok << term << "" << sup
                         << QStringList{QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ...")} << false << false;
        *row("unknown term and no supplier: both told")
            << b << "0" << ok << "8 ว." << staff << "  "
            << QStringList{QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"),
                           QStringLiteral("ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ ")}
            << true << true;
        *row("no supplier") << b << "1" << ok << term << staff << ""
                            << QStringList{QStringLiteral("Sales incorrect...")} << true << false;
    }
}

// Each refusal says what is wrong, in the user's language, and writes nothing.
void TestPurchaseSave::headerRefusals()
{
    QFETCH(QString, backend);
    QFETCH(QString, language);
    QFETCH(QString, date);
    QFETCH(QString, term);
    QFETCH(QString, staff);
    QFETCH(QString, supplier);
    QFETCH(QStringList, messages);
    QFETCH(bool, headerPage);
    QFETCH(bool, focusTerm);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(baseRows(t));
    const QString seriesBefore = Fx::queValue(t, QStringLiteral("que_ord_n"));
    UiLanguage = language;
    PurchaseHeaderSaveInput in = headerInput(3);
    in.dateText = date;
    in.termText = term;
    in.staffName = staff;
    in.supplierNo = supplier;
    // Filled in so that a refusal cannot be mistaken for the question about the first number, and
    // so that a series started too early would show.
    in.firstCounter = QStringLiteral("000001");
    const PurchaseHeaderSave::Result r = PurchaseHeaderSave::save(t.db(), in);
    QCOMPARE(r.status, PurchaseHeaderSave::Status::Refused);
    // The whole list is compared, so the number of messages, their order and trailing blanks
    // count. An unknown term and a blank supplier are told together, while a bad date gives one
    // message.
    QCOMPARE(r.messages, messages);
    QCOMPARE(r.toHeaderPage, headerPage);
    QCOMPARE(r.focusTerm, focusTerm);
    QCOMPARE(rows(t, QStringLiteral("order0")), 0);
    // A refused header must not use up a number either.
    QCOMPARE(Fx::queValue(t, QStringLiteral("que_ord_n")), seriesBefore);
}

// The kinds differ in what they keep of the same typed rate of 7: kind 3 stores 0, kinds 4 and 6
// store 7. fgOk is 1 for the cash terms, in Thai or English, and 0 for credit.
void TestPurchaseSave::headerFirstNumberAndDefaults_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("taxRate");
    QTest::addColumn<int>("fgOk");
    QTest::addColumn<QString>("term");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": flat-rate receipt on credit")) << b << 3 << "0" << 0 << "30 ว.";
        QTest::newRow(qPrintable(b + ": VAT receipt in cash")) << b << 4 << "7" << 1 << "สด";
        QTest::newRow(qPrintable(b + ": VAT order, cash in English")) << b << 6 << "7" << 1 << "Cash";
    }
}

// A new series asks for its first number; a bad one is refused with both messages; then the
// header is stored with the defaults of a new document, the staff number and the cash flag.
void TestPurchaseSave::headerFirstNumberAndDefaults()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, taxRate);
    QFETCH(int, fgOk);
    QFETCH(QString, term);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(baseRows(t));
    PurchaseHeaderSaveInput in = headerInput(kind);
    in.termText = term;
    // No first counter is given and the series is new, so the save asks instead of choosing a
    // number itself.
    QCOMPARE(PurchaseHeaderSave::save(t.db(), in).status, PurchaseHeaderSave::Status::NeedsFirstNumber);
    // A letter among the digits makes the counter unusable; the answer is a refusal and not the
    // question once more.
    in.firstCounter = QStringLiteral("12X");
    PurchaseHeaderSave::Result r = PurchaseHeaderSave::save(t.db(), in);
    QCOMPARE(r.status, PurchaseHeaderSave::Status::Refused);
    QCOMPARE(r.messages.size(), 2);
    // Counted after both attempts, so neither the question nor the refusal has left a header
    // behind. The table depends on the kind.
    QCOMPARE(rows(t, docKindInfo(kind).headerTable), 0);

    in.firstCounter = QStringLiteral("000007");
    r = PurchaseHeaderSave::save(t.db(), in);
    QCOMPARE(r.status, PurchaseHeaderSave::Status::Ok);
    // The typed counter becomes the end of the document number; what stands before it is left open
    // here.
    QVERIFY(r.saved.inv_no.endsWith(QStringLiteral("000007")));
    // Loaded afresh, so the checks below see what was stored and not what save handed back.
    const std::optional<PurchaseHeader> h = PurchaseHeaderStore(t.db(), kind).load(r.saved.inv_no);
    QVERIFY(h);
    // The form gives the name of the staff member; the header keeps the number found for it.
    QCOMPARE(h->sale_no, QStringLiteral("E01"));
    QCOMPARE(h->inv_type, QString::number(kind));
    QCOMPARE(h->inv_time, QStringLiteral("09:05:01"));
    QCOMPARE(h->tax_rate, Money::fromString(taxRate));
    QCOMPARE(h->fg_ok, fgOk);
    QCOMPARE(h->cust_disc, Money::fromInt(5));
    QCOMPARE(h->ref_order, QStringLiteral("REF-1"));
    QCOMPARE(h->due_date, QStringLiteral("31/03/2568"));

    // the next one counts on without asking; an edit keeps number and time
    in.firstCounter.reset();
    const PurchaseHeaderSave::Result second = PurchaseHeaderSave::save(t.db(), in);
    QCOMPARE(second.status, PurchaseHeaderSave::Status::Ok);
    // The counter follows on from the 000007 typed before.
    QVERIFY(second.saved.inv_no.endsWith(QStringLiteral("000008")));
    PurchaseHeaderSaveInput edit = headerInput(kind);
    edit.adding = false;
    // An edit hands in the stored record along with the boxes. Number and time come from this
    // record, which is why the new time typed below must not show up in the document.
    edit.record = *h;
    edit.orderRef = QStringLiteral("REF-2");
    edit.time = QStringLiteral("23:59:59");
    QCOMPARE(PurchaseHeaderSave::save(t.db(), edit).status, PurchaseHeaderSave::Status::Ok);
    const std::optional<PurchaseHeader> e = PurchaseHeaderStore(t.db(), kind).load(h->inv_no);
    QCOMPARE(e->ref_order, QStringLiteral("REF-2"));
    QCOMPARE(e->inv_time, QStringLiteral("09:05:01"));
    // Two saves and one edit leave two headers, so the edit replaced its row.
    QCOMPARE(rows(t, docKindInfo(kind).headerTable), 2);
}

// Both ways into the save are swept, with and without a typed counter, since the series is already
// running in either case.
void TestPurchaseSave::headerFailedSaveLeavesNothing_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("typedFirst"); // a first counter typed (the form asked) or not
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": series going on")) << b << false;
        QTest::newRow(qPrintable(b + ": with a typed first counter")) << b << true;
    }
}

// Whichever statement fails, from the first on, the save reports it and neither the header nor
// the series moved: a failed read of the series is no new series to ask a number for.
void TestPurchaseSave::headerFailedSaveLeavesNothing()
{
    QFETCH(QString, backend);
    QFETCH(bool, typedFirst);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(baseRows(t));
    // One header is stored first, so the series is running and has a value to fall back to. It
    // also makes the expected counts 1 after a failure and 2 after success.
    QVERIFY(!savedHeader(t, 4).isEmpty());
    const QString seriesBefore = Fx::queValue(t, QStringLiteral("que_ord_v"));
    PurchaseHeaderSaveInput in = headerInput(4);
    if (typedFirst)
        in.firstCounter = QStringLiteral("000001");
    // Filled by the save lambda and read by the check, which needs the status and messages of the
    // last attempt, not just whether it worked.
    PurchaseHeaderSave::Result r;
    auto save = [&] {
        r = PurchaseHeaderSave::save(t.db(), in);
        return r.status == PurchaseHeaderSave::Status::Ok;
    };
    auto check = [&](int, bool saved) {
        // The count is checked for both outcomes, so neither a header left by a failed attempt nor
        // a missing one after success gets past.
        QCOMPARE(rows(t, QStringLiteral("order0")), saved ? 2 : 1);
        if (saved)
            return;
        // Failed is asked for by name: NeedsFirstNumber or Refused would have the form ask or
        // blame the clerk for a fault of the database.
        QCOMPARE(r.status, PurchaseHeaderSave::Status::Failed);
        QVERIFY(!r.messages.isEmpty());
        QCOMPARE(Fx::queValue(t, QStringLiteral("que_ord_v")), seriesBefore);
    };
    TANDORO_SWEEP_FAULTS(save, check);
}

// The rates run both ways, from 10 to 7 and from 7 to 10, so a rule such as "keep the higher one"
// would fail. Kind 3 stays at 0 whatever the day's rate is.
void TestPurchaseSave::editKeepsStoredTaxRate_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rateThen"); // the VAT rate of the day the document was written
    QTest::addColumn<QString>("rateNow");  // the VAT rate of the day it is edited
    QTest::addColumn<QString>("stored");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": VAT receipt written at 10 %")) << b << 4 << "10"
                                                                       << "7"
                                                                       << "10";
        QTest::newRow(qPrintable(b + ": VAT receipt written at 7 %, rate now 10 %")) << b << 4 << "7"
                                                                                     << "10"
                                                                                     << "7";
        QTest::newRow(qPrintable(b + ": VAT order written at 10 %")) << b << 6 << "10"
                                                                     << "7"
                                                                     << "10";
        QTest::newRow(qPrintable(b + ": flat-rate receipt")) << b << 3 << "10"
                                                             << "7"
                                                             << "0";
    }
}

// A new document takes the day's VAT rate; editing it later keeps the rate it was written with.
void TestPurchaseSave::editKeepsStoredTaxRate()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, rateThen);
    QFETCH(QString, rateNow);
    QFETCH(QString, stored);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(baseRows(t));
    PurchaseHeaderSaveInput in = headerInput(kind);
    in.vatRateText = rateThen;
    in.firstCounter = QStringLiteral("000001");
    const PurchaseHeaderSave::Result added = PurchaseHeaderSave::save(t.db(), in);
    QCOMPARE(added.status, PurchaseHeaderSave::Status::Ok);
    const std::optional<PurchaseHeader> h = PurchaseHeaderStore(t.db(), kind).load(added.saved.inv_no);
    QVERIFY(h);
    QCOMPARE(h->tax_rate, Money::fromString(stored));
    PurchaseHeaderSaveInput edit = headerInput(kind);
    edit.adding = false;
    // The stored rate reaches the edit through this record; the day's rate goes in as text below
    // and must lose against it.
    edit.record = *h;
    edit.dateText = QStringLiteral("02/03/2568");
    edit.vatRateText = rateNow;
    QCOMPARE(PurchaseHeaderSave::save(t.db(), edit).status, PurchaseHeaderSave::Status::Ok);
    const std::optional<PurchaseHeader> e = PurchaseHeaderStore(t.db(), kind).load(h->inv_no);
    // The new date proves that the edit was written. Without this check an edit that changed
    // nothing would also seem to keep the rate.
    QCOMPARE(e->inv_date, QStringLiteral("02/03/2568"));
    QCOMPARE(e->tax_rate, Money::fromString(stored));
}

// The column what picks the box that the test spoils and must match one of its branches. A label
// without a branch would leave the input valid, and the row would fail because the line is saved.
void TestPurchaseSave::lineRefusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": no code typed")) << b << "code"
                                                         << "ยังไม่ได้ใส่รายการสินค้า....";
        QTest::newRow(qPrintable(b + ": no product picked")) << b << "pick"
                                                             << "ยังไม่ได้ใส่รายการสินค้า....";
        QTest::newRow(qPrintable(b + ": lot received before"))
            << b << "lot"
            << "รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ P1  L0 ไม่สามารถบันทึกได้ ตรวจสอบด้วย... ";
        QTest::newRow(qPrintable(b + ": edit takes more than is left")) << b << "short"
                                                                        << "จำนวนไม่พอ...";
        QTest::newRow(qPrintable(b + ": quantity not a number")) << b << "qty"
                                                                 << "ตัวเลข...ไม่ถูกต้อง ";
        QTest::newRow(qPrintable(b + ": price not a number")) << b << "price"
                                                              << "ตัวเลข...ไม่ถูกต้อง ";
        // A comma is no decimal point: "1,5" is no quantity of 15, "12,5" no sale price of 125.
        QTest::newRow(qPrintable(b + ": quantity 1,5")) << b << "qty 1,5"
                                                        << "ตัวเลข...ไม่ถูกต้อง ";
        QTest::newRow(qPrintable(b + ": discount 1 5")) << b << "discount 1 5"
                                                        << "ตัวเลข...ไม่ถูกต้อง ";
        QTest::newRow(qPrintable(b + ": sale price 12,5")) << b << "sale price 12,5"
                                                           << "ตัวเลข...ไม่ถูกต้อง ";
    }
}

// Each refusal of the line panel says why and leaves the document as it was.
void TestPurchaseSave::lineRefusals()
{
    QFETCH(QString, backend);
    QFETCH(QString, what);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(baseRows(t));
    const QString inv = savedHeader(t, 3);
    QVERIFY(!inv.isEmpty());
    // A first line with lot L0 gives the duplicate check something to find and sets the state to
    // be kept: one line and a header total of 30.
    PurchaseLineSaveInput first = lineInput(3, inv);
    first.lot = QStringLiteral("L0");
    first.lotDefault = QStringLiteral("L0");
    QCOMPARE(PurchaseLineSave::save(t.db(), first).status, PurchaseLineSave::Status::Ok);

    PurchaseLineSaveInput in = lineInput(3, inv);
    // The question about the default lot is answered in advance, so a row can end only in the
    // refusal it is about and not in NeedsLotDefault.
    in.lotDefault = QStringLiteral("L1");
    if (what == QLatin1String("code"))
        in.codeText.clear();
    else if (what == QLatin1String("pick"))
        in.productPicked = false;
    else if (what == QLatin1String("lot"))
        in.lot = QStringLiteral("L0");
    else if (what == QLatin1String("short")) {
        // Changing 3 to 1 gives back 2 while only 1 is left: 1 - 3 + 1 = -1. With a new quantity
        // of 2 the sum would be 0.
        in.adding = false;
        in.oldQuantity = Money::fromInt(3);
        in.balance = Money::fromInt(1);
        in.quantityText = QStringLiteral("1");
    } else if (what == QLatin1String("qty"))
        in.quantityText = QStringLiteral("3x");
    else if (what == QLatin1String("price"))
        in.unitPriceText = QStringLiteral("สิบ");
    else if (what == QLatin1String("qty 1,5"))
        in.quantityText = QStringLiteral("1,5");
    else if (what == QLatin1String("discount 1 5"))
        in.discountText = QStringLiteral("1 5");
    else if (what == QLatin1String("sale price 12,5"))
        in.salePriceTexts[2] = QStringLiteral("12,5");
    const PurchaseLineSave::Result r = PurchaseLineSave::save(t.db(), in);
    QCOMPARE(r.status, PurchaseLineSave::Status::Refused);
    QCOMPARE(r.message, message);
    // The first line is still the only one, and the total below is still its 3 * 10.
    QCOMPARE(rows(t, QStringLiteral("order1")), 1);
    QCOMPARE(PurchaseHeaderStore(t.db(), 3).load(inv)->total, Money::fromInt(30));
}

// The answer becomes the product's default lot, while the line keeps its own lot L1 whichever
// answer is given. For an order, nothing is asked, the line has no lot and the default stays OLD.
void TestPurchaseSave::lineAsksLotDefaultThenSaves_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("lotDefault");
    QTest::addColumn<QString>("lot");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": receipt, the lot becomes the default")) << b << 3 << true << "L1"
                                                                                << "L1"
                                                                                << "L1";
        QTest::newRow(qPrintable(b + ": receipt, the default stays")) << b << 3 << true << "OLD"
                                                                      << "OLD"
                                                                      << "L1";
        QTest::newRow(qPrintable(b + ": order asks nothing, keeps no lot")) << b << 5 << false << ""
                                                                            << "OLD"
                                                                            << "";
    }
}

// A new goods-receipt line asks about the default lot before it is written; the line then takes
// its defaults (expiry from today, no negative sale price) and the header its totals.
void TestPurchaseSave::lineAsksLotDefaultThenSaves()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(bool, asks);
    QFETCH(QString, answer);
    QFETCH(QString, lotDefault);
    QFETCH(QString, lot);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(baseRows(t));
    // Sets a known default lot, so that OLD after the save means it was kept and L1 means it was
    // replaced.
    Query q(t.db(), QStringLiteral("update product set lot_default = 'OLD'"));
    QVERIFY(q.exec());
    const QString inv = savedHeader(t, kind);
    QVERIFY(!inv.isEmpty());
    PurchaseLineSaveInput in = lineInput(kind, inv);
    PurchaseLineSave::Result r = PurchaseLineSave::save(t.db(), in);
    if (asks) {
        // The question comes before the first write, so a clerk who turns back at this point
        // leaves no line.
        QCOMPARE(r.status, PurchaseLineSave::Status::NeedsLotDefault);
        QCOMPARE(rows(t, QStringLiteral("order1")), 0);
        // The same input goes in again with the answer added; nothing has to be remembered between
        // the two calls.
        in.lotDefault = answer;
        r = PurchaseLineSave::save(t.db(), in);
    }
    QCOMPARE(r.status, PurchaseLineSave::Status::Ok);
    QVERIFY(r.saved.autoId > 0);
    QCOMPARE(r.saved.attrib, lot);
    QCOMPARE(r.saved.pro_qty, Money::fromInt(3));
    QCOMPARE(r.saved.of_no, QStringLiteral("000"));
    QCOMPARE(r.totals.sum, Money::fromInt(30));
    QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("lot_default")), lotDefault);
    // Sale prices are checked for goods receipts only. The -1 typed as the fifth price has turned
    // into zero, and the first price is kept as typed.
    if (docKindInfo(kind).isGoodsReceipt()) {
        QCOMPARE(r.saved.salePrices[0], Money::fromInt(20));
        QCOMPARE(r.saved.salePrices[4], Money());
    }
    QCOMPARE(PurchaseHeaderStore(t.db(), kind).load(inv)->total, Money::fromInt(30));
}

void TestPurchaseSave::lineFailedSaveRollsBackWhole_data()
{
    addBackendRows();
}

// Whichever statement fails, the status says so and the line, the product and the header
// totals are as before.
void TestPurchaseSave::lineFailedSaveRollsBackWhole()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(baseRows(t));
    const QString inv = savedHeader(t, 4);
    QVERIFY(!inv.isEmpty());
    // Price and default lot are read before the sweep and compared after each failed attempt,
    // since a receipt line writes both to the product.
    const QString priceBefore = Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_bprice"));
    const QString lotBefore = Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("lot_default"));
    PurchaseLineSaveInput in = lineInput(4, inv);
    // With the answer given, a single call goes through to the writing, so the sweep reaches the
    // statements that change the product and the totals.
    in.lotDefault = QStringLiteral("L1");
    PurchaseLineSave::Result r;
    auto save = [&] {
        r = PurchaseLineSave::save(t.db(), in);
        return r.status == PurchaseLineSave::Status::Ok;
    };
    auto check = [&](int, bool saved) {
        QCOMPARE(rows(t, QStringLiteral("order1")), saved ? 1 : 0);
        if (saved)
            return;
        // A database fault must be reported as such and with a message, not as a refusal of what
        // was typed.
        QCOMPARE(r.status, PurchaseLineSave::Status::Failed);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_bprice")), priceBefore);
        QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("lot_default")), lotBefore);
        // The document had no lines before, so its total must still be zero.
        QCOMPARE(PurchaseHeaderStore(t.db(), 4).load(inv)->total, Money());
    };
    // Statement 1 is the look whether the lot came in before: failing, it refuses the line.
    TANDORO_SWEEP_FAULTS(save, check);
}

void TestPurchaseSave::removeNeedsStock_data()
{
    addBackendRows();
}

// A received line that has been sold from is refused before the question, with the message;
// once the stock covers it the line goes and the header totals follow.
void TestPurchaseSave::removeNeedsStock()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(baseRows(t));
    const QString inv = savedHeader(t, 3);
    PurchaseLineSaveInput in = lineInput(3, inv);
    in.lotDefault = QStringLiteral("L1");
    const PurchaseLineSave::Result saved = PurchaseLineSave::save(t.db(), in);
    QCOMPARE(saved.status, PurchaseLineSave::Status::Ok);
    // One of the 3 received is sold, which leaves 2; taking the line back would need 3.
    QVERIFY(Build::saleLines(t.db(), {Build::sold(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("1"))}));
    // checkRemove lets the form refuse before it asks the clerk to confirm, and deletes nothing.
    const PurchaseLineSave::Result c = PurchaseLineSave::checkRemove(t.db(), 3, QStringLiteral("0"), saved.saved);
    QCOMPARE(c.status, PurchaseLineSave::Status::NotEnoughStock);
    QCOMPARE(c.message, QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
    // remove tests the stock again by itself, so a caller that skips checkRemove, or a sale made
    // while the question is open, cannot get the line deleted.
    QCOMPARE(PurchaseLineSave::remove(t.db(), 3, QStringLiteral("0"), saved.saved, Money()).status,
             PurchaseLineSave::Status::NotEnoughStock);
    QCOMPARE(rows(t, QStringLiteral("order1")), 1);

    // Without the sale lines the lot is back at 3, enough to take the line back.
    Query q(t.db(), QStringLiteral("delete from invoice1"));
    QVERIFY(q.exec());
    QCOMPARE(PurchaseLineSave::checkRemove(t.db(), 3, QStringLiteral("0"), saved.saved).status,
             PurchaseLineSave::Status::Ok);
    const PurchaseLineSave::Result r = PurchaseLineSave::remove(t.db(), 3, QStringLiteral("0"), saved.saved, Money());
    QCOMPARE(r.status, PurchaseLineSave::Status::Ok);
    QCOMPARE(rows(t, QStringLiteral("order1")), 0);
    // With its last line gone the header stays, with a total of zero.
    QCOMPARE(PurchaseHeaderStore(t.db(), 3).load(inv)->total, Money());
}

// Unlike a guiless main, this one creates a GUI application object where the build links the GUI
// modules.
QTEST_MAIN(TestPurchaseSave)
#include "tst_purchasesave.moc"
