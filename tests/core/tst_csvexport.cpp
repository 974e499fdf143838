// CSV export of real result sets, on SQLite and PostgreSQL.

#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/db/query.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QFile>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// A general model (not a query's): one row, header texts and an edit-role amount.
class OneRowModel : public QAbstractTableModel
{
public:
    // A valid parent means a cell, and cells of a table have no children, hence 0 rows and
    // columns.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // The amount is a number, not a text, so the export has to format it itself; encoding
        // expects '1234.5' without a thousands separator.
        return index.column() == 0 ? QVariant(QStringLiteral("B7")) : QVariant(1234.5);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only the horizontal display role has a text, so an export of this model can get its
        // column names from nowhere else.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? QStringLiteral("CODE") : QStringLiteral("AMOUNT");
    }
};

// The marker text keeps a file that does not exist apart from one that is empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Puts a file in place before an export, so that a test can tell whether it was replaced or left
// alone.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Reads the file back the way a spreadsheet does with ' as the text qualifier.
QList<QStringList> readBack(const QByteArray &bytes)
{
    const QString text = QString::fromLatin1(bytes); // enough for the ASCII probes used here
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool inQuotes = false;
    // One pass with a single state, inside or outside quotes. Commas and line ends only separate
    // cells while outside.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            // Two quotes in a row inside a cell stand for one, so 'it''s' reads as it's. The extra
            // step skips the second, which would otherwise end the cell.
            if (c == u'\'' && i + 1 < text.size() && text[i + 1] == u'\'') {
                cell += u'\'';
                ++i;
            } else if (c == u'\'') {
                inQuotes = false;
            } else {
                cell += c;
            }
        } else if (c == u'\'') {
            inQuotes = true;
        } else if (c == u',') {
            row << cell;
            // Cleared at once so that the next cell starts empty; two commas in a row give an
            // empty cell.
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // Only a CR LF outside quotes ends a row. The one inside Odd is taken by the branch
            // above and stays part of the cell.
            row << cell;
            cell.clear();
            rows << row;
            row.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    // A last row without CR LF is not returned, so the row counts in the tests also prove that the
    // file ends with a line end.
    return rows;
}

// Holds everything that could break a row apart: the text qualifier, a comma, double quotes and a
// line end.
const QString Odd = QStringLiteral("it's, \"x\"\r\nline 2");

// Returns false instead of checking by itself, so that the caller can stop the test and show the
// database's error text.
bool fillProbe(TestDb &t)
{
    if (!t.exec(QStringLiteral("create table csv_probe (pro_no varchar(20), pro_name varchar(100), "
                               "price numeric(18,4), qty integer, note varchar(100));")))
        return false;
    Query ins(t.db(), QStringLiteral("insert into csv_probe (pro_no, pro_name, price, qty, note) "
                                     "values (:mNo, :mName, :mPrice, :mQty, :mNote)"));
    // The price is bound as text into a column with four decimals, and the file must show 12.5
    // without padding zeros. The note is a typed null, which has to come out as an empty quoted
    // cell.
    ins.bind(QStringLiteral(":mNo"), QStringLiteral("A01"))
        .bind(QStringLiteral(":mName"), QStringLiteral("ABC"))
        .bind(QStringLiteral(":mPrice"), QStringLiteral("12.5"))
        .bind(QStringLiteral(":mQty"), 3)
        .bind(QStringLiteral(":mNote"), QVariant(QMetaType(QMetaType::QString)));
    if (!ins.exec())
        return false;
    // The same prepared insert is bound again with new values. Quantity 0 must be written as '0'
    // and not as an empty cell, and the Thai name checks the character encoding.
    ins.bind(QStringLiteral(":mNo"), QStringLiteral("A02"))
        .bind(QStringLiteral(":mName"), QStringLiteral("กาแฟ ๑"))
        .bind(QStringLiteral(":mPrice"), QStringLiteral("100"))
        .bind(QStringLiteral(":mQty"), 0)
        .bind(QStringLiteral(":mNote"), Odd);
    return ins.exec();
}

// The quoted aliases keep the column names in capitals on PostgreSQL, which turns unquoted names
// into small letters. The order by fixes the row order that the byte comparison relies on.
const char *ProbeSql = "select pro_no as \"PRO_NO\", pro_name as \"PRO_NAME\", price as \"PRICE\", qty as \"QTY\", "
                       "note as \"NOTE\" from csv_probe order by pro_no";

// Written out as raw bytes so that the encoding is checked too. Every cell is quoted, numbers
// included, rows end in CR LF and the quote in it's is doubled.
QByteArray expectedProbeBytes()
{
    return QByteArray("'PRO_NO','PRO_NAME','PRICE','QTY','NOTE'\r\n"
                      "'A01','ABC','12.5','3',''\r\n"
                      "'A02','\xA1\xD2\xE1\xBF \xF1','100','0','it''s, \"x\"\r\nline 2'\r\n");
}

} // namespace

