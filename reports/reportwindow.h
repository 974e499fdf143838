#pragma once

#include "platform/db/connection.h"
#include "reports/reportprogress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class QProgressDialog;
class ReportForm;
class ResultTable;

// What every report window shares: its own connection opened at creation with DatabaseKind and
// ConnectionString and closed when it closes; a designed size and place in the main window's
// client area (grown to what its controls need); a one-time set-up at first activation; runs under a busy cursor with a
// cancellable progress dialog that keeps the window responsive; one way to preview and print a layout and to write the
// result as a CSV file into AppFolder/CSV.
class ReportWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ReportWindow(QWidget *parent = nullptr);
    ~ReportWindow() override;

    QSqlDatabase db() const { return m_conn.db(); }
    bool connectionOpen() const { return m_conn.isOpen(); }
    // Runs the first-activation set-up now if it has not run yet (showing the window does it).
    void ensureActivated();
    bool isActivated() const { return m_activated; }

    // How a layout reaches the user. Tests install a hook that receives the laid-out report
    // instead of a preview window or the printer ("preview" or "print").
    using OutputHook = std::function<void(ReportForm &report, const QString &how)>;
    static void setOutputHook(OutputHook hook);

protected:
    // Set-up of the first activation: captions, settings, office lists.
    virtual void FormActivate() {}

    // Where the window stands in the main window's client area, and its client size.
    void setFrame(int left, int top, int width, int height);

    // Preview (the user prints from there) or print at once. False when nothing was shown.
    bool previewReport(ReportForm &report);
    bool printReport(ReportForm &report);
    // Writes every field of the table in its order to AppFolder/CSV/<fileName>, in code page 874;
    // the header row carries the captions of the window's grid columns over the table, the field
    // names where no grid shows a field. The messages are those of ExportDataSetToCsv. True when
    // the file was written.
    bool exportCsv(const QString &fileName, const ResultTable &table);
    // A database error in the standard error box, with the database's own text.
    void showDbError(const QString &text);

    // A long run: busy cursor now, a progress dialog with Cancel after a short delay.
    class Busy
    {
    public:
        Busy(ReportWindow *window, const QString &label);
        ~Busy();
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;
        ReportProgress progress();
        bool cancelled() const { return m_cancelled; }

    private:
        bool step(qint64 rows);
        ReportWindow *m_window;
        QString m_label;
        QProgressDialog *m_dialog = nullptr;
        QElapsedTimer m_clock;
        qint64 m_lastPump = 0;
        bool m_cancelled = false;
    };

    QSize sizeHint() const override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    // Called on close before the connection closes: a window whose engine keeps the database
    // lets go of it here (a connection closed while held makes its queries cease to work).
    virtual void releaseDatabase() {}

    Connection m_conn;

private:
    bool m_activated = false;
    bool m_placed = false;
    int m_left = 0;
    int m_top = 0;
    QSize m_frameSize;
};
