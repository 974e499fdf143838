#pragma once

#include "printforms/printformbase.h"

#include <QString>

class ReportBand;

// The usage labels of one product, twelve to a 160 x 220 mm sheet (two per row, six rows): the
// shop's name, the usage type, the product name, the chosen dose text and the timing text.
class Tbarcode_a12 : public PrintFormBase
{
    Q_OBJECT
public:
    explicit Tbarcode_a12(QObject *parent = nullptr);

    // The sheet's positions in print order (1, 2, 4, 5, ... 16, 17).
    static QList<int> positions();
    // How far the labels reach below the top margin and right of the left margin.
    static double neededHeight();
    static double neededWidth();

    void QRBand1BeforePrint(ReportBand &band, bool &printBand);

protected:
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;

private:
    struct Texts {
        QString office, type, product, dose, timing;
    };
    Texts m_texts;
};
