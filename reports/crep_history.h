/*
 * Declares one shared window for buy and sale history reports, plus five concrete windows that
 * differ from it through virtual hooks. The base holds the widgets, the slots and the state of a
 * run: the chosen side, the result, its totals and the side that result belongs to. A derived
 * class supplies captions, grid columns, sort choices and field names, and the base falls back on
 * its own defaults for hooks left alone. Trep_history_cust goes one level deeper and inherits most
 * of its answers from Trep_history_supply.
 */
#pragma once

#include "reports/history.h"
#include "reports/reportwindow.h"
#include "reports/resulttable.h"

#include <QList>

// Forward declarations are enough here because the class holds and returns these types only as
// pointers. Code that calls a member of one of these widgets has to include its header itself.
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QTableView;
class ThaiDateEdit;

// The frame every buy and sale history window shares: pickers, side switch, "all or one" choice
// with its box and pick list, sort, office, run, layouts, CSV, footer totals. The members give
// only what differs through the hooks below.
class HistoryWindow : public ReportWindow
{
    Q_OBJECT
public:
    ~HistoryWindow() override;
    HistoryKind kind() const { return m_kind; }
    int side() const { return m_side; }
    int resultSide() const { return m_resultSide; }
    // This returns a reference to the window's own table, not a copy, so it is valid only while
    // the window lives and its contents change whenever m_result does. The same holds for
    // totals().
    const ResultTable &result() const { return m_result; }
    const HistoryTotals &totals() const { return m_totals; }
    HistoryParams params() const;

    ThaiDateEdit *Picker1() const { return m_picker1; }
    ThaiDateEdit *Picker2() const { return m_picker2; }
    // QList::value() returns a null pointer for an index outside the list, so a caller asking for
    // a choice this window lacks gets null and must test for it. modeItem() and sortItem() behave
    // the same way.
    QRadioButton *sideItem(int i) const { return m_sideItems.value(i); }
    QRadioButton *modeItem(int i) const { return m_modeItems.value(i); }
    QRadioButton *sortItem(int i) const { return m_sortItems.value(i); }
    QLineEdit *Edit1() const { return m_edit1; }
    QLabel *Label8() const { return m_label8; }
    QPushButton *Button1() const { return m_button1; }
    QComboBox *ComboBox2() const { return m_office; }
    QPushButton *SpeedButton1() const { return m_run; }
    // Layout numbers start at 1 while the list starts at 0, so layoutButton(2) reads entry 1. In a
    // window with one layout button, layoutButton(2) returns null.
    QPushButton *layoutButton(int n) const { return m_layoutButtons.value(n - 1); } // 1, 2, 3 (summary)
    QPushButton *Button_CSV() const { return m_csv; }
    QTableView *DBGrid4() const { return m_grid; }
    QLabel *quantityTotal() const { return m_qtyValue; }
    QLabel *amountTotal() const { return m_amountValue; }
    QLabel *taxLabel() const { return m_taxValue; }
    QWidget *Panel1() const { return m_panel; }
    // Index 0 gives the by-code button and every other value gives the by-name button, so an index
    // out of range does not yield null.
    QRadioButton *pickBy(int i) const { return i ? m_pickByName : m_pickByCode; }
    QLineEdit *Edit2() const { return m_edit2; }
    QTableView *DBGrid1() const { return m_list; }
    QPushButton *Button2() const { return m_button2; }
    QPushButton *Button3() const { return m_button3; }

