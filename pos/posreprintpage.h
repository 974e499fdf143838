#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QWidget>
#include <optional>

class PosCounterSession;
class QLabel;
class QPushButton;
class QSqlQueryModel;
class QTableView;

// The reprint page of a sale screen ("print"): the bills of the screen's series, newest first,
// for a slip printed again after a power cut or a paper jam.
class PosReprintPage : public QWidget
{
    Q_OBJECT
public:
    PosReprintPage(PosCounterSession &session, QWidget *parent = nullptr);
    ~PosReprintPage() override;

    QTableView *DBGrid2 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr; // print this bill, close the page

    void applyEnglishCaptions();
    // The series' bills, the newest selected.
    void load(const QSqlDatabase &db, bool english);
    void clear();
    struct Chosen {
        QString no, dueDate, credit;
    };
    // The selected bill; nullopt (and the cashier told) when there is none.
    std::optional<Chosen> chosen() const;
    // The print forms take the chosen bill's own totals.
    void setPrintTotals(const QSqlDatabase &db, const QString &billNo) const;

signals:
    void billClicked(const QString &dueDate, const QString &credit);

private:
    PosCounterSession &m_session;
    QSqlQueryModel *m_headers = nullptr;
    QLabel *m_hintCaption = nullptr;   // Label7
    QLabel *m_searchCaption = nullptr; // Label28
};
