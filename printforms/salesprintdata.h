#pragma once

#include "platform/report/dataset.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

// What a sales print form reads back from the database for one document: the invoice header,
// its lines in `auto` order (the data set the report iterates), the customer of the header and
// the settings row. Read only; the number and the customer code are bound parameters.
struct SalesPrintData {
    MemoryDataSet header; // no row when the number is not stored
    std::shared_ptr<MemoryDataSet> lines = std::make_shared<MemoryDataSet>();
    MemoryDataSet customer; // no row when the customer is not registered
    MemoryDataSet settings; // the first kelvosys row, or the row of the document's office

    bool hasHeader() const { return header.rowCount() > 0; }
    bool hasCustomer() const { return customer.rowCount() > 0; }
    QVariant headerValue(const QString &field) const { return header.value(0, field); }
    // Values as stored, as text (numbers in their shortest decimal form); empty when absent.
    QString headerText(const QString &field) const;
    QString customerText(const QString &field) const;
    QString setting(const QString &field) const;

    // Query1 header, Query2 lines, Query3 customer, queryOf settings, in this order. False with
    // the database's error text when a statement fails.
    bool load(const QSqlDatabase &db, const QString &documentNo, QString *error);
    // The same from another table set (names are the program's own, never user text); with
    // documentOffice the settings row is the one whose OF_NO is the header's, else OF_ID 1.
    bool load(const QSqlDatabase &db, const QString &documentNo, const QString &headerTable, const QString &lineTable,
              const QString &counterpartyTable, bool documentOffice, QString *error);
};
