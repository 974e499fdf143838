#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// The few services of the desktop the programs use: opening help files, videos and web
// pages, the machine's addresses for the about box, and the backup copy of a file.
// Nothing here runs a command line: files are handed to the desktop as file: URLs.
class Shell
{
public:
    // Hands the URL to the desktop's handler; false when none takes it.
    static bool openUrl(const QUrl &url);
    // Who takes the URLs: a program with windows hands them to the desktop (coreui/desktop.cpp);
    // without one nothing is opened and openUrl answers false.
    using UrlOpener = std::function<bool(const QUrl &)>;
    static void setUrlOpener(UrlOpener opener);
    // path: a local file, absolute or relative to the working directory.
    static bool openLocalFile(const QString &path);
    // target: a web address (http, https, ftp, mailto, file) or a file name relative to folder
    // (joined with QDir). What is opened is not checked for existence first; the desktop decides.
    static bool openFileOrUrl(const QString &folder, const QString &target);
    static QUrl urlFor(const QString &folder, const QString &target);

    // IPv4 addresses of the interfaces that are up, without loopback and link-local ones,
    // in dotted-decimal form, in interface order, each once. May be empty.
    static QStringList localIpv4Addresses();

    // Called first thing in main: freed memory at the top of the heap is kept (up to 32 MB) for
    // the next print or report instead of going back to the system and being faulted in again,
    // as glibc does by default for anything above 128 KB.
    static void keepFreedMemory();

    // Copies from to to, replacing an existing file. The old copy stays intact when the copy
    // fails half-way (the new one is written beside it and renamed over it).
    static bool copyFile(const QString &from, const QString &to, QString *error = nullptr);

    // Writes bytes to path whole, flushed to disk, then renamed over it: a failed write leaves an
    // existing file as it was. fileError gets the file's own error text.
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *fileError = nullptr);
};
