#pragma once

#include <QDateTime>
#include <QString>

// What the bill's sources share (posbill*.cpp): the messages of a failed save or change, the
// time stamp of a header or line, the message of a typed value that is not a number.
namespace PosBillParts
{

QString saveFailed();   // another till holds the lock: try again
QString changeFailed(); // a change of the bill could not be made now
QString notANumber();
QString timeText(); // "HH:mm:ss"
QString timeText(const QDateTime &at);

} // namespace PosBillParts
