#include "platform/report/pdfname.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QSettings>

namespace pdfname
{

namespace
{
const QString FolderKey = QStringLiteral("Print/PdfFolder");

QSettings store()
{
    return QSettings(QStringLiteral("Tandoro"), QStringLiteral("Tandoro"));
}
} // namespace

QString safeFileName(const QString &title)
{
    QString out;
    out.reserve(title.size());
    for (const QChar c : title) {
        static const QString refused = QStringLiteral("/\\:*?\"<>|$`;&%~");
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || refused.contains(c))
            out += QLatin1Char(' ');
        else if (c.isSpace())
            out += QLatin1Char(' ');
        else
            out += c;
    }
    out = out.simplified();
    while (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('-')))
        out = out.mid(1).trimmed();
    if (out.size() > 120)
        out = out.left(120).trimmed();
    while (out.endsWith(QLatin1Char('.')))
        out.chop(1);
    if (out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        out.chop(4);
    return out.isEmpty() ? QStringLiteral("document") : out;
}

QString lastFolder()
{
    return store().value(FolderKey).toString();
}

QString proposedPath(const QString &title)
{
    QString folder = lastFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(safeFileName(title) + QStringLiteral(".pdf"));
}

void rememberFolderOf(const QString &pdfPath)
{
    if (pdfPath.isEmpty())
        return;
    const QString folder = QFileInfo(pdfPath).absolutePath();
    if (QFileInfo(folder).isDir())
        store().setValue(FolderKey, folder);
}

void proposeOn(QPrinter &printer, const QString &title)
{
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setDocName(safeFileName(title));
    // A file name ending in .pdf switches the printer to PDF; the format it had comes back, and
    // the print dialog clears the name again when a real printer is chosen.
    printer.setOutputFileName(proposedPath(title));
    if (format == QPrinter::NativeFormat)
        printer.setOutputFormat(QPrinter::NativeFormat);
}

} // namespace pdfname
