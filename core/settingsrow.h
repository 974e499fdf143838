#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>

// The one settings row of kelvosys, as text by upper-case column name. Both programs load it the
// same way: " select * from kelvosys ", first row, no filter by OF_ID.
class SettingsRow
{
public:
    bool load(const QSqlDatabase &db, QString *error = nullptr);
    bool isLoaded() const { return m_loaded; }
    QString value(const QString &column) const { return m_values.value(column.toUpper()); }
    double number(const QString &column) const; // 0 when empty or not a number
    // Copies the columns that start-up keeps into the shared variables.
    void copyToSharedVariables() const;

private:
    QMap<QString, QString> m_values;
    bool m_loaded = false;
};
