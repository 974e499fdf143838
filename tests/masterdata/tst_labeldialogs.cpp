/*
 * Tests the checks and hand-over between the label windows and the sheets they ask for, without
 * printing. init() installs an opener that records each request in m_opened, and a ScriptedPrompt
 * collects the messages, so a click ends in either one recorded sheet or a refusal. Products are
 * written to a test database that the windows reach through the shared connection variables. What
 * is to be printed comes back partly in the recorded values and partly in the shared Label
 * variables, which is why these are reset before every row.
 */
#include "core/labelsheets.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "coreui/windowkit.h"
#include "masterdata/cLabel_drug.h"
#include "masterdata/cRef_Part_Sql.h"
#include "masterdata/cprint_barcode.h"
#include "masterdata/registerforms.h"
#include "masterdata/stickerjob.h"
#include "platform/db/query.h"
#include "support/builders.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using LabelSheets::Sheet;
Q_DECLARE_METATYPE(LabelSheets::Sheet)

// What the windows asked to print; the sheets themselves are tested with the print forms.
struct Opened {
    Sheet sheet;
    LabelSheets::ProductValues values;
};

class TestLabelDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void registeredForTheMenu();
    void listAndSearch_data();
    void listAndSearch();
    void codeChecks_data();
    void codeChecks();
    void messagesPerLanguage_data();
    void messagesPerLanguage();
    void labelVariables_data();
    void labelVariables();
    void usageLabelDialog_data();
    void usageLabelDialog();
    void registerButtons_data();
    void registerButtons();

private:
    // Filled by the opener that init() installs. One entry means a sheet was asked for; an empty
    // list means the window refused.
    QList<Opened> m_opened;
};

namespace
{

const QString Ean = QStringLiteral("8850999320014");

// The windows take no connection from the test but find the database through these two variables,
// so this must run before a window is activated. Emptying the table makes the test's own products
// the only ones, and so the first one taken is known.
void useDb(TestDb &t)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    QVERIFY(t.exec(QStringLiteral("delete from product")));
}

// The price is passed as text so that a test can choose the stored decimals, such as 100.0000, and
// check how the window shows them.
void addProduct(TestDb &t, const QString &code, const QString &name, const QString &price)
{
    Build::Product p = Build::bareProduct(code, name);
    p.prices = {price};
    QVERIFY(Build::addProduct(t.db(), p));
}

// The widgets' numbers do not follow the order of the sheets (Button6 belongs to A4, Button2 to
// A9), so tests go through this table instead of using the names.
QPushButton *buttonOf(Tprint_barcode &w, StickerButton b)
{
    switch (b) {
    case StickerButton::A4Ean13:
        return w.Button1;
    case StickerButton::A4Code128:
        return w.Button6;
    case StickerButton::A9Ean13:
        return w.Button2;
    case StickerButton::A9Code128:
        return w.Button7;
    case StickerButton::A10Ean13:
        return w.Button3;
    case StickerButton::A10Code128:
        return w.Button4;
    }
    // Reached just for a value outside the enum. The switch has no default, which lets the
    // compiler warn when a new sticker button is not handled.
    return nullptr;
}

// The order carries meaning for the data rows: an even index is an EAN-13 button and an odd one
// Code 128, while 0-1 are A4, 2-3 A9 and 4-5 A10. Tests work out messages, tick lists and
// positions from the index, and kButtonNames runs parallel to it.
const QList<StickerButton> kButtons{StickerButton::A4Ean13,   StickerButton::A4Code128, StickerButton::A9Ean13,
                                    StickerButton::A9Code128, StickerButton::A10Ean13,  StickerButton::A10Code128};
const char *const kButtonNames[] = {"A4 EAN-13",   "A4 Code 128", "A9 EAN-13",
                                    "A9 Code 128", "A10 EAN-13",  "A10 Code 128"};

// A box of the product register by the column it shows (its object name).
QLineEdit *edit(QWidget *w, const QString &column)
{
    QLineEdit *box = w->findChild<QLineEdit *>(column);
    Q_ASSERT(box);
    // The assertion is compiled out of release builds, where a wrong column name would come back
    // as a null pointer.
    return box;
}

} // namespace

