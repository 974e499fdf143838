/*
 * Runs the same SQL text repeatedly through short-lived Query objects and checks that nothing of
 * an earlier run shows in a later one: bound values, open results, errors, or the old shape of a
 * table. The tests take a backend name from the shared data rows and open a database for it. The
 * insert helper gives them a statement whose text stays the same from call to call, and
 * Query::cachedStatements confirms in places that something was kept. Order matters in most tests,
 * since the first run sets up the state that the next must not inherit.
 */
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/testdb.h"

#include <QSqlQueryModel>
#include <QtTest>

// Statements kept per connection and reused by the next Query of the same text: every reuse must
// behave as a freshly prepared statement would.
class TestQuery : public QObject
{
    Q_OBJECT
private slots:
    void backends_data();
    // Qt Test pairs a test with its data by the _data suffix, so each test needs a function of its
    // own name that passes on to backends_data. Slots ending in _data are not run as tests
    // themselves.
    void reuseBindsAfresh_data() { backends_data(); }
    void reuseBindsAfresh();
    void positionalBindsAfresh_data() { backends_data(); }
    void positionalBindsAfresh();
    void sameTextNested_data() { backends_data(); }
    void sameTextNested();
    void survivesErrorsAndRollback_data() { backends_data(); }
    void survivesErrorsAndRollback();
    void tableChangedAndReopened_data() { backends_data(); }
    void tableChangedAndReopened();
    void takenStatementLeavesCache_data() { backends_data(); }
    void takenStatementLeavesCache();
    void injectedFailureOnReusedStatement_data() { backends_data(); }
    void injectedFailureOnReusedStatement();
};

namespace
{
// reuseBindsAfresh depends on two details here: PRO_NAME is in upper case but is read back as
// pro_name, and :mNo stands twice but is bound once.
const QString kSelect =
    QStringLiteral("select pro_no, PRO_NAME, pro_unit from product where pro_no = :mNo or pro_no = :mNo");
const QString kInsert =
    QStringLiteral("insert into product (pro_no, pro_name, pro_unit) values (:mNo, :mName, :mUnit)");

bool insert(const QSqlDatabase &db, const QString &no, const QVariant &name, const QVariant &unit = QVariant())
{
    Query q(db, kInsert);
    q.bind(QStringLiteral(":mNo"), no).bind(QStringLiteral(":mName"), name);
    // A missing unit is left unbound rather than bound as null, so the stored row shows what the
    // statement itself holds for :mUnit at that moment.
    if (unit.isValid())
        q.bind(QStringLiteral(":mUnit"), unit);
    return q.exec();
}
} // namespace

void TestQuery::backends_data()
{
    addBackendRows();
}

void TestQuery::reuseBindsAfresh()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(insert(db, QStringLiteral("Q1"), QStringLiteral("หนึ่ง"), QStringLiteral("ชิ้น")));
    // The same text again, without the unit: NULL, not the unit bound on the earlier run.
    QVERIFY(insert(db, QStringLiteral("Q2"), QStringLiteral("สอง")));
    // Without a kept statement the two inserts would prove nothing about reuse.
    QVERIFY(Query::cachedStatements(db) >= 1);
    for (const auto &[no, name, unitNull] : {std::tuple{"Q1", "หนึ่ง", false}, std::tuple{"Q2", "สอง", true}}) {
        Query q(db, kSelect); // a placeholder used twice
        q.bind(QStringLiteral(":mNo"), QLatin1String(no));
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
        QVERIFY(q.next());
        QCOMPARE(q.text(QStringLiteral("pro_name")), QString::fromUtf8(name)); // any case of the name
        QCOMPARE(q.text(QStringLiteral("PRO_NO")), QLatin1String(no));
        QCOMPARE(q.isNull(QStringLiteral("pro_unit")), unitNull);
        // An unknown column gives an invalid value instead of ending the read.
        QVERIFY(!q.value(QStringLiteral("no_such_column")).isValid());
        QVERIFY(!q.next());
    }
}

