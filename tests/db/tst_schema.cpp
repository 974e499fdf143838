// The business schema of the three dialects, the seed rows and the demo catalogue.
#include "support/testdb.h"

#include "platform/db/dialect.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace
{

// Returns the first column of the first row. A failed statement and an empty result both give an
// invalid QVariant, which reads as 0 or an empty string, so comparisons with a non-zero count or a
// non-empty text also catch a broken query.
QVariant scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

// Reports failure through the return value instead of failing the test, because one caller expects
// the statement to be refused. The error text is written on failure alone, and error may be null.
bool execSql(const QSqlDatabase &db, const QString &sql, QString *error = nullptr)
{
    QSqlQuery q(db);
    const bool ok = q.exec(sql);
    if (!ok && error)
        *error = q.lastError().text();
    return ok;
}

// An unreadable file yields an empty string, so callers have to check for a minimum amount of
// content before they compare anything.
QString readSource(const QString &relative)
{
    QFile f(TestDb::sourcePath(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// table -> its columns in file order, lower case, from the CREATE TABLE statements of a schema file.
QMap<QString, QStringList> declaredColumns(const QString &text)
{
    QMap<QString, QStringList> tables;
    // A table is recognised when its opening parenthesis ends the line and the closing ");" stands
    // at the start of its own line. The lazy group stops at the first such close, so one match
    // can't swallow the next table. A schema file laid out differently would lose tables here.
    static const QRegularExpression create(QStringLiteral(R"(CREATE TABLE (\w+) \(\n(.*?)\n\);)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    auto it = create.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        QStringList columns;
        for (const QString &line : m.captured(2).split(u'\n')) {
            // The first word of the line, without its quoting, is taken as the name: "[Pro_No]
            // nvarchar(20)," gives "pro_no". Each non-blank line counts, so a separate PRIMARY KEY
            // line would add "primary" to the list.
            QString name = line.trimmed().section(u' ', 0, 0);
            name.remove(u'[').remove(u']').remove(u'"');
            if (!name.isEmpty())
                columns << name.toLower();
        }
        tables.insert(m.captured(1).toLower(), columns);
    }
    return tables;
}

// Weights the first twelve digits 1, 3, 1, 3 and so on, and expects the last digit to bring the
// sum up to a multiple of ten. For 885000000001 the sum is 8 + 24 + 5 + 3 = 40, so the check digit
// is 0.
bool validEan13(const QString &code)
{
    if (code.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        if (!code.at(i).isDigit())
            return false;
        sum += code.at(i).digitValue() * (i % 2 ? 3 : 1);
    }
    // The outer % 10 turns a 10 into 0 when the sum is already a multiple of ten. A last character
    // that is not a digit has the value -1 and matches nothing.
    return code.at(12).digitValue() == (10 - sum % 10) % 10;
}

// Paired by position with kLineTables: longValuesFit() uses one index for both, so a table added
// here needs its line table at the same place there.
const QStringList kHeaderTables = {QStringLiteral("invoice"), QStringLiteral("quotation"), QStringLiteral("order0"),
                                   QStringLiteral("tmpord")};
const QStringList kLineTables = {QStringLiteral("invoice1"), QStringLiteral("quotation1"), QStringLiteral("order1"),
                                 QStringLiteral("tmpord1")};

} // namespace

// Functions with a _data partner run once for each backend row and fetch its name with QFETCH.
// sameColumnsInEveryDialect() has no partner because it compares the SQL files as text and opens
// no database, which is how the SQL Server schema gets checked as well.
class TstSchema : public QObject
{
    Q_OBJECT

private:
private slots:
    void seedRows_data() { addBackendRows(); }
    void seedRows();
    void demoData_data() { addBackendRows(); }
    void demoData();
    void sameColumnsInEveryDialect();
    void duplicateDocumentNumberRefused_data() { addBackendRows(); }
    void duplicateDocumentNumberRefused();
    void longValuesFit_data() { addBackendRows(); }
    void longValuesFit();
    void dateIndexUsed_data() { addBackendRows(); }
    void dateIndexUsed();
};

void TstSchema::seedRows()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();

    QCOMPARE(scalar(db, QStringLiteral("select count(*) from kelvosys")).toInt(), 1);
    QSqlQuery k(db);
    QVERIFY(k.exec(QStringLiteral("select * from kelvosys")) && k.next());
    // QSqlRecord looks up field names without regard to case, so the upper-case names also work on
    // PostgreSQL, which folds unquoted names to lower case.
    QCOMPARE(k.value(QStringLiteral("OF_ID")).toInt(), 1);
    QCOMPARE(k.value(QStringLiteral("OF_VERSION")).toString(), QStringLiteral("788"));
    QCOMPARE(k.value(QStringLiteral("OF_NO")).toString(), QStringLiteral("000"));
    // Every flag a settings form loads as an index must hold a digit, or the form fails to open.
    for (const char *flag :
         {"LINE1", "LINE4", "LINE5", "LINE6", "VIEW1", "COM_PORT", "SKIN_BUSINESS", "SKIN_RENT", "HAVE_VAT", "TYPE_VAT",
          "POS_CHK_STK", "POS_PRINT", "HIDE_DATE", "LANGQUE", "FG_STOCK", "AUTO_MIX", "POS_PASS", "TOUCH", "FG_SN"}) {
        bool isNumber = false;
        // An empty or NULL flag becomes an empty string, for which toInt() reports failure. The
        // number itself doesn't matter here.
        k.value(QString::fromLatin1(flag)).toString().toInt(&isNumber);
        QVERIFY2(isNumber, flag);
    }
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(k.value(QStringLiteral("PREFIX%1").arg(i)).toString().size(), 4);

    QSqlQuery que(db);
    QVERIFY(que.exec(QStringLiteral("select * from que where que_id = '1'")) && que.next());
    for (const char *c :
         {"QUE_INV_N", "QUE_INV_V", "QUE_ORD_N", "QUE_ORD_V", "QUE_QUO_N", "QUE_QUO_V", "QUE_QUO2_N", "QUE_QUO2_V"})
        QCOMPARE(que.value(QString::fromLatin1(c)).toString(), QStringLiteral("0"));

    QSqlQuery m(db);
    QVERIFY(m.exec(QStringLiteral("select * from market where usrname = 'admin'")) && m.next());
    QCOMPARE(m.value(QStringLiteral("type_user")).toString(), QStringLiteral("1"));
    QCOMPARE(m.value(QStringLiteral("passwd")).toString(), QStringLiteral("7391"));
    for (int i = 1; i <= 30; ++i)
        QCOMPARE(m.value(QStringLiteral("ac%1").arg(i)).toInt(), 1);

    QCOMPARE(scalar(db, QStringLiteral("select count(*) from customer where cust_no = '0'")).toInt(), 1);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from scale")).toInt(), 1);
    QCOMPARE(scalar(db, QStringLiteral("select scale5 from scale")).toDouble(), 48.0);
    // These three checks work together: 28 rows, from 001 to 028. The text min and max follow the
    // numeric order because of the leading zeros; unpadded, "9" would sort after "28".
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from declare_product")).toInt(), 28);
    QCOMPARE(scalar(db, QStringLiteral("select min(de_no) from declare_product")).toString(), QStringLiteral("001"));
    QCOMPARE(scalar(db, QStringLiteral("select max(de_no) from declare_product")).toString(), QStringLiteral("028"));
}

void TstSchema::demoData()
{
    QFETCH(QString, backend);
    // Without a server the PostgreSQL row is skipped, unless the environment demands one. Then it
    // fails, so a run that must cover PostgreSQL can't pass by skipping it.
    if (backend == QLatin1String("postgres") && !TestDb::postgresAvailable()) {
        if (TestDb::postgresRequired())
            QFAIL("PostgreSQL required (TANDORO_REQUIRE_PG=1) but PGTEST_PORT is not set");
        QSKIP("PostgreSQL not available (PGTEST_PORT unset)");
    }
    TestDb t(backend, true);
    QVERIFY2(t.ok(), qPrintable(t.errorText()));
    const QSqlDatabase db = t.db();

    QVERIFY(!scalar(db, QStringLiteral("select of_name from kelvosys")).toString().isEmpty());
    QSqlQuery p(db);
    QVERIFY(p.exec(QStringLiteral("select pro_no, pro_sp5 from product")));
    int products = 0;
    while (p.next()) {
        // Counted so that an empty result, which would skip the checks in this loop, fails at the
        // comparison after it.
        ++products;
        QVERIFY2(validEan13(p.value(0).toString()), qPrintable(p.value(0).toString()));
        QVERIFY(p.value(1).toDouble() > 0);
    }
    QCOMPARE(products, 12);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from supply")).toInt(), 2);
    QVERIFY(scalar(db, QStringLiteral("select count(*) from customer")).toInt() >= 3);

    // Every product has stock from the goods receipts, and each header's totals are those of its lines.
    QCOMPARE(scalar(db, QStringLiteral("select count(distinct pro_no) from order1 where stk_post = 2")).toInt(), 12);
    // The inner join drops a line whose inv_no has no header, so an orphan line would lower the
    // count.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from order1 l join order0 h on h.inv_no = l.inv_no")).toInt(),
             14);
    QSqlQuery sums(db);
    // Fetches numbers as strings, so the driver doesn't round the differences before they are
    // compared.
    sums.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // Each column is a difference that must come out as zero: header total against line prices,
    // grand total against total plus tax, header tax against line taxes. With total 1000, tax 70
    // and sum_total 1070, the second one is 1070 - 1000 - 70 = 0.
    QVERIFY(
        sums.exec(QStringLiteral("select h.total - (select sum(price) from order1 l where l.inv_no = h.inv_no), "
                                 "h.sum_total - h.total - h.tax, "
                                 "h.tax - (select sum(tax) from order1 l where l.inv_no = h.inv_no) from order0 h")));
    int receipts = 0;
    while (sums.next()) {
        ++receipts;
        // A fuzzy comparison against 0.0 leaves no tolerance, so even a tiny rounding remainder
        // fails.
        QCOMPARE(sums.value(0).toDouble(), 0.0);
        QCOMPARE(sums.value(1).toDouble(), 0.0);
        QCOMPARE(sums.value(2).toDouble(), 0.0);
    }
    QCOMPARE(receipts, 2);
    // What the demo shows: the counter's cash page, lots, grades and a product priced by grade.
    QCOMPARE(scalar(db, QStringLiteral("select skin_business from kelvosys")).toString(), QStringLiteral("1"));
    QCOMPARE(scalar(db, QStringLiteral("select count(distinct attrib) from order1 where attrib <> ''")).toInt(), 3);
    QCOMPARE(scalar(db, QStringLiteral("select count(distinct cust_group) from customer")).toInt(), 4);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from product where type_price = '1'")).toInt(), 1);
    // Quick-sale keys that sell existing products under their own names, one mixed-item group with
    // ascending tiers and a tier price below the ordinary price, mixed selling and the salesperson
    // prompt on, and salespeople among the users with the counter's right.
    QCOMPARE(
        scalar(db, QStringLiteral("select count(*) from declare_product d join product p on p.pro_no = d.de_pro_no "
                                  "where d.de_pro_name = p.pro_name and d.de_pict <> ''"))
            .toInt(),
        8);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from declare_product where de_pro_no <> ''")).toInt(), 8);
    // Strictly ascending quantities such as 3, 6, 12 qualify. A NULL tier makes the comparison
    // unknown and drops the row from the count.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from scale_mix where pro_mix = 'M01' "
                                       "and pro_qty1 > 0 and pro_qty1 < pro_qty2 and pro_qty2 < pro_qty3"))
                 .toInt(),
             1);
    // Prices must fall as the tier rises, and even the first tier has to be below the ordinary
    // price.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from product where pro_mix = 'M01' "
                                       "and price3_mix < price2_mix and price2_mix < price1_mix "
                                       "and price1_mix < pro_sprice"))
                 .toInt(),
             3);
    QCOMPARE(scalar(db, QStringLiteral("select auto_mix from kelvosys")).toString(), QStringLiteral("1"));
    QCOMPARE(scalar(db, QStringLiteral("select pos_pass from kelvosys")).toString(), QStringLiteral("1"));
    // The admin user is left out because the seed gives it all thirty ac rights, so it would say
    // nothing about the demo users.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from market m join sale s on s.sale_no = m.per_no "
                                       "where m.ac15 = 1 and m.usrname <> 'admin'"))
                 .toInt(),
             2);
    // The number series continues after the demo receipts.
    QCOMPARE(scalar(db, QStringLiteral("select que_ord_v from que")).toString(),
             scalar(db, QStringLiteral("select max(inv_no) from order0")).toString());
}

