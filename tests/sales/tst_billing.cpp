// Customer billing: groups of credit sales by billing key over a range of due dates, their
// invoices, the money status saved in one transaction, the window and its three prints, on
// SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/thaidateedit.h"
#include "platform/db/query.h"
#include "sales/billingprints.h"
#include "sales/cP_Bill2.h"
#include "sales/customerbilling.h"
#include "support/faultinjection.h"
#include "support/printcheck.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Keys: "0" + yy + mm of the due date + series digit + customer.
const char *const kFixture = R"SQL(
insert into customer (cust_no, cust_name, cust_attn, cust_add1, cust_add2, cust_add4, cust_zip, cust_card) values
 ('C001', 'ร้านหนึ่ง', 'สำนักงานใหญ่', '1 ถนนหนึ่ง', '', 'เชียงใหม่', '50000', '1111111111111'),
 ('C002', 'ร้านอื่น', 'สาขา 2', '2 ถนนสอง', 'แขวงสอง', '', '', '2222222222222'),
 ('C003', 'ร้านสาม', '', '3 ถนนสาม', '', '', '', '');
insert into invoice (inv_no, inv_date, due_date, p_bill, cust_no, cust_name, sum_total, fg_ok, fg_bill) values
 ('IVAA2000001', '01/03/2567', '10/03/2567', '067032C001', 'C001', 'ร้านหนึ่ง', 100.10, 0, 0),
 ('IVAA2000002', '05/03/2567', '25/03/2567', '067032C001', 'C001', 'ร้านหนึ่ง', 200.25, 0, NULL),
 ('IVAA2000008', '06/03/2567', '26/03/2567', '067032C001', 'C001', 'ร้านหนึ่ง', 999, 1, 0),
 ('IVAA1000001', '01/03/2567', '15/03/2567', '067031C001', 'C001', 'ร้านหนึ่ง', 50, 0, 0),
 ('IVAA2000003', '01/03/2567', '20/03/2567', '067032C002', 'C002', 'ร้านอื่น', 70, 0, 1),
 ('IVAA2000004', '01/12/2567', '25/12/2567', '067122C003', 'C003', 'ร้านสาม', 10, 0, 0),
 ('IVAA2000007', '01/12/2567', '24/12/2567', '067122C003', 'C003', 'ร้านสาม', 5, 0, 0),
 ('IVAA2000005', '01/12/2567', '05/01/2568', '068012C003', 'C003', 'ร้านสาม', 20, 0, 0),
 ('IVAA2000006', '01/12/2567', '06/01/2568', '068012C003', 'C003', 'ร้านสาม', 40, 0, 0);
)SQL";

// Turns rows into texts such as "067032C001=300.35", so one list comparison checks keys,
// two-decimal amounts and row order together.
QStringList groups(const QList<BillingGroupRow> &rows)
{
    QStringList out;
    for (const BillingGroupRow &g : rows)
        out << g.p_bill + u'=' + g.msum_sum_total.toString(2);
    return out;
}

// Gives "number:status" texts, for example "IVAA2000001:0". The list keeps the row order, so a
// test also fails when the invoices come in another order.
QStringList invoices(const QList<BillingInvoiceRow> &rows)
{
    QStringList out;
    for (const BillingInvoiceRow &r : rows)
        out << r.inv_no + u':' + QString::number(r.fg_ok);
    return out;
}

// Reads the stored status of every invoice straight from the table, not through the window under
// test. Ordering by number makes two calls comparable. If the query fails, the error text is
// returned as the list, so the comparison fails and shows the reason.
QStringList statuses(TestDb &t)
{
    QStringList out;
    Query q(t.db());
    if (!q.exec(QStringLiteral("select inv_no, fg_ok from invoice order by inv_no")))
        return {q.errorText()};
    while (q.next())
        out << q.text(0) + u':' + q.text(1);
    return out;
}

