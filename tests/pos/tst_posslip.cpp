/*
 * Checks the point-of-sale slips at three levels: what the VAT slip prints where, which form the
 * settings choose, and what a whole print call does. The first level fills a bill with insertBill,
 * sets the print globals, calls prepare() and reads the items from the page list, without any
 * output. The second calls PosSlip::dispatch with plain values. The third goes through
 * PosSlip::print, which reads the kelvosys row and the installation file by itself, while an
 * output hook or a printer set-up catches the result. Hooks and globals are shared by the whole
 * program, so they are set before a print, and hooks are removed after it.
 */
#include "core/installsettings.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/db/query.h"
#include "platform/report/reportoutput.h"
#include "pos/posslip.h"
#include "printforms/cfPos_Slip_Detail_Vat.h"
#include "printforms/tradedocumentprint.h"
#include "support/builders.h"
#include "support/logofile.h"
#include "support/pagetext.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QtTest>

using namespace Build;

namespace
{

// Writes the head of a bill and then its lines, and stops with false at the first statement that
// fails; rows already written stay. No totals go into the head, so the sums that content expects
// have to be worked out from the lines.
bool insertBill(const QSqlDatabase &db, const QString &no, const QString &custNo, const QString &discount,
                const QList<QStringList> &lines)
{
    // The date is stored as text, and content finds the same text on the slip. The customer's name
    // is fixed here, so the tests vary just the customer number.
    Query h(db, QStringLiteral("insert into invoice (inv_no, inv_date, cust_no, cust_name, discount) values (:n, "
                               "'31/12/2569', :c, 'คุณทดสอบ', :d)"));
    h.bind(QStringLiteral(":n"), no).bind(QStringLiteral(":c"), custNo).bind(QStringLiteral(":d"), discount);
    if (!h.exec())
        return false;
    // Every line must bring six texts in this order, since the six positions are read without a
    // check of the size.
    for (const QStringList &l : lines) { // qty, name, unit, discount, rate, price
        Query q(db, QStringLiteral("insert into invoice1 (inv_no, pro_qty, pro_name, unit_price, discount, tax_rate, "
                                   "price) values (:n, :q, :name, :u, :d, :r, :p)"));
        // Bound as values and not pasted into the statement, so quotes in a product name do no
        // harm. Numbers travel as text and the database turns them into its own type.
        q.bind(QStringLiteral(":n"), no)
            .bind(QStringLiteral(":q"), l[0])
            .bind(QStringLiteral(":name"), l[1])
            .bind(QStringLiteral(":u"), l[2])
            .bind(QStringLiteral(":d"), l[3])
            .bind(QStringLiteral(":r"), l[4])
            .bind(QStringLiteral(":p"), l[5]);
        if (!q.exec())
            return false;
    }
    return true;
}

} // namespace

// The tests go from the page content through the choice of the form to the whole way to the
// printer. Tests with a slot of the same name plus "_data" run once per row; the last one has none
// and runs once.
class TestPosSlip : public QObject
{
    Q_OBJECT
private slots:
    void titles_data();
    void titles();
    void content_data();
    void content();
    void pdfSmoke_data();
    void pdfSmoke();
    void dispatchTable_data();
    void dispatchTable();
    void printCreatesTheChosenForm_data();
    void printCreatesTheChosenForm();
    void nextSlipFollowsTheSettings_data();
    void nextSlipFollowsTheSettings();
    void printsOnThePrinterAndReleases();
};

