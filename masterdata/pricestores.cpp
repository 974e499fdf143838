/*
 * Reads and writes three small tables: the quantity thresholds, the mixed-item groups and the
 * usage instructions. Each save() first refuses incomplete input, then runs one insert or update
 * and reports the outcome as a Result. Typed numbers pass through number() and are bound as Money,
 * while the usage texts are stored as they come. The two stores with codes also look for a clash
 * before they write.
 */
#include "masterdata/pricestores.h"

#include "core/pricelevels.h"
#include "platform/db/query.h"

namespace
{

// Spaces around a typed number are allowed; a text that Money::parse() refuses comes back as
// nullopt, which the save methods turn into Failed.
std::optional<Money> number(const QString &text)
{
    return Money::parse(text.trimmed());
}

} // namespace

// hasRow tells the two empty results apart: it is false when the table has no row or the count
// fails, and true with five empty texts when a row exists but its thresholds could not be read.
std::array<QString, 5> ScaleStore::read(bool *hasRow) const
{
    std::array<QString, 5> out;
    Query count(m_db);
    const bool any =
        count.exec(QStringLiteral("select count(*) from scale")) && count.next() && count.value(0).toInt() > 0;
    if (hasRow)
        *hasRow = any;
    if (!any)
        return out;
    const auto t = PriceLevels::readThresholds(m_db);
    if (t)
        for (int i = 0; i < 5; ++i)
            out[i] = (*t)[i].toPlainText();
    return out;
}

// Blank texts are looked for in all five before any is parsed, so a blank third text and a bad
// second one give Incomplete, not Failed.
ScaleStore::Result ScaleStore::save(const std::array<QString, 5> &typed)
{
    for (const QString &s : typed)
        if (s.trimmed().isEmpty())
            return Result::Incomplete;
    // All five are parsed before the statement is built, so a bad fifth number leaves the first
    // four unwritten too.
    std::array<Money, 5> v;
    for (int i = 0; i < 5; ++i) {
        const auto m = number(typed[i]);
        if (!m)
            return Result::Failed;
        v[i] = *m;
    }
    // The first row by auto, as the readers take it.
    Query q(m_db, QStringLiteral("update scale set scale1 = :s1, scale2 = :s2, scale3 = :s3, scale4 = :s4, "
                                 "scale5 = :s5 where auto = (select min(auto) from scale)"));
    for (int i = 0; i < 5; ++i)
        q.bind(QStringLiteral(":s%1").arg(i + 1), v[i].toSql());
    // Without a row nothing changes: that is a failure, not a save.
    return q.exec() && q.numRowsAffected() == 1 ? Result::Ok : Result::Failed;
}

std::optional<QList<MixGroup>> MixGroupStore::groups() const
{
    Query q(m_db, QStringLiteral("select auto, pro_mix, attrib, pro_qty1, pro_qty2, pro_qty3, pro_price1, "
                                 "pro_price2, pro_price3 from scale_mix order by pro_mix, auto"));
    if (!q.exec())
        return std::nullopt;
    QList<MixGroup> out;
    while (q.next()) {
        MixGroup g;
        g.autoKey = q.value(0).toLongLong();
        g.code = q.text(1);
        g.name = q.text(2);
        // Columns 3 to 5 hold the quantities and 6 to 8 the prices: i = 1 reads columns 4 and 7. A
        // change to the select list must keep these positions.
        for (int i = 0; i < 3; ++i) {
            g.quantities[i] = Money::fromVariant(q.value(3 + i));
            g.prices[i] = Money::fromVariant(q.value(6 + i));
        }
        out << g;
    }
    return out;
}

