#pragma once

// CSV export of a report's result set (part of the tovifunc unit; include core/tovifunc.h).
//
// File format: Thai code page 874 without byte-order mark, CR LF after every line, a header line
// of the field names, then one line per row; every name and value enclosed in single quotes,
// separated by commas. A null value gives ''. Numbers are written in plain general format (no
// grouping, no trailing zeros). A single quote inside a value is doubled ('O''Brien'), so that a
// reader taking ' as the text qualifier gets every value back whole, commas and line breaks
// included; ordinary values are written exactly as before.
//
// Messages (Thai when UiLanguage is "0", English for every other value): no rows, saved, not
// saved. The target folder is not created; a failed save leaves any existing file untouched.

#include <QString>

class QAbstractItemModel;
class QSqlQuery;

// Walks the query from its first row to its end (the cursor is left after the last row).
// True when the file was written.
bool ExportDataSetToCsv(const QString &path, QSqlQuery &query);
// A model (a QSqlQueryModel fetches all its rows first). Header: the field names of a
// QSqlQueryModel's record, else the horizontal header texts; values: Qt::EditRole data.
bool ExportDataSetToCsv(const QString &path, QAbstractItemModel &model);

// AppFolder/CSV/<fileName>, joined with QDir. Empty when fileName is not a plain file name
// (path separators, "..", drive letters), so a name built from user text cannot leave the CSV
// folder; ExportDataSetToCsv then fails with its "not saved" message.
QString CsvExportPath(const QString &fileName);

// The CP 874 bytes of a text; characters the code page lacks become '?'.
QByteArray EncodeCp874(const QString &text);
