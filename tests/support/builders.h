#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Rows the tests put into a fresh database. In every record below a null QString (the default of
// the fields without one) leaves the column out of the insert, so it stays NULL; an empty string
// stores ''. Every builder returns false (and warns with the database's message) when the insert fails.
namespace Build
{

// A product ready to sell: the defaults are a stocked, VAT-able piece at five price levels.
struct Product {
    QString no;
    QString name = QStringLiteral("สินค้าทดสอบ");
    QString unit = QStringLiteral("ชิ้น");
    QString group;
    QString buyPrice = QStringLiteral("0");
    QStringList prices = {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7"),
                          QStringLiteral("6")}; // pro_sprice, pro_sp2 .. pro_sp5
    QString typePrice = QStringLiteral("0");
    QString cutStock = QStringLiteral("1");
    QString taxRate = QStringLiteral("7");
    QString lot = QStringLiteral("");    // lot_default
    QString total = QStringLiteral("0"); // pro_total, the opening quantity
    QString mix = QStringLiteral("");    // pro_mix
    QString warnTerm;
    QStringList scales;    // scale1 .. scale5
    QStringList mixPrices; // price1_mix ..
};
bool addProduct(const QSqlDatabase &db, const Product &p);

// The product of the sale-document tests: "สินค้า <no>", bought at 5, the quantity steps 1/6/12/24/48
// and the mixed-group prices 9/8/7; missing price levels are 0.
Product pricedProduct(const QString &no, const QString &cutStock, const QString &typePrice, const QStringList &prices,
                      const QString &mix = {}, const QString &opening = QStringLiteral("0"),
                      const QString &lotDefault = {});
// Only the code and the name: every other column NULL (set the fields a test needs).
Product bareProduct(const QString &no, const QString &name);
// The product of the purchase tests: bought at 10, sold at 20/19/18/17/16, lot "OLD".
Product boughtProduct(const QString &no, const QString &name, const QString &typePrice = QStringLiteral("0"),
                      const QString &opening = QStringLiteral("0"), const QString &group = QStringLiteral("G1"));

// A customer (table customer) or a supplier (table supply): the two registers have the same columns.
struct Party {
    QString no{}, name{}, card{}, attn{}, add1{}, add2{}, add3{}, add4{}, zip{}, tel{}, fax{};
    QString term{};     // cust_cre
    QString discount{}; // cust_disc
    QString grade{};    // cust_group (customers only)
};
bool addCustomer(const QSqlDatabase &db, const Party &c);
bool addSupplier(const QSqlDatabase &db, const Party &s);
bool addStaff(const QSqlDatabase &db, const QString &no, const QString &name);
// A user of type "2" whose name is also the staff number, with the password hashed as the editor stores it.
bool addUser(const QSqlDatabase &db, const QString &user, const QString &password, int ac9, int ac1 = 1);

// A stock line of a goods receipt (order1) or of a sale (invoice1).
struct StockLine {
    QString invNo;
    QString proNo;
    QString lot; // attrib
    QString qty;
    QString unitPrice;
    QString discount;
    QString stkPost;
    QStringList prices; // pro_sprice, pro_sp2 .. pro_sp5 of the receipt
};
bool receiptWithLines(const QSqlDatabase &db, const QList<StockLine> &lines);
bool saleLines(const QSqlDatabase &db, const QList<StockLine> &lines);
// A posted receipt line (stk_post 2) at unit price 5 with the receipt's five sale prices (missing ones 0).
StockLine received(const QString &proNo, const QString &lot, const QString &qty, const QStringList &prices = {});
// A receipt line at a price of its own, without sale prices.
StockLine receivedAt(const QString &proNo, const QString &qty, const QString &unitPrice, const QString &lot = {},
                     const QString &stkPost = QStringLiteral("2"), const QString &discount = QStringLiteral("0"));
// A sale line that takes stock (stk_post 1).
StockLine sold(const QString &proNo, const QString &lot, const QString &qty);

// A stored sale document with its lines, as the print forms read it.
struct SaleHeader {
    QString no;
    int kind = 2;
    QString custNo;
    QString card = QStringLiteral("0105551234567");
    QString ofNo{}; // of_no, the office
};
struct SaleLine {
    // Members default-initialised one by one, so a row that names only the first ones is whole.
    QString code{}, name{}, qty{}, unit{}, price{}, discount{}, amount{}, attrib{}, attrib2{},
        rate = QStringLiteral("7");
    // A credit line (kind 0): the corrected invoice, its date and the amount of its line.
    QString invRef{}, invDate{}, oldTotal{};
};
bool saleWithLines(const QSqlDatabase &db, const SaleHeader &h, const QList<SaleLine> &lines);

// The settings row (kelvosys).
bool setSetting(const QSqlDatabase &db, const QString &column, const QString &value);
bool setSettings(const QSqlDatabase &db, const QString &assignments);

// The first column of the first row; `fallback` when there is none or the query fails.
QString scalar(const QSqlDatabase &db, const QString &sql, const QString &fallback = QStringLiteral("<none>"));

} // namespace Build
