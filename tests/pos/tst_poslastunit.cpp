// Several tills, each its own process with its own connection, scan the same products when only
// one unit of each is in stock: exactly one till sells each unit, every other till is told the
// stock is short, and no balance goes below zero.
//
// The program re-executes itself as a till: "tst_poslastunit --till <detailed|simple>" with the
// database kind, connection string and product codes in the environment. A till opens its bill,
// says "R", waits for a line on stdin, then scans every product once and reports each result:
// "S <code>" stored, "N <code> <message>" refused for stock, "F <code> <message>" anything else.

#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "platform/db/connection.h"
#include "pos/posbill.h"
#include "support/builders.h"
#include "support/childprocess.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <string>

using namespace Build;

namespace
{

void say(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

int runTill(const QString &screenName)
{
    ResetSharedVariables();
    UiLanguage = QStringLiteral("1");
    OfficeCode = QStringLiteral("000");
    VatRateText = QStringLiteral("7");
    ScriptedPrompt prompt; // a till never waits on a question
    Connection c;
    if (!openParentDatabase(c, "till"))
        return 2;
    PosScreenSettings settings;
    QString error;
    if (!PosScreenSettings::load(c.db(), &settings, &error)) {
        std::fprintf(stderr, "till: %s\n", qPrintable(error));
        return 2;
    }
    const auto walkIn = PosBill::findCustomer(c.db(), QStringLiteral("0"), &error);
    if (!walkIn) {
        std::fprintf(stderr, "till: no walk-in customer %s\n", qPrintable(error));
        return 2;
    }
    PosBill bill(c.db(), screenName == QLatin1String("simple") ? PosScreen::Simple : PosScreen::Detailed, settings);
    for (int attempt = 0; !bill.hasHeader() && attempt < 50; ++attempt) {
        bill.startBill(*walkIn, QStringLiteral("00000000"), QStringLiteral("till"));
        if (bill.CreateBillHeader(&error) != PosBill::HeaderStatus::Created)
            QThread::msleep(20);
    }
    if (!bill.hasHeader()) {
        std::fprintf(stderr, "till: no bill header: %s\n", qPrintable(error));
        return 2;
    }
    say(QStringLiteral("R"));
    std::string go;
    std::getline(std::cin, go);
    for (const QString &code : qEnvironmentVariable("TANDORO_TILL_PRODUCTS").split(u',')) {
        // A save that found the data locked is tried again, as the cashier would scan again.
        LineResult r;
        for (int attempt = 0; attempt < 100; ++attempt) {
            r = bill.AddSaleLine(code, QStringLiteral("1"), {}, {});
            if (r.status != LineResult::Failed)
                break;
            QThread::msleep(10);
        }
        const char *tag = r.stored() ? "S" : r.status == LineResult::NotEnoughStock ? "N" : "F";
        say(QStringLiteral("%1 %2 %3").arg(QLatin1String(tag), code, r.message));
    }
    return 0;
}

} // namespace

class TestPosLastUnit : public QObject
{
    Q_OBJECT
private slots:
    void lastUnitSoldOnce_data();
    void lastUnitSoldOnce();
};

void TestPosLastUnit::lastUnitSoldOnce_data()
{
    addBackendRows();
}

void TestPosLastUnit::lastUnitSoldOnce()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    QVERIFY(setSetting(t.db(), QStringLiteral("POS_CHK_STK"), QStringLiteral("1")));
    const PosScreenSettings s = [&] {
        PosScreenSettings x;
        PosScreenSettings::load(t.db(), &x);
        return x;
    }();
    QVERIFY(DocumentNumbering::store(t.db(), s.kind, s.head() + QStringLiteral("000100")));
    // One unit each: from the opening quantity, or from a posted goods receipt.
    QStringList codes;
    for (int i = 1; i <= 24; ++i) {
        Product p;
        p.no = QStringLiteral("U%1").arg(i);
        p.total = i % 2 ? QStringLiteral("1") : QStringLiteral("0");
        QVERIFY(addProduct(t.db(), p));
        if (!(i % 2))
            QVERIFY(receiptWithLines(t.db(), {receivedAt(p.no, QStringLiteral("1"), QStringLiteral("4"))}));
        codes << p.no;
    }

    constexpr int Tills = 8;
    QProcessEnvironment env = childEnvironment(t);
    env.insert(QStringLiteral("TANDORO_TILL_PRODUCTS"), codes.join(u','));
    QList<QProcess *> tills;
    auto cleanup = qScopeGuard([&] {
        for (QProcess *p : tills) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    });
    for (int i = 0; i < Tills; ++i) {
        auto *p = new QProcess;
        tills << p;
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Half the tills run the simple screen, which sums the balance its own way.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--till"), i % 2 ? QStringLiteral("simple") : QStringLiteral("detailed")});
    }
    QElapsedTimer wait;
    wait.start();
    for (QProcess *p : tills) {
        while (!p->canReadLine() && p->state() != QProcess::NotRunning && wait.elapsed() < 60000)
            p->waitForReadyRead(100);
        QCOMPARE(p->readLine().trimmed(), QByteArray("R"));
    }
    // All at once: each write is pushed into its pipe before the next till is told.
    for (QProcess *p : tills) {
        p->write("go\n");
        QVERIFY(p->waitForBytesWritten(5000));
    }
    QMap<QString, int> sold;
    int refused = 0;
    for (QProcess *p : tills) {
        QVERIFY2(p->waitForFinished(120000), "a till did not finish");
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QList<QByteArray> out = p->readAllStandardOutput().split('\n');
        for (const QByteArray &raw : out) {
            const QString line = QString::fromUtf8(raw);
            if (line.isEmpty())
                continue;
            const QString code = line.section(u' ', 1, 1);
            if (line.startsWith(u'S')) {
                ++sold[code];
            } else {
                QVERIFY2(line.startsWith(u'N'), qPrintable(line));
                QVERIFY2(line.contains(QStringLiteral(" Product total remain 0 Units ...   Not enough for sale ")),
                         qPrintable(line));
                ++refused;
            }
        }
    }
    QCOMPARE(refused, codes.size() * (Tills - 1));
    for (const QString &code : codes) {
        QCOMPARE(sold.value(code), 1);
        QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice1 where pro_no = '%1'").arg(code)),
                 QStringLiteral("1"));
        QCOMPARE(StockBalance::remainingWithOpening(t.db(), code, QString()).value_or(Money::fromInt(-99)), Money());
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--till") == 0)
        return runTill(QString::fromLatin1(argv[2]));
    TestPosLastUnit tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_poslastunit.moc"