// A database error also gives false, so false alone does not prove the code is free; save() makes
// its own check and reports such an error as Failed.
bool MixGroupStore::exists(const QString &code) const
{
    Query q(m_db, QStringLiteral("select count(*) from scale_mix where pro_mix = :m_pro_mix"));
    q.bind(QStringLiteral(":m_pro_mix"), code);
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

MixGroupStore::Result MixGroupStore::save(bool adding, qint64 autoKey, const QString &code, const QString &name,
                                          const std::array<QString, 3> &quantities,
                                          const std::array<QString, 3> &prices)
{
    if (code.isEmpty() || name.isEmpty())
        return Result::Incomplete;
    for (int i = 0; i < 3; ++i)
        if (quantities[i].trimmed().isEmpty() || prices[i].trimmed().isEmpty())
            return Result::Incomplete;
    // Quantity and price of a step are parsed in pairs, and one bad text in any of the three pairs
    // stops the save before the database is touched.
    std::array<Money, 3> qty, price;
    for (int i = 0; i < 3; ++i) {
        const auto a = number(quantities[i]);
        const auto b = number(prices[i]);
        if (!a || !b)
            return Result::Failed;
        qty[i] = *a;
        price[i] = *b;
    }
    // An update leaves its own row out of the count, so saving row 7 with its code unchanged is no
    // duplicate. An insert has no key yet and binds -1, which is meant to match no row.
    Query dup(m_db, QStringLiteral("select count(*) from scale_mix where pro_mix = :m_pro_mix and auto <> :a"));
    dup.bind(QStringLiteral(":m_pro_mix"), code).bind(QStringLiteral(":a"), adding ? qint64(-1) : autoKey);
    if (!dup.exec() || !dup.next())
        return Result::Failed;
    if (dup.value(0).toInt() > 0)
        return Result::Duplicate;
    Query q(m_db, adding ? QStringLiteral("insert into scale_mix (pro_mix,pro_qty1,pro_price1,pro_qty2,pro_price2,"
                                          "pro_qty3,pro_price3,attrib ) values (:c,:q1,:p1,:q2,:p2,:q3,:p3,:n)")
                         : QStringLiteral("update scale_mix set pro_mix = :c, pro_qty1 = :q1, pro_price1 = :p1, "
                                          "pro_qty2 = :q2, pro_price2 = :p2, pro_qty3 = :q3, pro_price3 = :p3, "
                                          "attrib = :n where auto = :a"));
    // Insert and update use the same placeholder names, so one set of binds serves both; :a stands
    // in the update alone and is bound only there.
    q.bind(QStringLiteral(":c"), code).bind(QStringLiteral(":n"), name);
    for (int i = 0; i < 3; ++i) {
        q.bind(QStringLiteral(":q%1").arg(i + 1), qty[i].toSql());
        q.bind(QStringLiteral(":p%1").arg(i + 1), price[i].toSql());
    }
    if (!adding)
        q.bind(QStringLiteral(":a"), autoKey);
    // An update that hits no row, for instance because the row was deleted meanwhile, counts as
    // Failed.
    if (!q.exec() || (!adding && q.numRowsAffected() != 1))
        return Result::Failed;
    return Result::Ok;
}

// True means the statement ran, even when no row had the code.
bool MixGroupStore::remove(const QString &code)
{
    Query q(m_db, QStringLiteral("delete from scale_mix where pro_mix = :ppro_mix"));
    q.bind(QStringLiteral(":ppro_mix"), code);
    return q.exec();
}

std::optional<QList<HowRow>> HowStore::rows() const
{
    Query q(m_db,
            QStringLiteral("select HOW_NO, HOW_TYPE, HOW_TO1, HOW_TO2, HOW_TO3, HOW_TO4 from how order by how_no"));
    if (!q.exec())
        return std::nullopt;
    QList<HowRow> out;
    while (q.next())
        out << HowRow{q.text(0), q.text(1), {q.text(2), q.text(3), q.text(4), q.text(5)}};
    return out;
}

bool HowStore::exists(const QString &code) const
{
    Query q(m_db, QStringLiteral("select count(*) from how where how_no = :phow_no"));
    q.bind(QStringLiteral(":phow_no"), code);
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

// A database error gives the same empty row as an unknown code.
HowRow HowStore::row(const QString &code) const
{
    Query q(m_db, QStringLiteral(
                      "select HOW_NO, HOW_TYPE, HOW_TO1, HOW_TO2, HOW_TO3, HOW_TO4 from how where how_no = :phow_no"));
    q.bind(QStringLiteral(":phow_no"), code);
    if (!q.exec() || !q.next())
        return {};
    return HowRow{q.text(0), q.text(1), {q.text(2), q.text(3), q.text(4), q.text(5)}};
}

// An update finds its row by oldCode and writes r.code into it, so the code itself can change:
// oldCode A1 with r.code A2 renames the row.
HowStore::Result HowStore::save(bool adding, const QString &oldCode, const HowRow &r)
{
    if (r.code.isEmpty())
        return Result::Incomplete;
    if (adding) {
        Query dup(m_db, QStringLiteral("select count(*) from how where how_no = :phow_no"));
        dup.bind(QStringLiteral(":phow_no"), r.code);
        if (!dup.exec() || !dup.next())
            return Result::Failed;
        if (dup.value(0).toInt() > 0)
            return Result::Duplicate;
    }
    Query q(m_db, adding ? QStringLiteral("insert into how (HOW_NO, HOW_TYPE, HOW_TO1, HOW_TO2, HOW_TO3, HOW_TO4) "
                                          "values (:n, :t, :t1, :t2, :t3, :t4)")
                         : QStringLiteral("update how set HOW_NO = :n, HOW_TYPE = :t, HOW_TO1 = :t1, HOW_TO2 = :t2, "
                                          "HOW_TO3 = :t3, HOW_TO4 = :t4 where how_no = :old"));
    // :t is the type, :t1 to :t4 are the texts; texts[0] goes to :t1 and so to HOW_TO1.
    q.bind(QStringLiteral(":n"), r.code).bind(QStringLiteral(":t"), r.type);
    for (int i = 0; i < 4; ++i)
        q.bind(QStringLiteral(":t%1").arg(i + 1), r.texts[i]);
    if (!adding)
        q.bind(QStringLiteral(":old"), oldCode);
    if (!q.exec() || (!adding && q.numRowsAffected() != 1))
        return Result::Failed;
    return Result::Ok;
}

bool HowStore::remove(const QString &code)
{
    Query q(m_db, QStringLiteral("delete from how where how_no = :phow_no"));
    q.bind(QStringLiteral(":phow_no"), code);
    return q.exec();
}
