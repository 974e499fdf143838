/*
 * Reads and writes the tables suit (the sets) and suit1 (their lines), looks up products, and
 * turns a set into a printable report. Apart from exists(), the store's methods report a failure
 * through the return value plus an optional error text; failed() and done() hold that handling for
 * readers and writers. No transaction is opened here, so a caller that needs several writes to
 * succeed or fail together must open one around them. makeProductSetReport() uses no database and
 * works on rows already read.
 */
#include "masterdata/productsetstore.h"

#include "core/lang.h"
#include "core/valuetext.h"
#include "platform/db/query.h"
#include "platform/report/dataset.h"

#include <QVariantMap>

namespace
{
// T has to be named at the call, as in failed<ProductSetProduct>(q, error), because it appears
// only in the return type and cannot be deduced.
template <typename T> std::optional<T> failed(const Query &q, QString *error)
{
    if (error)
        *error = q.errorText();
    return std::nullopt;
}
// Runs a bound write statement. Success means the statement ran, not that a row matched: an update
// or delete for an unknown key also returns true.
bool done(Query &q, QString *error)
{
    if (q.exec())
        return true;
    if (error)
        *error = q.errorText();
    return false;
}
std::optional<Money> number(const QString &text)
{
    return Money::parse(text);
}
} // namespace

// An empty list means there are no sets; nullopt means the query failed.
std::optional<QList<ProductSetRow>> ProductSetStore::sets(const QSqlDatabase &db, QString *error)
{
    Query q(db, QStringLiteral(" select suit_no, suit_name from suit order by suit_no "));
    if (!q.exec())
        return failed<QList<ProductSetRow>>(q, error);
    QList<ProductSetRow> out;
    while (q.next())
        out.append({q.text(0), q.text(1)});
    return out;
}

std::optional<QList<ProductSetLineRow>> ProductSetStore::lines(const QSqlDatabase &db, const QString &setNo,
                                                               QString *error)
{
    // The columns are read by position below, so a change to this select list must be carried
    // through to the indexes 0 to 8.
    Query q(db,
            QStringLiteral(" select AUTO, PRO_NO, PRO_NAME, PRO_UNIT, PRO_GROUP, CUT_STOCK, PRO_QTY, UNIT_PRICE, SUM "
                           "from suit1 where suit_no = :mSuit order by AUTO "));
    q.bind(QStringLiteral(":mSuit"), setNo);
    if (!q.exec())
        return failed<QList<ProductSetLineRow>>(q, error);
    QList<ProductSetLineRow> out;
    while (q.next()) {
        ProductSetLineRow l;
        l.autoId = q.value(0).toLongLong();
        l.pro_no = q.text(1);
        l.pro_name = q.text(2);
        l.pro_unit = q.text(3);
        l.pro_group = q.text(4);
        l.cut_stock = q.text(5);
        l.pro_qty = Money::fromVariant(q.value(6));
        l.unit_price = Money::fromVariant(q.value(7));
        l.sum = Money::fromVariant(q.value(8));
        out << l;
    }
    return out;
}

std::optional<QList<ProductSetRow>> ProductSetStore::products(const QSqlDatabase &db, bool byName, QString *error)
{
    // Names may repeat, so pro_no as second key keeps products of the same name in a fixed order.
    Query q(db, byName ? QStringLiteral(" select pro_no, pro_name from product order by pro_name, pro_no ")
                       : QStringLiteral(" select pro_no, pro_name from product order by pro_no "));
    if (!q.exec())
        return failed<QList<ProductSetRow>>(q, error);
    QList<ProductSetRow> out;
    while (q.next())
        out.append({q.text(0), q.text(1)});
    return out;
}

std::optional<ProductSetProduct> ProductSetStore::product(const QSqlDatabase &db, const QString &proNo, QString *error)
{
    Query q(db, QStringLiteral(" select pro_no, pro_name, pro_unit, pro_group, cut_stock, tax_rate, pro_sprice "
                               "from product where pro_no = :mPro "));
    q.bind(QStringLiteral(":mPro"), proNo);
    if (!q.exec())
        return failed<ProductSetProduct>(q, error);
    // An unknown code gives nullopt as a failed query does, but leaves error untouched; a caller
    // can tell the two apart by passing in an empty string.
    if (!q.next())
        return std::nullopt;
    ProductSetProduct p;
    p.pro_no = q.text(0);
    p.pro_name = q.text(1);
    p.pro_unit = q.text(2);
    p.pro_group = q.text(3);
    p.cut_stock = q.text(4);
    p.tax_rate = Money::fromVariant(q.value(5));
    p.sale_price = Money::fromVariant(q.value(6));
    return p;
}

bool ProductSetStore::exists(const QSqlDatabase &db, const QString &setNo)
{
    Query q(db, QStringLiteral(" select suit_no from suit where suit_no = :mSuit "));
    q.bind(QStringLiteral(":mSuit"), setNo);
    // A query that fails also answers false, with no error text.
    return q.exec() && q.next();
}

