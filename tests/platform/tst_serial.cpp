/*
 * Checks how a port name becomes a device path and how bytes are sent to that device.
 * SerialPortMap::deviceFor looks first at the environment, then at a device set by call or read
 * from the ini file, and last at the built-in name. SerialLink::send is tried on a pseudo-terminal
 * pair, where the far side reads back what arrived, and on ports that must be refused. The map and
 * the environment outlast a single test, so both are reset before and after each one.
 */
#include "platform/serial/seriallink.h"
#include "platform/serial/serialportmap.h"
#include "support/ptypair.h"
#include "support/requiretool.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSerial : public QObject
{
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
    // The variables belong to the whole process: one left over from another test, or from the
    // shell that started the program, would override the devices set here.
    for (int n = 1; n <= 8; ++n)
        qunsetenv(qPrintable(QStringLiteral("TANDORO_COM%1").arg(n)));
}

void TestSerial::cleanup()
{
    init();
}

void TestSerial::portMap()
{
    // The built-in name counts from 0, so COM1 is ttyS0 and COM8 is ttyS7. Numbers outside 1 to 8
    // give an empty string, and a device path comes back unchanged.
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("com8")), QStringLiteral("/dev/ttyS7"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM0")), QString());
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM9")), QString());
    QCOMPARE(SerialPortMap::deviceFor(QString()), QString());
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    SerialPortMap::setDevice(3, QStringLiteral("/dev/ttyUSB1"));
    // Number 9 is out of range, so the call has no effect and COM9 stays empty below.
    SerialPortMap::setDevice(9, QStringLiteral("/dev/ignored"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM3")), QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM9")), QString());
    // An empty device removes the entry, and COM3 falls back to its built-in ttyS2.
    SerialPortMap::setDevice(3, QString());
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM3")), QStringLiteral("/dev/ttyS2"));
}

void TestSerial::portMapFromIniAndEnvironment()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tandoro.ini"));
    {
        // QSettings writes its values out at the latest when it is destroyed, so the block must
        // end before the file is loaded.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Serial/COM2"), QStringLiteral("/dev/ttyUSB2"));
        s.setValue(QStringLiteral("Serial/COM4"), QStringLiteral("/dev/ttyACM0"));
    }
    SerialPortMap::loadFromIni(ini);
    SerialPortMap::loadFromIni(dir.filePath(QStringLiteral("missing.ini"))); // changes nothing
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM2")), QStringLiteral("/dev/ttyUSB2"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM4")), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM5")), QStringLiteral("/dev/ttyS4"));
    // Set after the ini file was loaded and still found, so the environment is read at lookup and
    // wins over the file.
    qputenv("TANDORO_COM4", "/dev/pts/77");
    QCOMPARE(SerialPortMap::deviceFor(QStringLiteral("COM4")), QStringLiteral("/dev/pts/77"));
    // An empty variable counts as none, and the device from the ini file applies again.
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
    TANDORO_REQUIRE_TOOL("socat");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The reader on side B is open before anything is sent, as the drawer would be.
    PtyPair pty;
    QString why;
    QVERIFY2(pty.start(dir.path(), &why), qPrintable(why));

    QString port = QStringLiteral("COM1");
    if (how == QLatin1String("map")) {
        SerialPortMap::setDevice(1, pty.a);
    } else if (how == QLatin1String("lower")) {
        SerialPortMap::setDevice(1, pty.a);
        port = QStringLiteral("com1");
    } else if (how == QLatin1String("env")) {
        // The map points to a path that does not exist, so sending can succeed only if the
        // environment is preferred.
        SerialPortMap::setDevice(1, dir.filePath(QStringLiteral("not-this-one")));
        qputenv("TANDORO_COM1", pty.a.toLocal8Bit());
    } else {
        port = pty.a;
    }
    QString error;
    QVERIFY2(SerialLink::send(port, bytes, &error), qPrintable(error));
    QVERIFY(error.isEmpty());

    // Nothing more comes after the expected bytes (read() waits a little longer for extras).
    QCOMPARE(pty.read(bytes.size(), 3000).toHex(), bytes.toHex());

    // The port was closed: it can be sent to again at once.
    QVERIFY2(SerialLink::send(port, QByteArray("\x30", 1), &error), qPrintable(error));
    // toHex gives two hex digits for each byte, so the single byte 0x30 reads as the text 30.
    QCOMPARE(pty.read(1, 3000).toHex(), QByteArray("30"));
}

void TestSerial::portThatCannotBeOpened_data()
{
    // The word path in the port column is replaced by the target's full path. The device column
    // says what to set up: missing leaves the target uncreated, file creates it as a plain file,
    // and empty leaves the map alone.
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("device");
    QTest::newRow("COM2 mapped to a missing device") << "COM2"
                                                     << "missing";
    QTest::newRow("missing device path") << "path"
                                         << "missing";
    QTest::newRow("a plain file is not a serial port") << "COM2"
                                                       << "file";
    QTest::newRow("COM9 is not a drawer port") << "COM9"
                                               << "";
    QTest::newRow("empty port name") << ""
                                     << "";
}

void TestSerial::portThatCannotBeOpened()
{
    QFETCH(QString, port);
    QFETCH(QString, device);
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("ttyNone"));
    if (device == QLatin1String("file")) {
        // Opening for writing creates the empty file, and it is closed again at the end of the
        // block, before the send.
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
        // A refusal alone would not show whether the byte had gone into the file first; the size
        // of 0 does.
        QCOMPARE(f.size(), 0); // nothing was written into it
    }
}

QTEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
