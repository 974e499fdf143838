#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TestDb;

// What the generated shop holds. The same plan (seed included) gives the same rows on every
// run and every database, so figures of different runs compare.
struct ShopPlan {
    unsigned seed = 20240601;
    int products = 50000;
    int customers = 20000; // 8-digit codes from 10000001 up; the seed's walk-in "0" stays
    int suppliers = 300;   // "S" + 5 digits
    int staff = 25;        // "E" + 3 digits
    // Share of products with a shop code ("P" + 6 digits) instead of a 13-digit EAN.
    double shopCodeShare = 0.1;

    // Documents: sales (invoice/invoice1, kind 1 or 2, stk_post 1) and goods receipts
    // (order0/order1, kind 3 or 4, stk_post 2), each with linesPerDocument lines on products
    // drawn at random, dated over days days from firstDate.
    int salesDocuments = 0;
    int receiptDocuments = 0;
    int linesPerDocument = 5;
    QDate firstDate = QDate(2024, 1, 1);
    int days = 365;
    // Goods receipts carry this many times the drawn quantity (a shop buys by the carton and sells
    // by the piece); 1 keeps the receipts as they always were.
    int receiptQuantityFactor = 1;

    // Credit sales as billing sees them: the billing key p_bill ("0" + Buddhist year and month of
    // the due date + kind digit + customer), money statuses (60 % not handled, 30 % received,
    // 10 % awaiting collection) and 5 % of headers with fg_bill 1. Off: p_bill empty, all 0.
    bool billing = false;

    // Mixed-item groups "M01" .. (pro_mix holds 3 characters): each takes mixGroupProducts products (the first ones
    // made, in the order made) with tier prices 90 / 85 / 80 % of their base price, quantity steps 1/6/12/24/48, and a
    // scale_mix row with the tiers 3 / 6 / 12. Off (0): no product has a group.
    int mixGroups = 0;
    int mixGroupProducts = 10;

    bool analyze = true; // refresh the planner's statistics afterwards, as a live shop has them
};

// Codes of what was made, sorted, for benchmarks that need keys to look up.
struct ShopData {
    QStringList productCodes;
    QStringList customerCodes;
    QStringList supplierCodes;
    QStringList staffCodes;
    QStringList salesNumbers;
    QStringList receiptNumbers;
    QList<QStringList> mixGroups; // product codes of each mixed-item group, M01 first
    qint64 lines = 0;
    double seconds = 0; // time the generation took
};

// Fills a database that has the schema and seed (a TestDb, or any open connection) with a large
// shop, in one transaction, through prepared multi-row inserts.
class ShopGen
{
public:
    static bool generate(const QSqlDatabase &db, const ShopPlan &plan, ShopData *data = nullptr,
                         QString *error = nullptr);
    static bool generate(TestDb &db, const ShopPlan &plan, ShopData *data = nullptr, QString *error = nullptr);

    // EAN-13 check digit of twelve digits.
    static QChar eanCheckDigit(const QString &twelveDigits);
};
