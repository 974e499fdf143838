// Buy and sale histories: each member's statement, filter, sorts and trimming, the frame's window
// behaviour, layouts and CSV file, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "coreui/thaidateedit.h"
#include "helper_reporttest.h"
#include "helper_salesfixture28.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "reports/crep_history.h"
#include "reports/history.h"
#include "reports/registerforms.h"
#include "reports/reportsql.h"
#include "support/printcheck.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

// Lets a HistoryKind travel through QVariant, which the typed data column and QFETCH rely on. It
// has to stand outside the unnamed namespace and before the first use of the type there.
Q_DECLARE_METATYPE(HistoryKind)

namespace
{

// Takes a Gregorian date, while the fixture texts use the Thai year: g(2024, 2, 1) is
// "01/02/2567".
QDate g(int y, int m, int d)
{
    return QDate(y, m, d);
}

// The VAT-registered shop these reports are read for.
const ReportSession Shop{.haveVat = QStringLiteral("1")};

// Looks the field up by name, so the expected lists do not depend on column positions. Money cells
// are written without padding zeros (224.5, not 224.50), other cells as their text.
QStringList column(const ResultTable &t, const char *field)
{
    QStringList out;
    const int c = t.fieldIndex(QLatin1String(field));
    for (int r = 0; r < t.rowCount(); ++r)
        out << (t.at(r, c).metaType() == QMetaType::fromType<Money>() ? t.money(r, c).toPlainText() : t.text(r, c));
    return out;
}

QString firstText(const PageList &pages, const QString &item)
{
    const QList<TextHit> hits = pages.findItem(item);
    return hits.isEmpty() ? QStringLiteral("<none>") : hits.first().item->text;
}

// Builds a window through the form registry, the way its key finds it. The registry is cleared
// first so that opening a second window does not register the forms twice. The dates go in after
// activation, so February is what the next run reads. If the key yields another class the pointer
// is empty. The caller owns the window.
template <class W> std::unique_ptr<W> open(const QString &key)
{
    FormRegistry::instance().clear();
    registerReportForms();
    std::unique_ptr<W> w(qobject_cast<W *>(FormRegistry::instance().create(key)));
    if (w) {
        w->show();
        w->ensureActivated();
        w->Picker1()->setDate(g(2024, 2, 1));
        w->Picker2()->setDate(g(2024, 2, 29));
    }
    return w;
}

// Does nothing unless the variable names a folder. A failed check in here marks the test as failed
// but returns from this helper alone, so the caller goes on.
void keepPdf(ReportForm &r, const QString &name)
{
    const QString dir = qEnvironmentVariable("TANDORO_KEEP_PDF_DIR");
    if (dir.isEmpty())
        return;
    QString error;
    QVERIFY2(r.exportPdf(QDir(dir).filePath(name), &error), qPrintable(error));
}

} // namespace

// members() compares History::run() with expected lists for the five history kinds on each
// backend. The tests after it drive the windows built on that run: running, failing, picking a
// party, saving CSV and printing. Most of those use SQLite, as they concern the window and not the
// statement; printoutsHoldTheirFields() goes through the backends again. init() pins the clock,
// and endReportTest() removes the hook and the fault that a test may leave set.
class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void init() { Clock::setFixed(QDateTime(g(2024, 2, 20), QTime(9, 30))); }
    void cleanup() { endReportTest(); }
    void members_data();
    void members();
    void cancelledRunIsEmpty();
    void twoWindowsAndTheCsvSide();
    void windowRunsAndFails();
    void productPickList();
    void groupPickLists();
    void productGroupLayouts();
    void layoutsOfTheMembers();
    void printoutsHoldTheirFields_data();
    void printoutsHoldTheirFields();
    void statementsUseTheDateIndexes();
};

