#pragma once

#include <QStringList>

// The columns the header tables of trade documents (invoice, quotation, order0, ...) share, in
// the order the program writes them. A table's own extra columns follow these.
const QStringList &tradeHeaderColumns();
