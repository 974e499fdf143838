#pragma once

#include "documentui/lineentrypanel.h"

// The sale form's line entry (Panel8, over its main page): the shared one, laid out the sale's
// way, with what only a sale line has: the name of an item not kept in stock (Edit17), the
// purchase price (DBEdit19) and the VAT rate of the line (Label52). The form enters the line.
class SaleLinePanel : public LineEntryPanel
{
    Q_OBJECT
public:
    // enterFilter watches every box (the form's Enter handling).
    SaleLinePanel(const QSqlDatabase &db, const QString &lineTable, QObject *enterFilter, QWidget *parent);

    QLineEdit *freeNameBox() const { return m_freeNameBox; }           // Edit17
    QLabel *freeNameLabel() const { return m_freeNameLabel; }          // Label34
    QLineEdit *purchasePriceBox() const { return m_purchasePriceBox; } // DBEdit19
    QLabel *vatLabel() const { return m_vatLabel; }                    // Label52

private:
    void arrange();

    QLineEdit *m_freeNameBox = nullptr, *m_purchasePriceBox = nullptr;
    QLabel *m_freeNameLabel = nullptr, *m_purchasePriceCaption = nullptr, *m_vatLabel = nullptr;
};
