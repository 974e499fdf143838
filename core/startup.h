#pragma once

#include <QDate>
#include <QString>

// The back office's configuration at start: text files, control file, business database,
// version check and the settings copy, in the order the shop's program has always used.
class StartUp
{
public:
    enum class Outcome {
        Ready,      // configured; the main window waits for a login
        Incomplete, // a file could not be read: the window opens with work menus disabled
        EndProgram  // database unusable or of another version: the program ends
    };

    // workingDirectory: where app_path.txt is looked for (the process's current folder in the program).
    static Outcome run(const QString &workingDirectory);

    // Whole text of a one-value file; trimmed when asked. ok=false when it cannot be read.
    static QString readValueFile(const QString &path, bool trim, bool *ok, QString *error = nullptr);
    // AppFolder + name, keeping AppFolder exactly as read (it is a plain prefix).
    static QString appFile(const QString &name);

    // The warning for a file that cannot be read: Thai or English by UiLanguage.
    static QString fileOpenMessage(const QString &path, const QString &reason);
    using FileOpenMessage = QString (*)(const QString &path, const QString &reason);
    // The one-value file appFile(name), trimmed, into target; when it cannot be read, warns with
    // message(path, reason) and returns false.
    static bool readAppFile(const QString &name, QString &target, FileOpenMessage message = &fileOpenMessage);
};

// The close question of the main window and the rotating SQLite copy.
class Shutdown
{
public:
    // Asks the exit question (and the backup question by language); true when the program may close.
    static bool confirmClose(const QDate &today);
    // Copies AppFolder/data.s3db to AppFolder/backup/data<day>.s3db; failures are silent. The copy
    // is made beside the old one and renamed over it, so a crash leaves the old or the new copy.
    static bool backupDatabase(const QString &appFolder, const QDate &today);
    static QString backupFileName(const QDate &today); // "data5.s3db"
    // The backup file of appFolder with "xx" for the day, as the backup question shows it.
    static QString backupPattern(const QString &appFolder);
};