// Qt Test calls this before every data row, not just once per function, so each row starts with
// Thai as language, no recorded sheet and empty label variables.
void TestLabelDialogs::init()
{
    ResetSharedVariables();
    UiLanguage = QStringLiteral("0");
    m_opened.clear();
    // Returning true tells the window that the sheet was opened. The values are copied, since the
    // window that supplied them may be gone when they are compared.
    LabelSheets::setOpener([this](Sheet sheet, const LabelSheets::ProductValues &values, QWidget *) {
        m_opened.append({sheet, values});
        return true;
    });
}

void TestLabelDialogs::cleanup()
{
    // The opener captured this test object, so it is taken out after each row and cannot be called
    // once the object is destroyed.
    LabelSheets::setOpener({});
}

void TestLabelDialogs::registeredForTheMenu()
{
    // Cleared first, so that finding the form afterwards can be credited to
    // registerMasterdataForms() alone.
    FormRegistry::instance().clear();
    registerMasterdataForms();
    QVERIFY(FormRegistry::instance().has(QStringLiteral("Tprint_barcode")));
}

void TestLabelDialogs::listAndSearch_data()
{
    addBackendRows();
}

void TestLabelDialogs::listAndSearch()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    useDb(t);
    addProduct(t, "P100", "Banana", "100.0000");
    addProduct(t, "P120", "Apple", "12.5000");
    addProduct(t, "P121", "Apple", "13");
    addProduct(t, "P200", "Cherry", "7.25");
    addProduct(t, "P300", "apricot", "0");
    Tprint_barcode w;
    w.FormActivate();
    // Thai opens searching by name: the first product in name order is taken.
    QCOMPARE(w.RadioGroup6->itemIndex(), 1);
    QStringList names;
    for (const StickerProduct &p : w.products().rows())
        names << p.name;
    // The order is by character code on every backend: capitals come before small letters, which
    // puts apricot after Cherry. A database that sorts without regard to case would place it
    // second or third.
    QCOMPARE(names, (QStringList{"Apple", "Apple", "Banana", "Cherry", "apricot"}));
    QCOMPARE(w.DBGrid1->rowCount(), 5);
    QCOMPARE(w.Edit2->text(), QStringLiteral("Apple"));
    // Two products share the name Apple and nothing fixes which comes first, so the code is read
    // from the window instead of being written down as P120.
    const QString firstApple = w.Edit1->text();
    // Clicking the second of two products of one name takes the first.
    const int second = w.products().rows().at(1).code == firstApple ? 1 : 0;
    w.DBGrid1CellClick(second == 1 ? 1 : 0);
    QCOMPARE(w.currentRow(), 0);
    QCOMPARE(w.Edit1->text(), firstApple);
    QCOMPARE(w.Edit5->text(), QStringLiteral("Apple"));
    // Prefix search by name keeps case: "ap" is apricot, not Apple.
    w.Edit5->setText(QStringLiteral("ap"));
    // Setting the text alone starts no search; the handler is called directly, as a key press
    // would do.
    w.Edit5KeyPress();
    QCOMPARE(w.Edit1->text(), QStringLiteral("P300"));
    QCOMPARE(w.Edit3->text(), QStringLiteral("0"));
    w.Edit5->setText(QStringLiteral("Ch"));
    w.Edit5KeyPress();
    QCOMPARE(w.Edit1->text(), QStringLiteral("P200"));
    QCOMPARE(w.Edit3->text(), QStringLiteral("7.25"));

    // By code: re-sorted, first product taken; no match leaves the product in place.
    w.RadioGroup6->setItemIndex(0);
    // The index is set first because the handler reads it to choose the sort order. By code the
    // rows are P100, P120, P121, P200, P300.
    w.RadioGroup6Click();
    QCOMPARE(w.Edit1->text(), QStringLiteral("P100"));
    QCOMPARE(w.Edit3->text(), QStringLiteral("100"));
    w.Edit5->setText(QStringLiteral("P12"));
    w.Edit5KeyPress();
    // P120 and P121 both begin with P12; the search stops at the first in code order.
    QCOMPARE(w.Edit1->text(), QStringLiteral("P120"));
    QCOMPARE(w.Edit3->text(), QStringLiteral("12.5"));
    // "p12" differs from P120 only in letter case and "X" begins no code, so neither may move the
    // selection.
    for (const char *miss : {"p12", "X"}) {
        w.Edit5->setText(QLatin1String(miss));
        w.Edit5KeyPress();
        QCOMPARE(w.Edit1->text(), QStringLiteral("P120"));
    }
    // Row 3 counted from zero is P200. The search box takes the code here because the list is
    // searched by code; in name order it took the name.
    w.DBGrid1CellClick(3);
    QCOMPARE(w.Edit1->text(), QStringLiteral("P200"));
    QCOMPARE(w.Edit5->text(), QStringLiteral("P200"));
    // Enter in the code field goes to the A4 page's EAN-13 button.
    w.Edit1KeyPress();
    QCOMPARE(w.PageControl1->currentIndex(), 1);
}

