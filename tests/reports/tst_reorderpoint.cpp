// Products at their reorder point: opening quantity + received - sold against the reorder point,
// codes matched without regard to case, totals read at each report, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/sharedvars.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/cPoint.h"
#include "reports/reorderpoint.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{
const char *const kFixture = R"SQL(
insert into product (pro_no, pro_name, pro_total, pro_rorder) values
 ('P1', 'ง', 10, 5), ('P2', 'ค', 5, 5), ('P3', 'ข', 0, 0), ('P4', 'ก', 3, 10), ('P5', 'จ', 0, 2);
insert into order1 (inv_no, pro_no, pro_qty, stk_post) values
 ('RCAA3000001', 'p1', 2, 2), ('POAA3000001', 'P4', 100, 0), ('RCAA3000002', 'P5', 1.99, 2);
insert into invoice1 (inv_no, pro_no, pro_qty, stk_post) values
 ('IVAA1000001', 'P1', 8, 1), ('IVAA1000002', 'P3', 1, 1), ('CNAA0000001', 'P3', 10, 0);
)SQL";

QString printed(const ResultTable &t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.text(r, 0) + u' ' + t.money(r, 4).toPlainText();
    return out.join(u'|');
}
} // namespace

class TestReorderPoint : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { endReportTest(); }
    void window_data();
    void window();
};

void TestReorderPoint::window_data()
{
    addBackendRows();
}

void TestReorderPoint::window()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    ResetSharedVariables();
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    UiLanguage = QStringLiteral("0");
    ScriptedPrompt prompt;
    TPoint w;
    w.show();
    QList<PageList> shown;
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    w.SpeedButton1->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    // Equal to the point is not printed, just below is; a zero point only when negative.
    QCOMPARE(printed(w.printedRows()), QStringLiteral("P1 4|P3 -1|P4 3|P5 1.99"));
    QCOMPARE(w.allRows().rowCount(), 5);
    QCOMPARE(shown.size(), 1);
    const QStringList texts = shown.first().texts(0);
    for (const char *s : {"รายงานสินค้าถึงจุดสั่งซื้อ", "จำนวนต่ำสุด", "จำนวนที่มี", "P4", "10", "1.99", "-1"})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);
    QVERIFY(!texts.contains(QStringLiteral("P2")));
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_POINT_PDF");
    if (!keep.isEmpty())
        QVERIFY(reportoutput::writePdf(shown.first(), keep));

    // A receipt saved after the window opened counts at the next report.
    QVERIFY(t.exec(
        QStringLiteral("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('RCAA3000003', 'P4', 20, 2)")));
    w.RadioGroup1->button(1)->click();
    w.SpeedButton1->click();
    QCOMPARE(printed(w.printedRows()), QStringLiteral("P3 -1|P1 4|P5 1.99"));

    // A totals statement that fails prints nothing.
    prompt.clear();
    Query::failAfter(1);
    w.SpeedButton1->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่พบข้อมูล...")});
    QCOMPARE(shown.size(), 2);
    // An empty product table still prints the headings.
    QVERIFY(t.exec(QStringLiteral("delete from product")));
    w.SpeedButton1->click();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.last().pageCount(), 1);
    QVERIFY(shown.last().texts(0).contains(QStringLiteral("รหัสสินค้า")));
}

QTEST_MAIN(TestReorderPoint)
#include "tst_reorderpoint.moc"
