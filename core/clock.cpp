/*
 * Gives the current date and time, from a fixed value while one is valid.
 */
#include "core/clock.h"

namespace
{
QDateTime g_fixed;
}

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime &when)
{
    g_fixed = when;
}
