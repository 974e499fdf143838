#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The browse order of the trade-document form: the numbers of one series in ascending order.
// It holds only the current number; every move is one indexed query with a row limit, so a
// series of any length opens at once.
class DocumentList
{
public:
    DocumentList() = default;
    DocumentList(const QSqlDatabase &db, int kind, const QString &head);

    bool first();
    bool last();
    bool next();
    bool prior();
    // Exact number, else the first equal without regard to case; false leaves the list as it was.
    bool locate(const QString &number);
    void clear() { m_current.clear(); }
    // A number of the list's series the caller has just stored: current without a look-up.
    void setCurrent(const QString &number) { m_current = number; }

    bool hasRow() const { return !m_current.isEmpty(); }
    QString current() const { return m_current; }
    int count() const;
    int position() const; // 1-based; 0 without a row
    QString head() const { return m_head; }

private:
    bool pick(const QString &condition, const QString &order, const QString &bound);

    QSqlDatabase m_db;
    QString m_table;
    QString m_head;
    QString m_current;
};

// Removing a document of the trade-document form.
class DocumentDelete
{
public:
    enum class Status { Deleted, HasLines, Kept, ResetFailed, Failed };
    static int lineCount(const QSqlDatabase &db, int kind, const QString &number, bool *ok = nullptr);
    // Deletes the header when confirm is true and the document has no lines, and resets every
    // number series to the highest number still stored, in one transaction. With confirm false
    // only the reset runs.
    static Status remove(const QSqlDatabase &db, int kind, const QString &number, bool confirm,
                         QString *error = nullptr);
};

// The document search page: documents of the series by a criterion.
struct DocumentSearch {
    enum Criterion { Number = 0, Name = 1, Date = 2, Time = 3, Amount = 4 };
    // select inv_no, cust_name, inv_date, inv_time, sum_total of the series, filtered by the
    // criterion when text is given (bound as a parameter), ordered by the criterion.
    static QString sql(const QSqlDatabase &db, int kind, int criterion, bool filtered);
    static QString pattern(int criterion, const QString &text);
};
