#pragma once

#include "core/editmode.h"
#include "core/money.h"

#include <QString>

class QSqlRecord;

// The two sides a trade document is written with: a sale or credit note to a customer, a goods
// receipt or purchase order from a supplier.
enum class PartyKind { Customer, Supplier };

// What the toolbar of a trade-document window allows: entering a header (Add, Edit), browsing the
// stored documents, or the document just saved on screen. The numbers are the ones the windows'
// SetToolbarState slots have always taken.
enum class ToolbarState { Entry = 1, Browse = 4, Saved = 5 };

// The customer or supplier of the document as its header shows it.
struct DocumentParty {
    PartyKind kind = PartyKind::Customer;
    QString code, name, attention, card, birth, group, term;
    QString address1, address2, province, zip, tel, fax;
    Money discount;

    bool isEmpty() const { return code.isEmpty(); }
    // From a register row whose column names are upper case (CUST_NO, ... or SUP_NO, ...); a
    // column the row lacks stays empty. The discount is read only when withTerms (a document's
    // own party keeps the term and discount the header stored).
    static DocumentParty fromRecord(PartyKind kind, const QSqlRecord &row, bool withTerms = true);
};

// The figures under the lines, as the window last showed them.
struct ShownTotals {
    Money net, vat, billDiscount, grand, amountDue;
};

// The state of a trade-document window without its widgets: what is being done with the header,
// which number it shows (stored, temporary while a new one is entered, the next one a save
// computed), the party and the totals, and what the toolbar allows. The windows keep it and
// show it; the rules about it are tested without a screen.
class TradeDocumentSession
{
public:
    explicit TradeDocumentSession(int kind = 1) : m_kind(kind) {}

    int kind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }

    EditMode editMode() const { return m_editMode; }
    EditMode lineMode() const { return m_lineMode; }
    void setLineMode(EditMode mode) { m_lineMode = mode; }

    // Add: a new temporary number, the party emptied, toolbar in entry.
    void beginAdd(const QString &tempNumber);
    // Edit of the stored document shown.
    void beginEdit();
    // Back to browsing (after Cancel or a save); state Browse, or Saved after a save.
    void endEntry(bool saved);
    // Browsing moved to a stored document (empty: none).
    void showStored(const QString &number);

    // The number the header shows: the temporary one while adding, else the stored one.
    QString shownNumber() const { return m_editMode == EditMode::Add ? m_tempNumber : m_number; }
    QString storedNumber() const { return m_number; }
    QString tempNumber() const { return m_tempNumber; }
    // The number the last save in "add" computed, and whether it could be stored.
    QString nextNumber() const { return m_nextNumber; }
    bool nextNumberValid() const { return m_nextNumberValid; }
    void setNextNumber(const QString &number, bool valid);

    // A stored document is on screen while browsing: what prints and the extra actions need
    // (never a TEMP number).
    bool showsSavedDocument() const;
    static bool isTemporaryNumber(const QString &number);

    ToolbarState toolbarState() const { return m_toolbar; }
    void setToolbarState(ToolbarState state) { m_toolbar = state; }
    static ToolbarState toolbarStateOf(int number);
    bool browsing() const { return m_toolbar != ToolbarState::Entry; }

    const DocumentParty &party() const { return m_party; }
    DocumentParty &party() { return m_party; }
    void setParty(const DocumentParty &party) { m_party = party; }
    void clearParty();

    const ShownTotals &totals() const { return m_totals; }
    void setTotals(const ShownTotals &totals) { m_totals = totals; }

private:
    int m_kind = 1;
    EditMode m_editMode = EditMode::Normal;
    EditMode m_lineMode = EditMode::Normal;
    QString m_number, m_tempNumber, m_nextNumber;
    bool m_nextNumberValid = false;
    ToolbarState m_toolbar = ToolbarState::Browse;
    DocumentParty m_party;
    ShownTotals m_totals;
};
