/*
 * Checks a product record and writes it to the product table, and deletes a product together with
 * the invoice1 and order1 rows that carry its code. save() runs the rule checks, then parses all
 * the numbers, and only then runs one insert or update, so a refused record leaves the table as it
 * was. m_error is cleared at the start of save() and remove() and filled only on a database
 * failure. The functions in ProductRules work on text alone and need no connection.
 */
#include "masterdata/productstore.h"

#include "core/pricelevels.h"
#include "platform/barcode/barcode.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <optional>

namespace ProductRules
{

// Compares the exact text, not the value: "7" passes, "7.0" and " 7" do not, and neither does an
// empty box.
bool isValidTaxRate(const QString &text)
{
    return text == QLatin1String("0") || text == QLatin1String("7") || text == QLatin1String("9") ||
           text == QLatin1String("10");
}

bool isValidCutStock(const QString &text)
{
    return text == QLatin1String("0") || text == QLatin1String("1");
}

// Puts the EAN-13 check digit in place 13, replacing whatever stood there and keeping the rest:
// 123456789012 becomes 1234567890128, and 1234567890125AB becomes 1234567890128AB. Codes shorter
// than 12 come back unchanged.
QString withAutoCheckDigit(const QString &code)
{
    if (code.size() < 12)
        return code;
    const int digit = barcode::ean13CheckDigit(code.left(12));
    // A negative digit means none could be worked out, so the code is kept as typed.
    if (digit < 0)
        return code;
    QString out = code.left(12) + QString::number(digit);
    if (code.size() > 13)
        out += code.mid(13);
    return out;
}

} // namespace ProductRules

bool ProductStore::codeExists(const QString &code) const
{
    Query q(m_db, QStringLiteral("select pro_no from product where pro_no = :mPro_No"));
    q.bind(QStringLiteral(":mPro_No"), code);
    // False also when the query fails; save() then goes on, and its own statement reports the
    // error if it fails too.
    return q.exec() && q.next();
}

std::array<Money, 5> ProductStore::thresholds() const
{
    // If the thresholds cannot be read, five default amounts are used and no error is passed on.
    return PriceLevels::readThresholds(m_db).value_or(PriceLevels::Thresholds{});
}

