/*
 * Checks how a quotation becomes a sale or another quotation, first through QuotationTransfer
 * alone and then through the buttons of the Tmobile form. The clock is fixed at sign-in, the
 * source is built by addQuotation, and the copy is read back as text and set against
 * expectedLines. Failure is brought about by injected faults, a database trigger, a number already
 * in use and a series that has run out. Header, lines and number series must move together or not
 * at all. Where the cause can be removed, a second save from the still open form must finish the
 * job.
 */
#include "core/clock.h"
#include "core/documentnumbering.h"
#include "core/pagedsqlmodel.h"
#include "core/sharedvars.h"
#include "helper_salesfixture.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "sales/cmobile.h"
#include "sales/documentheader.h"
#include "sales/quotationtransfer.h"
#include "sales/salesmessages.h"
#include "support/builders.h"
#include "support/faultinjection.h"
#include "support/namedchild.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

class TestQuotationTransfer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void quotationList_data();
    void quotationList();
    void conversions_data();
    void conversions();
    void failureStoresNothing_data();
    void failureStoresNothing();
    void windowTransfer_data();
    void windowTransfer();
    void windowFailureKeepsForm_data();
    void windowFailureKeepsForm();
};

namespace
{

// The sign-in date 2024-07-15 in the Buddhist era, 2024 + 543 = 2567. It must change together with
// init.
const QString Today = QStringLiteral("15/07/2567");

// Last number of the kind's series. The question mark stands in when none is read, so a comparison
// fails with a visible value.
QString que(const QSqlDatabase &db, int kind)
{
    return DocumentNumbering::readLast(db, kind).value_or(QStringLiteral("?"));
}

// A failed query gives -1, so a check for 0 rows cannot pass because of an error.
int count(const QSqlDatabase &db, const QString &table, const QString &number)
{
    Query q(db, QStringLiteral("select count(*) from %1 where inv_no = :n").arg(table));
    q.bind(QStringLiteral(":n"), number);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

// A quotation of customer 00012 and salesperson S01 whose stored totals differ from its lines' sum,
// so that a header carrying the lines' sum is told apart from one carrying the quotation's.
bool addQuotation(TestDb &t, const QString &number, int lines)
{
    // The fifth character of the number becomes inv_type, so QTAA8000005 is stored as kind 8. The
    // totals agree among themselves, 300 - 10 = 290, 7 % of it 20.3, together 310.3, while the
    // totals of the three lines add up to 303.7133.
    if (!t.exec(QStringLiteral("insert into quotation (inv_no, inv_type, cust_no, cust_name, inv_date, inv_time, "
                               "sale_no, sale_name, tax_rate, total, discount, tax, sum_total) values ('%1', '%2', "
                               "'00012', 'ร้านดี', '01/07/2567', '10:00:00', 'S01', 'สมชาย', 7, 300, 10, 20.3, 310.3)")
                    .arg(number, number.mid(4, 1))))
        return false;
    // Entered P2, P1, P3: `auto` order is not code order. fg_bill and p_bill carry billing marks a
    // copy must not take over.
    const char *rows[] = {
        "'P2', 'สินค้า 2', 'M1', 'LOT-A', 'สีแดง', 2, 'ชิ้น', 100, 3, '15/08/2567', 10, '1', 180, 95, 1, 'OLDKEY', "
        "7, 12.6, 192.6, '1'",
        "'P1', 'สินค้า 1', '', '', '', 1.5, 'กล่อง', 40, 1, '3 ว.', 0, '0', 60, 30, 0, '', 7, 4.2, 64.2, '0'",
        "'P3', 'สินค้า 3', 'M2', 'LOT-C', 'ใหญ่', 4, 'ชุด', 12.3456, 1, '', 5, '0', 46.9133, 10, 2, 'X', 0, 0, "
        "46.9133, '1'"};
    // At most 3 lines, the size of rows; 0 leaves a header alone. Each entry supplies the values
    // from pro_no to cut_stock, and the 4 after it is stk_post, which later tells whether a copied
    // line kept the quotation's value.
    for (int i = 0; i < lines; ++i)
        if (!t.exec(
                QStringLiteral("insert into quotation1 (inv_no, pro_no, pro_name, pro_mix, attrib, attrib2, pro_qty, "
                               "pro_unit, unit_price, earn, warn_date, discount, v_status, price, s_price, fg_bill, "
                               "p_bill, tax_rate, tax, total, cut_stock, stk_post) values ('%1', %2, 4)")
                    .arg(number, QString::fromUtf8(rows[i]))))
            return false;
    return true;
}

// What a copied line holds, column by column, as text.
QStringList copiedLines(const QSqlDatabase &db, const QString &table, const QString &number)
{
    // Reading by auto keeps the order in which lines were copied. The column positions are used as
    // numbers below, so this list and the loop over 25 columns have to change together.
    Query q(db, QStringLiteral("select pro_no, pro_name, pro_mix, attrib, attrib2, pro_qty, pro_unit, unit_price, "
                               "earn, discount, price, s_price, fg_bill, p_bill, tax_rate, tax, total, cut_stock, "
                               "stk_post, of_no, cust_no, inv_date, inv_time, v_status, warn_date from %1 "
                               "where inv_no = :n order by auto")
                    .arg(table));
    q.bind(QStringLiteral(":n"), number);
    QStringList out;
    if (!q.exec())
        return {QStringLiteral("error: ") + q.errorText()};
    while (q.next()) {
        QStringList cols;
        for (int c = 0; c < 25; ++c) {
            // Quantities and amounts are printed with four decimals, 1.5 as 1.5000, so the
            // backends' own ways of writing a number do not matter. Codes, names, marks and dates
            // stay as text.
            const bool money = (c >= 5 && c <= 11 && c != 6) || (c >= 14 && c <= 16) || c == 18;
            cols << (money ? Money::fromVariant(q.value(c)).toString(4) : q.text(c));
        }
        out << cols.join(u'|');
    }
    return out;
}

// The three lines of addQuotation as copied into a document of the kind.
QStringList expectedLines(int formKind, int lines)
{
    // A line copied into a sale gets stk_post 1, whereas one copied into a quotation has 4.
    const QString stk = formKind >= 7 ? QStringLiteral("4.0000") : QStringLiteral("1.0000");
    // warn_date: today, or the end of a period label from today ("3 ว." ends on the third day)
    const QString tail = QStringLiteral("|%1|000|00012|%2|09:05:03|0|").arg(stk, Today);
    // The tail holds what the new document sets itself, such as customer, date, time and v_status.
    // P2 shows the difference best: its billing marks 1 and OLDKEY come out as 0 and empty, its
    // v_status 1 as 0, and its warn_date 15/08/2567 as today.
    const QStringList all = {
        QStringLiteral("P2|สินค้า 2|M1|LOT-A|สีแดง|2.0000|ชิ้น|100.0000|3.0000|10.0000|180.0000|95.0000|0||7.0000|"
                       "12.6000|192.6000|1") +
            tail + Today,
        QStringLiteral("P1|สินค้า 1||||1.5000|กล่อง|40.0000|1.0000|0.0000|60.0000|30.0000|0||7.0000|4.2000|64.2000|0") +
            tail + QStringLiteral("17/07/2567"),
        // 4 x 12.3456 less 5 % = 46.91328, four decimals
        QStringLiteral("P3|สินค้า 3|M2|LOT-C|ใหญ่|4.0000|ชุด|12.3456|1.0000|5.0000|46.9133|10.0000|0||0.0000|0.0000|"
                       "46.9133|1") +
            tail + Today};
    return all.mid(0, lines);
}

// Sets the state the form works from, so callers run it before new Tmobile; the form itself is not
// created here. HAVE_VAT at 1 turns menu kind 1 into form kind 2, as the invoice numbers in the
// window tests show.
void openForm(TestDb &t, int menuKind, const QString &haveVat)
{
    useDatabase(t);
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), haveVat));
    DocumentKind = menuKind;
}

