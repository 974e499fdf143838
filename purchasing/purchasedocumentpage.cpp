/*
 * Builds the supplier, line and total areas of a purchase document and fills them with values
 * handed in by its owner. The header panel supplies the common boxes, and the page places its own
 * purchase boxes in free cells of that panel's grid. Nothing is loaded, saved or calculated here:
 * values come in through the show methods, and typed ones are read back through the accessors.
 * When the supplier changes, the head must be shown before the address, because the address step
 * reads the code and name back from their boxes. English captions for the page's own widgets are a
 * separate step after construction.
 */
#include "purchasing/purchasedocumentpage.h"

#include "core/documentkind.h"
#include "core/lang.h"
#include "coreui/widgetfactory.h"
#include "documentui/documentheaderpanel.h"
#include "purchasing/supplierlookup.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The header panel must exist before its grid is used, and all labels must exist before
// showTotals() or applyEnglishCaptions() touches them. Every widget gets a Qt parent, which
// deletes it, so the class needs no destructor.
PurchaseDocumentPage::PurchaseDocumentPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
    auto *doc = new QVBoxLayout(this);
    // Captions as the purchase form has always had them, in the user's language.
    DocumentHeaderPanel::Captions c;
    // These captions are chosen by language at once, as the panel takes them when it is created.
    // That is why applyEnglishCaptions() does not deal with them.
    c.code = tr2(QStringLiteral("รหัสผู้ขาย"), QStringLiteral("Supplier No."));
    c.name = tr2(QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("Supplier Name"));
    c.address = tr2(QStringLiteral("ที่อยู่"), QStringLiteral("Address"));
    c.province = tr2(QStringLiteral("จังหวัด"), QStringLiteral("Province"));
    c.zip = tr2(QStringLiteral("รหัสไปรษณีย์"), QStringLiteral("Zip"));
    c.tel = tr2(QStringLiteral("โทร"), QStringLiteral("Tel"));
    c.fax = tr2(QStringLiteral("แฟกซ์"), QStringLiteral("Fax"));
    c.number = tr2(QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("Bill No."));
    c.date = tr2(QStringLiteral("วันที่"), QStringLiteral("Bill Date"));
    c.term = tr2(QStringLiteral("เครดิต"), QStringLiteral("Credit"));
    c.due = tr2(QStringLiteral("วันครบกำหนด"), QStringLiteral("Due Date"));
    m_header = new DocumentHeaderPanel(PartyKind::Supplier, DocumentHeaderPanel::Layout::Captioned, c, nullptr, this);
    m_header->numberBox()->setMaxLength(32767); // a stored number is shown whole, however long
    // This grid belongs to the panel. A QGridLayout lets two widgets share a cell without
    // complaint, so a change to the panel's own placing must be checked against the cells used
    // below, in rows 0, 1 and 5.
    QGridLayout *head = m_header->grid();
    m_supplierFind = Widgets::button(this, QStringLiteral("Button10"), QStringLiteral("ค้น/เพิ่ม"));
    m_branch = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit23"));
    m_taxId = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit24"));
    m_orderRef = Widgets::lineEdit(this, QStringLiteral("DBEdit3"));
    // Limits more than typing: QLineEdit also cuts a text set by code to this length.
    m_orderRef->setMaxLength(20);
    m_staff = new QComboBox(this);
    m_staff->setObjectName(QStringLiteral("ComboBox3"));
    // Editable, so a name that is not in the list can be typed too.
    m_staff->setEditable(true);
    m_staffFind = Widgets::button(this, QStringLiteral("Button26"), QStringLiteral("ค้น"));
    // Created with the header boxes but placed further down, in the totals grid.
    m_billDiscount = Widgets::lineEdit(this, QStringLiteral("DBEdit6"));
    // Captions are kept in members so that applyEnglishCaptions() can change their text later.
    m_branchCaption = caption("Label67", QStringLiteral("สาขา"));
    m_taxIdCaption = caption("Label68", QStringLiteral("เลขผู้เสียภาษี"));
    m_staffCaption = caption("Label6", QStringLiteral("พนักงาน"));
    m_orderRefCaption = caption("Label8", QStringLiteral("อ้างอิงใบสั่งซื้อ"));
    head->addWidget(m_supplierFind, 0, 2, Qt::AlignLeft);
    head->addWidget(m_branchCaption, 0, 5);
    head->addWidget(m_branch, 0, 6);
    head->addWidget(m_taxIdCaption, 1, 5);
    head->addWidget(m_taxId, 1, 6);
    head->addWidget(m_staffCaption, 5, 0);
    head->addWidget(m_staff, 5, 1);
    head->addWidget(m_staffFind, 5, 2, Qt::AlignLeft);
    head->addWidget(m_orderRefCaption, 5, 3);
    head->addWidget(m_orderRef, 5, 4);
    // The four stretched columns share the spare width equally; the others stay as wide as their
    // contents need.
    head->setColumnStretch(1, 1);
    head->setColumnStretch(2, 1);
    head->setColumnStretch(4, 1);
    head->setColumnStretch(6, 1);
    doc->addWidget(m_header);

    // The order of the nine columns is repeated in three places: the headings here, the cells in
    // showLines() and the headings in applyEnglishCaptions(). Change all three together.
    m_lines = new QTableWidget(0, 9, this);
    m_lines->setObjectName(QStringLiteral("DBGrid2"));
    m_lines->setHorizontalHeaderLabels({QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Lot-S/N"),
                                        QStringLiteral("วันหมดอายุ"), QStringLiteral("จำนวน"), QStringLiteral("หน่วย"),
                                        QStringLiteral("ราคา/หน่วย"), QStringLiteral("ส่วนลด %"),
                                        QStringLiteral("จำนวนเงิน")});
    // The grid only displays. One whole row is selected at a time, and currentLineRow() tells the
    // owner which line that is.
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->horizontalHeader()->setStretchLastSection(true);
    // The stretch of 1 gives the grid the spare height when the window grows.
    doc->addWidget(m_lines, 1);

    auto *bottom = new QHBoxLayout;
    m_lineButtons = new QFrame(this);
    m_lineButtons->setObjectName(QStringLiteral("Panel9"));
    auto *p9 = new QHBoxLayout(m_lineButtons);
    // The "&1" to "&3" make Alt+1 to Alt+3 the shortcuts; the English captions keep the same
    // digits, so the keys do not change with the language.
    m_lineAdd = Widgets::button(m_lineButtons, QStringLiteral("BitBtn1"), QStringLiteral("&1.เพิ่มรายการ"));
    m_lineEdit = Widgets::button(m_lineButtons, QStringLiteral("BitBtn3"), QStringLiteral("&2.แก้ไขรายการ"));
    m_lineDelete = Widgets::button(m_lineButtons, QStringLiteral("BitBtn2"), QStringLiteral("&3.ลบรายการ"));
    p9->addWidget(m_lineAdd);
    p9->addWidget(m_lineEdit);
    p9->addWidget(m_lineDelete);
    bottom->addWidget(m_lineButtons);
    auto *totals = new QGridLayout;
    m_sumCaption = caption("Label53", QStringLiteral("รวมเงิน"));
    // The labels for amounts start empty and get their text from showTotals().
    m_sum = caption("Label55", QString());
    m_discountCaption = caption("Label24", QStringLiteral("ส่วนลดรวม"));
    m_discountBahtCaption = caption("Label50", QStringLiteral("ส่วนลด บาท"));
    m_discountBahtUnit = caption("Label44", QStringLiteral("บาท"));
    m_vatCaption = caption("Label60", QStringLiteral("ภาษี"));
    m_vat = caption("Label16", QString());
    m_vatUnit = caption("Label62", QStringLiteral("บาท"));
    m_grandTotalCaption = caption("Label11", QStringLiteral("รวมทั้งสิ้น"));
    m_grandTotal = caption("Label19", QString());
    totals->addWidget(m_sumCaption, 0, 0);
    totals->addWidget(m_sum, 0, 1);
    totals->addWidget(m_discountCaption, 1, 0);
    totals->addWidget(m_billDiscount, 1, 1);
    totals->addWidget(m_discountBahtCaption, 1, 2);
    totals->addWidget(m_discountBahtUnit, 1, 3);
    totals->addWidget(m_vatCaption, 2, 0);
    totals->addWidget(m_vat, 2, 1);
    totals->addWidget(m_vatUnit, 2, 2);
    totals->addWidget(m_grandTotalCaption, 3, 0);
    totals->addWidget(m_grandTotal, 3, 1);
    bottom->addLayout(totals);
    m_bigTotal = caption("Panel3", QString());
    // Repeats the grand total in twice the normal size, so a 9-point font becomes 18. The font is
    // copied, changed and set back because font() gives no way to alter it in place.
    QFont big = m_bigTotal->font();
    big.setPointSize(big.pointSize() * 2);
    m_bigTotal->setFont(big);
    m_bigTotal->setMinimumWidth(260);
    m_bigTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_billDiscount->setMaximumWidth(140);
    bottom->addWidget(m_bigTotal);
    doc->addLayout(bottom);

    // Enter moves along the header
    connect(m_header->dateBox(), &QLineEdit::returnPressed, m_header->termBox(), qOverload<>(&QWidget::setFocus));
    // QWidget has two setFocus() overloads; the empty qOverload<> picks the one without arguments,
    // which fits returnPressed().
    connect(m_orderRef, &QLineEdit::returnPressed, m_billDiscount, qOverload<>(&QWidget::setFocus));
}

