#pragma once

#include "core/mixpricing.h"
#include "core/money.h"
#include "core/pricelevels.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class Query;
struct TotalsLine;

// The two sale screens run the same bill logic; the simple one differs in a few rules.
enum class PosScreen { Detailed, Simple };

// Settings a sale screen reads from kelvosys when it first activates and keeps for its life.
struct PosScreenSettings {
    int kind = 1; // 1 sale without VAT, 2 sale with VAT (HAVE_VAT "1")
    QString typeVat = QStringLiteral("0");
    QString posChkStk; // "1": a stock-kept product cannot be sold beyond its stock
    QString autoMix;
    QString posPass;
    QString touch;
    QString officeName; // trimmed
    QString officeAddress1, officeAddress2;
    QString prefix1, prefix2, prefix3, prefix4;
    int view1 = 0;

    static bool load(const QSqlDatabase &db, PosScreenSettings *out, QString *error = nullptr);
    QString head() const; // the screen's series: PREFIX1 + "1" or PREFIX2 + "2"
    bool hasVat() const;  // the kind table's VAT flag of `kind`
};

// The customer of a bill, as the customer row gives it.
struct PosCustomer {
    QString no, name, attn, grade, card, birth, add1, add2, add4, zip, tel, fax, credit;
    Money discount;
};

struct BillTotals {
    Money total;    // lines after line discounts (before VAT on a VAT bill)
    Money discount; // bill discount in baht
    Money tax;
    Money net;   // total - discount
    Money grand; // sum_total
    int lines = 0;
};

// A stored line as the bill grid shows it (the values as stored).
struct SaleLineRow {
    QString proNo, proName, qty, unit, unitPrice, discount, price;
    qint64 autoId = 0; // the stored line (invoice1.auto)
};

struct LineResult {
    // BillGone: the header was deleted meanwhile (by the back office); nothing was stored and
    // the bill has been cleared, the screen goes back to no bill.
    enum Status { Stored, NotFound, NotEnoughStock, BadNumber, NoBill, BillGone, Failed };
    Status status = Failed;
    Money available;            // NotEnoughStock
    QString message;            // what to show (empty: nothing)
    SaleLineRow line;           // Stored
    bool linesRepriced = false; // Stored: mixed-item pricing changed lines of the bill (reload them)
    bool stored() const { return status == Stored; }
};

// What a change of the open bill's discounts or lines did.
struct BillEditResult {
    // Unchanged: nothing to do (no bill or no lines); Refused: the typed value was refused, nothing
    // written; Failed: the database refused, everything rolled back.
    enum Status { Done, Unchanged, Refused, Failed };
    Status status = Failed;
    QString message; // what to show (empty: nothing)
    bool done() const { return status == Done; }
};

// One sale screen's open bill: customer, number, lines and totals. Each screen owns one, so two
// windows never share a bill through program-wide variables.
class PosBill
{
public:
    PosBill(const QSqlDatabase &db, PosScreen screen, const PosScreenSettings &settings);
    ~PosBill();
    PosBill(const PosBill &) = delete;
    PosBill &operator=(const PosBill &) = delete;

    // The customer row for what was typed: a telephone number when longer than 8 characters,
    // else a customer number. nullopt when none (error set on a database failure).
    static std::optional<PosCustomer> findCustomer(const QSqlDatabase &db, const QString &text,
                                                   QString *error = nullptr);
    // The customer row of a customer number, whatever its length (the customer list).
    static std::optional<PosCustomer> customerByNumber(const QSqlDatabase &db, const QString &no,
                                                       QString *error = nullptr);

    // Customer confirmed: a provisional number, no lines yet.
    void startBill(const PosCustomer &customer, const QString &staffNo, const QString &staffName);
    // The salesperson the prompt named, for this bill's header only.
    void setSalesperson(const QString &staffNo, const QString &staffName)
    {
        m_staffNo = staffNo;
        m_staffName = staffName;
    }
    QString salespersonNo() const { return m_staffNo; }
    enum class HeaderStatus { Created, Failed };
    // Takes the next number of the screen's series and stores the header, in one transaction.
    // message: what to show on failure.
    HeaderStatus CreateBillHeader(QString *message);

