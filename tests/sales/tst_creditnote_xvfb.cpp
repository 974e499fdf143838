// The credit-note window on a real X server at the shop's screen size, a credit note typed by
// keyboard: nothing is cut off on the main page or on the line panel, and what the user typed is
// what the window shows and stores. TANDORO_SHOT_DIR keeps the pictures.

#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "helper_salesfixture.h"
#include "sales/ccreditnote1.h"
#include "support/builders.h"
#include "support/layoutcheck.h"
#include "support/namedchild.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

// Types a credit note into the window once per language row and compares what is shown and stored
// with the keys that were sent. A sale of five pieces is seeded first, and the header is filled
// before the line panel opens, because the panel credits that sale on the new credit note. Layout
// problems of the panel and of the main page go into one list, which is asserted after both
// pictures are taken. The last check reads the stored line back from the database.
class TestCreditNoteXvfb : public QObject
{
    Q_OBJECT
private slots:
    void typedCreditNote_data();
    void typedCreditNote();
};

namespace
{
// keyClicks adds to what the field already holds, so a field with content has to be selected
// beforehand. Return then ends the entry.
void keys(QWidget *target, const QString &ascii)
{
    target->setFocus();
    QTest::keyClicks(target, ascii);
    QTest::keyClick(target, Qt::Key_Return);
}
} // namespace

void TestCreditNoteXvfb::typedCreditNote_data()
{
    addLanguageRows();
}

void TestCreditNoteXvfb::typedCreditNote()
{
    QFETCH(QString, language);
    signIn();
    UiLanguage = language;
    CanEditSale = true;
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    const QSqlDatabase db = t.db();
    QVERIFY(SalesFixture::seed(db));
    QVERIFY(Build::addProduct(db, Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("0"),
                                                       {"100", "0", "0", "0", "0"})));
    QVERIFY(Build::saleWithLines(db, {.no = "IVAA2000001", .kind = 2, .custNo = "00012"},
                                 {{.code = "P1",
                                   .name = "น้ำดื่มขวดใหญ่",
                                   .qty = "5",
                                   .unit = "ขวด",
                                   .price = "100",
                                   .discount = "0",
                                   .amount = "500",
                                   .attrib = ""}}));
    // The series stands at the seeded sale, so the credit note has to come out as the next number,
    // IVAA2000002.
    QVERIFY(DocumentNumbering::store(db, 0, QStringLiteral("IVAA2000001")));
    useDatabase(t);
    ScriptedPrompt prompt;
    auto *f = new Tcreditnote1;
    f->resize(1366, 768 - 60);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));

    QTest::mouseClick(w<QPushButton>(f, "SpeedButton1"), Qt::LeftButton);
    keys(w<QLineEdit>(f, "Edit2"), QStringLiteral("00012"));
    QLineEdit *date = w<QLineEdit>(f, "DBEdit1");
    date->selectAll();
    keys(date, QStringLiteral("15/01/2568"));
    if (language == QLatin1String("1")) {
        // The customer's stored term is Thai; an English screen takes the English one.
        auto *term = w<QComboBox>(f, "ComboBox1");
        term->lineEdit()->selectAll();
        keys(term->lineEdit(), QStringLiteral("30 D."));
    }
    auto *sales = w<QComboBox>(f, "ComboBox3");
    sales->setCurrentIndex(0); // the one salesperson, picked from the list
    keys(w<QLineEdit>(f, "DBEdit3"), QStringLiteral("RET-0001"));
    QTest::mouseClick(w<QPushButton>(f, "SpeedButton8"), Qt::LeftButton);
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("IVAA2000002"));

    QTest::mouseClick(w<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    keys(w<QLineEdit>(f, "MaskEdit2"), QStringLiteral("IVAA2000001"));
    QTest::keyClick(w<QPushButton>(f, "Button10"), Qt::Key_Space);
    auto *pick = w<QTableView>(f, "DBGrid3");
    QCOMPARE(pick->model()->rowCount(), 1);
    // A table view takes its mouse events on the viewport, and visualRect gives viewport
    // coordinates, so the click lands in the second column of the first row.
    QTest::mouseClick(pick->viewport(), Qt::LeftButton, {}, pick->visualRect(pick->model()->index(0, 1)).center());
    QLineEdit *credited = w<QLineEdit>(f, "Edit15");
    credited->selectAll();
    QTest::keyClicks(credited, QStringLiteral("2"));
    saveScreenshot(f, QStringLiteral("creditnote_panel_") + language);
    // Measured while the panel is open, since a successful save hides it. The 2 is typed but not
    // yet ended with Return.
    QStringList problems = controlProblems(w<QWidget>(f, "Panel8"), f);
    QTest::keyClick(credited, Qt::Key_Return);
    QTest::keyClick(w<QPushButton>(f, "Button2"), Qt::Key_Space);
    // If the panel stays open, the failure text lists the prompts that came up.
    QVERIFY2(!w<QWidget>(f, "Panel8")->isVisible(), qPrintable(prompt.messages().join(u'|')));
    // Two pieces at 100 make 200, VAT at 7 % adds 14, and the total of 214 is shown negative.
    QCOMPARE(w<QLabel>(f, "Panel3")->text(), QStringLiteral("-214.00"));
    saveScreenshot(f, QStringLiteral("creditnote_main_") + language);
    problems << controlProblems(f, f);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // The user types a positive 2, but the line is stored as -2.
    QCOMPARE(Build::scalar(db, QStringLiteral("select pro_qty from invoice1 where inv_no = 'IVAA2000002'")).toDouble(),
             -2.0);
    f->close();
}

QTEST_MAIN(TestCreditNoteXvfb)
#include "tst_creditnote_xvfb.moc"
