#pragma once

#include "purchasing/purchaseline.h"
#include "purchasing/purchasetotals.h"

#include <QList>
#include <QWidget>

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

    // header
    QLineEdit *supplierCodeBox() const { return m_supplierCode; }      // Edit2
    QPushButton *supplierFindButton() const { return m_supplierFind; } // Button10
    QLineEdit *supplierNameBox() const { return m_supplierName; }      // Edit3
    QLineEdit *branchBox() const { return m_branch; }                  // Edit23
    QLineEdit *taxIdBox() const { return m_taxId; }                    // Edit24
    QLineEdit *address1Box() const { return m_address1; }              // Edit4
    QLineEdit *address2Box() const { return m_address2; }              // Edit9
    QLineEdit *provinceBox() const { return m_province; }              // Edit11
    QLineEdit *zipBox() const { return m_zip; }                        // Edit12
    QLineEdit *telBox() const { return m_tel; }                        // Edit13
    QLineEdit *faxBox() const { return m_fax; }                        // Edit14
    QLineEdit *numberBox() const { return m_number; }                  // DBEdit2
    QLineEdit *dateBox() const { return m_date; }                      // DBEdit1
    QComboBox *termBox() const { return m_term; }                      // ComboBox1
    QLineEdit *dueDateBox() const { return m_dueDate; }                // DBEdit4
    QComboBox *staffBox() const { return m_staff; }                    // ComboBox3
    QPushButton *staffFindButton() const { return m_staffFind; }       // Button26
    QLineEdit *orderRefBox() const { return m_orderRef; }              // DBEdit3
    QLineEdit *billDiscountBox() const { return m_billDiscount; }      // DBEdit6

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

    QLineEdit *m_supplierCode = nullptr, *m_supplierName = nullptr, *m_branch = nullptr, *m_taxId = nullptr;
    QLineEdit *m_address1 = nullptr, *m_address2 = nullptr, *m_province = nullptr, *m_zip = nullptr;
    QLineEdit *m_tel = nullptr, *m_fax = nullptr, *m_number = nullptr, *m_date = nullptr, *m_dueDate = nullptr;
    QLineEdit *m_orderRef = nullptr, *m_billDiscount = nullptr;
    QComboBox *m_term = nullptr, *m_staff = nullptr;
    QPushButton *m_supplierFind = nullptr, *m_staffFind = nullptr;
    QTableWidget *m_lines = nullptr;
    QFrame *m_lineButtons = nullptr;
    QPushButton *m_lineAdd = nullptr, *m_lineEdit = nullptr, *m_lineDelete = nullptr;
    QLabel *m_sum = nullptr, *m_vat = nullptr, *m_grandTotal = nullptr, *m_bigTotal = nullptr;
    QLabel *m_discountCaption = nullptr, *m_discountBahtCaption = nullptr, *m_discountBahtUnit = nullptr;
    QLabel *m_vatCaption = nullptr, *m_vatUnit = nullptr;
    // captions that change with the language
    QLabel *m_supplierCodeCaption = nullptr, *m_supplierNameCaption = nullptr, *m_addressCaption = nullptr;
    QLabel *m_provinceCaption = nullptr, *m_zipCaption = nullptr, *m_telCaption = nullptr, *m_faxCaption = nullptr;
    QLabel *m_branchCaption = nullptr, *m_taxIdCaption = nullptr, *m_numberCaption = nullptr;
    QLabel *m_dateCaption = nullptr, *m_termCaption = nullptr, *m_dueDateCaption = nullptr;
    QLabel *m_staffCaption = nullptr, *m_orderRefCaption = nullptr, *m_sumCaption = nullptr;
    QLabel *m_grandTotalCaption = nullptr;
};