    // Lays out printed layout n (1, 2, 3 = summary) over the current result.
    virtual void buildLayout(ReportForm &report, int n) const;
    QString csvFileName() const; // after the side of the result shown
    QString layoutTitle() const;

public slots:
    void group1Click();
    void RadioGroup2Click();
    void Picker1DblClick();
    void SpeedButton1Click();
    void RunHistory();
    void DBGrid4CellClick(int row);
    void LayoutClick(int n);
    void Button_CSVClick();
    void Button1Click();
    void RadioGroup1Click();
    void Edit2Change();
    void DBGrid1CellClick(int row);
    void Button2Click();
    void Button3Click();
    void SpeedButton2Click();

protected:
    // Protected, so the frame can only be built as part of a derived window. While this
    // constructor runs, the derived part does not exist yet: a virtual hook called from it would
    // not reach the derived override, and several hooks are pure. Setup that depends on hooks has
    // to happen after the base is constructed.
    HistoryWindow(HistoryKind kind, QWidget *parent);
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Hooks of the members.
    struct SideCaptions {
        QString window, partyColumn, modeGroup, label8;
    };
    // Side and language are both passed in, so an implementation can answer for either side
    // without reading m_side. This matters when the captions wanted are for a side other than the
    // current one.
    virtual SideCaptions sideCaptions(int side, bool english) const = 0;
    virtual QString csvName(int side, bool english) const = 0;
    // The caption of the all-or-one group after the switch moved.
    virtual QString switchModeCaption(int side, bool english) const { return sideCaptions(side, english).modeGroup; }
    virtual void confirmCsv(const QString &path, bool english);
    virtual QList<GridColumn> gridColumns() const = 0;
    // The field of the party column, which need not be the one clickField() names. In
    // Trep_history_pro the party column is cust_name while clickField() returns pro_name; in
    // Trep_history_supply both are CUST_GROUP.
    virtual QString partyColumnField() const { return QStringLiteral("cust_name"); }
    virtual QString clickField() const = 0;
    virtual QStringList sortItems(bool english) const = 0;
    virtual QStringList modeItems(bool english) const;
    virtual void applyEnglish() {}
    virtual void applyThai() {}
    virtual QString notFoundEnglish() const { return QStringLiteral("Cannot find data..."); }
    // Trep_history_pro is the one window here that answers true; the others keep the default.
    virtual bool officesFollowSide() const { return false; }
    virtual bool rebuildOfficesThai() const { return false; }
    // The pick list: the row's text to take over; whether taking it over runs the report.
    virtual QString takeFromList(int row);
    // True means that taking a row over from the pick list also runs the report. Trep_history_cust
    // turns this off, so there the choice is only taken over.
    virtual bool takeRuns() const { return true; }
    virtual QStringList listTitles(bool english) const;

    void fillOffices(bool english);
    void setLayoutButtonCount(int n);
    void setSearchButton(bool present);

    HistoryKind m_kind;
    int m_side = 0;
    // Kept apart from m_side because the side switch can move while an earlier result is still on
    // the grid. Whatever describes that result, such as the CSV file name, has to follow this
    // value and not the switch.
    int m_resultSide = 0;
    HistoryParams m_ran;
    ResultTable m_result;
    HistoryTotals m_totals;
    // The model and widget pointers start as null, so the accessors above return null until the
    // widgets have been created.
    ResultModel *m_gridModel = nullptr;
    QSqlQueryModel *m_listModel = nullptr;
    bool m_listOpen = false;

    ThaiDateEdit *m_picker1 = nullptr;
    ThaiDateEdit *m_picker2 = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QGroupBox *m_group1 = nullptr;
    QList<QRadioButton *> m_sideItems;
    QGroupBox *m_group2 = nullptr;
    QList<QRadioButton *> m_modeItems;
    QGroupBox *m_group3 = nullptr;
    QList<QRadioButton *> m_sortItems;
    QLabel *m_label8 = nullptr;
    QLineEdit *m_edit1 = nullptr;
    QPushButton *m_button1 = nullptr;
    QLabel *m_label7 = nullptr;
    QComboBox *m_office = nullptr;
    QPushButton *m_run = nullptr;
    QList<QPushButton *> m_layoutButtons;
    QPushButton *m_csv = nullptr;
    QPushButton *m_exit = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_qtyCaption = nullptr;
    QLabel *m_qtyValue = nullptr;
    QLabel *m_taxCaption = nullptr;
    QLabel *m_taxValue = nullptr;
    QLabel *m_amountCaption = nullptr;
    QLabel *m_amountValue = nullptr;
    QWidget *m_panel = nullptr;
    QGroupBox *m_pickGroup = nullptr;
    QRadioButton *m_pickByCode = nullptr;
    QRadioButton *m_pickByName = nullptr;
    QLabel *m_pickLabel = nullptr;
    QLineEdit *m_edit2 = nullptr;
    QPushButton *m_button2 = nullptr;
    QPushButton *m_button3 = nullptr;
    QTableView *m_list = nullptr;

private:
    void refreshGrid();
    void openList();
};