void TstSchema::sameColumnsInEveryDialect()
{
    const auto sqlite = declaredColumns(readSource(QStringLiteral("db/schema/sqlite.sql")));
    const auto pg = declaredColumns(readSource(QStringLiteral("db/schema/postgresql.sql")));
    const auto mssql = declaredColumns(readSource(QStringLiteral("db/schema/mssql.sql")));
    // Guards the comparisons below: if no file could be read or parsed, three empty maps would be
    // equal and pass.
    QVERIFY(sqlite.size() >= 23);
    QCOMPARE(sqlite.value(QStringLiteral("product")).size(), 49);
    // QMap keeps its keys sorted, so the order of the tables may differ between the files. The
    // order of the columns within a table may not, since the lists are compared element by
    // element.
    QCOMPARE(pg.keys(), sqlite.keys());
    QCOMPARE(mssql.keys(), sqlite.keys());
    for (auto it = sqlite.cbegin(); it != sqlite.cend(); ++it) {
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
        QVERIFY2(pg.value(it.key()) == it.value(), qPrintable(QStringLiteral("postgresql.sql: ") + it.key()));
        QVERIFY2(mssql.value(it.key()) == it.value(), qPrintable(QStringLiteral("mssql.sql: ") + it.key()));
    }

    // The loader splits on a semicolon at the end of a line: none may sit inside a statement.
    for (const char *file : {"db/schema/sqlite.sql", "db/schema/postgresql.sql", "db/schema/mssql.sql",
                             "db/seed/seed.sql", "db/seed/demo.sql"}) {
        const QStringList lines = readSource(QString::fromLatin1(file)).split(u'\n');
        QVERIFY(lines.size() > 10);
        for (const QString &line : lines) {
            // The comment is cut off first, so a semicolon in a comment does no harm. One closing
            // semicolon is then removed and any that remains is an error: "values ('a;b');" still
            // contains one after the cut and fails.
            const QString code = line.section(QStringLiteral("--"), 0, 0).trimmed();
            QVERIFY2(!code.chopped(code.endsWith(u';') ? 1 : 0).contains(u';'), qPrintable(file + (": " + line)));
        }
    }

    // The date indexes hold exactly the expression the code filters with.
    for (const auto &[file, kind] : {std::pair{"db/schema/sqlite.sql", DbKind::SQLite},
                                     std::pair{"db/schema/postgresql.sql", DbKind::PostgreSQL}}) {
        const QString text = readSource(QString::fromLatin1(file));
        // The match is literal, spacing included. A change to Dialect::yyyymmdd() therefore needs
        // the same change in both schema files, because an index on an expression serves only
        // queries that use that expression.
        const QString expected = QStringLiteral("CREATE INDEX ix_invoice_inv_date_ymd ON invoice (%1);")
                                     .arg(Dialect(kind).yyyymmdd(QStringLiteral("inv_date")));
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
}

void TstSchema::duplicateDocumentNumberRefused()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    for (const QString &table : kHeaderTables) {
        const QString insert = QStringLiteral("insert into %1 (inv_no, inv_date, cust_no) "
                                              "values ('IVAA1000001', '01/02/2568', '00000001')")
                                   .arg(table);
        QString error;
        // The same statement runs twice. The first run has to succeed, which shows that the
        // refusal of the second comes from the repeated row and not from a fault in the SQL.
        QVERIFY2(execSql(t.db(), insert, &error), qPrintable(table + u' ' + error));
        QVERIFY2(!execSql(t.db(), insert), qPrintable(table));
        QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from %1").arg(table)).toInt(), 1);
    }
}

