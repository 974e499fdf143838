#pragma once

#include "core/money.h"
#include "sales/linesave.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <optional>

// What the trade-document form reads besides its header and its saves: the document's lines for
// its grid, one line to edit, the customer list, the stored deposit.
namespace SaleFormReads
{

// The line of the kind's line table with the id; nullopt when there is none or on an error.
std::optional<DocumentLine> lineById(const QSqlDatabase &db, int kind, qint64 id);
// cust_no, cust_name of every customer by name. The executed query, for a grid model.
QSqlQuery customersByName(const QSqlDatabase &db);
// The first customer (by code) whose column (a column name of this program, never user text)
// holds value, its field names in capitals; nullopt when there is none or on an error.
std::optional<QSqlRecord> customerRow(const QSqlDatabase &db, const QString &column, const QString &value);
// The salesperson's name for what was typed into the salesperson box: a staff name (any case)
// as stored, else the name of the staff member whose code it is (any case); nullopt when it is
// neither, or on an error.
std::optional<QString> staffNameForEntry(const QSqlDatabase &db, const QString &typed);
// The deposit (EARN) stored with the sale document; 0 when there is no such document; nullopt
// on a database error (error set).
std::optional<Money> storedDeposit(const QSqlDatabase &db, const QString &number, QString *error = nullptr);

// Purchase price net of discount of the product's goods received under the lot: the lot's first
// receipt; without lot the mean over the receipts without lot; 0 when none; nullopt on an error.
// The rule is the product pick's (ProductPick::LotNetPurchasePrice).
std::optional<Money> LotNetPurchasePrice(const QSqlDatabase &db, const QString &proNo, const QString &lot);

} // namespace SaleFormReads
