/*
 * Runs one print job from a form object. The report's beforePrint hook loads the request and calls
 * the subclass's layout code, and afterPrint or afterPreview ends in release(), which closes the
 * connection and queues the deletion. RunPrintForm chooses between preview and print, while
 * CountPrintPages lays out an instance of its own and leaves the count in PrintPageCount. A layout
 * that prints page totals therefore needs the count to run before the real job. The printer set-up
 * function and the tally of living forms are shared by all instances.
 */
#include "printforms/printformbase.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <atomic>

namespace
{
std::function<void(QPrinter &)> &printerSetup()
{
    // Built on the first call, so it exists whenever a caller asks for it; the reference lets
    // setPrinterSetup replace it in place.
    static std::function<void(QPrinter &)> setup;
    return setup;
}
} // namespace

namespace
{
std::atomic<int> g_alive{0};
}

int PrintFormBase::alive()
{
    return g_alive.load();
}

PrintFormBase::PrintFormBase(const QString &className, QObject *parent) : QObject(parent)
{
    ++g_alive;
    setObjectName(className);
    // Only names and hooks are set here. QuickRep1BeforePrint is pure virtual and must not run
    // until the subclass is fully constructed, which holds because the hook fires at layout time.
    FormCreate();
}

PrintFormBase::~PrintFormBase()
{
    --g_alive;
    if (m_preview) {
        // The dialog's signals to this form are cut before it is deleted, so its destruction does
        // not call back into a form that is itself going away.
        m_preview->disconnect(this);
        delete m_preview.data();
    }
    Database1.close();
}

void PrintFormBase::FormCreate()
{
    // The connection is only named here; it opens with the first query of a set-up.
    m_databaseKind = DatabaseKind;
    m_connectionString = ConnectionString;
    QuickRep1.beforePrint = [this](ReportForm &report, bool &printReport) {
        if (m_given) {
            // Copied again on every set-up, so whatever a layout changes in m_request does not
            // carry over into the next pass.
            m_request = *m_given;
            m_request.pageCount = PrintPageCount;
        } else {
            m_request = PrintRequest::fromPrintVariables();
        }
        // Must come before the title is read below, since the layout code may change the text and
        // visibility of QRLabel1.
        QuickRep1BeforePrint(report, printReport);
        // A saved copy is named after the document: its printed title and its number.
        const ReportItem *title = report.item(QStringLiteral("QRLabel1"));
        const QString kind = title && title->visible ? title->text.simplified() : QString();
        // With the title "Tax  Invoice" and the number " 123 " this gives "Tax Invoice 123"; a
        // hidden or missing title gives "123", and a blank number leaves the title empty.
        report.documentTitle =
            m_request.documentNo.trimmed().isEmpty()
                ? QString()
                : (kind.isEmpty() ? QString() : kind + QLatin1Char(' ')) + m_request.documentNo.trimmed();
    };
    QuickRep1.afterPreview = [this](ReportForm &) { QuickRep1AfterPreview(); };
    QuickRep1.afterPrint = [this](ReportForm &) { QuickRep1AfterPrint(); };
}

void PrintFormBase::setRequest(const PrintRequest &request)
{
    m_given = request;
}

bool PrintFormBase::openDatabase(QString *error)
{
    if (Database1.isOpen())
        return true;
    // One connection kept for printing: a counter prints a slip per sale.
    if (Database1.openShared(m_databaseKind, m_connectionString, QStringLiteral("print")))
        return true;
    if (error)
        *error = Database1.errorText();
    return false;
}

bool PrintFormBase::prepare()
{
    const bool ok = QuickRep1.prepare();
    m_error = ok ? QString() : QuickRep1.errorText();
    return ok;
}

bool PrintFormBase::preview(QWidget *parent)
{
    QPrintPreviewDialog *dlg = QuickRep1.createPreviewDialog(parent);
    if (!dlg) {
        m_error = QuickRep1.errorText();
        // A set-up that stopped without an error text ends silently, but the form is still
        // released.
        if (!m_error.isEmpty())
            Prompt::current().warn(m_error);
        release();
        return false;
    }
    m_error.clear();
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog deletes itself on closing, and the QPointer then turns null, so the destructor
    // does not delete it twice.
    m_preview = dlg;
    dlg->show();
    return true;
}

bool PrintFormBase::print()
{
    QPrinter printer(QPrinter::HighResolution);
    if (printerSetup())
        printerSetup()(printer);
    QString err;
    const bool ok = QuickRep1.print(&printer, &err); // afterPrint releases the form
    if (!ok) {
        m_error = err.isEmpty() ? QuickRep1.errorText() : err;
        if (!m_error.isEmpty())
            Prompt::current().warn(m_error);
        // Harmless if afterPrint has already run, because release() acts only once.
        release();
    }
    return ok;
}

void PrintFormBase::setPrinterSetup(std::function<void(QPrinter &)> setup)
{
    printerSetup() = std::move(setup);
}

// The preview or printout that ran decides the release, not a second reading of VIEW1: a
// setting changed in between would otherwise keep the form (and its connection) alive.
void PrintFormBase::QuickRep1AfterPreview()
{
    // Cleared first so that the destructor leaves the closing dialog to its own deletion.
    m_preview = nullptr;
    release();
}

void PrintFormBase::QuickRep1AfterPrint()
{
    release();
}

void PrintFormBase::FormClose()
{
    release();
}

void PrintFormBase::release()
{
    if (m_released)
        return;
    m_released = true;
    Database1.close();
    // Deferred because this may be running inside a callback of QuickRep1, a member of this form;
    // print() and preview() also still touch the form after the call.
    deleteLater();
}

PrintAction PrintActionForView(const QString &view1)
{
    if (view1 == QLatin1String("0"))
        return PrintAction::Preview;
    if (view1 == QLatin1String("1"))
        return PrintAction::Print;
    return PrintAction::Nothing;
}

PrintFormBase *RunPrintForm(const std::function<PrintFormBase *()> &create, const QString &view1,
                            QWidget *previewParent)
{
    const PrintAction action = PrintActionForView(view1);
    if (action == PrintAction::Nothing || !create)
        return nullptr;
    PrintFormBase *form = create();
    if (!form)
        return nullptr;
    if (action == PrintAction::Preview) {
        // Turns null if the form is destroyed while preview() runs, so a dangling pointer is not
        // returned.
        QPointer<PrintFormBase> guard(form);
        return form->preview(previewParent) && guard ? form : nullptr;
    }
    form->print();
    return nullptr;
}

int CountPrintPages(const std::function<PrintFormBase *()> &create)
{
    if (!create)
        return -1;
    PrintFormBase *form = create();
    if (!form)
        return -1;
    // Page texts and last-page figures never move a band, so one pass gives the count.
    form->report().twoPass = false;
    const int pages = form->prepare() ? form->report().pageCount() : -1;
    // A failed count leaves the earlier PrintPageCount untouched.
    if (pages >= 0)
        PrintPageCount = pages;
    // prepare() does not release the form, so it is deleted directly here.
    delete form;
    return pages;
}
