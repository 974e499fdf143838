#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/report/drawntext.h"
#include "platform/report/reportoutput.h"
#include "printforms/tradedocumentprint.h"
#include "support/longdocument.h"
#include "support/printcheck.h"
#include "support/signedin.h"
#include "support/testdb.h"

// Every print form on a long Thai document, judged on the text as it is drawn: no two texts over
// each other or run together, no text struck through by a frame, nothing beyond the paper.

namespace
{

// What the caller of each form hands it: its kind and purpose as its buttons give them.
PrintRequest requestFor(const QString &form, const LongFigures &f)
{
    PrintRequest r;
    r.documentNo = LongDocumentNo;
    r.documentKind = 2;
    r.purpose = 1;
    if (form == QLatin1String("TfPrnNalvo8new") || form == QLatin1String("TfPrnDO8Xnew") ||
        form == QLatin1String("TfPrnDODunmoor8Xnew"))
        r.purpose = 0;
    else if (form == QLatin1String("TfPrnDO8_Rukka"))
        r.purpose = 4;
    else if (form == QLatin1String("TfPrnEARN8") || form.contains(QLatin1String("Slip")) ||
             form.contains(QLatin1String("slip")))
        r.purpose = 2;
    else if (form.endsWith(QLatin1String("ORD3")))
        r.documentKind = 6;
    else if (form.endsWith(QLatin1String("IN3")))
        r.documentKind = 4;
    else if (form.endsWith(QLatin1String("QUO3")))
        r.documentKind = 8;
    r.itemCodeFlag = QStringLiteral("0");
    r.totalBeforeVat = f.total;
    r.totalBillDiscount = f.discount;
    r.totalAfterDiscount = f.after;
    r.totalVat = f.vat;
    r.grandTotal = f.grand;
    r.setVat(f.vat);
    r.setAmountDue(f.grand);
    return r;
}

} // namespace

class TestPrintedExtents : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyFormIsListed();
    void drawnTextIsMeasured();
    void everyForm_data();
    void everyForm();
};

void TestPrintedExtents::init()
{
    ResetSharedVariables();
    HaveVat = QStringLiteral("1");
}

// The list the layout check runs over is the factory's own.
void TestPrintedExtents::everyFormIsListed()
{
    const QStringList names = PrintFormNames();
    QVERIFY(names.size() >= 40);
    for (const QString &n : names) {
        std::unique_ptr<PrintFormBase> f(CreatePrintForm(n));
        QVERIFY2(f, qPrintable(n));
        QCOMPARE(f->className(), n);
    }
    QVERIFY(!CreatePrintForm(QStringLiteral("TfPrnNoSuchLayout")));
}

// The recorder sees what is drawn, not the item's box: a right-aligned text ends at the box's
// right edge, a one-line text wider than its box is cut at the box's side, two texts whose
// boxes overlap are caught over each other, a box past the paper's edge prints beyond it.
void TestPrintedExtents::drawnTextIsMeasured()
{
    Page page;
    page.sizeMm = QSizeF(80, 40);
    const auto text = [&](const QString &name, const QRectF &r, const QString &s, Qt::Alignment a) {
        PageItem it;
        it.kind = PageItem::Text;
        it.itemName = name;
        it.rect = r;
        it.text = s;
        it.font = ReportFont(QStringLiteral("CordiaUPC"), 14);
        it.qfont = it.font.resolve();
        it.alignment = a;
        page.items.append(it);
    };
    text(QStringLiteral("name"), QRectF(5, 5, 30, 6), QStringLiteral("ผงซักฟอกสูตรเข้มข้นกลิ่นซากุระถุงเติม"), Qt::AlignLeft);
    text(QStringLiteral("amount"), QRectF(28, 5, 20, 6), QStringLiteral("1,250.75"), Qt::AlignRight);
    text(QStringLiteral("code"), QRectF(5, 14, 15, 6), QStringLiteral("P0001-885"), Qt::AlignLeft);
    text(QStringLiteral("unit"), QRectF(12, 14, 15, 6), QStringLiteral("กล่อง"), Qt::AlignLeft);
    text(QStringLiteral("edge"), QRectF(66, 28, 20, 6), QStringLiteral("053-111111"), Qt::AlignLeft);
    const QList<DrawnText> runs = reportoutput::drawnTexts(page);
    QRectF ink[5];
    for (const DrawnText &r : runs)
        ink[r.item] |= r.inkMm;
    QVERIFY2(ink[0].right() > 34 && ink[0].right() < 35.05, qPrintable(QString::number(ink[0].right())));
    QVERIFY(qAbs(ink[1].right() - 48) < 0.5);
    QVERIFY(ink[1].left() > 35);
    QVERIFY(ink[4].right() > 80);
    PageList pl;
    pl.pages << page;
    const QString problems = printedTextProblems(pl).join(u'\n');
    QCOMPARE(printedTextProblems(pl).size(), 2);
    QVERIFY2(problems.contains(QLatin1String("code \"P0001-885\" over unit")), qPrintable(problems));
    QVERIFY2(problems.contains(QLatin1String("edge \"053-111111\" beyond the paper")), qPrintable(problems));
}

void TestPrintedExtents::everyForm_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("language");
    // Every case on the first database; the Thai ten-line document on the others, whose figures
    // and texts come back through their own drivers.
    const QStringList backends = TestDb::backends();
    for (const QString &b : backends)
        for (const QString &f : PrintFormNames())
            for (const auto &[n, lang] : {std::pair{10, "0"}, std::pair{45, "0"}, std::pair{10, "1"}})
                if (b == backends.first() || (n == 10 && lang[0] == '0'))
                    QTest::addRow("%s: %s %d %s", qPrintable(b), qPrintable(f), n, lang[0] == '1' ? "en" : "th")
                        << b << f << n << QString(lang);
}

void TestPrintedExtents::everyForm()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, lines);
    QFETCH(QString, language);
    TANDORO_OPEN_DB(t, backend);
    LongFigures f;
    QVERIFY(LongShopAndParties(t));
    QVERIFY(StoreLongDocument(t, LongLines(lines, &f), f));
    useDatabase(t);
    UiLanguage = language;
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(QColor(30, 120, 60));
    QVERIFY(logo.save(QDir(AppFolder).filePath(QStringLiteral("logo.bmp")), "BMP"));
    const PrintRequest r = requestFor(form, f);
    r.applyToPrintVariables();
    ReceivedAmount = (f.grand + Money::fromInt(100)).rounded(0);
    ChangeAmount = ReceivedAmount - f.grand;
    CountPrintPages([&form] { return CreatePrintForm(form); });
    r.applyToPrintVariables();
    std::unique_ptr<PrintFormBase> p(CreatePrintForm(form));
    QVERIFY(p);
    QVERIFY2(p->prepare(), qPrintable(p->errorText()));
    const PageList &pl = p->pages();
    QVERIFY(pl.pageCount() > 0);
    const QByteArray keep = qgetenv("TANDORO_EXTENTS_OUT");
    if (!keep.isEmpty()) {
        const QString base = QString::fromLocal8Bit(keep) + u'/' +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u':');
        QString error;
        QVERIFY2(reportoutput::writePdf(pl, base + QStringLiteral(".pdf"), &error), qPrintable(error));
    }
    const QStringList problems = printedTextProblems(pl);
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 on %2 page(s):\n").arg(form).arg(pl.pageCount()) + problems.join(u'\n')));
}

QTEST_MAIN(TestPrintedExtents)
#include "tst_printedextents.moc"
