/*
 * Opens files and web addresses, lists the machine's IPv4 addresses and writes files so that a
 * failure keeps the old one. The opening calls all end in openUrl(), which passes the URL to the
 * one opener shared by the process, so setUrlOpener() has to come before them. Both file writers
 * go through QSaveFile, whose commit() puts the new contents in place.
 */
#include "platform/shell/shell.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSaveFile>

namespace
{
// Built on first use, so an opener can be registered even while other static objects are still
// being set up.
Shell::UrlOpener &urlOpener()
{
    static Shell::UrlOpener opener;
    return opener;
}
} // namespace

void Shell::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

bool Shell::openUrl(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    const UrlOpener &opener = urlOpener();
    // An empty std::function throws when called, so a missing opener is answered with false first.
    return opener && opener(url);
}

bool Shell::openLocalFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    return openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QUrl Shell::urlFor(const QString &folder, const QString &target)
{
    static const QStringList webSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                           QStringLiteral("mailto"), QStringLiteral("file")};
    const QString text = target.trimmed();
    if (text.isEmpty())
        return {};
    // Only a known scheme makes the text a URL: "c:\help\x.htm" or "help:1.mp4" stay file names.
    const QUrl asUrl(text, QUrl::StrictMode);
    if (asUrl.isValid() && webSchemes.contains(asUrl.scheme().toLower()))
        return asUrl;
    return QUrl::fromLocalFile(QFileInfo(QDir(folder), text).absoluteFilePath());
}

bool Shell::openFileOrUrl(const QString &folder, const QString &target)
{
    return openUrl(urlFor(folder, target));
}

QStringList Shell::localIpv4Addresses()
{
    QStringList out;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip.isLoopback() || ip.isLinkLocal())
                continue;
            const QString text = ip.toString();
            // The same address can sit on more than one interface.
            if (!out.contains(text))
                out.append(text);
        }
    }
    return out;
}

bool Shell::copyFile(const QString &from, const QString &to, QString *error)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        err = QStringLiteral("cannot read %1: %2").arg(from, source.errorString());
        return false;
    }
    // Canonical paths follow symbolic links, so a link to the source counts as the source. A
    // target that does not exist yet gives an empty path and never equals the opened source.
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) {
        err = QStringLiteral("cannot copy %1 onto itself").arg(from);
        return false;
    }
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly)) {
        err = QStringLiteral("cannot write %1: %2").arg(to, target.errorString());
        return false;
    }
    QByteArray chunk;
    // Reading 1 MiB at a time bounds the memory used: a 2.5 MiB file takes two full chunks, a half
    // one, and an empty read that ends the loop.
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        if (target.write(chunk) != chunk.size()) {
            err = QStringLiteral("cannot write %1: %2").arg(to, target.errorString());
            target.cancelWriting();
            return false;
        }
    }
    // read() returns nothing both at the end and on failure; only error() tells them apart, and a
    // shortened copy must not be committed.
    if (source.error() != QFileDevice::NoError) {
        err = QStringLiteral("cannot read %1: %2").arg(from, source.errorString());
        target.cancelWriting();
        return false;
    }
    if (!target.commit()) {
        err = QStringLiteral("cannot write %1: %2").arg(to, target.errorString());
        return false;
    }
    return true;
}

bool Shell::writeFile(const QString &path, const QByteArray &bytes, QString *fileError)
{
    QSaveFile file(path);
    // The steps stop at the first failure; without commit() the temporary file is dropped when
    // file goes out of scope.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (fileError)
        *fileError = file.errorString();
    return false;
}

void Shell::keepFreedMemory()
{
#ifdef __GLIBC__
    // Setting this also stops glibc from adjusting its own memory thresholds at run time.
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}
