#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Received lots by expiry date, each with what is left of it on its goods receipt.
struct ExpiryParams {
    int searchOption = 2; // 0 name like the text, 1 code like the text, 2 all
    QString text;         // as typed: wildcards the user types act as such
    QDate from;
    QDate to;
    int sortOption = 0; // 0 name, 1 code, 2 expiry date
};

class ExpiryReport
{
public:
    explicit ExpiryReport(const QSqlDatabase &db) : m_db(db) {}
    static QStringList fields();
    static QString querySql(const QSqlDatabase &db, const ExpiryParams &p);

    // What is left of the lot on this receipt: the lot's sales are taken from its receipts in
    // the order they were entered, each receipt giving up to what it received and the last one
    // the rest, so the rows of a lot add up to the lot's balance.
    Money LotRemainingOnDocument(const QString &proNo, const QString &lot, const QString &invNo,
                                 QString *error = nullptr) const;

    bool RunExpiryQuery(const ExpiryParams &p, ResultTable &out, const ReportProgress &progress = {},
                        QString *error = nullptr, bool *cancelled = nullptr) const;

    struct Receipt {
        QString invNo;
        Money received;
    };
    // The remaining quantity of each receipt (in the order given) when `sold` is taken from them.
    static QList<Money> allocate(const QList<Receipt> &receipts, Money sold);

private:
    QSqlDatabase m_db;
};
