#include "core/csvexport.h"

#include "core/lang.h"
#include "core/numbertext.h"
#include "core/prompt.h"
#include "core/sharedvars.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QSaveFile>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStringList>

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

// Every value in single quotes; a quote inside is doubled so the value comes back whole.
QString quoted(const QString &value)
{
    QString v = value;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

bool save(const QString &path, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    // QSaveFile writes beside the target and renames at commit: a failed save leaves an
    // existing file as it was.
    QSaveFile file(path);
    bool ok = !path.isEmpty() && file.open(QIODevice::WriteOnly);
    if (ok) {
        const QByteArray bytes = EncodeCp874(text);
        ok = file.write(bytes) == bytes.size();
    }
    ok = ok && file.commit();
    if (!ok) {
        if (file.isOpen())
            file.cancelWriting();
        Prompt::current().warn(thaiMessages() ? QStringLiteral("ไม่สามารถดำเนิการได้...")
                                              : QStringLiteral(" File not save..."));
        return false;
    }
    Prompt::current().inform(thaiMessages() ? QStringLiteral("บันทึกลงแฟ้ม  ") + path + QStringLiteral(" สำเร็จ...")
                                            : QStringLiteral("Save  ") + path + QStringLiteral(" OK..."));
    return true;
}

} // namespace

QByteArray EncodeCp874(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            out += char(c);
        } else if (c >= 0x0E01 && c <= 0x0E3A) {
            out += char(0xA1 + (c - 0x0E01));
        } else if (c >= 0x0E3F && c <= 0x0E5B) {
            out += char(0xDF + (c - 0x0E3F));
        } else {
            switch (c) {
            case 0x00A0:
                out += char(0xA0);
                break;
            case 0x20AC:
                out += char(0x80);
                break;
            case 0x2026:
                out += char(0x85);
                break;
            case 0x2018:
                out += char(0x91);
                break;
            case 0x2019:
                out += char(0x92);
                break;
            case 0x201C:
                out += char(0x93);
                break;
            case 0x201D:
                out += char(0x94);
                break;
            case 0x2022:
                out += char(0x95);
                break;
            case 0x2013:
                out += char(0x96);
                break;
            case 0x2014:
                out += char(0x97);
                break;
            default:
                out += '?';
                break; // as the code page conversion does for characters it lacks
            }
        }
    }
    return out;
}

bool ExportDataSetToCsv(const QString &path, QSqlQuery &query)
{
    if (!query.isActive() || !query.isSelect() || !query.first()) {
        showNoData();
        return false;
    }
    const QSqlRecord record = query.record();
    QStringList lines;
    QStringList cells;
    for (int i = 0; i < record.count(); ++i)
        cells << quoted(record.fieldName(i));
    lines << cells.join(u',');
    QList<QMetaType> types;
    for (int i = 0; i < record.count(); ++i)
        types << record.field(i).metaType();
    do {
        cells.clear();
        for (int i = 0; i < record.count(); ++i)
            cells << quoted(cellText(query.value(i), types.at(i)));
        lines << cells.join(u',');
    } while (query.next());
    return save(path, lines);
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
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < columns; ++c) {
        const bool fromRecord = sqlModel && c < record.count();
        cells << quoted(fromRecord ? record.fieldName(c) : model.headerData(c, Qt::Horizontal).toString());
        types << (fromRecord ? record.field(c).metaType() : QMetaType());
    }
    lines << cells.join(u',');
    for (int r = 0; r < rows; ++r) {
        cells.clear();
        for (int c = 0; c < columns; ++c)
            cells << quoted(cellText(model.data(model.index(r, c), Qt::EditRole), types.at(c)));
        lines << cells.join(u',');
    }
    return save(path, lines);
}

QString CsvExportPath(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
        fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(u':') || fileName.contains(QChar(0)))
        return {};
    return QDir(QDir(AppFolder).filePath(QStringLiteral("CSV"))).filePath(fileName);
}