// "docs" holds the receipt or bill number of each line in the expected order, so it checks the
// sort too. All February purchases give 10 + 5 + 4 + 2 = 21 pieces and 107 + 53.5 + 40 + 24 =
// 224.5. The fixture lines carry no date of their own; the header supplies it. The supplier and
// customer group rows pass the opposite side on purpose: they list purchases and sales whatever
// the side says.
void TestHistory::members_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<HistoryKind>("kind");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("office");
    QTest::addColumn<bool>("one");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QStringList>("docs");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("amount");
    using K = HistoryKind;
    for (const QString &b : TestDb::backends()) {
        // Hands back a pointer because a lambda with a deduced return type would drop the
        // reference from newRow() and return a copy; the values would then not reach the test's
        // own row.
        auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + QString::fromUtf8(name)));
        };
        // Received purchase lines only; the line not yet received is left out.
        *row("name, purchases") << b << K::PartyName << 0 << "" << false << "" << 0
                                << QStringList{"RCAA4000001", "RCAA4000001", "RCAA4000002", "RCAA4000003"} << "21"
                                << "224.5";
        *row("name, one supplier") << b << K::PartyName << 0 << "" << true << "ร้านหนึ่ง" << 0
                                   << QStringList{"RCAA4000001", "RCAA4000001"} << "15"
                                   << "160.5";
        // The party name is compared as typed, not trimmed.
        *row("name, untrimmed") << b << K::PartyName << 0 << "" << true << " ร้านหนึ่ง" << 0 << QStringList{} << "0"
                                << "0";
        *row("name, empty box") << b << K::PartyName << 0 << "" << true << "" << 0 << QStringList{} << "0"
                                << "0";
        *row("name, office") << b << K::PartyName << 0 << "001" << false << "" << 0 << QStringList{"RCAA4000002"} << "4"
                             << "40";
        // Sales by quantity, then customer name; the line of stk_post 0 is left out.
        *row("name, sales by quantity") << b << K::PartyName << 1 << "" << false << "" << 1
                                        << QStringList{"IVAA2000002", "IVAA2000005", "IVAA2000001",
                                                       "IVAA2000001", "IVAA2000003", "IVAA1000001"}
                                        << "9"
                                        << "261.96";
        *row("name, purchases by staff") << b << K::PartyName << 0 << "" << false << "" << 3
                                         << QStringList{"RCAA4000002", "RCAA4000001", "RCAA4000001", "RCAA4000003"}
                                         << "21"
                                         << "224.5";
        // Product name trimmed.
        *row("product, one") << b << K::ProductName << 1 << "" << true << " น้ำปลา " << 0
                             << QStringList{"IVAA1000001", "IVAA2000001", "IVAA2000002"} << "5"
                             << "147.7";
        *row("product, by price") << b << K::ProductName << 0 << "" << false << "" << 2
                                  << QStringList{"RCAA4000003", "RCAA4000002", "RCAA4000001", "RCAA4000001"} << "21"
                                  << "224.5";
        // A supplier missing from its register is not listed; the group is trimmed.
        *row("supplier group, all") << b << K::SupplierGroup << 1 << "" << false << "" << 0
                                    << QStringList{"RCAA4000001", "RCAA4000001", "RCAA4000003"} << "17"
                                    << "184.5";
        *row("supplier group, one") << b << K::SupplierGroup << 0 << "" << true << " G1 " << 0
                                    << QStringList{"RCAA4000001", "RCAA4000001"} << "15"
                                    << "160.5";
        *row("customer group, one") << b << K::CustomerGroup << 0 << "" << true << "B" << 0
                                    << QStringList{"IVAA2000002", "IVAA2000005"} << "2"
                                    << "16.05";
        *row("customer group, by group") << b << K::CustomerGroup << 1 << "" << false << "" << 3
                                         << QStringList{"IVAA1000001", "IVAA2000001", "IVAA2000001",
                                                        "IVAA2000003", "IVAA2000002", "IVAA2000005"}
                                         << "9"
                                         << "261.96";
        *row("product group, one") << b << K::ProductGroup << 1 << "" << true << " F " << 0
                                   << QStringList{"IVAA1000001", "IVAA2000001", "IVAA2000002"} << "5"
                                   << "147.7";
        // Sales by group, then product; purchases by product only.
        *row("product group, sales by product")
            << b << K::ProductGroup << 1 << "" << false << "" << 3
            << QStringList{"IVAA2000005", "IVAA2000001", "IVAA2000002", "IVAA1000001", "IVAA2000001", "IVAA2000003"}
            << "9"
            << "261.96";
        *row("product group, purchases by product")
            << b << K::ProductGroup << 0 << "" << false << "" << 3
            << QStringList{"RCAA4000001", "RCAA4000002", "RCAA4000003", "RCAA4000001"} << "21"
            << "224.5";
        // An empty group in the one-group mode: products without a group.
        *row("product group, empty") << b << K::ProductGroup << 1 << "" << true << "" << 0 << QStringList{"IVAA2000005"}
                                     << "1"
                                     << "5.35";
    }
}

