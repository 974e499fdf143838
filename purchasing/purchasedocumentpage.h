#pragma once

#include "purchasing/purchaseline.h"
#include "purchasing/purchasetotals.h"

#include <QList>
#include <QWidget>

class DocumentHeaderPanel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct SupplierRow;

// The document page of the purchase form (TabSheet1): the header with the supplier, the lines of
// the document with their buttons, and the totals. It shows what the form hands it; the form
// reads the boxes.
class PurchaseDocumentPage : public QWidget
{
    Q_OBJECT
public:
    explicit PurchaseDocumentPage(QWidget *parent = nullptr);

    // The header: the supplier and the document's number, date, credit term and due date, with
    // the boxes only a purchase has around it.
    DocumentHeaderPanel *header() const { return m_header; }
    QPushButton *supplierFindButton() const { return m_supplierFind; } // Button10
    QLineEdit *branchBox() const { return m_branch; }                  // Edit23
    QLineEdit *taxIdBox() const { return m_taxId; }                    // Edit24
    QComboBox *staffBox() const { return m_staff; }                    // ComboBox3
    QPushButton *staffFindButton() const { return m_staffFind; }       // Button26
    QLineEdit *orderRefBox() const { return m_orderRef; }              // DBEdit3
    QLineEdit *billDiscountBox() const { return m_billDiscount; }      // DBEdit6
    // The typed bill discount (blank or unreadable: 0).
    Money billDiscount() const;

    // lines
    QTableWidget *linesGrid() const { return m_lines; }            // DBGrid2
    QFrame *lineButtons() const { return m_lineButtons; }          // Panel9
    QPushButton *lineAddButton() const { return m_lineAdd; }       // BitBtn1
    QPushButton *lineEditButton() const { return m_lineEdit; }     // BitBtn3
    QPushButton *lineDeleteButton() const { return m_lineDelete; } // BitBtn2

    // totals
    QLabel *sumLabel() const { return m_sum; }                        // Label55
    QLabel *vatLabel() const { return m_vat; }                        // Label16
    QLabel *grandTotalLabel() const { return m_grandTotal; }          // Label19
    QLabel *bigTotal() const { return m_bigTotal; }                   // Panel3
    QLabel *billDiscountCaption() const { return m_discountCaption; } // Label24

    // The supplier's address boxes (the code, name, branch and tax number are the form's).
    void showSupplierAddress(const SupplierRow &s);
    void showSupplierHead(const QString &no, const QString &name, const QString &attn, const QString &card);
    void clearHeader();
    // The boxes the user types into read-only (browsing) or open (adding, editing).
    void setHeaderEditable(bool on);
    // The discount and VAT captions the kind shows.
    void showForKind(int kind);
    void showLines(const QList<PurchaseLine> &lines);
    // The current line's row, else the last line's; -1 without lines.
    int currentLineRow(int lineCount) const;
    void showTotals(const PurchaseTotals &t, bool vat);
    void clearTotals();
    // The line buttons shown again (after a header was saved or cancelled) or hidden (while the
    // header is edited).
    void showLineButtons(bool on);
    void applyEnglishCaptions();

private:
    QLabel *caption(const char *name, const QString &text);

    DocumentHeaderPanel *m_header = nullptr;
    QLineEdit *m_branch = nullptr, *m_taxId = nullptr, *m_orderRef = nullptr, *m_billDiscount = nullptr;
    QComboBox *m_staff = nullptr;
    QPushButton *m_supplierFind = nullptr, *m_staffFind = nullptr;
    QTableWidget *m_lines = nullptr;
    QFrame *m_lineButtons = nullptr;
    QPushButton *m_lineAdd = nullptr, *m_lineEdit = nullptr, *m_lineDelete = nullptr;
    QLabel *m_sum = nullptr, *m_vat = nullptr, *m_grandTotal = nullptr, *m_bigTotal = nullptr;
    QLabel *m_discountCaption = nullptr, *m_discountBahtCaption = nullptr, *m_discountBahtUnit = nullptr;
    QLabel *m_vatCaption = nullptr, *m_vatUnit = nullptr;
    QLabel *m_branchCaption = nullptr, *m_taxIdCaption = nullptr, *m_staffCaption = nullptr;
    QLabel *m_orderRefCaption = nullptr, *m_sumCaption = nullptr, *m_grandTotalCaption = nullptr;
};