// History by party name (supplier or customer), layouts 1 and 2.
class Trep_history_na : public HistoryWindow
{
    Q_OBJECT
public:
    explicit Trep_history_na(QWidget *parent = nullptr);

protected:
    SideCaptions sideCaptions(int side, bool english) const override;
    QString csvName(int side, bool english) const override;
    QList<GridColumn> gridColumns() const override;
    // Here the clicked field and the default party column are both cust_name.
    QString clickField() const override { return QStringLiteral("cust_name"); }
    QStringList sortItems(bool english) const override;
    void applyEnglish() override;
};

// History by product name, layout 1 only.
class Trep_history_pro : public HistoryWindow
{
    Q_OBJECT
public:
    explicit Trep_history_pro(QWidget *parent = nullptr);
    QString ProductNameByCode(const QString &code);

protected:
    SideCaptions sideCaptions(int side, bool english) const override;
    QString csvName(int side, bool english) const override;
    void confirmCsv(const QString &path, bool english) override;
    QList<GridColumn> gridColumns() const override;
    QString clickField() const override { return QStringLiteral("pro_name"); }
    QStringList sortItems(bool english) const override;
    QStringList modeItems(bool english) const override;
    void applyEnglish() override;
    QString notFoundEnglish() const override { return QStringLiteral("Cannot find Data..."); }
    bool officesFollowSide() const override { return true; }
    QString takeFromList(int row) override;
    QStringList listTitles(bool english) const override;
};

// Purchase history by supplier group and sales history by customer group: one fixed side.
class Trep_history_supply : public HistoryWindow
{
    Q_OBJECT
public:
    explicit Trep_history_supply(QWidget *parent = nullptr);

protected:
    // Lets a derived window pass its own HistoryKind while sharing the rest of this class.
    // Overrides in Trep_history_cust are not yet active while this constructor runs, so
    // listTitles() called here would give this class's titles.
    Trep_history_supply(HistoryKind kind, QWidget *parent);
    SideCaptions sideCaptions(int side, bool english) const override;
    QString csvName(int side, bool english) const override;
    QList<GridColumn> gridColumns() const override;
    // Replaces the base default of cust_name. It has to name the same field as clickField() for as
    // long as the group is both the party column and the value a click picks up.
    QString partyColumnField() const override { return QStringLiteral("CUST_GROUP"); }
    QString clickField() const override { return QStringLiteral("CUST_GROUP"); }
    QStringList sortItems(bool english) const override;
    QStringList modeItems(bool english) const override;
    void applyEnglish() override;
    QString takeFromList(int row) override;
    QStringList listTitles(bool english) const override;
};

class Trep_history_cust : public Trep_history_supply
{
    Q_OBJECT
public:
    explicit Trep_history_cust(QWidget *parent = nullptr);

protected:
    // Changes the base default that Trep_history_supply leaves in place, so the two group windows
    // differ in what a pick does.
    bool takeRuns() const override { return false; }
    QStringList listTitles(bool english) const override;
};

// History by product group: layout 1, layout 2 and the summary grouped on the product.
class Trep_history_group : public HistoryWindow
{
    Q_OBJECT
public:
    explicit Trep_history_group(QWidget *parent = nullptr);
    // The only override of the layout builder among these windows.
    void buildLayout(ReportForm &report, int n) const override;

public slots:
    void Edit1Return();

protected:
    SideCaptions sideCaptions(int side, bool english) const override;
    QString csvName(int side, bool english) const override;
    // Overridden because this window's group caption after a switch is not simply the modeGroup
    // text of sideCaptions(), which is what the base hands back.
    QString switchModeCaption(int side, bool english) const override;
    // Deliberately empty: it replaces the base step, so this window shows no confirmation of its
    // own for a CSV export.
    void confirmCsv(const QString &, bool) override {}
    QList<GridColumn> gridColumns() const override;
    QString clickField() const override { return QStringLiteral("pro_group"); }
    QStringList sortItems(bool english) const override;
    QStringList modeItems(bool english) const override;
    void applyEnglish() override;
    QString notFoundEnglish() const override { return QStringLiteral("Cannot find Data..."); }
};
