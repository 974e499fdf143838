#pragma once

#include "core/editmode.h"
#include "core/picklist.h"
#include "core/pricelevels.h"
#include "documentui/tradedocumentsession.h"
#include "masterdata/productpick.h"
#include "platform/db/connection.h"
#include "printforms/printformbase.h"
#include "sales/documentheader.h"
#include "sales/documentlist.h"
#include "sales/linesave.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSqlQueryModel;
class DocumentLinesModel;
class QStackedWidget;
class QTableView;
class QTimer;
class PagedSqlModel;
class LotListModel;
class DocumentHeaderPanel;
class DocumentSearchPage;
class DocumentToolbar;
class PartyPickPage;
class SaleLinePanel;
class SupervisorPanel;

// The trade-document window of the back office: sales by delivery order (kind 1) or tax invoice
// (2) and quotations (7, 8). The menu sets DocumentKind (1 or 7); the window adds 1 for a
// VAT-registered shop. Header first (saved with its number), then the lines one by one.
class Tmobile : public QWidget, public PickListTarget
{
    Q_OBJECT
public:
    explicit Tmobile(QWidget *parent = nullptr);
    ~Tmobile() override;

    int kind() const { return m_kind; }
    QString DocumentEditMode() const { return editModeText(m_session.editMode()); }
    QString DocumentLineMode() const { return editModeText(m_session.lineMode()); }
    QString DocNumber() const { return m_docNumber; }
    QString DocTempNumber() const { return m_docTempNumber; }
    // The number the last header save in "add" computed, and whether it could be stored.
    QString DocNextNumber() const { return m_session.nextNumber(); }
    bool DocNumberValid() const { return m_session.nextNumberValid(); }
    // 1 while a quotation is being copied into this new document; cleared by Cancel and after the
    // header save commits.
    bool QuotationTransferFlag() const { return m_quotationTransfer; }
    QString DocDueDate() const { return m_docDueDate; }
    Money DocVatRate() const { return m_docVatRate; }
    // The document's totals as RecalculateDocumentTotals leaves them.
    Money DocNetAmount() const { return m_totals.net; }
    Money DocVatAmount() const { return m_totals.vat; }
    Money DocBillDiscount() const { return m_totals.billDiscount; }
    Money DocGrandTotal() const { return m_totals.grand; }
    const DocumentHeaderRecord &headerRecord() const { return m_record; }
    const DocumentTotals &totals() const { return m_totals; }
    Money DocAmountDue() const { return m_amountDue; }
    Money DocDeposit() const { return m_deposit; }
    QSqlDatabase db() const { return m_conn.db(); }
    // The print form the last print button created while it is still alive (its preview open).
    PrintFormBase *lastPrintForm() const { return m_lastPrint.data(); }

    // PickListTarget
    void acceptPick(const QString &registerName, const QString &mode, const QSqlRecord &row) override;
    void RefreshDueDate() override;

public slots:
    void FormActivate();
    void SetToolbarState(int state);
    void ApplyEnglishCaptions();
    void LockHeaderFields();
    void UnlockHeaderFields();
    void OpenDocumentList(const QString &at = {}); // at: the number to show, when it is stored
    void Data_MasterDataChange();
    void ShowDocumentHeader();
    void RecalculateDocumentTotals(const QString &number = {});
    void ReloadDocumentLines();
    void NewDocument();

    void SpeedButton1Click();  // Add
    void SpeedButton4Click();  // Edit
    void SpeedButton3Click();  // Delete
    void SpeedButton6Click();  // Cancel
    void SpeedButton5Click();  // Search page
    void SpeedButton2Click();  // Exit
    void Button88Click();      // Save the header
    void Button22Click();      // Refresh
    void Button10Click();      // customer register
    void Button27Click();      // staff register
    void navigate(int step);   // 0 first, 1 prior, 2 next, 3 last
    void SpeedButton10Click(); // receipt / tax-invoice receipt
    void SpeedButton9Click();  // delivery order / tax invoice (quotation on kinds 7, 8)
    void SpeedButton7Click();  // document set of a tax invoice
    void SpeedButton8Click();  // deposit receipt, or the loan slip
    void BitBtn5Click();       // short box label of the current line's document
    void BitBtn6Click();       // way bill of the document
    void Button31Click();      // billing notice of the sale shown
    void Button29Click();      // return note of the delivery order shown

    void Edit2KeyPress();
    void Edit13KeyPress();
    void ComboBox1Click();
    void ComboBox3Enter(); // salesperson box: highlighted while it is edited
    void ComboBox3Exit();
    void Panel5Click(); // the red strip above the toolbar: closes the form
    void DBEdit1Exit();
    void Edit8Exit();
    void Edit16Exit();
    void Edit26KeyPress();
    void Button7Click();
    void Button3Click();
    void RadioGroup3Click();
    void Button24Click();
    void Button25Click();
    void DBGrid4CellClick();
    void Button6Click();

