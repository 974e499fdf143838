#pragma once

#include "core/editmode.h"
#include "documentui/tradedocumentsession.h"
#include "platform/db/connection.h"
#include "printforms/printformbase.h"
#include "printforms/printrequest.h"
#include "sales/creditnote.h"
#include "sales/documentheader.h"
#include "sales/documentlist.h"
#include "sales/headersave.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QAbstractItemModel;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QStackedWidget;
class QTableView;
class PagedSqlModel;
class DocumentHeaderPanel;
class DocumentSearchPage;
class DocumentToolbar;
class PartyPickPage;

// The credit-note window of the back office (document kind 0): credit notes in the series of
// sales by tax invoice. A header is saved first, then lines credit quantities of lines of earlier
// documents of the series; the window also carries a document forward into a new one.
class Tcreditnote1 : public QWidget
{
    Q_OBJECT
public:
    explicit Tcreditnote1(QWidget *parent = nullptr);
    ~Tcreditnote1() override;

    QString DocumentHeaderMode() const { return editModeText(m_session.editMode()); }
    QString DocumentLineMode() const { return editModeText(m_session.lineMode()); }
    QString currentNumber() const { return m_docNumber; }
    const CreditNoteTotals &totals() const { return m_totals; }
    const DocumentHeaderRecord &headerRecord() const { return m_record; }
    // The request the last print click built.
    const std::optional<PrintRequest> &lastPrintRequest() const { return m_lastRequest; }
    QSqlDatabase db() const { return m_conn.db(); }

public slots:
    void FormActivate();
    void ApplyEnglishCaptions();
    void SetToolbarState(int state);
    void SetHeaderMode(EditMode mode);
    void LockHeaderFields();
    void UnlockHeaderFields();
    void ReloadDocumentList();
    void Data_MasterDataChange();
    void ShowDocumentHeader();
    void RecalculateCreditNoteTotals();
    void RefreshDueDate();
    // The next number of the series, asking for the first number of a new series; false when
    // none can be given (the messages are shown). Nothing is written.
    bool NextDocumentNumber();
    // The warnings about a typed first number.
    QStringList CheckFirstNumber(const QString &typed) const;
    void NewCreditNote();

    void SpeedButton1Click();  // Add
    void SpeedButton6Click();  // Don't save
    void SpeedButton8Click();  // Save the header
    void SpeedButton2Click();  // Exit
    void SpeedButton5Click();  // Search page
    void SpeedButton9Click();  // Print
    void SpeedButton11Click(); // Carry forward
    void CarryForwardDocument();
    void navigate(int step); // 0 first, 1 prior, 2 next, 3 last

    void Edit2KeyPress();
    void Button7Click();
    void Button3Click();
    void Edit19KeyPress();
    void RadioGroup3Click();
    void DBGrid4CellClick();
    void Button6Click();
    void DBEdit1Exit();

    // Lines
    void BitBtn1Click(); // add a line
    void BitBtn3Click(); // change a line
    void BitBtn2Click(); // delete a line
    void EditDocumentLine(int mode);
    void LoadProductForLine();
    void Button10Click(); // lines of the referred document
    void Button11Click(); // lines of every document of the series
    void DBGrid3CellClick();
    void RadioGroup1Click();
    void Button2Click(); // OK
    void Button1Click(); // cancel
    bool SaveDocumentLine();
    void DataSource4DataChange();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildLinePanel();
    // A box whose Enter goes through eventFilter, and a caption of the table of captions (its
    // English form comes from ApplyEnglishCaptions).
    QLineEdit *enterBox(QLineEdit *&member, const QString &name, QWidget *parent, int maxLength = 0);
    QLabel *captionLabel(const char *name, QWidget *parent);
    // The edit mode's colour on its little square (yellow browse, blue add, green edit).
    static void colour(QFrame *shape, EditMode mode);
    void loadCustomer(const QSqlRecord &row);
    void clearCustomer();
    void showCustomers();
    void showMainPage();
    void reloadLines();
    void setLineButtonsVisible(bool on);
    void endLineEntry();
    QAbstractItemModel *pickModel() const;
    QVariant pickValue(int row, int column) const;
    void showPicture(const QString &proNo);
    // Asks for the first number of a new series until a save can be tried; false when the
    // series cannot be read.
    bool prepareFirstNumber(std::optional<QString> *firstCounter);

