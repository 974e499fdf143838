#pragma once

#include "platform/db/connection.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QStatusBar;
class QTableView;

// Data reduction: deletes the goods receipts and sales up to a cut-off date and carries each
// product's stock at that date forward as one goods receipt, all in one transaction.
class TCut_Lankor : public QWidget
{
    Q_OBJECT
public:
    explicit TCut_Lankor(QWidget *parent = nullptr);
    ~TCut_Lankor() override;

    QLineEdit *prefixBox() const { return m_prefixBox; }
    QLineEdit *kindDigitBox() const { return m_kindDigitBox; }
    QLineEdit *cutoffBox() const { return m_cutoffBox; }
    QPushButton *runButton() const { return m_runButton; }
    QPushButton *exitButton() const { return m_exitButton; }
    QTableView *productGrid() const { return m_productGrid; }
    QString carryForwardNumber() const;
    bool finished() const { return m_finished; }

public slots:
    void FormCreate();
    void Button1Click(); // run
    void Button2Click(); // exit

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QSqlDatabase db() const { return m_database1.db(); }
    void loadProducts();

    Connection m_database1;
    QWidget *m_body = nullptr;
    bool m_fitted = false;
    bool m_running = false;
    bool m_finished = false;
    QLineEdit *m_prefixBox = nullptr;
    QLineEdit *m_kindDigitBox = nullptr;
    QLineEdit *m_counterStartBox = nullptr;
    QLineEdit *m_cutoffBox = nullptr;
    QPushButton *m_runButton = nullptr;
    QPushButton *m_exitButton = nullptr;
    QTableView *m_productGrid = nullptr;
    QSqlQueryModel *m_products = nullptr;
    QLabel *m_counter = nullptr;
    QStatusBar *m_statusBar = nullptr;
};
