// Credit notes against other workstations, in separate processes with their own connections so the
// database's own locks decide:
//   - tills saving credit notes and tax invoices of the one series take every number once, no gap;
//   - tills adding credit lines to one credit note against one sale never credit more than was
//     sold, and the credit note's header always carries the totals of all its lines.
//
// The program re-executes itself: "tst_creditnoterace --saver <n> <count>" or "--liner <n> <count>",
// with the database kind and connection string in the environment. A child exits 0 when it ran
// without a database failure and prints how many of its saves went through.

#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "helper_salesfixture.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "sales/creditnote.h"
#include "sales/headersave.h"
#include "support/builders.h"
#include "support/childprocess.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace
{

constexpr int kChildren = 6;

// Credit notes and tax invoices in turn.
int runSaver(int index, int count)
{
    ResetSharedVariables();
    UiLanguage = QStringLiteral("0");
    Connection c;
    if (!openParentDatabase(c, "child"))
        return 2;
    for (int n = 0; n < count; ++n) {
        const int kind = (index + n) % 2 == 0 ? 0 : 2;
        const HeaderSave::Result r = HeaderSave::save(c.db(), SalesFixture::headerInput(kind));
        if (r.status != HeaderSave::Status::Ok) {
            std::fprintf(stderr, "saver %d: kind %d failed: %s %s\n", index, kind, qPrintable(r.messages.join(u'|')),
                         qPrintable(r.error));
            return 3;
        }
    }
    std::printf("%d\n", count);
    return 0;
}

// Lines of one piece each against sale IVAA2000001 on credit note IVAA2000002.
int runLiner(int index, int count)
{
    ResetSharedVariables();
    UiLanguage = QStringLiteral("0");
    Connection c;
    if (!openParentDatabase(c, "child"))
        return 2;
    int saved = 0;
    for (int n = 0; n < count; ++n) {
        CreditLineInput in;
        in.creditNoteNo = QStringLiteral("IVAA2000002");
        in.refNo = QStringLiteral("IVAA2000001");
        in.proNo = QStringLiteral("P1");
        in.attrib = QStringLiteral("");
        in.officeCode = QStringLiteral("000");
        in.oldValueText = QStringLiteral("1000");
        in.creditedText = QStringLiteral("1");
        in.unitPriceText = QStringLiteral("100");
        in.discountText = QStringLiteral("0");
        const CreditNoteLines::Result r = CreditNoteLines::save(c.db(), in);
        if (r.status == CreditNoteLines::Status::Ok)
            ++saved;
        else if (r.status != CreditNoteLines::Status::QuantityRefused) {
            std::fprintf(stderr, "liner %d: %s %s\n", index, qPrintable(r.message), qPrintable(r.error));
            return 3;
        }
    }
    std::printf("%d\n", saved);
    return 0;
}

// Runs the children and returns the sum of what they printed; -1 when one failed.
int runChildren(const TestDb &t, const char *mode, int count)
{
    QProcessEnvironment env = childEnvironment(t);
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < kChildren; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QLatin1String(mode), QString::number(i), QString::number(count)});
        if (!p->waitForStarted(10000))
            return -1;
        children.push_back(std::move(p));
    }
    int sum = 0;
    bool ok = true;
    for (auto &p : children) {
        ok = p->waitForFinished(180000) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 && ok;
        sum += p->readAllStandardOutput().trimmed().toInt();
    }
    return ok ? sum : -1;
}

} // namespace

class TestCreditNoteRace : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ResetSharedVariables();
        UiLanguage = QStringLiteral("0");
    }
    void oneSeriesNoGap_data() { addBackendRows(); }
    void oneSeriesNoGap();
    void linesNeverOverCredit_data() { addBackendRows(); }
    void linesNeverOverCredit();
};

void TestCreditNoteRace::oneSeriesNoGap()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(SalesFixture::seed(db));
    QVERIFY(DocumentNumbering::store(db, 0, QStringLiteral("IVAA2000100")));
    const int each = 12;
    const int saved = runChildren(t, "--saver", each);
    QCOMPARE(saved, kChildren * each);
    const QString stats = Build::scalar(
        db, QStringLiteral("select count(*) || '|' || count(distinct inv_no) || '|' || min(inv_no) || '|' || "
                           "max(inv_no) from invoice"));
    const QString last = QStringLiteral("IVAA2%1").arg(100 + saved, 6, 10, QChar(u'0'));
    QCOMPARE(stats, QStringLiteral("%1|%1|IVAA2000101|%2").arg(saved).arg(last));
    QCOMPARE(Build::scalar(db, QStringLiteral("select que_inv_v from que")), last);
    QCOMPARE(Build::scalar(db, QStringLiteral("select count(*) from invoice where inv_type = '0'")),
             QString::number(saved / 2));
}

void TestCreditNoteRace::linesNeverOverCredit()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(SalesFixture::seed(db));
    QVERIFY(Build::saleWithLines(
        db, {.no = "IVAA2000001", .kind = 2, .custNo = "00012"},
        {{.code = "P1", .qty = "10", .price = "100", .discount = "0", .amount = "1000", .attrib = ""}}));
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, inv_type, cust_no, total, tax, sum_total) values "
                                  "('IVAA2000002', '0', '00012', 0, 0, 0)")));
    const int saved = runChildren(t, "--liner", 4);
    // 24 tries at one piece each against 10 sold: exactly 10 go through.
    QCOMPARE(saved, 10);
    QCOMPARE(Build::scalar(db, QStringLiteral("select count(*) from invoice1 where inv_no = 'IVAA2000002'")),
             QStringLiteral("10"));
    const auto lines = RecalculateCreditNoteTotals::read(db, QStringLiteral("IVAA2000002"), QStringLiteral("0"));
    QVERIFY(lines);
    QCOMPARE(lines->grand, Money::fromInt(-1070));
    QCOMPARE(Money::fromString(Build::scalar(db, QStringLiteral("select sum_total from invoice where inv_no = "
                                                                "'IVAA2000002'"))),
             lines->grand);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], "--saver") == 0)
        return runSaver(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    if (argc >= 4 && qstrcmp(argv[1], "--liner") == 0)
        return runLiner(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    TestCreditNoteRace tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_creditnoterace.moc"
