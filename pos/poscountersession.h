#pragma once

#include "core/money.h"
#include "pos/posbill.h"

#include <QSqlDatabase>
#include <memory>

// What the pages of one sale screen share, without widgets: the screen's settings and open
// bill, whether the bill is locked for the cash page, and the cash taken for it.
class PosCounterSession
{
public:
    explicit PosCounterSession(PosScreen screen) : m_screen(screen) {}

    PosScreen screen() const { return m_screen; }
    PosScreenSettings &settings() { return m_settings; }
    const PosScreenSettings &settings() const { return m_settings; }
    bool touchMode() const { return m_settings.touch == QLatin1String("1"); }

    // The bill is made once the settings are read (the screen's first activation).
    void openBill(const QSqlDatabase &db) { m_bill = std::make_unique<PosBill>(db, m_screen, m_settings); }
    void closeBill() { m_bill.reset(); }
    PosBill *bill() const { return m_bill.get(); }
    bool hasCustomer() const { return m_bill && m_bill->hasCustomer(); }
    bool billOpen() const { return m_bill && m_bill->hasHeader(); }

    // While the cash page shows the bill takes no change, so the change worked out there stays
    // the change of the stored bill.
    bool cashLocked() const { return m_cashLocked; }
    // false when the lock was already so.
    bool setCashLocked(bool locked);

    // The cash page's values: amount received, change, and whether the last change computation
    // found enough cash.
    Money received() const { return m_received; }
    Money change() const { return m_change; }
    bool paid() const { return m_paid; }
    Money cashGrandTotal() const { return m_cashGrandTotal; }
    void addNote(Money value) { m_received += value; }
    void clearReceived() { m_received = Money(); }
    void clearPaid() { m_paid = false; }
    void clearAmounts() { m_received = m_change = Money(); } // received and change
    void clearCash();                                        // received, change and paid
    // The received text against the bill's grand total now; what the page shows.
    ChangeResult takeCash(const QString &receivedText);
    // A new sale: no cash yet, and the drawer may open once more.
    void newSale();
    // Once per sale, when the cash covers the bill: true the first time.
    bool drawerOpensNow();
    void drawerSent() { ++m_drawerSent; }
    int drawerCommandsSent() const { return m_drawerSent; }

private:
    PosScreen m_screen;
    PosScreenSettings m_settings;
    std::unique_ptr<PosBill> m_bill;
    bool m_cashLocked = false;
    Money m_received;
    Money m_change;
    bool m_paid = false;
    Money m_cashGrandTotal; // the grand total the change was worked out from
    bool m_drawerOpened = false;
    int m_drawerSent = 0;
};