// ExportDataSetToCsv takes either an open query or a model, and the tests put both through the
// same data. Each runs on a fresh test database folder or a temporary folder, with ScriptedPrompt
// collecting the messages that a user would see.
class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    // Tests change shared variables such as UiLanguage and AppFolder; without the reset one test's
    // language would decide the messages of the next.
    void init() { ResetSharedVariables(); }

    void exportQuery_data();
    void exportQuery();
    void exportModel_data() { exportQuery_data(); }
    void exportModel();
    void noRows_data();
    void noRows();
    void saveFails_data();
    void saveFails();
    void formulaTexts_data();
    void formulaTexts();
    void path();
    void encoding();
};

void TestCsvExport::exportQuery_data()
{
    addBackendRows();
}

void TestCsvExport::exportQuery()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(fillProbe(t), qPrintable(t.errorText()));
    const QString path = QDir(t.folder()).filePath(QStringLiteral("Report_Product.csv"));
    // The older content makes sure that the export replaces the file instead of adding to it.
    writeFile(path, "an older export that must be replaced");

    ScriptedPrompt prompt;
    Query q(t.db());
    QVERIFY2(q.exec(QString::fromLatin1(ProbeSql)), qPrintable(q.errorText()));
    QVERIFY(ExportDataSetToCsv(path, q.raw()));
    // The export reads the query to its end and leaves it there, so a query must be executed again
    // before it can be exported again.
    QCOMPARE(q.raw().at(), int(QSql::AfterLastRow));

    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes, expectedProbeBytes());
    // Exactly one message is expected, with the full path in it.
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("บันทึกลงแฟ้ม  ") + path + QStringLiteral(" สำเร็จ...")});

    // Read with ' as text qualifier, the odd value comes back whole and the columns stay in place.
    const QList<QStringList> rows = readBack(bytes);
    // The header and two records. The line end inside the odd value has not produced a fourth row.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(2).size(), 5);
    QCOMPARE(rows.at(2).at(4), Odd);

    // The two-column case as it reads, with the message wording of any language but Thai.
    UiLanguage = QStringLiteral("2");
    // Drops the Thai message, so that the next comparison sees only the one from the second
    // export.
    prompt.clear();
    QVERIFY(q.exec(QStringLiteral("select pro_no as \"PRO_NO\", pro_name as \"PRO_NAME\" from csv_probe "
                                  "where pro_no = 'A01'")));
    QVERIFY(ExportDataSetToCsv(path, q.raw()));
    QCOMPARE(readAll(path), QByteArray("'PRO_NO','PRO_NAME'\r\n'A01','ABC'\r\n"));
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("Save  ") + path + QStringLiteral(" OK...")});
}

void TestCsvExport::exportModel()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(fillProbe(t), qPrintable(t.errorText()));
    const QString path = QDir(t.folder()).filePath(QStringLiteral("model.csv"));
    ScriptedPrompt prompt;
    // A report grid's model: same file as from the query, although the grid shows its own captions.
    QSqlQueryModel model;
    model.setQuery(QString::fromLatin1(ProbeSql), t.db());
    // The caption is changed to "Name", yet the file must still say PRO_NAME: for a query model
    // the header comes from the field names.
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Name"));
    QVERIFY(ExportDataSetToCsv(path, model));
    QCOMPARE(readAll(path), expectedProbeBytes());
}

