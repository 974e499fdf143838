/*
 * Builds paper descriptions in millimetres; the named sizes and inches() all end in millimetres().
 * The setters change the object and return it, so calls can be chained, and the page size is
 * worked out from paper and orientation when asked.
 */
#include "platform/report/pagesetup.h"

#include <QRectF>

PageSetup PageSetup::letter()
{
    return inches(8.5, 11, QStringLiteral("Letter"));
}

// Already wider than high while still portrait, so landscape() would turn it upright.
PageSetup PageSetup::halfLetter()
{
    return inches(8.5, 5.5, QStringLiteral("8.5x5.5in"));
}

PageSetup PageSetup::a4()
{
    return millimetres(210, 297, QStringLiteral("A4"));
}

PageSetup PageSetup::roll80(double lengthMm, bool fitHeight)
{
    PageSetup p = millimetres(80, lengthMm, QStringLiteral("Roll80"));
    p.fitHeightToContent = fitHeight;
    return p;
}

PageSetup PageSetup::roll63(double lengthMm, bool fitHeight)
{
    PageSetup p = millimetres(63.5, lengthMm, QStringLiteral("Roll63"));
    p.fitHeightToContent = fitHeight;
    return p;
}

PageSetup PageSetup::millimetres(double widthMm, double heightMm, const QString &name)
{
    PageSetup p;
    p.name = name.isEmpty() ? QStringLiteral("%1x%2mm").arg(widthMm).arg(heightMm) : name;
    p.paperMm = QSizeF(widthMm, heightMm);
    return p;
}

PageSetup PageSetup::inches(double widthIn, double heightIn, const QString &name)
{
    PageSetup p = millimetres(widthIn * MmPerInch, heightIn * MmPerInch, name);
    // Replaces the millimetre name just made: 4 by 6 gives "4x6in", with the paper stored as 101.6
    // x 152.4 mm.
    if (name.isEmpty())
        p.name = QStringLiteral("%1x%2in").arg(widthIn).arg(heightIn);
    return p;
}

PageSetup &PageSetup::landscape(bool on)
{
    orientation = on ? QPageLayout::Landscape : QPageLayout::Portrait;
    return *this;
}

PageSetup &PageSetup::margins(double leftMm, double topMm, double rightMm, double bottomMm)
{
    marginsMm = QMarginsF(leftMm, topMm, rightMm, bottomMm);
    return *this;
}

QSizeF PageSetup::pageSizeMm() const
{
    return orientation == QPageLayout::Landscape ? paperMm.transposed() : paperMm;
}

// Margins apply to the page after turning, so the left margin is at the left of the page as laid
// out.
QRectF PageSetup::contentRectMm() const
{
    return QRectF(QPointF(0, 0), pageSizeMm()).marginsRemoved(marginsMm);
}