// Purpose 2 is the receipt, 1 the delivery note and 0 the document set. Kinds 3 and 4 appear once
// each to show that they are treated like 1 and 2. An empty title means that the slip prints no
// title at all.
void TestPosSlip::titles_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("fullCustomer");
    QTest::addColumn<QString>("title");
    const QString b = TestDb::backends().first(); // titles do not depend on the database
    QTest::newRow("kind 2, receipt, full customer") << b << 2 << 2 << "0" << true << "ใบเสร็จรับเงิน/ใบกำกับภาษี";
    // A customer without a tax number gets the title with "อย่างย่อ" at its end, the abbreviated
    // tax invoice. This matters for kind 2 in Thai; the plain "ใบส่งของ" has no such form.
    QTest::newRow("kind 2, receipt, no tax number") << b << 2 << 2 << "0" << false << "ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ";
    QTest::newRow("kind 2, delivery, full customer") << b << 2 << 1 << "0" << true << "ใบส่งสินค้า/ใบกำกับภาษี";
    QTest::newRow("kind 2, delivery, abbreviated") << b << 2 << 1 << "0" << false << "ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ";
    QTest::newRow("kind 2, document set") << b << 2 << 0 << "0" << true << "";
    QTest::newRow("kind 1, document set") << b << 1 << 0 << "0" << true << "ใบเสร็จรับเงิน Vat";
    QTest::newRow("kind 1, receipt") << b << 1 << 2 << "0" << true << "ใบส่งของ";
    // The language here is "1", yet the Thai title is expected: the English titles in this table
    // belong to kinds 2 and 4.
    QTest::newRow("kind 3 counts as 1") << b << 3 << 1 << "1" << true << "ใบส่งของ";
    QTest::newRow("English receipt") << b << 2 << 2 << "1" << true << "RECEIPT/TAX INVOICE";
    QTest::newRow("English delivery") << b << 4 << 1 << "1" << false << "TAX INVOICE";
    // With "2" the title set in the design stays, the same one that kind 1 shows for a document
    // set.
    QTest::newRow("Lao setting keeps the design title") << b << 2 << 2 << "2" << true << "ใบเสร็จรับเงิน Vat";
}

void TestPosSlip::titles()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, lang);
    QFETCH(bool, fullCustomer);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // The customer is on file in both cases. It is the number in CUST_CARD, filled or empty, that
    // decides between the full and the abbreviated title.
    QVERIFY(t.exec(
        QStringLiteral(
            "insert into customer (CUST_NO, CUST_NAME, CUST_ATTN, CUST_CARD) values ('C1', 'บริษัท', 'สนง.ใหญ่', '%1')")
            .arg(fullCustomer ? QStringLiteral("0105500000001") : QString())));
    // A bill without lines is enough, as the title does not depend on them; prepare() must still
    // produce a page.
    QVERIFY(insertBill(t.db(), QStringLiteral("IVAA2000001"), QStringLiteral("C1"), QStringLiteral("0"), {}));
    // The slip has no parameters for these; it picks up the bill, kind, purpose and language from
    // the globals, so they are set before it is built.
    CurrentDocumentNo = QStringLiteral("IVAA2000001");
    PrintDocumentKind = kind;
    PrintPurposeNumber = purpose;
    UiLanguage = lang;
    TfPos_Slip_Detail_Vat slip;
    // Lays out the pages in memory without preview or printer, so that the items can be read from
    // pages().
    QVERIFY2(slip.prepare(), qPrintable(slip.errorText()));
    QFETCH(QString, title);
    QCOMPARE(itemText(slip.pages(), QStringLiteral("QRLabel12")), title.isEmpty() ? QStringLiteral("<none>") : title);
}

void TestPosSlip::content_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<QString>("words");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": VAT included")) << b << 2 << "1"
                                                        << "0"
                                                        << "100.00"
                                                        << "7.00"
                                                        << "107.00"
                                                        << "107.00";
        QTest::newRow(qPrintable(b + ": VAT added, the bill discount is not taken off")) << b << 2 << "0"
                                                                                         << "1"
                                                                                         << "107.00"
                                                                                         << "7.49"
                                                                                         << "114.49"
                                                                                         << "114.49";
        QTest::newRow(qPrintable(b + ": no VAT, bill discount off")) << b << 1 << "0"
                                                                     << "0"
                                                                     << "107.00"
                                                                     << "<none>"
                                                                     << "97.00"
                                                                     << "97.00";
    }
}

