#pragma once

#include "core/money.h"

#include <QSqlDatabase>
#include <QString>
#include <array>

// One product as the register's boxes hold it (texts as typed); the store converts and checks.
struct ProductRecord {
    QString code, name, unit, group, brand, model, storagePlace, usedWith;
    QString taxRate, cutStock, purchasePrice;
    std::array<QString, 5> salePrices; // PRO_SPRICE, PRO_SP2 .. PRO_SP5
    std::array<QString, 3> tierPrices; // price1_mix .. price3_mix
    QString reorderPoint, warrantyTerm, priceType, lotDefault, mixGroup, howNo;
};

// Rules of the product boxes, without widgets.
namespace ProductRules
{
// "0", "7", "9" or "10".
bool isValidTaxRate(const QString &text);
// "0" or "1".
bool isValidCutStock(const QString &text);
// With the automatic thirteenth digit: 12 characters get the EAN-13 check digit appended, 13 or
// more have the 13th replaced by it; shorter codes, and codes whose first twelve characters are
// not digits, stay as typed.
QString withAutoCheckDigit(const QString &code);
} // namespace ProductRules

// Reads and writes table product for the product register.
class ProductStore
{
public:
    enum class Result { Ok, EmptyCode, Duplicate, BadCutStock, BadTaxRate, NotANumber, DatabaseError };

    explicit ProductStore(const QSqlDatabase &db) : m_db(db) {}

    bool codeExists(const QString &code) const;
    // The five price-level thresholds of table scale (zeros when it has no row).
    std::array<Money, 5> thresholds() const;
    // adding: insert, checked against existing codes; otherwise update the row keyed by editedCode
    // (a changed code renames it). Empty tier prices are saved as 0; pro_function is emptied.
    Result save(bool adding, const QString &editedCode, ProductRecord record, const std::array<Money, 5> &thresholds);
    // Deletes the product and its sale and goods-received lines in one transaction.
    bool remove(const QString &code);

    QString errorText() const { return m_error; }

private:
    QSqlDatabase m_db;
    QString m_error;
};
