/*
 * Lays out sheets of product and usage labels and compares their items with expected places, texts
 * and refusals. For the sticker sheets a job is described by shared variables such as LabelBarcode
 * and LabelPositionSelected; the product sheets get code, name and price as ProductValues, and the
 * usage labels read their product from a database. init() sets a standard job before each row, a
 * test changes what it needs, and only then does lay() create and prepare the form, because the
 * layout follows the variables as they stand at that moment. Further tests open real previews to
 * watch the sheet's lifetime, and scan rasterised PDFs with zbarimg.
 */
#include "core/labelsheets.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/report/reportoutput.h"
#include "printforms/labels/cbarcode_a12.h"
#include "printforms/labels/labelsheetforms.h"
#include "printforms/labels/stickersheet.h"
#include "printforms/printformbase.h"
#include "support/requiretool.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QPrintPreviewDialog>
#include <QSqlDatabase>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using LabelSheets::Sheet;
// Registers the enum with Qt's meta-type system, so that a test table can hold it as a column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(LabelSheets::Sheet)

class TestLabelSheets : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void paperAndPlaces_data();
    void paperAndPlaces();
    void positionsByFlag_data();
    void positionsByFlag();
    void namesPricesAndAlignment_data();
    void namesPricesAndAlignment();
    void dottedLines_data();
    void dottedLines();
    void productSheetTexts_data();
    void productSheetTexts();
    void refusedJobs_data();
    void refusedJobs();
    void usageLabels_data();
    void usageLabels();
    void previewReleasesTheSheet();
    void refusedSheetSaysWhy();
    void symbolsScanAsTheCode_data();
    void symbolsScanAsTheCode();
};

namespace
{

// Worked out: the odd places add up to 8+5+9+9+2+0 = 33 and the even ones to 8+0+9+3+0+1 = 21; 33
// + 3 × 21 = 96, and 4 completes the next ten.
const QString Ean = QStringLiteral("8850999320014"); // a true EAN-13 (check digit 4)

// One sheet with the name of its test row and a code that its symbology can carry.
struct Sheets {
    Sheet sheet;
    const char *name;
    QString code;
};

// The order matters: positionsByFlag_data() takes the first six entries as the sheets that obey
// the position flags, so the two product sheets have to stay last. The codes differ in length and
// kind, from "12" to one with a hyphen and a space.
const QList<Sheets> kSheets{
    {Sheet::A4Ean13, "A4 EAN-13", Ean},           {Sheet::A4Code128, "A4 Code 128", QStringLiteral("AB12cd")},
    {Sheet::A9Ean13, "A9 EAN-13", Ean},           {Sheet::A9Code128, "A9 Code 128", QStringLiteral("885099932001")},
    {Sheet::A10Ean13, "A10 EAN-13", Ean},         {Sheet::A10Code128, "A10 Code 128", QStringLiteral("12")},
    {Sheet::ProductEan13, "product EAN-13", Ean}, {Sheet::ProductCode39, "product Code 39", QStringLiteral("P-100 A")},
};

// Sets each option the sticker tests rely on: all positions ticked, names on, dotted lines off,
// texts centred. Alignment counts 0 left, 1 centre, 2 right, as the table in
// namesPricesAndAlignment_data() shows. Tests that need something else overwrite single variables
// afterwards.
void standardJob(const QString &code)
{
    LabelBarcode = code;
    LabelProductName = QStringLiteral("น้ำปลาแท้ ตราปลาหมึก");
    LabelPrice = QStringLiteral("12.5");
    LabelPositionSelected.fill(true);
    LabelTopMargin = 2;
    LabelLeftMargin = 6;
    LabelShowLines = 0;
    LabelShowNamePrice = 1;
    LabelTextAlignment = 1;
}

// The same name and default price as standardJob(), but handed over as an argument, which is the
// way the product sheets receive them.
LabelSheets::ProductValues productValues(const QString &code, const QString &price = QStringLiteral("12.5"))
{
    return {code, QStringLiteral("น้ำปลาแท้ ตราปลาหมึก"), price};
}

// A sheet laid out; deleted at scope end (tests never preview).
struct Laid {
    std::unique_ptr<PrintFormBase> form;
    // Holds the result of prepare(). A refused sheet still keeps its form, so a test can read the
    // reason from errorText().
    bool ok = false;
    const PageList &pages() const { return form->pages(); }
    // Counts items named by the prefix and a positive number. "Name7" counts for "Name", while
    // "Name7Back", the box behind it, does not, since "7Back" is no number; "Heading" has no
    // number and never counts.
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const Page &p : pages().pages)
            for (const PageItem &it : p.items)
                if (it.itemName.startsWith(prefix) && it.itemName.mid(prefix.size()).toInt() > 0 &&
                    !it.itemName.endsWith(QLatin1String("Back")))
                    ++n;
        return n;
    }
    // Gives the first item of that name, or null if none was printed. Tests use the null to show
    // that a position was left blank. The form must outlive the pointer.
    const PageItem *item(const QString &name) const
    {
        const QList<TextHit> hits = pages().findItem(name);
        return hits.isEmpty() ? nullptr : hits.front().item;
    }
};