// Which text the slip prints where: lines, totals, words, shop and customer blocks.
void TestPosSlip::content()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(QString, lang);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // TYPE_VAT "1" means that prices include VAT, "0" that it is added on top. For kind 1 the VAT
    // line is missing, as the third row shows.
    QVERIFY(setSetting(t.db(), QStringLiteral("TYPE_VAT"), typeVat));
    // OF_ADD2 is empty on purpose, to show how the address line copes with a missing part.
    QVERIFY(t.exec(QStringLiteral(
        "update kelvosys set OF_NAME = 'ร้านทดสอบ', OF_ADD1 = '1 ถนนหนึ่ง', OF_ADD2 = '', OF_ADD4 = 'ขอนแก่น', "
        "OF_TEL = '043-1', OF_TAXID = '0405559000123', LINE4 = '0', PRN_TOP = 3, PRN_LEFT = 2")));
    QVERIFY(t.exec(QStringLiteral(
        "insert into customer (CUST_NO, CUST_NAME, CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_TEL, CUST_ATTN, CUST_CARD) "
        "values ('C1', 'ร้านป้า', '7 หมู่ 5', 'ต.ศิลา', '', '086', 'สนง.ใหญ่', '3400100012345')")));
    // The second line has a price of 0: it leaves the totals alone but gives the test a second row
    // and a quantity with decimals.
    QVERIFY(insertBill(t.db(), QStringLiteral("IVAA2000007"), QStringLiteral("C1"), QStringLiteral("10"),
                       {{"2", "น้ำปลา", "53.50", "0", "7", "107"}, {"1.5", "ข้าว", "0", "0", "0", "0"}}));
    CurrentDocumentNo = QStringLiteral("IVAA2000007");
    PrintDocumentKind = kind;
    PrintPurposeNumber = 2;
    UiLanguage = lang;
    // LINE4 "0": no logo, and no file needed.
    TfPos_Slip_Detail_Vat slip;
    QVERIFY2(slip.prepare(), qPrintable(slip.errorText()));
    const PageList &p = slip.pages();
    QCOMPARE(p.pageCount(), 1);
    QVERIFY(p.findItem(QStringLiteral("QRImage1")).isEmpty());
    QCOMPARE(itemText(p, QStringLiteral("QRDBText1")), QStringLiteral("IVAA2000007"));
    QCOMPARE(itemText(p, QStringLiteral("QRDBText3")), QStringLiteral("31/12/2569"));
    QCOMPARE(itemText(p, QStringLiteral("QRLabel20")), QStringLiteral("ร้านทดสอบ"));
    // The empty second address part still leaves its separator, hence the two blanks in front of
    // the province.
    QCOMPARE(itemText(p, QStringLiteral("QRRichText1")), QStringLiteral("1 ถนนหนึ่ง  ขอนแก่น โทร. 043-1"));
    QCOMPARE(itemText(p, QStringLiteral("QRLabel9")), lang == QLatin1String("1")
                                                          ? QStringLiteral("Tax Id.  0405559000123")
                                                          : QStringLiteral("เลขประจำตัวผู้เสียภาษี  0405559000123"));
    QCOMPARE(itemText(p, QStringLiteral("QRRichText2")),
             QStringLiteral("7 หมู่ 5  ต.ศิลา โทร. 086    สนง.ใหญ่  Tax ID. 3400100012345"));
    // An item of the detail band appears once per bill line, so findItem gives a list in printing
    // order, while the items of the header and the summary appear once.
    const auto qty = p.findItem(QStringLiteral("QRDBText2"));
    const auto names = p.findItem(QStringLiteral("QRDBText4"));
    const auto amounts = p.findItem(QStringLiteral("QRDBText5"));
    // Compared before the entries are read, because the lines below index both of them.
    QCOMPARE(qty.size(), 2);
    QCOMPARE(qty[0].item->text, QStringLiteral("2"));
    // Quantities are printed without padding zeros, "2" and "1.5", whereas amounts carry two
    // decimals, as in "107.00".
    QCOMPARE(qty[1].item->text, QStringLiteral("1.5"));
    QCOMPARE(names[0].item->text, QStringLiteral("น้ำปลา"));
    QCOMPARE(amounts[0].item->text, QStringLiteral("107.00"));
    QVERIFY(names[1].rect.top() > names[0].rect.top()); // in line order, one under the other
    QFETCH(QString, sum);
    QFETCH(QString, vat);
    QFETCH(QString, grand);
    QFETCH(QString, words);
    QCOMPARE(itemText(p, QStringLiteral("QRLabel56")), sum);
    QCOMPARE(itemText(p, QStringLiteral("QRLabel54")), vat);
    QCOMPARE(itemText(p, QStringLiteral("QRLabel53")), grand);
    // The words of the grand total, in the slip's language, between "<" and ">".
    QCOMPARE(itemText(p, QStringLiteral("QRMemo1")),
             QStringLiteral("<") +
                 (lang == QLatin1String("1") ? AmountToEnglishWords(words) : AmountToThaiWords(words)) +
                 QStringLiteral(">"));
    QCOMPARE(itemText(p, QStringLiteral("QRLabel128")),
             lang == QLatin1String("1") ? QStringLiteral("Total") : QStringLiteral("รวมเงิน"));
    // The summary comes after the lines, the header block above them.
    QVERIFY(p.findItem(QStringLiteral("QRLabel53")).first().rect.top() > amounts[1].rect.top());
    QVERIFY(p.findItem(QStringLiteral("QRLabel20")).first().rect.top() < qty[0].rect.top());
    // With PRN_LEFT at 2 the shop name may not start left of 4.39, and the grand total on the next
    // line may not end beyond 61.01. The 0.01 in each bound is slack for the comparison. A slip
    // that ignored the margin would start too far left and fail here.
    QVERIFY(p.findItem(QStringLiteral("QRLabel20")).first().rect.left() >= 2 + 2.4 - 0.01); // PRN_LEFT moves it
    QVERIFY(p.findItem(QStringLiteral("QRLabel53")).first().rect.right() <= 2 + 59.01);
}