// A kept statement bound by position starts the next run with every position NULL again.
void TestQuery::positionalBindsAfresh()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    const QString sql = QStringLiteral("insert into product (pro_no, pro_name, pro_unit) values (?, ?, ?)");
    // The run with a unit must come first: only then is there an old value at position 2 that the
    // second run could wrongly store for Q2.
    for (const bool unit : {true, false}) {
        Query q(db);
        QVERIFY(q.prepare(sql));
        q.bindAt(0, unit ? QStringLiteral("Q1") : QStringLiteral("Q2")).bindAt(1, QStringLiteral("หนึ่ง"));
        if (unit)
            q.bindAt(2, QStringLiteral("ชิ้น"));
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
    }
    QVERIFY(Query::cachedStatements(db) >= 1);
    Query q(db);
    QVERIFY(
        q.exec(QStringLiteral("select pro_no, pro_unit from product where pro_no in ('Q1', 'Q2') order by pro_no")));
    // Sorted by number, Q1 comes first with its unit, then Q2, whose third position was never
    // bound.
    QVERIFY(q.next());
    QCOMPARE(q.text(1), QStringLiteral("ชิ้น"));
    QVERIFY(q.next());
    QVERIFY(q.value(1).isNull());
}

void TestQuery::sameTextNested()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    for (int i = 1; i <= 3; ++i)
        QVERIFY(insert(db, QStringLiteral("N%1").arg(i), QStringLiteral("n%1").arg(i)));
    const QString sql = QStringLiteral("select pro_no from product where pro_no like :mP order by pro_no");
    Query outer(db, sql);
    outer.bind(QStringLiteral(":mP"), QStringLiteral("N%"));
    QVERIFY(outer.exec());
    QStringList seen;
    while (outer.next()) {
        // The same text while the outer one is still being read: a statement of its own.
        Query inner(db, sql);
        // The value has no wildcard, so the inner query finds just the row the outer one stands
        // on. If both shared one statement, this bind and exec would disturb the outer result and
        // the list of three pairs would not come out.
        inner.bind(QStringLiteral(":mP"), outer.text(0));
        QVERIFY(inner.exec() && inner.next());
        seen << outer.text(0) + QLatin1Char('=') + inner.text(0);
    }
    QCOMPARE(seen, QStringList({"N1=N1", "N2=N2", "N3=N3"}));
}

void TestQuery::survivesErrorsAndRollback()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    {
        // Prepared inside a transaction that fails and rolls back.
        Transaction tx(db);
        QVERIFY(tx.isActive());
        QVERIFY(insert(db, QStringLiteral("D1"), QStringLiteral("a")));
        QVERIFY(!insert(db, QStringLiteral("D1"), QStringLiteral("b"))); // duplicate key
        tx.rollback();
    }
    // The rollback removed D1 with name a, so the same key is free again. This insert also uses
    // the text that has just failed on a duplicate, and must not carry that error over.
    QVERIFY(insert(db, QStringLiteral("D1"), QStringLiteral("c")));
    // This duplicate fails outside a transaction, and the D2 insert after it must still work. What
    // remains is D1 with c and D2 with e.
    QVERIFY(!insert(db, QStringLiteral("D1"), QStringLiteral("d")));
    QVERIFY(insert(db, QStringLiteral("D2"), QStringLiteral("e")));
    Query q(db);
    QVERIFY(q.exec(QStringLiteral("select pro_no, pro_name from product where pro_no like 'D%' order by pro_no")));
    QStringList rows;
    while (q.next())
        rows << q.text(0) + q.text(1);
    QCOMPARE(rows, QStringList({"D1c", "D2e"}));
}