void TestLabelDialogs::codeChecks_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("autoDigit");
    QTest::addColumn<QString>("printed"); // LabelBarcode of the sheet opened; empty: refused
    QTest::addColumn<QString>("message");
    // The messages are spelled out in full because the text is part of what is tested: each kind
    // of refusal has its own wording, and a wrong check digit also names the code and the right
    // one.
    const QString eanOnly = QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...");
    const QString even = QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ...");
    const QString wrongDigit = QStringLiteral("หลักที่ 13 ของรหัส 8850999320017 ไม่ใช่หลักตรวจสอบ EAN 13 (รหัสที่ถูกต้อง "
                                              "8850999320014) เลือก กำหนดรหัสหลักที่ 13 อัตโนมัติ หรือแก้รหัสสินค้า ...");
    for (const QString &b : TestDb::backends()) {
        const QByteArray be = b.toLatin1() + " ";
        // The check digit is worked out from the twelve digits with weights 1 and 3 in turn:
        // 8+5+9+9+2+0 = 33, three times 8+0+9+3+0+1 = 63, together 96, and 4 more make 100. The
        // code becomes 8850999320014.
        QTest::newRow(be + "12 digits, automatic digit on") << b << 0 << "885099932001" << true << Ean << "";
        QTest::newRow(be + "12 digits, automatic digit off") << b << 0 << "885099932001" << false << "" << eanOnly;
        // With the option on, a wrong last digit is replaced and not refused: the 7 gives way to
        // the computed 4.
        QTest::newRow(be + "wrong digit 13, automatic digit on") << b << 2 << "8850999320017" << true << Ean << "";
        QTest::newRow(be + "wrong digit 13, automatic digit off")
            << b << 4 << "8850999320017" << false << "" << wrongDigit;
        // The automatic digit cannot help a code that has a letter in it, so the row is refused
        // although the option is on.
        QTest::newRow(be + "13 characters with letters") << b << 0 << "885099932A014" << true << "" << eanOnly;
        QTest::newRow(be + "true EAN-13") << b << 4 << Ean << false << Ean << "";
        // A valid EAN-13 has an odd number of characters, which is enough for the Code 128 buttons
        // to turn it down.
        for (int i : {1, 3, 5})
            QTest::newRow(be + "13 characters on " + kButtonNames[i]) << b << i << Ean << false << "" << even;
        // Fourteen is even but above the limit of twelve, so the Code 128 buttons refuse it with
        // the same message as an odd length. The automatic digit is on to show that it does not
        // shorten a code that is too long.
        for (int i = 0; i < 6; ++i)
            QTest::newRow(be + "14 characters on " + kButtonNames[i])
                << b << i << "88509993200145" << true << "" << (i % 2 == 0 ? eanOnly : even);
        // One code for each allowed length from 2 to 12, with small letters and a hyphen among
        // them. The automatic digit is off, so the twelve digits are printed as they stand.
        for (const char *c : {"12", "A1b2", "12-456", "ABCDEFGH", "1234567890", "885099932001"})
            QTest::newRow(be + "Code 128, " + c) << b << 1 << c << false << c << "";
        QTest::newRow(be + "Code 128, odd length") << b << 3 << "123" << false << "" << even;
        // Four characters is an allowed length, so it is the letters and not the count that bring
        // the refusal.
        QTest::newRow(be + "Code 128, Thai letters") << b << 5 << "กขคง" << false << ""
                                                     << "รหัสมีอักขระที่บาร์โค๊ด Code 128 พิมพ์ไม่ได้ (เช่น ตัวอักษรไทย) ...";
    }
}

