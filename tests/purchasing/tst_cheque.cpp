// The cheque writer: amounts it refuses, and how each choice lays the cheque out, upright and
// sideways, with the margins of the settings row.

#include "core/clock.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "coreui/windowkit.h"
#include "purchasing/cprn_cheque.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// What the preview hook last received, plus how often it was called. The pages are kept by value
// so they can be examined after the click has returned.
struct Laid {
    QString name;
    PageList pages;
    int calls = 0;
};

// Gives the rectangle of the first hit, in millimetres from the page edge. An item that was not
// printed gives a null rectangle, so it reads as position 0 and fails the position checks instead
// of crashing.
QRectF at(const PageList &pages, const QString &item)
{
    const QList<TextHit> hits = pages.findItem(item);
    return hits.isEmpty() ? QRectF() : hits.first().rect;
}
} // namespace

class TestCheque : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row, also when a check stopped the test early. The hooks capture a
    // local variable by reference, so one left installed would write to a dead variable at the
    // next preview.
    void cleanup()
    {
        Clock::setFixed({});
        Tprn_cheque::setPreviewHook({});
    }
    void refused_data();
    void refused();
    void layout_data();
    void layout();
    void openingChoices_data();
    void openingChoices();
    void pdf();
};

// The range is judged after rounding to two decimals: 0.004 becomes 0.00 and 999999999.995 becomes
// 1,000,000,000.00, so both get the range message. A minus sign counts as a character that is no
// digit, so -5 gets the digits-only message.
void TestCheque::refused_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("จำนวนเงินบนเช็คต้องมากกว่า 0 และไม่เกิน 999,999,999.99 บาท");
    const QString plain = QStringLiteral("จำนวนเงินต้องเป็นตัวเลขเท่านั้น ไม่ต้องใส่ลูกน้ำ");
    QTest::newRow("zero") << "0" << true << range;
    QTest::newRow("rounds to zero") << "0.004" << true << range;
    QTest::newRow("negative") << "-5" << true << plain;
    QTest::newRow("above the range") << "1000000000" << true << range;
    QTest::newRow("rounds above the range") << "999999999.995" << true << range;
    QTest::newRow("comma") << "12,5" << true << plain;
    // The amount box takes no commas at all, not even between thousands; nor blanks inside.
    QTest::newRow("thousands grouped") << "1,250.50" << true << plain;
    QTest::newRow("blank inside") << "1 5" << true << plain;
    QTest::newRow("letters") << "12a" << true << plain;
    QTest::newRow("empty") << "" << true << plain;
    QTest::newRow("top of the range") << "999999999.99" << false << "";
    QTest::newRow("a satang") << "0.01" << false << "";
}

void TestCheque::refused()
{
    QFETCH(QString, amount);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    ResetSharedVariables();
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    const auto why = ChequeLayout::refusal(amount);
    QCOMPARE(why.has_value(), refused);
    if (refused)
        QCOMPARE(*why, message);
    // In the window: the message and no preview of either layout.
    ScriptedPrompt prompt;
    Tprn_cheque w;
    Laid laid;
    // The old count is read on the right before the assignment replaces the struct, so calls grows
    // by one with each preview.
    Tprn_cheque::setPreviewHook([&](const QString &name, ReportForm &r) { laid = {name, r.pages(), laid.calls + 1}; });
    w.Edit2->setText(amount);
    // Drops whatever was said while the window opened and the amount was set, so that only the two
    // clicks are judged.
    prompt.clear();
    w.Button2->click();
    w.Button3->click();
    // One click per layout: an accepted amount gives two previews and no message, a refused one
    // gives no preview and the same message twice.
    QCOMPARE(laid.calls, refused ? 0 : 2);
    const QStringList expected = refused ? QStringList{message, message} : QStringList{};
    QCOMPARE(prompt.messages(), expected);
}

