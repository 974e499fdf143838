#pragma once

#include "core/money.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

// The supplier of a purchase document, as the form copies it from `supply`.
struct SupplierRow {
    QString no, name, card, birth, attn, group, cre, add1, add2, add4, zip, tel, fax;
    Money disc;
    static SupplierRow fromRecord(const QSqlRecord &r); // any letter case of the column names
};

// Suppliers and staff for the purchase form; values are bound parameters.
class SupplierLookup
{
public:
    explicit SupplierLookup(const QSqlDatabase &db) : m_db(db) {}
    std::optional<SupplierRow> byNumber(const QString &custNo) const;
    // The text as typed is the LIKE pattern of the name.
    std::optional<SupplierRow> byNamePattern(const QString &pattern) const;
    // sale_no, sale_name of every staff member, in sale_no order.
    QList<QPair<QString, QString>> staff() const;
    // The staff number of a name; empty when no staff member has it.
    QString StaffNoForName(const QString &name, bool *ok = nullptr) const; // ok false: the look-up failed

private:
    std::optional<SupplierRow> one(const QString &where, const QString &value) const;
    QSqlDatabase m_db;
};
