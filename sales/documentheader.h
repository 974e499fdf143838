#pragma once

#include "core/money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The header row of a trade document as the form holds it: the 35 columns the header save writes,
// in the order they are inserted, plus the customer's birth date which the form only reads.
struct DocumentHeaderRecord {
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

    static const QStringList &columns(); // the 35 written columns, in insert order
};

class DocumentHeaderStore {
public:
    // The stored header of a number; nullopt when there is none (error set on a database error).
    static std::optional<DocumentHeaderRecord> load(const QSqlDatabase &db, int kind, const QString &invNo,
                                                    QString *error = nullptr);
    static bool insert(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r, QString *error = nullptr);
    // Updates every column of the row keyed by r.inv_no. False when no row was changed.
    static bool update(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r, QString *error = nullptr);
    // total, discount, tax, sum_total of one header.
    static bool writeTotals(const QSqlDatabase &db, int kind, const QString &invNo, Money net, Money billDiscount,
                            Money vat, Money grand, QString *error = nullptr);
};