// One database is enough, as the picture does not depend on it.
void TestPosSlip::pdfSmoke_data()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << TestDb::backends().first();
}

// One slip rendered as a person would see it: PDF and a PNG of the page.
void TestPosSlip::pdfSmoke()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // LINE4 '1' asks for the logo, the opposite of content, so this test needs a logo file in the
    // folder.
    QVERIFY(t.exec(QStringLiteral(
        "update kelvosys set OF_NAME = 'ร้านสุขใจพาณิชย์', OF_ADD1 = '99/9 หมู่ 3 ถนนมิตรภาพ', OF_ADD2 = 'ต.ในเมือง', "
        "OF_ADD4 = 'ขอนแก่น', OF_TEL = '043-123456', OF_TAXID = '0405559000123', LINE4 = '1', TYPE_VAT = '1'")));
    // A logo beside the program: printed because LINE4 is "1".
    QVERIFY(Build::saveLogo(t.folder()));
    // The second line has a discount of 5 percent: 189 less 5 percent is 179.55, which is the
    // price stored with it. The third has a long name, to see how it fits on the narrow paper.
    QVERIFY(insertBill(t.db(), QStringLiteral("IVAA2000042"), QStringLiteral("0"), QStringLiteral("0"),
                       {{"2", "น้ำดื่ม 600 มล.", "7", "0", "7", "14"},
                        {"1", "ข้าวหอมมะลิ 5 กก.", "189", "5", "7", "179.55"},
                        {"3", "บะหมี่กึ่งสำเร็จรูป รสต้มยำกุ้ง", "7", "0", "7", "21"}}));
    CurrentDocumentNo = QStringLiteral("IVAA2000042");
    PrintDocumentKind = 2;
    PrintPurposeNumber = 2;
    TfPos_Slip_Detail_Vat slip;
    QVERIFY2(slip.prepare(), qPrintable(slip.errorText()));
    // The logo is on the page exactly once; in content, with LINE4 '0', the same item must be
    // missing.
    QCOMPARE(slip.pages().findItem(QStringLiteral("QRImage1")).size(), 1);
    // Set the variable TANDORO_SLIP_OUT to a folder to keep the two files for a look; without it
    // they go to the folder of the test database.
    const QString out = qEnvironmentVariable("TANDORO_SLIP_OUT", t.folder());
    QString error;
    QVERIFY2(reportoutput::writePdf(slip.pages(), out + QStringLiteral("/slip.pdf"), &error), qPrintable(error));
    // The size shows just that a real document was written. Whether it looks right is for a person
    // to judge from the files.
    QVERIFY(QFileInfo(out + QStringLiteral("/slip.pdf")).size() > 1000);
    const QImage page = reportoutput::renderPage(slip.pages(), 0, 200);
    QVERIFY(!page.isNull());
    QVERIFY(page.save(out + QStringLiteral("/slip.png")));
}

