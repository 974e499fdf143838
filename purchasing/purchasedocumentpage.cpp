#include "purchasing/purchasedocumentpage.h"

#include "core/documentkind.h"
#include "core/lang.h"
#include "core/widgetfactory.h"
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

PurchaseDocumentPage::PurchaseDocumentPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
    auto *doc = new QVBoxLayout(this);
    auto *head = new QGridLayout;
    m_supplierCode = Widgets::lineEdit(this, QStringLiteral("Edit2"));
    m_supplierCode->setMaxLength(13);
    m_supplierFind = Widgets::button(this, QStringLiteral("Button10"), QStringLiteral("ค้น/เพิ่ม"));
    m_supplierName = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit3"));
    m_address1 = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit4"));
    m_address2 = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit9"));
    m_province = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit11"));
    m_zip = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit12"));
    m_tel = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit13"));
    m_fax = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit14"));
    m_branch = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit23"));
    m_taxId = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit24"));
    m_number = Widgets::readOnlyLineEdit(this, QStringLiteral("DBEdit2"));
    m_date = Widgets::lineEdit(this, QStringLiteral("DBEdit1"));
    m_term = new QComboBox(this);
    m_term->setObjectName(QStringLiteral("ComboBox1"));
    m_term->setEditable(true);
    m_dueDate = Widgets::readOnlyLineEdit(this, QStringLiteral("DBEdit4"));
    m_orderRef = Widgets::lineEdit(this, QStringLiteral("DBEdit3"));
    m_orderRef->setMaxLength(20);
    m_staff = new QComboBox(this);
    m_staff->setObjectName(QStringLiteral("ComboBox3"));
    m_staff->setEditable(true);
    m_staffFind = Widgets::button(this, QStringLiteral("Button26"), QStringLiteral("ค้น"));
    m_billDiscount = Widgets::lineEdit(this, QStringLiteral("DBEdit6"));

    m_supplierCodeCaption = caption("Label17", QStringLiteral("รหัสผู้ขาย"));
    m_supplierNameCaption = caption("Label2", QStringLiteral("ชื่อผู้ขาย"));
    m_branchCaption = caption("Label67", QStringLiteral("สาขา"));
    m_taxIdCaption = caption("Label68", QStringLiteral("เลขผู้เสียภาษี"));
    m_addressCaption = caption("Label31", QStringLiteral("ที่อยู่"));
    m_provinceCaption = caption("Label32", QStringLiteral("จังหวัด"));
    m_zipCaption = caption("Label33", QStringLiteral("รหัสไปรษณีย์"));
    m_telCaption = caption("Label34", QStringLiteral("โทร"));
    m_faxCaption = caption("Label35", QStringLiteral("แฟกซ์"));
    m_numberCaption = caption("Label3", QStringLiteral("เลขที่ใบสำคัญ"));
    m_dateCaption = caption("Label5", QStringLiteral("วันที่"));
    m_termCaption = caption("Label7", QStringLiteral("เครดิต"));
    m_dueDateCaption = caption("Label4", QStringLiteral("วันครบกำหนด"));
    m_staffCaption = caption("Label6", QStringLiteral("พนักงาน"));
    m_orderRefCaption = caption("Label8", QStringLiteral("อ้างอิงใบสั่งซื้อ"));
    head->addWidget(m_supplierCodeCaption, 0, 0);
    head->addWidget(m_supplierCode, 0, 1);
    head->addWidget(m_supplierFind, 0, 2);
    head->addWidget(m_supplierNameCaption, 1, 0);
    head->addWidget(m_supplierName, 1, 1, 1, 2);
    head->addWidget(m_branchCaption, 1, 3);
    head->addWidget(m_branch, 1, 4);
    head->addWidget(m_taxIdCaption, 1, 5);
    head->addWidget(m_taxId, 1, 6);
    head->addWidget(m_addressCaption, 2, 0);
    head->addWidget(m_address1, 2, 1, 1, 2);
    head->addWidget(m_address2, 2, 3, 1, 2);
    head->addWidget(m_provinceCaption, 3, 0);
    head->addWidget(m_province, 3, 1);
    head->addWidget(m_zipCaption, 3, 2);
    head->addWidget(m_zip, 3, 3);
    head->addWidget(m_telCaption, 3, 4);
    head->addWidget(m_tel, 3, 5);
    head->addWidget(m_faxCaption, 3, 6);
    head->addWidget(m_fax, 3, 7);
    head->addWidget(m_numberCaption, 0, 5);
    head->addWidget(m_number, 0, 6);
    head->addWidget(m_dateCaption, 0, 7);
    head->addWidget(m_date, 0, 8);
    head->addWidget(m_termCaption, 2, 5);
    head->addWidget(m_term, 2, 6);
    head->addWidget(m_dueDateCaption, 2, 7);
    head->addWidget(m_dueDate, 2, 8);
    head->addWidget(m_staffCaption, 4, 0);
    head->addWidget(m_staff, 4, 1);
    head->addWidget(m_staffFind, 4, 2);
    head->addWidget(m_orderRefCaption, 4, 3);
    head->addWidget(m_orderRef, 4, 4, 1, 2);
    doc->addLayout(head);

    m_lines = new QTableWidget(0, 9, this);
    m_lines->setObjectName(QStringLiteral("DBGrid2"));
    m_lines->setHorizontalHeaderLabels({QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Lot-S/N"),
                                        QStringLiteral("วันหมดอายุ"), QStringLiteral("จำนวน"), QStringLiteral("หน่วย"),
                                        QStringLiteral("ราคา/หน่วย"), QStringLiteral("ส่วนลด %"),
                                        QStringLiteral("จำนวนเงิน")});
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->horizontalHeader()->setStretchLastSection(true);
    doc->addWidget(m_lines, 1);

    auto *bottom = new QHBoxLayout;
    m_lineButtons = new QFrame(this);
    m_lineButtons->setObjectName(QStringLiteral("Panel9"));
    auto *p9 = new QHBoxLayout(m_lineButtons);
    m_lineAdd = Widgets::button(m_lineButtons, QStringLiteral("BitBtn1"), QStringLiteral("&1.เพิ่มรายการ"));
    m_lineEdit = Widgets::button(m_lineButtons, QStringLiteral("BitBtn3"), QStringLiteral("&2.แก้ไขรายการ"));
    m_lineDelete = Widgets::button(m_lineButtons, QStringLiteral("BitBtn2"), QStringLiteral("&3.ลบรายการ"));
    p9->addWidget(m_lineAdd);
    p9->addWidget(m_lineEdit);
    p9->addWidget(m_lineDelete);
    bottom->addWidget(m_lineButtons);
    auto *totals = new QGridLayout;
    m_sumCaption = caption("Label53", QStringLiteral("รวมเงิน"));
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
    QFont big = m_bigTotal->font();
    big.setPointSize(big.pointSize() * 2);
    m_bigTotal->setFont(big);
    m_bigTotal->setMinimumWidth(260);
    m_bigTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_billDiscount->setMaximumWidth(140);
    bottom->addWidget(m_bigTotal);
    doc->addLayout(bottom);

    // Enter moves along the header
    connect(m_date, &QLineEdit::returnPressed, m_term, qOverload<>(&QWidget::setFocus));
    connect(m_orderRef, &QLineEdit::returnPressed, m_billDiscount, qOverload<>(&QWidget::setFocus));
}

