/*
 * Tests what is handed to the desktop, which local addresses are listed, and how files are copied.
 * For each test init installs an opener that records URLs in a UrlCatcher instead of starting a
 * program, so the tests can compare exactly what would have been opened. The copy tests work on
 * real files in temporary folders and look at both the returned result and what is on disk
 * afterwards.
 */
#include "platform/shell/shell.h"

#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QtTest>

// Catches what the programs hand to the desktop.
struct UrlCatcher {
    QList<QUrl> urls;
};

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensFilesAndUrls_data();
    void opensFilesAndUrls();
    void nothingToOpen();
    void noDesktopOpensNothing();
    void localAddresses();
    void copyOverwrites();
    void copyFailures();

private:
    // The opener holds a plain pointer to this object, so it must live for as long as the opener
    // is installed.
    std::unique_ptr<UrlCatcher> m_catcher;
};

void TestShell::init()
{
    m_catcher = std::make_unique<UrlCatcher>();
    Shell::setUrlOpener([catcher = m_catcher.get()](const QUrl &url) {
        catcher->urls.append(url);
        // True reports the URL as opened, which is what lets openFileOrUrl succeed in the tests.
        return true;
    });
}

void TestShell::cleanup()
{
    // The opener goes first: freeing the catcher before it would leave the opener with a dangling
    // pointer.
    Shell::setUrlOpener({});
    m_catcher.reset();
}

void TestShell::opensFilesAndUrls_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("expected");
    // The folder is joined to a relative target with exactly one slash, whether or not it ends in
    // one, as this row and the next show.
    QTest::newRow("help video by relative name")
        << "/opt/tandoro/"
        << "help/video1.mp4" << QUrl(QStringLiteral("file:///opt/tandoro/help/video1.mp4"));
    QTest::newRow("folder without trailing slash")
        << "/opt/tandoro"
        << "manual.pdf" << QUrl(QStringLiteral("file:///opt/tandoro/manual.pdf"));
    // Blanks, Thai letters and characters that mean something in a URL or a shell stay part of the name.
    QTest::newRow("odd characters in the name")
        << "/opt/ร้าน"
        << "คู่มือ #1 ?;$(x).pdf" << QUrl::fromLocalFile(QStringLiteral("/opt/ร้าน/คู่มือ #1 ?;$(x).pdf"));
    QTest::newRow("web page") << "/opt/tandoro"
                              << "https://example.com/setup?a=1&b=2"
                              << QUrl(QStringLiteral("https://example.com/setup?a=1&b=2"));
    QTest::newRow("plain http") << "/x"
                                << "http://example.com" << QUrl(QStringLiteral("http://example.com"));
    QTest::newRow("mail") << "/x"
                          << "mailto:shop@example.com" << QUrl(QStringLiteral("mailto:shop@example.com"));
    // Of the schemes tried here, http, https and mailto pass as URLs. This one is joined to the
    // folder like any other name, so it can at most open a file and never run as script.
    QTest::newRow("unknown scheme is a file name")
        << "/opt/tandoro"
        << "javascript:alert(1)" << QUrl::fromLocalFile(QStringLiteral("/opt/tandoro/javascript:alert(1)"));
    // An absolute path ignores the folder.
    QTest::newRow("absolute path") << "/opt/tandoro"
                                   << "/usr/share/doc/x.html" << QUrl(QStringLiteral("file:///usr/share/doc/x.html"));
}

void TestShell::opensFilesAndUrls()
{
    QFETCH(QString, folder);
    QFETCH(QString, target);
    QFETCH(QUrl, expected);
    QCOMPARE(Shell::urlFor(folder, target), expected);
    QVERIFY(Shell::openFileOrUrl(folder, target));
    // Comparing the whole list also shows that the opener was called just once.
    QCOMPARE(m_catcher->urls, QList<QUrl>{expected});
    // The path is compared in decoded form as well, so a # or ? that had been cut off as a
    // fragment or query would show.
    if (expected.isLocalFile())
        QCOMPARE(m_catcher->urls.first().toLocalFile(), expected.toLocalFile());
}