// The windows take no database argument. They work from these shared variables, so this has to run
// before a window is constructed.
void useDb(TestDb &t)
{
    // The reset comes first, because later it would wipe the values set below.
    ResetSharedVariables();
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    UiLanguage = QStringLiteral("0");
    HaveVat = QStringLiteral("1");
    // The surrounding blanks are deliberate input: the prints are expected to show this name as
    // "ร้านทดสอบ ", without the leading blanks and with one at the end.
    OfficeName = QStringLiteral("  ร้านทดสอบ ");
    OfficeAddress1 = QStringLiteral("9 ถนนเก้า");
    OfficeAddress2 = QStringLiteral(" ");
    OfficeAddress4 = QStringLiteral("ลำพูน");
    OfficeZip = QStringLiteral("51000");
    OfficeTel = QStringLiteral("053-000000");
    OfficeFax = QString();
    OfficeEmail = QStringLiteral("shop@example.com");
    OfficeTaxId = QStringLiteral("0105500000000");
}

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once per row
// that one adds. The rows share the process, so global state set by one row would reach the next
// unless cleanup resets it.
class TestBilling : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each row, also when a check has failed and left the test function early, which is
    // why the resets are not at the end of the tests. The preview hook matters most:
    // windowAndPrints installs one that refers to its local variables, and these are gone once it
    // returns.
    void cleanup()
    {
        Query::failAfter(0);
        Clock::setFixed({});
        BillingPrint::setPreviewHook({});
    }
    void groupsAndDetail_data();
    void groupsAndDetail();
    void statusSavedWhole_data();
    void statusSavedWhole();
    void windowAndPrints_data();
    void windowAndPrints();
    void printTexts_data();
    void printTexts();
    void pdf();
    void printsHoldTheirFields_data();
    void printsHoldTheirFields();
};

void TestBilling::groupsAndDetail_data()
{
    // The columns from "expected" on are results: the group list, then the invoices and total of
    // the one group named by detailKey.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("detailKey");
    QTest::addColumn<QStringList>("detail");
    QTest::addColumn<QString>("detailTotal");
    // All cases are repeated for each backend, and the backend name in front keeps the row names
    // distinct.
    for (const QString &b : TestDb::backends()) {
        const QByteArray n = b.toLatin1() + ": ";
        // Two invoices due 10/03 and 25/03 share a key; the group of fg_bill 1 invoices lists with 0.00.
        QTest::newRow(n + "vat shop, series 2 only")
            << b << "1"
            << "01/03/2567"
            << "31/03/2567" << 0 << QStringList{QStringLiteral("067032C001=300.35"), QStringLiteral("067032C002=0.00")}
            << "067032C001" << QStringList{QStringLiteral("IVAA2000001:0"), QStringLiteral("IVAA2000002:0")}
            << "300.35";
        // Same range as the row above, but the detail of the other group is opened. Its one
        // invoice of 70 has fg_bill 1, so the key is listed while neither the invoice nor its
        // amount appears.
        QTest::newRow(n + "fg_bill 1 group: no detail")
            << b << "1"
            << "01/03/2567"
            << "31/03/2567" << 0 << QStringList{QStringLiteral("067032C001=300.35"), QStringLiteral("067032C002=0.00")}
            << "067032C002" << QStringList{} << "0.00";
        // Same dates without VAT: the series digit is now 1, so 067031C001 with its 50.00 is the
        // one group found.
        QTest::newRow(n + "no vat, series 1 only")
            << b << "0"
            << "01/03/2567"
            << "31/03/2567" << 0 << QStringList{QStringLiteral("067031C001=50.00")} << "067031C001"
            << QStringList{QStringLiteral("IVAA1000001:0")} << "50.00";
        // Both ends of the range count, and the dates must be compared as dates: as text
        // "25/12/2567" sorts after "05/01/2568". The invoices one day outside, 24/12 with 5 and
        // 06/01 with 40, share the keys of those inside, so a wrong limit would give 15.00 or
        // 60.00.
        QTest::newRow(n + "across the year end")
            << b << "1"
            << "25/12/2567"
            << "05/01/2568" << 0 << QStringList{QStringLiteral("067122C003=10.00"), QStringLiteral("068012C003=20.00")}
            << "068012C003" << QStringList{QStringLiteral("IVAA2000005:0")} << "20.00";
        // With status 1 the same key holds just IVAA2000008 with 999.00. Customer C002 drops out,
        // since its invoice has fg_ok 0.
        QTest::newRow(n + "received") << b << "1"
                                      << "01/03/2567"
                                      << "31/03/2567" << 1 << QStringList{QStringLiteral("067032C001=999.00")}
                                      << "067032C001" << QStringList{QStringLiteral("IVAA2000008:1")} << "999.00";
        // -1 is what a button group reports when nothing is checked. Even a range that covers the
        // whole fixture then gives no groups and no detail.
        QTest::newRow(n + "no status chosen")
            << b << "1"
            << "01/01/2567"
            << "31/12/2568" << -1 << QStringList{} << "067032C001" << QStringList{} << "0.00";
    }
}