void TestHistory::members()
{
    QFETCH(QString, backend);
    QFETCH(HistoryKind, kind);
    QFETCH(int, side);
    QFETCH(QString, office);
    QFETCH(bool, one);
    QFETCH(QString, text);
    QFETCH(int, sort);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QString::fromUtf8(kSalesShop)), qPrintable(t.errorText()));
    // An empty office stands for all offices. The last three values are the one-party switch, the
    // text to look for and the sort.
    HistoryParams p{kind, side, g(2024, 2, 1), g(2024, 2, 29), BranchFilterValue(office), one, text, sort};
    ResultTable rows;
    HistoryTotals totals;
    QString error;
    QVERIFY2(History::run(t.db(), p, rows, totals, {}, &error), qPrintable(error));
    // QTEST compares with the named data column directly, so the expected values need no QFETCH
    // above.
    QTEST(column(rows, "inv_no_1"), "docs");
    QTEST(totals.quantity.toPlainText(), "qty");
    QTEST(totals.amount.toPlainText(), "amount");
    // The result must have exactly the fields that History::fields() names for this kind and side.
    QCOMPARE(rows.fields(), History::fields(kind, side));
    // m_price is the line total.
    QCOMPARE(column(rows, "m_price"), column(rows, "total"));
}

// A cancelled run has to be told apart from a failed one, and it must not leave half a list
// behind. The second run uses the same variables to show that nothing of the first remains.
void TestHistory::cancelledRunIsEmpty()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    QStringList values;
    // Six hundred more lines on one bill make the result long enough for the progress callback to
    // be called a second time.
    for (int i = 0; i < 600; ++i)
        values << QStringLiteral("('IVAA2000003', '000', 'B', 1, 1, 1, 1)");
    QVERIFY(
        t.exec(QStringLiteral("insert into invoice1 (inv_no, of_no, pro_no, pro_qty, price, total, stk_post) values ") +
               values.join(u',')));
    // Office, party and sort are left at their defaults, which list everything.
    HistoryParams p{HistoryKind::PartyName, 1, g(2024, 2, 1), g(2024, 2, 29)};
    ResultTable rows;
    HistoryTotals totals;
    bool cancelled = false;
    int calls = 0;
    // The callback answers true on its first call and false on its second, which stops the run.
    // The return value is false as for an error, and the cancelled flag tells the two apart.
    QVERIFY(!History::run(
        t.db(), p, rows, totals, [&calls](qint64) { return ++calls < 2; }, nullptr, &cancelled));
    QVERIFY(cancelled);
    // Rows read before the stop are thrown away and the totals go back to zero.
    QCOMPARE(rows.rowCount(), 0);
    QCOMPARE(totals.amount, Money());
    QVERIFY(History::run(t.db(), p, rows, totals));
    // The 6 sales lines of the fixture and the 600 added above.
    QCOMPARE(rows.rowCount(), 606);
}

// Two windows of one class are open together, one on purchases and one on sales. Each must keep
// its own side, result and CSV name, and the CSV must follow the rows on screen, not the position
// of the switch.
void TestHistory::twoWindowsAndTheCsvSide()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;
    auto buy = open<Trep_history_na>(QStringLiteral("Trep_history_na"));
    auto sale = open<Trep_history_na>(QStringLiteral("Trep_history_na"));
    QVERIFY(buy && sale);
    QCOMPARE(buy->windowTitle(), QStringLiteral(" ประวัติการซื้อสินค้า (โดยชื่อผู้ขาย)"));
    // The fixture has two offices, and the list holds one entry more.
    QCOMPARE(buy->ComboBox2()->count(), 3);
    sale->sideItem(1)->click();
    QCOMPARE(sale->windowTitle(), QStringLiteral(" ประวัติการขายสินค้า (โดยชื่อลูกค้า)"));
    QCOMPARE(sale->Label8()->text(), QStringLiteral("ลูกค้า  ( คลิ๊กเลือกจากตาราง )"));
    buy->SpeedButton1()->click();
    sale->SpeedButton1()->click();
    // Both runs are done before either result is read, so a result shared between the windows
    // would show here as 6 and 6.
    QCOMPARE(buy->result().rowCount(), 4);
    QCOMPARE(sale->result().rowCount(), 6);
    QCOMPARE(buy->quantityTotal()->text(), QStringLiteral("21.00"));
    QCOMPARE(sale->amountTotal()->text(), QStringLiteral("261.96"));
    QVERIFY(buy->taxLabel()->isHidden());

    // The switch moved after the run: the purchases shown are still saved as the purchases file.
    buy->sideItem(1)->click();
    // Moving the switch alone does not run anything; the four purchases stay.
    QCOMPARE(buy->result().rowCount(), 4);
    QCOMPARE(buy->csvFileName(), QStringLiteral("ประวัติการซื้อโดยชื่อผู้ขาย.csv"));
    prompt.clear();
    buy->Button_CSV()->click();
    const QString path = CsvExportPath(QStringLiteral("ประวัติการซื้อโดยชื่อผู้ขาย.csv"));
    QVERIFY(QFile::exists(path));
    // The sales file must not appear, although the switch already stands on sales.
    QVERIFY(!QFile::exists(CsvExportPath(QStringLiteral("ประวัติการขายโดยชื่อลูกค้า.csv"))));
    QCOMPARE(prompt.messages().last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // readLine() keeps the line end, so both characters are expected here. Columns shown in the
    // grid go out under their captions, the others under their field names.
    QCOMPARE(f.readLine(),
             EncodeCp874(QStringLiteral("'pro_no','ชื่อสินค้า','Lot No. - S/N','สนง.','จำนวน','price','total',"
                                        "'เลขที่ใบสำคัญ','tax_rate','inv_no_1','วันที่','ชื่อลูกค้า','cust_no',"
                                        "'cust_disc','ราคา','อ้างถึง','พนักงาน','TOTAL_1'")) +
                 "\r\n");
    // After the next run the file follows the new side.
    buy->SpeedButton1()->click();
    QCOMPARE(buy->csvFileName(), QStringLiteral("ประวัติการขายโดยชื่อลูกค้า.csv"));
    // The second run of one window has left the other window's rows alone.
    QCOMPARE(sale->result().rowCount(), 6);
}

