#include "platform/serial/seriallink.h"
#include "platform/serial/serialportmap.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// A pseudo-terminal pair made by socat: what is written to side A can be read on side B,
// the way a cash drawer would receive it on a real port.
class PtyPair {
public:
    bool start(const QString &dir, QString *why)
    {
        a = dir + QStringLiteral("/ttyA");
        b = dir + QStringLiteral("/ttyB");
        m_socat.setProgram(QStringLiteral("socat"));
        m_socat.setArguments({QStringLiteral("pty,raw,echo=0,link=") + a, QStringLiteral("pty,raw,echo=0,link=") + b});
        m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_socat.start();
        if (!m_socat.waitForStarted(5000)) {
            *why = m_socat.errorString();
            return false;
        }
        const QDeadlineTimer deadline(5000);
        while (!(QFileInfo::exists(a) && QFileInfo::exists(b))) {
            if (deadline.hasExpired() || m_socat.state() != QProcess::Running) {
                *why = QStringLiteral("socat made no pty pair");
                return false;
            }
            QThread::msleep(20);
        }
        return true;
    }
    ~PtyPair()
    {
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate();
            if (!m_socat.waitForFinished(3000)) {
                m_socat.kill();
                m_socat.waitForFinished(3000);
            }
        }
    }
    QString a, b;

private:
    QProcess m_socat;
};

class TestSerial : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void portMap();
    void portMapFromIniAndEnvironment();
    void sendReachesTheOtherSide_data();
    void sendReachesTheOtherSide();
    void portThatCannotBeOpened_data();
    void portThatCannotBeOpened();
};

void TestSerial::init()
{
    SerialPortMap::reset();
    for (int n = 1; n <= 8; ++n)
        qunsetenv(qPrintable(QStringLiteral("TANDORO_COM%1").arg(n)));
}

void TestSerial::cleanup()
{
    init();
}

void TestSerial::portMap()
{
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("com8")), QStringLiteral("/dev/ttyS7"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM0")), QString());
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM9")), QString());
    QCOMPARE(SerialPortMap::deviceFor(QString()), QString());
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    SerialPortMap::setDevice(3, QStringLiteral("/dev/ttyUSB1"));
    SerialPortMap::setDevice(9, QStringLiteral("/dev/ignored"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM3")), QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM9")), QString());
    SerialPortMap::setDevice(3, QString());
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM3")), QStringLiteral("/dev/ttyS2"));
}

void TestSerial::portMapFromIniAndEnvironment()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tandoro.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Serial/COM2"), QStringLiteral("/dev/ttyUSB2"));
        s.setValue(QStringLiteral("Serial/COM4"), QStringLiteral("/dev/ttyACM0"));
    }
    SerialPortMap::loadFromIni(ini);
    SerialPortMap::loadFromIni(dir.filePath(QStringLiteral("missing.ini"))); // changes nothing
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM2")), QStringLiteral("/dev/ttyUSB2"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM4")), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM5")), QStringLiteral("/dev/ttyS4"));
    qputenv("TANDORO_COM4", "/dev/pts/77");
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM4")), QStringLiteral("/dev/pts/77"));
    qputenv("TANDORO_COM4", "");
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM4")), QStringLiteral("/dev/ttyACM0"));
}

void TestSerial::sendReachesTheOtherSide_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("drawer command on COM1") << "map" << QByteArray("\x30", 1);
    QTest::newRow("three commands, lower-case name") << "lower" << QByteArray("\x30\x30\x30", 3);
    QTest::newRow("COM1 set through the environment") << "env" << QByteArray("\x30", 1);
    QTest::newRow("device path given directly") << "path" << QByteArray("\x30", 1);
}

void TestSerial::sendReachesTheOtherSide()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, bytes);
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QSKIP("socat is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PtyPair pty;
    QString why;
    QVERIFY2(pty.start(dir.path(), &why), qPrintable(why));

    // The reader is open before anything is sent, as the drawer would be.
    QSerialPort reader;
    reader.setPortName(pty.b);
    QVERIFY2(reader.open(QIODevice::ReadOnly), qPrintable(reader.errorString()));
    reader.setBaudRate(QSerialPort::Baud9600);

    QString port = QStringLiteral("COM1");
    if (how == QLatin1String("map")) {
        SerialPortMap::setDevice(1, pty.a);
    } else if (how == QLatin1String("lower")) {
        SerialPortMap::setDevice(1, pty.a);
        port = QStringLiteral("com1");
    } else if (how == QLatin1String("env")) {
        SerialPortMap::setDevice(1, dir.filePath(QStringLiteral("not-this-one")));
        qputenv("TANDORO_COM1", pty.a.toLocal8Bit());
    } else {
        port = pty.a;
    }
    QString error;
    QVERIFY2(SerialLink::send(port, bytes, &error), qPrintable(error));
    QVERIFY(error.isEmpty());

    QByteArray got;
    QDeadlineTimer deadline(3000);
    while (got.size() < bytes.size() && !deadline.hasExpired()) {
        if (reader.waitForReadyRead(100))
            got += reader.readAll();
    }
    // Nothing more comes after the expected bytes.
    if (reader.waitForReadyRead(200))
        got += reader.readAll();
    QCOMPARE(got.toHex(), bytes.toHex());

    // The port was closed: it can be sent to again at once.
    QVERIFY2(SerialLink::send(port, QByteArray("\x30", 1), &error), qPrintable(error));
    got.clear();
    deadline = QDeadlineTimer(3000);
    while (got.isEmpty() && !deadline.hasExpired()) {
        if (reader.waitForReadyRead(100))
            got += reader.readAll();
    }
    QCOMPARE(got.toHex(), QByteArray("30"));
}

void TestSerial::portThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("device");
    QTest::newRow("COM2 mapped to a missing device") << "COM2" << "missing";
    QTest::newRow("missing device path") << "path" << "missing";
    QTest::newRow("a plain file is not a serial port") << "COM2" << "file";
    QTest::newRow("COM9 is not a drawer port") << "COM9" << "";
    QTest::newRow("empty port name") << "" << "";
}

void TestSerial::portThatCannotBeOpened()
{
    QFETCH(QString, port);
    QFETCH(QString, device);
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("ttyNone"));
    if (device == QLatin1String("file")) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (port == QLatin1String("path"))
        port = target;
    else if (!device.isEmpty())
        SerialPortMap::setDevice(2, target);
    QString error;
    QVERIFY(!SerialLink::send(port, QByteArray("\x30", 1), &error));
    QVERIFY(!error.isEmpty());
    if (device == QLatin1String("file")) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), 0); // nothing was written into it
    }
}

QTEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