void TestBilling::groupsAndDetail()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, status);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QString::fromUtf8(kFixture)), qPrintable(t.errorText()));
    QList<BillingGroupRow> rows;
    Money total;
    QString error;
    // The series digit is calculated from the VAT flag: '1' + 0 is '1' for a shop without VAT and
    // '1' + 1 is '2' for one with it.
    QVERIFY2(
        CustomerBilling::processGroups(t.db(), from, to, QChar(u'1' + haveVat.toInt()), status, rows, total, &error),
        qPrintable(error));
    QTEST(groups(rows), "expected");
    // The total returned must equal the sum of the listed groups, so a group listed with 0.00 may
    // not add its hidden amount.
    Money sum;
    for (const BillingGroupRow &g : rows)
        sum += g.msum_sum_total;
    QCOMPARE(total, sum);
    QFETCH(QString, detailKey);
    QList<BillingInvoiceRow> detail;
    Money detailTotal;
    // The detail gets the same dates and status as the groups, because the key alone is wider than
    // the range: 068012C003 also holds IVAA2000006, due on 06/01/2568, which must stay out.
    QVERIFY2(CustomerBilling::loadDetail(t.db(), detailKey, from, to, status, detail, detailTotal, &error),
             qPrintable(error));
    QTEST(invoices(detail), "detail");
    QTEST(detailTotal.toString(2), "detailTotal");
}

void TestBilling::statusSavedWhole_data()
{
    addBackendRows();
}