// Creates the form and prepares it at once, so shared variables have to be set before the call;
// changing them later leaves this layout as it is. Values without a code are replaced by the
// standard product with the EAN-13 code.
Laid lay(Sheet sheet, const LabelSheets::ProductValues &values = {})
{
    Laid l;
    l.form.reset(createLabelSheet(sheet, values.code.isEmpty() ? productValues(Ean) : values));
    l.ok = l.form->prepare();
    return l;
}

} // namespace

void TestLabelSheets::init()
{
    // The reset comes first, since it would otherwise wipe the language and the standard job set
    // below.
    ResetSharedVariables();
    UiLanguage = QStringLiteral("0");
    standardJob(Ean);
}

void TestLabelSheets::paperAndPlaces_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QPointF>("first"); // top-left of position 1's symbol on the page
    // Doubles as the number of positions, because positions are numbered from 1 without gaps on
    // these sheets.
    QTest::addColumn<int>("lastPosition");
    QTest::addColumn<QPointF>("last");
    // The job's margins are 2 (top) and 6 (left): the A9/A10 grids move, the A4 ones keep 10 mm.
    QTest::newRow("A4 EAN-13 on Letter") << Sheet::A4Ean13 << Ean << QSizeF(215.9, 279.4) << QPointF(21.4, 32.2) << 30
                                         << QPointF(141.0, 225.4);
    // The A4 Code 128 sheet uses A4 paper, while the A4 EAN-13 sheet and both product sheets are
    // expected on Letter, 215.9 × 279.4 mm.
    QTest::newRow("A4 Code 128 on A4") << Sheet::A4Code128 << "1234" << QSizeF(210, 297) << QPointF(11.3, 11.1) << 30
                                       << QPointF(130.9, 203.7);
    // With the job's left margin of 6 the first symbol at 10.8 lies 4.8 mm inside the grid, and
    // with the top margin of 2 the 4.4 means 2.4 mm below its upper edge.
    QTest::newRow("A9 EAN-13") << Sheet::A9Ean13 << Ean << QSizeF(160, 220) << QPointF(10.8, 4.4) << 30
                               << QPointF(119.2, 203.1);
    QTest::newRow("A9 Code 128") << Sheet::A9Code128 << "1234" << QSizeF(160, 220) << QPointF(10.8, 4.4) << 30
                                 << QPointF(118.4, 203.1);
    // The A10 sheets have 24 positions on the same 160 × 220 mm paper that holds 30 on the A9
    // ones.
    QTest::newRow("A10 EAN-13") << Sheet::A10Ean13 << Ean << QSizeF(160, 220) << QPointF(12.1, 9.7) << 24
                                << QPointF(117.7, 204.9);
    QTest::newRow("A10 Code 128") << Sheet::A10Code128 << "1234" << QSizeF(160, 220) << QPointF(12.1, 7.3) << 24
                                  << QPointF(118.7, 201.8);
    QTest::newRow("product EAN-13") << Sheet::ProductEan13 << Ean << QSizeF(215.9, 279.4) << QPointF(21.4, 32.2) << 30
                                    << QPointF(141.0, 225.4);
    QTest::newRow("product Code 39") << Sheet::ProductCode39 << "P100" << QSizeF(215.9, 279.4) << QPointF(14.5, 34.3)
                                     << 30 << QPointF(141.0, 227.5);
}

void TestLabelSheets::paperAndPlaces()
{
    QFETCH(Sheet, sheet);
    QFETCH(QString, code);
    QFETCH(QSizeF, paper);
    QFETCH(QPointF, first);
    QFETCH(int, lastPosition);
    QFETCH(QPointF, last);
    // The code is given both as shared variable and as product value, so one test body serves
    // sticker and product sheets alike.
    LabelBarcode = code;
    const Laid l = lay(sheet, productValues(code));
    QVERIFY2(l.ok, qPrintable(l.form->errorText()));
    QCOMPARE(l.pages().pageCount(), 1);
    QCOMPARE(l.pages().pages[0].sizeMm.width(), paper.width());
    QCOMPARE(l.pages().pages[0].sizeMm.height(), paper.height());
    // All positions are ticked by standardJob(), so the number of symbols must equal the highest
    // position.
    QCOMPARE(l.count(QStringLiteral("Barcode")), lastPosition);
    const PageItem *a = l.item(QStringLiteral("Barcode1"));
    const PageItem *z = l.item(QStringLiteral("Barcode%1").arg(lastPosition));
    QVERIFY(a && z);
    // Places are compared in whole tenths of a millimetre: an expected 21.4 becomes 214, and a
    // computed 21.43 passes where 21.46 would not.
    QCOMPARE(qRound(a->rect.left() * 10), qRound(first.x() * 10));
    QCOMPARE(qRound(a->rect.top() * 10), qRound(first.y() * 10));
    QCOMPARE(qRound(z->rect.left() * 10), qRound(last.x() * 10));
    QCOMPARE(qRound(z->rect.top() * 10), qRound(last.y() * 10));
    QCOMPARE(a->barcode.data, code);
}

