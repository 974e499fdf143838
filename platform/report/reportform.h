#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "platform/report/dataset.h"
#include "platform/report/pagelist.h"
#include "platform/report/pagesetup.h"
#include "platform/report/reportitem.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// A banded report. Bands: title (first page), page header, column header (every page), group
// headers/footers, detail (one per data-set row; once when there is no data set), summary (after
// the last row), page footer (at the bottom of every page). prepare() lays every page out into a
// PageList; the outputs draw that list.
class ReportForm
{
public:
    explicit ReportForm(const QString &name = QStringLiteral("QuickRep1"));
    ~ReportForm();
    ReportForm(const ReportForm &) = delete;
    ReportForm &operator=(const ReportForm &) = delete;

    const QString &name() const { return m_name; }

    PageSetup page = PageSetup::letter();
    bool firstPageHeader = true; // page header on the first page too
    bool lastPageFooter = true;  // page footer on the last page too
    bool twoPass = false;        // lay out twice so callbacks can read totalPages()
    QDateTime printDateTime;     // for system-data items; now when not set
    // What a saved copy is called: the document's kind and number, or the report's title. Empty:
    // the largest text of the first page (a layout's title).
    QString documentTitle;

    // Set-up before each layout pass (preview, print or prepare); printReport = false cancels.
    std::function<void(ReportForm &report, bool &printReport)> beforePrint;
    std::function<void(ReportForm &report)> afterPreview; // the preview window closed
    std::function<void(ReportForm &report)> afterPrint;   // the printout is done

    ReportBand &addBand(BandType type, const QString &name, double heightMm);
    ReportGroup &addGroup(const QString &name, std::function<QVariant(ReportForm &)> key, const QString &headerName,
                          double headerHeightMm, const QString &footerName, double footerHeightMm);
    ReportBand *band(const QString &name) const;
    ReportBand *band(BandType type) const;       // the first of the type
    ReportItem *item(const QString &name) const; // in any band, children included
    ReportGroup *group(const QString &name);

    void setDataSet(const ReportDataSet *dataSet);                 // not owned
    void setDataSet(std::shared_ptr<const ReportDataSet> dataSet); // owned
    const ReportDataSet *dataSet() const { return m_data; }

    // Layout. False when a callback cancelled (errorText() says why) or printReport was false.
    bool prepare();
    bool isPrepared() const { return m_prepared; }
    const PageList &pages() const { return m_pages; }
    int pageCount() const { return m_pages.pageCount(); }
    QString errorText() const { return m_error; }
    QStringList warnings() const { return m_warnings; } // e.g. barcodes that could not be encoded

    // For callbacks during layout.
    void cancel(const QString &error);
    int currentRow() const { return m_row; }
    QVariant value(const QString &field) const;
    QString text(const QString &field) const;
    int pageNumber() const { return m_pageNo; }
    int totalPages() const { return m_totalPages; } // the previous pass's count; 0 in the first
    int detailNumber() const { return m_detailNo; }
    int pass() const { return m_pass; }

    // Outputs; each prepares first when not yet prepared. preview() blocks until the window
    // closes, then runs afterPreview; print() runs afterPrint.
    bool exportPdf(const QString &path, QString *error = nullptr);
    QImage renderPage(int page, double dpi = 150);
    bool print(QPrinter *printer, QString *error = nullptr);
    int preview(QWidget *parent = nullptr);
    // The preview window without exec (caller owns it); afterPreview runs when it finishes.
    QPrintPreviewDialog *createPreviewDialog(QWidget *parent = nullptr);

private:
    struct Layout;
    friend struct Layout;
    void collectBands(ReportBand *b, std::vector<ReportBand *> &out) const;

    QString m_name;
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    std::vector<std::unique_ptr<ReportGroup>> m_groups;
    const ReportDataSet *m_data = nullptr;
    std::shared_ptr<const ReportDataSet> m_ownedData;

    PageList m_pages;
    bool m_prepared = false;
    bool m_cancelled = false;
    QString m_error;
    QStringList m_warnings;
    int m_row = -1;
    int m_pageNo = 0;
    int m_totalPages = 0;
    int m_detailNo = 0;
    int m_pass = 0;
};