// Follows one window through a run with no rows, a failing statement, a repeat, and the two ways
// to choose a party: a click on a result row and the pick list. The steps build on each other,
// since a row click needs the rows of the run before it.
void TestHistory::windowRunsAndFails()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    ScriptedPrompt prompt;
    auto w = open<Trep_history_na>(QStringLiteral("Trep_history_na"));
    // The window opens on all parties, so the name box is off. The printing button waits for a
    // result.
    QVERIFY(!w->Edit1()->isEnabled());
    QVERIFY(!w->layoutButton(1)->isEnabled());
    QVERIFY(!w->sortItem(3)->isHidden());
    // A start date after the end: nothing, and the message.
    w->Picker1()->setDate(g(2024, 3, 1));
    w->SpeedButton1()->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่พบข้อมูลที่ค้นหา...")});
    QVERIFY(!w->Button_CSV()->isEnabled());
    // A run without rows sets the totals to zero instead of leaving them blank.
    QCOMPARE(w->amountTotal()->text(), QStringLiteral("0.00"));
    // The double-click on the start date moves the end to that month's last day.
    w->Picker1DblClick();
    QCOMPARE(w->Picker2()->date(), g(2024, 3, 31));
    // Back to February, because the runs below count on the fixture's dates.
    w->Picker1()->setDate(g(2024, 2, 1));
    w->Picker2()->setDate(g(2024, 2, 29));

    // A failing statement: the database's text, and the window runs again afterwards.
    prompt.clear();
    Query::failAfter(1);
    w->SpeedButton1()->click();
    QCOMPARE(prompt.messages().size(), 1);
    // An error must not be reported as "nothing found", which would hide it from the user.
    QVERIFY(prompt.messages().first() != QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."));
    // The run button and the window have to come back on the error path too, or the user could not
    // try again.
    QVERIFY(!w->SpeedButton1()->isHidden());
    QVERIFY(w->isEnabled());
    w->SpeedButton1()->click();
    // The fault hits a single statement, so this run works without a reset and finds the four
    // purchases.
    QCOMPARE(w->result().rowCount(), 4);

    // One party: a row click names it and the next run lists that party only.
    w->modeItem(1)->click();
    QVERIFY(w->Edit1()->isEnabled());
    QVERIFY(w->Button1()->isEnabled());
    QCOMPARE(w->Label8()->text(), QStringLiteral("ผู้ขาย  ( คลิ๊กเลือกจากตาราง )"));
    // Rows count from zero: row 3 is the last of the four purchases, RCAA4000003 of the second
    // supplier.
    w->DBGrid4CellClick(3);
    QCOMPARE(w->Edit1()->text(), QStringLiteral("ร้านสอง"));
    w->SpeedButton1()->click();
    QCOMPARE(column(w->result(), "inv_no_1"), QStringList{"RCAA4000003"});
    // The pick list of suppliers: by name, typed text finds the row; taking it over runs the report.
    w->Button1()->click();
    QVERIFY(w->Panel1()->isVisible());
    w->pickBy(1)->click();
    w->Edit2()->setText(QStringLiteral("ร้านห"));
    // QLineEdit does not emit textEdited for setText(), so the handler is called directly and does
    // not depend on which signal it is tied to.
    w->Edit2Change();
    // Sorted by name, the second supplier comes before the first in Thai letter order, so the text
    // finds row 1.
    QCOMPARE(w->DBGrid1()->currentIndex().row(), 1);
    w->Button2()->click();
    QVERIFY(!w->Panel1()->isVisible());
    QCOMPARE(w->Edit1()->text(), QStringLiteral("ร้านหนึ่ง"));
    // The two lines of RCAA4000001 are listed with no click on the run button: taking the supplier
    // over has run the report.
    QCOMPARE(w->result().rowCount(), 2);
    // Changing the side returns to all parties and empties the box.
    w->sideItem(1)->click();
    QVERIFY(w->modeItem(0)->isChecked());
    QCOMPARE(w->Edit1()->text(), QString());
}