void TestCsvExport::formulaTexts_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("text");     // stored in a text column
    QTest::addColumn<QString>("amount");   // stored in a numeric column
    QTest::addColumn<QString>("textCell"); // as read back with ' as text qualifier
    QTest::addColumn<QString>("amountCell");
    for (const QString &b : TestDb::backends()) {
        {
            // The backend name in front keeps the row names distinct, as every case is added once
            // per backend.
            const QString n = b + QStringLiteral(": ");
            auto row = [&](const char *name, const QString &text, const char *amount, const QString &textCell,
                           const char *amountCell) {
                QTest::newRow(qPrintable(n + QLatin1String(name)))
                    << b << text << QString::fromLatin1(amount) << textCell << QString::fromLatin1(amountCell);
            };
            // The file holds this cell with the added apostrophe doubled inside the quotes, and
            // reading it back leaves one in front. The amount -5 comes from a numeric column and
            // gets none.
            row("equals", QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"), "-5",
                QStringLiteral("'=HYPERLINK(\"http://x\",\"y\")"), "-5");
            // The quotes within the text are doubled as well, so they come back unchanged next to
            // the added one.
            row("plus", QStringLiteral("+1+cmd|' /C calc'!A0"), "-0.25", QStringLiteral("'+1+cmd|' /C calc'!A0"),
                "-0.25");
            // A leading sign alone does not make a number: "-2+3" would be calculated, so it gets
            // the apostrophe.
            row("minus", QStringLiteral("-2+3"), "12.5", QStringLiteral("'-2+3"), "12.5");
            row("at", QStringLiteral("@SUM(A1)"), "0", QStringLiteral("'@SUM(A1)"), "0");
            // A tab or carriage return ahead of the equals sign counts as a formula start too.
            row("tab", QStringLiteral("\t=1"), "1", QStringLiteral("'\t=1"), "1");
            row("carriage return", QStringLiteral("\r=1"), "1", QStringLiteral("'\r=1"), "1");
            row("plain text", QStringLiteral("A=1"), "1", QStringLiteral("A=1"), "1");
            // A text that is a plain signed number stays as it is, so that the cell can still be
            // read as a number.
            row("negative number as text", QStringLiteral("-5"), "-1", QStringLiteral("-5"), "-1");
            // The text keeps its closing zero as typed, while the numeric column loses its
            // padding: 2.5000 becomes 2.5.
            row("signed decimal as text", QStringLiteral("+1.50"), "2.5000", QStringLiteral("+1.50"), "2.5");
            // A point must be followed by digits for the text to pass as a number.
            row("point without digits", QStringLiteral("-5."), "-0.5", QStringLiteral("'-5."), "-0.5");
            row("number and a line feed", QStringLiteral("-5\n"), "1", QStringLiteral("-5\n"), "1");
        }
    }
}

// Texts a spreadsheet would open as formulas are written with a leading apostrophe; numbers as they are.
void TestCsvExport::formulaTexts()
{
    QFETCH(QString, backend);
    QFETCH(QString, text);
    QFETCH(QString, amount);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral("create table csv_formula (note varchar(100), price numeric(18,4), qty integer);")));
    Query ins(t.db(), QStringLiteral("insert into csv_formula (note, price, qty) values (:mNote, :mPrice, :mQty)"));
    ins.bind(QStringLiteral(":mNote"), text).bind(QStringLiteral(":mPrice"), amount).bind(QStringLiteral(":mQty"), -3);
    QVERIFY2(ins.exec(), qPrintable(ins.errorText()));
    const QString sql = QStringLiteral("select note as \"NOTE\", price as \"PRICE\", qty as \"QTY\" from csv_formula");
    const QString path = QDir(t.folder()).filePath(QStringLiteral("formula.csv"));
    ScriptedPrompt prompt;
    // Both forms of the export write to the same path one after the other and must give the same
    // cells.
    for (const bool viaModel : {false, true}) {
        if (viaModel) {
            QSqlQueryModel model;
            model.setQuery(sql, t.db());
            QVERIFY(ExportDataSetToCsv(path, model));
        } else {
            Query q(t.db());
            QVERIFY2(q.exec(sql), qPrintable(q.errorText()));
            QVERIFY(ExportDataSetToCsv(path, q.raw()));
        }
        const QList<QStringList> rows = readBack(readAll(path));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).size(), 3);
        // QTEST compares with the named column of the current data row, which is why textCell and
        // amountCell are not fetched above.
        QTEST(rows.at(1).at(0), "textCell");
        QTEST(rows.at(1).at(1), "amountCell");
        // The quantity is -3 in every row, so a negative whole number is checked for a stray
        // apostrophe each time.
        QCOMPARE(rows.at(1).at(2), QStringLiteral("-3"));
    }
}

void TestCsvExport::noRows_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    // Thai has its own wording; the other two languages share the English one.
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": Thai")) << b << QStringLiteral("0") << QStringLiteral("ไม่มีรายการ...");
        QTest::newRow(qPrintable(b + ": English")) << b << QStringLiteral("1") << QStringLiteral("No Data...");
        QTest::newRow(qPrintable(b + ": Lao")) << b << QStringLiteral("2") << QStringLiteral("No Data...");
    }
}

void TestCsvExport::noRows()
{
    QFETCH(QString, backend);
    QFETCH(QString, language);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(fillProbe(t), qPrintable(t.errorText()));
    UiLanguage = language;
    const QString path = QDir(t.folder()).filePath(QStringLiteral("empty.csv"));
    const QString fresh = QDir(t.folder()).filePath(QStringLiteral("never.csv"));
    // An earlier export under the same name. An empty result must not cost the user that file.
    writeFile(path, "kept");

    ScriptedPrompt prompt;
    Query q(t.db());
    QVERIFY(q.exec(QStringLiteral("select pro_no from csv_probe where pro_no = 'none'")));
    // False here means that nothing was written, and the user is told why by a message.
    QVERIFY(!ExportDataSetToCsv(path, q.raw()));
    QSqlQueryModel model;
    model.setQuery(QStringLiteral("select pro_no from csv_probe where 1 = 0"), t.db());
    QVERIFY(!ExportDataSetToCsv(fresh, model));

    // One message for each of the two calls, the query's and the model's.
    QCOMPARE(prompt.messages(), (QStringList{message, message}));
    // The check for rows has to come before the file is opened for writing, otherwise the old
    // content would be gone.
    QCOMPARE(readAll(path), QByteArray("kept"));
    QVERIFY(!QFile::exists(fresh));
}

