/*
 * Exercises the cash drawer functions and the back office's drawer window against a
 * pseudo-terminal in place of a real serial port. A test maps a port number to one side of a
 * PtyPair, calls an opener or clicks the button, and reads back the command bytes. The port map
 * and the shared variables are global, so they are reset around each test and data row. Settings
 * that send nothing are checked by result code and message instead.
 */
#include "core/cashdrawer.h"
#include "core/sharedvars.h"
#include "coreui/cPoke.h"
#include "coreui/formregistry.h"
#include "platform/serial/serialportmap.h"
#include "support/ptypair.h"
#include "support/requiretool.h"
#include "support/scriptedprompt.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestCashDrawer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { SerialPortMap::reset(); }
    void commandBytes_data();
    void commandBytes();
    void noDrawerAndBadSettings_data();
    void noDrawerAndBadSettings();
    void pokeWindow();
};

void TestCashDrawer::init()
{
    // pokeWindow changes CashDrawerPort and UiLanguage, and both would otherwise carry over into
    // whatever runs next.
    ResetSharedVariables();
    SerialPortMap::reset();
    for (int n = 1; n <= 8; ++n)
        qunsetenv(qPrintable(QStringLiteral("TANDORO_COM%1").arg(n)));
}

void TestCashDrawer::commandBytes_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("backOffice");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("point of sale, COM1: once") << "1" << false << QByteArray(1, 0x30);
    QTest::newRow("point of sale, COM8: once") << "8" << false << QByteArray(1, 0x30);
    QTest::newRow("back office, COM1: three times") << "1" << true << QByteArray(3, 0x30);
    QTest::newRow("back office, COM2: once") << "2" << true << QByteArray(1, 0x30);
}

// The drawer receives 0x30 on the configured port, which is free again afterwards.
void TestCashDrawer::commandBytes()
{
    QFETCH(QString, port);
    QFETCH(bool, backOffice);
    QFETCH(QByteArray, bytes);
    TANDORO_REQUIRE_TOOL("socat");
    QTemporaryDir dir;
    PtyPair pty;
    QString why;
    QVERIFY2(pty.start(dir.path(), &why), qPrintable(why));
    SerialPortMap::setDevice(port.toInt(), pty.a);
    QString error;
    const auto r = backOffice ? OpenCashDrawerFromBackOffice(port, &error) : OpenCashDrawer(port, &error);
    QVERIFY2(r == CashDrawer::Result::Sent, qPrintable(error));
    QCOMPARE(pty.read(bytes.size()).toHex(), bytes.toHex());
    // Opening the port again right after the first call checks that it was released. This opener
    // sends one byte even in the row where the back office sent three, hence the read of 1.
    QCOMPARE(OpenCashDrawer(port, &error), CashDrawer::Result::Sent);
    QCOMPARE(pty.read(1).toHex(), QByteArray("30"));
}

void TestCashDrawer::noDrawerAndBadSettings_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("result");
    QTest::newRow("0: no drawer") << "0" << int(CashDrawer::Result::NoDrawer);
    QTest::newRow("9: no drawer") << "9" << int(CashDrawer::Result::NoDrawer);
    QTest::newRow("-1: no drawer") << "-1" << int(CashDrawer::Result::NoDrawer);
    QTest::newRow("not a number") << "COM1" << int(CashDrawer::Result::NotANumber);
    QTest::newRow("empty") << "" << int(CashDrawer::Result::NotANumber);
    QTest::newRow("port that cannot be opened") << "3" << int(CashDrawer::Result::PortError);
}

void TestCashDrawer::noDrawerAndBadSettings()
{
    QFETCH(QString, port);
    QFETCH(int, result);
    QTemporaryDir dir;
    // The temporary directory is new and empty, so this path names no device and port 3 fails at
    // opening.
    SerialPortMap::setDevice(3, dir.filePath(QStringLiteral("missing-tty")));
    QString error;
    QCOMPARE(int(OpenCashDrawerFromBackOffice(port, &error)), result);
    const QString text = CashDrawer::message(CashDrawer::Result(result), port, error);
    // Of the three results listed, NoDrawer alone has an empty text; the other two must tell the
    // user something.
    QCOMPARE(text.isEmpty(), result == int(CashDrawer::Result::NoDrawer));
}

// The back office's drawer window: one button, three bytes on COM1; an unusable port is reported.
void TestCashDrawer::pokeWindow()
{
    registerCoreForms();
    QVERIFY(FormRegistry::instance().has(QStringLiteral("TPoke")));
    std::unique_ptr<QWidget> w(FormRegistry::instance().create(QStringLiteral("TPoke")));
    auto *poke = qobject_cast<TPoke *>(w.get());
    QVERIFY(poke);
    QCOMPARE(poke->windowTitle(), QStringLiteral("Serento_CashDrawer"));
    QCOMPARE(poke->button1()->text(), QStringLiteral("เปิดลิ้นชัก"));
    ScriptedPrompt prompt;
    // Not a number, so the click sends nothing and must give exactly one message. This half needs
    // no pseudo-terminal and therefore stands before the socat check.
    CashDrawerPort = QStringLiteral("x");
    poke->button1()->click();
    QCOMPARE(prompt.messages().size(), 1);
    TANDORO_REQUIRE_TOOL("socat");
    QTemporaryDir dir;
    PtyPair pty;
    QString why;
    QVERIFY2(pty.start(dir.path(), &why), qPrintable(why));
    SerialPortMap::setDevice(1, pty.a);
    CashDrawerPort = QStringLiteral("1");
    prompt.clear();
    QTest::mouseClick(poke->button1(), Qt::LeftButton);
    QCOMPARE(pty.read(3).toHex(), QByteArray("303030"));
    QVERIFY(prompt.messages().isEmpty());
    // The caption is tested on a second window built after the language change; the first was
    // built under the reset value and shows Thai.
    UiLanguage = QStringLiteral("1");
    TPoke english;
    QCOMPARE(english.button1()->text(), QStringLiteral("Open Cashdrawer"));
}

QTEST_MAIN(TestCashDrawer)
#include "tst_cashdrawer.moc"
