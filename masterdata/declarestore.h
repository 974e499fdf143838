#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

struct QuickKeyRow {
    QString de_no, de_show, de_pict, de_aliase, de_pro_no, de_pro_name;
};

// The counter's quick-sale keys (declare_product): the rows exist beforehand, only updated here.
class DeclareStore
{
public:
    static constexpr int AliasLength = 15;
    static constexpr int ProductNameLength = 50;
    static std::optional<QList<QuickKeyRow>> keys(const QSqlDatabase &db, QString *error = nullptr);
    // Code and name of every product by name.
    static std::optional<QList<std::pair<QString, QString>>> products(const QSqlDatabase &db, QString *error = nullptr);
    // Writes key number, shown number, name, product code and name of the key; the picture stays.
    static bool save(const QSqlDatabase &db, const QuickKeyRow &key, QString *error = nullptr);
};