    // One product code typed or scanned into one stored line with the header totals rewritten.
    LineResult AddSaleLine(const QString &code, const QString &quantityText, const QString &discountText,
                           const QString &detailText);

    // sum_total of the stored header; nullopt (error set) on a database failure or without the row.
    std::optional<Money> storedGrandTotal(QString *error) const;
    // Totals of the bill from its stored lines; fills the shared totals for the print forms.
    std::optional<BillTotals> RecalculateDocumentTotals(QString *error = nullptr);
    static std::optional<BillTotals> totalsOf(const QSqlDatabase &db, const QString &billNo, int kind,
                                              const QString &typeVat, Money billDiscount, QString *error = nullptr);

    // The baht bill discount. A VAT bill's totals leave it out of the amount due, so it is
    // refused there with a message instead of being accepted and ignored.
    bool setBillDiscount(Money discount, QString *message);
    Money billDiscount() const { return m_billDiscount; }
    static QString bahtDiscountOnVatBill();             // why a VAT bill takes no baht discount
    static QString bahtDiscountLowered(Money discount); // a change left less than the discount

    // The counter's amounts of one line: four decimals, halves to even; VAT added or included by
    // TYPE_VAT on a VAT bill, none on the other.
    static LineMoney lineAmounts(const PosScreenSettings &s, Money qty, Money unitPrice, Money discountPct,
                                 Money taxRate);

    // Changes of the bill after its lines were entered; each writes its lines and the header's
    // totals together or nothing. The typed texts are checked first.
    // The baht discount of the whole bill: 0 up to the lines' total, on a bill without VAT only.
    BillEditResult ApplyBillDiscountBaht(const QString &text);
    // One per cent (0..100) on every line of the bill, replacing the lines' own discounts.
    BillEditResult ApplyBillDiscountPercent(const QString &text);
    // The stored line goes; what is left of its mixed-item group is repriced.
    // These three never leave a baht discount above the lines' total: it is lowered to the total
    // in the same transaction and the result's message (with status Done) says so.
    BillEditResult DeleteSaleLine(qint64 autoId);
    // A new unit price and the line discount typed for a stored line.
    BillEditResult ChangeLinePrice(qint64 autoId, const QString &unitPriceText, const QString &discountText);

    enum class DeleteStatus { Deleted, DeletedCountersLeft, Failed };
    DeleteStatus DeleteDocument(QString *message);

    // Screen cleared for the next bill.
    void clear();

    bool hasCustomer() const { return m_hasCustomer; }
    bool hasHeader() const { return m_hasHeader; }
    QString billNo() const { return m_hasHeader ? m_billNo : m_tempNo; }
    QString tempNo() const { return m_tempNo; }
    int lineCount() const { return BillLineCount; }
    const BillTotals &totals() const { return m_totals; }
    const PosCustomer &customer() const { return m_customer; }
    QString dueDate() const { return m_dueDate; }
    const PosScreenSettings &settings() const { return m_settings; }
    int kind() const { return m_settings.kind; }

