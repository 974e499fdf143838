#pragma once

#include "platform/db/connection.h"
#include "pos/poslookups.h"

#include <QDialog>

class QLineEdit;

// The salesperson prompt at the start of a bill: a user name of market, three tries. It only
// answers who the salesperson is; the sale screen that opened it writes the name into its own
// bill, so a refused prompt changes nothing of the logged-in cashier.
class Tpassword_pos : public QDialog
{
    Q_OBJECT
public:
    explicit Tpassword_pos(QWidget *parent = nullptr);
    ~Tpassword_pos() override;

    bool accepted() const { return SalespersonAccepted; }
    const PosLookups::Salesperson &salesperson() const { return m_salesperson; }
    int failures() const { return m_failures; }

    QLineEdit *Edit1 = nullptr;

public slots:
    void FormCreate();
    void Edit1KeyPress();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Connection m_database1;
    PosLookups::Salesperson m_salesperson;
    bool SalespersonAccepted = false;
    int m_failures = 0;
};
