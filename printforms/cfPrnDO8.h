#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Letter-size sales document: delivery order, tax invoice (full or abbreviated), receipt,
// receipt with tax invoice, return receipt, or the bare data for pre-printed document sets.
// Reads the document of CurrentDocumentNo back from the database; the totals, the VAT text and
// the amount due are the document form's own figures, handed over in the print variables.
class TfPrnDO8 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDO8(QObject *parent = nullptr);

protected:
    // Members that are this layout under another name.
    TfPrnDO8(const SalesLayout &layout, QObject *parent);
};

// The newest instance, as the program keeps it.
extern QPointer<TfPrnDO8> fPrnDO8;
