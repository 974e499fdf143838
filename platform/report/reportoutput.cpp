#include "platform/report/reportoutput.h"

#include "platform/report/pdfdocument.h"
#include "platform/report/pdfname.h"
#include "platform/shell/shell.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <memory>

namespace reportoutput
{

namespace
{

QPageLayout layoutFor(const PageList &pages, const Page &page)
{
    // A page that is wider than high is printed as the upright paper turned, so a printer
    // driver feeds Letter landscape as Letter; paper named wider than high (8.5 x 5.5 in) is
    // not turned, it is that paper.
    QSizeF size = page.sizeMm;
    QPageLayout::Orientation o = QPageLayout::Portrait;
    if (pages.setup.orientation == QPageLayout::Landscape) {
        size = size.transposed();
        o = QPageLayout::Landscape;
    }
    const QPageSize ps(size, QPageSize::Millimeter, pages.setup.name, QPageSize::ExactMatch);
    return QPageLayout(ps, o, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QPen penFor(const PageItem &it, double pxPerMm)
{
    QPen pen(it.color);
    pen.setWidthF(qMax(1.0, it.penWidthMm * pxPerMm));
    pen.setStyle(it.penStyle);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QRectF toPx(const QRectF &mm, double sx, double sy)
{
    return QRectF(mm.x() * sx, mm.y() * sy, mm.width() * sx, mm.height() * sy);
}

// A wrapped text draws the lines the layout broke it into, each where the layout put it, so
// every line is the one measured; `flags` as for a text without them.
void drawText(QPainter &painter, const PageItem &it, const QRectF &r, int flags, double sx, double sy)
{
    if (it.lines.isEmpty()) {
        // A one-line text wider than its field is cut at the field's sides, as the layouts were
        // designed: it never prints over its neighbour. Marks above and below stay.
        bool cut = false;
        if (!it.wordWrap) {
            const QFontMetricsF fm(it.qfont, painter.device());
            for (const QString &line : it.text.split(QLatin1Char('\n')))
                cut = cut || fm.horizontalAdvance(line) > r.width();
        }
        if (cut) {
            painter.save();
            painter.setClipRect(QRectF(r.left(), r.top() - 1e5, r.width(), r.height() + 2e5), Qt::IntersectClip);
        }
        painter.drawText(r, flags | Qt::TextDontClip, it.text);
        if (cut)
            painter.restore();
        return;
    }
    const int lineFlags = (flags & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip;
    const QList<QRectF> at = it.lineRects();
    for (qsizetype i = 0; i < it.lines.size(); ++i)
        painter.drawText(toPx(at[i], sx, sy), lineFlags, it.lines[i]);
}

void paintItems(QPainter &painter, const Page &page)
{
    QPaintDevice *dev = painter.device();
    const double sx = dev ? dev->logicalDpiX() / 25.4 : 96 / 25.4;
    const double sy = dev ? dev->logicalDpiY() / 25.4 : 96 / 25.4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PageItem &it : page.items) {
        const QRectF r = toPx(it.rect, sx, sy);
        switch (it.kind) {
        case PageItem::Text: {
            painter.setPen(it.color);
            painter.setFont(it.qfont);
            int flags = int(it.alignment);
            if (!(flags & Qt::AlignVertical_Mask))
                flags |= Qt::AlignTop;
            if (it.wordWrap)
                flags |= Qt::TextWordWrap;
            drawText(painter, it, r, flags, sx, sy);
            break;
        }
        case PageItem::Line:
            painter.setPen(penFor(it, sx));
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PageItem::Box:
        case PageItem::Ellipse:
            painter.setPen(it.penWidthMm > 0 ? penFor(it, sx) : QPen(Qt::NoPen));
            painter.setBrush(it.fill.alpha() > 0 ? QBrush(it.fill) : QBrush(Qt::NoBrush));
            if (it.kind == PageItem::Box)
                painter.drawRect(r);
            else
                painter.drawEllipse(r);
            painter.setBrush(Qt::NoBrush);
            break;
        case PageItem::Image: {
            if (it.image.isNull())
                break;
            QRectF target = r;
            if (it.keepAspect) {
                QSizeF s = it.image.size();
                s.scale(r.size(), Qt::KeepAspectRatio);
                target = QRectF(r.topLeft(), s);
            }
            painter.drawImage(target, it.image);
            break;
        }
        case PageItem::Barcode:
            barcode::draw(painter, r, it.barcode);
            break;
        }
    }
    painter.restore();
}

} // namespace

void paintPage(QPainter &painter, const Page &page)
{
    paintItems(painter, page);
}

QImage renderPage(const PageList &pages, int page, double dpi)
{
    if (page < 0 || page >= pages.pageCount())
        return {};
    const Page &p = pages.pages[page];
    const QSize px(qRound(p.sizeMm.width() / 25.4 * dpi), qRound(p.sizeMm.height() / 25.4 * dpi));
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPage(painter, p);
    painter.end();
    return img;
}

namespace
{

bool paintAll(const PageList &pages, QPagedPaintDevice *dev, QString *error)
{
    if (pages.isEmpty()) {
        if (error)
            *error = QStringLiteral("Nothing to print");
        return false;
    }
    // The preview's printer is already painting; its layout was set when the window was made.
    if (!dev->paintingActive())
        dev->setPageLayout(layoutFor(pages, pages.pages.first()));
    QPainter painter;
    if (!painter.begin(dev)) {
        if (error)
            *error = QStringLiteral("Cannot open the output device");
        return false;
    }
    for (int i = 0; i < pages.pageCount(); ++i) {
        if (i > 0) {
            if (pages.pages[i].sizeMm != pages.pages[i - 1].sizeMm)
                dev->setPageLayout(layoutFor(pages, pages.pages[i]));
            dev->newPage();
        }
        paintItems(painter, pages.pages[i]);
    }
    painter.end();
    return true;
}

} // namespace

bool writePdf(const PageList &pages, const QString &path, QString *error)
{
    const QByteArray pdf = pdfdocument::write(pages, error);
    if (pdf.isEmpty())
        return false;
    QString fileError;
    if (Shell::writeFile(path, pdf, &fileError))
        return true;
    if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(path, fileError);
    return false;
}

bool print(const PageList &pages, QPrinter *printer, QString *error)
{
    if (!printer) {
        if (error)
            *error = QStringLiteral("No printer");
        return false;
    }
    // "Print to file" as PDF goes through writePdf, so its text reads back as printed.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty() &&
        !printer->paintingActive())
        return writePdf(pages, printer->outputFileName(), error);
    printer->setFullPage(true);
    return paintAll(pages, printer, error);
}

QPrintPreviewDialog *createPreviewDialog(const PageList &pages, QWidget *parent)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setFullPage(true);
    if (!pages.isEmpty())
        printer->setPageLayout(layoutFor(pages, pages.pages.first()));
    printer->setDocName(pdfname::safeFileName(pages.title));
    auto *dlg = new QPrintPreviewDialog(printer, parent);
    auto copy = std::make_shared<PageList>(pages);
    QObject::connect(dlg, &QPrintPreviewDialog::paintRequested, dlg, [copy](QPrinter *p) { print(*copy, p); });
    // The print button asks with the document's own file name in the last PDF folder. The name
    // goes onto the printer only while the dialog is open, so the preview never writes a file.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *a : dlg->findChildren<QAction *>()) {
        if (a->text() != printText)
            continue;
        QObject::disconnect(a, &QAction::triggered, dlg, nullptr);
        QObject::connect(a, &QAction::triggered, dlg, [dlg, printer, title = pages.title] {
            pdfname::proposeOn(*printer, title);
            QPrintDialog ask(printer, dlg);
            if (ask.exec() != QDialog::Accepted) {
                printer->setOutputFileName(QString());
                return;
            }
            if (auto *view = dlg->findChild<QPrintPreviewWidget *>())
                view->print();
            // only a file the user chose here is remembered, never one a caller prints to
            if (printer->outputFormat() == QPrinter::PdfFormat && QFileInfo::exists(printer->outputFileName()))
                pdfname::rememberFolderOf(printer->outputFileName());
            dlg->accept();
        });
        break;
    }
    QObject::connect(dlg, &QObject::destroyed, [printer] { delete printer; });
    return dlg;
}

} // namespace reportoutput
