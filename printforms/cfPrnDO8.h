#pragma once

#include "printforms/printformbase.h"
#include "printforms/salesprintdata.h"

#include <QHash>
#include <QPointer>
#include <QRectF>

// Letter-size sales document: delivery order, tax invoice (full or abbreviated), receipt,
// receipt with tax invoice, return receipt, or the bare data for pre-printed document sets.
// Reads the document of CurrentDocumentNo back from the database; the totals, the VAT text and
// the amount due are the document form's own figures, handed over in the print variables.
class TfPrnDO8 : public PrintFormBase {
    Q_OBJECT
public:
    explicit TfPrnDO8(QObject *parent = nullptr);

    // Working values of the last set-up, for callers and tests.
    const SalesPrintData &data() const { return m_data; }
    int kind() const { return m_kind; }
    int purpose() const { return m_purpose; }
    QString amountText() const { return m_amountText; }
    bool logoMissing() const { return m_logoMissing; }   // shown by LINE4 but not loadable

protected:
    // Members that are this layout with another title name themselves here.
    TfPrnDO8(const QString &className, QObject *parent);
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;
    // Runs after the stationery step and before the document-set step.
    virtual void afterStationery() {}
    void setText(const QString &name, const QString &text);

public slots:
    void QRBand2BeforePrint(ReportBand &band, bool &printBand);
    void QRBand3BeforePrint(ReportBand &band, bool &printBand);

private:
    struct ItemState {
        bool visible;
        QString text;
        QRectF rect;
    };
    void buildLayout();
    void restoreDesign();
    void applyEnglishCaptions();
    void applyTitles();
    void applyStationery();
    void applyDocumentSet();
    void applyOfficeLines();
    void applyCustomerLines();
    void applyLogo();
    void applyTotals();
    void applyAmountInWords();
    void bindHeader();

    ReportItem &item(const QString &name);
    void show(const QString &name, bool on);
    void showAll(const QStringList &names, bool on);

    SalesPrintData m_data;
    QHash<QString, ItemState> m_design;
    int m_kind = 0;
    int m_purpose = 0;
    bool m_english = false;
    bool m_logoMissing = false;
    QString m_amountText;
    QString m_line1, m_line4, m_typeVat, m_hideDate, m_fgSn, m_view1;
};

// The newest instance, as the program keeps it.
extern QPointer<TfPrnDO8> fPrnDO8;
