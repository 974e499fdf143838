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

QTEST_GUILESS_MAIN(TestPagedModel)
#include "tst_pagedmodel.moc"
