#include "reports/linelisting.h"

#include "core/documentkind.h"
#include "platform/db/query.h"
#include "platform/db/sideconnection.h"
#include "reports/reportsql.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace
{

// Columns of the line statement in result order; the header wins over the line columns of the
// same name. Computed fields are null here and filled per row.
struct Column {
    const char *field;
    const char *expr; // nullptr: calculated
    bool numeric;
};

const Column kColumns[] = {
    {"inv_no", "h.inv_no", false},
    {"inv_date", "h.inv_date", false},
    {"of_no", "h.of_no", false},
    {"cust_disc", "h.cust_disc", true},
    {"AUTO", "l.auto", true},
    {"CUST_NO", "l.cust_no", false},
    {"PRO_NO", "l.pro_no", false},
    {"PRO_NAME", "l.pro_name", false},
    {"ATTRIB", "l.attrib", false},
    {"ATTRIB2", "l.attrib2", false},
    {"PRO_QTY", "l.pro_qty", true},
    {"PRO_UNIT", "l.pro_unit", false},
    {"UNIT_PRICE", "l.unit_price", true},
    {"price", "l.price", true},
    {"DISCOUNT", "l.discount", true},
    {"tt_price", nullptr, true},
    {"Total_price", nullptr, true},
    {"tax", "l.tax", true},
    {"total", "l.total", true},
    {"REF_ORDER", "h.ref_order", false},
    {"mvat", nullptr, true},
    {"Total_rate_vat", nullptr, true},
    {"S_PRICE", "l.s_price", true}, // the serial-number listing only
};
constexpr int kAllColumns = int(sizeof(kColumns) / sizeof(kColumns[0]));
constexpr int kColumnCount = kAllColumns - 1; // the plain listing stops before S_PRICE

// Result positions of the serial-number listing: the plain order without the two serial
// numbers, then ATTRIB, ATTRIB2 and S_PRICE; entries index kColumns.
const QList<int> &serialOrder()
{
    static const QList<int> order = [] {
        QList<int> o, serials;
        for (int c = 0; c < kColumnCount; ++c) {
            const QLatin1String f(kColumns[c].field);
            (f == QLatin1String("ATTRIB") || f == QLatin1String("ATTRIB2") ? serials : o) << c;
        }
        return o << serials << kColumnCount;
    }();
    return order;
}

QString headerTable(bool sales)
{
    return tradeSide(sales).headerTable;
}
QString lineTable(bool sales)
{
    return tradeSide(sales).lineTable;
}

// Date, office and series conditions shared by both statements; `officeColumn` differs.
QString conditions(const Dialect &d, const LineListingParams &p, const QString &officeColumn)
{
    QString w = QStringLiteral(" where ") + ReportSql::dateBetween(d, QStringLiteral("h.inv_date"),
                                                                   QStringLiteral(":mBegin"), QStringLiteral(":mEnd"));
    if (!p.office.isEmpty())
        w += QStringLiteral(" and ") + officeColumn + QStringLiteral(" = :mOf_No");
    const QChar series = ReportSql::seriesDigit(p.sales, p.vatFlag);
    if (!series.isNull())
        w += QStringLiteral(" and ") + ReportSql::seriesIs(d, QStringLiteral("h.inv_no"), series);
    return w;
}

void bindConditions(Query &q, const LineListingParams &p)
{
    q.bind(QStringLiteral(":mBegin"), ReportSql::dateBound(p.from));
    q.bind(QStringLiteral(":mEnd"), ReportSql::dateBound(p.to));
    if (!p.office.isEmpty())
        q.bind(QStringLiteral(":mOf_No"), p.office);
}

struct Discount {
    Money sum;
    QString error;
};

// The header discounts of the matching documents. On a side connection the statement is one of
// its own, not one kept for the connection: that connection may be closed after its server went
// away, with nothing left to free there.
template <class Statement> bool sumDiscounts(Statement &dq, Discount &out)
{
    if (!dq.exec())
        return false;
    while (dq.next())
        out.sum += Money::fromVariant(dq.value(0));
    return true;
}

bool readDiscountAside(const QSqlDatabase &db, const LineListingParams &p, Discount &out)
{
    QSqlQuery dq(db);
    dq.setNumericalPrecisionPolicy(QSql::HighPrecision);
    dq.setForwardOnly(true);
    if (dq.prepare(LineListing::discountSql(db, p))) {
        dq.bindValue(QStringLiteral(":mBegin"), ReportSql::dateBound(p.from));
        dq.bindValue(QStringLiteral(":mEnd"), ReportSql::dateBound(p.to));
        if (!p.office.isEmpty())
            dq.bindValue(QStringLiteral(":mOf_No"), p.office);
        if (sumDiscounts(dq, out))
            return true;
    }
    out.error = dq.lastError().text();
    return false;
}

} // namespace

