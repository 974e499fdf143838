/*
 * Opens the sticker and usage-label dialogs as real windows and checks that they fit a 1366x768
 * screen with nothing cut off. The sticker dialog is filled from a SQLite database and placed in
 * an MDI area, then each of its pages is measured and photographed in turn. Connection and
 * language travel through shared variables, so these are set before a dialog is built. Geometry is
 * read after the window is exposed and events have run, because layouts are not settled earlier.
 */
#include "core/sharedvars.h"
#include "masterdata/cLabel_drug.h"
#include "masterdata/cprint_barcode.h"
#include "platform/db/query.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace
{
// Pictures go to the folder in TANDORO_SHOT_DIR, or to the system's temporary folder when the
// variable is not set.
QString shotPath(const QString &name)
{
    return QDir(qEnvironmentVariable("TANDORO_SHOT_DIR", QDir::tempPath())).filePath(name);
}

// Every visible child lies inside its window: nothing is cut off at the right or the bottom.
void verifyNothingClipped(QWidget *window)
{
    // findChildren() goes down through all levels, so nested widgets are checked too. A failed
    // QVERIFY2 leaves just this helper: the caller carries on and still saves the picture that
    // shows the clipping.
    const QRect inside = window->rect();
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (!w->isVisibleTo(window) || w->inherits("QScrollBar") || w->parentWidget() == nullptr)
            continue;
        // Direct children of a scroll area, its viewport among them, are placed by the area itself
        // and say nothing about the dialog's layout.
        if (qobject_cast<QAbstractScrollArea *>(w->parentWidget()) ||
            w->objectName() == QLatin1String("qt_scrollarea_viewport"))
            continue;
        // A nested widget's own position is relative to its parent, so its corner is mapped to the
        // window before the rectangles are compared.
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        QVERIFY2(inside.contains(r), qPrintable(QStringLiteral("%1 %2 at %3,%4 %5x%6 outside %7x%8")
                                                    .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                                                    .arg(r.x())
                                                    .arg(r.y())
                                                    .arg(r.width())
                                                    .arg(r.height())
                                                    .arg(inside.width())
                                                    .arg(inside.height())));
    }
}
} // namespace

class TestLabelDialogXvfb : public QObject
{
    Q_OBJECT
private slots:
    void stickerDialogInTheMainWindow_data();
    void stickerDialogInTheMainWindow();
    void usageLabelDialog();
};

void TestLabelDialogXvfb::stickerDialogInTheMainWindow_data()
{
    addLanguageRows();
}

void TestLabelDialogXvfb::stickerDialogInTheMainWindow()
{
    QFETCH(QString, language);
    ResetSharedVariables();
    UiLanguage = language;
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    QVERIFY(t.exec(QStringLiteral("delete from product")));
    // Forty rows give the grid more than a handful of lines to hold. Both %1 take the same two
    // digits: i = 7 gives code 8850999320007 and a name ending in 07.
    for (int i = 0; i < 40; ++i)
        QVERIFY(t.exec(QStringLiteral("insert into product (pro_no, pro_name, pro_sprice) values ('88509993200%1', "
                                      "'น้ำปลาแท้ ตราปลาหมึก ขวด %1', 25.5)")
                           .arg(i, 2, 10, QLatin1Char('0'))));
    QMainWindow main;
    auto *mdi = new QMdiArea;
    main.setCentralWidget(mdi);
    main.resize(1366, 768);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Opened as the main window opens registered forms.
    QPointer<Tprint_barcode> dialog = new Tprint_barcode;
    // The sub-window becomes the dialog's parent, so deleting the sub-window deletes the dialog as
    // well.
    QMdiSubWindow *sub = mdi->addSubWindow(dialog);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    QTest::qWait(100);
    QVERIFY(dialog->DBGrid1->rowCount() == 40);
    QVERIFY2(mdi->viewport()->rect().contains(sub->geometry()), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                                               .arg(sub->width())
                                                                               .arg(sub->height())
                                                                               .arg(mdi->viewport()->width())
                                                                               .arg(mdi->viewport()->height())));
    // No scroll bar means the whole content fits the sub-window; clipping could otherwise hide
    // behind scrolling.
    QVERIFY(!dialog->ScrollBox1->horizontalScrollBar()->isVisible());
    QVERIFY(!dialog->ScrollBox1->verticalScrollBar()->isVisible());
    const char *pages[] = {"product", "A4", "A9", "A10"};
    for (int i = 0; i < 4; ++i) {
        dialog->PageControl1->setCurrentIndex(i);
        // The page just switched to needs a turn of the event loop to be laid out before it is
        // measured.
        QTest::qWait(50);
        verifyNothingClipped(dialog->PageControl1->currentWidget());
        main.grab().save(shotPath(QStringLiteral("print_barcode_%1_%2.png").arg(language, QLatin1String(pages[i]))));
    }
    // The sub-window's close button closes and frees the dialog.
    sub->close();
    // WA_DeleteOnClose deletes through the event loop, so the QPointer turns null during this wait
    // and not inside close().
    QTest::qWait(50);
    QVERIFY(dialog.isNull());
}

void TestLabelDialogXvfb::usageLabelDialog()
{
    ResetSharedVariables();
    TLabel_drug d(QStringLiteral("8850999320014"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(d.width() <= 1366 && d.height() <= 768);
    verifyNothingClipped(&d);
    d.grab().save(shotPath(QStringLiteral("label_drug.png")));
}

QTEST_MAIN(TestLabelDialogXvfb)
#include "tst_labeldialog_xvfb.moc"
