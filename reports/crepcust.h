/*
 * Declares one window class for two registers, where the source given to the constructor decides
 * between customers and suppliers and Trepsupply adds nothing but that choice.
 */
#pragma once

#include "reports/registerreport.h"
#include "reports/reportwindow.h"
#include "reports/resulttable.h"

class RadioGroup;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class ReportForm;

// The customer register report and its supplier member: search, grid, register list and CSV.
class Trepcust : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trepcust(QWidget *parent = nullptr);
    ~Trepcust() override;

    RegisterReport::Source source() const { return m_source; }
    const ResultTable &result() const { return m_rows; }
    // Reads the radio buttons and Edit1 as they stand, so callers set those first.
    void RunRegisterSearch();
    void buildPrintout(ReportForm &report) const;
    QString csvFileName() const;

    RadioGroup *RadioGroup1 = nullptr; // search by
    RadioGroup *RadioGroup2 = nullptr; // order by
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *SpeedButton1 = nullptr; // print
    QPushButton *Button1 = nullptr;      // CSV
    QPushButton *SpeedButton3 = nullptr; // process
    QPushButton *SpeedButton2 = nullptr; // exit
    QTableView *DBGrid1 = nullptr;
    QPlainTextEdit *DBMemo1 = nullptr; // favourites note (customers only)

public slots:
    void SpeedButton1Click();
    void Button1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void RadioGroup1Click();
    void Edit1KeyPress();
    void DBGrid1CellClick(const QModelIndex &index);

protected:
    // Lets a subclass choose the source, which no method changes afterwards.
    Trepcust(QWidget *parent, RegisterReport::Source source);
    void FormActivate() override;

private:
    void DataSourceDataChange();
    RegisterReport::Source m_source;
    // Rows of the last search, shared by the grid, the CSV export and the printout.
    ResultTable m_rows;
    // Reads m_rows through a pointer and needs reload() after the rows change.
    ResultModel *m_model = nullptr;
};

class Trepsupply : public Trepcust
{
    Q_OBJECT
public:
    explicit Trepsupply(QWidget *parent = nullptr) : Trepcust(parent, RegisterReport::Suppliers) {}
};