QStringList LineListing::fields(bool serialListing)
{
    QStringList out;
    if (serialListing) {
        for (int c : serialOrder())
            out << QString::fromLatin1(kColumns[c].field);
        return out;
    }
    for (int c = 0; c < kColumnCount; ++c)
        out << QString::fromLatin1(kColumns[c].field);
    return out;
}

QString LineListing::lineSql(const QSqlDatabase &db, const LineListingParams &p)
{
    const Dialect d = Dialect::of(db);
    QStringList cols;
    for (int c = 0; c < (p.serialListing ? kAllColumns : kColumnCount); ++c)
        if (kColumns[c].expr) {
            const QString expr = QString::fromLatin1(kColumns[c].expr);
            cols << (kColumns[c].numeric ? expr : d.textAsUtf8(expr));
        }
    QString where = conditions(d, p, QStringLiteral("l.of_no"));
    if (p.serialListing && p.serialOnly && p.sales)
        where += QStringLiteral(" and l.attrib2 = :mAttrib2");
    // Lines of one document keep the order they were entered in.
    return QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
           headerTable(p.sales) + QStringLiteral(" h inner join ") + lineTable(p.sales) +
           QStringLiteral(" l on l.inv_no = h.inv_no") + where + QStringLiteral(" order by h.inv_no, l.auto");
}

QString LineListing::discountSql(const QSqlDatabase &db, const LineListingParams &p)
{
    const Dialect d = Dialect::of(db);
    return QStringLiteral("select h.discount from ") + headerTable(p.sales) + QStringLiteral(" h") +
           conditions(d, p, QStringLiteral("h.of_no"));
}

QString LineListing::readVatFlag(const QSqlDatabase &db, QString *error)
{
    Query q(db);
    if (!q.exec(QStringLiteral(" select have_vat from kelvosys"))) {
        if (error)
            *error = q.errorText();
        return {};
    }
    return q.next() ? q.text(0) : QString();
}

QStringList LineListing::officeCodes(const QSqlDatabase &db, bool sales, QString *error)
{
    QStringList out;
    Query q(db);
    if (!q.exec(QStringLiteral("select distinct(of_no) from ") + headerTable(sales) +
                QStringLiteral(" order by of_no"))) {
        if (error)
            *error = q.errorText();
        return out;
    }
    while (q.next())
        out << q.text(0);
    return out;
}