void TestLabelDialogs::codeChecks()
{
    QFETCH(QString, backend);
    QFETCH(int, button);
    QFETCH(QString, code);
    QFETCH(bool, autoDigit);
    QFETCH(QString, printed);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    useDb(t);
    addProduct(t, code, QStringLiteral("สินค้าทดสอบ"), QStringLiteral("9.5"));
    ScriptedPrompt prompt;
    Tprint_barcode w;
    w.FormActivate();
    // Index 1 switches the automatic digit on. The window was activated before this, so the
    // product it already holds was taken with the earlier setting.
    w.RadioGroup1->setItemIndex(autoDigit ? 1 : 0);
    w.RadioGroup6Click(); // takes the product again, now with the option
    buttonOf(w, kButtons[button])->click();
    if (printed.isEmpty()) {
        // Exactly one message, no sheet, and a barcode variable still empty: a refused click must
        // leave nothing behind for a later print. The last check counts on the reset in init().
        QCOMPARE(prompt.messages(), QStringList{message});
        QVERIFY(m_opened.isEmpty());
        QVERIFY(LabelBarcode.isEmpty());
        return;
    }
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    QCOMPARE(m_opened.size(), 1);
    // The recorded sheet is compared with the button's own mapping, so a click that passes the
    // checks but opens another size fails here.
    QCOMPARE(m_opened.front().sheet, StickerJob::sheetOf(kButtons[button]));
    QCOMPARE(LabelBarcode, printed);
    QCOMPARE(w.Edit1->text(), printed); // what the field shows is what prints
}

// Each row breaks one rule alone. The code rows use a valid margin of 2 with a code that is too
// short or odd; the margin rows use code 12, which Code 128 accepts, so the margin is the sole
// reason for the refusal.
void TestLabelDialogs::messagesPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("message"); // empty: refused without a message
    QTest::newRow("Thai EAN-13") << "0" << 2 << "12"
                                 << "2"
                                 << "พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...";
    QTest::newRow("English EAN-13") << "1" << 4 << "12"
                                    << "2"
                                    << "For code EAN 13 only ...";
    QTest::newRow("English A4 Code 128") << "1" << 1 << "123"
                                         << "2"
                                         << "For even digit only ...etc 2, 4 , 6, 8, 10, or 12";
    QTest::newRow("English A9 Code 128") << "1" << 3 << "123"
                                         << "2"
                                         << "For even digit only ...For even digit only ...etc 2, 4 , 6, 8, 10, or 12";
    QTest::newRow("English A10 Code 128") << "1" << 5 << "123"
                                          << "2"
                                          << "For even digit only ...For even digit only ...etc 2, 4 , 6, 8, 10, or 12";
    // Language 2 has no message text for these refusals, yet the sheet must still not open.
    QTest::newRow("Lao captions: EAN-13 silent") << "2" << 0 << "12"
                                                 << "2"
                                                 << "";
    QTest::newRow("Lao captions: Code 128 silent") << "2" << 1 << "123"
                                                   << "2"
                                                   << "";
    QTest::newRow("Thai top margin not a number") << "0" << 3 << "12"
                                                  << "a"
                                                  << "ระยะกั้นบน (Top) ต้องเป็นตัวเลข ...";
    // Margins follow the rule of every typed number: no "1,5" read as 15, no "nan".
    QTest::newRow("Thai top margin 1,5") << "0" << 3 << "12"
                                         << "1,5"
                                         << "ระยะกั้นบน (Top) ต้องเป็นตัวเลข ...";
    QTest::newRow("Thai top margin nan") << "0" << 3 << "12"
                                         << "nan"
                                         << "ระยะกั้นบน (Top) ต้องเป็นตัวเลข ...";
    QTest::newRow("English top margin empty") << "1" << 1 << "12"
                                              << ""
                                              << "Top Margin must be a number ...";
    QTest::newRow("Lao captions: margin silent") << "2" << 1 << "12"
                                                 << "x"
                                                 << "";
}