// An unreadable text gives 0 without a message, so a caller that must tell a typing error from a
// real 0 has to look at the box itself.
Money PurchaseDocumentPage::billDiscount() const
{
    return Money::parse(m_billDiscount->text()).value_or(Money());
}

// Used for captions and amount labels alike. The name is read as Latin-1, so keep it to plain
// ASCII; the text may be Thai.
QLabel *PurchaseDocumentPage::caption(const char *name, const QString &text)
{
    return Widgets::label(this, QString::fromLatin1(name), text);
}

// showParty() takes a whole party, so the code and name now in the boxes are put into it first;
// left out, they would be shown as blank. This needs showSupplierHead() to have run for the same
// supplier.
void PurchaseDocumentPage::showSupplierAddress(const SupplierRow &s)
{
    DocumentParty p;
    p.kind = PartyKind::Supplier;
    p.code = m_header->codeBox()->text();
    p.name = m_header->nameBox()->text();
    p.address1 = s.add1;
    p.address2 = s.add2;
    // The province comes from add4, not from the field that follows add2.
    p.province = s.add4;
    p.zip = s.zip;
    p.tel = s.tel;
    p.fax = s.fax;
    m_header->showParty(p);
}

// Call before showSupplierAddress(). setText() emits textChanged() but not textEdited(), so a slot
// meant for the user's typing alone should listen to the latter.
void PurchaseDocumentPage::showSupplierHead(const QString &no, const QString &name, const QString &attn,
                                            const QString &card)
{
    m_header->codeBox()->setText(no);
    m_header->nameBox()->setText(name);
    m_branch->setText(attn);
    m_taxId->setText(card);
}

