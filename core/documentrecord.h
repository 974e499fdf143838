#pragma once

#include "core/money.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

class Query;
class Row;

// The header row of a trade document (invoice, quotation, order0, tmpord): the columns their
// saves write, fields spelled as the columns. Sale and purchase documents share the first 34;
// invoice and quotation also write remark.
struct TradeHeaderRecord {
    QString inv_no, of_no, ret_no, ref_bill, p_bill, inv_type, inv_date, inv_time, warn_date, ret_date;
    QString cust_no, cust_name, cust_card, sale_no, sale_name, ref_order;
    Money tax_rate, total, tax, sum_total;
    QString due_date, get_bill;
    int fg_bill = 0;
    QString get_money;
    int fg_money = 0;
    QString money_ok;
    int fg_ok = 0;
    QString cust_cre;
    Money cust_disc, earn, discount;
    QString fp, fg_end, fg_bye, remark;

    // The 34 shared columns, in the order they are inserted.
    static const QStringList &columns();
    // The columns of a sale or quotation header: columns() and remark.
    static const QStringList &saleColumns();

    // The value bound for a column (Money as exact text); invalid for a column it has not.
    QVariant value(const QString &column) const;
    // Binds prefix + column for each of the columns.
    void bind(Query &q, const QStringList &columns, const QString &prefix) const;
    // The fields of a stored row; columns the row lacks stay empty.
    static TradeHeaderRecord fromRow(const Row &row);
    // fromRow() of the current row of q, whose first columns are `columns` in that order (a
    // statement that names them, as an insert's returning clause does): read by position, without
    // the driver describing every column.
    static TradeHeaderRecord fromQuery(const Query &q, const QStringList &columns);
};

// One line row of a trade document (invoice1, quotation1, order1, tmpord1), fields spelled as
// the columns. Sale lines carry pro_mix; purchase lines carry the price type, the five sale
// prices set on receipt and the expiry date.
struct TradeLineRecord {
    qint64 autoId = 0; // column auto
    QString inv_no, of_no, inv_date, inv_time, cust_no;
    QString pro_no, pro_name, pro_mix, attrib, attrib2;
    Money pro_qty;
    QString pro_unit;
    Money unit_price;
    QString type_price;
    std::array<Money, 5> salePrices{}; // pro_sprice, pro_sp2 .. pro_sp5
    Money earn = Money::fromInt(1);
    QString warn_date, exp_date;
    Money discount;
    QString v_status = QStringLiteral("0");
    Money price, s_price;
    int fg_bill = 0;
    QString p_bill;
    Money tax_rate, tax, total;
    QString cut_stock = QStringLiteral("0");
    Money stk_post;
    QString warn_term; // the product's, read with the line by the sale form; no line column

    // The columns a save writes, inv_no first, in insert order.
    static const QStringList &saleColumns();     // invoice1, quotation1
    static const QStringList &purchaseColumns(); // order1, tmpord1

    QVariant value(const QString &column) const;
    void bind(Query &q, const QStringList &columns, const QString &prefix) const;
    static TradeLineRecord fromRow(const Row &row);
    // fromRow() of every row of an executed statement, its columns matched by name once.
    static QList<TradeLineRecord> readAll(Query &q);
};