bool LineListing::run(const QSqlDatabase &db, const LineListingParams &p, ResultTable &out, LineListingTotals &totals,
                      const ReportProgress &progress, QString *error, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    totals = LineListingTotals();
    out.setFields(fields(p.serialListing));
    auto fail = [&](const QString &text) {
        out.clearRows();
        totals = LineListingTotals();
        if (error)
            *error = text;
        return false;
    };

    // On a server the header discounts are summed on a second connection while the lines come.
    auto discount = std::make_shared<Discount>();
    std::future<bool> aside =
        Dialect::of(db).kind() == DbKind::PostgreSQL
            ? SideConnection::run(
                  db, [discount, p](const QSqlDatabase &side) { return readDiscountAside(side, p, *discount); })
            : std::future<bool>();
    if (!aside.valid()) {
        std::promise<bool> none;
        none.set_value(false);
        aside = none.get_future();
    }

    Query q(db);
    q.setForwardOnly(true);
    if (!q.prepare(lineSql(db, p)))
        return fail(q.errorText());
    bindConditions(q, p);
    if (p.serialListing && p.serialOnly && p.sales)
        q.bind(QStringLiteral(":mAttrib2"), ReportSql::textParam(p.serial2.trimmed()));
    if (!q.exec())
        return fail(q.errorText());

    // Rows are built in the order of kColumns, then put in the result's own order.
    const int columns = p.serialListing ? kAllColumns : kColumnCount;
    auto at = [](const char *name) {
        for (int c = 0; c < kAllColumns; ++c)
            if (qstrcmp(kColumns[c].field, name) == 0)
                return c;
        return -1;
    };
    const int ttPrice = at("tt_price");
    const int totalPrice = at("Total_price");
    const int rateVat = at("Total_rate_vat");
    const int qty = at("PRO_QTY");
    const int unitPrice = at("UNIT_PRICE");
    const int price = at("price");
    const int tax = at("tax");
    const bool vatColumn = p.haveVat == QLatin1String("1");

    // A text equal to the one of the row above (the header's columns repeat on every line of a
    // document) shares that row's string: the listing keeps one copy, not one a line, and on
    // SQLite, which hands texts over as their UTF-8 bytes (Dialect::textAsUtf8), the bytes are
    // compared and not decoded again. bytes[c]: what the string above was decoded from.
    QByteArray bytes[kAllColumns];
    Money amounts[kAllColumns]; // the numeric values of the row, converted once
    QList<QVariant> aboveRow;   // the row above in kColumns order (the serial listing reorders)
    const QVariant *above = nullptr;
    qint64 n = 0;
    while (q.next()) {
        QList<QVariant> row(columns);
        QVariant *r = row.data();
        for (int c = 0, src = 0; c < columns; ++c) {
            if (!kColumns[c].expr)
                continue;
            QVariant v = q.value(src++);
            if (kColumns[c].numeric) {
                amounts[c] = Money::fromVariant(v);
                if (v.isValid() && !v.isNull())
                    r[c] = QVariant::fromValue(amounts[c]);
            } else if (v.typeId() == QMetaType::QByteArray && !v.isNull()) {
                const QByteArray &b = *static_cast<const QByteArray *>(v.constData());
                if (above && above[c].isValid() && b == bytes[c]) {
                    r[c] = above[c];
                } else {
                    // an empty text stays an empty string, as the driver gives it, not a null one
                    r[c] = b.isEmpty() ? QString(QLatin1String("")) : QString::fromUtf8(b);
                    bytes[c] = b;
                }
            } else {
                bytes[c].clear();
                if (above && v.typeId() == QMetaType::QString && !v.isNull() &&
                    above[c].typeId() == QMetaType::QString &&
                    *static_cast<const QString *>(above[c].constData()) == *static_cast<const QString *>(v.constData()))
                    r[c] = above[c];
                else
                    r[c] = ResultTable::columnValue(std::move(v), false);
            }
        }
        // Calculated fields: the gross amount keeps four decimals; the VAT column is the stored
        // VAT rounded to the satang, and only for a VAT-registered shop.
        const Money gross = amounts[qty] * amounts[unitPrice];
        const Money lineAmount = amounts[price];
        const Money lineVat = vatColumn ? amounts[tax].rounded(2) : Money();
        r[ttPrice] = QVariant::fromValue(gross);
        r[totalPrice] = QVariant::fromValue(lineAmount);
        r[rateVat] = QVariant::fromValue(lineVat);
        totals.sum += lineAmount;
        totals.vat += lineVat;
        if (p.serialListing) {
            QList<QVariant> ordered;
            ordered.reserve(columns);
            for (int c : serialOrder())
                ordered << r[c];
            out.appendRow(std::move(ordered));
            aboveRow = std::move(row);
            above = aboveRow.constData();
        } else {
            out.appendRow(std::move(row));
            above = out.row(out.rowCount() - 1).constData();
        }
        if ((++n & 255) == 0 && !reportStep(progress, n)) {
            if (cancelled)
                *cancelled = true;
            return fail(QString());
        }
    }
    if (q.lastError().type() != QSqlError::NoError)
        return fail(q.lastError().text());

    if (!aside.get()) {
        *discount = Discount();
        Query dq(db);
        if (!dq.prepare(discountSql(db, p)))
            return fail(dq.errorText());
        bindConditions(dq, p);
        if (!sumDiscounts(dq, *discount))
            return fail(dq.errorText());
    }
    totals.discount = discount->sum;

    totals.afterDiscount = totals.sum - totals.discount;
    totals.grandTotal = totals.sum - totals.discount + totals.vat;
    return true;
}
