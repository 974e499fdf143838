#pragma once

#include "core/money.h"

#include <QString>
#include <QStringList>
#include <QVariant>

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
};
