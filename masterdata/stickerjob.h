#pragma once

#include "core/labelsheets.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>

// The products the sticker dialog lists: code, name and first sale price as plain text.
struct StickerProduct {
    QString code;
    QString name;
    QString price; // shortest decimal text: 12.5, 100
};

class StickerProductList
{
public:
    explicit StickerProductList(const QSqlDatabase &db) : m_db(db) {}

    // Reads the list in code order or name order; false (errorText) when the query failed.
    bool load(bool byName);
    const QList<StickerProduct> &rows() const { return m_rows; }
    QString errorText() const { return m_error; }

    // The first row whose code (or name) begins with text, case kept; -1 when none.
    int findPrefix(const QString &text, bool byName) const;
    // The first row whose code (or name) equals text, ignoring case; -1 when none.
    int findEqual(const QString &text, bool byName) const;

private:
    QSqlDatabase m_db;
    QList<StickerProduct> m_rows;
    QString m_error;
};

// The six print buttons of the sticker dialog.
enum class StickerButton { A4Ean13, A4Code128, A9Ean13, A9Code128, A10Ean13, A10Code128 };

struct StickerJobInput {
    QString code, name, price;
    QString topMargin, leftMargin; // as typed
    int showLines = 0, showNamePrice = 0, alignment = 0;
    QList<bool> ticks; // the page's ticks: 30, or 24 on the A10 page
};

namespace StickerJob
{

LabelSheets::Sheet sheetOf(StickerButton button);
bool isEan13(StickerButton button);
// The check of a print button; empty when the code may print, else the message (Thai or
// English by UiLanguage; for other languages the refusal is silent: *refused is still set).
QString check(StickerButton button, const StickerJobInput &input, bool *refused);
// Checks, then copies the job into the label variables. False when refused (message shown
// through Prompt unless the language shows none); the variables are then left as they were.
bool fill(StickerButton button, const StickerJobInput &input);

} // namespace StickerJob

// The usage-label job of the product register: which of the twelve labels, which dose text,
// the margins as typed (empty is 0).
struct UsageLabelInput {
    QString productCode;
    QString topMargin, leftMargin;
    int level = 0;
    std::array<bool, 12> ticks{}; // row by row, two per row
};

namespace UsageLabelJob
{

// The position flag of label row r (1..6), column c (1..2).
constexpr int positionOf(int row, int column)
{
    return 3 * (row - 1) + column;
}
// Checks the margins and copies the job into the shared variables; false (message shown) when
// a margin is not a number.
bool fill(const UsageLabelInput &input);

} // namespace UsageLabelJob

namespace ProductLabels
{

// Why the product register does not print this code on the sheet (EAN-13 or Code 39), in the
// user's language; empty when it prints as it is.
QString refusal(LabelSheets::Sheet sheet, const QString &code);

} // namespace ProductLabels
