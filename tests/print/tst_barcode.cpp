/*
 * Checks the barcode wrapper in two ways: by the values it returns and by the pixels it paints.
 * The table-driven tests compare error codes, readable text and check digits row by row. The
 * drawing tests paint on a white image, end the painter, then measure the dark pixels with
 * inkBounds, so they judge the result without knowing how the bars are built. No state passes from
 * one test to another.
 */
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "platform/barcode/barcode.h"

using barcode::Symbology;

class TestBarcode : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that one once
    // per row, so the two names must change together.
    void encode_data();
    void encode();
    void checkDigit_data();
    void checkDigit();
    void drawsInsideRectOnly();
    void errorDrawsNothing();
    void moduleWidthGivesWidth();
};

void TestBarcode::encode_data()
{
    // The symbology travels as an int, which needs no metatype declaration for Symbology; encode()
    // casts it back.
    QTest::addColumn<int>("sym");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("check39");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("hrt");

    // Weights 1 and 3 alternate from the left: 17 + 3 x 22 = 83, and 7 more reaches 90, so the
    // 13th digit is 7.
    QTest::newRow("ean13 12 digits gets check")
        << int(Symbology::Ean13) << "590123412345" << false << 0 << "5901234123457";
    QTest::newRow("ean13 valid 13") << int(Symbology::Ean13) << "5901234123457" << false << 0 << "5901234123457";
    // Rows that must fail leave hrt empty, because encode() compares it only when the expected
    // code is 0.
    QTest::newRow("ean13 wrong check") << int(Symbology::Ean13) << "5901234123458" << false << 7 << "";
    QTest::newRow("ean13 bad char") << int(Symbology::Ean13) << "59012A412345" << false << 6 << "";
    QTest::newRow("ean13 too long") << int(Symbology::Ean13) << "59012341234571234" << false << 5 << "";
    QTest::newRow("code128") << int(Symbology::Code128) << "IVAA1-000123" << false << 0 << "IVAA1-000123";
    QTest::newRow("code128 thai") << int(Symbology::Code128) << QString::fromUtf8("ก123") << false << 6 << "";
    // The Code 39 check character is the sum of the character values modulo 43: 25 + 0 + 0 + 0 + 1
    // + 36 + 33 + 34 = 129, which leaves 0, hence the 0 before the closing star.
    QTest::newRow("code39 with check") << int(Symbology::Code39) << "P0001-XY" << true << 0 << "*P0001-XY0*";
    QTest::newRow("code39 plain") << int(Symbology::Code39) << "C0001" << false << 0 << "*C0001*";
    QTest::newRow("code39 bad char") << int(Symbology::Code39) << "AB*C" << false << 6 << "";
    QTest::newRow("code39 thai") << int(Symbology::Code39) << QString::fromUtf8("ก") << false << 6 << "";
    QTest::newRow("empty") << int(Symbology::Code128) << "" << false << 100 << "";
}

void TestBarcode::encode()
{
    QFETCH(int, sym);
    QFETCH(QString, data);
    QFETCH(bool, check39);
    QFETCH(int, code);
    QFETCH(QString, hrt);
    barcode::Request request{Symbology(sym), data, true, check39};
    barcode::Symbol s;
    const barcode::Error e = barcode::encode(request, &s);
    QCOMPARE(e.code, code);
    if (code == 0) {
        QVERIFY(e.message.isEmpty());
        QVERIFY(!s.bars.isEmpty());
        QVERIFY(s.modules > 0);
        // Blanks are taken out first, so the spacing of the printed text is not part of the
        // expectation. remove() changes s itself.
        QCOMPARE(s.humanReadable.remove(u' '), hrt);
        QVERIFY(!s.texts.isEmpty());
    } else {
        QVERIFY2(!e.message.isEmpty(), "an error carries a message");
    }
}