// Values the programs write that are longer than some column widths of the original layout.
void TstSchema::longValuesFit()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // Billing key "0" + yy + mm + kind digit + an eight-digit party number.
    const QString billKey = QStringLiteral("0") + QStringLiteral("68") + QStringLiteral("08") + QStringLiteral("2") +
                            QStringLiteral("00012345");
    // 80 Thai letters take 240 bytes in UTF-8, so a width counted in bytes would be too small.
    const QString staffName = QString(80, QChar(0x0E01));
    const QString lot = QString(40, u'L');
    for (qsizetype i = 0; i < kHeaderTables.size(); ++i) {
        const QString &table = kHeaderTables.at(i);
        QSqlQuery q(t.db());
        q.prepare(
            QStringLiteral("insert into %1 (inv_no, p_bill, cust_cre, sale_name) values (:n, :b, :c, :s)").arg(table));
        q.bindValue(QStringLiteral(":n"), QStringLiteral("IVAA2000001"));
        q.bindValue(QStringLiteral(":b"), billKey);
        q.bindValue(QStringLiteral(":c"), QStringLiteral("120 ว. "));
        q.bindValue(QStringLiteral(":s"), staffName);
        QVERIFY2(q.exec(), qPrintable(table + u' ' + q.lastError().text()));
        QSqlQuery l(t.db());
        l.prepare(QStringLiteral("insert into %1 (inv_no, p_bill, attrib) values (:n, :b, :a)").arg(kLineTables.at(i)));
        l.bindValue(QStringLiteral(":n"), QStringLiteral("IVAA2000001"));
        l.bindValue(QStringLiteral(":b"), billKey);
        l.bindValue(QStringLiteral(":a"), lot);
        QVERIFY2(l.exec(), qPrintable(kLineTables.at(i) + u' ' + l.lastError().text()));
    }
    // Reads the key back, because an insert that succeeds doesn't prove that the value was stored
    // whole.
    QCOMPARE(scalar(t.db(), QStringLiteral("select p_bill from invoice")).toString(), billKey);

    QSqlQuery p(t.db());
    p.prepare(QStringLiteral("update product set lot_default = :a where pro_no = :n"));
    p.bindValue(QStringLiteral(":a"), lot);
    p.bindValue(QStringLiteral(":n"), QStringLiteral("x"));
    QVERIFY2(p.exec(), qPrintable(p.lastError().text()));
    QSqlQuery u(t.db());
    u.prepare(QStringLiteral("update market set passwd = :p, name = :n where usrname = 'admin'"));
    u.bindValue(QStringLiteral(":p"), QString(150, u'a'));
    u.bindValue(QStringLiteral(":n"), staffName);
    // An update that matches no row also succeeds, so the row count is checked to prove that the
    // admin row took the long values.
    QVERIFY2(u.exec() && u.numRowsAffected() == 1, qPrintable(u.lastError().text()));
}

