/*
 * Searches the customer or the supplier table by one chosen column and copies the matches into a
 * ResultTable. The list from fields serves as both the select list and the table layout, so a
 * value's position is the same in the statement and in the row. searchSql picks the column and the
 * order, and parameterValue decides whether the text may match inside it. addressLine later turns
 * one result row into a single line of text.
 */
#include "reports/registerreport.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"

// The two lists are not interchangeable: suppliers have CUST_FLAG, CUST_HEAD and CUST_ATTN,
// customers have cust_email and cust_favorite, and CUST_GROUP sits at a different position. Look
// columns up by name.
QStringList RegisterReport::fields(Source source)
{
    if (source == Customers)
        return {QStringLiteral("CUST_NO"),    QStringLiteral("CUST_NAME"),     QStringLiteral("CUST_CARD"),
                QStringLiteral("CUST_BIRTH"), QStringLiteral("CUST_ADD1"),     QStringLiteral("CUST_ADD2"),
                QStringLiteral("CUST_ADD3"),  QStringLiteral("CUST_ADD4"),     QStringLiteral("CUST_ADD5"),
                QStringLiteral("CUST_ZIP"),   QStringLiteral("CUST_TEL"),      QStringLiteral("CUST_FAX"),
                QStringLiteral("cust_email"), QStringLiteral("cust_favorite"), QStringLiteral("CUST_GROUP"),
                QStringLiteral("CUST_CRE"),   QStringLiteral("CUST_DISC")};
    return {QStringLiteral("CUST_NO"),   QStringLiteral("CUST_FLAG"), QStringLiteral("CUST_HEAD"),
            QStringLiteral("CUST_NAME"), QStringLiteral("CUST_CARD"), QStringLiteral("CUST_BIRTH"),
            QStringLiteral("CUST_ATTN"), QStringLiteral("CUST_ADD1"), QStringLiteral("CUST_ADD2"),
            QStringLiteral("CUST_ADD3"), QStringLiteral("CUST_ADD4"), QStringLiteral("CUST_ADD5"),
            QStringLiteral("CUST_ZIP"),  QStringLiteral("CUST_TEL"),  QStringLiteral("CUST_FAX"),
            QStringLiteral("CUST_CRE"),  QStringLiteral("CUST_DISC"), QStringLiteral("CUST_GROUP")};
}

QString RegisterReport::searchSql(const Dialect &d, Source source, int option, int sort)
{
    // Indexed by option. Options 0 and 1 share a column, as do 2 and 3; parameterValue makes the
    // difference between them.
    static const char *const columns[] = {"cust_name", "cust_name", "cust_no", "cust_no", "cust_group", "cust_add4"};
    QString sql = QStringLiteral("select ") + fields(source).join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                  (source == Customers ? QStringLiteral("customer") : QStringLiteral("supply"));
    if (option >= 0 && option < 6)
        sql += QStringLiteral(" where ") + d.likeNoCase(QLatin1String(columns[option]), QStringLiteral(":mSearch"));
    static const char *const orders[] = {" order by  Cust_Name ", " order by  Cust_No ", " order by  Cust_Group "};
    // An out-of-range sort is clamped rather than used as an index: -1 sorts by name and 7 by
    // group.
    return sql + QLatin1String(orders[qBound(0, sort, 2)]);
}

QString RegisterReport::parameterValue(int option, const QString &text)
{
    // Options 1, 3 and 5 search within the column, so "ab" becomes "%ab%". The others keep the
    // text as typed.
    if (option == 1 || option == 3 || option == 5)
        return u'%' + text + u'%';
    return text;
}

bool RegisterReport::RunRegisterSearch(const QSqlDatabase &db, Source source, int option, const QString &text, int sort,
                                       ResultTable &out, QString *error)
{
    out.setFields(fields(source));
    const int disc = out.fieldIndex(QStringLiteral("CUST_DISC"));
    Query q(db);
    q.raw().setForwardOnly(true);
    q.prepare(searchSql(Dialect::of(db), source, option, sort));
    // The same range test as in searchSql. For any other option the statement has no :mSearch, so
    // there is nothing to bind.
    if (option >= 0 && option < 6)
        q.bind(QStringLiteral(":mSearch"), parameterValue(option, text));
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    const int n = out.fieldCount();
    while (q.next()) {
        QList<QVariant> row(n);
        for (int c = 0; c < n; ++c)
            row[c] = ResultTable::columnValue(q.value(c), c == disc);
        // CUST_DISC is the only column converted as a number; the rest go through columnValue as
        // text.
        out.appendRow(std::move(row));
    }
    return true;
}

QString RegisterReport::addressLine(const ResultTable &rows, int row)
{
    // Finds columns by name, so the line can be built from rows of either source. CUST_ADD3 and
    // CUST_ADD5 are not used in it.
    auto v = [&](const char *f) { return rows.text(row, rows.fieldIndex(QLatin1String(f))); };
    QString line = v("CUST_ADD1");
    for (const char *f : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
        if (!v(f).isEmpty())
            line += QStringLiteral("  ") + v(f);
    if (!v("CUST_TEL").isEmpty())
        line += QStringLiteral(" โทร. ") + v("CUST_TEL");
    if (!v("CUST_FAX").isEmpty())
        line += QStringLiteral(" แฟกซ์ ") + v("CUST_FAX");
    return line;
}
