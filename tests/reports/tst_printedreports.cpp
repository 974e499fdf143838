// Report printouts on a long Thai document, judged on the text as it is drawn: no two texts
// over each other or run together, no text struck through by a rule, nothing beyond the paper.

#include "core/clock.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "coreui/thaidateedit.h"
#include "coreui/windowkit.h"
#include "helper_reporttest.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/cBest_Buy.h"
#include "reports/cPoint.h"
#include "reports/c_sTax.h"
#include "reports/crbuy_sale_lod.h"
#include "reports/crepcust.h"
#include "reports/registerforms.h"
#include "support/longdocument.h"
#include "support/printcheck.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>

namespace
{

// One printout: make the window, fill its boxes, run it and press its print button.
struct Printout {
    // Becomes part of the row's tag and, through the tag, of the name of a kept PDF.
    const char *name;
    // Leaves the window open with its report run and appends the print buttons without clicking
    // them. The caller owns the returned window and does the clicking. It relies on the shared
    // variables, the database and the form registry being set up beforehand.
    std::function<QWidget *(QList<QPushButton *> &print)> open;
};

// The whole month holds the stored date 05/03/2568, which is 5 March 2025 (2568 - 543 = 2025).
void pickMarch(ThaiDateEdit *from, ThaiDateEdit *to)
{
    from->setDate(QDate(2025, 3, 1));
    to->setDate(QDate(2025, 3, 31));
}

// Built once and kept in a fixed order, because the data rows carry only an index into this list
// and the test looks the entry up again by it.
const QList<Printout> &printouts()
{
    static const QList<Printout> p = {
        {"TsTax output",
         [](QList<QPushButton *> &print) {
             // Assigned here, not earlier, because the test resets the shared variables just
             // before it calls this function. It precedes the constructor so that the window can
             // already see it while it is being built.
             VatReportSide = 1;
             auto *w = new TsTax;
             w->show();
             w->ComboBox1->setCurrentText(QStringLiteral("03"));
             // The year is entered in the Buddhist era: 2568 is 2025, the year of the fixed clock
             // and of the stored documents.
             w->ComboBox2->setCurrentText(QStringLiteral("2568"));
             w->SpeedButton2->click();
             print << w->BitBtn4;
             return w;
         }},
        {"TsTax input",
         [](QList<QPushButton *> &print) {
             VatReportSide = 0;
             auto *w = new TsTax;
             w->show();
             w->ComboBox1->setCurrentText(QStringLiteral("03"));
             w->ComboBox2->setCurrentText(QStringLiteral("2568"));
             w->SpeedButton2->click();
             print << w->BitBtn4;
             return w;
         }},
        {"Trepcust",
         [](QList<QPushButton *> &print) {
             auto *w = new Trepcust;
             w->show();
             w->RadioGroup1->button(1)->click();
             w->Edit1->setText(QStringLiteral("บริษัท"));
             w->SpeedButton3->click();
             print << w->SpeedButton1;
             return w;
         }},
        {"Trepsupply",
         [](QList<QPushButton *> &print) {
             auto *w = new Trepsupply;
             w->show();
             w->RadioGroup1->button(1)->click();
             w->Edit1->setText(QStringLiteral("บริษัท"));
             w->SpeedButton3->click();
             print << w->SpeedButton1;
             return w;
         }},
        {"TBest_Buy sale",
         [](QList<QPushButton *> &print) {
             BestKind = 1;
             auto *w = new TBest_Buy;
             w->show();
             pickMarch(w->Picker1, w->Picker2);
             w->SpeedButton3->click();
             print << w->SpeedButton1;
             return w;
         }},
        {"TBest_Buy buy",
         [](QList<QPushButton *> &print) {
             BestKind = 0;
             auto *w = new TBest_Buy;
             w->show();
             pickMarch(w->Picker1, w->Picker2);
             w->SpeedButton3->click();
             print << w->SpeedButton1;
             return w;
         }},
        {"TPoint",
         [](QList<QPushButton *> &print) {
             auto *w = new TPoint;
             w->show();
             // No range to choose and no run button here: the print button is taken as soon as the
             // window is shown.
             print << w->SpeedButton1;
             return w;
         }},
        {"Trbuy_sale_lod sale",
         [](QList<QPushButton *> &print) {
             ReportBuyOrSale = QStringLiteral("1");
             // This form comes from the registry by name, so registerReportForms must have run
             // before this point.
             auto *w =
                 qobject_cast<Trbuy_sale_lod *>(FormRegistry::instance().create(QStringLiteral("Trbuy_sale_lod")));
             w->show();
             pickMarch(w->beginPicker(), w->endPicker());
             w->runButton()->click();
             // Buttons are numbered from 1 and the first null ends the loop, so one window can
             // give several printouts.
             for (int n = 1; w->reportButton(n); ++n)
                 print << w->reportButton(n);
             return w;
         }},
        {"Trbuy_sale_lod buy",
         [](QList<QPushButton *> &print) {
             ReportBuyOrSale = QStringLiteral("0");
             auto *w =
                 qobject_cast<Trbuy_sale_lod *>(FormRegistry::instance().create(QStringLiteral("Trbuy_sale_lod")));
             w->show();
             pickMarch(w->beginPicker(), w->endPicker());
             w->runButton()->click();
             for (int n = 1; w->reportButton(n); ++n)
                 print << w->reportButton(n);
             return w;
         }},
    };
    return p;
}

} // namespace

