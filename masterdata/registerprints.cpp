/*
 * Builds three one-band reports on A4 pages and shows them in a preview. The envelope reads its
 * addressee from the database by key, while the member card and the code barcode print from a row
 * the caller already holds. Texts pass through one lookup that turns a missing value into an empty
 * string, so a failed query gives blank labels rather than an error. Each builder hands its report
 * to the caller, and the preview functions build, show and drop it in one statement.
 */
#include "masterdata/registerprints.h"

#include "core/lang.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"

namespace RegisterPrints
{

namespace
{

// Takes the first row the table returns and reads it anew for each report, so changed settings
// show on the next print. A failed query and an empty table both give an empty record.
QSqlRecord settingsRecord(const QSqlDatabase &db)
{
    Query q(db);
    if (q.exec(QStringLiteral("Select * from kelvosys")) && q.next())
        return q.raw().record();
    return {};
}

// QSqlRecord finds names without regard to case, which lets the callers mix CUST_NAME and
// cust_add1. An unknown column, a NULL or an empty record all come out as an empty string.
QString field(const QSqlRecord &r, const QString &name)
{
    return r.value(name).toString();
}

PageSetup a4Portrait()
{
    PageSetup p = PageSetup::millimetres(210, 297, QStringLiteral("A4"));
    p.margins(10, 10, 10, 10);
    return p;
}

} // namespace

QString officeAddressLine(const QSqlRecord &settings)
{
    QString out;
    // Trimming only decides whether a part counts as blank; the part itself is added as stored.
    // The space goes in front of every part but the first one kept, so "12 Main", "", "Bangkok",
    // "10110" gives "12 Main Bangkok 10110" without a double gap.
    for (const char *c : {"Of_Add1", "Of_Add2", "Of_Add4", "Of_Zip"}) {
        const QString v = field(settings, QLatin1String(c));
        if (v.trimmed().isEmpty())
            continue;
        out += out.isEmpty() ? v : QStringLiteral(" ") + v;
    }
    return out;
}

std::unique_ptr<ReportForm> envelope(const QSqlDatabase &db, const QString &registerName, const QString &key)
{
    const bool customer = registerName == QLatin1String("customer");
    const bool staff = registerName == QLatin1String("staff");
    // Any name other than customer or staff falls through to the supply table. All three
    // statements use the same placeholder, so the single bind below serves whichever is chosen.
    const QString sql = customer ? QStringLiteral("Select * from customer where Cust_No =:mCust_No")
                        : staff  ? QStringLiteral("Select * from sale where sale_no =:mCust_No")
                                 : QStringLiteral("Select * from supply where Cust_No =:mCust_No");
    QSqlRecord row;
    Query q(db, sql);
    q.bind(QStringLiteral(":mCust_No"), key);
    // When no row is found, row stays empty and the envelope is still built, with the sender and
    // heading but no addressee.
    if (q.exec() && q.next())
        row = q.raw().record();
    const QSqlRecord settings = settingsRecord(db);
    // Supplier columns carry the same cust_ prefix as customer ones; only staff differ, so "add1"
    // becomes sale_add1 for staff and cust_add1 otherwise.
    const QString p = staff ? QStringLiteral("sale_") : QStringLiteral("cust_");

    auto report = std::make_unique<ReportForm>(QStringLiteral("QuickEnven"));
    report->page = a4Portrait();
    ReportBand &band = report->addBand(BandType::Title, QStringLiteral("TitleBand1"), 84.1);
    const ReportFont sans10(QStringLiteral("Microsoft Sans Serif"), 10);
    const ReportFont sans8(QStringLiteral("Microsoft Sans Serif"), 8);
    const ReportFont sans12(QStringLiteral("Microsoft Sans Serif"), 12);
    const ReportFont heading(QStringLiteral("MS Sans Serif"), 14, true, true);
    band.addLabel(QStringLiteral("OfficeName"), QRectF(6.9, 4.2, 178.6, 4.5), field(settings, "Of_Name").trimmed(),
                  sans10);
    band.addLabel(QStringLiteral("OfficeAddress"), QRectF(6.9, 9.5, 184.9, 3.7), officeAddressLine(settings), sans8);
    // The language is read while the report is being built, so switching it later does not alter a
    // finished report.
    band.addLabel(QStringLiteral("Heading"), QRectF(customer ? 26.5 : 33.9, 18.8, 40, 7.1),
                  UiIsEnglish() ? QStringLiteral("TO") : QStringLiteral("กรุณาส่ง"), heading)
        .setAutoSize();
    // Both layouts set the address 14.8 mm to the right of the heading: 26.5 to 41.3 for
    // customers, 33.9 to 48.7 for the others. Move the heading and these together.
    const double left = customer ? 41.3 : 48.7;
    const double lastLeft = customer ? 41.0 : 48.4;
    // One top per line: name, address 1, address 2, province. The customer lines sit slightly
    // higher because a telephone line follows them at 71.2, ending at 77.8 within the 84.1 band.
    const QList<double> tops = customer ? QList<double>{31.0, 40.7, 50.8, 60.9} : QList<double>{32.3, 42.1, 52.1, 62.2};
    const QString name = field(row, staff ? QStringLiteral("SALE_NAME") : QStringLiteral("CUST_NAME"));
    band.addLabel(QStringLiteral("Name"), QRectF(left, tops[0], 142.1, 6.6), name, sans12).setWordWrap();
    band.addLabel(QStringLiteral("Address1"), QRectF(left, tops[1], 142.3, 6.6), field(row, p + "add1"), sans12)
        .setWordWrap();
    band.addLabel(QStringLiteral("Address2"), QRectF(left, tops[2], 142.3, 6.6), field(row, p + "add2"), sans12)
        .setWordWrap();
    band.addLabel(QStringLiteral("Province"), QRectF(lastLeft, tops[3], 142.6, 6.6),
                  field(row, p + "add4") + QStringLiteral(" ") + field(row, p + "zip"), sans12)
        .setWordWrap();
    if (customer) {
        const QString tel = field(row, QStringLiteral("cust_tel"));
        // The caption is joined to the number in one label, so a customer without a number gets
        // neither.
        band.addLabel(QStringLiteral("Tel"), QRectF(41.0, 71.2, 142.6, 6.6),
                      tel.isEmpty() ? QString() : QStringLiteral("โทร. ") + tel, sans12)
            .setWordWrap();
    }
    return report;
}

// Only the office name is queried here. The printed number comes from record but the bars from
// code, so the two agree only if the caller passes matching values.
std::unique_ptr<ReportForm> memberCard(const QSqlDatabase &db, const QSqlRecord &record, const QString &code)
{
    const QString office = field(settingsRecord(db), QStringLiteral("OF_NAME"));
    auto report = std::make_unique<ReportForm>(QStringLiteral("QuickCard1"));
    report->page = a4Portrait();
    ReportBand &b = report->addBand(BandType::Title, QStringLiteral("QRBand1"), 69.1);
    const QString f = QStringLiteral("EucrosiaUPC");
    b.addBox(QStringLiteral("FrontFrame"), QRectF(10.1, 10.3, 79.9, 50.0));
    b.addLabel(QStringLiteral("OfficeFront"), QRectF(10.8, 11.4, 78.1, 7.1), office, ReportFont(f, 16, true),
               Qt::AlignHCenter);
    b.addLabel(QStringLiteral("CodeCaption"), QRectF(13.0, 27.5, 6.1, 6.3), QStringLiteral("รหัส"), ReportFont(f, 14));
    b.addLabel(QStringLiteral("Code"), QRectF(23.0, 27.5, 35.2, 6.3), field(record, "CUST_NO"), ReportFont(f, 14));
    b.addLabel(QStringLiteral("NameCaption"), QRectF(12.7, 35.2, 4.2, 6.3), QStringLiteral("ชื่อ"), ReportFont(f, 14));
    b.addLabel(QStringLiteral("Name"), QRectF(19.1, 35.2, 67.7, 6.3), field(record, "CUST_NAME"), ReportFont(f, 14));
    b.addLabel(QStringLiteral("CardCaption"), QRectF(12.7, 42.3, 30.7, 6.3), QStringLiteral("เลขประจำตัวประชาชน"),
               ReportFont(f, 14));
    b.addLabel(QStringLiteral("Card"), QRectF(45.0, 42.3, 41.5, 6.3), field(record, "CUST_CARD"), ReportFont(f, 14));
    b.addPicture(QStringLiteral("Photo"), QRectF(68.3, 19.8, 16.1, 22.2));
    // Issue and expiry dates: no statement of the register keeps them, so the boxes print empty.
    b.addLabel(QStringLiteral("IssueDate"), QRectF(11.6, 50.5, 37.0, 7.7), QStringLiteral("วันออกบัตร"),
               ReportFont(f, 12))
        .setFrame(ItemFrame::all());
    b.addLabel(QStringLiteral("ExpiryDate"), QRectF(49.5, 50.5, 38.9, 7.7), QStringLiteral("บัตรหมดอายุ"),
               ReportFont(f, 12))
        .setFrame(ItemFrame::all());
    // The front frame starts at 10.1 and is 79.9 wide, so it ends at 90.0 where this one begins:
    // both sides share an edge and have the same top and height.
    b.addBox(QStringLiteral("BackFrame"), QRectF(90.0, 10.3, 79.9, 50.0));
    b.addLabel(QStringLiteral("OfficeBack"), QRectF(90.8, 11.4, 78.1, 7.1), office, ReportFont(f, 16, true),
               Qt::AlignHCenter);
    b.addHorLine(QStringLiteral("Sign1"), QRectF(101.1, 32.3, 21.4, 0.4)).setPen(0.2, Qt::DotLine);
    b.addHorLine(QStringLiteral("Sign2"), QRectF(136.8, 32.3, 21.4, 0.4)).setPen(0.2, Qt::DotLine);
    b.addLabel(QStringLiteral("Approver"), QRectF(104.5, 34.9, 15.6, 6.3), QStringLiteral("ผู้อนุมัติ"),
               ReportFont(f, 10, true), Qt::AlignHCenter);
    b.addLabel(QStringLiteral("Holder"), QRectF(140.2, 34.9, 15.6, 6.3), QStringLiteral("เจ้าของบัตร"),
               ReportFont(f, 10, true), Qt::AlignHCenter);
    b.addLabel(QStringLiteral("Notice"), QRectF(91.3, 41.8, 77.3, 4.5), QStringLiteral("โปรดนำบัตรนี้มาแสดงทุกครั้งที่ใช้งาน"),
               ReportFont(f, 10, true), Qt::AlignHCenter);
    b.addBarcode(QStringLiteral("Barcode"), QRectF(93.4, 49.7, 72.8, 8.7), barcode::Symbology::Code39, {}, false)
        .setText(code);
    return report;
}

std::unique_ptr<ReportForm> codeBarcode(const QSqlDatabase &, const QSqlRecord &record, const QString &code)
{
    auto report = std::make_unique<ReportForm>(QStringLiteral("QuickBarcode"));
    report->page = a4Portrait();
    ReportBand &b = report->addBand(BandType::Title, QStringLiteral("QRBand2"), 69.1);
    const ReportFont f(QStringLiteral("EucrosiaUPC"), 14);
    b.addLabel(QStringLiteral("CodeCaption"), QRectF(16.7, 1.3, 9, 6.3), QStringLiteral("รหัส"), f);
    b.addLabel(QStringLiteral("Code"), QRectF(26.7, 1.3, 35.2, 6.3), field(record, "CUST_NO"), f);
    b.addLabel(QStringLiteral("TelCaption"), QRectF(50.0, 1.6, 7, 6.3), QStringLiteral("โทร."), f);
    b.addLabel(QStringLiteral("Tel"), QRectF(57.1, 1.6, 50.0, 6.3), field(record, "CUST_TEL"), f);
    // The bars run from 7.9 to 16.6, between the code line ending at 7.6 and the name line
    // starting at 16.9; a taller barcode would need the name moved down.
    b.addBarcode(QStringLiteral("Barcode"), QRectF(16.4, 7.9, 72.8, 8.7), barcode::Symbology::Code39, {}, false)
        .setText(code);
    b.addLabel(QStringLiteral("NameCaption"), QRectF(16.4, 16.9, 6, 6.3), QStringLiteral("ชื่อ"), f);
    b.addLabel(QStringLiteral("Name"), QRectF(22.8, 16.9, 67.7, 6.3), field(record, "CUST_NAME"), f);
    return report;
}

void previewEnvelope(const QSqlDatabase &db, const QString &registerName, const QString &key, QWidget *parent)
{
    // The temporary owning the report lives until the end of this statement, so the report is
    // destroyed as soon as preview returns. The other two previews work the same way.
    envelope(db, registerName, key)->preview(parent);
}

void previewMemberCard(const QSqlDatabase &db, const QSqlRecord &record, const QString &code, QWidget *parent)
{
    memberCard(db, record, code)->preview(parent);
}

void previewCodeBarcode(const QSqlDatabase &db, const QSqlRecord &record, const QString &code, QWidget *parent)
{
    codeBarcode(db, record, code)->preview(parent);
}

} // namespace RegisterPrints
