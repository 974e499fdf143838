#pragma once

#include "core/editmode.h"
#include "core/money.h"
#include "core/picklist.h"
#include "documentui/tradedocumentsession.h"
#include "platform/db/connection.h"
#include "printforms/printformbase.h"
#include "purchasing/purchaseheader.h"
#include "purchasing/purchaseline.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class ClickablePicture;
class DocumentSearchPage;
class DocumentToolbar;
class PagedSqlModel;
class PartyPickPage;
class PurchaseDocumentPage;
class PurchaseLinePanel;
class QLabel;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTimer;
class SupervisorPanel;
struct SupplierRow;

// The purchase-document window: goods receipts (kinds 3, 4) and purchase orders (kinds 5, 6).
// The menu sets DocumentKind to 3 or 5 before it creates the window; the supplier and staff
// registers hand their choice back through PickListTarget. Built from the trade-document pieces
// of documentui (toolbar, supplier header, search and supplier pages, supervisor panel, line
// entry) with the purchase form's own document page; its slots keep the shop program's names
// and hand the work to the page or panel that owns it. The supplier and search handlers are in
// cInstock_supplier.cpp, the line handlers in cInstock_lines.cpp.
class Tinstock : public QWidget, public PickListTarget
{
    Q_OBJECT
public:
    explicit Tinstock(QWidget *parent = nullptr);
    ~Tinstock() override;

    // PickListTarget
    void acceptPick(const QString &registerName, const QString &mode, const QSqlRecord &row) override;
    void RefreshDueDate() override;

    // State of the window (read by tests and the print forms' callers).
    int kind() const { return m_kind; }
    // "normal", "add" or "edit": what is done with the header, and with a line.
    QString Mode() const { return editModeText(m_session.editMode()); }
    QString LineMode() const { return editModeText(m_session.lineMode()); }
    const TradeDocumentSession &session() const { return m_session; }
    QString StockFlag = QStringLiteral("1");
    int DocumentCount = 0;
    int Position = 0;
    int PreviousPosition = 0;
    QString DocDate, DueDate;
    QString FirstNumberText; // the answer of the first-number prompt of a new series
    QString InstockSupplierNo, InstockSupplierName, InstockSupplierAttn, InstockSupplierCard, InstockSupplierBirth;
    QString InstockStaffNo, InstockStaffName;
    Money LineBalance, OldQuantity;
    QString ProductLotDefault, NewLotDefault, LineStartProduct;
    const PurchaseHeader &header() const { return m_header; }
    const QList<PurchaseLine> &lines() const { return m_lines; }
    const PurchaseTotals &totals() const { return m_totals; }
    QSqlDatabase db() const { return m_conn.db(); }
    // The print form of the last print button, while its preview is open.
    PrintFormBase *lastPrintForm() const { return m_lastPrint.data(); }

    // The pages and panels of the window, each with its controls (tests drive them).
    DocumentToolbar *toolbar() const { return m_toolbar; }            // Panel2
    QStackedWidget *pages() const { return m_pages; }                 // PageControl1
    PurchaseDocumentPage *documentPage() const { return m_page; }     // TabSheet1
    PurchaseLinePanel *linePanel() const { return m_linePanel; }      // Panel8
    DocumentSearchPage *searchPage() const { return m_searchPage; }   // Inv_Seek
    PartyPickPage *supplierPage() const { return m_supplierPage; }    // fine_cust_mobile
    SupervisorPanel *supervisorPanel() const { return m_supervisor; } // Panel17
    // The print button of the shown document (SpeedButton9).
    QPushButton *printButton() const { return m_printButton; }

public slots:
    void FormCreate();
    void FormActivate();
    void ApplyEnglishCaptions();
    void SetToolbarState(int state);
    // documents
    void SpeedButton1Click(); // add
    void SpeedButton4Click(); // edit
    void SpeedButton6Click(); // cancel
    void Button88Click();     // save the header
    void SpeedButton3Click(); // delete
    void SpeedButton9Click(); // print the shown document
    void Button20Click();
    void Button18Click();
    void Button19Click();
    void Button21Click();
    void Button22Click();
    void SpeedButton5Click();
    void SpeedButton2Click();
    void ComboBox1Click();
    void DBEdit1Exit();
    // supplier and staff
    void Edit2KeyPress();
    void Button10Click();
    void Button26Click();
    void Edit26KeyPress();
    void Button7Click();
    void Button3Click();
    // search
    void Edit15KeyPress();
    void Button24Click();
    void Button25Click();
    void Button6Click();
    // lines
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void MaskEdit1Change();
    void MaskEdit1KeyPress();
    void LookupLineProduct();
    void Button2Click();
    void Button1Click();
    void Button11Click();
    void Button12Click();
    void Button14Click();
    void Button13Click();
    void Button23Click();
    void SalePriceExit(int index);
    // supervisor
    void Button16Click();
    void Button17Click();
    void Button15Click();
    void Timer1Timer();

