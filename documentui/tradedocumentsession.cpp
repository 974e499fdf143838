/*
 * Keeps the state of a document window as plain values: the edit modes, the numbers, the party and
 * the toolbar state. beginAdd() or beginEdit() starts an entry and endEntry() returns to browsing.
 * DocumentParty::fromRecord() fills a party from a register row, building column names from a
 * prefix chosen by kind.
 */
#include "documentui/tradedocumentsession.h"

#include <QSqlRecord>

DocumentParty DocumentParty::fromRecord(PartyKind kind, const QSqlRecord &row, bool withTerms)
{
    const QString prefix = kind == PartyKind::Customer ? QStringLiteral("CUST_") : QStringLiteral("SUP_");
    // For a customer, "NO" looks up CUST_NO; a missing column gives an empty string.
    auto v = [&row, &prefix](const char *c) {
        const int i = row.indexOf(prefix + QLatin1String(c));
        return i < 0 ? QString() : row.value(i).toString();
    };
    DocumentParty p;
    p.kind = kind;
    p.code = v("NO");
    p.name = v("NAME");
    p.attention = v("ATTN");
    p.card = v("CARD");
    p.birth = v("BIRTH");
    p.group = v("GROUP");
    p.address1 = v("ADD1");
    p.address2 = v("ADD2");
    p.province = v("ADD4");
    p.zip = v("ZIP");
    p.tel = v("TEL");
    p.fax = v("FAX");
    if (withTerms) {
        p.term = v("CRE");
        p.discount = Money::fromVariant(row.value(row.indexOf(prefix + QLatin1String("DISC"))));
    }
    return p;
}

// The stored number is kept, so shownNumber() falls back to it once the entry ends. The next
// number is dropped because it belonged to an earlier save.
void TradeDocumentSession::beginAdd(const QString &tempNumber)
{
    m_editMode = EditMode::Add;
    m_tempNumber = tempNumber;
    m_nextNumber.clear();
    m_nextNumberValid = false;
    clearParty();
    m_toolbar = ToolbarState::Entry;
}

void TradeDocumentSession::beginEdit()
{
    m_editMode = EditMode::Edit;
    m_toolbar = ToolbarState::Entry;
}

// Ends the line mode too, so no line stays in editing after its header has closed.
void TradeDocumentSession::endEntry(bool saved)
{
    m_editMode = EditMode::Normal;
    m_lineMode = EditMode::Normal;
    m_toolbar = saved ? ToolbarState::Saved : ToolbarState::Browse;
}

void TradeDocumentSession::showStored(const QString &number)
{
    m_number = number;
}

void TradeDocumentSession::setNextNumber(const QString &number, bool valid)
{
    m_nextNumber = number;
    m_nextNumberValid = valid;
}

bool TradeDocumentSession::isTemporaryNumber(const QString &number)
{
    return number.startsWith(QLatin1String("TEMP"));
}

// Trimming comes first, so a blank number counts as none and " TEMP5" still counts as temporary.
// Saved counts as browsing here, as only Entry does not.
bool TradeDocumentSession::showsSavedDocument() const
{
    const QString number = m_number.trimmed();
    return m_editMode == EditMode::Normal && browsing() && !number.isEmpty() && !isTemporaryNumber(number);
}

// 4 and any unlisted number give Browse.
ToolbarState TradeDocumentSession::toolbarStateOf(int number)
{
    switch (number) {
    case 1:
        return ToolbarState::Entry;
    case 5:
        return ToolbarState::Saved;
    default:
        return ToolbarState::Browse;
    }
}

// The kind outlives the reset; a fresh DocumentParty would turn a supplier window's party into a
// customer.
void TradeDocumentSession::clearParty()
{
    const PartyKind kind = m_party.kind;
    m_party = DocumentParty();
    m_party.kind = kind;
}