void TestBilling::statusSavedWhole()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    useDb(t);
    // The clock is fixed before the window is built, because the two date boxes start with the
    // first and last day of the current month. 10 March 2024 gives 01/03/2567 to 31/03/2567, the
    // Thai year being 2024 + 543.
    Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    ScriptedPrompt prompt;
    TP_Bill2 w;
    w.show();
    QCOMPARE(FormatThaiDate(w.Picker1->date()), QStringLiteral("01/03/2567"));
    QCOMPARE(FormatThaiDate(w.Picker2->date()), QStringLiteral("31/03/2567"));
    // No status chosen yet: Process says that one must be chosen and finds nothing.
    QCOMPARE(w.m_filter->checkedId(), -1);
    w.SpeedButton2->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("กรุณาเลือกสถานะใน \" กรองข้อมูลเฉพาะที่ \" ก่อนประมวลผล")});
    QVERIFY(w.groups().isEmpty());
    // Clears the recorded message so that later checks see just what follows.
    prompt.clear();
    w.m_filter->button(0)->setChecked(true);
    w.SpeedButton2->click();
    // 300.35 is 100.10 + 200.25. The second invoice has a null fg_bill, which therefore counts
    // like 0, and the invoice of 999 is left out because its fg_ok is 1.
    QCOMPARE(groups(w.groups()), (QStringList{QStringLiteral("067032C001=300.35"), QStringLiteral("067032C002=0.00")}));
    QCOMPARE(w.Label6->text(), QStringLiteral("300.35"));
    QCOMPARE(invoices(w.invoices()), (QStringList{QStringLiteral("IVAA2000001:0"), QStringLiteral("IVAA2000002:0")}));
    // This button starts the change: it enables the status choice and the save button and turns
    // itself off until the change is saved.
    w.BitBtn1->click();
    QVERIFY(w.RadioGroup3->isEnabled() && w.BitBtn2->isEnabled() && !w.BitBtn1->isEnabled());
    w.m_status->button(1)->setChecked(true);
    // Taken before the first attempt, so that each failed save can be compared with the untouched
    // table.
    const QStringList before = statuses(t);
    // One save attempt for the sweep. The window returns no result, so success is read from the
    // save button, which goes off after a save and stays on after a failure.
    auto save = [&] {
        prompt.clear();
        w.BitBtn2->click();
        return !w.BitBtn2->isEnabled();
    };
    // The checks for a failed attempt. A successful one returns at once, because its results are
    // checked after the sweep. A failing QCOMPARE in here leaves just the lambda.
    auto check = [&](int, bool saved) {
        if (saved)
            return;
        // Any update failing: none of the group changed, the message, still changing.
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")});
        QCOMPARE(statuses(t), before);
        QVERIFY(w.BitBtn2->isEnabled() && w.RadioGroup3->isEnabled());
    };
    // The sweep runs the attempt with injected query failures and passes the result of each to
    // check. The lines below rely on it ending with a save that went through.
    TANDORO_SWEEP_FAULTS(save, check);
    QCOMPARE(invoices(w.invoices()), (QStringList{QStringLiteral("IVAA2000001:1"), QStringLiteral("IVAA2000002:1")}));
    QVERIFY(!w.RadioGroup3->isEnabled() && w.BitBtn1->isEnabled());
    // Every listed invoice saved, nothing else; the group list stays until the next processing.
    QStringList expected = before;
    expected.replace(expected.indexOf(QStringLiteral("IVAA2000001:0")), QStringLiteral("IVAA2000001:1"));
    expected.replace(expected.indexOf(QStringLiteral("IVAA2000002:0")), QStringLiteral("IVAA2000002:1"));
    QCOMPARE(statuses(t), expected);
    // Both groups are still shown although the saved invoices no longer match the filter for
    // status 0.
    QCOMPARE(w.groups().size(), 2);

    // The from-date picks the to-date: the last day of its month, leap February too.
    w.Picker1->setDate(QDate(2024, 2, 15));
    QCOMPARE(FormatThaiDate(w.Picker2->date()), QStringLiteral("29/02/2567"));
    // No group: the print buttons off and "0.00".
    w.SpeedButton2->click();
    // The fixture has no due date in February 2567, so processing finds nothing.
    QVERIFY(w.groups().isEmpty());
    QCOMPARE(w.Label6->text(), QStringLiteral("0.00"));
    QVERIFY(!w.SpeedButton6->isEnabled() && !w.SpeedButton5->isEnabled() && !w.BitBtn4->isEnabled());
}

void TestBilling::windowAndPrints_data()
{
    addBackendRows();
}

