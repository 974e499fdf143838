#pragma once

#include "core/money.h"
#include "core/picklist.h"
#include "platform/db/connection.h"
#include "printforms/printformbase.h"
#include "purchasing/purchaseheader.h"
#include "purchasing/purchaseline.h"

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class ClickablePicture;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTableWidget;
class QTimer;
class PagedSqlModel;
class PurchaseDocumentPage;
class PurchaseLinePanel;
struct SupplierRow;

// The purchase-document window: goods receipts (kinds 3, 4) and purchase orders (kinds 5, 6).
// The menu sets DocumentKind to 3 or 5 before it creates the window; the supplier and staff
// registers hand their choice back through PickListTarget.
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
    QString Mode;
    QString LineMode = QStringLiteral("normal");
    QString StockFlag = QStringLiteral("1");
    int DocumentCount = 0;
    int Position = 0;
    int PreviousPosition = 0;
    QString CurrentNo, TempNo, NewNo, DocDate, DueDate;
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

    // The document page (header, lines, totals) and the line panel over it.
    PurchaseDocumentPage *documentPage() const { return m_page; }
    PurchaseLinePanel *linePanel() const { return m_linePanel; }

    // Widgets with the names the shop's staff know them by (tests drive them).
    QFrame *Panel2 = nullptr;
    QPushButton *SpeedButton5 = nullptr, *SpeedButton1 = nullptr, *SpeedButton4 = nullptr, *SpeedButton3 = nullptr;
    QPushButton *Button20 = nullptr, *Button18 = nullptr, *Button19 = nullptr, *Button21 = nullptr, *Button22 = nullptr;
    QPushButton *SpeedButton6 = nullptr, *Button88 = nullptr, *SpeedButton9 = nullptr, *SpeedButton10 = nullptr;
    QPushButton *SpeedButton7 = nullptr, *SpeedButton2 = nullptr;
    QStackedWidget *PageControl1 = nullptr;
    QWidget *Inv_Seek = nullptr, *fine_cust_mobile = nullptr;
    // supervisor panel
    QFrame *Panel17 = nullptr;
    QLineEdit *Edit18 = nullptr, *Edit19 = nullptr;
    QPushButton *Button16 = nullptr, *Button17 = nullptr, *Button15 = nullptr;
    QLabel *Panel19 = nullptr;
    ClickablePicture *Image1 = nullptr; // shop picture
    ClickablePicture *Image3 = nullptr; // help-video icon
    QTimer *Timer1 = nullptr;
    // search page
    QButtonGroup *RadioGroup3 = nullptr;
    QLineEdit *Edit15 = nullptr;
    QPushButton *Button25 = nullptr, *Button24 = nullptr, *Button6 = nullptr;
    QTableWidget *DBGrid4 = nullptr;
    // supplier list page
    QButtonGroup *RadioGroup2 = nullptr;
    QLineEdit *Edit26 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QPushButton *Button7 = nullptr, *Button3 = nullptr;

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
    QString m_typeVat = QStringLiteral("0");
    QString m_haveVat;
    QString m_view1;
    std::array<Money, 5> m_scale{};
    PurchaseHeader m_header;
    bool m_hasHeader = false;
    QList<PurchaseLine> m_lines;
    PurchaseTotals m_totals;
    PurchaseLine m_line;
    std::optional<PurchaseProduct> m_lineProduct;
    PagedSqlModel *m_partModel = nullptr;
    PagedSqlModel *m_custModel = nullptr;
    QList<PurchaseListRow> m_searchRows;
    bool m_searchOpen = false;
    PurchaseDocumentPage *m_page = nullptr;    // TabSheet1
    PurchaseLinePanel *m_linePanel = nullptr;  // Panel8
    QLabel *m_searchCaption = nullptr;         // Label13
    QLabel *m_supplierSearchCaption = nullptr; // Label43
};
