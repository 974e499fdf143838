/*
 * Declares a report window that keeps its filter widgets, the rows of a result and their totals
 * side by side as members. Its slots cover running the report, changing the staff filter, clicking
 * a grid row, choosing one of six layouts and exporting. Const accessors expose the same widgets
 * and data to callers.
 */
#pragma once

#include "reports/reportwindow.h"
#include "reports/resulttable.h"
#include "reports/salesbytime.h"
#include "reports/totalsrow.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class ThaiDateEdit;

// Sales of a span of date and time, by salesperson and office, with three layouts as lines or
// as one line per bill.
class Trbuy_sale_name : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trbuy_sale_name(QWidget *parent = nullptr);
    ~Trbuy_sale_name() override;

    // A reference into the window itself: it is valid only while the window lives, so a caller
    // that needs the rows longer must copy them.
    const ResultTable &result() const { return m_result; }
    const SalesByTimeTotals &totals() const { return m_totals; }
    ThaiDateEdit *Picker1() const { return m_picker1; }
    ThaiDateEdit *Picker2() const { return m_picker2; }
    QLineEdit *Edit1() const { return m_edit1; }
    QLineEdit *Edit2() const { return m_edit2; }
    QLineEdit *Edit3() const { return m_edit3; }
    // QList::value() gives a null pointer for an index outside the list, so with three buttons
    // staffChoice(3) is nullptr and must be checked before use.
    QRadioButton *staffChoice(int i) const { return m_staff.value(i); } // 0 code, 1 name, 2 all
    QComboBox *ComboBox2() const { return m_office; }
    QPushButton *runButton() const { return m_run; }
    QPushButton *layoutButton(int i) const { return m_layouts.value(i); } // 0..5
    QPushButton *csvButton() const { return m_csv; }
    QTableView *grid() const { return m_grid; }
    QLabel *totalLabel(int i) const { return m_totalsRow->value(i); } // sum, discount, tax, grand total

    // Being const, it fills the caller's report without changing the rows or totals held here.
    void buildLayout(ReportForm &report, int button) const; // button 0..5
    QString csvFileName() const;

public slots:
    void RunSalesByTimeAndStaff();
    void RadioGroup1Click();
    void DBGrid1CellClick(int row);
    void LayoutClick(int button);
    void ExportCsvClick();
    void ExitClick();

protected:
    void FormActivate() override;

private:
    void updateButtons();
    void showTotals();

    QString m_mode;
    QString m_layoutMode = QStringLiteral("1");
    ResultTable m_result;
    SalesByTimeTotals m_totals;
    ResultModel *m_gridModel = nullptr;

    ThaiDateEdit *m_picker1 = nullptr;
    ThaiDateEdit *m_picker2 = nullptr;
    QLineEdit *m_edit1 = nullptr;
    QLineEdit *m_edit2 = nullptr;
    QLineEdit *m_edit3 = nullptr;
    QList<QRadioButton *> m_staff;
    QLabel *m_searchLabel = nullptr;
    QComboBox *m_office = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_exit = nullptr;
    QList<QPushButton *> m_layouts;
    QPushButton *m_csv = nullptr;
    QTableView *m_grid = nullptr;
    QList<QLabel *> m_labels; // begin, time, end, time, office
    TotalsRow *m_totalsRow = nullptr;
    // The class keyword declares QGroupBox on the spot, so it needs no line among the forward
    // declarations above.
    class QGroupBox *m_staffGroup = nullptr;
};
