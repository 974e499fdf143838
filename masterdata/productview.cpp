/*
 * Answers read-only price and lot questions from the goods-received lines, and keeps the picture
 * files of products. The queries share one way to select a lot, where an empty lot text means
 * lines without lot, and a failed query gives the same answer as one without rows. Pictures go
 * through two steps: stage() remembers a readable source path, and commit() later copies it under
 * the product's code or renames the existing file. Each file name is built by fileFor(), and a
 * target is examined again just before it is written.
 */
#include "masterdata/productview.h"

#include "core/lang.h"
#include "core/purchasecost.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace
{

const QString kNoLot = QStringLiteral("(attrib = '' or attrib is null)");

// Must agree with bindLot(): the placeholder :p_sn appears in the condition exactly when the lot
// is not empty.
QString lotCondition(const QString &lot)
{
    return lot.isEmpty() ? kNoLot : QStringLiteral("attrib = :p_sn");
}

void bindLot(Query &q, const QString &proNo, const QString &lot)
{
    // The product number is bound for both kinds of lot, but :p_sn is bound only where
    // lotCondition() put it into the text.
    q.bind(QStringLiteral(":ppro_no"), proNo);
    if (!lot.isEmpty())
        q.bind(QStringLiteral(":p_sn"), lot);
}

} // namespace

QStringList ProductView::lots(const QString &proNo) const
{
    Query q(m_db, QStringLiteral("select distinct coalesce(attrib, '') from order1 where pro_no = :ppro_no "
                                 "order by 1"));
    q.bind(QStringLiteral(":ppro_no"), proNo);
    QStringList out;
    if (q.exec())
        while (q.next())
            out << q.text(0);
    // Keeps the first occurrence of each text, so the order given by the query is preserved.
    out.removeDuplicates();
    return out;
}

std::optional<std::array<Money, 5>> ProductView::lotPrices(const QString &proNo, const QString &lot) const
{
    const Dialect d = Dialect::of(m_db);
    // The text starts after the word select, because limitSelect() builds the complete statement
    // with the row limit of the database in use. Ordering by auto is what makes the single row the
    // first line of the lot.
    Query q(m_db, d.limitSelect(QStringLiteral(" pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5 from order1 where "
                                               "pro_no = :ppro_no and %1 order by auto ")
                                    .arg(lotCondition(lot)),
                                1));
    bindLot(q, proNo, lot);
    // A caller cannot tell a failed query from a lot without lines; both give nullopt.
    if (!q.exec() || !q.next())
        return std::nullopt;
    std::array<Money, 5> p;
    for (int i = 0; i < 5; ++i)
        p[i] = Money::fromVariant(q.value(i));
    return p;
}

Money ProductView::lotPurchasePrice(const QString &proNo, const QString &lot) const
{
    const Dialect d = Dialect::of(m_db);
    // Same line as in lotPrices(): same condition and same order, so the purchase price and the
    // sale prices come from one goods-received line.
    Query q(m_db, d.limitSelect(QStringLiteral(" unit_price from order1 where pro_no = :ppro_no and %1 order by auto ")
                                    .arg(lotCondition(lot)),
                                1));
    bindLot(q, proNo, lot);
    return q.exec() && q.next() ? Money::fromVariant(q.value(0)) : Money();
}

Money ProductView::lastPurchasePrice(const QString &proNo) const
{
    const Dialect d = Dialect::of(m_db);
    // Descending auto with a limit of one picks the newest number. Lines that carry a lot are left
    // out, even when they are later.
    Query q(
        m_db,
        d.limitSelect(
            QStringLiteral(" unit_price from order1 where pro_no = :ppro_no and %1 order by auto desc ").arg(kNoLot),
            1));
    q.bind(QStringLiteral(":ppro_no"), proNo);
    return q.exec() && q.next() ? Money::fromVariant(q.value(0)) : Money();
}

Money ProductView::averagePurchasePrice(const QString &proNo, Money storedPrice) const
{
    // The stored price is used only when average() returns no value; an average of zero would be
    // kept.
    return PurchaseCost::average(m_db, proNo, PurchaseCost::Discount::Ignored).value_or(storedPrice);
}

ProductView::Tiers ProductView::mixTiers(const QString &group) const
{
    const Dialect d = Dialect::of(m_db);
    Query q(m_db, d.limitSelect(QStringLiteral(" pro_qty1,pro_qty2,pro_qty3,pro_price1,pro_price2,pro_price3 from "
                                               "scale_mix where pro_mix =:ppro_mix order by auto "),
                                1));
    q.bind(QStringLiteral(":ppro_mix"), group);
    Tiers t;
    if (q.exec() && q.next())
        for (int i = 0; i < 3; ++i) {
            // Columns 0 to 2 are quantities and 3 to 5 their prices: for i = 1 the quantity comes
            // from column 1 and the price from column 4.
            t.quantities[i] = Money::fromVariant(q.value(i));
            t.prices[i] = Money::fromVariant(q.value(3 + i));
        }
    return t;
}

QStringList ProductView::mixGroups() const
{
    Query q(m_db, QStringLiteral("select pro_mix from scale_mix order by pro_mix"));
    QStringList out;
    if (q.exec())
        while (q.next())
            out << q.text(0);
    return out;
}