// The product member has its own pick list, searched by code, and takes over the product's name,
// because the report looks for names.
void TestHistory::productPickList()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    ScriptedPrompt prompt;
    auto w = open<Trep_history_pro>(QStringLiteral("Trep_history_pro"));
    QVERIFY(!w->Button1()->isEnabled());
    QVERIFY(w->layoutButton(2)->isHidden());
    // The fourth sort is missing altogether here, a null pointer, while the party-name window has
    // it. Code that walks over the sorts must allow for that.
    QVERIFY(!w->sortItem(3)); // three sorts only
    QCOMPARE(w->ProductNameByCode(QStringLiteral("B")), QStringLiteral("ชา"));
    // An unknown code gives an empty name, not an error.
    QCOMPARE(w->ProductNameByCode(QStringLiteral("none")), QString());
    w->modeItem(1)->click();
    w->Button1()->click();
    // By code: the first code beginning with the text; the name of that product is taken over.
    QTest::keyClicks(w->Edit2(), QStringLiteral("B"));
    // The codes are A, B and C, so "B" lands on row 1.
    QCOMPARE(w->DBGrid1()->currentIndex().row(), 1);
    w->Button2()->click();
    QCOMPARE(w->Edit1()->text(), QStringLiteral("ชา"));
    // The report has run with the name taken over, leaving the one purchase line of that product.
    QCOMPARE(column(w->result(), "inv_no_1"), QStringList{"RCAA4000001"});
    // A second search after "back" finds the list open at its place.
    w->Button1()->click();
    w->DBGrid1()->selectRow(2);
    // Leaves the list without taking row 2 over.
    w->Button3()->click();
    w->Button1()->click();
    QCOMPARE(w->DBGrid1()->currentIndex().row(), 2);
    // The switch rebuilds the office list from the sales headers.
    w->sideItem(1)->click();
    // The bills use the same two offices as the receipts, so the count stays at three after the
    // rebuild.
    QCOMPARE(w->ComboBox2()->count(), 3);
    QCOMPARE(w->windowTitle(), QStringLiteral(" ประวัติการขายสินค้า (โดยชื่อสินค้า)"));
}

// The customer and supplier group windows differ in what happens after a group is picked: the
// customer window waits for the run button, the supplier window runs at once.
void TestHistory::groupPickLists()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    ScriptedPrompt prompt;
    auto cust = open<Trep_history_cust>(QStringLiteral("Trep_history_cust"));
    QVERIFY(cust);
    // This member lists sales only, so it starts on side 1 and does not show the switch.
    QCOMPARE(cust->side(), 1);
    QVERIFY(!cust->sideItem(0)->isVisible());
    QCOMPARE(cust->windowTitle(), QStringLiteral(" ประวัติการขายสินค้า (โดยกลุ่มลูกค้า)"));
    cust->modeItem(1)->click();
    cust->Button1()->click();
    // There is no search text for groups; the short list is picked by row.
    QVERIFY(cust->Edit2()->isHidden());
    QCOMPARE(cust->DBGrid1()->model()->rowCount(), 2);
    cust->DBGrid1()->selectRow(1);
    cust->Button2()->click();
    QCOMPARE(cust->Edit1()->text(), QStringLiteral("B"));
    QCOMPARE(cust->result().rowCount(), 0); // taking the group over does not run
    cust->SpeedButton1()->click();
    QCOMPARE(column(cust->result(), "inv_no_1"), (QStringList{"IVAA2000002", "IVAA2000005"}));
    // A row click then a run lists the clicked row's group.
    cust->modeItem(1)->click();
    // The last run left only group B in the grid. A run over all groups brings the rows of group A
    // back, and the one-group mode is chosen again before the click so that the click can fill the
    // box.
    cust->modeItem(0)->click();
    cust->SpeedButton1()->click();
    cust->modeItem(1)->click();
    cust->DBGrid4CellClick(0);
    QCOMPARE(cust->Edit1()->text(), QStringLiteral("A"));
    cust->SpeedButton1()->click();
    // Group A is customer C01: two lines of IVAA2000001 and one each of IVAA2000003 and
    // IVAA1000001.
    QCOMPARE(cust->result().rowCount(), 4);
    QCOMPARE(cust->csvFileName(), QStringLiteral("ประวัติการขายโดยกลุ่มลูกค้า.csv"));

    auto supply = open<Trep_history_supply>(QStringLiteral("Trep_history_supply"));
    // The opposite fixed side: this member lists purchases.
    QCOMPARE(supply->side(), 0);
    supply->modeItem(1)->click();
    supply->Button1()->click();
    QCOMPARE(supply->DBGrid1()->model()->rowCount(), 2);
    supply->DBGrid1()->selectRow(1);
    supply->Button2()->click();
    QCOMPARE(supply->Edit1()->text(), QStringLiteral("G2"));
    QCOMPARE(column(supply->result(), "inv_no_1"), QStringList{"RCAA4000003"}); // taking over runs
}

