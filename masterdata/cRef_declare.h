#pragma once

#include "masterdata/declarestore.h"
#include "platform/db/connection.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// Assigning products and names to the counter's quick-sale keys.
class TRef_declare : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_declare(QWidget *parent = nullptr);
    ~TRef_declare() override;

    QSqlDatabase db() const { return m_conn.db(); }
    const QList<QuickKeyRow> &keys() const { return m_keys; }
    const QuickKeyRow &job() const { return m_job; }

    QWidget *Toolbar = nullptr;
    QPushButton *BitBtn1 = nullptr; // set product
    QPushButton *BitBtn2 = nullptr; // clear
    QPushButton *BitBtn3 = nullptr; // exit
    QTableView *DBGrid1 = nullptr;  // the keys
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;     // key name
    QLineEdit *Edit2 = nullptr;     // product name (shows the pick; typed text is not used)
    QTableView *DBGrid2 = nullptr;  // products
    QPushButton *BitBtn4 = nullptr; // save
    QPushButton *BitBtn5 = nullptr; // cancel

public slots:
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void Edit1Change(const QString &text);
    void DBGrid2CellClick(int row);

private:
    void loadKeys(int current);
    void startJob(bool clear);
    int currentKey() const;

    Connection m_conn;
    QList<QuickKeyRow> m_keys;
    QList<std::pair<QString, QString>> m_products;
    QStandardItemModel *m_keyModel = nullptr;
    QStandardItemModel *m_productModel = nullptr;
    QuickKeyRow m_job;
    int m_remembered = -1;
};