void TestShell::nothingToOpen()
{
    QVERIFY(!Shell::openFileOrUrl(QStringLiteral("/opt"), QString()));
    // A target of blanks counts as empty and does not open the folder itself.
    QVERIFY(!Shell::openFileOrUrl(QStringLiteral("/opt"), QStringLiteral("   ")));
    QVERIFY(!Shell::openLocalFile(QString()));
    QVERIFY(!Shell::openUrl(QUrl()));
    // Checked before the valid call below, which adds the one URL expected at the end.
    QVERIFY(m_catcher->urls.isEmpty());
    QTemporaryDir dir;
    QVERIFY(Shell::openLocalFile(dir.filePath(QStringLiteral("a b.pdf"))));
    QCOMPARE(m_catcher->urls, QList<QUrl>{QUrl::fromLocalFile(dir.filePath(QStringLiteral("a b.pdf")))});
}

// A program without windows has no desktop to hand a file to: nothing opens, and it says so.
void TestShell::noDesktopOpensNothing()
{
    // Removes the opener that init installed; the catcher stays, so its empty list can be checked.
    Shell::setUrlOpener({});
    QVERIFY(!Shell::openUrl(QUrl(QStringLiteral("https://example.com"))));
    QVERIFY(!Shell::openFileOrUrl(QStringLiteral("/opt/tandoro"), QStringLiteral("manual.pdf")));
    QVERIFY(m_catcher->urls.isEmpty());
}

void TestShell::localAddresses()
{
    const QStringList list = Shell::localIpv4Addresses();
    // The machine may have no network; every address shown must be a usable IPv4 one, once.
    QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());
    for (const QString &text : list) {
        QHostAddress a;
        QVERIFY2(a.setAddress(text), qPrintable(text));
        QCOMPARE(a.protocol(), QAbstractSocket::IPv4Protocol);
        QVERIFY2(!a.isLoopback() && !a.isLinkLocal(), qPrintable(text));
        QCOMPARE(a.toString(), text); // dotted decimal
    }
    qInfo() << "addresses:" << list;
}

void TestShell::copyOverwrites()
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("data.s3db"));
    // The folder has to exist beforehand, as copyFile does not create it; copyFailures checks that
    // case.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("backup")));
    const QString to = dir.filePath(QStringLiteral("backup/data5.s3db"));
    // 3 * 1024 * 1024 + 17 is 3145745 bytes, so the last part is not a whole mebibyte. The zero
    // byte at the start would cut off a copy that treats the data as text, and the z at the end
    // shows that the tail arrived.
    QByteArray big(3 * 1024 * 1024 + 17, 'x'); // more than one chunk
    big[0] = '\0';
    big[big.size() - 1] = 'z';
    {
        QFile f(from);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(big);
        QFile old(to);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // At 5242880 bytes the old file is longer than the new one, so writing over it without
        // shortening it would leave a tail of o behind.
        old.write(QByteArray(5 * 1024 * 1024, 'o')); // an older, longer copy of last month
    }
    QString error;
    QVERIFY2(Shell::copyFile(from, to, &error), qPrintable(error));
    QFile f(to);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), big);
    // Only the copy itself may be in the folder. Hidden files are listed too, so a leftover
    // temporary file would be found.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("backup"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("data5.s3db")});
    // And a copy where none was before.
    QVERIFY(Shell::copyFile(from, dir.filePath(QStringLiteral("backup/data6.s3db")), &error));
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("backup/data6.s3db"))).size(), big.size());
}

void TestShell::copyFailures()
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("data.s3db"));
    QString error;
    // No source: the old copy stays.
    const QString to = dir.filePath(QStringLiteral("old.s3db"));
    {
        QFile old(to);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old copy");
    }
    // data.s3db has not been written yet, so the copy fails for want of a source and must not have
    // touched the target by then.
    QVERIFY(!Shell::copyFile(from, to, &error));
    QVERIFY(!error.isEmpty());
    QFile keep(to);
    QVERIFY(keep.open(QIODevice::ReadOnly));
    QCOMPARE(keep.readAll(), QByteArray("old copy"));
    keep.close();
    // No backup folder.
    {
        // The source exists from here on, which leaves the missing folder as the reason for the
        // next failure.
        QFile f(from);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("data");
    }
    // Cleared so that the text checked below comes from this call and not from the earlier
    // failure.
    error.clear();
    QVERIFY(!Shell::copyFile(from, dir.filePath(QStringLiteral("backup/data1.s3db")), &error));
    QVERIFY(!error.isEmpty());
    // Onto itself: refused, the file is not emptied.
    QVERIFY(!Shell::copyFile(from, from, &error));
    // The 4 bytes are the word data; opening the target for writing first would have left 0.
    QCOMPARE(QFileInfo(from).size(), 4);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