bool createLineTrap(TestDb &t, const QString &backend)
{
    // A real refusal of the database for one line: the product code BAD.
    if (backend == QLatin1String("sqlite"))
        return t.exec(QStringLiteral("create trigger refuse_bad before insert on invoice1 when new.pro_no = 'BAD' "
                                     "begin select raise(abort, 'refused'); end"));
    // A PostgreSQL trigger calls a function, so that is created first; if it fails, the trigger is
    // not attempted.
    return t.exec(QStringLiteral("create function refuse_bad_line() returns trigger as $$ begin "
                                 "if new.pro_no = 'BAD' then raise exception 'refused'; end if; return new; end "
                                 "$$ language plpgsql")) &&
           t.exec(QStringLiteral("create trigger refuse_bad before insert on invoice1 for each row "
                                 "execute function refuse_bad_line()"));
}

// PostgreSQL wants the table named when a trigger is dropped. The function stays behind, but
// without the trigger nothing calls it.
bool dropLineTrap(TestDb &t, const QString &backend)
{
    return t.exec(backend == QLatin1String("sqlite") ? QStringLiteral("drop trigger refuse_bad")
                                                     : QStringLiteral("drop trigger refuse_bad on invoice1"));
}

} // namespace

void TestQuotationTransfer::init()
{
    // Date and time end up in the copied lines and headers as 15/07/2567 and 09:05:03, so they are
    // fixed before each row.
    signIn({.at = QDateTime(QDate(2024, 7, 15), QTime(9, 5, 3))});
}

