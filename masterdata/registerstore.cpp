/*
 * Describes the customer, supplier and staff registers as data, then runs one set of SQL writes
 * for whichever description it is given. Each spec is built on first use from small helpers that
 * fill in one field at a time, and a RegisterStore keeps a reference to it. save and remove take
 * table and column names from the spec, bind the values, and leave the database's text in m_error
 * when a write fails. The credit-term lists are chosen by register name and interface language,
 * apart from the store.
 */
#include "masterdata/registerstore.h"

#include "core/columnsql.h"
#include "core/money.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <optional>

// Walks the fields in order and ignores case, so "CUST_NO" finds cust_no. The pointer refers into
// this spec's own list: it stays valid while that list is unchanged, and callers must handle
// nullptr for an unknown column.
const RegisterField *RegisterSpec::field(const QString &column) const
{
    for (const RegisterField &f : fields)
        if (f.column.compare(column, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

namespace
{

// Starts from the defaults of RegisterField: an ordinary text line that is shown and not always
// editable. The wrappers below change one of those settings each. A field with an empty label,
// such as cust_add2, is still a field of its own.
RegisterField line(const QString &c, const QString &th, const QString &en, int max, const QString &hth = {},
                   const QString &hen = {})
{
    RegisterField f;
    f.column = c;
    f.thai = th;
    f.english = en;
    f.maxLength = max;
    f.hintThai = hth;
    f.hintEnglish = hen;
    return f;
}

// Takes the field by value and returns the changed copy, as always and hidden do, so the calls
// nest: hidden(kind(line(...), Number)) sets both properties on one field.
RegisterField kind(RegisterField f, RegisterField::Kind k)
{
    f.kind = k;
    return f;
}

RegisterField always(RegisterField f)
{
    f.alwaysEditable = true;
    return f;
}

RegisterField hidden(RegisterField f)
{
    f.hidden = true;
    return f;
}

// A customer or supplier card: keyed by cust_no, with a credit term and a discount percent.
RegisterSpec partySpec(const QString &registerName, const QString &table)
{
    RegisterSpec r;
    r.registerName = registerName;
    r.table = table;
    r.keyColumn = QStringLiteral("cust_no");
    r.nameColumn = QStringLiteral("cust_name");
    r.numberColumns = QStringList{"cust_disc"};
    // The discount is in both lists on purpose: save first turns an empty box into "0" and then
    // parses the number columns, so a discount left empty is stored as zero.
    r.emptyAsZero = QStringList{"cust_disc"};
    r.hasCreditTerm = true;
    return r;
}

// The fields both cards begin with, in their Enter order: code, tax ID, branch, name, address, phones.
QList<RegisterField> partyFields(const QString &codeThai, const QString &codeEnglish, const QString &nameThai)
{
    // customer and supplier append their own fields after these, so a field added here moves to
    // both cards. It is written to the database only when its column is also in each card's
    // saveColumns.
    return {
        line("cust_no", codeThai, codeEnglish, 8, "( ไม่เกิน 8 หลัก )", "(Max 8 Digits)"),
        always(line("cust_card", "เลขประจำตัวผู้เสียภาษี", "Tax ID.", 13, "( 13 หลัก )", "(Max 13 Digits)")),
        always(line("cust_attn", "สำนักงาน / สาขา", "Branch", 40, "สนง.ใหญ่ หรือ สาขาที่ __", "Head Office or Branch No.")),
        line("cust_name", nameThai, "Name", 80),
        line("cust_add1", "ที่อยู่", "Address", 80),
        line("cust_add2", "", "", 80),
        line("cust_add4", "จังหวัด", "Province", 80),
        line("cust_zip", "รหัสไปรษณีย์", "Zip", 5),
        line("cust_tel", "โทร.", "Tel", 25),
        line("cust_fax", "FAX", "Fax", 25),
    };
}

} // namespace

namespace RegisterSpecs
{

const RegisterSpec &customer()
{
    // The lambda runs once, on the first call, and the object then lives until the program ends.
    // RegisterStore keeps only a reference to its spec, so it depends on that lifetime.
    static const RegisterSpec s = [] {
        RegisterSpec r = partySpec(QStringLiteral("customer"), QStringLiteral("customer"));
        r.fields = partyFields("รหัสลูกค้า", "Customer No.", "ชื่อลูกค้า");
        r.fields += {
            line("cust_email", "Email", "Email", 100),
            kind(line("cust_cre", "เครดิต", "Credit", 10), RegisterField::CreditTerm),
            kind(line("cust_disc", "ส่วนลด %", "Discount Percent", 5), RegisterField::Number),
            line("cust_group", "เกรด/กลุ่ม", "Grade", 1),
            kind(line("cust_favorite", "สิ่งที่ชอบ", "Favorite", 8190), RegisterField::Memo),
        };
        // Only columns named here reach the insert and update. A field added above without its
        // column here would be shown but not stored.
        r.saveColumns = QStringList{"cust_no",    "cust_card", "cust_attn", "cust_name",  "cust_add1",
                                    "cust_add2",  "cust_add4", "cust_zip",  "cust_tel",   "cust_fax",
                                    "cust_email", "cust_cre",  "cust_disc", "cust_group", "cust_favorite"};
        // The key column comes first, as the search grid expects.
        r.searchColumns = QStringList{"cust_no", "cust_name", "cust_tel"};
        return r;
    }();
    return s;
}

const RegisterSpec &supplier()
{
    static const RegisterSpec s = [] {
        // The register name and the table differ here: SQL uses "supply", while the credit-term
        // functions compare the register name.
        RegisterSpec r = partySpec(QStringLiteral("supplier"), QStringLiteral("supply"));
        r.fields = partyFields("รหัสผู้ขาย", "Supply No.", "ชื่อผู้ขาย");
        r.fields += {
            kind(line("cust_cre", "เครดิต", "Credit", 10), RegisterField::CreditTerm),
            line("cust_group", "กลุ่ม", "Grade", 3, "( 3 หลัก )", "(1 Degit)"),
            hidden(kind(line("cust_disc", "ส่วนลดรวม %", "Discount Percent", 5), RegisterField::Number)),
        };
        // cust_disc is hidden on this card but still written. The caller must put the loaded
        // discount back into the values given to save; if it is absent, it counts as empty and is
        // stored as zero.
        r.saveColumns =
            QStringList{"cust_no",  "cust_card", "cust_attn", "cust_name", "cust_add1", "cust_add2", "cust_add4",
                        "cust_zip", "cust_tel",  "cust_fax",  "cust_cre",  "cust_disc", "cust_group"};
        r.searchColumns = QStringList{"cust_no", "cust_name"};
        return r;
    }();
    return s;
}

const RegisterSpec &staff()
{
    static const RegisterSpec s = [] {
        RegisterSpec r;
        r.registerName = QStringLiteral("staff");
        r.table = QStringLiteral("sale");
        r.keyColumn = QStringLiteral("sale_no");
        r.nameColumn = QStringLiteral("sale_name");
        r.fields = {
            line("sale_no", "รหัสพนักงาน", "Sales No.", 8, "( ไม่เกิน 8 หลัก )", "(Max 8 Digit)"),
            line("sale_name", "ชื่อพนักงาน", "Name", 80),
            line("sale_add1", "ที่อยู่", "Address", 80),
            line("sale_add2", "", "", 80),
            line("sale_add4", "จังหวัด", "Province", 80),
            line("sale_zip", "รหัสไปรษณีย์", "Zip", 5),
            line("sale_tel", "โทร.", "Tel", 25),
            line("div_no", "รหัสแผนก", "Division", 3, "( ไม่เกิน 3 หลัก )", "(Max 3 Degit)"),
            kind(line("salary", "เงินเดือน", "Salary", 15), RegisterField::Number),
            kind(line("sale_com", "อัตราคอมมิสชั่น %", "Commission %", 5), RegisterField::Number),
        };
        // The order differs from the fields, with div_no last. That does no harm, because save
        // binds each value by its column name and not by position.
        r.saveColumns = QStringList{"sale_no",  "sale_name", "sale_add1", "sale_add2", "sale_add4",
                                    "sale_zip", "sale_tel",  "salary",    "sale_com",  "div_no"};
        // These columns have no emptyAsZero entry, so an empty salary or commission goes to
        // Money::parse as empty text, unlike the discount on the party cards.
        r.numberColumns = QStringList{"salary", "sale_com"};
        r.searchColumns = QStringList{"sale_no", "sale_name"};
        return r;
    }();
    return s;
}

} // namespace RegisterSpecs

namespace CreditTerms
{

namespace
{
const QStringList &thaiCustomer()
{
    static const QStringList l{"สด",     "1 ว.",   "3 ว.",   "7 ว.",   "15 ว.",  "30 ว.",  "45 ว.",  "60 ว.",  "90 ว.",
                               "120 ว.", "150 ว.", "180 ว.", "210 ว.", "240 ว.", "270 ว.", "300 ว.", "330 ว.", "365 ว.",
                               "0 ด.",   "1 ด.",   "2 ด.",   "3 ด.",   "4 ด.",   "5 ด.",   "6 ด."};
    return l;
}
const QStringList &thaiSupplier()
{
    static const QStringList l{"สด",     "3 ว.", "7 ว.", "15 ว.", "30 ว.", "45 ว.", "60 ว.", "90 ว.",
                               "120 ว.", "0 ด.", "1 ด.", "2 ด.",  "3 ด.",  "4 ด.",  "5 ด.",  "6 ด."};
    return l;
}
// Matches the Thai supplier list entry by entry, 16 terms in the same order. A term added to one
// list needs its counterpart at the same place in the other to keep them parallel.
const QStringList &english16()
{
    static const QStringList l{"Cash",   "3 D.", "7 D.", "15 D.", "30 D.", "45 D.", "60 D.", "90 D.",
                               "120 D.", "0 M.", "1 M.", "2 M.",  "3 M.",  "4 M.",  "5 M.",  "6 M."};
    return l;
}
// Longer day terms that offered leaves out of the English customer list but accepted adds.
const QStringList &englishCustomerExtra()
{
    static const QStringList l{"150 D.", "180 D.", "210 D.", "240 D.", "270 D.", "300 D.", "330 D.", "365 D."};
    return l;
}
} // namespace

// English gives both registers the same 16 terms. Otherwise the choice depends on the register
// name: "customer" gets its longer list, and any other name gets the supplier list.
QStringList offered(const QString &registerName, const QString &uiLanguage)
{
    if (uiLanguage == QLatin1String("1"))
        return english16();
    return registerName == QLatin1String("customer") ? thaiCustomer() : thaiSupplier();
}

QStringList accepted(const QString &registerName, const QString &uiLanguage)
{
    QStringList l = offered(registerName, uiLanguage);
    // Appending to l detaches it from the shared static list, so the list that offered returns
    // stays at 16 terms. An English customer may therefore have "150 D.", giving 24 accepted
    // terms, though it is not offered.
    if (uiLanguage == QLatin1String("1") && registerName == QLatin1String("customer"))
        l += englishCustomerExtra();
    return l;
}

// The match is exact, including case, spaces and language: "30 D." passes in English, while "30
// d." or "30D." does not. An empty term is in none of the lists and is refused.
bool isAccepted(const QString &registerName, const QString &uiLanguage, const QString &term)
{
    return accepted(registerName, uiLanguage).contains(term);
}

} // namespace CreditTerms

bool RegisterStore::codeExists(const QString &key) const
{
    // Table and column names cannot be bound parameters, so they are inserted from the spec as
    // text; the key itself is bound.
    Query q(m_db, QStringLiteral(" Select %1 from %2 ").arg(m_spec.keyColumn, m_spec.table) +
                      QStringLiteral(" where %1 =:m_cust_no ").arg(m_spec.keyColumn));
    q.bind(QStringLiteral(":m_cust_no"), key);
    return q.exec() && q.next();
}

// The map is taken by value, so the zeros filled in below do not change the caller's copy.
RegisterStore::Result RegisterStore::save(bool adding, const QString &editedKey, QMap<QString, QString> values)
{
    m_error.clear();
    // This must run before the number check, which would otherwise see the empty text. A column
    // missing from the map counts as empty too.
    for (const QString &c : m_spec.emptyAsZero)
        if (values.value(c).isEmpty())
            values[c] = QStringLiteral("0");
    // All numbers are checked before a transaction starts, so NotANumber leaves the database
    // untouched and the error text empty.
    QMap<QString, QString> numbers;
    for (const QString &c : m_spec.numberColumns) {
        const std::optional<Money> m = Money::parse(values.value(c));
        if (!m)
            return Result::NotANumber;
        // The parsed value, written out by toString(4), is bound in place of the typed text, so
        // the same amount typed in different ways is stored alike.
        numbers[c] = m->toString(4);
    }

    const QStringList &cols = m_spec.saveColumns;
    const QString prefix = QStringLiteral(":");
    // The update also sets the key column, so the old key needs a placeholder of its own. Renaming
    // C001 to C002 binds C002 to :cust_no and C001 to :mEditedKey. All three parts go through one
    // arg call, so a percent sign in one part is not taken for a place marker.
    const QString sql = adding ? ColumnSql::insert(m_spec.table, cols, prefix)
                               : QStringLiteral(" update %1 set %2 where %3 =:mEditedKey")
                                     .arg(m_spec.table, ColumnSql::assignments(cols, prefix), m_spec.keyColumn);

    Transaction t(m_db);
    if (!t.isActive()) {
        m_error = t.errorText();
        return Result::DatabaseError;
    }
    Query q(m_db, sql);
    // Placeholder names are a colon plus the column name and must match the prefix handed to
    // ColumnSql above. Parsed numbers take precedence over the box text.
    for (const QString &c : cols)
        q.bind(QLatin1Char(':') + c, numbers.contains(c) ? numbers.value(c) : values.value(c));
    // Only the update statement contains this placeholder.
    if (!adding)
        q.bind(QStringLiteral(":mEditedKey"), editedKey);
    if (!q.exec()) {
        m_error = q.errorText();
        return Result::DatabaseError;
    }
    // The write counts as done only once the commit succeeds; a failure here is reported from the
    // transaction, not the query.
    if (!t.commit()) {
        m_error = t.errorText();
        return Result::DatabaseError;
    }
    return Result::Ok;
}

bool RegisterStore::remove(const QString &key)
{
    m_error.clear();
    Transaction t(m_db);
    if (!t.isActive()) {
        m_error = t.errorText();
        return false;
    }
    Query q(m_db, QStringLiteral("delete from %1 where %2 =:mCust_No").arg(m_spec.table, m_spec.keyColumn));
    q.bind(QStringLiteral(":mCust_No"), key);
    // Commit is tried only after the delete has run. If the query has no error text, the failure
    // came from the commit, so the transaction's text is used.
    if (!q.exec() || !t.commit()) {
        m_error = q.errorText().isEmpty() ? t.errorText() : q.errorText();
        return false;
    }
    return true;
}

QString RegisterStore::nextCustomerCode(const QSqlDatabase &db)
{
    // The highest code that is a whole number, not the last row of an unordered select (which
    // can propose a code that exists).
    Query q(db);
    // Has to be set before exec. The rows are read once from first to last, so the driver need not
    // keep them for going back.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(" Select cust_no from customer ")))
        return {};
    // Tells "no numeric code found" apart from a highest code of 0: a lone "0" proposes "1", while
    // no numeric code gives an empty string.
    bool any = false;
    qint64 best = 0;
    while (q.next()) {
        const QString code = q.text(0).trimmed();
        // Eighteen digits always fit a qint64, so neither toLongLong nor the final best + 1 can
        // overflow.
        if (code.isEmpty() || code.size() > 18)
            continue;
        // Only the ASCII digits 0 to 9 count. Codes with letters, a sign or Thai digits are
        // skipped, not treated as errors.
        bool allDigits = true;
        for (QChar c : code)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                allDigits = false;
        if (!allDigits)
            continue;
        const qint64 v = code.toLongLong();
        if (!any || v > best)
            best = v;
        any = true;
    }
    // Leading zeros are not kept: the codes "0012", "A7" and "9" have a highest value of 12 and
    // give "13".
    return any ? QString::number(best + 1) : QString();
}