bool ProductSetStore::addSet(const QSqlDatabase &db, const QString &no, const QString &name, QString *error)
{
    Query q(db, QStringLiteral(" insert into suit (suit_no, suit_name) values (:no, :name) "));
    q.bind(QStringLiteral(":no"), no).bind(QStringLiteral(":name"), name);
    return done(q, error);
}

bool ProductSetStore::renameSet(const QSqlDatabase &db, const QString &no, const QString &name, QString *error)
{
    Query q(db, QStringLiteral(" update suit set suit_name = :name where suit_no = :no "));
    q.bind(QStringLiteral(":no"), no).bind(QStringLiteral(":name"), name);
    return done(q, error);
}

// The statement names only the suit row; lines in suit1 are deleted one at a time through
// deleteLine().
bool ProductSetStore::deleteSet(const QSqlDatabase &db, const QString &no, QString *error)
{
    Query q(db, QStringLiteral(" delete from suit where suit_no = :no "));
    q.bind(QStringLiteral(":no"), no);
    return done(q, error);
}

// Quantity and price come from the typed texts, the product columns from p. p.sale_price is not
// used, so a price that differs from the product's is stored as typed.
bool ProductSetStore::saveLine(const QSqlDatabase &db, qint64 autoId, const QString &setNo, const ProductSetProduct &p,
                               const QString &qtyText, const QString &priceText, qint64 *savedId, QString *error)
{
    const auto qty = number(qtyText);
    const auto price = number(priceText);
    // When both texts are bad the message names the quantity.
    if (!qty || !price) {
        if (error)
            *error = tr2(QStringLiteral("'%1' ไม่ใช่ตัวเลข").arg(ValueText::head(!qty ? qtyText : priceText)),
                         QStringLiteral("'%1' is not a valid number").arg(ValueText::head(!qty ? qtyText : priceText)));
        return false;
    }
    // Both statements set the same columns under the same placeholders, which lets one chain of
    // binds serve both; a column added to one needs adding to the other. The update resets EARN,
    // DISCOUNT, TAX and TOTAL to 0 as the insert does, whatever the row held before.
    const QString sql =
        autoId == 0
            ? QStringLiteral(
                  " insert into suit1 (SUIT_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, PRO_GROUP, EARN, WARN_DATE, "
                  "UNIT_PRICE, "
                  "DISCOUNT, SUM, TAX_RATE, TAX, TOTAL, CUT_STOCK, STK_POST) values (:suit, :pro, :name, :qty, :unit, "
                  ":grp, 0, '', :price, 0, :sum, :rate, 0, 0, :cut, 1) ")
            : QStringLiteral(
                  " update suit1 set SUIT_NO = :suit, PRO_NO = :pro, PRO_NAME = :name, PRO_QTY = :qty, PRO_UNIT = "
                  ":unit, "
                  "PRO_GROUP = :grp, EARN = 0, WARN_DATE = '', UNIT_PRICE = :price, DISCOUNT = 0, SUM = :sum, "
                  "TAX_RATE = :rate, TAX = 0, TOTAL = 0, CUT_STOCK = :cut, STK_POST = 1 where AUTO = :mAuto ");
    Query q(db, sql);
    // SUM is worked out here, not taken from the caller: quantity 3 at 12.50 stores 37.50.
    // TAX_RATE is only copied and does not enter it.
    q.bind(QStringLiteral(":suit"), setNo)
        .bind(QStringLiteral(":pro"), p.pro_no)
        .bind(QStringLiteral(":name"), p.pro_name)
        .bind(QStringLiteral(":qty"), qty->toSql())
        .bind(QStringLiteral(":unit"), p.pro_unit)
        .bind(QStringLiteral(":grp"), p.pro_group)
        .bind(QStringLiteral(":price"), price->toSql())
        .bind(QStringLiteral(":sum"), (*qty * *price).toSql())
        .bind(QStringLiteral(":rate"), p.tax_rate.toSql())
        .bind(QStringLiteral(":cut"), p.cut_stock);
    // The placeholder :mAuto exists only in the update text, so it is bound only there.
    if (autoId != 0)
        q.bind(QStringLiteral(":mAuto"), autoId);
    if (!done(q, error))
        return false;
    // An insert gets its AUTO from the database, read back through the same query that ran it; an
    // update returns the id passed in.
    if (savedId)
        *savedId = autoId != 0 ? autoId : q.lastInsertId().toLongLong();
    return true;
}

bool ProductSetStore::deleteLine(const QSqlDatabase &db, qint64 autoId, QString *error)
{
    Query q(db, QStringLiteral(" delete from suit1 where AUTO = :mAuto "));
    q.bind(QStringLiteral(":mAuto"), autoId);
    return done(q, error);
}

