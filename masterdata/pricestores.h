#pragma once

#include "core/money.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

// The quantity thresholds of table scale (one row, never inserted here).
class ScaleStore
{
public:
    enum class Result { Ok, Incomplete, Failed };
    explicit ScaleStore(const QSqlDatabase &db) : m_db(db) {}
    // The five thresholds as plain decimal text; empty texts when the row is missing or on an error.
    std::array<QString, 5> read(bool *hasRow = nullptr) const;
    // Writes the five typed thresholds into the first row. Failed: a text not a number, no row to
    // change or a database error; nothing is written then.
    Result save(const std::array<QString, 5> &typed);

private:
    QSqlDatabase m_db;
};

// A mixed-item group of table scale_mix.
struct MixGroup {
    qint64 autoKey = 0;
    QString code, name;
    std::array<Money, 3> quantities{}, prices{};
};

class MixGroupStore
{
public:
    enum class Result { Ok, Incomplete, Duplicate, Failed };
    explicit MixGroupStore(const QSqlDatabase &db) : m_db(db) {}
    // Every group ordered by code; nullopt on a database error.
    std::optional<QList<MixGroup>> groups() const;
    bool exists(const QString &code) const;
    // adding: insert; otherwise update the row autoKey. A code (new or renamed) that another row
    // holds is refused. Texts as typed: code, name, three quantities, three prices.
    Result save(bool adding, qint64 autoKey, const QString &code, const QString &name,
                const std::array<QString, 3> &quantities, const std::array<QString, 3> &prices);
    bool remove(const QString &code);

private:
    QSqlDatabase m_db;
};

// A usage instruction of table how.
struct HowRow {
    QString code, type;
    std::array<QString, 4> texts; // HOW_TO1 .. HOW_TO4
};

class HowStore
{
public:
    enum class Result { Ok, Incomplete, Duplicate, Failed };
    explicit HowStore(const QSqlDatabase &db) : m_db(db) {}
    std::optional<QList<HowRow>> rows() const; // ordered by code
    bool exists(const QString &code) const;
    // The row of a code; an empty row (code included) when there is none.
    HowRow row(const QString &code) const;
    // adding: insert (a code that exists is refused); otherwise update the row oldCode.
    Result save(bool adding, const QString &oldCode, const HowRow &row);
    bool remove(const QString &code);

private:
    QSqlDatabase m_db;
};
