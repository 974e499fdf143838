#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The last number of each of the eight document series, found from the documents themselves:
// the highest number whose first five characters are the series' head (prefix + kind digit).
class NumberHeads
{
public:
    // Series in the window's order: kinds 1..8 (delivery sale, VAT sale, the two goods receipts,
    // the two purchase orders, the two quotations).
    static constexpr int SeriesCount = 8;
    static int kindAt(int index) { return index + 1; }
    static QString label(int index); // the window's caption of the series, by UiLanguage

    // Highest number per series, empty when the series has none. Read inside the caller's
    // transaction when it must match what is written.
    static bool findHighest(const QSqlDatabase &db, QStringList &values, QString *error = nullptr);

    enum class Outcome { Done, NoQueRow, Failed };
    // In one transaction under the lock every numbering save takes on que: find the highest
    // numbers again and write them as the series' last numbers (the two reserved series "0").
    // values: what was written. A failure changes nothing.
    static Outcome process(const QSqlDatabase &db, QStringList *values = nullptr, QString *error = nullptr);
};
