#pragma once

#include "core/money.h"
#include "platform/db/connection.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

// One supplier bill: the goods receipts of order0 that share a billing key p_bill.
struct SupplierBillRow {
    QString p_bill;
    QString cust_no;
    QString cust_name;
    Money mmsum_total;
};

// One goods receipt of a bill as its list shows it.
struct BillReceiptRow {
    QString inv_no;
    QString inv_date;
    QString due_date;
    Money sum_total;
    int fg_ok = 0;
};

// Supplier bills of a due month and the money status of their goods receipts. The key is
// "0" + Buddhist year (2 digits) + due month (2) + series digit + supplier code.
class SupplierBills {
public:
    // "3" when HaveVat is "0", "4" when it is "1".
    static QChar seriesDigit(const QString &haveVat);
    // The year box's characters 3-4 and the month, zero-padded to two digits ("3" -> "03").
    static QString dueYearMonth(const QString &yearText, const QString &monthText);

    static QString billListSql(const QSqlDatabase &db);
    // One row per key (a key whose receipts carry two supplier names is still one bill), each with
    // the total of its receipts of the chosen status; status -1 (nothing chosen) finds nothing.
    static bool loadBills(const QSqlDatabase &db, const QString &yearMonth, QChar series, int status,
                          QList<SupplierBillRow> &out, Money &grandTotal, QString *error = nullptr);
    // The receipts of a key with the chosen status, without those whose fg_bill is 1.
    static bool loadReceipts(const QSqlDatabase &db, const QString &key, int status, QList<BillReceiptRow> &out,
                             QString *error = nullptr);
    // Sets fg_ok of every listed receipt in one transaction; nothing changes when one fails.
    static bool saveStatus(const QSqlDatabase &db, const QStringList &invNos, int status, QString *error = nullptr);
};

// The supplier-bill window: bills of a due month, their goods receipts and their money status.
class TR_Bill : public QWidget {
    Q_OBJECT
public:
    explicit TR_Bill(QWidget *parent = nullptr);
    ~TR_Bill() override;

    const QList<SupplierBillRow> &bills() const { return m_bills; }
    const QList<BillReceiptRow> &receipts() const { return m_receipts; }
    // The sum of the bill totals of the last processing; zero until then.
    Money SupplierBillGrandTotal() const { return m_supplierBillGrandTotal; }
    bool processed() const { return m_processed; }
    int currentBill() const { return m_currentBill; }
    void setCurrentBill(int row);

    QComboBox *ComboBox1 = nullptr;    // month
    QComboBox *ComboBox2 = nullptr;    // year
    QPushButton *SpeedButton2 = nullptr; // Process
    QPushButton *BitBtn4 = nullptr;    // Report
    QPushButton *SpeedButton1 = nullptr; // Exit
    QGroupBox *RadioGroup2 = nullptr;  // status filter
    QButtonGroup *m_filter = nullptr;
    QTableView *DBGrid2 = nullptr;     // bills
    QLabel *m_grandLabel = nullptr;
    QTableView *DBGrid1 = nullptr;     // goods receipts
    QGroupBox *RadioGroup3 = nullptr;  // money status
    QButtonGroup *m_status = nullptr;
    QPushButton *BitBtn1 = nullptr;    // Edit
    QPushButton *BitBtn3 = nullptr;    // Cancel
    QPushButton *BitBtn2 = nullptr;    // Save
    QLabel *Image3 = nullptr;          // help picture

public slots:
    void SpeedButton2Click();
    void ComboBox1Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void Image3Click();
    void SpeedButton1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void LoadSupplierBillGroups();
    void DataSource1DataChange();
    void DataSource2DataChange();
    void fillBills();
    void fillReceipts();
    int filterStatus() const;
    int chosenStatus() const;

    Connection m_conn;
    bool m_processed = false;
    QString m_yearMonth;
    QList<SupplierBillRow> m_bills;
    QList<BillReceiptRow> m_receipts;
    Money m_supplierBillGrandTotal;
    int m_currentBill = -1;
    QStandardItemModel *m_billModel = nullptr;
    QStandardItemModel *m_receiptModel = nullptr;
    bool m_attached = true;
};

// Adds the supplier-bill window to core's FormRegistry ("TR_Bill").
void registerSupplierBillForms();
