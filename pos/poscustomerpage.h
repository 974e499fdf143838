#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QTableView;

// The customer page of a sale screen ("find_cust"): every customer by number, name or telephone,
// found by the start of what is typed.
class PosCustomerPage : public QWidget
{
    Q_OBJECT
public:
    explicit PosCustomerPage(QWidget *parent = nullptr);
    ~PosCustomerPage() override;

    QList<QRadioButton *> RadioGroup2; // number, name, telephone
    QLineEdit *Edit10 = nullptr;
    QTableView *DBGrid3 = nullptr;
    QPushButton *Button9 = nullptr, *Button17 = nullptr; // take, cancel

    // The page opened: the search field empty, the list read once.
    void open(const QSqlDatabase &db, bool english);
    void load(const QSqlDatabase &db, bool english);
    void locateTyped(); // the first row whose chosen column begins with the typed text
    void takeTyped();   // Enter in the search field: the selected row's value, then the list
    // The customer number of the selected row; nullopt without one.
    std::optional<QString> selectedNumber() const;

private:
    int column() const; // the column of the chosen order
    QSqlQueryModel *m_customers = nullptr;
};
