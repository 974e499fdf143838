#pragma once

#include "core/money.h"
#include "platform/db/connection.h"
#include "pos/posbill.h"
#include "pos/poscountersession.h"
#include "pos/poskeymap.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <memory>

class ClickablePicture;
class PosBillChangesPanel;
class PosCashPage;
class PosCustomerPage;
class PosLineGrid;
class PosProductListPage;
class PosReprintPage;
class ProductListModel;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolButton;

// The frame shared by the detailed (Tpos_sql) and the simple (Tpos_quick) sale screens: one
// open bill per window, its customer, lines and totals, with the cash, reprint, customer and
// product list pages and the bill-changes panel in their own classes. What they share lives in
// the window's PosCounterSession; program-wide variables are only written for the print forms,
// right before a slip is made. The function keys are PosKeyMap's table.
class PosSaleScreen : public QWidget
{
    Q_OBJECT
public:
    ~PosSaleScreen() override;

    PosScreen screen() const { return m_screen; }
    PosBill *bill() const { return m_session.bill(); }
    QSqlDatabase database() const { return m_database1.db(); }
    int kind() const { return m_session.settings().kind; }

    // Widgets by their names, for the start form and tests; those of a page or panel are its own.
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
    ProductListModel *productList() const;
    bool touchMode() const { return m_session.touchMode(); }
    // Bill discounts, line deletion and (detailed screen) the price change of a line.
    QPushButton *Button7 = nullptr, *Button15 = nullptr, *Button16 = nullptr;
    QPushButton *Button24 = nullptr, *Button25 = nullptr, *Button26 = nullptr; // detailed screen only
    QWidget *Panel6 = nullptr, *Panel2 = nullptr;
    QWidget *PricePanel = nullptr; // Panel11 of the detailed screen
    QLineEdit *DBEdit1 = nullptr, *Edit11 = nullptr, *Edit22 = nullptr;

    Money billReceived() const { return m_session.received(); }
    Money billChange() const { return m_session.change(); }
    bool billPaid() const { return m_session.paid(); }
    int drawerCommandsSent() const { return m_session.drawerCommandsSent(); }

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
    void buildUi();
    void buildEntryUi(); // quick keys, F1/F2 labels, the product list button
    void connectPages();
    void applyEnglishCaptions();
    bool touchClick(QObject *watched);
    bool askSalesperson();
    PosKeyState keyState() const;
    bool handleKey(int key, Qt::KeyboardModifiers mods);
    void runKeyAction(PosAction action);
    void startBillFor(const PosCustomer &c);
    void showTotals();
    void reloadLines(); // the grid from the stored lines of the bill
    void enableBillChanges();
    void showCustomer(const PosCustomer &c);
    void focusCustomerField();
    bool leaveEntryBox(); // Esc in a box of one entry: false when no such box has the focus
    QString m_lineDiscountBefore;
    // While the cash page is shown the bill is locked: no discount, deletion, price change or
    // new line, so the change worked out there stays the change of the stored bill.
    bool cashPageShown() const;
    void lockBillForCash(bool locked);

    PosScreen m_screen;
    Connection m_database1;
    PosCounterSession m_session;
    std::unique_ptr<PosLineGrid> m_lines;
    PosCashPage *m_cashPage = nullptr;
    PosReprintPage *m_reprintPage = nullptr;
    PosCustomerPage *m_customerPage = nullptr;
    PosProductListPage *m_productPage = nullptr;
    PosBillChangesPanel *m_billChanges = nullptr;
    bool m_activated = false;
    bool m_framePlaced = false;
    bool m_closing = false;
    bool m_keypadOpen = false;
    QString m_nextKeypad;
};