void TestBilling::windowAndPrints()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    useDb(t);
    // March 2567 becomes the range of both windows, so both list the same two groups.
    Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    ScriptedPrompt prompt;
    // Two windows open on different groups: each button prints the group of its own window.
    TP_Bill2 a, b;
    for (TP_Bill2 *w : {&a, &b}) {
        w->m_filter->button(0)->setChecked(true);
        w->SpeedButton2->click();
    }
    // Window b moves to the second group while a stays on the first. With a selection shared
    // between windows, one of the next two checks would fail.
    b.setCurrentGroup(1);
    QCOMPARE(a.groups().at(a.currentGroup()).p_bill, QStringLiteral("067032C001"));
    QCOMPARE(b.groups().at(b.currentGroup()).p_bill, QStringLiteral("067032C002"));
    QString form;
    QStringList texts;
    int pages = 0;
    // Instead of a preview, the hook records the form name, the page count and the texts of the
    // first page. Each print overwrites the last, so the checks must directly follow the click
    // they belong to.
    BillingPrint::setPreviewHook([&](const QString &name, ReportForm &r) {
        form = name;
        pages = r.pages().pageCount();
        texts = r.pages().texts(0);
    });
    a.SpeedButton6->click();
    QCOMPARE(form, QStringLiteral("prnBill1"));
    QCOMPARE(pages, 1);
    // contains on a string list matches a whole printed text, not a part of one. The address must
    // therefore be exactly "1 ถนนหนึ่ง เชียงใหม่ 50000", its empty second part leaving no extra
    // blank.
    for (const char *s : {"ใบวางบิล", "067032C001", "ร้านหนึ่ง", "1 ถนนหนึ่ง เชียงใหม่ 50000", "IVAA2000001", "IVAA2000002",
                          "10/03/2567", "25/03/2567", "300.35", "ร้านทดสอบ "})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);
    QVERIFY(!texts.contains(QStringLiteral("ร้านอื่น")));
    // The group of b has an fg_bill 1 invoice alone, so its key and customer are printed with 0.00
    // and no invoice.
    b.SpeedButton6->click();
    QVERIFY(texts.contains(QStringLiteral("067032C002")));
    QVERIFY(texts.contains(QStringLiteral("ร้านอื่น")));
    QVERIFY(texts.contains(QStringLiteral("0.00")));
    QVERIFY(!texts.contains(QStringLiteral("IVAA2000001")));

    // The receipt: tax number and branch of the customer of the invoice under the cursor.
    a.SpeedButton5->click();
    QCOMPARE(form, QStringLiteral("Receipt"));
    for (const char *s : {"ใบเสร็จรับเงิน", "1111111111111", "สำนักงานใหญ่", "เลขประจำตัวผู้เสียภาษี  0105500000000", "300.35"})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);
    // The report of every group, headed by the month of the selected group's key.
    a.BitBtn4->click();
    // The heading comes from the key 067032C001: "67" gives the year 2567 and "03" gives March.
    QCOMPARE(form, QStringLiteral("rBillRE"));
    for (const char *s : {"เดือน มีนาคม พ.ศ. 2567", "067032C001", "067032C002", "ร้านอื่น", "300.35"})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);
}

