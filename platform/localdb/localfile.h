#pragma once

#include <QSqlDatabase>
#include <QString>

// A local SQLite file beside the program (the control file, the branch file, local working
// copies), opened under a connection name of its own and closed and removed on destruction.
// Queries made on db() must be gone before close() or the destructor runs.
class LocalFile
{
public:
    enum class Mode {
        ReadOnly,  // the file must exist; nothing is written, other readers and writers may share it
        ReadWrite, // the file is created when missing
    };

    LocalFile() = default;
    ~LocalFile();
    LocalFile(const LocalFile &) = delete;
    LocalFile &operator=(const LocalFile &) = delete;

    bool open(const QString &path, Mode mode, QString *error = nullptr);
    void close();

    bool isOpen() const;
    QSqlDatabase db() const;
    QString connectionName() const { return m_name; }
    bool hasTable(const QString &table) const;

private:
    QString m_name;
};