class TestPrintedReports : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row, not once for the class. The fixed day, 20 March 2025, lies after
    // the documents' date and inside the month being reported.
    void init() { Clock::setFixed(QDateTime(QDate(2025, 3, 20), QTime(10, 0))); }
    // Also runs when a row fails, since a failed QVERIFY only returns from the test function.
    void cleanup() { endReportTest(); }
    void everyPrintout_data();
    void everyPrintout();
};

// Crosses each backend with the nine printouts and two languages, so 18 rows per backend.
void TestPrintedReports::everyPrintout_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    for (const QString &b : TestDb::backends())
        for (int i = 0; i < printouts().size(); ++i)
            for (const char *lang : {"0", "1"})
                QTest::addRow("%s: %s %s", qPrintable(b), printouts()[i].name, lang[0] == '1' ? "en" : "th")
                    << b << i << QString(lang);
}

// Stores the data, points the shared variables at it, opens the window, prints, and only then
// judges the captured pages.
void TestPrintedReports::everyPrintout()
{
    QFETCH(QString, backend);
    QFETCH(int, index);
    QFETCH(QString, language);
    TANDORO_OPEN_DB(t, backend);
    LongFigures f;
    QVERIFY(LongShopAndParties(t));
    QVERIFY(StoreLongDocument(t, LongLines(45, &f), f));
    // the products of the lines, below their reorder points
    QVERIFY(t.exec(QStringLiteral("insert into product (pro_no, pro_name, pro_unit, pro_total, pro_rorder) select "
                                  "distinct pro_no, pro_name, pro_unit, 1, 20 from invoice1")));
    // the goods receipt under a receipt number of the VAT series
    QVERIFY(t.exec(QStringLiteral("update order0 set inv_no = 'RCAA4000123', inv_date = '05/03/2568', total = "
                                  "587346.43, tax = 41114.25")));
    // The same number as just put on order0, so that the receipt's lines still match their header.
    QVERIFY(t.exec(QStringLiteral("update order1 set inv_no = 'RCAA4000123'")));
    // the lines carry their document's date and amount, as a saved document's lines do
    for (const char *lines : {"invoice1", "order1"})
        QVERIFY(
            t.exec(QStringLiteral("update %1 set inv_date = '05/03/2568', total = price").arg(QLatin1String(lines))));
    // Must come before the assignments below, which it would otherwise undo.
    ResetSharedVariables();
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    AppFolder = t.folder() + QLatin1Char('/');
    UiLanguage = language;
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;
    // Every row runs this in the same process, so the registry is emptied before it is filled
    // again.
    FormRegistry::instance().clear();
    registerReportForms();
    QList<PageList> shown;
    // Collects the pages of each report in the order of printing. It holds a reference to shown,
    // so it may be called only while this function is running.
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    QList<QPushButton *> print;
    // Deletes the window on every way out, including a failed check. The buttons in print belong
    // to it and are not deleted separately.
    std::unique_ptr<QWidget> w(printouts()[index].open(print));
    QVERIFY(w);
    QVERIFY(!print.isEmpty());
    for (QPushButton *b : print) {
        // If the report did not run, the messages gathered by the prompt become the failure text.
        QVERIFY2(b->isEnabled(), qPrintable(prompt.messages().join(u'\n')));
        b->click();
    }
    // One output per click, so a button that prints nothing cannot pass unnoticed, and printout i
    // + 1 below is the button in that place.
    QCOMPARE(shown.size(), print.size());
    QStringList problems;
    for (int i = 0; i < shown.size(); ++i) {
        QVERIFY(shown[i].pageCount() > 0);
        // One page with 5 items fails and one with 6 passes; with two or more pages the items are
        // not counted.
        QVERIFY2(shown[i].pageCount() > 1 || shown[i].pages.first().items.size() > 5, "an empty printout");
        // When the variable names a folder, the pages are kept there as PDF, before they are
        // judged, so a failing printout can be looked at. A tag "x: TPoint th" gives
        // x_TPoint_th_1.pdf.
        const QByteArray keep = qgetenv("TANDORO_EXTENTS_OUT");
        if (!keep.isEmpty())
            reportoutput::writePdf(shown[i],
                                   QString::fromLocal8Bit(keep) + u'/' +
                                       QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u':') +
                                       QStringLiteral("_%1.pdf").arg(i + 1));
        // Problems are gathered over all printouts and reported together at the end, so the first
        // bad one does not hide the rest.
        for (const QString &p : printedTextProblems(shown[i]))
            problems << QStringLiteral("printout %1, %2").arg(i + 1).arg(p);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestPrintedReports)
#include "tst_printedreports.moc"