void TestBarcode::checkDigit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("gs1 example") << "590123412345" << 7 << "5901234123457";
    QTest::newRow("check zero") << "400638133393" << 1 << "4006381333931";
    // ean13CheckDigit gives -1 for anything but twelve digits, a full 13-digit code included,
    // while ean13WithCheckDigit accepts thirteen and recomputes the last one.
    QTest::newRow("wrong 13th replaced") << "5901234123458" << -1 << "5901234123457";
    QTest::newRow("all zero") << "000000000000" << 0 << "0000000000000";
    // An empty result marks input that cannot be completed; checkDigit() then skips the validation
    // step.
    QTest::newRow("letters") << "59012A412345" << -1 << "";
    QTest::newRow("short") << "12345" << -1 << "";
}

void TestBarcode::checkDigit()
{
    QFETCH(QString, code);
    QFETCH(int, digit);
    QFETCH(QString, fixed);
    QCOMPARE(barcode::ean13CheckDigit(code), digit);
    QCOMPARE(barcode::ean13WithCheckDigit(code), fixed);
    if (!fixed.isEmpty()) // zint agrees with our digit
        QCOMPARE(barcode::validate({Symbology::Ean13, fixed, true, false}).code, 0);
}

// Smallest rectangle around all pixels darker than mid-grey; pale edge pixels do not count. With
// no dark pixel it stays a null QRect, whose isEmpty() is true, and errorDrawsNothing relies on
// that.
static QRect inkBounds(const QImage &img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

void TestBarcode::drawsInsideRectOnly()
{
    // The same twelve digits suit all three symbologies; for EAN-13 the 13th is added.
    for (Symbology sym : {Symbology::Ean13, Symbology::Code128, Symbology::Code39}) {
        QImage img(400, 200, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so without the fill inkBounds could count
        // garbage as ink.
        img.fill(Qt::white);
        QPainter p(&img);
        const QRectF target(50, 40, 300, 120);
        const barcode::Error e = barcode::draw(p, target, {sym, QStringLiteral("590123412345"), true, false});
        // Painting has to be finished before the pixels are read.
        p.end();
        QVERIFY2(e.ok(), qPrintable(e.message));
        const QRect ink = inkBounds(img);
        QVERIFY(!ink.isEmpty());
        // One pixel of slack on each side allows for rounding at the edges of the target.
        QVERIFY2(target.toAlignedRect().adjusted(-1, -1, 1, 1).contains(ink), "ink stays inside the target rect");
        QVERIFY2(ink.width() > 200, "the symbol fills most of the width");
    }
}

void TestBarcode::errorDrawsNothing()
{
    // The last digit should be 7, so 8 is refused; the image must then be untouched, with no
    // partial symbol left behind.
    QImage img(300, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const barcode::Error e =
        barcode::draw(p, QRectF(0, 0, 300, 100), {Symbology::Ean13, QStringLiteral("5901234123458"), true, false});
    p.end();
    QCOMPARE(e.code, 7);
    QVERIFY(e.message.contains(QLatin1String("check digit")));
    QVERIFY(inkBounds(img).isEmpty());
}

void TestBarcode::moduleWidthGivesWidth()
{
    // EAN-13 is 95 modules plus quiet zones; at 2 px per module the bars span 190 px.
    QImage img(400, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QRectF used;
    const barcode::Error e = barcode::drawWithModule(
        p, QPointF(10, 10), 2.0, 80, {Symbology::Ean13, QStringLiteral("5901234123457"), false, false}, &used);
    p.end();
    QVERIFY(e.ok());
    const QRect ink = inkBounds(img);
    // The outermost bars belong to the symbol itself, so the ink leaves the quiet zones out; two
    // pixels are allowed for rounding.
    QVERIFY2(qAbs(ink.width() - 190) <= 2, qPrintable(QString::number(ink.width())));
    QVERIFY(used.contains(QRectF(ink)));
}

QTEST_MAIN(TestBarcode)
#include "tst_barcode.moc"
