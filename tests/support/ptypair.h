#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QString>
#include <QThread>

// A pseudo-terminal pair made by socat standing in for the drawer's serial line: what the
// program writes to side A is read on side B.
class PtyPair
{
public:
    static bool socatInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty(); }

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
        m_reader.setPortName(b);
        if (!m_reader.open(QIODevice::ReadOnly)) {
            *why = m_reader.errorString();
            return false;
        }
        return true;
    }
    // Everything that arrives on side B within the time (stops early after `expected` bytes,
    // then waits a little longer to catch extra bytes).
    QByteArray read(int expected, int ms = 2000)
    {
        QByteArray got;
        QDeadlineTimer deadline(ms);
        while (got.size() < expected && !deadline.hasExpired())
            if (m_reader.waitForReadyRead(50))
                got += m_reader.readAll();
        if (m_reader.waitForReadyRead(200))
            got += m_reader.readAll();
        return got;
    }
    ~PtyPair()
    {
        m_reader.close();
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
    QSerialPort m_reader;
};