// The product group member has three layouts. The summary needs rows in product order and may run
// the report again to get them; the others print the last result. The output hook catches the
// pages, so the test reads what would have been previewed.
void TestHistory::productGroupLayouts()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    ScriptedPrompt prompt;
    auto w = open<Trep_history_group>(QStringLiteral("Trep_history_group"));
    QVERIFY(w->sortItem(0)->isChecked());
    // No pick list here: the group is typed into the box.
    QVERIFY(w->Button1()->isHidden());
    w->sideItem(1)->click();
    w->SpeedButton1()->click();
    QCOMPARE(w->result().rowCount(), 6);
    QVERIFY(w->layoutButton(3)->isEnabled());
    // Enter in the group box runs the report.
    w->modeItem(1)->click();
    w->Edit1()->setText(QStringLiteral(" T "));
    QTest::keyClick(w->Edit1(), Qt::Key_Return);
    // The spaces around the typed group are trimmed for the search, so the two sales lines of
    // group T are found.
    QCOMPARE(column(w->result(), "pro_no"), (QStringList{"B", "B"}));
    w->modeItem(0)->click();
    QCOMPARE(w->Edit1()->text(), QStringLiteral(" T ")); // the box keeps its text
    // Puts all six lines back, which the layouts below count on.
    w->SpeedButton1()->click();

    // The summary with another sort runs again in the product order first.
    QList<std::shared_ptr<PageList>> shown;
    // Pages are held through shared pointers, so the reference taken to the summary stays valid
    // while the list grows with later previews.
    ReportWindow::setOutputHook(
        [&shown](ReportForm &r, const QString &) { shown << std::make_shared<PageList>(r.pages()); });
    w->LayoutClick(3);
    QVERIFY(w->sortItem(3)->isChecked());
    // Group first, then product: C has no group and comes first, then A in group F and B in group
    // T.
    QCOMPARE(column(w->result(), "pro_no"), (QStringList{"C", "A", "A", "A", "B", "B"}));
    QCOMPARE(shown.size(), 1);
    const PageList &summary = *shown.first();
    // One line per product, the prices of its lines summed (not their amounts); no detail lines.
    const QList<TextHit> sums = summary.findItem(QStringLiteral("QRExprProPrice"));
    // One sum for each of the three products.
    QCOMPARE(sums.size(), 3);
    // The prices of A add up to 147.00, while its line amounts would give 147.70; the two are easy
    // to mix up. Index 1 is A because C is printed first.
    QCOMPARE(sums.at(1).item->text, QStringLiteral("147.00")); // 107 + 10 + 30
    QCOMPARE(summary.findItem(QStringLiteral("QRExprProNo")).at(1).item->text, QStringLiteral("A"));
    QVERIFY(summary.findItem(QStringLiteral("QRDBText_inv_no")).isEmpty());
    QVERIFY(summary.texts(0).contains(QStringLiteral(" ประวัติการขายโดยกลุ่มสินค้า")));
    // With the product order already chosen the last result is previewed as it is.
    w->LayoutClick(2);
    QCOMPARE(shown.size(), 2);
    // Six detail lines and a total under each of the three products, from the same rows the
    // summary used.
    QCOMPARE(shown.last()->findItem(QStringLiteral("QRDBText_inv_no")).size(), 6);
    QCOMPARE(shown.last()->findItem(QStringLiteral("QRLabelProTotal")).size(), 3);
    // Layout 1: quantity and amount totals of the run.
    w->LayoutClick(1);
    // The whole run again: 9 pieces, and 107 + 1.91 + 10.7 + 107 + 30 + 5.35 = 261.96.
    QCOMPARE(firstText(*shown.last(), QStringLiteral("QRTotalAmount")), QStringLiteral("261.96"));
    QCOMPARE(firstText(*shown.last(), QStringLiteral("QRTotalQty")), QStringLiteral("9.00"));
    // A fresh form for each layout, so no items of one layout carry over into the next. The files
    // are written only when a folder is set.
    for (int n = 1; n <= 3; ++n) {
        ReportForm r;
        w->buildLayout(r, n);
        keepPdf(r, QStringLiteral("history_group_%1.pdf").arg(n));
    }
    QCOMPARE(w->csvFileName(), QStringLiteral("รายการขายโดยกลุ่มสินค้า.csv"));
}

