#pragma once

#include <QFrame>
#include <QSqlDatabase>
#include <QString>

class LotListModel;
class PagedSqlModel;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

// The line entry of a trade document, laid over the document's lines: the product finder, the
// boxes every line has, the lots received for the product and the unit prices the party was given
// before. The sale and the purchase form share it; each adds its own boxes (sale prices and
// expiry, a free-text name, the purchase price) to extraBoxes() and decides what a picked product
// or a chosen lot fills in. Controls keep the names the forms' code and tests know them by.
class LineEntryPanel : public QFrame
{
    Q_OBJECT
public:
    explicit LineEntryPanel(QWidget *parent = nullptr);
    ~LineEntryPanel() override;

    // The lot list and the earlier prices read through db; lineTable is the document kind's line
    // table (invoice1, quotation1, order1, tmpord1), where the earlier prices come from.
    void setSource(const QSqlDatabase &db, const QString &lineTable);
    // The product list the finder moves over (the form's, with the columns it shows).
    void setProductModel(PagedSqlModel *model);
    // Sets the document kind's line table only (the kind became known after setSource).
    void setLineTable(const QString &lineTable) { m_lineTable = lineTable; }
    // Lets go of every model that reads through the connection (before it is closed).
    void release();

    // ---- finder
    QButtonGroup *searchBy() const { return m_searchBy; }           // RadioGroup1: code, name, group
    QLabel *searchByCaption() const { return m_searchByCaption; }   // Label12
    QLabel *codeCaption() const { return m_codeCaption; }           // Label14
    QLineEdit *productCodeBox() const { return m_codeBox; }         // MaskEdit1
    QPushButton *productRefreshButton() const { return m_refresh; } // Button11
    QTableView *productGrid() const { return m_productGrid; }       // DBGrid3
    PagedSqlModel *productModel() const { return m_productModel; }
    // The product column the chosen search mode orders and finds by.
    QString searchColumn() const;
    // The list ordered by the search column, the first row whose column begins with prefix
    // selected; false when none does.
    bool findProduct(const QString &prefix);
    // The product list reopened in the search column's order.
    void reloadProducts();
    // The code of the product under the cursor of the list ("" when none).
    QString productUnderCursor() const;

    // ---- boxes every line has
    QLabel *lotCaption() const { return m_lotCaption; }             // Label1
    QLineEdit *lotBox() const { return m_lotBox; }                  // DBEdit17
    QLabel *secondCaption() const { return m_secondCaption; }       // (caption of DBEdit18)
    QLineEdit *secondBox() const { return m_secondBox; }            // DBEdit18
    QLabel *remainingCaption() const { return m_remainingCaption; } // Label54
    QLineEdit *remainingBox() const { return m_remainingBox; }      // Edit1
    QLabel *remainingLabel() const { return m_remainingLabel; }     // Label15
    QLabel *quantityCaption() const { return m_quantityCaption; }   // Label22
    QLineEdit *quantityBox() const { return m_quantityBox; }        // Edit5
    QLabel *unitCaption() const { return m_unitCaption; }           // Label30
    QLineEdit *unitBox() const { return m_unitBox; }                // Edit7
    QLabel *unitPriceCaption() const { return m_unitPriceCaption; } // Label27
    QLineEdit *unitPriceBox() const { return m_unitPriceBox; }      // Edit10
    QLabel *discountCaption() const { return m_discountCaption; }   // Label23
    QLineEdit *discountBox() const { return m_discountBox; }        // Edit6
    QLabel *stockLabel() const { return m_stockLabel; }             // Label25
    QPushButton *okButton() const { return m_ok; }                  // Button2
    QPushButton *closeButton() const { return m_close; }            // Button1
    // Where a form puts the boxes only its lines have, below the common ones.
    QGridLayout *extraBoxes() const { return m_extra; }
    // A widget on the row of the stock label (the sale form's VAT note, the purchase form's
    // colour square), after it or before it.
    void addStatusWidget(QWidget *w, bool beforeStockLabel = false);

