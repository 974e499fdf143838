#pragma once

#include "core/money.h"

#include <QList>
#include <QWidget>

class QLabel;

// The row of caption / figure pairs under a listing's grid (TotalCaptionN / TotalValueN).
class TotalsRow : public QWidget
{
    Q_OBJECT
public:
    TotalsRow(const QStringList &captions, QWidget *parent);

    void setCaptions(const QStringList &captions);
    void setValues(const QList<Money> &values); // shown as "###,###,##0.00"
    void setPairVisible(int i, bool visible);
    // The line listings' choice: a VAT shop ("1") shows the VAT pair, a flat-rate shop ("0")
    // the discount pairs; any other flag leaves the row as it is.
    void showVatOrDiscount(const QString &vatFlag);
    QLabel *value(int i) const { return m_values.value(i); }
    QLabel *caption(int i) const { return m_captions.value(i); }

private:
    QList<QLabel *> m_captions;
    QList<QLabel *> m_values;
};