void TestCsvExport::saveFails_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": Thai")) << b << QStringLiteral("0") << QStringLiteral("ไม่สามารถดำเนิการได้...");
        QTest::newRow(qPrintable(b + ": English")) << b << QStringLiteral("1") << QStringLiteral(" File not save...");
    }
}

void TestCsvExport::saveFails()
{
    QFETCH(QString, backend);
    QFETCH(QString, language);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(fillProbe(t), qPrintable(t.errorText()));
    UiLanguage = language;
    const QDir dir(t.folder());
    const QString missingFolder = dir.filePath(QStringLiteral("CSV/Report_Product.csv")); // the folder is not made
    // A folder already has the name of the export file, so the file cannot be put in its place.
    QVERIFY(dir.mkdir(QStringLiteral("busy.csv")));
    const QString aFolder = dir.filePath(QStringLiteral("busy.csv")); // a name that cannot be replaced by a file

    ScriptedPrompt prompt;
    // The empty path is the third case. It is what CsvExportPath returns for a name it refuses, so
    // such a name ends in the ordinary failure message.
    for (const QString &path : {missingFolder, aFolder, QString()}) {
        // A fresh query for each path, so that a failure comes from the path and not from a result
        // that was already read.
        Query q(t.db());
        QVERIFY(q.exec(QString::fromLatin1(ProbeSql)));
        QVERIFY(!ExportDataSetToCsv(path, q.raw()));
    }
    QCOMPARE(prompt.messages(), (QStringList{message, message, message}));
    QVERIFY(!QFile::exists(missingFolder));
    // The export does not create the missing folder on its own.
    QVERIFY(!dir.exists(QStringLiteral("CSV")));
    QVERIFY(QFileInfo(aFolder).isDir());
    // The trailing star also finds names with something added after .csv, and hidden files are
    // included. The folder busy.csv is left out because only files are listed.
    QCOMPARE(dir.entryList({QStringLiteral("*.csv*")}, QDir::Files | QDir::Hidden),
             QStringList()); // no half-written file left
}

void TestCsvExport::path()
{
    // The folder ends in a slash, and the expected path has just one between it and CSV.
    AppFolder = QStringLiteral("/opt/shop/");
    QCOMPARE(CsvExportPath(QStringLiteral("Report_Product.csv")), QStringLiteral("/opt/shop/CSV/Report_Product.csv"));
    QCOMPARE(CsvExportPath(QStringLiteral("รายงานสินค้า.csv")), QStringLiteral("/opt/shop/CSV/รายงานสินค้า.csv"));
    // Names that could lead out of the CSV folder give an empty path: both kinds of slash, dot
    // names and a drive prefix. An empty name is refused as well.
    for (const char *bad : {"../x.csv", "..", ".", "a/b.csv", "..\\x.csv", "C:x.csv", "/etc/x.csv", ""})
        QVERIFY2(CsvExportPath(QString::fromLatin1(bad)).isEmpty(), bad);
}

void TestCsvExport::encoding()
{
    // Thai letters sit at a fixed distance from Unicode in this code page: U+0E01 becomes A1 and
    // U+0E5B becomes FB. ASCII stays as it is.
    QCOMPARE(EncodeCp874(QStringLiteral("กฮ฿๛ a")), QByteArray("\xA1\xCE\xDF\xFB a"));
    // These three lie outside the Thai block and need their own mapping, as the fixed distance
    // does not fit them.
    QCOMPARE(EncodeCp874(QStringLiteral("€…–")), QByteArray("\x80\x85\x96"));
    // A character the code page lacks becomes one question mark. The emoji takes two UTF-16 units
    // but must still give one mark, so three characters give three.
    QCOMPARE(EncodeCp874(QStringLiteral("中é😀")), QByteArray("???"));

    // A general model: header texts and display values.
    OneRowModel model;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.csv"));
    ScriptedPrompt prompt;
    // This model has no query behind it, so the column names come from headerData, unlike in
    // exportModel.
    QVERIFY(ExportDataSetToCsv(path, model));
    QCOMPARE(readAll(path), QByteArray("'CODE','AMOUNT'\r\n'B7','1234.5'\r\n"));
}

// Without a GUI application object no widget can be created, so the code under test has to show
// its messages through the scripted prompt here.
QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