// Builds the form in memory and hands its ownership to the caller. The rows are copied into the
// data set, so lines need not outlive the call.
std::unique_ptr<ReportForm> makeProductSetReport(const ProductSetRow &set, const QList<ProductSetLineRow> &lines)
{
    auto data = std::make_shared<MemoryDataSet>();
    for (const ProductSetLineRow &l : lines) {
        QVariantMap m;
        m.insert(QStringLiteral("PRO_NO"), l.pro_no);
        m.insert(QStringLiteral("PRO_NAME"), l.pro_name);
        m.insert(QStringLiteral("PRO_QTY"), l.pro_qty.toDisplay());
        m.insert(QStringLiteral("UNIT_PRICE"), l.unit_price.toDisplay());
        m.insert(QStringLiteral("PRO_UNIT"), l.pro_unit);
        m.insert(QStringLiteral("SUM"), l.sum.toDisplay());
        m.insert(QStringLiteral("PRO_GROUP"), l.pro_group);
        m.insert(QStringLiteral("CUT_STOCK"), l.cut_stock);
        data->append(m);
    }
    auto report = std::make_unique<ReportForm>(QStringLiteral("QuickRep1"));
    // A4 is 210 mm wide, so margins of 10 leave 190: the title and the rules below span 0 to 190,
    // and the columns must end there too.
    report->page = PageSetup::a4().margins(10, 10, 10, 10);
    const ReportFont titleFont(QStringLiteral("EucrosiaUPC"), 18, true);
    const ReportFont bold(QStringLiteral("EucrosiaUPC"), 14, true);
    const ReportFont font(QStringLiteral("EucrosiaUPC"), 14);

    ReportBand &header = report->addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 28);
    header.addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, 190, 10),
                    tr2(QStringLiteral("รายงานสินค้าจัดเป็นชุด"), QStringLiteral("Report Product Sets")), titleFont,
                    Qt::AlignHCenter);
    header.addLabel(QStringLiteral("QRLabel2"), QRectF(0, 12, 40, 7),
                    tr2(QStringLiteral("รหัสชุดสินค้า"), QStringLiteral("Product sets ID.")), bold);
    header.addLabel(QStringLiteral("QRLabelNo"), QRectF(42, 12, 148, 7), set.no, font);
    header.addLabel(QStringLiteral("QRLabel3"), QRectF(0, 19, 40, 7),
                    tr2(QStringLiteral("ชื่อชุดสินค้า"), QStringLiteral("Product sets name")), bold);
    header.addLabel(QStringLiteral("QRLabelName"), QRectF(42, 19, 148, 7), set.name, font);
    header.addHorLine(QStringLiteral("QRShape1"), QRectF(0, 27, 190, 1));

    // The field names must match the keys inserted into m above. The columns share the 190: the
    // last starts at 182 and is 8 wide. Where a left-aligned column follows a right-aligned one,
    // as PRO_UNIT at 128 follows UNIT_PRICE ending at 126, the gap is 2.
    ReportBand &detail = report->addBand(BandType::Detail, QStringLiteral("DetailBand1"), 7);
    detail.addField(QStringLiteral("QRDBText1"), QRectF(0, 0, 28, 7), QStringLiteral("PRO_NO"), {}, font);
    detail.addField(QStringLiteral("QRDBText2"), QRectF(29, 0, 55, 7), QStringLiteral("PRO_NAME"), {}, font);
    detail.addField(QStringLiteral("QRDBText3"), QRectF(85, 0, 18, 7), QStringLiteral("PRO_QTY"), {}, font,
                    Qt::AlignRight);
    detail.addField(QStringLiteral("QRDBText4"), QRectF(104, 0, 22, 7), QStringLiteral("UNIT_PRICE"), {}, font,
                    Qt::AlignRight);
    detail.addField(QStringLiteral("QRDBText5"), QRectF(128, 0, 16, 7), QStringLiteral("PRO_UNIT"), {}, font);
    detail.addField(QStringLiteral("QRDBText6"), QRectF(145, 0, 24, 7), QStringLiteral("SUM"), {}, font,
                    Qt::AlignRight);
    detail.addField(QStringLiteral("QRDBText7"), QRectF(171, 0, 10, 7), QStringLiteral("PRO_GROUP"), {}, font);
    detail.addField(QStringLiteral("QRDBText8"), QRectF(182, 0, 8, 7), QStringLiteral("CUT_STOCK"), {}, font,
                    Qt::AlignRight);

    ReportBand &footer = report->addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 9);
    footer.addHorLine(QStringLiteral("QRShape2"), QRectF(0, 1, 190, 1));
    footer.addPageNumber(QStringLiteral("QRSysData1"), QRectF(150, 2, 40, 6), QStringLiteral("%1"), font,
                         Qt::AlignRight);

    // The report shares ownership of data, which therefore lives on after this function returns.
    report->setDataSet(std::shared_ptr<const ReportDataSet>(data));
    return report;
}