    // ---- lots received for the product
    QPushButton *lotButton() const { return m_lotButton; } // Button23
    QTableView *lotGrid() const { return m_lotGrid; }      // DBGrid6
    LotListModel *lotModel() const { return m_lotModel; }
    bool lotListOpen() const;
    // What an empty current lot means when the list opens: no cursor (a new line), or the row of
    // the lines without lot (a line being changed that has none).
    enum class EmptyLot { NoCursor, NoLotRow };
    // Opens the list with the lots of proNo, the cursor on current when it is one of them (any
    // letter case); false (after the message) on a database error, the list then empty.
    bool openLotList(const QString &proNo, const QString &current = {}, EmptyLot empty = EmptyLot::NoCursor);
    void closeLotList();
    // Whether the cursor of the list is on a row (the row of the lines without lot among them).
    bool hasLotUnderCursor() const;
    // The lot under the cursor of the list ("" when none).
    QString lotUnderCursor() const;

    // ---- unit prices the party was given before
    QPushButton *earlierPriceButton() const { return m_earlierButton; }       // Button12
    QFrame *earlierPricePanel() const { return m_earlierPanel; }              // Panel18
    QListWidget *earlierPriceGrid() const { return m_earlierGrid; }           // DBGrid5
    QPushButton *useEarlierPriceButton() const { return m_useEarlier; }       // Button14
    QPushButton *earlierPriceCancelButton() const { return m_cancelEarlier; } // Button13
    bool earlierPricesOpen() const;
    // Opens the prices partyNo was given for proNo on the kind's lines, lowest first, the first
    // one under the cursor; OK and close are hidden while they are open. False (after the
    // message) on a database error.
    bool openEarlierPrices(const QString &proNo, const QString &partyNo);
    // The chosen price into the unit-price box, and the prices closed.
    void useEarlierPrice();
    void closeEarlierPrices();

    // Captions in English (the shared ones; a form sets its own).
    void applyEnglishCaptions();

signals:
    void productChosen(bool byClick); // a click, or Enter, on the product list
    void lotChosen(bool byClick);     // a click, or Enter, on the lot list
    void earlierPriceUsed();          // a price went into the unit-price box

protected:
    // A form whose panel is arranged its own way gets the controls made but not laid out; it
    // places every one it shows (extraBoxes() and addStatusWidget() are then not there).
    enum class Arrangement { Shared, Own };
    LineEntryPanel(QWidget *parent, Arrangement arrangement);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeControls();
    void arrangeShared();
    void setLotButtonOpen(bool open);

    QSqlDatabase m_db;
    QString m_lineTable;
    PagedSqlModel *m_productModel = nullptr;
    LotListModel *m_lotModel = nullptr;

    QButtonGroup *m_searchBy = nullptr;
    QLabel *m_searchByCaption = nullptr, *m_codeCaption = nullptr;
    QLineEdit *m_codeBox = nullptr;
    QPushButton *m_refresh = nullptr;
    QTableView *m_productGrid = nullptr;

    QLabel *m_lotCaption = nullptr, *m_secondCaption = nullptr, *m_remainingCaption = nullptr;
    QLabel *m_quantityCaption = nullptr, *m_unitCaption = nullptr, *m_unitPriceCaption = nullptr;
    QLabel *m_discountCaption = nullptr, *m_remainingLabel = nullptr, *m_stockLabel = nullptr;
    QLineEdit *m_lotBox = nullptr, *m_secondBox = nullptr, *m_remainingBox = nullptr, *m_quantityBox = nullptr;
    QLineEdit *m_unitBox = nullptr, *m_unitPriceBox = nullptr, *m_discountBox = nullptr;
    QPushButton *m_ok = nullptr, *m_close = nullptr;
    QGridLayout *m_extra = nullptr;
    QHBoxLayout *m_status = nullptr;

    QPushButton *m_lotButton = nullptr;
    QTableView *m_lotGrid = nullptr;

    QPushButton *m_earlierButton = nullptr;
    QFrame *m_earlierPanel = nullptr;
    QListWidget *m_earlierGrid = nullptr;
    QPushButton *m_useEarlier = nullptr, *m_cancelEarlier = nullptr;
};