void TestLabelDialogs::messagesPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, button);
    QFETCH(QString, code);
    QFETCH(QString, top);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    useDb(t);
    addProduct(t, code, QStringLiteral("x"), QStringLiteral("1"));
    // Replaces the Thai set by init(), and comes before the window is built so that captions and
    // messages agree.
    UiLanguage = language;
    ScriptedPrompt prompt;
    Tprint_barcode w;
    w.FormActivate();
    w.Edit6->setText(top);
    buttonOf(w, kButtons[button])->click();
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(prompt.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
}

void TestLabelDialogs::labelVariables_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("positions");
    // The A10 buttons have indexes 4 and 5 and their page has 24 positions; the other four buttons
    // work with 30.
    for (int i = 0; i < 6; ++i)
        QTest::newRow(kButtonNames[i]) << i << (i >= 4 ? 24 : 30);
}

void TestLabelDialogs::labelVariables()
{
    QFETCH(int, button);
    QFETCH(int, positions);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    useDb(t);
    const bool ean = button % 2 == 0;
    addProduct(t, ean ? Ean : QStringLiteral("AB12"), QStringLiteral("น้ำตาลทราย"), QStringLiteral("25.50"));
    // Marks left on purpose: a price that is not rewritten keeps this text, and positions that are
    // not written stay true. That is how the checks below tell a variable that was set from one
    // that was left alone.
    LabelPrice = QStringLiteral("from before");
    LabelPositionSelected.fill(true);
    ScriptedPrompt prompt;
    Tprint_barcode w;
    w.FormActivate();
    // Every position starts ticked on every page (84 ticks).
    QCOMPARE(w.TicksA4.size() + w.TicksA9.size() + w.TicksA10.size(), 84);
    for (const QList<QCheckBox *> *ticks : {&w.TicksA4, &w.TicksA9, &w.TicksA10})
        for (QCheckBox *c : *ticks)
            QVERIFY(c->isChecked());
    QCOMPARE(w.RadioGroup4->itemIndex(), 1); // Thai starts centred
    // A reference, so the ticks changed below belong to the page whose button is pressed. The
    // other pages stay fully ticked and would give themselves away if their boxes were read
    // instead.
    QList<QCheckBox *> &ticks = button < 2 ? w.TicksA4 : button < 4 ? w.TicksA9 : w.TicksA10;
    QCOMPARE(ticks.size(), positions);
    for (QCheckBox *c : ticks)
        c->setChecked(false);
    // One tick near the end: index 27, position 28, on a page of 30 and index 21, position 22, on
    // A10. A shift by one or a list read backwards would set another flag.
    ticks[positions - 3]->setChecked(true);
    // Top and left get different values, so that swapping them would be noticed; 4.5 also shows
    // that decimals are kept.
    w.Edit6->setText(QStringLiteral("3"));
    w.Edit7->setText(QStringLiteral("4.5"));
    w.RadioGroup2->setItemIndex(1);
    w.RadioGroup3->setItemIndex(1);
    w.RadioGroup4->setItemIndex(2);
    buttonOf(w, kButtons[button])->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(LabelBarcode, ean ? Ean : QStringLiteral("AB12"));
    QCOMPARE(LabelProductName, QStringLiteral("น้ำตาลทราย"));
    // Only the A4 EAN-13 button writes the price, and without trailing zeros: 25.50 arrives as
    // 25.5. The other five leave the earlier text in place.
    QCOMPARE(LabelPrice, button == 0 ? QStringLiteral("25.5") : QStringLiteral("from before"));
    QCOMPARE(LabelTopMargin, 3.0);
    QCOMPARE(LabelLeftMargin, 4.5);
    QCOMPARE(LabelShowLines, 1);
    QCOMPARE(LabelShowNamePrice, 1);
    QCOMPARE(LabelTextAlignment, 2);
    for (int i = 0; i < 30; ++i) {
        // On A10 the last term is true for index 21 and the first for 24 to 29, which keep the
        // true they were filled with. With 30 positions the first term never holds, and index 27
        // alone stays selected.
        const bool expected = i >= positions || i == positions - 3; // A10 leaves 25-30 as they were
        QVERIFY2(LabelPositionSelected[i] == expected, qPrintable(QString::number(i + 1)));
    }
}