// Covers the header and the bill discount only: the staff box, the lines and the totals keep what
// they show.
void PurchaseDocumentPage::clearHeader()
{
    // An empty party blanks the supplier's boxes through the same path that fills them.
    m_header->showParty(DocumentParty());
    for (QLineEdit *e :
         {m_branch, m_taxId, m_header->numberBox(), m_header->dateBox(), m_orderRef, m_header->dueDateBox()})
        e->clear();
    // The term box is an editable combo, so its text is emptied apart from the line edits in the
    // loop.
    m_header->termBox()->setEditText(QString());
    // Reset to "0" rather than blank, so the box shows the value billDiscount() returns.
    m_billDiscount->setText(QStringLiteral("0"));
}

// Only the supplier code, the date, the term, the staff, the reference and the discount are
// typed; the rest is the supplier's or computed.
void PurchaseDocumentPage::setHeaderEditable(bool on)
{
    m_header->lock(!on);
    if (on) {
        // Comes after lock(), whose state it opens up again. The telephone box is set last so that
        // it ends read-only whatever unlock() did to it.
        m_header->unlock(true);
        m_header->telBox()->setReadOnly(true);
    }
    for (QLineEdit *e : {m_orderRef, m_billDiscount})
        e->setReadOnly(!on);
    // QComboBox has no read-only state, so the staff box is disabled instead. The branch and tax
    // number boxes are not touched here, as they are created read-only.
    m_staff->setEnabled(on);
}

// Two separate tests: the kind's vat flag decides on the discount caption and box, while the baht
// captions go away for PurchaseVat alone. Hiding does not empty the box, so billDiscount() still
// returns what it holds.
void PurchaseDocumentPage::showForKind(int kind)
{
    const bool showDiscount = !docKindInfo(kind).vat;
    m_discountCaption->setVisible(showDiscount);
    m_billDiscount->setVisible(showDiscount);
    m_discountBahtCaption->setVisible(docKindOf(kind) != DocKind::PurchaseVat);
    m_discountBahtUnit->setVisible(docKindOf(kind) != DocKind::PurchaseVat);
}