// Lets PosScreen be the type of a data column and of QFETCH. It has to stand before the first use
// of the type in either.
Q_DECLARE_METATYPE(PosScreen)

void TestPosSlip::dispatchTable_data()
{
    // The rows fall into three groups: LINE6 0 to 4 with a fixed slip each, LINE6 5 with the
    // customer layout, and any other value, for which nothing happens.
    QTest::addColumn<int>("line6");
    QTest::addColumn<int>("view1");
    QTest::addColumn<PosScreen>("screen");
    QTest::addColumn<QString>("layout"); // CustomerSlipLayout
    QTest::addColumn<QString>("form");   // empty: none created
    QTest::addColumn<int>("action");     // PrintAction
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("itemCodes");
    // Actions are kept as int in the table, so PrintAction needs no declaration for Qt's meta
    // types; the test converts its result the same way.
    const int preview = int(PrintAction::Preview), print = int(PrintAction::Print), none = int(PrintAction::Nothing);
    const QString unsupported = QStringLiteral("ไม่รองรับ รูปแบบนี้...");
    // The position in this array is the value of LINE6, so the order matters: LINE6 4 gives
    // TfPos_Slip_Detail_Vat.
    const char *slips[] = {"TfPos_Slip_Detail25_add", "TfPos_Slip_Sum25", "TfPos_Slip_Detail", "TfPos_Slip_Sum",
                           "TfPos_Slip_Detail_Vat"};
    // LINE6 0..4: the same slip on both screens, whatever the customer layout.
    for (int line6 = 0; line6 < 5; ++line6)
        for (PosScreen screen : {PosScreen::Detailed, PosScreen::Simple}) {
            const char *sc = screen == PosScreen::Detailed ? "detailed" : "simple";
            // A customer layout is given here although LINE6 is below 5, to show that it has no
            // influence. VIEW1 0 previews, 1 prints and 2 does nothing.
            QTest::addRow("%d %s preview", line6, sc)
                << line6 << 0 << screen << "TfprnDO4s_cus" << slips[line6] << preview << "" << false;
            QTest::addRow("%d %s print", line6, sc)
                << line6 << 1 << screen << "" << slips[line6] << print << "" << false;
            QTest::addRow("%d %s VIEW1 2", line6, sc) << line6 << 2 << screen << ""
                                                      << "" << none << "" << false;
        }
    // LINE6 5: the customer layout of the screen.
    const PosScreen d = PosScreen::Detailed, s = PosScreen::Simple;
    // The detailed screen accepts one customer layout, TfprnDO4s_cus, and that is also the one
    // case in which itemCodes is true. The setting is matched without regard to case or blanks
    // around it.
    QTest::newRow("5 detailed cus preview") << 5 << 0 << d << "TfprnDO4s_cus"
                                            << "TfprnDO4s_cus" << preview << "" << true;
    QTest::newRow("5 detailed cus print") << 5 << 1 << d << "TfprnDO4s_cus"
                                          << "TfprnDO4s_cus" << print << "" << true;
    QTest::newRow("5 detailed cus, any case") << 5 << 1 << d << " tfprndo4s_CUS "
                                              << "TfprnDO4s_cus" << print << "" << true;
    // With a layout that fits, VIEW1 2 stays silent: no form, no message and no item codes.
    QTest::newRow("5 detailed cus VIEW1 2") << 5 << 2 << d << "TfprnDO4s_cus"
                                            << "" << none << "" << false;
    QTest::newRow("5 detailed, a simple-screen layout") << 5 << 1 << d << "Tfpos_slip_tax_sum"
                                                        << "" << none << unsupported << false;
    QTest::newRow("5 detailed, none chosen") << 5 << 0 << d << ""
                                             << "" << none << unsupported << false;
    // The layout is looked at before VIEW1: with none chosen the message comes even when VIEW1 2
    // would not have shown a slip anyway.
    QTest::newRow("5 detailed, none chosen, VIEW1 2") << 5 << 2 << d << ""
                                                      << "" << none << unsupported << false;
    // The three layouts of the simple screen. None of them prints item codes.
    for (const char *layout : {"TfprnDO4sf_Zellko", "Tfpos_slip_tax_sum", "TfPos_Slip_Detail25_label"}) {
        QTest::addRow("5 simple %s preview", layout) << 5 << 0 << s << layout << layout << preview << "" << false;
        QTest::addRow("5 simple %s print", layout) << 5 << 1 << s << layout << layout << print << "" << false;
        QTest::addRow("5 simple %s VIEW1 2", layout) << 5 << 2 << s << layout << "" << none << "" << false;
    }
    // A layout of the other screen is treated like an unknown one, with the message and without a
    // slip. The detailed screen does the same above.
    QTest::newRow("5 simple, the detailed-screen layout") << 5 << 1 << s << "TfprnDO4s_cus"
                                                          << "" << none << unsupported << false;
    QTest::newRow("5 simple, unknown layout") << 5 << 0 << s << "TfPrnDO8"
                                              << "" << none << unsupported << false;
    QTest::newRow("5 simple, none chosen") << 5 << 1 << s << ""
                                           << "" << none << unsupported << false;
    // Any other LINE6: nothing, no message.
    QTest::newRow("6 detailed") << 6 << 1 << d << "TfprnDO4s_cus"
                                << "" << none << "" << false;
    QTest::newRow("7 simple") << 7 << 0 << s << "Tfpos_slip_tax_sum"
                              << "" << none << "" << false;
    QTest::newRow("-1 detailed") << -1 << 1 << d << ""
                                 << "" << none << "" << false;
}