QLabel *PurchaseDocumentPage::caption(const char *name, const QString &text)
{
    return Widgets::label(this, QString::fromLatin1(name), text);
}

void PurchaseDocumentPage::showSupplierAddress(const SupplierRow &s)
{
    m_address1->setText(s.add1);
    m_address2->setText(s.add2);
    m_province->setText(s.add4);
    m_zip->setText(s.zip);
    m_tel->setText(s.tel);
    m_fax->setText(s.fax);
}

void PurchaseDocumentPage::showSupplierHead(const QString &no, const QString &name, const QString &attn,
                                            const QString &card)
{
    m_supplierCode->setText(no);
    m_supplierName->setText(name);
    m_branch->setText(attn);
    m_taxId->setText(card);
}

void PurchaseDocumentPage::clearHeader()
{
    for (QLineEdit *e : {m_supplierCode, m_supplierName, m_address1, m_address2, m_province, m_zip, m_tel, m_fax,
                         m_branch, m_taxId, m_number, m_date, m_orderRef, m_dueDate})
        e->clear();
    m_term->setEditText(QString());
    m_billDiscount->setText(QStringLiteral("0"));
}

void PurchaseDocumentPage::setHeaderEditable(bool on)
{
    for (QLineEdit *e : {m_supplierCode, m_date, m_orderRef, m_billDiscount})
        e->setReadOnly(!on);
    m_term->setEnabled(on);
    m_staff->setEnabled(on);
    m_number->setReadOnly(true);
    m_dueDate->setReadOnly(true);
}

void PurchaseDocumentPage::showForKind(int kind)
{
    const bool showDiscount = !docKindInfo(kind).vat;
    m_discountCaption->setVisible(showDiscount);
    m_billDiscount->setVisible(showDiscount);
    m_discountBahtCaption->setVisible(docKindOf(kind) != DocKind::PurchaseVat);
    m_discountBahtUnit->setVisible(docKindOf(kind) != DocKind::PurchaseVat);
}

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
        for (int c = 0; c < cells.size(); ++c)
            m_lines->setItem(i, c, new QTableWidgetItem(cells.at(c)));
    }
    if (!lines.isEmpty() && m_lines->currentRow() < 0)
        m_lines->selectRow(int(lines.size()) - 1);
}

int PurchaseDocumentPage::currentLineRow(int lineCount) const
{
    const int r = m_lines->currentRow();
    return r >= 0 && r < lineCount ? r : lineCount - 1;
}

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

void PurchaseDocumentPage::clearTotals()
{
    for (QLabel *l : {m_sum, m_vat, m_grandTotal, m_bigTotal})
        l->clear();
}

void PurchaseDocumentPage::showLineButtons(bool on)
{
    for (QPushButton *b : {m_lineAdd, m_lineDelete, m_lineEdit})
        b->setVisible(on);
    m_lineButtons->show();
}

void PurchaseDocumentPage::applyEnglishCaptions()
{
    if (!UiIsEnglish())
        return;
    m_supplierFind->setText(QStringLiteral("&Search"));
    m_staffFind->setText(QStringLiteral("?"));
    m_lineAdd->setText(QStringLiteral("&1.Add"));
    m_lineEdit->setText(QStringLiteral("&2.Edit"));
    m_lineDelete->setText(QStringLiteral("&3.Delete"));
    const std::initializer_list<std::pair<QLabel *, const char *>> captions = {{m_supplierCodeCaption, "Supplier No."},
                                                                               {m_supplierNameCaption, "Supplier Name"},
                                                                               {m_addressCaption, "Address"},
                                                                               {m_provinceCaption, "Province"},
                                                                               {m_zipCaption, "Zip"},
                                                                               {m_telCaption, "Tel"},
                                                                               {m_faxCaption, "Fax"},
                                                                               {m_branchCaption, "Branch"},
                                                                               {m_taxIdCaption, "Tax ID."},
                                                                               {m_numberCaption, "Bill No."},
                                                                               {m_dateCaption, "Bill Date"},
                                                                               {m_termCaption, "Credit"},
                                                                               {m_dueDateCaption, "Due Date"},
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
