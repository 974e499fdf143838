#pragma once

#include <QDate>
#include <QDateTime>

// Today's date and the time of day; tests fix them.
class Clock
{
public:
    static QDate today();
    static QDateTime now();
    static void setFixed(const QDateTime &when); // invalid: back to the system clock
};