// LINE6 x screen x CustomerSlipLayout x VIEW1: which form is created and how it is shown.
void TestPosSlip::dispatchTable()
{
    // No database is opened: dispatch gets its settings as arguments, which lets the whole table
    // run quickly and apart from PosSlip::print.
    QFETCH(int, line6);
    QFETCH(int, view1);
    QFETCH(PosScreen, screen);
    QFETCH(QString, layout);
    // The expected message is the Thai one, so the language is fixed first.
    UiLanguage = QStringLiteral("0");
    const SlipDispatch d = PosSlip::dispatch(line6, view1, screen, layout);
    QTEST(d.form, "form");
    QTEST(int(d.action), "action");
    QTEST(d.message, "message");
    QTEST(d.itemCodes, "itemCodes");
    // A form is created only to be shown, and a message never goes with a slip.
    QVERIFY(d.form.isEmpty() == (d.action == PrintAction::Nothing));
    QVERIFY(d.form.isEmpty() || d.message.isEmpty());
}

// Here the settings come from the database and the file, so a few rows per branch are enough; the
// full table is in dispatchTable. The last column is PrintPurposeNumber after the print, worked
// out from POS_PRINT: 0 gives 1, 1 gives 2, 2 gives 0, and the 9, which is no item, gives 1.
void TestPosSlip::printCreatesTheChosenForm_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("line6");
    QTest::addColumn<QString>("view1");
    QTest::addColumn<PosScreen>("screen");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("posPrint");
    QTest::addColumn<QString>("form"); // empty: none
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("purpose");
    const PosScreen d = PosScreen::Detailed, s = PosScreen::Simple;
    const QString unsupported = QStringLiteral("ไม่รองรับ รูปแบบนี้...");
    for (const QString &b : TestDb::backends()) {
        // Gives a pointer to the new row, so that the values can be streamed into the row itself
        // and not into a copy.
        auto row = [&b](const char *name) { return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + name)); };
        *row("LINE6 4, preview") << b << "4"
                                 << "0" << d << ""
                                 << "1"
                                 << "TfPos_Slip_Detail_Vat"
                                 << "" << 2;
        *row("LINE6 4, print") << b << "4"
                               << "1" << s << ""
                               << "0"
                               << "TfPos_Slip_Detail_Vat"
                               << "" << 1;
        *row("LINE6 0") << b << "0"
                        << "1" << s << ""
                        << "2"
                        << "TfPos_Slip_Detail25_add"
                        << "" << 0;
        *row("LINE6 1") << b << "1"
                        << "0" << d << ""
                        << "0"
                        << "TfPos_Slip_Sum25"
                        << "" << 1;
        *row("LINE6 2") << b << "2"
                        << "1" << d << ""
                        << "9"
                        << "TfPos_Slip_Detail"
                        << "" << 1;
        *row("LINE6 3") << b << "3"
                        << "1" << s << ""
                        << "1"
                        << "TfPos_Slip_Sum"
                        << "" << 2;
        *row("LINE6 5 detailed, customer layout") << b << "5"
                                                  << "0" << d << "TfprnDO4s_cus"
                                                  << "1"
                                                  << "TfprnDO4s_cus"
                                                  << "" << 2;
        *row("LINE6 5 detailed, no layout") << b << "5"
                                            << "1" << d << ""
                                            << "1"
                                            << "" << unsupported << 2;
        *row("LINE6 5 simple, tax summary") << b << "5"
                                            << "1" << s << "Tfpos_slip_tax_sum"
                                            << "1"
                                            << "Tfpos_slip_tax_sum"
                                            << "" << 2;
        *row("LINE6 5 simple, the detailed layout") << b << "5"
                                                    << "1" << s << "TfprnDO4s_cus"
                                                    << "1"
                                                    << "" << unsupported << 2;
        *row("LINE6 7: no slip") << b << "7"
                                 << "1" << d << ""
                                 << "0"
                                 << ""
                                 << "" << 1;
        *row("VIEW1 2: no slip") << b << "4"
                                 << "2" << d << ""
                                 << "9"
                                 << ""
                                 << "" << 1;
    }
}