void TestBilling::printTexts_data()
{
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // With no fax number the contact line goes from telephone to e-mail directly. The leading
    // blank is part of the printed text and has to match.
    const QString contact = QStringLiteral(" Tel. 053-000000 Email : shop@example.com");
    const QString note =
        QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว");
    QTest::newRow("note: contact without fax, Thai words")
        << "note"
        << "0"
        << "067032C001"
        << "21.00" << QStringList{contact, QStringLiteral("9 ถนนเก้า ลำพูน 51000"), QStringLiteral("< ยี่สิบเอ็ดบาทถ้วน>")}
        << QStringList{QStringLiteral(" Fax. ")};
    // An amount of 0 prints as "0.00" and its amount in words is left out altogether.
    QTest::newRow("note: total 0 gives no words")
        << "note"
        << "0"
        << "067032C001"
        << "0" << QStringList{QStringLiteral("0.00")} << QStringList{QStringLiteral("<ศูนย์บาทถ้วน>")};
    // Language 2 writes the amount in Lao words and kip, while the title stays the Thai one.
    QTest::newRow("note: Lao words for 2")
        << "note"
        << "2"
        << "067032C001"
        << "21.00" << QStringList{QStringLiteral("<ซาวเอ็ดกีบถ้วน>"), QStringLiteral("ใบวางบิล")} << QStringList{};
    QTest::newRow("note: English") << "note"
                                   << "1"
                                   << "067032C001"
                                   << "100.00"
                                   << QStringList{QStringLiteral("Billing Note"), QStringLiteral("Receive bill from"),
                                                  QStringLiteral("< one hundred  Baht Only >")}
                                   << QStringList{QStringLiteral("ใบวางบิล")};
    QTest::newRow("receipt: Thai note and tax line")
        << "receipt"
        << "0"
        << "067032C001"
        << "21.00"
        << QStringList{note, QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105500000000"), QStringLiteral("< ยี่สิบเอ็ดบาทถ้วน>")}
        << QStringList{};
    // In English the payment note is replaced by a text of one blank, so both the blank and the
    // absence of the Thai note are checked.
    QTest::newRow("receipt: English, blank note")
        << "receipt"
        << "1"
        << "067032C001"
        << "21.00"
        << QStringList{QStringLiteral("TaxID.  0105500000000"), QStringLiteral("RECEIPT"), QStringLiteral(" ")}
        << QStringList{note};
    QTest::newRow("receipt: Lao words for 2")
        << "receipt"
        << "2"
        << "067032C001"
        << "21.00" << QStringList{QStringLiteral("<ซาวเอ็ดกีบถ้วน>")} << QStringList{};
    QTest::newRow("report: month 12") << "report"
                                      << "0"
                                      << "067122C003"
                                      << "10" << QStringList{QStringLiteral("เดือน ธันวาคม พ.ศ. 2567")} << QStringList{};
    // The month part of this key is 99. The heading falls back to December, the same as for a real
    // 12.
    QTest::newRow("report: month outside 01-11")
        << "report"
        << "0"
        << "067992C003"
        << "10" << QStringList{QStringLiteral("เดือน ธันวาคม พ.ศ. 2567")} << QStringList{};
    QTest::newRow("report: English, no month heading")
        << "report"
        << "1"
        << "067122C003"
        << "10" << QStringList{QStringLiteral("Report Billing Note"), QStringLiteral("Grand Total")}
        << QStringList{QStringLiteral("เดือน ธันวาคม พ.ศ. 2567")};
}

void TestBilling::printTexts()
{
    QFETCH(QString, print);
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, total);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // No database is opened here: the prints work from the filled-in structure and these shared
    // variables. The reset leaves the fax empty, which the contact row depends on.
    ResetSharedVariables();
    OfficeName = QStringLiteral("ร้านทดสอบ");
    OfficeAddress1 = QStringLiteral("9 ถนนเก้า");
    OfficeAddress4 = QStringLiteral("ลำพูน");
    OfficeZip = QStringLiteral("51000");
    OfficeTel = QStringLiteral("053-000000");
    OfficeEmail = QStringLiteral("shop@example.com");
    OfficeTaxId = QStringLiteral("0105500000000");
    UiLanguage = language;
    // One group with one invoice, both with the row's total. The customer is left unset.
    BillingPrintData d;
    d.group = {key, QStringLiteral("C001"), QStringLiteral("ร้านหนึ่ง"), Money::fromString(total)};
    d.groups = {d.group};
    d.groupsTotal = d.group.msum_sum_total;
    d.invoices = {{QStringLiteral("IVAA2000001"), QStringLiteral("01/03/2567"), QStringLiteral("10/03/2567"),
                   QStringLiteral("C001"), d.group.msum_sum_total, 0}};
    // The three prints share a base class, so the checks below are the same for all of them.
    std::unique_ptr<BillingPrint> p;
    if (print == QLatin1String("note"))
        p = std::make_unique<TprnBill1>(d);
    else if (print == QLatin1String("receipt"))
        p = std::make_unique<TReceipt>(d);
    else
        p = std::make_unique<TrBillRE>(d);
    // prepare lays out the pages, so the texts can be read only after it.
    QVERIFY(p->QuickRep1().prepare());
    const QStringList texts = p->QuickRep1().pages().texts(0);
    // On a failure the message lists all the texts found, because a difference of one blank is
    // enough to miss a match.
    for (const QString &s : present)
        QVERIFY2(texts.contains(s), qPrintable(s + QStringLiteral(" in ") + texts.join(u'|')));
    for (const QString &s : absent)
        QVERIFY2(!texts.contains(s), qPrintable(s));
    // Amounts in words are printed between angle brackets, so a text starting with '<' is accepted
    // only for a total above 0.
    for (const QString &s : texts)
        QVERIFY2(!s.startsWith(u'<') || total.toDouble() > 0, qPrintable(s));
}

