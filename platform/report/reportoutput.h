#pragma once

#include <QImage>
#include <QString>

#include "platform/report/pagelist.h"

class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// Drawing a laid-out PageList. Geometry and font sizes both follow the paint device's logical
// resolution, so the same page looks the same on PDF, printer, preview and image.
namespace reportoutput
{

// Paints one page at the painter's origin, scaled by the device's resolution.
void paintPage(QPainter &painter, const Page &page);
QImage renderPage(const PageList &pages, int page, double dpi = 150);
// PDF with the exact page size of each page (QPageSize::ExactMatch, margins 0).
bool writePdf(const PageList &pages, const QString &path, QString *error = nullptr);
bool print(const PageList &pages, QPrinter *printer, QString *error = nullptr);
// A preview window over a copy of the pages; owns its printer; not shown.
QPrintPreviewDialog *createPreviewDialog(const PageList &pages, QWidget *parent = nullptr);

} // namespace reportoutput