// Builds the layouts of three other members without a preview: buildLayout() fills the form,
// prepare() makes the pages, and only then can they be searched.
void TestHistory::layoutsOfTheMembers()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    ScriptedPrompt prompt;
    auto na = open<Trep_history_na>(QStringLiteral("Trep_history_na"));
    na->SpeedButton1()->click();
    ReportForm one;
    na->buildLayout(one, 1);
    QVERIFY2(one.prepare(), qPrintable(one.errorText()));
    QVERIFY(one.pages().texts(0).contains(QStringLiteral(" ประวัติการซื้อสินค้า (โดยชื่อผู้ขาย)")));
    QVERIFY(one.pages().texts(0).contains(QStringLiteral(" ระหว่างวันที่ 01/02/2567 ถึงวันที่ 29/02/2567")));
    QCOMPARE(firstText(one.pages(), QStringLiteral("QRTotalAmount")), QStringLiteral("224.50"));
    // The salesperson's name marks the difference between the two layouts: missing from this one,
    // printed in the second.
    QVERIFY(one.pages().findItem(QStringLiteral("QRDBText_SALE_NAME")).isEmpty());
    keepPdf(one, QStringLiteral("history_na_1.pdf"));
    ReportForm two;
    na->buildLayout(two, 2);
    QVERIFY(two.prepare());
    QCOMPARE(firstText(two.pages(), QStringLiteral("QRDBText_SALE_NAME")), QStringLiteral("สมชาย"));
    keepPdf(two, QStringLiteral("history_na_2.pdf"));

    auto pro = open<Trep_history_pro>(QStringLiteral("Trep_history_pro"));
    pro->SpeedButton1()->click();
    ReportForm p;
    pro->buildLayout(p, 1);
    QVERIFY(p.prepare());
    QVERIFY(p.pages().texts(0).contains(QStringLiteral(" รายงาน ประวัติการซื้อโดยชื่อสินค้า")));
    QCOMPARE(firstText(p.pages(), QStringLiteral("QRDBText_ATTRIB2")), QStringLiteral("X1"));
    keepPdf(p, QStringLiteral("history_pro.pdf"));

    auto sup = open<Trep_history_supply>(QStringLiteral("Trep_history_supply"));
    sup->SpeedButton1()->click();
    ReportForm s;
    sup->buildLayout(s, 1);
    QVERIFY(s.prepare());
    QVERIFY(s.pages().texts(0).contains(QStringLiteral("รหัสผู้ขาย - ชื่อผู้ขาย")));
    // Two lines of supplier S01 and one of S02. The receipt of S03 is not listed, since that
    // supplier is missing from the register and so has no group.
    QCOMPARE(s.pages().findItem(QStringLiteral("QRDBText_CUST_GROUP")).size(), 3);
    keepPdf(s, QStringLiteral("history_supply.pdf"));

    // A credit-only run: the amount total is left empty in print while the window shows it.
    QVERIFY(t.exec(QStringLiteral("update order1 set total = -total")));
    // The window opened at the start runs again over the changed table, so its total turns from
    // 224.50 to -224.50.
    na->SpeedButton1()->click();
    QCOMPARE(na->amountTotal()->text(), QStringLiteral("-224.50"));
    ReportForm neg;
    na->buildLayout(neg, 1);
    QVERIFY(neg.prepare());
    // Either form of "nothing printed" will do: an item with empty text or no item at all. The
    // label beside it must still be there.
    const QString negTotal = firstText(neg.pages(), QStringLiteral("QRTotalAmount"));
    QVERIFY2(negTotal.isEmpty() || negTotal == QLatin1String("<none>"), qPrintable(negTotal));
    QCOMPARE(firstText(neg.pages(), QStringLiteral("QRLabelSum")), QStringLiteral("รวมเงิน"));
}

// Five windows in two languages give ten rows for each backend. The language belongs in the data
// because captions differ in length and can crowd a column in one language alone.
void TestHistory::printoutsHoldTheirFields_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    for (const QString &b : TestDb::backends())
        for (const char *w :
             {"Trep_history_na", "Trep_history_pro", "Trep_history_supply", "Trep_history_cust", "Trep_history_group"})
            for (const char *language : {"0", "1"})
                QTest::newRow(qPrintable(QStringLiteral("%1: %2 %3").arg(b, QLatin1String(w), QLatin1String(language))))
                    << b << QString::fromLatin1(w) << QString::fromLatin1(language);
}