void TestLabelSheets::positionsByFlag_data()
{
    QTest::addColumn<Sheet>("sheet");
    // Only the sticker sheets take part; productSheetTexts() shows that the product sheets print
    // all positions even when none is ticked.
    for (const Sheets &s : kSheets.mid(0, 6))
        QTest::newRow(s.name) << s.sheet;
}

void TestLabelSheets::positionsByFlag()
{
    QFETCH(Sheet, sheet);
    // The flags count from 0 and the item names from 1, so flag 0 stands for Barcode1 and flag 21
    // for Barcode22.
    LabelPositionSelected.fill(false);
    LabelPositionSelected[21] = true;  // position 22
    LabelPositionSelected[11] = false; // position 12
    LabelPositionSelected[0] = true;
    // The layout itself says which symbology the sheet has, and the code is chosen to match: an
    // EAN-13 sheet refuses a short code such as "1234".
    LabelBarcode = stickerLayout(sheet).symbology == barcode::Symbology::Ean13 ? Ean : QStringLiteral("1234");
    const Laid l = lay(sheet);
    QVERIFY2(l.ok, qPrintable(l.form->errorText()));
    QCOMPARE(l.count(QStringLiteral("Barcode")), 2);
    QVERIFY(l.item(QStringLiteral("Barcode22")));
    QVERIFY(l.item(QStringLiteral("Name22")));
    QCOMPARE(l.item(QStringLiteral("Name22"))->text, LabelProductName);
    QVERIFY(!l.item(QStringLiteral("Barcode12")));
    QVERIFY(!l.item(QStringLiteral("Name12")));
    // The opaque box behind a name must be missing too; a box left over at an unticked position
    // would still be drawn on the sheet.
    QVERIFY(!l.item(QStringLiteral("Name12Back")));
    QVERIFY(!l.item(QStringLiteral("Price12")));

    // Nothing ticked: an empty sheet, still one page.
    LabelPositionSelected.fill(false);
    const Laid empty = lay(sheet);
    QVERIFY(empty.ok);
    QCOMPARE(empty.pages().pageCount(), 1);
    QCOMPARE(empty.count(QStringLiteral("Barcode")), 0);
    QCOMPARE(empty.count(QStringLiteral("Name")), 0);
}

void TestLabelSheets::namesPricesAndAlignment_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("showNames");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("nameAlign");  // Qt::Alignment of the name boxes
    QTest::addColumn<int>("priceAlign"); // of the price boxes; 0: no price printed
    const int L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    // Alignment 2 moves the prices to the right here but leaves the names centred. Of the sheets
    // in this table the A4 EAN-13 is the only one with prices.
    QTest::newRow("A4 EAN-13 right: prices right, names centred") << Sheet::A4Ean13 << 1 << 2 << C << R;
    QTest::newRow("A4 EAN-13 left") << Sheet::A4Ean13 << 1 << 0 << C << L;
    // On the other sheets the alignment setting acts on the names themselves, and the 0 in the
    // last column says that no price is printed.
    QTest::newRow("A4 Code 128 right: names") << Sheet::A4Code128 << 1 << 2 << R << 0;
    QTest::newRow("A9 EAN-13 left") << Sheet::A9Ean13 << 1 << 0 << L << 0;
    QTest::newRow("A9 Code 128 centre") << Sheet::A9Code128 << 1 << 1 << C << 0;
    QTest::newRow("A10 EAN-13 right") << Sheet::A10Ean13 << 1 << 2 << R << 0;
    QTest::newRow("A10 Code 128 left") << Sheet::A10Code128 << 1 << 0 << L << 0;
    // With names off there is no box to examine, and -1 tells the test to take its early exit.
    QTest::newRow("A4 EAN-13 names off") << Sheet::A4Ean13 << 0 << 2 << -1 << -1;
    QTest::newRow("A10 Code 128 names off") << Sheet::A10Code128 << 0 << 2 << -1 << -1;
}