    // The first-number rule of a series: six digits; the message when not.
    static QString CheckFirstNumber(const QString &typed);
    // Cost and stock look-ups of a line.
    static Money LotUnitCost(const QSqlDatabase &db, const QString &proNo, const QString &lot, bool *ok);
    // pro_bprice of the product, 0 when there is no such product; ok false on a database failure.
    static Money ProductBuyingPrice(const QSqlDatabase &db, const QString &proNo, bool *ok);
    static std::optional<Money> RemainingQuantity(const QSqlDatabase &db, PosScreen screen, const QString &proNo,
                                                  const QString &lot, QString *error = nullptr);

private:
    static std::optional<PosCustomer> customerWhere(const QSqlDatabase &db, bool byTel, const QString &text,
                                                    QString *error);
    QString askFirstCounter() const;
    // The line entry's statements, prepared once for the bill screen and run again for every scan
    // (a scan is the counter's most frequent save; preparing is a large part of its cost).
    enum class Statement {
        Product,
        StockCostWithoutLot,
        StockCostOfLot,
        CostWithoutLot,
        CostOfLot,
        InsertLine,
        // PostgreSQL's one statement after the lock: without / with the stock test, each without and
        // with a lot (in this order)
        Scan,
        ScanOfLot,
        ScanWithStock,
        ScanWithStockOfLot,
        LineTotals,
        HeaderTotals,
        Count
    };
    // The statement of the slot, prepared from sql() when there is none.
    template <class Sql> Query &statement(Statement which, Sql sql);
    static QString lotFilterSql(bool withLot);
    static QString lotCostSql(bool withLot);
    static QString stockAndCostSql(PosScreen screen, const QString &lot);
    // The average receipt cost of the rows left in q (unit price and discount from column
    // `first`), or for a lot the cost of the first; 0 without rows.
    static Money unitCostOfRows(Query &q, bool ofLot, int first);
    // The line insert with its cost as `cost`: values, or a select from `from` when not empty.
    static QString lineInsertSql(const QString &cost, const QString &from);
    // PostgreSQL: after the product's lock, the balance (checkStock), the cost, the line insert
    // (when the balance allows it) and the header's totals from the bill's lines with it, in one
    // statement; its one row is the received and sold sums, the lines inserted (0 or 1), then the
    // line count, total, VAT and grand total and the new line's key, NULL when the header is gone.
    static QString scanSql(int kind, const QString &typeVat, PosScreen screen, bool checkStock, bool withLot);
    static QString buyingPriceSql();
    static QString totalsSql();
    static Money lotUnitCostWith(Query &q, const QString &proNo, const QString &lot, bool *ok);
    static Money buyingPriceWith(Query &q, const QString &proNo, bool *ok);
    static std::optional<BillTotals> totalsWith(Query &q, const QString &billNo, int kind, const QString &typeVat,
                                                Money billDiscount, QString *error);
    static BillTotals totalsOfLines(const QList<TotalsLine> &lines, int kind, const QString &typeVat,
                                    Money billDiscount);
    void setTotals(const BillTotals &t); // also the shared totals the print forms read
    // Whether a line of the group can make mixed-item pricing rewrite lines (AUTO_MIX, a group).
    bool mixApplies(const QString &group) const;
    MixPricing::Outcome repriceGroup(const QString &group);
    // The header's totals (and the salesperson when asked); false when the row is gone as well.
    bool writeHeader(const BillTotals &t, bool withSalesperson);
    // The totals after the lines changed. On a bill without VAT a baht discount above what is
    // left of the lines comes down to that amount, so the amount due never goes below 0;
    // *discount is the discount the totals carry.
    std::optional<BillTotals> totalsAfterChange(Money *discount);
    // Takes the totals written with the change; the message tells the cashier a lowered discount.
    void keepChange(const BillTotals &t, Money discount, BillEditResult *c);

    QSqlDatabase m_db;
    PosScreen m_screen;
    PosScreenSettings m_settings;
    PosCustomer m_customer;
    QString m_staffNo, m_staffName;
    bool m_hasCustomer = false;
    bool m_hasHeader = false;
    QString m_tempNo;
    QString m_billNo;
    QString m_billDate;
    QString m_dueDate;
    Money m_billDiscount;
    BillTotals m_totals;
    int BillLineCount = 0; // lines of the open bill, 0 from the bill's start
    std::array<std::unique_ptr<Query>, size_t(Statement::Count)> m_statements;
};

// Cash page: what was received, the change, whether it covers the bill.
struct ChangeResult {
    bool isNumber = false;
    bool paid = false;
    Money received;
    Money change;
};

class PosCash
{
public:
    // The banknote and coin keys, largest first: 1000 .. 0.25 baht.
    static const QList<Money> &noteValues();
    static QString noteValueText(Money value); // "1000", "0.50"
    // Received text against the grand total. A text that is not a number shows IsNumeric's message.
    static ChangeResult ComputeChange(const QString &receivedText, Money grandTotal);
};