void TestQuotationTransfer::quotationList_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("formKind");
    QTest::addColumn<QStringList>("listed");
    // Stored out of order and with two series letters: sorted by number, QTAA8000004 comes before
    // QTBB8000003 although it was added later.
    const QStringList both = {"QTAA7000001", "QTAA8000001", "QTAA7000002", "QTBB8000003", "QTAA8000004"};
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "delivery order from quotations without VAT")
            << b << both << 1 << QStringList{"QTAA7000001", "QTAA7000002"};
        backendRow(b, "tax invoice from quotations with VAT")
            << b << both << 2 << QStringList{"QTAA8000001", "QTAA8000004", "QTBB8000003"};
        backendRow(b, "quotation without VAT") << b << both << 7 << QStringList{"QTAA7000001", "QTAA7000002"};
        backendRow(b, "quotation with VAT")
            << b << both << 8 << QStringList{"QTAA8000001", "QTAA8000004", "QTBB8000003"};
        // The single stored number is of kind 7, so a form of kind 2 has nothing to list.
        backendRow(b, "empty list") << b << QStringList{"QTAA7000001"} << 2 << QStringList{};
    }
}

// The list holds only the quotations of the matching kind (the number's fifth character), by number.
void TestQuotationTransfer::quotationList()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, stored);
    QFETCH(int, formKind);
    QFETCH(QStringList, listed);
    TANDORO_OPEN_DB(t, backend);
    for (const QString &n : stored)
        QVERIFY(t.exec(
            QStringLiteral("insert into quotation (inv_no, cust_name, sum_total) values ('%1', 'c', 1)").arg(n)));
    PagedSqlModel m(t.db(), Dialect::of(t.db()), QuotationTransfer::listTable(t.db(), formKind),
                    QStringLiteral("inv_no"), QuotationTransfer::listColumns());
    m.reload();
    QStringList got;
    for (int r = 0; r < m.rowCount(); ++r)
        got << m.keyAt(r);
    QCOMPARE(got, listed);
    // A number of the other kind is not offered even when asked for by name.
    for (const QString &n : stored)
        QCOMPARE(bool(QuotationTransfer::quotation(t.db(), formKind, n)), listed.contains(n));
}

void TestQuotationTransfer::conversions_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("formKind");
    QTest::addColumn<QString>("quotation");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("last");   // the series before
    QTest::addColumn<QString>("number"); // the new document
    QTest::addColumn<QString>("lineTable");
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "8 into 2") << b << 2 << "QTAA8000005" << 3 << "IVAA2000041"
                                  << "IVAA2000042"
                                  << "invoice1";
        // A last digit of 9 carries over and the width stays: IVAA1000009 is followed by
        // IVAA1000010.
        backendRow(b, "7 into 1") << b << 1 << "QTAA7000005" << 3 << "IVAA1000009"
                                  << "IVAA1000010"
                                  << "invoice1";
        backendRow(b, "7 into 7") << b << 7 << "QTAA7000005" << 3 << "QTAA7000009"
                                  << "QTAA7000010"
                                  << "quotation1";
        backendRow(b, "8 into 2, no lines") << b << 2 << "QTAA8000005" << 0 << "IVAA2000041"
                                            << "IVAA2000042"
                                            << "invoice1";
    }
}