// Through the settings row and the installation file, as the sale screens print: the form of
// the choice is created by its class name, or the cashier is told why no slip comes.
void TestPosSlip::printCreatesTheChosenForm()
{
    QFETCH(QString, backend);
    QFETCH(QString, line6);
    QFETCH(QString, view1);
    QFETCH(PosScreen, screen);
    QFETCH(QString, layout);
    QFETCH(QString, posPrint);
    QFETCH(QString, form);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // The values go in as text, as the settings window stores them.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set LINE6 = '%1', VIEW1 = '%2', POS_PRINT = '%3'")
                       .arg(line6, view1, posPrint)));
    // An empty layout is written too, so a row without a choice really starts from an empty entry.
    QVERIFY(InstallSettings::setCustomerSlipLayout(AppFolder, layout));
    QVERIFY(insertBill(t.db(), QStringLiteral("IVAA2000001"), QStringLiteral("0"), QStringLiteral("0"),
                       {{"1", "x", "5", "0", "7", "5"}}));
    QStringList made;
    QList<PrintAction> actions;
    // Takes the place of preview and printer and notes the class and the action. It refers to the
    // local lists, so it is removed right after the print, ahead of the checks that can leave the
    // test early.
    PosSlip::setOutputHook([&](PrintFormBase &f, PrintAction a) {
        made << f.className();
        actions << a;
        // The bill of CurrentDocumentNo, its number printed whole or as "IVAA-2-000001".
        QVERIFY(f.pages().findText(QStringLiteral("IVAA2000001")).found() ||
                f.pages().findText(QStringLiteral("IVAA-2-000001")).found());
    });
    ScriptedPrompt prompt;
    CurrentDocumentNo = QStringLiteral("IVAA2000001");
    PrintDocumentKind = 2;
    // Starting values that the print has to replace or leave: the purpose is set from POS_PRINT
    // even when no slip comes, and the item code flag turns to "1" for the customer layout of the
    // detailed screen alone.
    PrintPurposeNumber = 1;
    PrintItemCodeFlag = QStringLiteral("0");
    const PosSlip::Outcome outcome = PosSlip::print(t.db(), screen, nullptr);
    // Forms waiting for deleteLater() are deleted now, while the hook and the database are still
    // there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PosSlip::setOutputHook({});
    QTEST(PrintPurposeNumber, "purpose");
    // Layouts built elsewhere may not be in this program yet: then a clear message, never silence.
    const bool known = !form.isEmpty() && std::unique_ptr<PrintFormBase>(CreatePrintForm(form)) != nullptr;
    // Three ways to end: no slip wanted or possible, with the message of the row if it has one;
    // the form created and shown; or a form that is chosen but cannot be made.
    if (form.isEmpty()) {
        QCOMPARE(made, QStringList());
        QCOMPARE(prompt.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(outcome, PosSlip::Outcome::NoSlip);
    } else if (known) {
        QCOMPARE(made, QStringList{form});
        QCOMPARE(actions, QList<PrintAction>{view1 == QLatin1String("0") ? PrintAction::Preview : PrintAction::Print});
        QCOMPARE(prompt.messages(), QStringList());
        QCOMPARE(outcome, PosSlip::Outcome::Printed);
        QCOMPARE(PrintItemCodeFlag, form == QLatin1String("TfprnDO4s_cus") ? QStringLiteral("1") : QStringLiteral("0"));
    } else {
        QCOMPARE(made, QStringList());
        QCOMPARE(prompt.messages().size(), 1);
        // The message has to name the class, so that the shop can say which layout is missing.
        QVERIFY2(prompt.messages().first().contains(form), qPrintable(prompt.messages().first()));
        QCOMPARE(outcome, PosSlip::Outcome::Failed);
    }
}

