#pragma once

#include "platform/db/connection.h"
#include "purchasing/supplierbills.h"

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

// The supplier-bill window: bills of a due month, their goods receipts and their money status.
class TR_Bill : public QWidget
{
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

    QComboBox *ComboBox1 = nullptr;      // month
    QComboBox *ComboBox2 = nullptr;      // year
    QPushButton *SpeedButton2 = nullptr; // Process
    QPushButton *BitBtn4 = nullptr;      // Report
    QPushButton *SpeedButton1 = nullptr; // Exit
    QGroupBox *RadioGroup2 = nullptr;    // status filter
    QButtonGroup *m_filter = nullptr;
    QTableView *DBGrid2 = nullptr; // bills
    QLabel *m_grandLabel = nullptr;
    QTableView *DBGrid1 = nullptr;    // goods receipts
    QGroupBox *RadioGroup3 = nullptr; // money status
    QButtonGroup *m_status = nullptr;
    QPushButton *BitBtn1 = nullptr; // Edit
    QPushButton *BitBtn3 = nullptr; // Cancel
    QPushButton *BitBtn2 = nullptr; // Save
    QLabel *Image3 = nullptr;       // help picture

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