// The new document: the next number of the form's series, stored in que with the header; the
// quotation's customer, salesperson and totals; every line copied in `auto` order.
void TestQuotationTransfer::conversions()
{
    QFETCH(QString, backend);
    QFETCH(int, formKind);
    QFETCH(QString, quotation);
    QFETCH(int, lines);
    QFETCH(QString, last);
    QFETCH(QString, number);
    QFETCH(QString, lineTable);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(addQuotation(t, quotation, lines));
    QVERIFY(DocumentNumbering::store(t.db(), formKind, last));
    const auto q = QuotationTransfer::quotation(t.db(), formKind, quotation);
    QVERIFY(q);
    // Needs a quotation already found for the same form kind. The date passed in is the fixed
    // clock's, which inv_date and due_date are checked against below.
    auto in = QuotationTransfer::headerInput(t.db(), formKind, *q, Clock::today());
    QVERIFY(in);
    in->officeCode = QStringLiteral("000");
    in->vatRateText = QStringLiteral("7");
    in->typeVat = QStringLiteral("0");
    const HeaderSave::Result r = QuotationTransfer::save(t.db(), *in, *q, QStringLiteral("000"));
    QVERIFY2(r.status == HeaderSave::Status::Ok, qPrintable(r.messages.join(u'|') + r.error));
    QCOMPARE(r.saved.inv_no, number);
    QCOMPARE(que(t.db(), formKind), number);
    const auto h = DocumentHeaderStore::load(t.db(), formKind, number);
    QVERIFY(h);
    QCOMPARE(h->inv_type, QString::number(formKind));
    QCOMPARE(h->cust_no, QStringLiteral("00012"));
    QCOMPARE(h->cust_name, QStringLiteral("ร้านดี"));
    QCOMPARE(h->sale_no, QStringLiteral("S01"));
    // addQuotation stores no credit term, so 30 ว. has to come from elsewhere than the quotation.
    // Thirty days after 15/07 is 14/08, 16 days to the end of July and 14 more. A warning period
    // counts differently: 3 ว. includes today and ends on 17/07.
    QCOMPARE(h->cust_cre, QStringLiteral("30 ว."));
    QCOMPARE(h->inv_date, Today);
    QCOMPARE(h->due_date, QStringLiteral("14/08/2567"));
    QCOMPARE(h->tax_rate, Money::fromInt(7));
    // Taken from the quotation's header: the prices of its three lines would add up to 286.9133.
    QCOMPARE(h->total, Money::fromInt(300));
    QCOMPARE(h->discount, Money::fromInt(10));
    QCOMPARE(h->tax, Money::fromString(QStringLiteral("20.3")));
    QCOMPARE(h->sum_total, Money::fromString(QStringLiteral("310.3")));
    QCOMPARE(copiedLines(t.db(), lineTable, number), expectedLines(formKind, lines));
    // The quotation itself is left as it was.
    QCOMPARE(count(t.db(), QStringLiteral("quotation1"), quotation), lines);
    QVERIFY(DocumentHeaderStore::load(t.db(), QuotationTransfer::sourceKind(formKind), quotation));
}

void TestQuotationTransfer::failureStoresNothing_data()
{
    addBackendRows();
}

// Any statement of the transfer failing (a line insert included) stores nothing: no header, no
// line, the series as before, and the messages end saying the transfer did not happen.
void TestQuotationTransfer::failureStoresNothing()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(addQuotation(t, QStringLiteral("QTAA8000005"), 3));
    QVERIFY(DocumentNumbering::store(t.db(), 2, QStringLiteral("IVAA2000041")));
    const auto q = QuotationTransfer::quotation(t.db(), 2, QStringLiteral("QTAA8000005"));
    QVERIFY(q);
    auto in = QuotationTransfer::headerInput(t.db(), 2, *q, Clock::today());
    QVERIFY(in);
    in->typeVat = QStringLiteral("0");
    // The expected number stays the same for every run of the sweep, which holds only if a failed
    // run does not use one up.
    const QString number = QStringLiteral("IVAA2000042");
    HeaderSave::Result r;
    auto save = [&] {
        r = QuotationTransfer::save(t.db(), *in, *q, QStringLiteral("000"));
        return r.status == HeaderSave::Status::Ok;
    };
    // Header, lines and series are checked as one: either 42 with its header and 3 lines, or 41
    // with neither.
    auto check = [&](int, bool saved) {
        if (!saved) {
            QVERIFY(!r.messages.isEmpty());
            QCOMPARE(r.messages.last(), QuotationTransfer::notDoneMessage());
        }
        QCOMPARE(que(t.db(), 2), saved ? number : QStringLiteral("IVAA2000041"));
        QCOMPARE(bool(DocumentHeaderStore::load(t.db(), 2, number)), saved);
        QCOMPARE(count(t.db(), QStringLiteral("invoice1"), number), saved ? 3 : 0);
    };
    TANDORO_SWEEP_FAULTS(save, check);
}

