#pragma once

#include "core/money.h"
#include "platform/db/connection.h"
#include "pos/posbill.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <memory>

class ProductRowsModel;
class QBoxLayout;
class QStackedWidget;
class QTabWidget;
class QSqlQueryModel;
class QStandardItemModel;
class QTableView;
class QToolButton;
class ClickablePicture;
class QRadioButton;

// The frame shared by the detailed (Tpos_sql) and the simple (Tpos_quick) sale screens: one
// open bill per window, its customer, lines, totals, cash page and reprint list. Everything of
// the bill lives in this window (and its PosBill); program-wide variables are only written for
// the print forms, right before a slip is made.
class PosSaleScreen : public QWidget
{
    Q_OBJECT
public:
    ~PosSaleScreen() override;

    PosScreen screen() const { return m_screen; }
    PosBill *bill() const { return m_bill.get(); }
    QSqlDatabase database() const { return m_database1.db(); }
    int kind() const { return m_settings.kind; }

    // Widgets by their names, for the start form and tests.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit12, *Edit13;
    QLabel *Label1, *Label11, *Label14, *Label15, *Label17, *Label23, *Label30, *Label33, *Label37, *Label39;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button10, *Button11, *Button12, *Button14, *Button20,
        *Button21, *Button22;
    QList<QToolButton *> noteKeys;                      // Image25 .. Image34, Image36
    QLabel *Image21 = nullptr;                          // the background picture under the big total
    ClickablePicture *Image500 = nullptr;               // the help picture
    QToolButton *Image23 = nullptr, *Image24 = nullptr; // line up / down under the grid
    QStackedWidget *PageControl1 = nullptr;
    QWidget *pageMain = nullptr, *pageCash = nullptr, *pagePrint = nullptr, *pageFindCust = nullptr;
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    QLineEdit *Edit10 = nullptr;
    QList<QRadioButton *> RadioGroup2; // number, name, telephone
    QPushButton *Button9 = nullptr, *Button17 = nullptr;
    // Product list page, quick-sale keys, the F1/F2 labels.
    QWidget *pageFindProduct = nullptr; // find_product
    QList<QRadioButton *> RadioGroup1;  // by code, by name
    QLineEdit *MaskEdit1 = nullptr;
    QTableView *DBGrid5 = nullptr;
    QLabel *Image35 = nullptr, *Label21 = nullptr;
    QPushButton *Button5 = nullptr, *Button6 = nullptr, *Button13 = nullptr, *Button8 = nullptr;
    QLabel *Label27 = nullptr, *Label29 = nullptr; // "F1", "F2"
    QTabWidget *PageControl2 = nullptr;
    QList<QToolButton *> quickKeys; // key n at index n - 1
    ProductRowsModel *productList() const { return m_productList; }
    bool touchMode() const;
    // Bill discounts, line deletion and (detailed screen) the price change of a line.
    QPushButton *Button7 = nullptr, *Button15 = nullptr, *Button16 = nullptr;
    QPushButton *Button24 = nullptr, *Button25 = nullptr, *Button26 = nullptr; // detailed screen only
    QWidget *Panel6 = nullptr, *Panel2 = nullptr;
    QWidget *PricePanel = nullptr; // Panel11 of the detailed screen
    QLineEdit *DBEdit1 = nullptr, *Edit11 = nullptr, *Edit22 = nullptr;

