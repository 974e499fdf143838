#include "core/pagedsqlmodel.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/testdb.h"

#include <QtTest>

// The search grid reads its pages by key from rows of known place: whatever order the pages are
// read in, every row must be the one the plain ordered select has at that place.
class TestPagedModel : public QObject
{
    Q_OBJECT
private slots:
    void pagesMatchOrderedSelect_data();
    void pagesMatchOrderedSelect();
    void typedPrefixesFindTheirRows_data();
    void typedPrefixesFindTheirRows();
};

namespace
{

// 1,130 products: names with duplicates, NULL and empty ones, Thai and Latin, mixed case.
bool fill(TestDb &t)
{
    const QStringList names = {
        QStringLiteral("ข้าวสาร"), QStringLiteral("น้ำปลา"),  QStringLiteral("Apple"), QStringLiteral("apple"), QString(),
        QStringLiteral("เกลือ"),   QStringLiteral("O'Neil"), QStringLiteral("zeta"),  QStringLiteral("Zeta ")};
    Transaction tx(t.db());
    for (int i = 0; i < 1130; ++i) {
        Query q(t.db(), QStringLiteral("insert into product (pro_no, pro_name) values (:mNo, :mName)"));
        const QString base = names.at((i * 7) % names.size());
        QVariant name =
            base.isEmpty() ? (i % 2 ? QVariant() : QVariant(QString())) : QVariant(base + QString::number(i % 13));
        q.bind(QStringLiteral(":mNo"), QStringLiteral("K%1").arg((i * 389) % 1130, 5, 10, QLatin1Char('0')))
            .bind(QStringLiteral(":mName"), name);
        if (!q.exec())
            return false;
    }
    return tx.commit();
}

} // namespace

void TestPagedModel::pagesMatchOrderedSelect_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("prefix"); // where the first read lands
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + "/code")) << b << "pro_no"
                                               << "K0061";
        QTest::newRow(qPrintable(b + "/name")) << b << "pro_name" << QString::fromUtf8("น้ำปลา");
        QTest::newRow(qPrintable(b + "/name-empty")) << b << "pro_name"
                                                     << "Ap";
    }
}

void TestPagedModel::pagesMatchOrderedSelect()
{
    QFETCH(QString, backend);
    QFETCH(QString, order);
    QFETCH(QString, prefix);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral("delete from product")));
    QVERIFY(fill(t));
    const Dialect d = Dialect::of(t.db());
    const QString e = order == QLatin1String("pro_no") ? order
                      : d.kind() == DbKind::PostgreSQL ? QStringLiteral("(coalesce(pro_name,'') collate \"C\")")
                                                       : QStringLiteral("coalesce(pro_name,'')");
    QStringList expected;
    Query all(t.db());
    QVERIFY(all.exec(QStringLiteral("select pro_no from product order by %1, pro_no").arg(e)));
    while (all.next())
        expected << all.text(0);
    QCOMPARE(expected.size(), 1130);

    PagedSqlModel m(t.db(), d, QStringLiteral("product"), QStringLiteral("pro_no"),
                    {QStringLiteral("pro_no"), QStringLiteral("pro_name")});
    m.setOrderColumn(order);
    QCOMPARE(m.rowCount(), 1130);
    const int found = m.findPrefix(prefix);
    QVERIFY(found > 0);
    QVERIFY(m.valueAt(found, order).toString().startsWith(prefix));
    QCOMPARE(m.keyAt(found), expected.at(found));
    // From the found row back to the top, then on to the end, then a page far from any read.
    for (int r = found; r >= 0; --r)
        QCOMPARE(m.keyAt(r), expected.at(r));
    for (int r = found; r < 1130; ++r)
        QCOMPARE(m.keyAt(r), expected.at(r));
    m.reload();
    QCOMPARE(m.keyAt(1000), expected.at(1000));
    QCOMPARE(m.findPrefix(prefix), found);
    QCOMPARE(m.keyAt(std::max(0, found - 250)), expected.at(std::max(0, found - 250)));
    // Another user deletes a row before the found one: the grid's count is stale, a read still
    // gives rows in order, never the same row twice on a page.
    QVERIFY(t.exec(QStringLiteral("delete from product where pro_no = '%1'").arg(expected.at(found / 2))));
    m.findPrefix(prefix);
    QStringList page;
    for (int r = (found / PagedSqlModel::PageSize) * PagedSqlModel::PageSize;
         r < std::min(1130, (found / 200 + 1) * 200); ++r)
        page << m.keyAt(r);
    page.removeAll(QString());
    QCOMPARE(QSet<QString>(page.begin(), page.end()).size(), page.size());
}

