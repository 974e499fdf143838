#pragma once

#include "platform/db/connection.h"
#include "sales/billingprints.h"
#include "sales/customerbilling.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class ThaiDateEdit;
class ClickablePicture;

// The billing window: credit sales gathered into monthly billing groups per customer, their
// invoices, their money status, and the billing note, receipt and billing report.
class TP_Bill2 : public QWidget
{
    Q_OBJECT
public:
    explicit TP_Bill2(QWidget *parent = nullptr);
    ~TP_Bill2() override;

    const QList<BillingGroupRow> &groups() const { return m_groups; }
    const QList<BillingInvoiceRow> &invoices() const { return m_invoices; }
    Money BillingGroupsTotal() const { return m_groupsTotal; }
    Money BillingDetailTotal() const { return m_detailTotal; }
    int currentGroup() const { return m_currentGroup; }
    void setCurrentGroup(int row);
    void setCurrentInvoice(int row);
    // What the print buttons hand over: the selected group of this window.
    BillingPrintData printData(bool withReceiptCustomer) const;

    ThaiDateEdit *Picker1 = nullptr;  // due from
    ThaiDateEdit *Picker2 = nullptr;  // due to
    QGroupBox *RadioGroup2 = nullptr; // status filter
    QButtonGroup *m_filter = nullptr;
    QPushButton *SpeedButton2 = nullptr; // process
    QPushButton *SpeedButton6 = nullptr; // billing note
    QPushButton *SpeedButton5 = nullptr; // receipt
    QPushButton *BitBtn4 = nullptr;      // report
    QPushButton *SpeedButton1 = nullptr; // exit
    QTableView *DBGrid2 = nullptr;       // groups
    QTableView *DBGrid1 = nullptr;       // invoices
    QLabel *Label6 = nullptr;            // groups total
    QLabel *Label1 = nullptr;            // detail total (hidden)
    QGroupBox *RadioGroup3 = nullptr;    // money status
    QButtonGroup *m_status = nullptr;
    QPushButton *BitBtn1 = nullptr;     // edit
    QPushButton *BitBtn3 = nullptr;     // cancel
    QPushButton *BitBtn2 = nullptr;     // save
    ClickablePicture *Image3 = nullptr; // help

public slots:
    void Picker1CloseUp();
    void SpeedButton2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void SpeedButton6Click();
    void SpeedButton5Click();
    void BitBtn4Click();
    void Image3Click();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void ProcessBillingGroups();
    void LoadBillingGroupDetail();
    bool SaveMoneyStatus();
    void DataSource2DataChange();
    void fillGroups();
    void fillInvoices();
    void setPrintButtons(bool on);
    int filterStatus() const;

    Connection m_conn;
    bool m_activated = false;
    QString m_dateFrom, m_dateTo; // of the last processing
    QList<BillingGroupRow> m_groups;
    QList<BillingInvoiceRow> m_invoices;
    Money m_groupsTotal, m_detailTotal;
    int m_currentGroup = -1;
    QStandardItemModel *m_groupModel = nullptr;
    QStandardItemModel *m_invoiceModel = nullptr;
    bool m_attached = true;
    QList<QLabel *> m_captionWidgets;
    QList<QGroupBox *> m_boxes;
};

// Adds the billing window to core's FormRegistry ("TP_Bill2").
void registerBillingForms();