void TestLabelSheets::namesPricesAndAlignment()
{
    QFETCH(Sheet, sheet);
    QFETCH(int, showNames);
    QFETCH(int, alignment);
    QFETCH(int, nameAlign);
    QFETCH(int, priceAlign);
    LabelShowNamePrice = showNames;
    LabelTextAlignment = alignment;
    LabelBarcode = stickerLayout(sheet).symbology == barcode::Symbology::Ean13 ? Ean : QStringLiteral("1234");
    const Laid l = lay(sheet);
    QVERIFY2(l.ok, qPrintable(l.form->errorText()));
    const int positions = stickerLayout(sheet).positions();
    // LabelShowNamePrice at 0 removes names and prices together, yet each symbol is still printed.
    if (nameAlign < 0) {
        QCOMPARE(l.count(QStringLiteral("Name")), 0);
        QCOMPARE(l.count(QStringLiteral("Price")), 0);
        QCOMPARE(l.count(QStringLiteral("Barcode")), positions);
        return;
    }
    QCOMPARE(l.count(QStringLiteral("Name")), positions);
    // The first and last position stand for the whole grid; the count above has already shown that
    // no name is missing.
    for (int p : {1, positions}) {
        const PageItem *name = l.item(QStringLiteral("Name%1").arg(p));
        QVERIFY(name);
        // The mask drops the vertical flags, so only left, centre or right is compared.
        QCOMPARE(int(name->alignment & Qt::AlignHorizontal_Mask), nameAlign);
    }
    if (priceAlign == 0) {
        QCOMPARE(l.count(QStringLiteral("Price")), 0);
        // Looks for the word for price in the page texts as well, which would also find a price
        // printed under another item name.
        QVERIFY(l.pages().findTextContaining(QStringLiteral("ราคา")).isEmpty());
        return;
    }
    QCOMPARE(l.count(QStringLiteral("Price")), positions);
    for (int p : {1, positions}) {
        const PageItem *price = l.item(QStringLiteral("Price%1").arg(p));
        QVERIFY(price);
        // Stickers show the price as it was typed, 12.5. The product sheets format the same value
        // as 12.50.
        QCOMPARE(price->text, QStringLiteral("ราคา 12.5 บาท"));
        QCOMPARE(int(price->alignment & Qt::AlignHorizontal_Mask), priceAlign);
    }
    // The opaque boxes come after every symbol, so they cover what lies beneath them.
    const QList<PageItem> &items = l.pages().pages[0].items;
    // Start values for a highest and a lowest index: -1 lies before all items and the size after
    // them. The loop leaves lastBar at the last symbol and firstBack at the first box. Items are
    // drawn in list order, so comparing the two indices settles which lies on top.
    int lastBar = -1, firstBack = int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].kind == PageItem::Barcode)
            lastBar = i;
        if (items[i].itemName.endsWith(QLatin1String("Back")))
            firstBack = std::min(firstBack, i);
    }
    QVERIFY(lastBar < firstBack);
    // A solid white fill is what makes the box cover the symbol; without it bars would show
    // through the text.
    QCOMPARE(items[firstBack].fill, QColor(Qt::white));
}

void TestLabelSheets::dottedLines_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("firstY"); // on the page
    // The first summand is the top margin: a fixed 10 on the A4 sheets and the job's 2 on the
    // others. For this row 10 + 20.1 + 1.2 puts the first line at 31.3 mm.
    QTest::newRow("A4 EAN-13") << Sheet::A4Ean13 << 11 << 10 + 20.1 + 1.2;
    QTest::newRow("A4 Code 128") << Sheet::A4Code128 << 10 << 10 + 17.2 + 1.2;
    QTest::newRow("A9 EAN-13") << Sheet::A9Ean13 << 9 << 2 + 19.3 + 1.2;
    QTest::newRow("A9 Code 128") << Sheet::A9Code128 << 9 << 2 + 18.8 + 1.2;
    QTest::newRow("A10 EAN-13") << Sheet::A10Ean13 << 7 << 2 + 25.4 + 1.2;
    QTest::newRow("A10 Code 128") << Sheet::A10Code128 << 7 << 2 + 25.1 + 1.2;
}

void TestLabelSheets::dottedLines()
{
    QFETCH(Sheet, sheet);
    QFETCH(int, lines);
    QFETCH(double, firstY);
    LabelBarcode = stickerLayout(sheet).symbology == barcode::Symbology::Ean13 ? Ean : QStringLiteral("1234");
    LabelShowLines = 0;
    // With the option off there must be no line at all, even though all positions are still ticked
    // at this point.
    QCOMPARE(lay(sheet).count(QStringLiteral("Line")), 0);
    LabelShowLines = 1;
    LabelPositionSelected.fill(false); // lines print even on an empty sheet
    const Laid l = lay(sheet);
    QCOMPARE(l.count(QStringLiteral("Line")), lines);
    const PageItem *line = l.item(QStringLiteral("Line1"));
    QCOMPARE(line->penStyle, Qt::DotLine);
    // Compared in tenths of a millimetre, so the sum of binary fractions in firstY cannot fail on
    // its last digits.
    QCOMPARE(qRound(line->rect.top() * 10), qRound(firstY * 10));
}

void TestLabelSheets::productSheetTexts_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("priceText");
    // A price of 0 is valid and prints as 0.00; an empty price is refused, as refusedJobs_data()
    // shows.
    QTest::newRow("EAN-13, 0") << Sheet::ProductEan13 << Ean << "0"
                               << "ราคา  0.00";
    QTest::newRow("EAN-13, 2500.5") << Sheet::ProductEan13 << Ean << "2500.5"
                                    << "ราคา  2,500.50";
    // Two decimals, rounded, with a comma between thousands: 86000.456 becomes 86,000.46.
    QTest::newRow("Code 39, 86000.456") << Sheet::ProductCode39 << "P-100 A"
                                        << "86000.456"
                                        << "ราคา  86,000.46";
    QTest::newRow("Code 39, 12.5") << Sheet::ProductCode39 << "A1"
                                   << "12.5"
                                   << "ราคา  12.50";
}

