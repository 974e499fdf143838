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

#include <functional>

// Every print form on a long Thai document, judged on the text as it is drawn: no two texts over
// each other or run together, none crossed by a line, a frame or a picture, none out of its field,
// nothing beyond the paper.

Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(PrintCheck)

namespace
{

void addText(Page &page, const QString &name, const QRectF &r, const QString &s, Qt::Alignment a = Qt::AlignLeft)
{
    PageItem it;
    it.kind = PageItem::Text;
    it.itemName = name;
    it.rect = r;
    it.text = s;
    it.font = ReportFont(QStringLiteral("CordiaUPC"), 14);
    it.qfont = it.font.resolve();
    it.alignment = a;
    page.items.append(it);
}

// Forms that still print a fault the check finds, by the data tags' form and rows (empty: every
// row), and what is wrong.
struct Pending {
    QString form;
    QStringList rows;
    const char *why;
};
const Pending *pending(const QString &form, const QString &row)
{
    static const QList<Pending> p = {
        {"TfPos_Slip_Detail", {}, "quantity and unit 0.5 mm apart as the table places them: they run together"},
        {"TfPos_Slip_Detail25_add", {}, "quantity, unit and \"x\" 0.5 mm apart as the table places them"},
        {"TfPos_Slip_Detail25_label", {}, "quantity, unit and \"x\" 0.5 mm apart as the table places them"},
    };
    for (const Pending &e : p)
        if (e.form == form && (e.rows.isEmpty() || e.rows.contains(row)))
            return &e;
    return nullptr;
}

// What the caller of each form hands it: its kind and purpose as its buttons give them.
PrintRequest requestFor(const QString &form, const LongFigures &f)
{
    PrintRequest r;
    r.documentNo = LongDocumentNo;
    r.documentKind = 2;
    r.purpose = PrintPurpose::Document;
    if (form == QLatin1String("TfPrnNalvo8new") || form == QLatin1String("TfPrnDO8Xnew") ||
        form == QLatin1String("TfPrnDODunmoor8Xnew"))
        r.purpose = PrintPurpose::DocumentSet;
    else if (form == QLatin1String("TfPrnDO8_Rukka"))
        r.purpose = PrintPurpose::BillingNotice;
    else if (form == QLatin1String("TfPrnEARN8") || form.contains(QLatin1String("Slip")) ||
             form.contains(QLatin1String("slip")))
        r.purpose = PrintPurpose::Receipt;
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
    void problemsFound_data();
    void problemsFound();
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
// right edge, a one-line text wider than its box is cut at the box's side, a box past the
// paper's edge prints beyond it.
void TestPrintedExtents::drawnTextIsMeasured()
{
    Page page;
    page.sizeMm = QSizeF(80, 40);
    addText(page, QStringLiteral("name"), QRectF(5, 5, 30, 6), QStringLiteral("ผงซักฟอกสูตรเข้มข้นกลิ่นซากุระถุงเติม"));
    addText(page, QStringLiteral("amount"), QRectF(28, 5, 20, 6), QStringLiteral("1,250.75"), Qt::AlignRight);
    addText(page, QStringLiteral("edge"), QRectF(66, 28, 20, 6), QStringLiteral("053-111111"));
    QRectF ink[3];
    for (const DrawnText &r : reportoutput::drawnTexts(page))
        ink[r.item] |= r.inkMm;
    QVERIFY2(ink[0].right() > 34 && ink[0].right() < 35.05, qPrintable(QString::number(ink[0].right())));
    QVERIFY(qAbs(ink[1].right() - 48) < 0.5);
    QVERIFY(ink[1].left() > 35);
    QVERIFY(ink[2].right() > 80);
}

// Each rule of the check on a page that breaks it alone (and one that breaks none): what it
// reports, and only that.
void TestPrintedExtents::problemsFound_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<PrintCheck>("check");
    QTest::addColumn<QStringList>("expected"); // one fragment a fault, in order
    Page base;
    base.sizeMm = QSizeF(80, 40);
    const QString amount = QStringLiteral("28,580.30");
    addText(base, QStringLiteral("amount"), QRectF(5, 5, 30, 6), amount, Qt::AlignRight);
    addText(base, QStringLiteral("vat"), QRectF(42, 5, 15, 6), QStringLiteral("ภาษี"));
    const auto with = [&](const std::function<void(Page &)> &add) {
        Page p = base;
        add(p);
        return p;
    };
    const auto shape = [](Page &p, PageItem::Kind kind, const QRectF &r) {
        PageItem it;
        it.kind = kind;
        it.itemName = QStringLiteral("shape");
        it.rect = r;
        if (kind == PageItem::Image) {
            it.image = QImage(8, 8, QImage::Format_RGB32);
            it.image.fill(Qt::gray);
        }
        p.items.append(it);
    };
    QTest::newRow("clear of each other") << base << PrintCheck{} << QStringList{};
    QTest::newRow("over each other") << with([](Page &p) {
        addText(p, QStringLiteral("code"), QRectF(20, 5, 20, 6), QStringLiteral("P0001-885"));
    }) << PrintCheck{} << QStringList{QStringLiteral("amount \"28,580.30\" over code \"P0001-885\"")};
    const Page touching = with([](Page &p) { p.items[1].rect.moveLeft(35.3); });
    QTest::newRow("run together") << touching << PrintCheck{}
                                  << QStringList{QStringLiteral("amount \"28,580.30\" run together with vat \"ภาษี\"")};
    QTest::newRow("named to read as one")
        << touching << PrintCheck{.mayTouch = {QStringLiteral("vat|amount")}} << QStringList{};
    QTest::newRow("a rate and its per-cent sign") << with([](Page &p) {
        p.items[1].text = QStringLiteral("%");
        p.items[1].rect.moveLeft(35.3);
    }) << PrintCheck{} << QStringList{};
    QTest::newRow("crossed by a line") << with([&](Page &p) {
        shape(p, PageItem::Line, QRectF(QPointF(2, 8), QPointF(60, 8)));
    }) << PrintCheck{}
                                       << QStringList{QStringLiteral("amount \"28,580.30\" crossed by shape"),
                                                      QStringLiteral("vat \"ภาษี\" crossed by shape")};
    QTest::newRow("crossed by a frame's side")
        << with([&](Page &p) { shape(p, PageItem::Box, QRectF(45, 2, 30, 12)); }) << PrintCheck{}
        << QStringList{QStringLiteral("vat \"ภาษี\" crossed by shape")};
    QTest::newRow("under a picture") << with([&](Page &p) { shape(p, PageItem::Image, QRectF(30, 2, 10, 10)); })
                                     << PrintCheck{}
                                     << QStringList{QStringLiteral("amount \"28,580.30\" crossed by shape")};
    QTest::newRow("beyond the paper") << with([](Page &p) {
        addText(p, QStringLiteral("tel"), QRectF(66, 28, 20, 6), QStringLiteral("053-111111"));
    }) << PrintCheck{} << QStringList{QStringLiteral("tel \"053-111111\" beyond the paper")};
    // A wrapped text draws the lines it was broken into, as they are: one wider than the field
    // runs out of it, more than the field holds run below it.
    const auto wrapped = [](Page &p, const QStringList &lines) {
        addText(p, QStringLiteral("name"), QRectF(5, 20, 25, 6), lines.join(u' '));
        PageItem &it = p.items.last();
        it.wordWrap = true;
        it.lines = lines;
        it.linePitchMm = 5.5;
    };
    QTest::newRow("out of its field") << with([&](Page &p) {
        wrapped(p, {QStringLiteral("ผงซักฟอกสูตรเข้มข้นกลิ่นซากุระ")});
    }) << PrintCheck{} << QStringList{QStringLiteral("name \"ผงซักฟอกสูตรเข้มข้นกลิ่นซากุระ\" out of its field")};
    QTest::newRow("below its field") << with([&](Page &p) {
        wrapped(p, {QStringLiteral("ผงซักฟอก"), QStringLiteral("ถุงเติม")});
    }) << PrintCheck{} << QStringList{QStringLiteral("name \"ถุงเติม\" below its field")};
    QTest::newRow("out of the printed column") << base << PrintCheck{.columnLeft = 3, .columnRight = 40}
                                               << QStringList{QStringLiteral("vat \"ภาษี\" out of the printed column")};
}

void TestPrintedExtents::problemsFound()
{
    QFETCH(Page, page);
    QFETCH(PrintCheck, check);
    QFETCH(QStringList, expected);
    PageList pl;
    pl.pages << page;
    const QStringList found = printedTextProblems(pl, check);
    const QString all = found.join(u'\n');
    QCOMPARE(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(found[i].contains(expected[i]), qPrintable(all));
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
    const QString row = QStringLiteral("%1 %2 %3").arg(form).arg(lines).arg(language == u'1' ? "en" : "th");
    if (const Pending *open = pending(form, row))
        QEXPECT_FAIL(QTest::currentDataTag(), open->why, Continue);
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 on %2 page(s):\n").arg(form).arg(pl.pageCount()) + problems.join(u'\n')));
}

QTEST_MAIN(TestPrintedExtents)
#include "tst_printedextents.moc"
