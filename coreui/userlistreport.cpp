/*
 * Builds the printable user list: each user becomes one row of keyed values in a memory data set,
 * and three bands lay the page out over it. The detail band finds its values by the keys the rows
 * were filled under ("per_no", "name", "usrname", "ac1" and on), so a key changed in one place
 * must change in the other. The column header repeats the detail band's left edges and widths,
 * which keeps the captions above their values.
 */
#include "coreui/userlistreport.h"

#include "core/lang.h"
#include "platform/report/dataset.h"

#include <QVariantMap>

namespace
{
// The rights start where the login name ends (63 + 27). Thirty columns of 3.3 take 99, so the last
// one ends at 189, inside the 190 an A4 page leaves between its margins.
constexpr double kRightsLeft = 90;
constexpr double kRightWidth = 3.3;
} // namespace

std::unique_ptr<ReportForm> makeUserListReport(const QList<UserRow> &rows)
{
    auto data = std::make_shared<MemoryDataSet>();
    for (const UserRow &r : rows) {
        QVariantMap m;
        m.insert(QStringLiteral("per_no"), r.perNo);
        m.insert(QStringLiteral("name"), r.name);
        m.insert(QStringLiteral("usrname"), r.usrname);
        // Rights are counted from 1, both in r.right() and in the key, so the loop runs up to and
        // including Count.
        for (int n = 1; n <= MenuRights::Count; ++n)
            m.insert(QStringLiteral("ac%1").arg(n), QString::number(r.right(n)));
        data->append(m);
    }

    auto report = std::make_unique<ReportForm>(QStringLiteral("QuickRep1"));
    report->page = PageSetup::a4().margins(10, 10, 10, 10);
    const ReportFont titleFont(QStringLiteral("CordiaUPC"), 18, true);
    const ReportFont font(QStringLiteral("CordiaUPC"), 12);
    const ReportFont small(QStringLiteral("CordiaUPC"), 9);

    ReportBand &title = report->addBand(BandType::Title, QStringLiteral("TitleBand1"), 12);
    title.addLabel(QStringLiteral("QRLabelTitle"), QRectF(0, 0, 190, 10),
                   tr2(QStringLiteral("รายชื่อและสิทธิเข้าใช้งานเมนูต่าง ๆ"), QStringLiteral("Name Password and Primission")),
                   titleFont, Qt::AlignHCenter);

    ReportBand &header = report->addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 7);
    header.addLabel(QStringLiteral("QRLabelPerNo"), QRectF(0, 0, 18, 6),
                    tr2(QStringLiteral("รหัส"), QStringLiteral("No.")), font);
    header.addLabel(QStringLiteral("QRLabelName"), QRectF(18, 0, 45, 6),
                    tr2(QStringLiteral("ชื่อ"), QStringLiteral("Name")), font);
    header.addLabel(QStringLiteral("QRLabelUser"), QRectF(63, 0, 27, 6), QStringLiteral("User Name"), font);
    // The rights are headed by their numbers. The offset counts from zero: right 1 stands at 90,
    // right 2 at 93.3. The detail loop below must use the same sum.
    for (int n = 1; n <= MenuRights::Count; ++n)
        header.addLabel(QStringLiteral("QRLabelAc%1").arg(n),
                        QRectF(kRightsLeft + (n - 1) * kRightWidth, 0, kRightWidth, 6), QString::number(n), small,
                        Qt::AlignHCenter);
    header.addHorLine(QStringLiteral("QRShapeHeader"), QRectF(0, 6, 190, 1));

    ReportBand &detail = report->addBand(BandType::Detail, QStringLiteral("DetailBand1"), 6);
    detail.addField(QStringLiteral("QRDBTextPerNo"), QRectF(0, 0, 18, 6), QStringLiteral("per_no"), {}, font);
    detail.addField(QStringLiteral("QRDBTextName"), QRectF(18, 0, 45, 6), QStringLiteral("name"), {}, font);
    detail.addField(QStringLiteral("QRDBTextUser"), QRectF(63, 0, 27, 6), QStringLiteral("usrname"), {}, font);
    for (int n = 1; n <= MenuRights::Count; ++n)
        detail.addField(QStringLiteral("QRDBTextAc%1").arg(n),
                        QRectF(kRightsLeft + (n - 1) * kRightWidth, 0, kRightWidth, 6), QStringLiteral("ac%1").arg(n),
                        {}, small, Qt::AlignHCenter);

    report->setDataSet(std::shared_ptr<const ReportDataSet>(data));
    return report;
}