// r is taken by value, so filling its empty tier prices does not reach the caller's copy. The
// checks run in order and the first to fail decides the result.
ProductStore::Result ProductStore::save(bool adding, const QString &editedCode, ProductRecord r,
                                        const std::array<Money, 5> &thresholds)
{
    m_error.clear();
    // An edited product would find its own code stored, so the check applies to adding only.
    if (adding && codeExists(r.code))
        return Result::Duplicate;
    if (r.code.isEmpty())
        return Result::EmptyCode;
    if (!ProductRules::isValidCutStock(r.cutStock))
        return Result::BadCutStock;
    if (!ProductRules::isValidTaxRate(r.taxRate))
        return Result::BadTaxRate;
    for (QString &t : r.tierPrices)
        if (t.isEmpty())
            t = QStringLiteral("0");

    // Every number box must hold a number before anything is written.
    QList<std::pair<QString, QString>> numbers = {
        {QStringLiteral(":tax_rate"), r.taxRate},         {QStringLiteral(":pro_bprice"), r.purchasePrice},
        {QStringLiteral(":pro_sprice"), r.salePrices[0]}, {QStringLiteral(":pro_sp2"), r.salePrices[1]},
        {QStringLiteral(":pro_sp3"), r.salePrices[2]},    {QStringLiteral(":pro_sp4"), r.salePrices[3]},
        {QStringLiteral(":pro_sp5"), r.salePrices[4]},    {QStringLiteral(":price1_mix"), r.tierPrices[0]},
        {QStringLiteral(":price2_mix"), r.tierPrices[1]}, {QStringLiteral(":price3_mix"), r.tierPrices[2]},
        {QStringLiteral(":pro_rorder"), r.reorderPoint}};
    // Each amount keeps its placeholder name, so the bind loop below can use the pairs as they
    // are.
    QList<std::pair<QString, Money>> parsed;
    for (const auto &[name, text] : numbers) {
        // A box left empty (a row written elsewhere with no value) counts as 0, so such a
        // product can still be edited; text that is no number is refused.
        const std::optional<Money> m = text.trimmed().isEmpty() ? std::optional<Money>(Money()) : Money::parse(text);
        if (!m)
            return Result::NotANumber;
        parsed.append({name, *m});
    }

    QString sql;
    if (adding) {
        sql = QStringLiteral(
            "insert into product (pro_no,pro_name,pro_mix,pro_unit,pro_group,how_no,pro_brand,pro_type,inven_no,"
            "pro_function,pro_search,tax_rate,cut_stock,pro_bprice,"
            "scale1,pro_sprice,scale2,pro_sp2,scale3,pro_sp3,scale4,pro_sp4,scale5,pro_sp5,"
            "price1_mix,price2_mix,price3_mix,"
            "pro_rorder,warn_term,type_price,lot_default) values ("
            ":pro_no,:pro_name,:pro_mix,:pro_unit,:pro_group,:how_no,:pro_brand,:pro_type,:inven_no,"
            ":pro_function,:pro_search,:tax_rate,:cut_stock,:pro_bprice,"
            ":scale1,:pro_sprice,:scale2,:pro_sp2,:scale3,:pro_sp3,:scale4,:pro_sp4,:scale5,:pro_sp5,"
            ":price1_mix,:price2_mix,:price3_mix,"
            ":pro_rorder,:warn_term,:type_price,:lot_default)");
    } else {
        // The row is found by editedCode while pro_no is set to r.code, so an edit can change the
        // product's code.
        sql = QStringLiteral(
            "update product set pro_no=:pro_no,pro_name=:pro_name,pro_mix=:pro_mix,pro_unit=:pro_unit,"
            "pro_group=:pro_group,how_no=:how_no,pro_brand=:pro_brand,pro_type=:pro_type,inven_no=:inven_no,"
            "pro_function=:pro_function,pro_search=:pro_search,tax_rate=:tax_rate,cut_stock=:cut_stock,"
            "pro_bprice=:pro_bprice,scale1=:scale1,pro_sprice=:pro_sprice,scale2=:scale2,pro_sp2=:pro_sp2,"
            "scale3=:scale3,pro_sp3=:pro_sp3,scale4=:scale4,pro_sp4=:pro_sp4,scale5=:scale5,pro_sp5=:pro_sp5,"
            "price1_mix=:price1_mix,price2_mix=:price2_mix,price3_mix=:price3_mix,"
            "pro_rorder=:pro_rorder,warn_term=:warn_term,type_price=:type_price,lot_default=:lot_default "
            "where pro_no=:mEditedCode");
    }
    Query q(m_db, sql);
    q.bind(QStringLiteral(":pro_no"), r.code)
        .bind(QStringLiteral(":pro_name"), r.name)
        .bind(QStringLiteral(":pro_mix"), r.mixGroup)
        .bind(QStringLiteral(":pro_unit"), r.unit)
        .bind(QStringLiteral(":pro_group"), r.group)
        .bind(QStringLiteral(":how_no"), r.howNo)
        .bind(QStringLiteral(":pro_brand"), r.brand)
        .bind(QStringLiteral(":pro_type"), r.model)
        .bind(QStringLiteral(":inven_no"), r.storagePlace)
        .bind(QStringLiteral(":pro_function"), QString(""))
        .bind(QStringLiteral(":pro_search"), r.usedWith.trimmed())
        .bind(QStringLiteral(":cut_stock"), r.cutStock)
        .bind(QStringLiteral(":warn_term"), r.warrantyTerm)
        .bind(QStringLiteral(":type_price"), r.priceType)
        .bind(QStringLiteral(":lot_default"), r.lotDefault);
    for (const auto &[name, m] : parsed)
        q.bind(name, m.toSql());
    // scale1 to scale5 come from the thresholds passed in, not from r, so each completed save
    // rewrites them in the product's row.
    for (int i = 0; i < 5; ++i)
        q.bind(QStringLiteral(":scale%1").arg(i + 1), thresholds[i].toSql());
    if (!adding)
        q.bind(QStringLiteral(":mEditedCode"), editedCode);
    if (!q.exec()) {
        m_error = q.errorText();
        return Result::DatabaseError;
    }
    return Result::Ok;
}

bool ProductStore::remove(const QString &code)
{
    m_error.clear();
    Transaction t(m_db);
    if (!t.isActive()) {
        m_error = t.errorText();
        return false;
    }
    // The product goes last, after the rows that carry its code. A table name cannot be a bound
    // value, so it is put into the text from this fixed list; only the code is bound.
    for (const char *table : {"invoice1", "order1", "product"}) {
        Query q(m_db, QStringLiteral("delete from %1 where pro_no =:ppro_no").arg(QLatin1String(table)));
        q.bind(QStringLiteral(":ppro_no"), code);
        if (!q.exec()) {
            m_error = q.errorText();
            return false; // the transaction rolls back
        }
    }
    // The deletes become final only here. A code that matches no row still ends in true.
    if (!t.commit()) {
        m_error = t.errorText();
        return false;
    }
    return true;
}