// The three prints as PDF files (kept in TANDORO_PRINTFORMS_SAMPLE_DIR when it is set).
void TestBilling::pdf()
{
    ResetSharedVariables();
    OfficeName = QStringLiteral("ร้านทดสอบ");
    OfficeAddress1 = QStringLiteral("9 ถนนเก้า");
    OfficeTel = QStringLiteral("053-000000");
    OfficeTaxId = QStringLiteral("0105500000000");
    BillingPrintData d;
    d.group = {QStringLiteral("067032C001"), QStringLiteral("C001"), QStringLiteral("ร้านหนึ่ง"),
               Money::fromString("300.35")};
    d.customer = {QStringLiteral("ร้านหนึ่ง"), QStringLiteral("สำนักงานใหญ่"), QStringLiteral("1 ถนนหนึ่ง เชียงใหม่ 50000"),
                  QStringLiteral("1111111111111")};
    // The second group has no amount, so the total of all groups equals that of the first, 300.35.
    d.groups = {d.group, {QStringLiteral("067032C002"), QStringLiteral("C002"), QStringLiteral("ร้านอื่น"), Money()}};
    d.groupsTotal = d.group.msum_sum_total;
    d.invoices = {{QStringLiteral("IVAA2000001"), QStringLiteral("01/03/2567"), QStringLiteral("10/03/2567"),
                   QStringLiteral("C001"), Money::fromString("100.10"), 0},
                  {QStringLiteral("IVAA2000002"), QStringLiteral("05/03/2567"), QStringLiteral("25/03/2567"),
                   QStringLiteral("C001"), Money::fromString("200.25"), 0}};
    // The temporary directory is deleted with its files when tmp goes out of scope, so tmp has to
    // live until all exports are done.
    QTemporaryDir tmp;
    const QByteArray keep = qgetenv("TANDORO_PRINTFORMS_SAMPLE_DIR");
    const QString dir = keep.isEmpty() ? tmp.path() : QString::fromLocal8Bit(keep);
    TprnBill1 note(d);
    TReceipt receipt(d);
    TrBillRE report(d);
    // The first entry spells out the pair type, so that the other two can convert their different
    // print classes to the base pointer.
    for (auto [name, print] :
         {std::pair<const char *, BillingPrint *>{"prnBill1", &note}, {"Receipt", &receipt}, {"rBillRE", &report}}) {
        const QString path = dir + u'/' + QLatin1String(name) + QStringLiteral(".pdf");
        QString error;
        QVERIFY2(print->exportPdf(path, &error), qPrintable(error));
        QVERIFY(QFileInfo(path).size() > 2000);
        // Read after exportPdf: there is no separate prepare call in this test.
        const PageList &pl = print->QuickRep1().pages();
        // The lowest allowed edge in millimetres: page height less bottom margin, plus 0.01 for
        // rounding. A 297 mm page with a 10 mm margin would give 287.01.
        const double bottom = pl.setup.pageSizeMm().height() - pl.setup.marginsMm.bottom() + 0.01;
        for (const Page &p : pl.pages)
            for (const PageItem &it : p.items)
                QVERIFY2(it.rect.bottom() <= bottom, qPrintable(QLatin1String(name) + u' ' + it.itemName));
    }
}

void TestBilling::printsHoldTheirFields_data()
{
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("language");
    // Three prints in two languages give six rows, named like "note 0".
    for (const char *print : {"note", "receipt", "report"})
        for (const char *language : {"0", "1"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(print), QLatin1String(language))))
                << QString::fromLatin1(print) << QString::fromLatin1(language);
}

