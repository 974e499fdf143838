#pragma once

#include <QString>

class QPrinter;

// The file a "print to PDF" proposes: the document's own name (its kind and number, or the
// report's title) in the folder the last PDF was saved to.
namespace pdfname
{

// `title` as a plain file name: no folder separators, no characters a file system refuses or a
// shell treats specially, no leading dot, blanks collapsed, at most 120 characters; "document"
// when nothing is left.
QString safeFileName(const QString &title);
// The full path proposed for `title`: the remembered folder when it still exists, else home.
QString proposedPath(const QString &title);
// The folder of a PDF just written, for the next proposal.
void rememberFolderOf(const QString &pdfPath);
QString lastFolder();

// Puts the proposal into the printer's dialog fields without turning the printer into a PDF
// writer: a real printer stays selected and prints as before.
void proposeOn(QPrinter &printer, const QString &title);

} // namespace pdfname
