#pragma once

#include "sales/headersave.h"

#include <QSqlDatabase>

// The sale document the sales tests start from.
namespace SalesFixture
{
// Customer 00012 (term "30 ว.", grade C) and salesperson S01 "สมชาย".
bool seed(const QSqlDatabase &db);
HeaderSaveInput headerInput(int kind, const QString &date = QStringLiteral("15/07/2567"),
                            const QString &term = QStringLiteral("30 ว."));
} // namespace SalesFixture
