/*
 * Sends the drawer command to the COM port named by a setting's text, and words the result for the
 * user. Both OpenCashDrawer functions only choose how many command bytes go out; send checks the
 * port and reports why nothing was sent. ConversionError is built for its message text, not
 * thrown.
 */
#include "core/cashdrawer.h"

#include "core/lang.h"
#include "core/tovifunc.h"
#include "platform/serial/seriallink.h"

namespace
{

// The port number as a whole number; false when the text is not one.
bool portNumber(const QString &text, int *n)
{
    // Blanks around the number are accepted. *n keeps its old value when the text is no integer,
    // so callers go by the returned flag.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok)
        *n = value;
    return ok;
}

} // namespace

CashDrawer::Result CashDrawer::send(const QString &cashDrawerPort, int times, QString *error)
{
    int n = 0;
    if (!portNumber(cashDrawerPort, &n))
        return Result::NotANumber;
    if (n < 1 || n > 8 || times < 1)
        return Result::NoDrawer;
    const QByteArray bytes(times, Command);
    QString why;
    // The port is opened for this command only and closed again, so the other program may use it.
    if (!SerialLink::send(QStringLiteral("COM%1").arg(n), bytes, &why)) {
        if (error)
            *error = why;
        return Result::PortError;
    }
    return Result::Sent;
}

QString CashDrawer::message(Result result, const QString &cashDrawerPort, const QString &error)
{
    switch (result) {
    case Result::NotANumber:
        return ConversionError(ConversionError::Reason::NotAnInteger, cashDrawerPort).message();
    case Result::PortError:
        return tr2(QStringLiteral("ไม่สามารถเปิดลิ้นชักเก็บเงินได้ (COM%1) : %2"),
                   QStringLiteral("Cannot open the cash drawer (COM%1): %2"))
            .arg(cashDrawerPort.trimmed(), error);
    default:
        return {};
    }
}

CashDrawer::Result OpenCashDrawer(const QString &cashDrawerPort, QString *error)
{
    return CashDrawer::send(cashDrawerPort, 1, error);
}

CashDrawer::Result OpenCashDrawerFromBackOffice(const QString &cashDrawerPort, QString *error)
{
    int n = 0;
    // " 1 " counts as COM1 too, since portNumber trims; text that is no number gets 1 here and
    // NotANumber from send.
    const int times = (portNumber(cashDrawerPort, &n) && n == 1) ? 3 : 1;
    return CashDrawer::send(cashDrawerPort, times, error);
}