void TestLabelSheets::productSheetTexts()
{
    QFETCH(Sheet, sheet);
    QFETCH(QString, code);
    QFETCH(QString, price);
    QFETCH(QString, priceText);
    // The product sheets take no options from a previous sticker job.
    LabelPositionSelected.fill(false);
    // Names, prices and lines are switched off and no position is ticked, yet 30 symbols, 30
    // prices and 11 lines are expected below.
    LabelShowNamePrice = 0;
    LabelShowLines = 0;
    const Laid l = lay(sheet, productValues(code, price));
    QVERIFY2(l.ok, qPrintable(l.form->errorText()));
    QCOMPARE(l.count(QStringLiteral("Barcode")), 30);
    QCOMPARE(l.count(QStringLiteral("Price")), 30);
    QCOMPARE(l.item(QStringLiteral("Price30"))->text, priceText);
    QCOMPARE(l.item(QStringLiteral("Heading"))->text, QStringLiteral("น้ำปลาแท้ ตราปลาหมึก"));
    QCOMPARE(l.count(QStringLiteral("Line")), sheet == Sheet::ProductEan13 ? 11 : 11);
    // The Code 39 sheet prints the code as a text item of its own beside each symbol, so the
    // symbol must not add its own text. It also carries no check character, which a scanner could
    // otherwise return as part of the code.
    if (sheet == Sheet::ProductCode39) {
        QCOMPARE(l.item(QStringLiteral("Code17"))->text, code);
        QVERIFY(!l.item(QStringLiteral("Barcode1"))->barcode.showText);
        QVERIFY(!l.item(QStringLiteral("Barcode1"))->barcode.code39Check);
    } else {
        QVERIFY(l.item(QStringLiteral("Barcode1"))->barcode.showText);
        // The digits under the bars are not hidden by the opaque price box.
        QVERIFY(l.item(QStringLiteral("Barcode30"))->rect.bottom() <=
                l.item(QStringLiteral("Price30"))->rect.top() + 1e-9);
    }
}

void TestLabelSheets::refusedJobs_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("left");
    QTest::addColumn<QString>("price");
    // Part of the message is enough, because the test looks for it inside errorText(). An empty
    // text means the job has to print.
    QTest::addColumn<QString>("error"); // empty: prints
    // The standard code with 7 in place of its true check digit 4.
    const QString wrong = QStringLiteral("8850999320017");
    QTest::newRow("A4 EAN-13 wrong digit 13") << Sheet::A4Ean13 << wrong << 2.0 << 6.0 << "1"
                                              << "หลักที่ 13 ของรหัส 8850999320017 ไม่ใช่หลักตรวจสอบ EAN 13";
    // Twelve digits are refused and not completed with a computed check digit.
    QTest::newRow("A10 EAN-13 twelve digits") << Sheet::A10Ean13 << "885099932001" << 2.0 << 6.0 << "1"
                                              << "พิมพ์เฉพาะรหัส EAN 13 เท่านั้น";
    QTest::newRow("product EAN-13 wrong digit") << Sheet::ProductEan13 << wrong << 2.0 << 6.0 << "1"
                                                << "ไม่ใช่หลักตรวจสอบ EAN 13 (รหัสที่ถูกต้อง 8850999320014)";
    // Code 39 has capitals only. The lower-case code is refused and not silently converted, since
    // a scan would then return something other than the stored code.
    QTest::newRow("Code 39 lower case") << Sheet::ProductCode39 << "p100" << 2.0 << 6.0 << "1"
                                        << "Code 39 พิมพ์ไม่ได้";
    QTest::newRow("Code 39 Thai") << Sheet::ProductCode39 << "ก100" << 2.0 << 6.0 << "1"
                                  << "Code 39 พิมพ์ไม่ได้";
    QTest::newRow("Code 128 Thai") << Sheet::A4Code128 << "กข" << 2.0 << 6.0 << "1"
                                   << "Code 128 พิมพ์ไม่ได้";
    // The price is judged before anything is laid out: the empty text is not read as 0.
    QTest::newRow("product price not a number") << Sheet::ProductEan13 << Ean << 2.0 << 6.0 << ""
                                                << "ราคาขาย \"\" ไม่ใช่ตัวเลข";
    // The grid needs 215.7 (A9 EAN-13, bottom margin 0) and 216.9 (A10 EAN-13, bottom 1) mm.
    QTest::newRow("A9 EAN-13 top 4 fits") << Sheet::A9Ean13 << Ean << 4.0 << 6.0 << "1"
                                          << "";
    // One millimetre decides: 4 + 215.7 = 219.7 stays within the 220 mm of paper, 5 + 215.7 =
    // 220.7 does not.
    QTest::newRow("A9 EAN-13 top 5 runs off") << Sheet::A9Ean13 << Ean << 5.0 << 6.0 << "1"
                                              << "ระยะกั้นบน 5 มม. มากเกินไป";
    QTest::newRow("A10 EAN-13 top 2 fits") << Sheet::A10Ean13 << Ean << 2.0 << 6.0 << "1"
                                           << "";
    // The limit named in the message is what remains of the paper: 220 - 1 - 216.9 = 2.1 mm. A top
    // margin of 2 therefore fits and 3 does not.
    QTest::newRow("A10 EAN-13 top 3 runs off") << Sheet::A10Ean13 << Ean << 3.0 << 6.0 << "1"
                                               << "แถวสุดท้ายจะเลยขอบกระดาษ 220 มม. (ไม่เกิน 2.1 มม.)";
    // The width is tested in the same way as the height, and the message then names the left
    // margin.
    QTest::newRow("A10 Code 128 left 99 runs off") << Sheet::A10Code128 << "12" << 2.0 << 99.0 << "1"
                                                   << "ระยะกั้นซ้าย 99 มม. มากเกินไป";
    // A negative margin would move the grid off the upper edge, so it is refused however much room
    // is left at the bottom.
    QTest::newRow("A9 Code 128 negative top") << Sheet::A9Code128 << "12" << -1.0 << 6.0 << "1"
                                              << "ต้องไม่ติดลบ";
    // Margins of 50 and 60 would push the grid off the paper if they were applied; the full count
    // of symbols shows that this sheet does not use them.
    QTest::newRow("A4 ignores a large top margin") << Sheet::A4Ean13 << Ean << 50.0 << 60.0 << "1"
                                                   << "";
}