void TestPagedModel::typedPrefixesFindTheirRows_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("viewReads"); // the grid shows the match's page between keys, or not
    for (const QString &b : TestDb::backends())
        for (const QString &o : {QStringLiteral("pro_no"), QStringLiteral("pro_name")}) {
            QTest::newRow(qPrintable(b + "/" + o + "/shown")) << b << o << true;
            QTest::newRow(qPrintable(b + "/" + o + "/unread")) << b << o << false;
        }
}

// A match is placed from the last one as the prefix grows, shrinks or jumps elsewhere: every
// place must be the one the plain ordered select gives.
void TestPagedModel::typedPrefixesFindTheirRows()
{
    QFETCH(QString, backend);
    QFETCH(QString, order);
    QFETCH(bool, viewReads);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral("delete from product")));
    QVERIFY(fill(t));
    const Dialect d = Dialect::of(t.db());
    const bool byCode = order == QLatin1String("pro_no");
    const QString e = byCode                           ? order
                      : d.kind() == DbKind::PostgreSQL ? QStringLiteral("(coalesce(pro_name,'') collate \"C\")")
                                                       : QStringLiteral("coalesce(pro_name,'')");
    QStringList values;
    Query all(t.db());
    QVERIFY(all.exec(QStringLiteral("select %1 from product order by %1, pro_no").arg(e)));
    while (all.next())
        values << all.text(0);
    auto expectedRow = [&](const QString &prefix) {
        for (int i = 0; i < values.size(); ++i)
            if (values.at(i).startsWith(prefix))
                return i;
        return -1;
    };
    const QStringList typed =
        byCode ? QStringList{"K",  "K0",  "K00",  "K007", "K0077", "K007",  "K00", "K0",
                             "K1", "K11", "K112", "K0",   "K05",   "K1129", "K9"}
               : QStringList{QStringLiteral("z"),      QStringLiteral("ze"),     QStringLiteral("zeta1"),
                             QStringLiteral("zeta12"), QStringLiteral("A"),      QStringLiteral("Ap"),
                             QStringLiteral("App"),    QStringLiteral("Apple1"), QStringLiteral("น"),
                             QStringLiteral("น้ำปลา5"), QStringLiteral("น้ำปลา"),  QStringLiteral("เ"),
                             QStringLiteral("Zeta"),   QStringLiteral("a"),      QStringLiteral("q")};
    PagedSqlModel m(t.db(), d, QStringLiteral("product"), QStringLiteral("pro_no"),
                    {QStringLiteral("pro_no"), QStringLiteral("pro_name")});
    m.setOrderColumn(order);
    for (const QString &prefix : typed) {
        const int row = m.findPrefix(prefix);
        QVERIFY2(row == expectedRow(prefix),
                 qPrintable(QStringLiteral("%1: %2 for %3").arg(prefix).arg(row).arg(expectedRow(prefix))));
        if (viewReads && row >= 0)
            QCOMPARE(m.valueAt(row, order).toString(), values.at(row));
    }
}

QTEST_GUILESS_MAIN(TestPagedModel)
#include "tst_pagedmodel.moc"
