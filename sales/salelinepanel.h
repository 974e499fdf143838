#pragma once

#include <QFrame>
#include <QSqlDatabase>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class LotListModel;

// The line-entry panel of the sale form (object name Panel8), over its main page: the product
// finder (RadioGroup1, MaskEdit1, the product list DBGrid3), the boxes of the line, the lot list
// (DBGrid6) and the customer's earlier prices (Panel18). The form enters the line; the panel
// holds its widgets and what they do among themselves.
class SaleLinePanel : public QFrame
{
    Q_OBJECT
public:
    // enterFilter watches every box and list (the form's Enter handling).
    SaleLinePanel(const QSqlDatabase &db, QObject *enterFilter, QWidget *parent);

    QButtonGroup *productSearchBy() const { return m_productSearchBy; }
    QLineEdit *productCodeBox() const { return m_productCodeBox; }               // MaskEdit1
    QLineEdit *freeNameBox() const { return m_freeNameBox; }                     // Edit17
    QLabel *freeNameLabel() const { return m_freeNameLabel; }                    // Label34
    QTableView *productGrid() const { return m_productGrid; }                    // DBGrid3
    QLineEdit *lotBox() const { return m_lotBox; }                               // DBEdit17
    QLineEdit *secondDescriptionBox() const { return m_secondDescriptionBox; }   // DBEdit18
    QLineEdit *purchasePriceBox() const { return m_purchasePriceBox; }           // DBEdit19
    QLineEdit *remainingBox() const { return m_remainingBox; }                   // Edit1
    QLineEdit *quantityBox() const { return m_quantityBox; }                     // Edit5
    QLineEdit *unitBox() const { return m_unitBox; }                             // Edit7
    QLineEdit *unitPriceBox() const { return m_unitPriceBox; }                   // Edit10
    QLineEdit *discountBox() const { return m_discountBox; }                     // Edit6
    QPushButton *productRefreshButton() const { return m_productRefreshButton; } // Button11
    QPushButton *lotButton() const { return m_lotButton; }                       // Button23
    QTableView *lotGrid() const { return m_lotGrid; }                            // DBGrid6
    LotListModel *lotModel() const { return m_lotModel; }
    QPushButton *earlierPriceButton() const { return m_earlierPriceButton; }             // Button12
    QFrame *earlierPricePanel() const { return m_earlierPricePanel; }                    // Panel18
    QListWidget *earlierPriceGrid() const { return m_earlierPriceGrid; }                 // DBGrid5
    QPushButton *useEarlierPriceButton() const { return m_useEarlierPriceButton; }       // Button14
    QPushButton *earlierPriceCancelButton() const { return m_earlierPriceCancelButton; } // Button13
    QLabel *stockLabel() const { return m_stockLabel; }                                  // Label25
    QLabel *vatLabel() const { return m_vatLabel; }                                      // Label52
    QLabel *remainingLabel() const { return m_remainingLabel; }                          // Label15
    QPushButton *okButton() const { return m_okButton; }                                 // Button2
    QPushButton *closeButton() const { return m_closeButton; }                           // Button1

    // Before the form's connection closes: the lists let go of it (the lot list's model is
    // freed; the product list's belongs to the form).
    void releaseModels();

private:
    QButtonGroup *m_productSearchBy = nullptr;
    QLineEdit *m_productCodeBox = nullptr, *m_freeNameBox = nullptr, *m_lotBox = nullptr;
    QLineEdit *m_secondDescriptionBox = nullptr, *m_purchasePriceBox = nullptr, *m_remainingBox = nullptr;
    QLineEdit *m_quantityBox = nullptr, *m_unitBox = nullptr, *m_unitPriceBox = nullptr, *m_discountBox = nullptr;
    QLabel *m_freeNameLabel = nullptr, *m_stockLabel = nullptr, *m_vatLabel = nullptr, *m_remainingLabel = nullptr;
    QTableView *m_productGrid = nullptr, *m_lotGrid = nullptr;
    LotListModel *m_lotModel = nullptr;
    QPushButton *m_productRefreshButton = nullptr, *m_lotButton = nullptr, *m_earlierPriceButton = nullptr;
    QFrame *m_earlierPricePanel = nullptr;
    QListWidget *m_earlierPriceGrid = nullptr;
    QPushButton *m_useEarlierPriceButton = nullptr, *m_earlierPriceCancelButton = nullptr;
    QPushButton *m_okButton = nullptr, *m_closeButton = nullptr;
};
