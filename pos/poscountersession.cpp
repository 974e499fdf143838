/*
 * Keeps the cash figures of one sale: takeCash sets them against the bill's current total,
 * clearCash drops them, and newSale also lets the drawer open again.
 */
#include "pos/poscountersession.h"

bool PosCounterSession::setCashLocked(bool locked)
{
    if (locked == m_cashLocked)
        return false;
    m_cashLocked = locked;
    return true;
}

void PosCounterSession::clearCash()
{
    m_received = m_change = Money();
    m_paid = false;
}

ChangeResult PosCounterSession::takeCash(const QString &receivedText)
{
    // The old amounts go first, so text that is no number leaves zeros behind. The bill must be
    // open, because its totals are read next without a check.
    m_received = m_change = Money();
    m_cashGrandTotal = m_bill->totals().grand;
    const ChangeResult r = PosCash::ComputeChange(receivedText, m_cashGrandTotal);
    if (!r.isNumber) {
        m_paid = false;
        return r;
    }
    m_received = r.received;
    m_change = r.change;
    m_paid = r.paid;
    if (!r.paid) {
        // Not enough: the count starts again.
        m_received = m_change = Money();
    }
    return r;
}

void PosCounterSession::newSale()
{
    clearCash();
    m_drawerOpened = false;
}

bool PosCounterSession::drawerOpensNow()
{
    if (m_drawerOpened)
        return false;
    m_drawerOpened = true;
    return true;
}
