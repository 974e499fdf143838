/*
 * Declares the product-set window together with its widgets, which are public, while the loaded
 * rows and the record positions are private. Other code can read the state through the accessors
 * and drive the window by calling its slots, as the button signals do. The store rows are kept in
 * three lists, and the two edit-state strings tell which kind of save is pending.
 */
#pragma once

#include "masterdata/productsetstore.h"
#include "platform/db/connection.h"

#include <QWidget>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTableView;
class RadioGroup;

// The product-set register: sets (code, name) and their lines (product, quantity, unit price).
class Tfsuit_product : public QWidget
{
    Q_OBJECT
public:
    explicit Tfsuit_product(QWidget *parent = nullptr);
    ~Tfsuit_product() override;

    // Hands out the handle of the window's own connection, which the constructor opens and the
    // destructor closes. It should not be used after the window is gone.
    QSqlDatabase db() const { return m_conn.db(); }
    // Takes the values "normal", "add" and "edit", for the set header here and for the line panel
    // below. The code compares these exact strings, so a new spelling would silently match no
    // branch.
    QString ProductSetEditState = QStringLiteral("normal");
    QString ProductSetLineEditState = QStringLiteral("normal");
    int currentSet() const { return m_current; }
    int currentLine() const;
    // The references point at the live lists, so their contents change with the next load; copy
    // what has to last longer.
    const QList<ProductSetRow> &setRows() const { return m_sets; }
    const QList<ProductSetLineRow> &lineRows() const { return m_lines; }

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button7 = nullptr, *Button6 = nullptr,
                *Button5 = nullptr, *Button8 = nullptr;
    QWidget *DBNavigator1 = nullptr;
    QPushButton *NavFirst = nullptr, *NavPrior = nullptr, *NavNext = nullptr, *NavLast = nullptr;
    QStackedWidget *Pages = nullptr;
    QWidget *LinePage = nullptr, *EmptyPage = nullptr;
    QTableView *DBGrid1 = nullptr;
    QPushButton *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr;
    QFrame *Panel2 = nullptr;
    RadioGroup *RadioGroup1 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QTableView *DBGrid2 = nullptr;
    QLabel *LabelCode = nullptr, *LabelName = nullptr, *LabelUnit = nullptr, *LabelGroup = nullptr, *LabelTax = nullptr,
           *LabelCut = nullptr, *LabelCutLegend = nullptr, *LabelQty = nullptr, *LabelPrice = nullptr;
    QLineEdit *EditCode = nullptr, *EditName = nullptr, *EditUnit = nullptr, *EditGroup = nullptr, *EditTax = nullptr,
              *EditCut = nullptr;
    QLineEdit *Edit4 = nullptr; // quantity
    QLineEdit *Edit6 = nullptr; // unit price
    QPushButton *Button13 = nullptr, *Button14 = nullptr;

public slots:
    void FormShow();
    void Button2Click(); // add a set
    void Button3Click(); // edit the set's name
    void Button4Click(); // delete the set
    void Button5Click(); // save the set
    void Button6Click(); // cancel
    void Button7Click(); // print
    void Button8Click(); // exit
    void Edit1Exit();
    void navigate(int step); // 0 first, 1 prior, 2 next, 3 last
    void Button10Click();    // add a line
    void Button11Click();    // edit a line
    void Button12Click();    // delete a line
    void Button13Click();    // save the line
    void Button14Click();    // cancel the line
    void RadioGroup1Click();
    void Edit7KeyPress(); // Enter in the search box
    void DBGrid2CellClick(int row);
    void Edit4Exit();
    void Edit6Exit();

    // Returns a new report that belongs to the caller and reflects the set and lines loaded at the
    // time of the call.
    std::unique_ptr<ReportForm> report() const;

private:
    void setBrowse(bool browse);
    void loadSets(int current);
    void showSet();
    void loadLines(int currentRow);
    void loadProductList();
    void pickProduct(int row);
    bool haveSetCode();
    QString missingSetMessage() const;

    Connection m_conn;
    QList<ProductSetRow> m_sets;
    QList<ProductSetLineRow> m_lines;
    // Candidates for a line, held in the same code-and-name row type as the sets and in the row
    // order of DBGrid2.
    QList<ProductSetRow> m_products;
    // Index into m_sets, or -1 when there is no set. Test it before indexing.
    int m_current = -1;
    // Row in m_sets at which a header edit began; it is read only after a successful rename.
    int m_remembered = -1;
    // The autoId of the line being changed, not a grid row. It is 0 while a line is added.
    qint64 m_editedLine = 0;
    std::optional<ProductSetProduct> m_picked; // the product picked since the panel opened
    QStandardItemModel *m_lineModel = nullptr;
    QStandardItemModel *m_productModel = nullptr;
};