// Rewrites every row from the list, so the row number is also the index into the list. An empty
// list leaves an empty grid.
void PurchaseDocumentPage::showLines(const QList<PurchaseLine> &lines)
{
    m_lines->setRowCount(int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const PurchaseLine &l = lines.at(i);
        const QStringList cells = {l.pro_no,
                                   l.pro_name,
                                   l.attrib,
                                   l.exp_date,
                                   l.pro_qty.toString(2),
                                   l.pro_unit,
                                   l.unit_price.toString(2),
                                   l.discount.toString(2),
                                   l.price.toDisplay()};
        // The grid owns its items, and setItem() deletes the one it replaces, so filling the grid
        // again does not pile them up.
        for (int c = 0; c < cells.size(); ++c)
            m_lines->setItem(i, c, new QTableWidgetItem(cells.at(c)));
    }
    // Only when no row is current is the last one selected, for example row 2 of three lines.
    // Otherwise the user's place in the grid is kept.
    if (!lines.isEmpty() && m_lines->currentRow() < 0)
        m_lines->selectRow(int(lines.size()) - 1);
}

// lineCount is the caller's number of lines, which may differ from the rows in the grid. With 3
// lines, current row 1 gives 1, while no current row (-1) or row 4 gives 2. Check for -1 before
// using the result as an index.
int PurchaseDocumentPage::currentLineRow(int lineCount) const
{
    const int r = m_lines->currentRow();
    return r >= 0 && r < lineCount ? r : lineCount - 1;
}

// The amounts are shown as they come, with no adding up here. The VAT amount is written even when
// hidden, so vatLabel() holds the text for these totals in both cases.
void PurchaseDocumentPage::showTotals(const PurchaseTotals &t, bool vat)
{
    m_sum->setText(t.sum.toDisplay());
    m_vat->setText(t.vat.toDisplay());
    m_vat->setVisible(vat);
    m_vatCaption->setVisible(vat);
    m_vatUnit->setVisible(vat);
    m_grandTotal->setText(t.grandTotal.toDisplay());
    m_bigTotal->setText(t.grandTotal.toDisplay());
}

// Empties the texts only; whether the VAT labels are visible stays as the last showTotals() left
// it.
void PurchaseDocumentPage::clearTotals()
{
    for (QLabel *l : {m_sum, m_vat, m_grandTotal, m_bigTotal})
        l->clear();
}

void PurchaseDocumentPage::showLineButtons(bool on)
{
    for (QPushButton *b : {m_lineAdd, m_lineDelete, m_lineEdit})
        b->setVisible(on);
    // The frame is shown whichever way the buttons go. A child cannot be seen while its parent is
    // hidden, so the buttons would stay away if the frame had been hidden through lineButtons().
    m_lineButtons->show();
}

// Works one way: in any other language it returns at once and the Thai texts from the constructor
// remain. It may be called again without harm, as it only sets fixed texts.
void PurchaseDocumentPage::applyEnglishCaptions()
{
    if (!UiIsEnglish())
        return;
    m_supplierFind->setText(QStringLiteral("&Search"));
    m_staffFind->setText(QStringLiteral("?"));
    m_lineAdd->setText(QStringLiteral("&1.Add"));
    m_lineEdit->setText(QStringLiteral("&2.Edit"));
    m_lineDelete->setText(QStringLiteral("&3.Delete"));
    // The texts pass through fromLatin1() below, so only Latin-1 characters can go into this
    // table. A new caption label needs an entry here, or it stays Thai in the English window.
    const std::initializer_list<std::pair<QLabel *, const char *>> captions = {{m_branchCaption, "Branch"},
                                                                               {m_taxIdCaption, "Tax ID."},
                                                                               {m_staffCaption, "Sales"},
                                                                               {m_orderRefCaption, "Referenace"},
                                                                               {m_sumCaption, "Sum"},
                                                                               {m_discountBahtUnit, "Bath"},
                                                                               {m_vatUnit, "Bath"},
                                                                               {m_discountBahtCaption, "Discount Bath"},
                                                                               {m_vatCaption, "Tax"},
                                                                               {m_grandTotalCaption, "Grand Total"},
                                                                               {m_discountCaption, "Sum Discount"}};
    for (const auto &[label, text] : captions)
        label->setText(QString::fromLatin1(text));
    m_lines->setHorizontalHeaderLabels({QStringLiteral("Product No"), QStringLiteral("Product Name"),
                                        QStringLiteral("Lot No - S/N"), QStringLiteral("Expire"), QStringLiteral("Qty"),
                                        QStringLiteral("Unit"), QStringLiteral("Unit Price"), QStringLiteral("Disc %"),
                                        QStringLiteral("Price")});
}