    // A quotation into a new document of this form, and the supervisor sign-in
    // (cmobile_quotation.cpp).
    void Button30Click(); // list the quotations this form copies from
    void Button28Click(); // copy the selected quotation into a new document and save it
    // Fills the new document's customer and salesperson from the quotation being copied; false
    // (after its message) when they cannot be read.
    bool CopyQuotationToSale();
    void Button16Click(); // supervisor sign-in
    void Button15Click(); // withdraw the unlock
    void Button17Click(); // cancel the sign-in
    void Edit18KeyPress();
    void Edit19KeyPress();

    // Lines
    void BitBtn1Click(); // add a line
    void BitBtn3Click(); // change a line
    void BitBtn2Click(); // delete a line
    void BitBtn4Click(); // add a product set
    void OpenLineEntryPanel(int mode);
    void ResetLineVariables();
    void MaskEdit1KeyPress();
    void PrepareNonStockLine();
    bool PickProductForLine();
    // Enter in the lot box: the picked product again, with the typed lot's purchase price,
    // remaining quantity and sale price.
    bool LocateProductForLine();
    void DBGrid3CellClick();
    void RadioGroup1Click();
    void Edit5Exit();
    void Button2Click(); // OK
    void Button1Click(); // close the panel
    void Timer1Timer();
    void DataSource4DataChange();

    // Line panel: the product finder, the lot list and the customer's earlier prices.
    void MaskEdit1Enter();
    void MaskEdit1Change();
    void Button11Click();                   // reload the product list
    void DBGrid3KeyPress();                 // Enter in the product list
    void Button23Click();                   // open / close the lot list
    void LoadLotList(const QString &proNo); // the lot list opened, read for proNo
    void DBGrid6CellClick();
    void DBGrid6KeyPress();
    // The line panel's quantity, unit, purchase price, remaining quantity and unit price for
    // the lot in the lot box, of the picked product.
    bool RefreshLineForLot();
    void Button12Click(); // earlier prices
    void Button14Click(); // use the chosen earlier price
    void Button13Click(); // close the earlier prices

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // RecalculateDocumentTotals with totals already known (a line save returns them), and the
    // lines too when the save read them.
    void showDocumentLines(const QString &number, const std::optional<DocumentTotals> &known,
                           std::optional<DocumentLineRows> lines = std::nullopt);
    // ReloadDocumentLines, from lines already read when given.
    void showLines(std::optional<DocumentLineRows> lines);
    // PickProductForLine for a product row just read for the typed code.
    bool pickProductForLine(const std::optional<ProductRow> &known);
    void buildUi();
    // The credit terms the term box offers, in Thai or in English.
    static const QStringList &termChoices(bool english);
    void buildQuotationList(QBoxLayout *page);
    void releaseQuotationList();
    void releaseConnection();
    void showSupervisorPanel();
    // After the transfer committed: the new number, the success message, the form closes.
    void finishQuotationTransfer(const QString &number);
    void loadCustomer(const QSqlRecord &row);
    void clearCustomer();
    bool lookupCustomer(const QString &column, const QString &value);
    void showTotals();
    void setLinesEditable(bool on);
    void showMainPage();
    QString headTextOfKind() const;
    void showStockIndicator(bool tracked);
    // No document shown: the header boxes and the customer emptied.
    void showEmptyDocument();
    // A customer was just found: its credit term, the due date from it, the header shown.
    void showChosenCustomer();
    // Back to entering a line by code: the name box and its label hidden, the code boxes open.
    void showLineCodeBoxes();
    // The amount typed into box; nothing when the box is read-only or holds no number (then the
    // user is told and the box is set back to 0.00).
    std::optional<Money> typedAmount(QLineEdit *box);
    // The three print buttons: receipt, delivery order, document set.
    void printDocument(PrintPurpose purpose);
    // LINE5 and VIEW1 as the settings hold them now; false after the message when they cannot be read.
    bool reloadPrintSettings();
    // A stored document is shown while browsing: the extra prints and the product set act on
    // it (its number, never a TEMP one nor a number left by another window).
    bool showsSavedDocument() const;
    void enableDocumentActions();
    // The box labels and the return note: the request of the document shown.
    PrintRequest shownDocumentRequest(int documentKind, PrintPurpose purpose) const;
    // The product the lot list and the earlier prices are for: the picked one, else the one
    // under the cursor of the product list.
    QString lineProduct() const;
    void chooseLot(bool byClick);
    // Opens a register (a FormRegistry key) as a pick-list over this form and returns when it
    // has closed and handed its row back.
    void openRegister(const QString &key);
    // A staff code typed into the salesperson box becomes that person's name (the box holds
    // names); other text stays as typed.
    void resolveSalespersonEntry();

    Connection m_conn;
    bool m_firstActivation = true;
    int m_kind = 1;
    QString m_head;
    QString m_line5, m_view1, m_haveVat, m_typeVat = QStringLiteral("0"), m_autoMix;
    QString m_branch, m_stockSource;
    PriceLevels::Thresholds m_thresholds{};