void TstSchema::dateIndexUsed()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // Compares dates as yyyymmdd text, which sorts by time where dd/mm/yyyy does not: 01/02/2568
    // becomes 25680201 and falls inside the range. The column is qualified and in mixed case here,
    // unlike in the index, and the planner still has to see the same expression.
    const QString filter = QStringLiteral("select inv_no from invoice where %1 between '25680101' and '25681231'")
                               .arg(Dialect(t.kind()).yyyymmdd(QStringLiteral("invoice.Inv_date")));
    QSqlQuery q(t.db());
    QString plan;
    if (t.kind() == DbKind::PostgreSQL) {
        // On a table this small PostgreSQL would prefer a sequential scan even with a usable
        // index. The setting belongs to the session, so it must be made on the connection that
        // runs the explain.
        QVERIFY(q.exec(QStringLiteral("set enable_seqscan = off")));
        QVERIFY2(q.exec(QStringLiteral("explain ") + filter), qPrintable(q.lastError().text()));
        while (q.next())
            plan += q.value(0).toString() + u'\n';
    } else {
        QVERIFY2(q.exec(QStringLiteral("explain query plan ") + filter), qPrintable(q.lastError().text()));
        while (q.next())
            plan += q.value(q.record().count() - 1).toString() + u'\n';
    }
    QVERIFY2(plan.contains(QLatin1String("ix_invoice_inv_date_ymd")), qPrintable(plan));
}

QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