void TestLabelSheets::refusedJobs()
{
    QFETCH(Sheet, sheet);
    QFETCH(QString, code);
    QFETCH(double, top);
    QFETCH(double, left);
    QFETCH(QString, price);
    QFETCH(QString, error);
    // As in paperAndPlaces(), the code goes both ways, since the rows mix sticker and product
    // sheets.
    LabelBarcode = code;
    LabelTopMargin = top;
    LabelLeftMargin = left;
    const Laid l = lay(sheet, productValues(code, price));
    // Accepted jobs must be complete as well: a grid that lost its last row would fail on the
    // count.
    if (error.isEmpty()) {
        QVERIFY2(l.ok, qPrintable(l.form->errorText()));
        QCOMPARE(l.count(QStringLiteral("Barcode")), stickerLayout(sheet).positions());
        return;
    }
    QVERIFY(!l.ok);
    QVERIFY2(l.form->errorText().contains(error), qPrintable(l.form->errorText()));
    // A refusal leaves no pages behind, so nothing half laid out could be previewed or printed.
    QVERIFY(l.pages().isEmpty());
}

void TestLabelSheets::usageLabels_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("choice"); // 0 none, 1 top half, 2 bottom half, 3 all
    // Counts from 0 and picks the dose text: 0 takes how_to1, 2 takes how_to3.
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("lines"); // lines 1..5 of a printed label
    QTest::addColumn<QList<int>>("printed");
    // In the order office, type, product, dose, timing, which the names array in usageLabels()
    // repeats.
    const QStringList full{"ร้านทดสอบ", "ยาน้ำ", "ยาแก้ไอ ขวดเล็ก", "ครั้งละ 1 ช้อนชา", "หลังอาหาร เช้า เย็น"};
    for (const QString &b : TestDb::backends()) {
        const QByteArray be = b.toLatin1();
        // The twelve labels do not use consecutive numbers: 3, 6, 9, 12 and 15 are skipped. The
        // top half is 1, 2, 4, 5, 7 and 8, the bottom half starts at 10.
        QTest::newRow(be + " top half, dose 1") << b << "D001" << 1 << 0 << full << QList<int>{1, 2, 4, 5, 7, 8};
        QStringList dose3 = full;
        // Only the dose line changes with the level; the timing from how_to4 stays.
        dose3[3] = QStringLiteral("ครั้งละ 3 ช้อนชา");
        QTest::newRow(be + " all, dose 3")
            << b << "D001" << 3 << 2 << dose3 << QList<int>{1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17};
        // A product without a usage code still gets its label, with office and product name and
        // the other three lines left out.
        const QStringList bare{"ร้านทดสอบ", "", "ผ้าพันแผล", "", ""};
        QTest::newRow(be + " no usage text") << b << "D002" << 2 << 1 << bare << QList<int>{10, 11, 13, 14, 16, 17};
        // A usage code that has no row in how must give the same result as none at all, not an
        // error and not a missing label.
        QTest::newRow(be + " usage code names no row")
            << b << "D003" << 3 << 0 << QStringList{"ร้านทดสอบ", "", "สำลี", "", ""}
            << QList<int>{1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17};
        QTest::newRow(be + " none ticked") << b << "D001" << 0 << 0 << full << QList<int>{};
    }
}

