#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <memory>

class QWidget;
class ReportForm;

// The prints of the customer, supplier and staff registers, laid out on the report layer.
namespace RegisterPrints
{

// registerName "customer", "supplier" or "staff"; key: the current record's key.
std::unique_ptr<ReportForm> envelope(const QSqlDatabase &db, const QString &registerName, const QString &key);
// record: the current customer row; code: the code box's text (the barcode's data).
std::unique_ptr<ReportForm> memberCard(const QSqlDatabase &db, const QSqlRecord &record, const QString &code);
std::unique_ptr<ReportForm> codeBarcode(const QSqlDatabase &db, const QSqlRecord &record, const QString &code);

// The sender line under the office name: address 1, 2, 4 and the postcode, each only when not blank.
QString officeAddressLine(const QSqlRecord &settings);

void previewEnvelope(const QSqlDatabase &db, const QString &registerName, const QString &key, QWidget *parent);
void previewMemberCard(const QSqlDatabase &db, const QSqlRecord &record, const QString &code, QWidget *parent);
void previewCodeBarcode(const QSqlDatabase &db, const QSqlRecord &record, const QString &code, QWidget *parent);

} // namespace RegisterPrints