// The choices are 0 none, 1 top half, 2 bottom half and 3 all. Positions run as if each row had
// three places of which two are used, so 3, 6, 9, 12, 15 and 18 do not appear.
void TestLabelDialogs::usageLabelDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("clear"); // a box cleared by hand after the choice; -1 none
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("positions"); // flags set; empty with message: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("top half") << "0" << 1 << -1 << "3"
                              << "2.5" << 0 << QList<int>{1, 2, 4, 5, 7, 8} << "";
    // Box 3 counted from zero is the second of row two, which is position 5, the one absent from
    // the list.
    QTest::newRow("top half, one cleared") << "0" << 1 << 3 << "0"
                                           << "0" << 1 << QList<int>{1, 2, 4, 7, 8} << "";
    QTest::newRow("bottom half, dose 3") << "0" << 2 << -1 << "0"
                                         << "0" << 2 << QList<int>{10, 11, 13, 14, 16, 17} << "";
    // No position and no margin is still a valid request: the sheet opens with every flag off,
    // unlike the rows with a message.
    QTest::newRow("none, empty margins print at 0") << "0" << 0 << -1 << ""
                                                    << "" << 0 << QList<int>{} << "";
    QTest::newRow("all") << "1" << 3 << -1 << "1"
                         << "1" << 0 << QList<int>{1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17} << "";
    QTest::newRow("Thai top not a number") << "0" << 3 << -1 << "a"
                                           << "0" << 0 << QList<int>{} << "ระยะกั้นบน (Top) ต้องเป็นตัวเลข ...";
    QTest::newRow("English left not a number") << "1" << 3 << -1 << "0"
                                               << "1x" << 0 << QList<int>{} << "Set Print left must be a number ...";
}

void TestLabelDialogs::usageLabelDialog()
{
    QFETCH(QString, language);
    QFETCH(int, choice);
    QFETCH(int, clear);
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(int, level);
    QFETCH(QList<int>, positions);
    QFETCH(QString, message);
    UiLanguage = language;
    // A leftover value, set so that the zero found after construction is known to come from the
    // dialog.
    UsageLabelTopMargin = 9;
    // Filled with true so that a label left out must be switched off actively by the dialog.
    LabelPositionSelected.fill(true);
    ScriptedPrompt prompt;
    TLabel_drug d(QStringLiteral("D001"));
    QCOMPARE(d.windowTitle(),
             language == "1" ? QStringLiteral("Print Label (A12)") : QStringLiteral("พิมพ์ฉลาก ขนาด A 12"));
    QCOMPARE(UsageLabelTopMargin, 0.0);
    QCOMPARE(d.EditTop->text(), QStringLiteral("0"));
    QCOMPARE(d.RadioGroup1->itemIndex(), 3);
    for (int i = 0; i < 12; ++i) {
        QVERIFY(d.CheckBoxes[i]->isChecked());
        QCOMPARE(d.CodeBoxes[i]->text(), QStringLiteral("D001"));
    }
    d.RadioGroup1->setItemIndex(choice);
    // The handler sets the boxes from the choice, so it has to run before one is cleared by hand;
    // the other way round it would overwrite that change.
    d.RadioGroup1Click(choice);
    if (clear >= 0)
        d.CheckBoxes[clear]->setChecked(false);
    d.EditTop->setText(top);
    d.EditLeft->setText(left);
    d.RadioGroup2->setItemIndex(level);
    d.Button1->click();
    if (!message.isEmpty()) {
        QCOMPARE(prompt.messages(), QStringList{message});
        QVERIFY(m_opened.isEmpty());
        return;
    }
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.front().sheet, Sheet::UsageA12);
    QCOMPARE(LabelProductNo, QStringLiteral("D001"));
    QCOMPARE(UsageLabelLevel, level);
    // An empty margin is taken as 0, while text that is not a number was already refused above.
    // The top box is then also rewritten to show the 0 that is printed.
    QCOMPARE(UsageLabelTopMargin, top.isEmpty() ? 0.0 : top.toDouble());
    QCOMPARE(UsageLabelLeftMargin, left.isEmpty() ? 0.0 : left.toDouble());
    if (top.isEmpty())
        QCOMPARE(d.EditTop->text(), QStringLiteral("0"));
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 2; ++c) {
            // Positions count from 1 and the flags from 0, hence the p - 1. Going through
            // positionOf() checks the twelve places in use and leaves the flags between them out.
            const int p = UsageLabelJob::positionOf(r, c);
            QCOMPARE(LabelPositionSelected[p - 1], positions.contains(p));
        }
}