void TestPosSlip::nextSlipFollowsTheSettings_data()
{
    addBackendRows();
}

// The settings are read at every print: a new LINE6 or customer layout takes effect with the next slip.
void TestPosSlip::nextSlipFollowsTheSettings()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // The customer layout is left alone for the first print, since LINE6 4 does not use it.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set LINE6 = '4', VIEW1 = '1'")));
    QVERIFY(insertBill(t.db(), QStringLiteral("IVAA2000001"), QStringLiteral("0"), QStringLiteral("0"),
                       {{"1", "x", "5", "0", "7", "5"}}));
    QStringList made;
    // Just the class name is kept, in order of printing. That is enough to tell which settings
    // each call has read.
    PosSlip::setOutputHook([&](PrintFormBase &f, PrintAction) { made << f.className(); });
    ScriptedPrompt prompt;
    CurrentDocumentNo = QStringLiteral("IVAA2000001");
    PrintDocumentKind = 2;
    // Clears away the form of each print before the next one, as the event loop of the running
    // program would do.
    auto printOnce = [&] {
        PosSlip::print(t.db(), PosScreen::Detailed, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    printOnce();
    // Changed directly in the database, without telling PosSlip, so a value kept from the first
    // print would be noticed.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set LINE6 = '5'")));
    QVERIFY(InstallSettings::setCustomerSlipLayout(AppFolder, QStringLiteral("TfprnDO4s_cus")));
    printOnce();
    // Takes the layout away again while LINE6 stays 5, so the third print has nothing to create.
    QVERIFY(InstallSettings::setCustomerSlipLayout(AppFolder, QString()));
    printOnce();
    PosSlip::setOutputHook({});
    // Three prints, but two forms: the third ends in the message checked on the next line.
    QCOMPARE(made, (QStringList{QStringLiteral("TfPos_Slip_Detail_Vat"), QStringLiteral("TfprnDO4s_cus")}));
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่รองรับ รูปแบบนี้...")});
}

// Without a test hook the slip goes to the printer (a PDF file here), with no message.
void TestPosSlip::printsOnThePrinterAndReleases()
{
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    signInAtCounter(t);
    QVERIFY(t.exec(QStringLiteral("update kelvosys set LINE6 = '4', VIEW1 = '1'")));
    QVERIFY(insertBill(t.db(), QStringLiteral("IVAA2000003"), QStringLiteral("0"), QStringLiteral("0"),
                       {{"1", "x", "5", "0", "7", "5"}}));
    // In the test's own folder, so it goes the way of the other test files.
    const QString pdf = t.folder() + QStringLiteral("/printed.pdf");
    // Called with the printer before the slip goes out; turning it into a PDF file lets the real
    // printing path run without a device. The function refers to the local path, so it is cleared
    // after the print.
    PrintFormBase::setPrinterSetup([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    ScriptedPrompt prompt;
    CurrentDocumentNo = QStringLiteral("IVAA2000003");
    PrintDocumentKind = 2;
    // VIEW1 '1' prints at once. A preview would open a window and leave no file to look at.
    QCOMPARE(PosSlip::print(t.db(), PosScreen::Simple, nullptr), PosSlip::Outcome::Printed);
    PrintFormBase::setPrinterSetup({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // On failure the texts are printed, so the log tells what the cashier would have seen.
    QVERIFY2(prompt.entries.isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QVERIFY(QFileInfo(pdf).size() > 1000);
}

QTEST_MAIN(TestPosSlip)
#include "tst_posslip.moc"
