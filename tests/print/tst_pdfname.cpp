/*
 * Checks how a document title becomes a PDF file name, which folder is proposed for it, and that
 * the preview's print dialog uses both. The first tests call the pdfname functions directly. The
 * last one drives a real modal print dialog through a queued handler, cancelling once and
 * accepting once. The folder set by rememberFolderOf is shared by the tests, so each test that
 * depends on it sets it first.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/report/pdfname.h"
#include "platform/report/reportform.h"

// Printing to a PDF file proposes the document's own name in the folder last used, and the
// preview never writes a file by itself.
class TestPdfName : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the other slots and points QStandardPaths at test locations instead of the
    // user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void safeFileName_data();
    void safeFileName();
    void proposalFollowsTheLastFolder();
    void printDialogProposesTheDocument();
};

void TestPdfName::safeFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    // A slash would split the name into folders, so it becomes a blank.
    QTest::newRow("kind and number") << "ใบเสร็จรับเงิน/ใบกำกับภาษี IVAA2000101"
                                     << "ใบเสร็จรับเงิน ใบกำกับภาษี IVAA2000101";
    QTest::newRow("report title") << " ประวัติการขายโดยกลุ่มสินค้า"
                                  << "ประวัติการขายโดยกลุ่มสินค้า";
    // Slashes turn into blanks, and the dots and blanks left at the front are dropped, so only the
    // two words remain.
    QTest::newRow("no way out of the folder") << "../../etc/passwd"
                                              << "etc passwd";
    QTest::newRow("no hidden file") << ".profile"
                                    << "profile";
    // Each forbidden character becomes a blank and runs of blanks shrink to one: the backquote and
    // semicolon between j and k leave a single blank. Parentheses are kept.
    QTest::newRow("shell and drive characters") << "a:b*c?d\"e<f>g|h$(i)`j`;k&l"
                                                << "a b c d e f g h (i) j k l";
    QTest::newRow("control characters and blanks") << "A\tB\nC\u200bD   E"
                                                   << "A B C D E";
    // proposedPath adds .pdf itself, so an extension already in the title has to go.
    QTest::newRow("no double extension") << "report.pdf"
                                         << "report";
    // A title with nothing usable still has to give a file name, so a fixed word stands in.
    QTest::newRow("nothing left") << "///"
                                  << "document";
    QTest::newRow("empty") << ""
                           << "document";
    // Titles are cut at 120 characters.
    QTest::newRow("long") << QString(200, QLatin1Char('x')) << QString(120, QLatin1Char('x'));
}

void TestPdfName::safeFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(pdfname::safeFileName(title), expected);
}

void TestPdfName::proposalFollowsTheLastFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only the folder part matters; first.pdf is never created.
    pdfname::rememberFolderOf(dir.filePath(QStringLiteral("first.pdf")));
    QCOMPARE(pdfname::proposedPath(QStringLiteral("ใบส่งของ IVAA1000007")),
             dir.filePath(QStringLiteral("ใบส่งของ IVAA1000007.pdf")));
    // a folder that is gone gives the home folder again
    const QString gone = dir.filePath(QStringLiteral("gone"));
    // The folder exists while it is remembered and is removed afterwards, so the check for a
    // missing folder must happen when the path is proposed.
    QVERIFY(QDir().mkpath(gone));
    pdfname::rememberFolderOf(gone + QStringLiteral("/x.pdf"));
    QVERIFY(QDir(gone).removeRecursively());
    QCOMPARE(pdfname::proposedPath(QStringLiteral("x")), QDir::home().filePath(QStringLiteral("x.pdf")));
}

// The preview's print button: the dialog shows the proposal; cancelling leaves the printer as it
// was; accepting the PDF file writes it there and remembers its folder.
void TestPdfName::printDialogProposesTheDocument()
{
    // Two folders keep the proposal apart from the choice: last is the one remembered beforehand,
    // other is where the accepted file goes.
    QTemporaryDir last, other;
    QVERIFY(last.isValid() && other.isValid());
    pdfname::rememberFolderOf(last.filePath(QStringLiteral("before.pdf")));
    ReportForm r;
    r.documentTitle = QStringLiteral("ใบกำกับภาษี/ใบเสร็จรับเงิน IVAA2000101");
    r.addBand(BandType::Detail, QStringLiteral("Detail"), 10)
        .addLabel(QStringLiteral("Text"), {10, 2, 80, 6}, QStringLiteral("สินค้าทดสอบ"));
    std::unique_ptr<QPrintPreviewDialog> preview(r.createPreviewDialog());
    QVERIFY(preview);
    QAction *print = nullptr;
    // The action is found by its text, translated in Qt's own context so that the match also holds
    // in another interface language.
    for (QAction *a : preview->findChildren<QAction *>())
        if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
            print = a;
    QVERIFY(print);

    QString proposed;
    bool answer = false;
    QString target;
    // Runs inside the dialog's own event loop. It captures by reference, so changing answer and
    // target between the two rounds changes what it does.
    auto handle = [&] {
        auto *ask = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        // These are object names inside Qt's own print dialog; the lookup gives null where the
        // dialog has no such field.
        QLineEdit *file = ask ? ask->findChild<QLineEdit *>(QStringLiteral("filename")) : nullptr;
        if (!ask || !file) {
            // An unexpected print dialog is closed, so that trigger() returns and the comparisons
            // fail instead of the test hanging.
            if (ask)
                ask->reject();
            return;
        }
        proposed = file->text();
        if (!answer) {
            ask->reject();
            return;
        }
        auto *printers = ask->findChild<QComboBox *>(QStringLiteral("printers"));
        if (printers)
            printers->setCurrentIndex(printers->count() - 1); // the PDF file
        // Set after the printer is chosen, so the target replaces whatever the field held by then.
        file->setText(target);
        ask->accept();
    };
    // Must be queued before trigger(), which blocks until the modal dialog closes.
    QTimer::singleShot(0, this, handle);
    print->trigger();
    QCOMPARE(proposed, last.filePath(QStringLiteral("ใบกำกับภาษี ใบเสร็จรับเงิน IVAA2000101.pdf")));
    // After the cancelled round the printer has no output file and the proposed folder is still
    // empty.
    QVERIFY(preview->printer()->outputFileName().isEmpty());
    QVERIFY(QDir(last.path()).entryList(QDir::Files).isEmpty());

    answer = true;
    target = other.filePath(QStringLiteral("saved.pdf"));
    // A single-shot timer fires once, so the second round needs its own.
    QTimer::singleShot(0, this, handle);
    print->trigger();
    // The size limit rules out a file that was created but left empty.
    QVERIFY(QFileInfo(target).size() > 500);
    QCOMPARE(pdfname::lastFolder(), other.path());
}

QTEST_MAIN(TestPdfName)
#include "tst_pdfname.moc"
