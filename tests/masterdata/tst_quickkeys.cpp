/*
 * Checks how the quick-sale key window changes one row of declare_product. Each scenario starts
 * from key 002 with known old contents, works the window through its handlers and compares the
 * whole row with the copy read before. Cutting that copy into parts states which columns must stay
 * and which must change. No scenario may raise a message, which is checked once at the end.
 */
#include "core/sharedvars.h"
#include "masterdata/cRef_declare.h"
#include "platform/db/query.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QLineEdit>
#include <QTableView>
#include <QtTest>

// The quick-sale key window against the seeded keys.
class TestQuickKeys : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ResetSharedVariables();
        UiLanguage = QStringLiteral("0");
    }
    void assign_data();
    void assign();
};

namespace
{
// The order of the six columns matters to the callers: 0 to 2 are number, show and picture, 3 is
// the alias, 4 and 5 are the product's code and name. A missing row gives a list of one entry,
// which cannot equal a full row.
QStringList keyRow(TestDb &t, const QString &no)
{
    Query q(
        t.db(),
        QStringLiteral(
            "select DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME from declare_product where DE_NO = :n"));
    q.bind(QStringLiteral(":n"), no);
    if (!q.exec() || !q.next())
        return {QStringLiteral("missing")};
    QStringList r;
    for (int i = 0; i < 6; ++i)
        r << q.text(i);
    return r;
}
} // namespace

void TestQuickKeys::assign_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("scenario");
    for (const QString &b : TestDb::backends())
        for (const char *s :
             {"clear and save", "typed product name ignored", "cancel", "save without a pick", "long name cut"})
            QTest::newRow(qPrintable(b + QLatin1Char(' ') + QLatin1String(s))) << b << QString::fromLatin1(s);
}

void TestQuickKeys::assign()
{
    QFETCH(QString, backend);
    QFETCH(QString, scenario);
    TANDORO_OPEN_DB(t, backend);
    ConnectionString = t.connectionString();
    DatabaseKind = t.databaseKind();
    QVERIFY(t.exec(QStringLiteral("insert into product (pro_no, pro_name) values ('B2', 'ขนม'), ('A1', 'น้ำดื่ม')")));
    // Distinct old values, so that a column left alone can be told from one that was blanked.
    QVERIFY(t.exec(QStringLiteral("update declare_product set DE_ALIASE = 'เดิม', DE_PRO_NO = 'OLD', DE_PRO_NAME = "
                                  "'ของเดิม' where DE_NO = '002'")));
    ScriptedPrompt prompt;
    TRef_declare w;
    QVERIFY(w.keys().size() >= 28);
    QCOMPARE(w.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ปุ่มที่"));
    QCOMPARE(w.DBGrid2->model()->index(0, 1).data().toString(), QStringLiteral("ขนม"));
    // Row 1 is key 002, and the buttons below act on the current row. Product row 0 is B2, as just
    // checked, which leaves A1 at row 1.
    w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(1, 0));
    const QStringList before = keyRow(t, QStringLiteral("002"));
    QCOMPARE(before.mid(3), (QStringList{"เดิม", "OLD", "ของเดิม"}));

    if (scenario == QLatin1String("clear and save")) {
        // Clearing fills the boxes at once: the alias becomes "ว่าง" and the product is blank. The
        // save then writes just those three columns.
        w.BitBtn2Click();
        QCOMPARE(w.Edit1->text(), QStringLiteral("ว่าง"));
        QCOMPARE(w.Edit2->text(), QString());
        w.BitBtn4Click();
        QCOMPARE(keyRow(t, QStringLiteral("002")), (before.mid(0, 3) + QStringList{"ว่าง", "", ""}));
    } else if (scenario == QLatin1String("typed product name ignored")) {
        w.BitBtn1Click();
        w.DBGrid2CellClick(1);
        // Text typed over the product name is dropped on saving; the name stored is that of the
        // picked product A1. The alias was not touched and stays as it was, hence mid(0, 4).
        w.Edit2->setText(QStringLiteral("พิมพ์เอง"));
        w.BitBtn4Click();
        QCOMPARE(keyRow(t, QStringLiteral("002")), (before.mid(0, 4) + QStringList{"A1", "น้ำดื่ม"}));
    } else if (scenario == QLatin1String("cancel")) {
        w.BitBtn1Click();
        w.DBGrid2CellClick(0);
        w.Edit1Change(QStringLiteral("ใหม่"));
        w.BitBtn5Click();
        QCOMPARE(keyRow(t, QStringLiteral("002")), before);
        QVERIFY(w.Panel1->isHidden());
    } else if (scenario == QLatin1String("save without a pick")) {
        // Without a pick the save changes the alias alone and keeps the old product. The grid
        // stays on the same key afterwards.
        w.BitBtn1Click();
        w.Edit1Change(QStringLiteral("ชื่อใหม่"));
        w.BitBtn4Click();
        QCOMPARE(keyRow(t, QStringLiteral("002")), (before.mid(0, 3) + QStringList{"ชื่อใหม่", "OLD", "ของเดิม"}));
        QCOMPARE(w.DBGrid1->currentIndex().row(), 1);
    } else if (scenario == QLatin1String("long name cut")) {
        QCOMPARE(w.Edit1->maxLength(), 15);
        QCOMPARE(w.Edit2->maxLength(), 50);
        w.BitBtn1Click();
        // The handler is given 20 characters and 15 of them reach the table, the limit the box
        // carries too.
        w.Edit1Change(QString(20, QLatin1Char('x')));
        w.BitBtn4Click();
        QCOMPARE(keyRow(t, QStringLiteral("002")).value(3), QString(15, QLatin1Char('x')));
    }
    QCOMPARE(prompt.messages(), QStringList());
}

QTEST_MAIN(TestQuickKeys)
#include "tst_quickkeys.moc"