void TestLabelSheets::usageLabels()
{
    QFETCH(QString, backend);
    QFETCH(QString, product);
    QFETCH(int, choice);
    QFETCH(int, level);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, printed);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral("insert into how (how_no, how_type, how_to1, how_to2, how_to3, how_to4) values "
                                  "('H1', 'ยาน้ำ', 'ครั้งละ 1 ช้อนชา', 'ครั้งละ 2 ช้อนชา', 'ครั้งละ 3 ช้อนชา', "
                                  "'หลังอาหาร เช้า เย็น')")));
    QVERIFY(
        t.exec(QStringLiteral("insert into product (pro_no, pro_name, how_no) values ('D001', 'ยาแก้ไอ ขวดเล็ก', 'H1'), "
                              "('D002', 'ผ้าพันแผล', null), ('D003', 'สำลี', 'XX')")));
    // Points the sheet at the test database. The rows above have to be there before prepare()
    // reads the product named in LabelProductNo.
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    OfficeName = QStringLiteral("ร้านทดสอบ");
    LabelProductNo = product;
    UsageLabelLevel = level;
    UsageLabelTopMargin = 0;
    UsageLabelLeftMargin = 0;
    LabelPositionSelected.fill(false);
    // positions() lists the printable label numbers with the top half first. For i = 2 it gives
    // label 4, whose flag is number 3, as flags count from 0.
    for (int i = 0; i < 12; ++i) {
        const bool top = i < 6;
        const bool on = choice == 3 || (choice == 1 && top) || (choice == 2 && !top);
        LabelPositionSelected[Tbarcode_a12::positions().at(i) - 1] = on;
    }
    std::unique_ptr<PrintFormBase> form(createLabelSheet(Sheet::UsageA12));
    // A failure may be explained by the form or by its report, so both texts go into the message.
    QVERIFY2(form->prepare(), qPrintable(form->errorText() + form->report().errorText()));
    const PageList &pages = form->pages();
    QCOMPARE(pages.pageCount(), 1);
    const char *names[5] = {"Office", "Type", "Product", "Dose", "Timing"};
    // Goes through all twelve labels, not only the ticked ones, so a label printed at an unticked
    // position is found too.
    for (int position : Tbarcode_a12::positions()) {
        const bool on = printed.contains(position);
        for (int line = 0; line < 5; ++line) {
            const QList<TextHit> hits = pages.findItem(QLatin1String(names[line]) + QString::number(position));
            // An empty line must leave no item at all, not one with empty text.
            if (!on || lines[line].isEmpty()) {
                QVERIFY2(hits.isEmpty(), qPrintable(QStringLiteral("%1 at %2").arg(names[line]).arg(position)));
                continue;
            }
            QCOMPARE(hits.size(), 1);
            QCOMPARE(hits.front().item->text, lines[line]);
        }
    }
    // With TANDORO_SHOT_DIR set, one PDF for each backend is kept to look at: the row with all
    // labels and the third dose.
    const QString keep = qEnvironmentVariable("TANDORO_SHOT_DIR");
    if (!keep.isEmpty() && choice == 3 && level == 2)
        reportoutput::writePdf(pages, QDir(keep).filePath(QStringLiteral("Tbarcode_a12_%1.pdf").arg(backend)));
    // The row with nothing ticked has no first label, and front() on an empty list is undefined.
    if (!printed.isEmpty()) {
        const PageItem *office = pages.findItem(QStringLiteral("Office%1").arg(printed.front())).front().item;
        QVERIFY(office->qfont.bold());
        QCOMPARE(int(office->alignment & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
    }
    // The margins move the sheet; one that runs the labels off the paper is refused.
    LabelPositionSelected.fill(true);
    // The same form is prepared again after the change, so prepare() has to read the margins anew
    // and replace the earlier layout.
    UsageLabelTopMargin = 4;
    UsageLabelLeftMargin = 3;
    QVERIFY(form->prepare());
    // Expected at 4 + 2.1 = 6.1 mm, compared as 61 tenths.
    QCOMPARE(qRound(form->pages().findItem(QStringLiteral("Office1")).front().item->rect.top() * 10),
             qRound((4 + 2.1) * 10));
    // Just above the limit of 4.9 mm that the message names, while the 4 before it was accepted.
    UsageLabelTopMargin = 5;
    QVERIFY(!form->prepare());
    QVERIFY2(form->errorText().contains(QStringLiteral("ระยะกั้นบนต้องอยู่ระหว่าง 0 ถึง 4.9 มม.")),
             qPrintable(form->errorText()));
}

// The sheet and its connection go when the preview closes, also when the window that opened it
// closes first.
void TestLabelSheets::previewReleasesTheSheet()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    // No product of this number is inserted here, and the preview is expected to open all the
    // same.
    LabelProductNo = QStringLiteral("none");
    LabelPositionSelected.fill(true);
    registerLabelSheets();
    // The connection kept for printing is the program's; the sheet's own use of it must end.
    auto inUse = [] {
        // Counts each open connection except those whose name marks them as shared.
        int n = 0;
        for (const QString &name : QSqlDatabase::connectionNames())
            n += name.startsWith(QLatin1String("tandoro_shared_")) ? 0 : 1;
        return n;
    };
    // Counts are compared with the state before the first preview, because the test database and
    // other parts of the program may hold connections of their own.
    const int before = inUse();
    const int forms = PrintFormBase::alive();
    for (bool closeParentFirst : {false, true}) {
        // Created on the heap because one round deletes it in the middle, while the preview is
        // still open.
        auto *parent = new QWidget;
        // Returns while the preview is still open, so the dialog can be found among the parent's
        // children and closed from here.
        QVERIFY(LabelSheets::open(Sheet::UsageA12, {}, parent));
        QPrintPreviewDialog *preview = parent->findChild<QPrintPreviewDialog *>();
        QVERIFY(preview);
        QCOMPARE(PrintFormBase::alive(), forms + 1);
        if (closeParentFirst)
            delete parent;
        else
            preview->reject();
        // Objects released with deleteLater() go only when their event is delivered. No event loop
        // runs here, so the events are sent by hand; without this the counts below could still
        // include the sheet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(PrintFormBase::alive(), forms);
        QCOMPARE(inUse(), before);
        // In the other round the parent was already deleted above, and a second delete would be
        // undefined behaviour.
        if (!closeParentFirst)
            delete parent;
    }
    // Takes the opener away again, so later tests start without the one installed by
    // registerLabelSheets().
    LabelSheets::setOpener({});
}