void TestCheque::layout_data()
{
    QTest::addColumn<bool>("sideways");
    // crossing, strike, high and dateForm are the item indexes of RadioGroup1 to RadioGroup4.
    // dateForm 0 prints the date as one text, 1 prints one digit per box.
    QTest::addColumn<int>("crossing");
    QTest::addColumn<int>("strike");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("dateForm");
    QTest::addColumn<QString>("crossText");
    QTest::addColumn<double>("strikeTop"); // mm below the top margin; -1 when not printed
    for (bool s : {false, true}) {
        const QByteArray n = s ? "sideways " : "upright ";
        QTest::newRow(n + "no crossing, no strike") << s << 0 << 0 << 0 << 0 << "" << -1.0;
        QTest::newRow(n + "two lines only") << s << 1 << 1 << 0 << 1 << "" << (s ? 19.8 : 21.2);
        // The high choice moves the strike text up: from 21.2 to 17.7 mm upright and from 19.8 to
        // 16.9 mm sideways. The last row sets high without strike, and then nothing may be
        // printed.
        QTest::newRow(n + "&CO, strike high") << s << 2 << 1 << 1 << 0 << "&CO" << (s ? 16.9 : 17.7);
        QTest::newRow(n + "payee only") << s << 3 << 0 << 1 << 1 << "A/C PAYEE ONLY" << -1.0;
    }
}

void TestCheque::layout()
{
    QFETCH(bool, sideways);
    QFETCH(int, crossing);
    QFETCH(int, strike);
    QFETCH(int, high);
    QFETCH(int, dateForm);
    QFETCH(QString, crossText);
    QFETCH(double, strikeTop);
    ResetSharedVariables();
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    // The two margins differ, so a layout that swapped top and left would fail the position
    // checks.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set prn_c_top = 3, prn_c_left = 7")));
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    // Fixed before the window is built, so that the cheque date is 5 March 2024, which is
    // 05/03/2567 in the Buddhist calendar (2024 + 543).
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    ScriptedPrompt prompt;
    Tprn_cheque w;
    w.Edit1->setText(QStringLiteral("ร้านผู้รับเงิน"));
    w.Edit2->setText(QStringLiteral("1000000"));
    w.RadioGroup1->setItemIndex(crossing);
    w.RadioGroup2->setItemIndex(strike);
    w.RadioGroup3->setItemIndex(high);
    w.RadioGroup4->setItemIndex(dateForm);
    Laid laid;
    Tprn_cheque::setPreviewHook([&](const QString &name, ReportForm &r) { laid = {name, r.pages(), laid.calls + 1}; });
    (sideways ? w.Button3 : w.Button2)->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'|')));
    QCOMPARE(laid.name, sideways ? QStringLiteral("QuickRep2") : QStringLiteral("QuickRep1"));
    const PageList &p = laid.pages;
    QCOMPARE(p.pageCount(), 1);
    // Sizes are compared in whole tenths of a millimetre, which keeps floating point noise out:
    // 225.3 mm upright, 225.4 mm sideways.
    QCOMPARE(qRound(p.pages.first().sizeMm.width() * 10), sideways ? 2254 : 2253);
    const QStringList texts = p.texts(0);
    QVERIFY(texts.contains(QStringLiteral("***1,000,000.00***")));
    QVERIFY(texts.contains(QStringLiteral("หนึ่งล้าน บาทถ้วน")));
    QVERIFY(texts.contains(QStringLiteral("ร้านผู้รับเงิน")));
    // Everything measured from the settings row's cheque margins.
    QCOMPARE(qRound(at(p, QStringLiteral("QRLabelPayee")).left() * 10), 270 + 70);
    QCOMPARE(qRound(at(p, QStringLiteral("QRLabelPayee")).top() * 10), 191 + 30);
    // Crossing: the two lines for items 1-3, a text only for 2 and 3.
    QCOMPARE(p.findItem(QStringLiteral("QRShapeCrossTop")).size() +
                 p.findItem(QStringLiteral("QRShapeCrossBottom")).size(),
             crossing >= 1 ? 2 : 0);
    const QList<TextHit> cross = p.findItem(QStringLiteral("QRLabelCross"));
    QCOMPARE(cross.isEmpty() ? QString() : cross.first().item->text, crossText);
    const QList<TextHit> strikeHit = p.findItem(QStringLiteral("QRLabelStrike"));
    // The rectangle is measured from the page edge, so the top margin of 3 is taken off first: a
    // strike at 24.2 mm gives 21.2.
    QCOMPARE(strikeHit.isEmpty() ? -1.0 : qRound((strikeHit.first().rect.top() - 3) * 10) / 10.0, strikeTop);
    // Both date forms carry the Buddhist year: the text, or one digit per box.
    if (dateForm == 0) {
        QVERIFY(texts.contains(QStringLiteral("05/03/2567")));
        QCOMPARE(qRound(at(p, QStringLiteral("QRLabelDate")).left() * 10), 1349 + 70);
        QVERIFY(p.findItem(QStringLiteral("QRLabelDate1")).isEmpty());
    } else {
        QVERIFY(!texts.contains(QStringLiteral("05/03/2567")));
        QString digits;
        // Boxes 1 to 8 joined in order must read day, month and year without separators: 05, 03,
        // 2567.
        for (int i = 1; i <= 8; ++i)
            digits += p.findItem(QStringLiteral("QRLabelDate%1").arg(i)).value(0).item->text;
        QCOMPARE(digits, QStringLiteral("05032567"));
    }
}

