#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

// Paper of a report, in millimetres. The size is given upright (width x height as the paper is
// named); landscape turns it. A slip roll is a tall page; fitHeightToContent cuts the one page
// to what was printed (plus the bottom margin).
struct PageSetup {
    QString name = QStringLiteral("Letter");
    QSizeF paperMm{215.9, 279.4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{0, 0, 0, 0};
    bool fitHeightToContent = false;
    double minimumHeightMm = 0; // with fitHeightToContent: never cut shorter than this

    static constexpr double MmPerInch = 25.4;
    static constexpr double SlipColumnMm = 56.1; // the printed column of the counter slips

    static PageSetup letter();
    static PageSetup halfLetter(); // 8.5 x 5.5 in, wider than high
    static PageSetup a4();
    static PageSetup roll80(double lengthMm = 297, bool fitHeight = true); // 3-inch roll
    static PageSetup roll63(double lengthMm = 297, bool fitHeight = true); // 2.5-inch roll (63.5 mm)
    static PageSetup millimetres(double widthMm, double heightMm, const QString &name = {});
    static PageSetup inches(double widthIn, double heightIn, const QString &name = {});

    PageSetup &landscape(bool on = true);
    PageSetup &margins(double leftMm, double topMm, double rightMm, double bottomMm);

    // The page as laid out: turned when landscape.
    QSizeF pageSizeMm() const;
    QRectF contentRectMm() const;
};
