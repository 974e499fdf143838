#pragma once

#include "core/editmode.h"
#include "core/money.h"
#include "core/totalsline.h"
#include "printforms/printrequest.h"
#include "sales/creditnotemessages.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Query;
class Row;

// The totals of a credit note as its window shows them.
struct CreditNoteTotals {
    Money oldValue;    // amounts of the referred documents, each counted once
    Money creditValue; // net of VAT, zero or negative
    Money trueValue;   // old value + credit value (before VAT is taken out of an inclusive price)
    Money vat;
    Money grand;
};

// Recomputes the credit-note totals from its lines: credit value and VAT per line (amount to two
// decimals, VAT of each line's net to two), and the old value as the sum of the lines of every
// document the credit lines refer to, each document counted once.
class RecalculateCreditNoteTotals
{
public:
    static CreditNoteTotals compute(const QString &typeVat, const QList<TotalsLine> &lines, Money oldValue);
    // Sum of price over the lines of the distinct non-empty inv_ref of the credit note's lines.
    static std::optional<Money> oldValue(const QSqlDatabase &db, const QString &number, QString *error = nullptr);
    // The totals over the stored lines of the document.
    static std::optional<CreditNoteTotals> read(const QSqlDatabase &db, const QString &number, const QString &typeVat,
                                                QString *error = nullptr);
    // total := credit value, discount := 0, tax := VAT, sum_total := grand total of the header.
    static bool writeHeader(const QSqlDatabase &db, const QString &number, const CreditNoteTotals &t,
                            QString *error = nullptr);
};

// One invoice1 row as the credit-note window holds it.
struct CreditLineRecord {
    qint64 autoId = 0; // column auto
    QString inv_no, of_no, inv_date, inv_time, inv_ref, cust_no, pro_no, pro_pict, pro_name, attrib, attrib2;
    Money pro_qty, pro_sale, pro_result;
    QString pro_unit;
    Money unit_price, earn = Money::fromInt(1);
    QString warn_date;
    Money discount;
    QString v_status;
    Money price, s_price;
    int fg_bill = 0;
    QString p_bill;
    Money tax_rate, tax, old_total, total;
    QString cut_stock;
    Money stk_post = Money::fromInt(1);

    // The 29 columns an added credit line writes, inv_no first.
    static const QStringList &insertColumns();
    // The columns an edited line rewrites (attrib2, warn_date, s_price, fg_bill keep their values).
    static const QStringList &updateColumns();
    QVariant value(const QString &column) const;
    void bind(Query &q, const QStringList &columns, const QString &prefix) const;
    static CreditLineRecord fromRow(const Row &row);
};

// What the line panel holds when OK is pressed: the picked line of an earlier document and the
// boxes as typed.
struct CreditLineInput {
    EditMode mode = EditMode::Add;
    QString creditNoteNo;
    qint64 editedAuto = 0; // the line being changed
    QString typeVat = QStringLiteral("0");
    QString officeCode;
    QString refNo, proNo, attrib; // the picked row
    QString oldValueText, creditedText, unitPriceText, discountText;
};

// The quantities of one product and lot of a referred document.
struct CreditableQuantity {
    Money sold;     // its lines of the product and lot
    Money credited; // credited so far against it (the edited line left out)
    Money remaining() const { return sold - credited; }
};

// Credit lines: each save or delete locks the credit note's header first, checks the quantity
// against the referred document under that document's lock, writes the line and the header's
// totals in one transaction.
class CreditNoteLines
{
public:
    enum class Status { Ok, NoOldValue, NotANumber, NoPick, NotCreditNote, ItemNotFound, QuantityRefused, Failed };
    struct Result {
        Status status = Status::Failed;
        QString message;
        qint64 autoId = 0;
        CreditNoteTotals totals;
        QString error;
    };
    static Result save(const QSqlDatabase &db, const CreditLineInput &in);
    static Result remove(const QSqlDatabase &db, const QString &creditNoteNo, const QString &typeVat, qint64 autoId);
    // What may still be credited of the product and lot of the referred document.
    static std::optional<CreditableQuantity> creditable(const QSqlDatabase &db, const QString &refNo,
                                                        const QString &proNo, const QString &attrib,
                                                        qint64 excludedAuto, QString *error = nullptr);
    // Whether the stored header of the number is a credit note (inv_type "0").
    static bool isCreditNote(const QSqlDatabase &db, const QString &number);
    // The pick list of "ดูทั้งหมด": lines of every document of the series (head = PREFIX2 + "2"),
    // as a derived table for a paged grid keyed by auto. Columns: see pickColumns().
    static QString pickTable(const QSqlDatabase &db, const QString &head);
    // The same lines to count, "table where ...": a range of the line number index alone.
    static QString pickCountSource(const QSqlDatabase &db, const QString &head);
    static const QStringList &pickColumns();
    // The pick list of one document of the series (":pinv_no", ":mHead" bound by the caller).
    static QString pickOneSql(const QSqlDatabase &db);
};

struct CarryForwardInput {
    QString oldNumber;
    QString today;      // the new document's date
    QString termText;   // the term box
    Money billDiscount; // the bill-discount box
    QString salesName;  // the salesperson box
    QString dueDateBox; // the due-date box
    QString customerNo, customerName, customerCard, customerBirth;
    QString typeVat = QStringLiteral("0");
    bool mayEditSales = false; // the signed-in user's right to change sales (CanEditSale)
    std::optional<QString> firstCounter;
};

// Carries a document forward: a new credit note of the series with a copy of every line, and the
// old document's lines cleared, both headers' totals rewritten, in one transaction.
class DocumentCarryForward
{
public:
    enum class Status { Ok, NoRight, NotFound, NeedsFirstNumber, NumberUnusable, Failed };
    struct Result {
        Status status = Status::Failed;
        QStringList messages;
        QString newNumber;
        QString error;
    };
    static Result run(const QSqlDatabase &db, const CarryForwardInput &in);
};

// What the print button hands to the credit-note print form.
namespace CreditNotePrint
{
inline const QString kLayout = QStringLiteral("TfprnNOTE8_1_1");
// The request for the credit note: its figures from its stored lines.
std::optional<PrintRequest> request(const QSqlDatabase &db, const QString &number, const QString &typeVat,
                                    QString *error = nullptr);
} // namespace CreditNotePrint

// What the credit-note window reads besides its saves.
namespace CreditNoteReads
{
// sale_name of every salesperson, by name.
QStringList staffNames(const QSqlDatabase &db);
// Pro_Unit and Pro_Sprice of the product; nullopt when there is none or on an error.
std::optional<Row> product(const QSqlDatabase &db, const QString &proNo);
// inv_ref, pro_no, pro_name, attrib, pro_sale, credited (-pro_qty), unit_price, discount, price,
// auto of the document's lines in entry order, ":m_inv_no" bound by the caller: the lines grid.
QString linesSql();
// The stored line of the document with the id.
std::optional<CreditLineRecord> line(const QSqlDatabase &db, const QString &number, qint64 id);
} // namespace CreditNoteReads
