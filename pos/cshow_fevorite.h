#pragma once

#include "platform/db/connection.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The favourites of the bill's customer (cust_favorite), for the cashier to read; nothing is stored.
class Tshow_fevorite : public QDialog
{
    Q_OBJECT
public:
    // customerNo: the customer field of the sale screen that opens it.
    explicit Tshow_fevorite(const QString &customerNo, QWidget *parent = nullptr);
    ~Tshow_fevorite() override;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;

private:
    void FormCreate(const QString &customerNo);
    Connection m_database1;
};