void TestQuery::tableChangedAndReopened()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral("create table qtmp (a varchar(5))")));
    QVERIFY(t.exec(QStringLiteral("insert into qtmp (a) values ('x')")));
    const QString sql = QStringLiteral("select * from qtmp where a = :mA");
    // Gives the width of the row that select * returns, so a change to the table shows as a
    // different number. -1 stands for a failed statement or no row and cannot be mistaken for a
    // width.
    auto columns = [&](const QSqlDatabase &db) {
        Query q(db, sql);
        q.bind(QStringLiteral(":mA"), QStringLiteral("x"));
        if (!q.exec() || !q.next())
            return -1;
        return int(q.record().count());
    };
    // Run twice before the table changes, so that the text has already been used again when the
    // column is added.
    QCOMPARE(columns(t.db()), 1);
    QCOMPARE(columns(t.db()), 1);
    // The kept statement's result no longer fits the table.
    QVERIFY(t.exec(QStringLiteral("alter table qtmp add b varchar(5)")));
    QCOMPARE(columns(t.db()), 2);
    // The connection closed and opened again: the server has forgotten its statements.
    Connection c;
    // A second connection to the same database under its own name, so the table can be changed
    // without the first connection taking part.
    QVERIFY2(c.open(t.databaseKind(), t.connectionString(), QStringLiteral("tst_query_reopen")),
             qPrintable(c.errorText()));
    QCOMPARE(columns(c.db()), 2);
    // Changed by another connection: the kept statement of the first is no longer its shape.
    QVERIFY(Query(c.db()).exec(QStringLiteral("alter table qtmp add c varchar(5)")));
    // The first connection last saw a and b; with c added elsewhere it must now return 3 columns,
    // not 2.
    QCOMPARE(columns(t.db()), 3);
    if (t.db().driverName() == QLatin1String("QSQLITE")) {
        // A temporary table of the same name comes first from now on, with its own columns.
        QVERIFY(t.exec(QStringLiteral("create temp table qtmp (a varchar(5), b int, c int, d int)")));
        QVERIFY(t.exec(QStringLiteral("insert into temp.qtmp (a) values ('x')")));
        // The temporary table has a, b, c and d, the lasting one a, b and c. The width therefore
        // goes from 3 to 4, and back to 3 once the temporary table is dropped.
        QCOMPARE(columns(t.db()), 4);
        QVERIFY(t.exec(QStringLiteral("drop table temp.qtmp")));
        QCOMPARE(columns(t.db()), 3);
    }
    QVERIFY(insert(c.db(), QStringLiteral("R1"), QStringLiteral("r")));
    QVERIFY(Query::cachedStatements(c.db()) >= 1);
    c.close();
    QVERIFY(c.open(t.databaseKind(), t.connectionString(), QStringLiteral("tst_query_reopen")));
    // The insert of R1 left at least one statement, and closing must drop it even though the
    // connection comes back under the same name. The count is read before the next query, which
    // may keep a statement again.
    QCOMPARE(Query::cachedStatements(c.db()), 0);
    QCOMPARE(columns(c.db()), 3);
    QVERIFY(insert(c.db(), QStringLiteral("R2"), QStringLiteral("r")));
    {
        QSqlDatabase raw = c.db(); // closed behind Connection's back
        // QSqlDatabase is a handle to a shared connection, so closing this copy closes the one c
        // uses too. The select and the insert below repeat texts already run before the close, and
        // must work on the reopened connection.
        raw.close();
        QVERIFY(raw.open());
        QCOMPARE(columns(raw), 3);
        QVERIFY(insert(raw, QStringLiteral("R3"), QStringLiteral("r")));
    }
}

void TestQuery::takenStatementLeavesCache()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(insert(db, QStringLiteral("M1"), QStringLiteral("m")));
    const QString sql = QStringLiteral("select pro_no from product where pro_no = :mNo");
    QSqlQueryModel model;
    {
        Query q(db, sql);
        q.bind(QStringLiteral(":mNo"), QStringLiteral("M1"));
        QVERIFY(q.exec());
        // The model takes over the statement with its open result, and q ends with the block. From
        // here on the result belongs to the model, so the statement must not be handed to the next
        // Query of this text.
        model.setQuery(std::move(q.raw()));
    }
    Query again(db, sql);
    again.bind(QStringLiteral(":mNo"), QStringLiteral("nothing"));
    QVERIFY(again.exec());
    QVERIFY(!again.next());
    // The second query ran with another value and found nothing. The model still showing M1 proves
    // that the two did not share a statement.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("M1"));
}

void TestQuery::injectedFailureOnReusedStatement()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(insert(db, QStringLiteral("F1"), QStringLiteral("f")));
    // Counting starts here, so the insert of F1 is not included: F2 is the first exec and passes,
    // F3 is the second and fails. The repeated F3 then succeeds, which shows that the failure
    // strikes once.
    Query::failAfter(2);
    QVERIFY(insert(db, QStringLiteral("F2"), QStringLiteral("f")));
    QVERIFY(!insert(db, QStringLiteral("F3"), QStringLiteral("f"))); // the second exec from the arming
    QVERIFY(insert(db, QStringLiteral("F3"), QStringLiteral("f")));
    // failAfter is static, so its setting does not end with this test's objects. It goes back to 0
    // before the count, which must succeed and find F1, F2 and F3.
    Query::failAfter(0);
    Query q(db);
    QVERIFY(q.exec(QStringLiteral("select count(*) from product where pro_no like 'F%'")) && q.next());
    QCOMPARE(q.value(0).toInt(), 3);
}

QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