    Money billReceived() const { return BillReceived; }
    Money billChange() const { return BillChange; }
    bool billPaid() const { return BillPaid; }
    int drawerCommandsSent() const { return m_drawerSent; }

public slots:
    void FormCreate();
    void FormActivate();
    void Edit1KeyPress();     // Enter in the customer field
    void Image500Click();     // the help video of the sale screen
    void moveLine(int delta); // the previous (-1) or next (1) line of the bill
    void Button22Click();     // the walk-in customer "0"
    void Edit4KeyPress();     // Enter in the product field: typed or scanned
    void Edit5KeyPress();
    void Edit7KeyPress();
    void OpenQuantityEntry();
    void EditLineDiscount();
    void EndSale();
    void Button20Click(); // take the amount: change, then the drawer
    void Button21Click();
    void Button11Click();
    void Button12Click();
    void AskPrintAndReset();
    void PrintSlip(const QString &billNo);
    void ClearSaleScreen();
    void ShowReprintList();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button14Click();
    void DeleteDocument();
    void ShowCustomerList();
    void RadioGroup2Click();
    void Edit10Change();
    void Button9Click();
    void Button17Click();
    // Salesperson, product list, quick keys, dialogs and the keypad.
    void Edit1Click();
    void OpenBillForCustomer();
    void OpenProductList();
    void RadioGroup1Click();
    void Button13Click();
    void MaskEdit1Change();
    void MaskEdit1KeyPress();
    void DBGrid5CellClick(const QModelIndex &index);
    void DBGrid5KeyPress();
    void Button5Click();
    void Button6Click();
    void ShowProductPicture(int row);
    void LoadQuickKeyPictures();
    void QuickKeyClick(int key);
    void EnterQuickKeyProduct();
    void EnterProductFromKeypad();
    void Edit4Click();
    void Edit5Click();
    void Edit7Click();
    void Edit22Click();       // touch mode: the new price of the price change
    void Edit6Click();        // touch mode: the amount received on the cash page
    void ShowProductSearch(); // F1
    void ShowFavourites();    // F2
    // The keypad of this screen: opened here, its Enter comes back here.
    void OpenKeypad(const QString &target);
    void KeypadEnter(const QString &target, const QString &entry, bool dialogKey);
    void keypadClosed();
    // The field a keypad target writes into, when it is on screen, and what a keypad must not
    // cover (the code column of the line grid).
    QWidget *keypadField(const QString &target) const;
    QRect keypadKeepsClear() const;
    // Bill discounts, line deletion and the price change.
    void ShowBillDiscountBaht();
    void ApplyBillDiscountBaht();
    void ShowBillDiscountPercent();
    void ApplyBillDiscountPercent();
    void DeleteSaleLine();
    void Button24Click(); // the price change panel for the selected line
    void Button25Click(); // the new unit price
    void Button26Click();
    // The keypad's entry for the per-cent (percent true) or the baht bill discount: into its
    // field, the field's panel hidden, the discount applied.
    void BillDiscountFromKeypad(bool percent, const QString &entry);

signals:
    // The keypad's entry for the bill discount in per cent (percent true) or in baht.
    void billDiscountFromKeypad(bool percent, const QString &entry);

protected:
    PosSaleScreen(PosScreen screen, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Captions the window turns into English (object names in the comments).
    QLabel *m_customerNoCaption = nullptr;        // Label5
    QLabel *m_customerNameCaption = nullptr;      // Label3
    QLabel *m_addressCaption = nullptr;           // Label4
    QLabel *m_productNoCaption = nullptr;         // Label20
    QLabel *m_quantityCaption = nullptr;          // Label6
    QLabel *m_discountCaption = nullptr;          // Label40
    QLabel *m_staffCaption = nullptr;             // Label12
    QLabel *m_secondDescriptionCaption = nullptr; // Label13
    QLabel *m_creditCaption = nullptr;            // Label38
    QLabel *m_dueDateCaption = nullptr;           // Label36
    QLabel *m_vatCaption = nullptr;               // Label8
    QLabel *m_cashDiscountCaption = nullptr;      // Label24
    QLabel *m_grandTotalCaption = nullptr;        // Label16
    QLabel *m_reprintHintCaption = nullptr;       // Label7
    QLabel *m_reprintSearchCaption = nullptr;     // Label28
    QLabel *m_cashTitleCaption = nullptr;         // Label26
    QLabel *m_cashTotalCaption = nullptr;         // Label35
    QLabel *m_cashReceivedCaption = nullptr;      // Label32
    QLabel *m_changeCaption = nullptr;            // Label34
    void buildUi();
    void buildEntryUi(); // product list page, quick keys, F1/F2 labels
    void applyEntryEnglishCaptions();
    bool handleEntryKey(int key);
    bool touchClick(QObject *watched);
    bool askSalesperson();
    void loadProductList();
    void applyEnglishCaptions();
    bool handleKey(int key, Qt::KeyboardModifiers mods);
    void startBillFor(const PosCustomer &c);
    void showTotals();
    void showBillChange(const BillEditResult &c); // totals, discount field and the change's message
    void reloadLines();                           // the grid from the stored lines of the bill
    void appendLine(const SaleLineRow &line);     // one new line, without reading the others again
    void addLineRow(const SaleLineRow &line);
    void showLastLine();
    void buildBillChanges(QWidget *parent, QBoxLayout *layout);
    void enableBillChanges();
    void billChangeClick(QObject *watched);      // touch mode: the discount fields open the keypad
    qint64 selectedLineAuto(int *row = nullptr); // the stored line of the grid's current row
    qint64 m_priceLine = 0;                      // the line the price panel changes
    void showCustomer(const PosCustomer &c);
    void focusCustomerField();
    bool leaveEntryBox(); // Esc in a box of one entry: false when no such box has the focus
    QString m_lineDiscountBefore;
    // While the cash page is shown the bill is locked: no discount, deletion, price change or
    // new line, so the change worked out there stays the change of the stored bill.
    bool cashPageShown() const;
    void lockBillForCash(bool locked);
    void clearCash();
    void addNote(Money value);
    void ComputeChange();
    void openDrawerOnce();
    QString noteFile(const QString &base) const;

    PosScreen m_screen;
    Connection m_database1;
    PosScreenSettings m_settings;
    std::unique_ptr<PosBill> m_bill;
    QStandardItemModel *m_lines = nullptr;
    QSqlQueryModel *m_headers = nullptr;
    QSqlQueryModel *m_customers = nullptr;
    void loadCustomerList();
    bool m_activated = false;
    bool m_framePlaced = false;
    // The cash page's values: amount received, change, and whether the last change computation
    // found enough cash.
    Money BillReceived;
    Money BillChange;
    bool BillPaid = false;
    Money m_cashGrandTotal; // the grand total the change was worked out from
    bool m_cashLocked = false;
    bool m_drawerOpened = false;
    int m_drawerSent = 0;
    bool m_closing = false;
    ProductRowsModel *m_productList = nullptr;
    QLabel *m_productOrderCaption = nullptr;  // RadioGroup1
    QLabel *m_productSearchCaption = nullptr; // Label19
    QLabel *m_productListOrder = nullptr;     // the order "Refresh" wrote
    bool m_keypadOpen = false;
    QString m_nextKeypad;
};
