/*
 * Moves the office's texts between the settings row and an OfficeSettingsValues. Loading goes
 * through SettingsRow, while saving updates kelvosys directly. A save checks everything before it
 * touches the database: first that there is a name, then the lengths, then control characters. The
 * first check that fails decides both the result and the message.
 */
#include "core/officesettings.h"

#include "core/lang.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/systemsettings.h"
#include "core/valuetext.h"
#include "platform/db/query.h"

bool OfficeSettings::load(const QSqlDatabase &db, OfficeSettingsValues &v, QString *error)
{
    // When the row cannot be read, v keeps what it held before the call.
    SettingsRow row;
    if (!row.load(db, error))
        return false;
    v.name = row.value(QStringLiteral("OF_NAME"));
    // Taken from BranchCode and not from the row, so a different code stored there does not show
    // after a load.
    v.officeCode = BranchCode;
    v.taxId = row.value(QStringLiteral("OF_TAXID"));
    v.address1 = row.value(QStringLiteral("OF_ADD1"));
    v.address2 = row.value(QStringLiteral("OF_ADD2"));
    v.province = row.value(QStringLiteral("OF_ADD4"));
    v.zip = row.value(QStringLiteral("OF_ZIP"));
    v.tel = row.value(QStringLiteral("OF_TEL"));
    v.fax = row.value(QStringLiteral("OF_FAX"));
    v.email = row.value(QStringLiteral("OF_EMAIL"));
    return true;
}

OfficeSettings::SaveResult OfficeSettings::save(const QSqlDatabase &db, const OfficeSettingsValues &v, QString *message)
{
    auto say = [message](const QString &text) {
        if (message)
            *message = text;
    };
    // Only a name without any characters is refused here; a single blank passes, since nothing is
    // trimmed.
    if (v.name.isEmpty()) {
        // In Lao the message is set to an empty text, so a caller has to go by the result and not
        // by the message.
        say(uiLang() == UiLang::Lao ? QString()
                                    : tr2(QStringLiteral("ไม่มีข้อมูลรหัส ... "), QStringLiteral("No Data found... ")));
        return SaveResult::EmptyName;
    }
    // Each entry points into v and carries its limit and its caption in both languages. The order
    // of the entries decides which box is reported when several are wrong.
    const struct {
        const QString *text;
        int limit;
        const char *thai;
        const char *english;
    } boxes[] = {
        {&v.name, NameLength, "ชื่อสถานประกอบการ", "Office Name"},
        {&v.officeCode, 3, "รหัส สนง. / สาขา", "Office No"},
        {&v.taxId, TaxIdLength, "เลขประจำตัวผู้เสียภาษี", "Tax ID."},
        {&v.address1, AddressLength, "ที่อยู่", "Address"},
        {&v.address2, AddressLength, "ต./แขวง  อ./เขต", "Address2"},
        {&v.province, ProvinceLength, "จังหวัด", "Province"},
        {&v.zip, ZipLength, "รหัสไปรษณีย์", "Zip"},
        {&v.tel, TelLength, "โทร.", "Tel"},
        {&v.fax, FaxLength, "แฟกซ์", "Fax"},
        {&v.email, EmailLength, "E-Mail", "Email"},
    };
    // size() counts UTF-16 units, so Thai vowel signs and tone marks count one each: "ที่" is 3. A
    // text of exactly the limit passes: a zip of 5 is accepted, one of 6 gives "Zip is longer than
    // 5 characters".
    for (const auto &b : boxes)
        if (b.text->size() > b.limit) {
            say(tr2(QStringLiteral("%1 ยาวเกิน %2 ตัวอักษร"), QStringLiteral("%1 is longer than %2 characters"))
                    .arg(tr2(QString::fromUtf8(b.thai), QString::fromUtf8(b.english)))
                    .arg(b.limit));
            return SaveResult::TooLong;
        }
    // The texts print on every document; a NUL is stored by SQLite but refused by PostgreSQL.
    for (const auto &b : boxes)
        if (ValueText::hasControl(*b.text)) {
            say(tr2(QString::fromUtf8(b.thai), QString::fromUtf8(b.english)) + QStringLiteral(": ") +
                SystemSettings::controlRefusal());
            return SaveResult::BadCharacter;
        }
    // The office code fills two columns, OF_NO and OF_BRANCH, through a placeholder for each.
    Query q(db, QStringLiteral(" update kelvosys set OF_NAME = :pof_name, OF_NO = :pof_no, OF_BRANCH = :pof_branch,"
                               " OF_TAXID = :pof_taxid, OF_ADD1 = :pof_add1, OF_ADD2 = :pof_add2, OF_ADD4 = :pof_add4,"
                               " OF_ZIP = :pof_zip, OF_TEL = :pof_tel, OF_FAX = :pof_fax, OF_EMAIL = :pof_email"
                               " where OF_ID = 1 "));
    q.bind(QStringLiteral(":pof_name"), v.name)
        .bind(QStringLiteral(":pof_no"), v.officeCode)
        .bind(QStringLiteral(":pof_branch"), v.officeCode)
        .bind(QStringLiteral(":pof_taxid"), v.taxId)
        .bind(QStringLiteral(":pof_add1"), v.address1)
        .bind(QStringLiteral(":pof_add2"), v.address2)
        .bind(QStringLiteral(":pof_add4"), v.province)
        .bind(QStringLiteral(":pof_zip"), v.zip)
        .bind(QStringLiteral(":pof_tel"), v.tel)
        .bind(QStringLiteral(":pof_fax"), v.fax)
        .bind(QStringLiteral(":pof_email"), v.email);
    // One statement: it changes the whole row or nothing.
    if (!q.exec() || q.raw().numRowsAffected() != 1) {
        // Also reached when the statement ran without an error but no row has OF_ID 1, because
        // then no row was changed.
        say(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}