void TestLabelSheets::refusedSheetSaysWhy()
{
    registerLabelSheets();
    // Takes the place of the message box: messages are collected for the test and nobody has to
    // click them away.
    ScriptedPrompt prompt;
    LabelBarcode = QStringLiteral("8850999320017");
    QWidget parent;
    // A refused sheet has to show all three signs: open() returns false, the user gets exactly one
    // message, and no preview is left under the parent.
    QVERIFY(!LabelSheets::open(Sheet::A9Ean13, {}, &parent));
    QCOMPARE(prompt.messages().size(), 1);
    QVERIFY(prompt.messages().front().contains(QStringLiteral("ไม่ใช่หลักตรวจสอบ EAN 13")));
    QVERIFY(!parent.findChild<QPrintPreviewDialog *>());
    LabelSheets::setOpener({});
}

void TestLabelSheets::symbolsScanAsTheCode_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<QString>("code");
    for (const Sheets &s : kSheets)
        QTest::newRow(s.name) << s.sheet << s.code;
}

// Every symbol of a sheet, printed to PDF and rasterised at 300 dpi, scans as the stored code,
// with the names printed over their symbols' tops.
void TestLabelSheets::symbolsScanAsTheCode()
{
    QFETCH(Sheet, sheet);
    QFETCH(QString, code);
    TANDORO_REQUIRE_TOOL("zbarimg");
    TANDORO_REQUIRE_TOOL("pdftoppm");
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    LabelBarcode = code;
    // Names and dotted lines are both switched on, because they are what could cover or cross the
    // bars.
    LabelShowNamePrice = 1;
    LabelShowLines = 1;
    const Laid l = lay(sheet, productValues(code, QStringLiteral("86000.456")));
    QVERIFY2(l.ok, qPrintable(l.form->errorText()));
    // A layout can succeed and still carry warnings, so these are examined separately from the
    // result of prepare().
    QVERIFY2(l.form->report().warnings().isEmpty(), qPrintable(l.form->report().warnings().join('\n')));
    QTemporaryDir dir;
    const QString base = QLatin1String(stickerLayout(sheet).className);
    const QString pdf = dir.filePath(base + QStringLiteral(".pdf"));
    QString error;
    QVERIFY2(reportoutput::writePdf(l.pages(), pdf, &error), qPrintable(error));
    QProcess raster;
    // With -singlefile pdftoppm writes exactly base.png; otherwise it would add a page number and
    // the file looked for below would not exist.
    raster.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), pdf, dir.filePath(base)});
    QVERIFY(raster.waitForFinished(60000));
    QCOMPARE(raster.exitCode(), 0);
    const QString png = dir.filePath(base + QStringLiteral(".png"));
    QVERIFY(QFile::exists(png));
    // QFile::copy() does not overwrite, so pictures from an earlier run are removed first.
    const QString keep = qEnvironmentVariable("TANDORO_SHOT_DIR");
    if (!keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath(base + QStringLiteral(".png")));
        QFile::copy(png, QDir(keep).filePath(base + QStringLiteral(".png")));
        QFile::remove(QDir(keep).filePath(base + QStringLiteral(".pdf")));
        QFile::copy(pdf, QDir(keep).filePath(base + QStringLiteral(".pdf")));
    }
    // zbar reports a code once per image, so each position is cut out and scanned on its own.
    QImage page(png);
    QVERIFY(!page.isNull());
    // Pixels per millimetre at 300 dpi, about 11.81.
    const double px = 300 / 25.4;
    QStringList crops;
    for (int p = 1; p <= stickerLayout(sheet).positions(); ++p) {
        const PageItem *bar = l.item(QStringLiteral("Barcode%1").arg(p));
        QVERIFY(bar);
        // Adds 4 mm at the sides and 3 mm above and below, since a scanner needs blank space
        // beside the bars. For the first A4 EAN-13 symbol at 21.4 / 32.2 mm the crop starts at
        // 17.4 / 29.2 mm, which is about pixel 206 / 345.
        const QRectF mm = bar->rect.adjusted(-4, -3, 4, 3);
        const QRect r(qRound(mm.left() * px), qRound(mm.top() * px), qRound(mm.width() * px), qRound(mm.height() * px));
        const QString crop = dir.filePath(QStringLiteral("pos%1.png").arg(p));
        QVERIFY(page.copy(r).save(crop));
        crops << crop;
    }
    QProcess scan;
    // One call scans all crops. With --raw the output is just the data, one line for each symbol
    // found.
    scan.start(zbarimg, QStringList{QStringLiteral("--raw"), QStringLiteral("-q")} + crops);
    QVERIFY(scan.waitForFinished(120000));
    const QStringList read = QString::fromUtf8(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Each position carries the same code, so only the number of lines reveals one that could not
    // be read.
    QCOMPARE(read.size(), crops.size());
    for (const QString &r : read)
        QCOMPARE(r, code);
}

// As Q_OBJECT is used in a .cpp, the moc output is included below; the class would not link
// without it.
QTEST_MAIN(TestLabelSheets)
#include "tst_labelsheets.moc"
