#include "core/csvexport.h"

#include "core/lang.h"
#include "core/numbertext.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "platform/shell/shell.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

// The CP 874 bytes of a text, appended; with doubleQuotes every single quote twice.
static void appendCp874(QByteArray &out, const QString &text, bool doubleQuotes = false);

namespace
{

// The export's messages are Thai only for "0"; every other language value, "2" included, is English.
bool thaiMessages()
{
    return uiLang() == UiLang::Thai;
}

void showNoData()
{
    Prompt::current().inform(thaiMessages() ? QStringLiteral("ไม่มีรายการ...") : QStringLiteral("No Data..."));
}

bool isFloatType(QMetaType t)
{
    return t.id() == QMetaType::Double || t.id() == QMetaType::Float;
}

// Digits, a point and digits again when fraction says so (else optionally), with an optional
// leading sign from signs; as a regular expression's "$" does, one final line feed may follow.
bool isPlainDecimal(const QString &s, QLatin1StringView signs, bool fraction)
{
    qsizetype end = s.size();
    if (end > 0 && s.at(end - 1) == u'\n')
        --end;
    qsizetype i = 0;
    if (i < end && signs.contains(s.at(i)))
        ++i;
    auto digits = [&] {
        const qsizetype from = i;
        while (i < end && s.at(i) >= u'0' && s.at(i) <= u'9')
            ++i;
        return i > from;
    };
    if (!digits())
        return false;
    if (i == end)
        return !fraction;
    if (s.at(i) != u'.')
        return false;
    ++i;
    return digits() && i == end;
}

// Exact numeric text from the driver ("12.5000") in the plain general form a double gives ("12.5"),
// so a file reads the same whichever backend produced it.
QString trimNumericText(const QString &s)
{
    if (!isPlainDecimal(s, QLatin1StringView("-"), true))
        return s;
    QString t = withoutTrailingZeros(s);
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t;
}

QString valueText(const QVariant &v, QMetaType fieldType)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QString:
        return isFloatType(fieldType) ? trimNumericText(v.toString()) : v.toString();
    default:
        return v.toString();
    }
}

bool isNumberType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A text that a spreadsheet would open as a live formula gets a leading apostrophe, so it shows
// as the text it is. Numbers (a numeric value or column, or a plain decimal text such as "-5")
// stay as they are: they are no formula.
QString cellText(const QVariant &v, QMetaType fieldType)
{
    const QString text = valueText(v, fieldType);
    if (text.isEmpty() || isNumberType(v.typeId()) || isNumberType(fieldType.id()))
        return text;
    const QChar first = text.front();
    const bool formula =
        first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
    if (formula && !isPlainDecimal(text, QLatin1StringView("+-"), false))
        return u'\'' + text;
    return text;
}

// Lines are encoded as they are made, so a file of many rows never holds its text twice. Every
// value is in single quotes; a quote inside is doubled so the value comes back whole.
class CsvWriter
{
public:
    void beginLine() { m_first = true; }
    void add(const QString &value)
    {
        if (!m_first)
            m_bytes += ',';
        m_first = false;
        m_bytes += '\'';
        appendCp874(m_bytes, value, true);
        m_bytes += '\'';
    }
    void endLine() { m_bytes += "\r\n"; }
    bool save(const QString &path) const;

private:
    bool m_first = true;
    QByteArray m_bytes;
};

bool CsvWriter::save(const QString &path) const
{
    if (path.isEmpty() || !Shell::writeFile(path, m_bytes)) {
        Prompt::current().warn(thaiMessages() ? QStringLiteral("ไม่สามารถดำเนิการได้...")
                                              : QStringLiteral(" File not save..."));
        return false;
    }
    Prompt::current().inform(thaiMessages() ? QStringLiteral("บันทึกลงแฟ้ม  ") + path + QStringLiteral(" สำเร็จ...")
                                            : QStringLiteral("Save  ") + path + QStringLiteral(" OK..."));
    return true;
}

} // namespace