// A company customer with a long name, a four-part address and a tax number, and a group of
// nothing: every value stays in its field, and the empty group prints "0.00".
void TestBilling::printsHoldTheirFields()
{
    QFETCH(QString, print);
    QFETCH(QString, language);
    ResetSharedVariables();
    UiLanguage = language;
    OfficeName = QStringLiteral("ห้างหุ้นส่วนจำกัด ทันโดโร่ซุปเปอร์สโตร์");
    OfficeAddress1 = QStringLiteral("88/8 หมู่ 3 ถนนซุปเปอร์ไฮเวย์");
    OfficeAddress2 = QStringLiteral("ตำบลช้างเผือก อำเภอเมือง");
    OfficeAddress4 = QStringLiteral("จังหวัดเชียงใหม่");
    OfficeZip = QStringLiteral("50300");
    OfficeTel = QStringLiteral("053-111111, 081-9999999");
    OfficeEmail = QStringLiteral("sales@tandoro-store.co.th");
    OfficeTaxId = QStringLiteral("0503550001234");
    // The same long name serves the customer and both groups, so it is tried in the fields of all
    // three prints.
    const QString name = QStringLiteral("บริษัท สมหวังการค้าและวัสดุก่อสร้าง จำกัด (สำนักงานใหญ่)");
    BillingPrintData d;
    d.group = {QStringLiteral("067032C101"), QStringLiteral("C101"), name, Money::fromString("128580.30")};
    d.customer = {name, QStringLiteral("สำนักงานใหญ่"),
                  QStringLiteral("เลขที่ 199/45 หมู่ 7 ถนนเชียงใหม่-ลำปาง ตำบลท่าศาลา อำเภอเมืองเชียงใหม่ จังหวัดเชียงใหม่ 50000"),
                  QStringLiteral("0505561234567")};
    // The second group has no amount, which gives the report a line of 0.00 to print.
    d.groups = {d.group, {QStringLiteral("067032C102"), QStringLiteral("C102"), name, Money()}};
    d.groupsTotal = d.group.msum_sum_total;
    // Twelve invoices, numbered IVAA2000100 to IVAA2000111: the counter is padded to two digits
    // with zeros.
    for (int i = 0; i < 12; ++i)
        d.invoices.append({QStringLiteral("IVAA20001%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("01/03/2567"),
                           QStringLiteral("31/03/2567"), QStringLiteral("C101"), Money::fromString("10715.03"), 0});
    std::unique_ptr<BillingPrint> p;
    if (print == QLatin1String("note"))
        p = std::make_unique<TprnBill1>(d);
    else if (print == QLatin1String("receipt"))
        p = std::make_unique<TReceipt>(d);
    else
        p = std::make_unique<TrBillRE>(d);
    QVERIFY(p->QuickRep1().prepare());
    const QByteArray keep = qgetenv("TANDORO_PRINTFORMS_SAMPLE_DIR");
    // A PDF is written only when the directory is given, with the print and the language in its
    // name, such as fit-note-0.pdf.
    if (!keep.isEmpty())
        QVERIFY(p->exportPdf(QString::fromLocal8Bit(keep) + QStringLiteral("/fit-%1-%2.pdf").arg(print, language)));
    // Returns a description of each problem found on the prepared pages, so an empty list means
    // that the check passed.
    const QStringList faults = printedTextProblems(p->QuickRep1().pages());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The groups are listed on the report, so the zero amount is looked for there. Whole texts are
    // compared, which makes "00.00" a different text from "0.00".
    if (print == QLatin1String("report")) {
        const QStringList texts = p->QuickRep1().pages().texts(0);
        QVERIFY2(texts.contains(QStringLiteral("0.00")) && !texts.contains(QStringLiteral("00.00")),
                 qPrintable(texts.join(u'|')));
    }
}

// Supplies main with a QApplication, which the windows need. The moc include after it is required
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestBilling)
#include "tst_billing.moc"
