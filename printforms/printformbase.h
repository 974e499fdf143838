#pragma once

#include "platform/db/connection.h"
#include "platform/report/reportform.h"
#include "printforms/printrequest.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
#include <QPrintPreviewDialog>
class QWidget;

// The skeleton every newer print form shares: a form that is never shown, owning its report
// QuickRep1 and its own connection Database1, set up anew every time the report is laid out.
// It lives for one printout and releases itself (deleteLater) once the preview or printout that
// actually ran is over, or when it is closed.
class PrintFormBase : public QObject
{
    Q_OBJECT
public:
    explicit PrintFormBase(const QString &className, QObject *parent = nullptr);
    ~PrintFormBase() override;

    QString className() const { return objectName(); }
    ReportForm &report() { return QuickRep1; }
    const PageList &pages() const { return QuickRep1.pages(); }
    Connection &database() { return Database1; }
    // The request the last set-up ran with: the one given, else what the print variables hold.
    const PrintRequest &request() const { return m_request; }
    // The document, kind, purpose and figures every later set-up prints, instead of the print
    // variables. The page count stays the counting pass's (PrintPageCount), as it runs on a
    // separate instance.
    void setRequest(const PrintRequest &request);
    QString errorText() const { return m_error; }
    bool isReleased() const { return m_released; }

    // Lays every page out without showing or printing (the counting pass); no release.
    bool prepare();
    // Opens the preview window and returns at once; the form releases itself when the window
    // closes. On a failed set-up the error is shown, the form releases itself, false is returned.
    bool preview(QWidget *parent = nullptr);
    // Prints on the default printer, then releases itself (also when printing failed: the
    // error is shown and nothing else would ever release the form).
    bool print();
    QPrintPreviewDialog *previewDialog() const { return m_preview; }

    // Tests and tools: how the printer of print() is set up (e.g. a PDF file), instead of the
    // system's default printer. Empty restores the default.
    static void setPrinterSetup(std::function<void(QPrinter &)> setup);
    // Forms that exist now: one left behind by a closed preview keeps its pages and data.
    static int alive();

public slots:
    void FormClose();
    void QuickRep1AfterPreview();
    void QuickRep1AfterPrint();

protected:
    // The whole set-up of a layout; cancel the report (QuickRep1.cancel) on a failure.
    virtual void QuickRep1BeforePrint(ReportForm &report, bool &printReport) = 0;
    // Opens Database1 on first use with the connection the form was given at creation.
    bool openDatabase(QString *error);

    ReportForm QuickRep1;
    Connection Database1;
    PrintRequest m_request;

private:
    void FormCreate();
    void release();

    std::optional<PrintRequest> m_given;
    QString m_databaseKind;
    QString m_connectionString;
    QString m_error;
    QPointer<QPrintPreviewDialog> m_preview;
    bool m_released = false;
};

// The caller protocol. What VIEW1 asks for: "0" preview, "1" print, anything else nothing.
enum class PrintAction { Preview, Print, Nothing };
PrintAction PrintActionForView(const QString &view1);

// Runs a freshly created print form by VIEW1 and hands its lifetime to it; for "Nothing" the
// factory is never called. Returns the form while its preview is open, else nullptr.
PrintFormBase *RunPrintForm(const std::function<PrintFormBase *()> &create, const QString &view1,
                            QWidget *previewParent = nullptr);

// The counting pass of the paged layouts: lays a fresh instance out, puts its page count into
// PrintPageCount, releases it and returns the count (-1 when the set-up failed).
int CountPrintPages(const std::function<PrintFormBase *()> &create);