namespace
{

char cp874(char32_t c)
{
    if (c < 0x80)
        return char(c);
    if (c >= 0x0E01 && c <= 0x0E3A)
        return char(0xA1 + (c - 0x0E01));
    if (c >= 0x0E3F && c <= 0x0E5B)
        return char(0xDF + (c - 0x0E3F));
    switch (c) {
    case 0x00A0:
        return char(0xA0);
    case 0x20AC:
        return char(0x80);
    case 0x2026:
        return char(0x85);
    case 0x2018:
        return char(0x91);
    case 0x2019:
        return char(0x92);
    case 0x201C:
        return char(0x93);
    case 0x201D:
        return char(0x94);
    case 0x2022:
        return char(0x95);
    case 0x2013:
        return char(0x96);
    case 0x2014:
        return char(0x97);
    default:
        return '?'; // as the code page conversion does for characters it lacks
    }
}

} // namespace

static void appendCp874(QByteArray &out, const QString &text, bool doubleQuotes)
{
    // A character outside the basic plane (a surrogate pair) is one character, and one '?'; so is
    // a lone surrogate.
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    // Room for every character twice when quotes are doubled; the bytes kept are cut back below.
    // The capacity grows geometrically, so a file made value by value is not copied every time.
    const qsizetype need = start + (doubleQuotes ? 2 * n : n);
    if (need > out.capacity())
        out.reserve(qMax(need, 2 * out.capacity()));
    out.resize(need);
    char *p = out.data() + start;
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            ++i;
        const char b = QChar::isSurrogate(c) ? '?' : cp874(c);
        *p++ = b;
        if (doubleQuotes && c == u'\'')
            *p++ = b;
    }
    out.resize(p - out.data());
}

QByteArray EncodeCp874(const QString &text)
{
    QByteArray out;
    appendCp874(out, text);
    return out;
}

bool ExportDataSetToCsv(const QString &path, QSqlQuery &query)
{
    if (!query.isActive() || !query.isSelect() || !query.first()) {
        showNoData();
        return false;
    }
    const QSqlRecord record = query.record();
    CsvWriter csv;
    csv.beginLine();
    for (int i = 0; i < record.count(); ++i)
        csv.add(record.fieldName(i));
    csv.endLine();
    QList<QMetaType> types;
    for (int i = 0; i < record.count(); ++i)
        types << record.field(i).metaType();
    do {
        csv.beginLine();
        for (int i = 0; i < record.count(); ++i)
            csv.add(cellText(query.value(i), types.at(i)));
        csv.endLine();
    } while (query.next());
    return csv.save(path);
}

bool ExportDataSetToCsv(const QString &path, QAbstractItemModel &model)
{
    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    const int rows = model.rowCount();
    const int columns = model.columnCount();
    if (rows <= 0) {
        showNoData();
        return false;
    }
    auto *sqlModel = qobject_cast<QSqlQueryModel *>(&model);
    const QSqlRecord record = sqlModel ? sqlModel->record() : QSqlRecord();
    QList<QMetaType> types;
    CsvWriter csv;
    csv.beginLine();
    for (int c = 0; c < columns; ++c) {
        const bool fromRecord = sqlModel && c < record.count();
        csv.add(fromRecord ? record.fieldName(c) : model.headerData(c, Qt::Horizontal).toString());
        types << (fromRecord ? record.field(c).metaType() : QMetaType());
    }
    csv.endLine();
    for (int r = 0; r < rows; ++r) {
        csv.beginLine();
        for (int c = 0; c < columns; ++c)
            csv.add(cellText(model.data(model.index(r, c), Qt::EditRole), types.at(c)));
        csv.endLine();
    }
    return csv.save(path);
}

QString CsvExportPath(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
        fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(u':') || fileName.contains(QChar(0)))
        return {};
    return QDir(QDir(AppFolder).filePath(QStringLiteral("CSV"))).filePath(fileName);
}