// The register has no automatic digit, so twelve digits are refused here where the sticker window
// could complete them, and the message for a wrong digit 13 offers no such option.
void TestLabelDialogs::registerButtons_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ean13");
    QTest::addColumn<QString>("message"); // empty: the sheet opens with the register's values
    const QString only = QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น");
    const QString code39 = QStringLiteral("รหัสมีอักขระที่บาร์โค๊ด Code 39 พิมพ์ไม่ได้ (ใช้ได้เฉพาะ 0-9, A-Z ตัวพิมพ์ใหญ่, "
                                          "ช่องว่าง และ - . $ / + %) ...");
    for (const QString &b : TestDb::backends()) {
        const QByteArray be = b.toLatin1() + " ";
        QTest::newRow(be + "EAN-13") << b << Ean << true << "";
        QTest::newRow(be + "EAN-13 of 12 digits") << b << "885099932001" << true << only;
        QTest::newRow(be + "EAN-13 with letters") << b << "885099932A014" << true << only;
        QTest::newRow(be + "EAN-13 wrong digit 13") << b << "8850999320017" << true
                                                    << "หลักที่ 13 ของรหัส 8850999320017 ไม่ใช่หลักตรวจสอบ EAN 13 "
                                                       "(รหัสที่ถูกต้อง 8850999320014) ...";
        // Capitals, digits, a hyphen and a space are all in the Code 39 set, and the odd length of
        // seven does not matter, unlike for Code 128 stickers.
        QTest::newRow(be + "Code 39") << b << "P-100 A" << false << "";
        QTest::newRow(be + "Code 39 lower case") << b << "p100" << false << code39;
        QTest::newRow(be + "Code 39 Thai") << b << "ยา01" << false << code39;
    }
}

void TestLabelDialogs::registerButtons()
{
    QFETCH(QString, backend);
    QFETCH(QString, code);
    QFETCH(bool, ean13);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    useDb(t);
    addProduct(t, code, QStringLiteral("ยาหม่อง"), QStringLiteral("2500.5"));
    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    // Proves that activating the window took the one product in the table; the buttons below work
    // on this current product.
    QCOMPARE(edit(w, QStringLiteral("pro_no"))->text(), code);
    auto *button =
        w->findChild<QPushButton *>(ean13 ? QStringLiteral("PrintEan13Button") : QStringLiteral("PrintOtherButton"));
    QVERIFY(button && button->isEnabled());
    button->click();
    if (!message.isEmpty()) {
        QCOMPARE(prompt.messages(), QStringList{message});
        QVERIFY(m_opened.isEmpty());
    } else {
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.front().sheet, ean13 ? Sheet::ProductEan13 : Sheet::ProductCode39);
        QCOMPARE(m_opened.front().values.code, code);
        QCOMPARE(m_opened.front().values.name, QStringLiteral("ยาหม่อง"));
        // Compared with the box and not with 2500.5, because the sheet must carry the price in the
        // form the user sees.
        QCOMPARE(m_opened.front().values.price, edit(w, QStringLiteral("pro_sprice"))->text());
    }
    // The usage-label button opens its dialog modally for the current product.
    QString seen;
    // Queued before the click, because a modal dialog keeps click() from returning until it is
    // closed. The timer fires inside the dialog's own event loop, notes the code and presses
    // Button2 to end it. If another window or none is active, seen stays empty and the comparison
    // fails.
    QTimer::singleShot(0, [&seen] {
        if (auto *d = qobject_cast<TLabel_drug *>(QApplication::activeModalWidget())) {
            seen = d->productCode();
            d->Button2->click();
        }
    });
    w->findChild<QPushButton *>(QStringLiteral("PrintLabelA12Button"))->click();
    // Holds for the refused codes as well: the usage label is opened for a product whatever its
    // code looks like.
    QCOMPARE(seen, code);
    // Editing disables the label buttons.
    w->EditClick();
    QVERIFY(!button->isEnabled());
    // Ends the editing before the window is deleted, so that it is not destroyed with a change
    // still open.
    w->CancelClick();
    delete w;
}

QTEST_MAIN(TestLabelDialogs)
#include "tst_labeldialogs.moc"