// Company names and product names longer than their columns: every printed layout of every
// member keeps each value in its column, the customer name clear of the product name; the
// amount total of the product-group layout says what it sums.
void TestHistory::printoutsHoldTheirFields()
{
    QFETCH(QString, backend);
    QFETCH(QString, window);
    QFETCH(QString, language);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    // The long name goes into the document headers and into the registers, so it is long wherever
    // a member takes it from.
    for (const char *table : {"invoice", "order0", "customer", "supply"})
        QVERIFY(t.exec(QStringLiteral("update %1 set cust_name = 'บริษัท สมหวังการค้าและวัสดุก่อสร้าง จำกัด (สำนักงานใหญ่)'")
                           .arg(QLatin1String(table))));
    for (const char *table : {"invoice1", "order1", "product"})
        QVERIFY(t.exec(QStringLiteral("update %1 set pro_name = 'นมสด UHT รสจืด ตราหนองโพ 1000 มล. แพ็ค 12'")
                           .arg(QLatin1String(table))));
    QVERIFY(t.exec(QStringLiteral("update invoice1 set attrib = 'LOT-6803-000123', attrib2 = 'SN-2568-0001234'")));
    setSession(t, Shop);
    // Set after setSession(), so that the session's own setup cannot replace it, and before the
    // window is built.
    UiLanguage = language;
    ScriptedPrompt prompt;
    FormRegistry::instance().clear();
    registerReportForms();
    // The class changes from row to row, so open() with its fixed type does not fit; the common
    // base class is enough here.
    std::unique_ptr<HistoryWindow> w(qobject_cast<HistoryWindow *>(FormRegistry::instance().create(window)));
    QVERIFY(w);
    w->show();
    w->ensureActivated();
    w->Picker1()->setDate(g(2024, 2, 1));
    w->Picker2()->setDate(g(2024, 2, 29));
    // A window without a visible switch keeps its one side and is checked twice, which does no
    // harm.
    for (int side : {0, 1}) {
        if (w->sideItem(side) && w->sideItem(side)->isVisible())
            w->sideItem(side)->click();
        w->SpeedButton1()->click();
        // Without rows the layouts would have nothing to overflow and the check below would pass
        // for nothing.
        QVERIFY(w->result().rowCount() > 0);
        for (int n = 1; n <= 3; ++n) {
            // Members have from one to three layouts; a button that is missing or hidden marks one
            // that does not exist for this member.
            if (!w->layoutButton(n) || !w->layoutButton(n)->isVisible())
                continue;
            ReportForm r;
            w->buildLayout(r, n);
            QVERIFY2(r.prepare(), qPrintable(r.errorText()));
            const QStringList faults = printedTextProblems(r.pages());
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("side %1 layout %2:\n").arg(side).arg(n) +
                                                  faults.join(QLatin1Char('\n'))));
            // Only the first layout of the product group member carries the note that says what
            // its amount total sums.
            if (window == QLatin1String("Trep_history_group") && n == 1)
                QVERIFY(!r.pages().findItem(QStringLiteral("QRLabelSumAmountNote")).isEmpty());
            keepPdf(r, QStringLiteral("%1_%2_%3_%4.pdf").arg(window).arg(side).arg(n).arg(language));
        }
    }
}

// Asks SQLite how it would carry out the statement, since a lost index would slow the report
// without changing its rows. The command and the plan format are SQLite's own, so no other backend
// is used.
void TestHistory::statementsUseTheDateIndexes()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    for (int side : {0, 1}) {
        HistoryParams p{HistoryKind::PartyName, side, g(2024, 2, 1), g(2024, 2, 29)};
        Query q(t.db());
        QVERIFY(q.prepare(QStringLiteral("explain query plan ") + History::sql(t.db(), p)));
        // The limits are texts of Thai year, month and day: 29 February 2024 becomes "25670229".
        // In that form text order is date order, which the stored "29/02/2567" does not give.
        q.bind(QStringLiteral(":mBegin"), QStringLiteral("25670201"))
            .bind(QStringLiteral(":mEnd"), QStringLiteral("25670229"));
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
        QString plan;
        // Column 3 of SQLite's query plan holds the readable description, where the index name
        // appears.
        while (q.next())
            plan += q.text(3) + u'\n';
        // Sales must go through the date index of invoice, purchases through that of order0. The
        // full plan is the failure text, so a different choice can be seen at once.
        QVERIFY2(
            plan.contains(side ? QStringLiteral("ix_invoice_inv_date_ymd") : QStringLiteral("ix_order0_inv_date_ymd")),
            qPrintable(plan));
    }
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
