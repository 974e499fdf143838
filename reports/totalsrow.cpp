/*
 * Builds a fixed row of caption and figure labels in the constructor, kept in two parallel lists
 * that the setters then address by position, ignoring positions beyond the pairs built.
 */
#include "reports/totalsrow.h"

#include "coreui/widgetfactory.h"

#include <QHBoxLayout>
#include <QLabel>

TotalsRow::TotalsRow(const QStringList &captions, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    for (int i = 0; i < captions.size(); ++i) {
        QLabel *cap = Widgets::label(this, QStringLiteral("TotalCaption%1").arg(i + 1), captions.at(i));
        QLabel *val = Widgets::label(this, QStringLiteral("TotalValue%1").arg(i + 1), QStringLiteral("0.00"));
        val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        val->setMinimumWidth(90);
        m_captions << cap;
        m_values << val;
        row->addWidget(cap);
        row->addWidget(val);
    }
    row->addStretch();
}

void TotalsRow::setCaptions(const QStringList &captions)
{
    // The shorter list sets the limit: two texts for four pairs change pairs 0 and 1 only.
    for (int i = 0; i < captions.size() && i < m_captions.size(); ++i)
        m_captions[i]->setText(captions.at(i));
}

void TotalsRow::setValues(const QList<Money> &values)
{
    for (int i = 0; i < values.size() && i < m_values.size(); ++i)
        m_values[i]->setText(values.at(i).toDisplay());
}

void TotalsRow::setPairVisible(int i, bool visible)
{
    if (i < 0 || i >= m_captions.size())
        return;
    m_captions[i]->setVisible(visible);
    m_values[i]->setVisible(visible);
}

void TotalsRow::showVatOrDiscount(const QString &vatFlag)
{
    if (vatFlag != QLatin1String("0") && vatFlag != QLatin1String("1"))
        return;
    const bool vat = vatFlag == QLatin1String("1");
    // Positions count from 0, object names from 1: flag "1" hides pairs 1 and 2 (TotalValue2,
    // TotalValue3) and shows pair 3 (TotalValue4); pair 0 stays as it is.
    setPairVisible(1, !vat);
    setPairVisible(2, !vat);
    setPairVisible(3, vat);
}