void TestQuotationTransfer::windowTransfer_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("menuKind");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("quotation");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("lineTable");
    // Of the three quotations the test stores, two are of kind 8 and one of kind 7, which gives
    // the listed counts 2 and 1.
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "8 into 2") << b << 1 << "1"
                                  << "QTAA8000005" << 2 << "IVAA2000042"
                                  << "invoice1";
        backendRow(b, "7 into 7") << b << 7 << "0"
                                  << "QTAA7000006" << 1 << "QTAA7000010"
                                  << "quotation1";
    }
}

// The search page's list, the transfer button, the messages in order, the form closed after the commit.
void TestQuotationTransfer::windowTransfer()
{
    QFETCH(QString, backend);
    QFETCH(int, menuKind);
    QFETCH(QString, haveVat);
    QFETCH(QString, quotation);
    QFETCH(QString, number);
    QFETCH(QString, lineTable);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    for (const char *n : {"QTAA8000004", "QTAA8000005", "QTAA7000006"})
        QVERIFY(addQuotation(t, QLatin1String(n), 3));
    QVERIFY(DocumentNumbering::store(t.db(), 2, QStringLiteral("IVAA2000041")));
    QVERIFY(DocumentNumbering::store(t.db(), 7, QStringLiteral("QTAA7000009")));
    openForm(t, menuKind, haveVat);
    ScriptedPrompt prompt;
    QPointer<Tmobile> f = new Tmobile;
    f->show();
    w<QPushButton>(f, "SpeedButton5")->click();
    // Before listing, the transfer has nothing to copy.
    w<QPushButton>(f, "Button28")->click();
    // The stock reminder belongs to the transfer button and comes even when there is nothing to
    // copy. The form must not have entered a copy because of it.
    QCOMPARE(prompt.messages(),
             (QStringList{QuotationTransfer::checkStockMessage(), QuotationTransfer::noQuotationMessage()}));
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("normal"));
    prompt.clear();
    w<QPushButton>(f, "Button30")->click();
    auto *grid = w<QTableView>(f, "DBGrid7");
    QTEST(grid->model()->rowCount(), "listed");
    // The row is searched by number; -1 means the quotation was not listed and stops the test
    // before an invalid row is selected.
    int row = -1;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 0).data().toString() == quotation)
            row = r;
    QVERIFY(row >= 0);
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QCOMPARE(grid->model()->index(row, 9).data().toString().toDouble(), 310.3);
    w<QPushButton>(f, "Button28")->click();
    QCOMPARE(prompt.messages(),
             (QStringList{QuotationTransfer::checkStockMessage(), QuotationTransfer::numberMessage() + number,
                          QuotationTransfer::doneMessage()}));
    // The flag must be down as soon as the click returns, while the object itself may go away
    // later in the event loop; hence a plain check here and a polling one after it.
    QVERIFY(!DocumentFormIsOpen);
    QTRY_VERIFY(f.isNull());
    // The fifth character of the new number gives the kind for loading: IVAA2000042 is read as
    // kind 2.
    const auto h = DocumentHeaderStore::load(t.db(), number.mid(4, 1).toInt(), number);
    QVERIFY(h);
    QCOMPARE(h->sum_total, Money::fromString(QStringLiteral("310.3")));
    QCOMPARE(h->sale_name, QStringLiteral("สมชาย"));
    QCOMPARE(count(t.db(), lineTable, number), 3);
}

void TestQuotationTransfer::windowFailureKeepsForm_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("messages"); // after the stock warning
    QTest::addColumn<int>("headers");          // invoice rows afterwards
    const QString nf = QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
    for (const QString &b : TestDb::backends()) {
        // Lines are copied in the order P2, P1, P3, so one line is already in when the second is
        // refused, and it has to go again with the header.
        backendRow(b, "second line refused")
            << b << "line" << QStringList{QuotationTransfer::linesFailedMessage(), QuotationTransfer::notDoneMessage()}
            << 0;
        backendRow(b, "number taken by another till")
            << b << "taken" << QStringList{SalesMsg::saveLocked(), QuotationTransfer::notDoneMessage()} << 1;
        // After IVAA2999999 there is no next number: one more would change the fifth character,
        // which holds the kind.
        backendRow(b, "series at its end")
            << b << "end" << QStringList{nf, SalesMsg::numberUnusable(), QuotationTransfer::notDoneMessage()} << 0;
    }
}

