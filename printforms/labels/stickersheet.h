#pragma once

#include "core/labelsheets.h"
#include "printforms/labels/labelsheetlayouts.h"
#include "printforms/printformbase.h"

class ReportBand;

// One barcode sheet of the geometry table: the six sticker sheets of the sticker dialog
// (Tbarcode_a4_ean13 .. Tbarcode_a10_128, from the label variables) and the register's two full
// sheets (Tpbarcode13, Tpbarcode128, from the values the register gives). The object name is the
// sheet's class name. The band prints once: a job is always one sheet.
class StickerSheet : public PrintFormBase
{
    Q_OBJECT
public:
    explicit StickerSheet(LabelSheets::Sheet sheet, const LabelSheets::ProductValues &values = {},
                          QObject *parent = nullptr);

    const StickerLayout &layout() const { return m_layout; }

    // Fills and switches the band's contents.
    void QRBand1BeforePrint(ReportBand &band, bool &printBand);
    // The A9 and A10 sheets: paper and the job's margins; refuses margins that push the grid
    // off the paper.
    void quickrep1BeforePrint(ReportForm &report, bool &printReport);

protected:
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;

private:
    void buildBand();
    bool positionPrinted(int position) const;

    const StickerLayout &m_layout;
    LabelSheets::ProductValues m_values;
    QString m_code, m_name, m_priceText;
};

// The price text of the register's sheets: "ราคา  " and the price as ###,###,##0.00; empty when
// the text is not a number.
QString productSheetPriceText(const QString &price);
