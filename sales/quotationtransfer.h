#pragma once

#include "sales/documentheader.h"
#include "sales/headersave.h"
#include "sales/linesave.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

// Turning a stored quotation into a new document of the trade-document form: a sale (kinds 1, 2)
// or a new quotation (7, 8). The new number, the header with the quotation's totals and the
// copied lines are one transaction of the header save: either all of it is stored or nothing.
class QuotationTransfer
{
public:
    // The quotation kind a form of the kind copies from, by the number's fifth character: 7 for
    // kinds 1 and 7, 8 for kinds 2 and 8; 0 for any other kind. A quotation without VAT never
    // becomes a tax invoice, nor one with VAT a delivery order.
    static int sourceKind(int formKind);

    // The quotation list (query_quotation) of the form's kind as the table of a paged grid:
    // the columns of listColumns(), keyed and ordered by inv_no.
    static QString listTable(const QSqlDatabase &db, int formKind);
    static const QStringList &listColumns();

    // The stored quotation of the number when it is of the kind the form copies; nullopt when
    // there is none (error set on a database error).
    static std::optional<DocumentHeaderRecord> quotation(const QSqlDatabase &db, int formKind, const QString &number,
                                                         QString *error = nullptr);

    // Who the copy is for: the quotation's customer (field names in capitals) and the name of its
    // salesperson. A customer or salesperson no longer registered is left out (nullopt, empty);
    // the header save then refuses with its own message.
    struct Party {
        std::optional<QSqlRecord> customer;
        QString staffName;
    };
    static std::optional<Party> party(const QSqlDatabase &db, const DocumentHeaderRecord &quotation,
                                      QString *error = nullptr);

    // The header save's input for the copy as the form fills its boxes from the quotation: the
    // customer with its credit term, the salesperson, today's date. nullopt on a database error.
    static std::optional<HeaderSaveInput> headerInput(const QSqlDatabase &db, int formKind,
                                                      const DocumentHeaderRecord &quotation, const QDate &today,
                                                      QString *error = nullptr);

    // The line a quotation line becomes under the new header. Nothing comes from an earlier line
    // entry: every column is the quotation line's, the header's, or a fixed value.
    static DocumentLine copiedLine(const DocumentLine &source, int formKind, const DocumentHeaderRecord &header,
                                   const QString &branch, const QString &typeVat, const QDate &today);
    // Inserts the line copiedLine() makes of one quotation line (inside the caller's transaction).
    static bool CopyQuotationLine(const QSqlDatabase &db, int formKind, const DocumentLine &source,
                                  const DocumentHeaderRecord &header, const QString &branch, const QString &typeVat,
                                  const QDate &today, QString *error = nullptr);
    // Inserts the copied lines of the quotation in `auto` order (inside the caller's transaction).
    static bool copyLines(const QSqlDatabase &db, int formKind, const QString &quotationNo,
                          const DocumentHeaderRecord &header, const QString &branch, const QString &typeVat,
                          const QDate &today, QString *error = nullptr);

    // The conversion branch of the header save for the quotation.
    static HeaderSaveInput::Conversion conversion(const QSqlDatabase &db, int formKind,
                                                  const DocumentHeaderRecord &quotation, const QString &branch,
                                                  const QString &typeVat);

    // The whole transfer: HeaderSave::save with the conversion. A failure tells why and that the
    // transfer did not happen; nothing is stored then and the series is unchanged.
    static HeaderSave::Result save(const QSqlDatabase &db, HeaderSaveInput in, const DocumentHeaderRecord &quotation,
                                   const QString &branch);

    // Messages of the transfer, in every language.
    static QString checkStockMessage();  // before the transfer starts
    static QString noQuotationMessage(); // nothing listed or selected
    static QString numberMessage();      // followed by the new number
    static QString doneMessage();
    static QString notDoneMessage();
    static QString linesFailedMessage();
};