    void RecalculateDocumentTotals();
    void ReloadDocumentLines();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void releaseDatabase();
    void ShowDocument(const std::optional<QString> &invNo);
    void LoadDocument(const QString &invNo);
    void ShowHeaderFields();
    void LockHeaderFields();
    void UnlockHeaderFields();
    void showBrowseButtons();
    void showSearchRows(const QString &prefix);
    void askSalePassword();
    void CountSeriesDocuments();
    void UpdateNavigation();
    void ClearHeaderFields();
    void applySupplier(const SupplierRow &s, bool withDiscount);
    void fillSupplier(const SupplierRow &s, bool withDiscount);
    bool SaveDocumentHeader();
    std::optional<QString> askFirstNumber();
    void StartNewLine();
    void OpenLinePanel(bool newLine);
    bool SaveDocumentLine();
    void fillLineGrid();
    void setStockShape(bool updateStock);
    QString currentListProduct() const;
    int currentLineRow() const;
    void openRegister(const QString &key);
    QString moneyText(Money m) const { return m.toString(2); }

    std::unique_ptr<PurchaseHeaderStore> m_store;
    std::unique_ptr<PurchaseLineStore> m_lineStore;
    Connection m_conn;
    bool m_firstActivation = true;
    QPointer<PrintFormBase> m_lastPrint;
    int m_kind = 3;
    TradeDocumentSession m_session{3};
    QString m_typeVat = QStringLiteral("0");
    QString m_haveVat;
    QString m_view1;
    std::array<Money, 5> m_scale{};
    PurchaseHeader m_header;
    bool m_hasHeader = false;
    // While a save shows its new document: the header as stored (no lines at the commit) and its
    // place in the series.
    struct JustStored {
        PurchaseHeader header;
        PurchaseHeaderStore::Place place;
    };
    std::optional<JustStored> m_justStored;
    bool justStored(const QString &invNo) const { return m_justStored && invNo == m_justStored->header.inv_no; }
    QList<PurchaseLine> m_lines;
    PurchaseTotals m_totals;
    PurchaseLine m_line;
    std::optional<PurchaseProduct> m_lineProduct;
    PagedSqlModel *m_partModel = nullptr;
    PagedSqlModel *m_custModel = nullptr;
    QStandardItemModel *m_searchRows = nullptr; // the documents found, in the search page's grid
    bool m_searchOpen = false;

    // toolbar
    DocumentToolbar *m_toolbar = nullptr;
    QPushButton *m_searchButton = nullptr;     // SpeedButton5
    QPushButton *m_addButton = nullptr;        // SpeedButton1
    QPushButton *m_editButton = nullptr;       // SpeedButton4
    QPushButton *m_deleteButton = nullptr;     // SpeedButton3
    QPushButton *m_refreshButton = nullptr;    // Button22
    QPushButton *m_cancelButton = nullptr;     // SpeedButton6
    QPushButton *m_saveButton = nullptr;       // Button88
    QPushButton *m_printButton = nullptr;      // SpeedButton9
    QPushButton *m_printButton2 = nullptr;     // SpeedButton10 (kept hidden)
    QPushButton *m_printButton3 = nullptr;     // SpeedButton7 (kept hidden)
    QPushButton *m_exitButton = nullptr;       // SpeedButton2
    ClickablePicture *m_shopPicture = nullptr; // Image1
    ClickablePicture *m_helpVideo = nullptr;   // Image3
    // pages and panels
    QStackedWidget *m_pages = nullptr;
    PurchaseDocumentPage *m_page = nullptr;
    PurchaseLinePanel *m_linePanel = nullptr;
    DocumentSearchPage *m_searchPage = nullptr;
    PartyPickPage *m_supplierPage = nullptr;
    SupervisorPanel *m_supervisor = nullptr;
    QLabel *m_savedNotice = nullptr; // Panel19
    QTimer *m_timer1 = nullptr;      // Timer1
};
