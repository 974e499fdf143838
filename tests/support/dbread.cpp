/*
 * Reads one value as text; the figure is that text parsed again and written with two decimals.
 */
#include "support/dbread.h"

#include "core/money.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QVariant>

QString cell(TestDb &t, const QString &sql)
{
    return Build::scalar(t.db(), sql);
}

QString num(TestDb &t, const QString &sql)
{
    return Money::fromVariant(QVariant(cell(t, sql))).toString(2);
}