// A transfer that fails says so and nothing else: no success, nothing stored, the series as it
// was, the form open in the copy so that Save tries again once the cause is gone.
void TestQuotationTransfer::windowFailureKeepsForm()
{
    QFETCH(QString, backend);
    QFETCH(QString, failure);
    QFETCH(QStringList, messages);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(addQuotation(t, QStringLiteral("QTAA8000005"), 3));
    const QString last =
        failure == QLatin1String("end") ? QStringLiteral("IVAA2999999") : QStringLiteral("IVAA2000041");
    QVERIFY(DocumentNumbering::store(t.db(), 2, last));
    if (failure == QLatin1String("line")) {
        // The source line is renamed here; the trap answers when its copy reaches invoice1.
        QVERIFY(t.exec(QStringLiteral("update quotation1 set pro_no = 'BAD' where pro_no = 'P1'")));
        QVERIFY2(createLineTrap(t, backend), qPrintable(t.errorText()));
    } else if (failure == QLatin1String("taken")) {
        // The number exists but the series still stands at 41, so the transfer picks 42 and runs
        // into it.
        QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, cust_name) values ('IVAA2000042', 'other till')")));
    }
    openForm(t, 1, QStringLiteral("1"));
    ScriptedPrompt prompt;
    QPointer<Tmobile> f = new Tmobile;
    f->show();
    w<QPushButton>(f, "SpeedButton5")->click();
    w<QPushButton>(f, "Button30")->click();
    // No row is chosen beforehand: the list holds a single quotation.
    w<QPushButton>(f, "Button28")->click();
    QCOMPARE(prompt.messages(), QStringList{QuotationTransfer::checkStockMessage()} + messages);
    QVERIFY(!f.isNull());
    QVERIFY(f->isVisible());
    // The form keeps the copy: open, in add mode and with the transfer flag set, so that the later
    // Save has something to repeat.
    QVERIFY(DocumentFormIsOpen);
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("add"));
    QVERIFY(f->QuotationTransferFlag()); // still on the copy
    QCOMPARE(que(t.db(), 2), last);
    // Also holds for the taken number: no lines were hung on the other till's header.
    QCOMPARE(count(t.db(), QStringLiteral("invoice1"), QStringLiteral("IVAA2000042")), 0);
    QTEST(Build::scalar(t.db(), QStringLiteral("select count(*) from invoice")).toInt(), "headers");
    // This cause is not removed in the test, so the row ends by leaving the copy instead of
    // retrying.
    if (failure == QLatin1String("end")) {
        // Don't-save ends the copy.
        w<QPushButton>(f, "SpeedButton6")->click();
        QCOMPARE(f->DocumentEditMode(), QStringLiteral("normal"));
        QVERIFY(!f->QuotationTransferFlag());
        f->close();
        return;
    }
    // The cause goes away (the trap is removed, or the other till's number reaches the series):
    // Save runs the whole transfer again.
    if (failure == QLatin1String("line"))
        QVERIFY2(dropLineTrap(t, backend), qPrintable(t.errorText()));
    else
        QVERIFY(DocumentNumbering::store(t.db(), 2, QStringLiteral("IVAA2000042")));
    // The refused line used up no number, so 42 comes again. In the other case the series now
    // stands at 42 and the next is 43.
    const QString number =
        failure == QLatin1String("line") ? QStringLiteral("IVAA2000042") : QStringLiteral("IVAA2000043");
    prompt.clear();
    // Save repeats the transfer without the stock reminder that Button28 gives first, so just the
    // number and the closing message are expected.
    w<QPushButton>(f, "Button88")->click();
    QCOMPARE(prompt.messages(),
             (QStringList{QuotationTransfer::numberMessage() + number, QuotationTransfer::doneMessage()}));
    QTRY_VERIFY(f.isNull());
    QCOMPARE(count(t.db(), QStringLiteral("invoice1"), number), 3);
    QCOMPARE(que(t.db(), 2), number);
}

QTEST_MAIN(TestQuotationTransfer)
#include "tst_quotationtransfer.moc"