    Connection m_conn;
    bool m_firstActivation = true;
    int m_kind = 0;
    QString m_head, m_view1, m_typeVat = QStringLiteral("0"), m_officeNo;
    TradeDocumentSession m_session; // edit and line mode, the customer
    QString m_docNumber, m_tempNumber, m_nextNumber;
    bool m_numberUsable = false;
    DocumentHeaderRecord m_record;
    DocumentList m_list;
    CreditNoteTotals m_totals;
    std::optional<PrintRequest> m_lastRequest;
    QPointer<PrintFormBase> m_lastPrint;

    CreditLineRecord m_line;       // the line under the cursor
    CreditLineRecord m_editedLine; // the line the panel changes
    QString m_pickRef, m_pickProNo, m_pickAttrib;

    DocumentToolbar *m_toolbar = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_mainPage = nullptr;
    DocumentHeaderPanel *m_header = nullptr;
    DocumentSearchPage *m_searchPage = nullptr;
    PartyPickPage *m_custPage = nullptr;
    QFrame *m_headerShape = nullptr, *m_lineShape = nullptr, *m_lineButtonsFrame = nullptr;
    QPushButton *m_searchButton = nullptr;  // SpeedButton5
    QPushButton *m_addButton = nullptr;     // SpeedButton1
    QPushButton *m_carryButton = nullptr;   // SpeedButton11
    QPushButton *m_cancelButton = nullptr;  // SpeedButton6
    QPushButton *m_saveButton = nullptr;    // SpeedButton8
    QPushButton *m_printButton = nullptr;   // SpeedButton9
    QPushButton *m_exitButton = nullptr;    // SpeedButton2
    QComboBox *m_salesperson = nullptr;     // ComboBox3
    QLineEdit *m_billDiscountBox = nullptr; // DBEdit6
    QLineEdit *m_referenceBox = nullptr;    // DBEdit3
    QTableView *m_linesGrid = nullptr;      // DBGrid2
    QSqlQueryModel *m_linesModel = nullptr;
    QPushButton *m_lineAddButton = nullptr;    // BitBtn1
    QPushButton *m_lineEditButton = nullptr;   // BitBtn3
    QPushButton *m_lineDeleteButton = nullptr; // BitBtn2
    QLineEdit *m_oldValueTotal = nullptr;      // Edit1
    QLineEdit *m_trueValueTotal = nullptr;     // Edit17
    QLineEdit *m_creditValueTotal = nullptr;   // Edit16
    QLineEdit *m_vatTotal = nullptr;           // Edit18
    QLabel *m_grandTotal = nullptr;            // Panel3
    QLabel *m_vatCaption = nullptr;            // Label60
    QFrame *m_linePanel = nullptr;             // Panel8
    QLineEdit *m_refBox = nullptr;             // MaskEdit2
    QLineEdit *m_productCodeBox = nullptr;     // MaskEdit1
    QLabel *m_productCodeLabel = nullptr;      // Label14
    QButtonGroup *m_productSearchBy = nullptr; // RadioGroup1
    QPushButton *m_findButton = nullptr;       // Button10
    QPushButton *m_showAllButton = nullptr;    // Button11
    QTableView *m_pickGrid = nullptr;          // DBGrid3
    QSqlQueryModel *m_pickOneModel = nullptr;
    PagedSqlModel *m_pickAllModel = nullptr;
    bool m_pickShowsAll = false;
    QLineEdit *m_oldValueBox = nullptr;        // Edit5
    QLineEdit *m_soldBox = nullptr;            // Edit8
    QLineEdit *m_creditedBox = nullptr;        // Edit15
    QLineEdit *m_unitBox = nullptr;            // Edit7
    QLineEdit *m_unitPriceBox = nullptr;       // Edit10
    QLineEdit *m_discountBox = nullptr;        // Edit6
    QLabel *m_picture = nullptr;               // Image2
    QLabel *m_pictureCaption = nullptr;        // Label13
    QPushButton *m_lineOkButton = nullptr;     // Button2
    QPushButton *m_lineCancelButton = nullptr; // Button1
    QList<QLabel *> m_captionLabels;           // the labels ApplyEnglishCaptions rewrites, by name
    QList<QLabel *> m_searchByLabels;          // "ค้นหาโดย" of the three search choices
};