    TradeDocumentSession m_session; // edit and line mode, the customer
    bool m_quotationTransfer = false;
    bool m_skipLineRead = false; // the grid moves to a line just saved: its row is not read back
    std::optional<DocumentHeaderRecord> m_transferQuotation; // the quotation being copied
    // While a save shows its document: the header as stored, with no lines at the commit.
    std::optional<DocumentHeaderRecord> m_justStored;
    bool justStored(const QString &number) const;
    QString m_docNumber, m_docDate, m_docTime, m_docDueDate, m_docTempNumber;
    DocumentHeaderRecord m_record;
    DocumentList m_list;

    // customer and salesperson of the document
    Money m_lineDiscount;
    QString m_staffNo, m_staffName;

    DocumentTotals m_totals;
    Money m_typedBillDiscount, m_deposit, m_amountDue;
    Money m_docVatRate;

    // line being entered
    DocumentLine m_line;
    QString m_lineStockFlag, m_linePriceType;
    Money m_lineRemainingQty, m_lineOldQty;
    QString m_editedProNo;

    // widgets
    QFrame *m_closeStrip = nullptr; // Panel5
    DocumentToolbar *m_toolbar = nullptr;
    QScrollArea *m_pageScroll = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_mainPage = nullptr;
    DocumentHeaderPanel *m_header = nullptr;
    DocumentSearchPage *m_searchPage = nullptr;
    PartyPickPage *m_custPage = nullptr;
    QLabel *m_bigTotal = nullptr, *m_labelNet = nullptr, *m_labelVat = nullptr, *m_labelVatCaption = nullptr,
           *m_labelVatBaht = nullptr, *m_labelDue = nullptr;
    QTableView *m_linesGrid = nullptr;
    DocumentLinesModel *m_linesModel = nullptr;
    SaleLinePanel *m_linePanel = nullptr;
    SupervisorPanel *m_supervisorPanel = nullptr;
    QLabel *m_savedNotice = nullptr;
    QTimer *m_timer1 = nullptr;
    PagedSqlModel *m_productModel = nullptr; // the line panel's product list
    // Boxes, buttons and captions, by what they hold (object names as in the comments).
    QLineEdit *m_gradeBox = nullptr;              // Edit20
    QLineEdit *m_attentionBox = nullptr;          // Edit23
    QLineEdit *m_cardBox = nullptr;               // Edit24
    QLineEdit *m_salespersonBox = nullptr;        // ComboBox3
    QLineEdit *m_remarkBox = nullptr;             // Edit21
    QLineEdit *m_orderRefBox = nullptr;           // DBEdit3
    QLineEdit *m_customerDiscountBox = nullptr;   // DBEdit6
    QLineEdit *m_billDiscountBox = nullptr;       // Edit8
    QLineEdit *m_depositBox = nullptr;            // Edit16
    QPushButton *m_searchButton = nullptr;        // SpeedButton5
    QPushButton *m_addButton = nullptr;           // SpeedButton1
    QPushButton *m_editButton = nullptr;          // SpeedButton4
    QPushButton *m_deleteButton = nullptr;        // SpeedButton3
    QPushButton *m_refreshButton = nullptr;       // Button22
    QPushButton *m_cancelButton = nullptr;        // SpeedButton6
    QPushButton *m_saveButton = nullptr;          // Button88
    QPushButton *m_depositPrintButton = nullptr;  // SpeedButton8
    QPushButton *m_deliveryPrintButton = nullptr; // SpeedButton9
    QPushButton *m_receiptPrintButton = nullptr;  // SpeedButton10
    QPushButton *m_documentSetButton = nullptr;   // SpeedButton7
    QPushButton *m_debitNoticeButton = nullptr;   // Button31
    QPushButton *m_returnReceiptButton = nullptr; // Button29
    QPushButton *m_exitButton = nullptr;          // SpeedButton2
    QPushButton *m_customerFindButton = nullptr;  // Button10
    QPushButton *m_staffFindButton = nullptr;     // Button27
    QPushButton *m_lineAddButton = nullptr;       // BitBtn1
    QPushButton *m_lineEditButton = nullptr;      // BitBtn3
    QPushButton *m_lineDeleteButton = nullptr;    // BitBtn2
    QPushButton *m_productSetButton = nullptr;    // BitBtn4
    QPushButton *m_shortLabelButton = nullptr;    // BitBtn5
    QPushButton *m_longLabelButton = nullptr;     // BitBtn6
    QLabel *m_salespersonLabel = nullptr;         // LabelSales
    QLabel *m_orderRefLabel = nullptr;            // LabelRef
    QLabel *m_netCaption = nullptr;               // Label56
    QLabel *m_billDiscountCaption = nullptr;      // Label57
    QLabel *m_depositCaption = nullptr;           // Label58
    QLabel *m_dueCaption = nullptr;               // Label59
    QPointer<PrintFormBase> m_lastPrint;

    // The quotation list of the search page and the supervisor panel.
    QPushButton *m_quotationListButton = nullptr;     // Button30
    QPushButton *m_quotationTransferButton = nullptr; // Button28
    QTableView *m_quotationGrid = nullptr;            // DBGrid7
    PagedSqlModel *m_quotationModel = nullptr;        // query_quotation
};