// The choices list the radio groups in order from 1 to 4. Language "1" changes the choices, the
// words and the title; "2" opens just like "0".
void TestCheque::openingChoices_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("title");
    QTest::newRow("Thai") << "0" << QList<int>{0, 0, 0, 0} << "ศูนย์บาทถ้วน"
                          << " พิมพ์เช็ค";
    QTest::newRow("Lao keeps Thai words") << "2" << QList<int>{0, 0, 0, 0} << "ศูนย์บาทถ้วน"
                                          << " พิมพ์เช็ค";
    QTest::newRow("English") << "1" << QList<int>{0, 1, 1, 1} << "0 Baht only"
                             << " Print Cheque";
}

void TestCheque::openingChoices()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, choices);
    ResetSharedVariables();
    // Set before the window is built, because the checks look at what it chose while opening.
    UiLanguage = language;
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    Tprn_cheque w;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{w.RadioGroup1->itemIndex(), w.RadioGroup2->itemIndex(), w.RadioGroup3->itemIndex(),
                         w.RadioGroup4->itemIndex()}),
             choices);
    QCOMPARE(w.Edit2->text(), QStringLiteral("0"));
    QTEST(w.Label4->text(), "words");
    QTEST(w.windowTitle(), "title");
    w.Edit2->setText(QStringLiteral("21"));
    // The window is not shown, so focus never leaves the box; the exit handler is called by hand
    // to bring the words up to date.
    w.Edit2Exit();
    // The comparison is exact, leading and trailing spaces included. The English words use "Only"
    // here but "only" in the opening text.
    QCOMPARE(w.Label4->text(), language == QLatin1String("1") ? QStringLiteral(" twenty-one Baht Only ")
                                                              : QStringLiteral(" ยี่สิบเอ็ดบาทถ้วน"));
}

// Both cheques as PDF files (kept in TANDORO_PRINTFORMS_SAMPLE_DIR when it is set).
void TestCheque::pdf()
{
    ResetSharedVariables();
    // The folder is deleted with this object at the end of the test, so the PDFs outlive the run
    // only when the environment variable names another folder.
    QTemporaryDir tmp;
    const QByteArray keep = qgetenv("TANDORO_PRINTFORMS_SAMPLE_DIR");
    const QString dir = keep.isEmpty() ? tmp.path() : QString::fromLocal8Bit(keep);
    const ChequeEntries e{
        QDate(2024, 3, 5), QStringLiteral("บริษัท ผู้รับเงิน จำกัด"), QStringLiteral("12345.50"), 3, 1, 0, 1};
    for (bool sideways : {false, true}) {
        ReportForm r(sideways ? QStringLiteral("QuickRep2") : QStringLiteral("QuickRep1"));
        MemoryDataSet rows;
        // The layout is built straight into the report form, so this test needs no window,
        // database or preview hook.
        ChequeLayout::build(r, rows, sideways, e, 3, 7);
        const QString path = dir + u'/' + r.name() + QStringLiteral("_cheque.pdf");
        QString error;
        QVERIFY2(r.exportPdf(path, &error), qPrintable(error));
        QVERIFY(QFileInfo(path).size() > 1000);
        QCOMPARE(r.pages().pageCount(), 1);
    }
}

QTEST_MAIN(TestCheque)
#include "tst_cheque.moc"
