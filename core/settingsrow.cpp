/*
 * Reads the first row of kelvosys into a text map and serves later lookups from that map, without
 * going back to the database. Before a successful load, or after a failed one, lookups give empty
 * text and 0. A fixed choice of columns can then be pushed into the program-wide variables.
 */
#include "core/settingsrow.h"

#include "core/sharedvars.h"
#include "platform/db/query.h"

#include <QSqlRecord>

bool SettingsRow::load(const QSqlDatabase &db, QString *error)
{
    // Emptied first, so that a failed reload leaves nothing of the earlier row behind.
    m_values.clear();
    m_loaded = false;
    Query q(db);
    if (!q.exec(QStringLiteral(" select * from kelvosys "))) {
        if (error)
            *error = q.errorText();
        return false;
    }
    if (!q.next()) {
        if (error)
            *error = QStringLiteral("kelvosys has no row");
        return false;
    }
    const QSqlRecord rec = q.raw().record();
    for (int i = 0; i < rec.count(); ++i) {
        const QVariant v = q.value(i);
        // NULL and empty text become the same here.
        m_values.insert(rec.fieldName(i).toUpper(), v.isNull() ? QString() : v.toString());
    }
    m_loaded = true;
    return true;
}

double SettingsRow::number(const QString &column) const
{
    bool ok = false;
    // The decimal sign is a point whatever the system locale: "12.5" gives 12.5, "12,5" gives 0.
    const double d = value(column).trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

void SettingsRow::copyToSharedVariables() const
{
    OfficeTaxId = value(QStringLiteral("OF_TAXID"));
    OfficeName = value(QStringLiteral("OF_NAME"));
    OfficeAddress1 = value(QStringLiteral("OF_ADD1"));
    OfficeAddress2 = value(QStringLiteral("OF_ADD2"));
    OfficeAddress4 = value(QStringLiteral("OF_ADD4"));
    OfficeZip = value(QStringLiteral("OF_ZIP"));
    OfficeTel = value(QStringLiteral("OF_TEL"));
    OfficeFax = value(QStringLiteral("OF_FAX"));
    OfficeEmail = value(QStringLiteral("OF_EMAIL"));
    UiLanguage = value(QStringLiteral("LANGQUE"));
    StockSource = value(QStringLiteral("FG_STOCK"));
    ChequeTop = number(QStringLiteral("PRN_C_TOP"));
    ChequeLeft = number(QStringLiteral("PRN_C_LEFT"));
    HaveVat = value(QStringLiteral("HAVE_VAT"));
    VatType = value(QStringLiteral("TYPE_VAT"));
    SkinRent = value(QStringLiteral("SKIN_RENT"));
}