QString ProductPicture::fileFor(const QString &code) const
{
    if (code.isEmpty() || code == QLatin1String(".") || code == QLatin1String(".."))
        return {};
    // Only listed kinds of characters pass, which shuts out separators, colons and spaces. The
    // combining marks are needed for Thai codes, whose upper and lower vowels and tone marks are
    // not letters in Unicode.
    for (const QChar c : code)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' || c.category() == QChar::Mark_NonSpacing ||
              c.category() == QChar::Mark_SpacingCombining))
            return {};
    // Single dots inside a code are fine: "A.1" becomes "A.1.jpg", while ".A" and "A..1" are
    // refused.
    if (code.startsWith(u'.') || code.contains(QLatin1String("..")))
        return {};
    const QDir dir(m_folder);
    const QString target = QFileInfo(dir.absoluteFilePath(code + QStringLiteral(".jpg"))).absoluteFilePath();
    // The resolved target must sit directly in the folder.
    if (QFileInfo(target).absolutePath() != QFileInfo(dir.absolutePath()).absoluteFilePath())
        return {};
    return target;
}

bool ProductPicture::isReadableImage(const QString &path)
{
    // canRead() looks at whether the content is of a supported format; it does not decode the
    // whole picture.
    QImageReader reader(path);
    return QFileInfo(path).isFile() && reader.canRead();
}

bool ProductPicture::stage(const QString &sourcePath)
{
    // A refused file leaves an earlier staged picture in place.
    if (!isReadableImage(sourcePath))
        return false;
    // Only the path is kept. The content is read in commit(), so the source file must still exist
    // then.
    m_staged = sourcePath;
    return true;
}

bool ProductPicture::isWritableTarget(const QString &target)
{
    // QSaveFile writes through a link to wherever it points: a link, or anything but a plain
    // file, is refused rather than followed. The folder itself is resolved, the name is not.
    const QFileInfo info(target);
    // canonicalFilePath() is empty for a folder that does not exist, and that is refused below.
    // commit() therefore creates the folder before asking when a picture is staged.
    const QString folder = QFileInfo(m_folder).canonicalFilePath();
    if (info.isSymLink() || info.isShortcut() || info.isJunction()) {
        m_error = tr2(QStringLiteral("แฟ้มรูป %1 เป็นทางลัด (link) ไม่ใช่แฟ้มรูป"),
                      QStringLiteral("the picture file %1 is a link, not a picture file"))
                      .arg(info.fileName());
        return false;
    }
    if (info.exists() && !info.isFile()) {
        m_error = tr2(QStringLiteral("%1 ไม่ใช่แฟ้มรูป"), QStringLiteral("%1 is not a picture file")).arg(info.fileName());
        return false;
    }
    // A new file has no canonical path of its own, so its parent folder is compared; an existing
    // file is also compared by its resolved location.
    if (folder.isEmpty() || QFileInfo(info.absolutePath()).canonicalFilePath() != folder ||
        (info.exists() && QFileInfo(info.canonicalFilePath()).absolutePath() != folder)) {
        m_error = tr2(QStringLiteral("แฟ้มรูป %1 ไม่อยู่ในโฟลเดอร์รูปสินค้า"),
                      QStringLiteral("the picture file %1 is not inside the picture folder"))
                      .arg(info.fileName());
        return false;
    }
    return true;
}

bool ProductPicture::commit(const QString &oldCode, const QString &newCode)
{
    m_error.clear();
    const QString target = fileFor(newCode);
    // A staged picture takes precedence over the renaming further down, which is reached only when
    // nothing is staged.
    if (!m_staged.isEmpty()) {
        if (target.isEmpty()) {
            m_error = tr2(QStringLiteral("ชื่อแฟ้มรูปไม่ถูกต้อง"), QStringLiteral("bad file name"));
            return false;
        }
        QFile in(m_staged);
        // Has to come before isWritableTarget(), which refuses a missing folder.
        QDir().mkpath(m_folder);
        if (!isWritableTarget(target))
            return false;
        QSaveFile out(target);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
            // The source is opened first, so an open source means that the target caused the
            // failure.
            m_error = in.isOpen() ? out.errorString() : in.errorString();
            return false;
        }
        // Written beside the old file and swapped in only when complete.
        if (out.write(in.readAll()) < 0 || !out.commit()) {
            m_error = out.errorString();
            return false;
        }
        // Cleared only after success: after a failure the picture stays staged and commit() can be
        // called again.
        m_staged.clear();
        return true;
    }
    // Nothing to rename when the code is unchanged or the product is new and had no code before.
    if (oldCode == newCode || oldCode.isEmpty())
        return true;
    const QString old = fileFor(oldCode);
    // A product without a picture is not an error.
    if (old.isEmpty() || !QFileInfo::exists(old))
        return true;
    if (target.isEmpty()) {
        m_error = tr2(QStringLiteral("ชื่อแฟ้มรูปไม่ถูกต้อง"), QStringLiteral("bad file name"));
        return false;
    }
    if (!isWritableTarget(target))
        return false;
    // QFile::rename() does not overwrite an existing file, so the one at the new name has to go
    // first.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        m_error = QStringLiteral("cannot replace ") + target;
        return false;
    }
    if (!QFile::rename(old, target)) {
        m_error = QStringLiteral("cannot rename ") + old;
        return false;
    }
    return true;
}
