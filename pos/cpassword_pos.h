#pragma once

#include "platform/db/connection.h"
#include "pos/poslookups.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QToolButton;
class QVBoxLayout;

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
    // Touch mode: the keys of the user name, "Key_a" .. "Key_z", "Key_0" .. "Key_9", "Key_Shift",
    // "Key_Backspace", "Key_Enter".
    QList<QToolButton *> letterKeys;
    QToolButton *letterKey(const QString &name) const;

public slots:
    void FormCreate();
    void Edit1KeyPress();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addLetterKeys(QVBoxLayout *root);
    QList<QToolButton *> m_letters;
    bool m_shift = false;
    Connection m_database1;
    PosLookups::Salesperson m_salesperson;
    bool SalespersonAccepted = false;
    int m_failures = 0;
};
