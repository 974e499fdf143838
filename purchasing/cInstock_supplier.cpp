// The purchase form's supplier and staff boxes, the supplier list page and the document search
// page (the rest of the window is in cInstock.cpp).
#include "purchasing/cInstock.h"

#include "core/documentkind.h"
#include "core/lang.h"
#include "core/pagedsqlmodel.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/formregistry.h"
#include "documentui/documentheaderpanel.h"
#include "documentui/documentsearchpage.h"
#include "documentui/documenttoolbar.h"
#include "documentui/partypickpage.h"
#include "purchasing/purchasedocumentpage.h"
#include "purchasing/supplierlookup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>

// ---------------------------------------------------------------- supplier and staff

void Tinstock::applySupplier(const SupplierRow &s, bool withDiscount)
{
    fillSupplier(s, withDiscount);
    if (m_session.editMode() == EditMode::Add)
        m_page->orderRefBox()->clear(); // while editing the typed reference stays
    ShowHeaderFields();
}

// The supplier into the shared variables and the address boxes, the due date from its term.
void Tinstock::fillSupplier(const SupplierRow &s, bool withDiscount)
{
    InstockSupplierNo = s.no;
    InstockSupplierName = s.name;
    InstockSupplierCard = s.card;
    InstockSupplierBirth = s.birth;
    InstockSupplierAttn = s.attn;
    m_page->showSupplierAddress(s);
    // The box is rewritten in both cases, so the discount of a supplier chosen earlier never stays
    // behind when withDiscount is false.
    m_page->billDiscountBox()->setText((withDiscount ? s.disc : Money()).toString(2));
    m_page->header()->termBox()->setEditText(s.cre);
    // The term box has to be filled first, because the due date is worked out from the term.
    RefreshDueDate();
}

// Handles the supplier code box in three ways: an empty box opens the supplier list page, a lone
// "+" is left as it stands, and other text is looked up as a supplier number.
void Tinstock::Edit2KeyPress()
{
    if (m_session.editMode() == EditMode::Normal)
        return;
    const QString text = m_page->header()->codeBox()->text();
    if (text.isEmpty()) {
        // The toolbar stays hidden while the list page is up; Button7Click and Button3Click, the
        // two ways back to the form, show it again.
        m_toolbar->hide();
        m_pages->setCurrentWidget(m_supplierPage);
        // The checked choice and the order column go together: Edit26KeyPress and Button7Click
        // read the choice to decide what the typed text means.
        m_supplierPage->choices()->button(PartyPickPage::ByName)->setChecked(true);
        m_custModel->setOrderColumn(QStringLiteral("cust_name"));
        m_supplierPage->textBox()->setFocus();
        return;
    }
    if (text == QLatin1String("+"))
        return;
    const std::optional<SupplierRow> s = SupplierLookup(db()).byNumber(text);
    if (!s) {
        Prompt::current().warn(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        m_page->header()->codeBox()->clear();
        m_page->header()->codeBox()->setFocus();
        return;
    }
    // Kinds with the vat flag get the default amount in the discount box, the others the
    // supplier's own discount.
    applySupplier(*s, !docKindInfo(m_kind).vat);
    m_page->staffBox()->setFocus();
}

// Completes the text typed on the list page to the first supplier found by prefix. It only moves
// within the list; Button7Click does the taking over.
void Tinstock::Edit26KeyPress()
{
    const bool byNumber = m_supplierPage->by() == PartyPickPage::ByCode;
    const QString col = byNumber ? QStringLiteral("cust_no") : QStringLiteral("cust_name");
    // findPrefix is given no column, so the order must be right before it is called. An order that
    // already fits is left alone.
    if (m_custModel->orderColumn() != col)
        m_custModel->setOrderColumn(col);
    const int row = m_custModel->findPrefix(m_supplierPage->textBox()->text());
    // A negative row means no match, and the typed text then stays. On a match the full number or
    // name replaces the prefix, so Button7Click searches with the complete value.
    if (row >= 0) {
        m_supplierPage->grid()->selectRow(row);
        m_supplierPage->textBox()->setText(m_custModel->valueAt(row, col).toString());
    }
    m_supplierPage->useButton()->setFocus();
}

// Takes the supplier from the text box, not from the row selected in the grid: a number when
// searching by code, a name pattern otherwise.
void Tinstock::Button7Click()
{
    // The form page returns before the lookup, so the warning and the focus changes below work on
    // a visible page.
    m_pages->setCurrentWidget(m_page);
    m_toolbar->show();
    SupplierLookup look(db());
    const std::optional<SupplierRow> s = m_supplierPage->by() == PartyPickPage::ByCode
                                             ? look.byNumber(m_supplierPage->textBox()->text())
                                             : look.byNamePattern(m_supplierPage->textBox()->text());
    if (!s) {
        Prompt::current().warn(tr2(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data..")));
        m_page->header()->codeBox()->clear();
        m_page->header()->codeBox()->setFocus();
        return;
    }
    // The search may have gone by name, so the code box is filled from the row found.
    m_page->header()->codeBox()->setText(s->no);
    applySupplier(*s, docKindOf(m_kind) != DocKind::PurchaseVat);
    m_page->staffBox()->setFocus();
    if (m_session.editMode() == EditMode::Edit)
        RefreshDueDate();
}

// Leaves the list page without a choice; the supplier already on the form is not touched.
void Tinstock::Button3Click()
{
    m_pages->setCurrentWidget(m_page);
    m_toolbar->show();
    m_page->header()->codeBox()->setFocus();
}

// Opens a register window and returns only when it has closed. The caller sets the register's mode
// variable first.
void Tinstock::openRegister(const QString &key)
{
    PickListTarget::setActive(this);
    // A guarded pointer, which turns null by itself if the window is deleted.
    QPointer<QWidget> w = FormRegistry::instance().create(key, this);
    if (!w) {
        // No window was made, so both modes go back to "0", whichever of them the caller had set.
        SupplierRegisterMode = QStringLiteral("0");
        StaffRegisterMode = QStringLiteral("0");
        return;
    }
    if (auto *dlg = qobject_cast<QDialog *>(w.data())) {
        dlg->exec();
        if (dlg)
            dlg->deleteLater();
        return;
    }
    // A register window: modal until it closes.
    w->setWindowFlag(Qt::Window, true);
    w->setWindowModality(Qt::ApplicationModal);
    // Closing must destroy the window, because its destroyed signal is what ends the local event
    // loop below. Without this attribute a closed window would only be hidden and this method
    // would not return.
    w->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop loop;
    connect(w.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    loop.exec();
}

void Tinstock::Button10Click()
{
    m_page->staffBox()->setFocus();
    // The mode is set before the register is opened, since openRegister blocks until the register
    // is closed.
    SupplierRegisterMode = QStringLiteral("1");
    openRegister(QStringLiteral("TRef_Supply_Sql"));
}

void Tinstock::Button26Click()
{
    StaffRegisterMode = QStringLiteral("1");
    openRegister(QStringLiteral("TRef_Sale_Sql"));
}

// Receives the row picked in a register. The register name decides whether it fills the supplier
// or the staff member; other names change nothing.
void Tinstock::acceptPick(const QString &registerName, const QString &mode, const QSqlRecord &row)
{
    if (registerName == QLatin1String("supplier")) {
        const SupplierRow s = SupplierRow::fromRecord(row);
        m_page->showSupplierHead(s.no, s.name, s.attn, s.card);
        // fillSupplier is called directly, not through applySupplier, so the order reference is
        // kept in Add mode too.
        fillSupplier(s, true);
    } else if (registerName == QLatin1String("staff")) {
        for (int i = 0; i < row.count(); ++i) {
            // Field names are compared in lower case, so "SALE_NO" and "sale_no" both match.
            const QString f = row.fieldName(i).toLower();
            if (f == QLatin1String("sale_no"))
                InstockStaffNo = row.value(i).toString();
            else if (f == QLatin1String("sale_name"))
                InstockStaffName = row.value(i).toString();
        }
        m_page->staffBox()->setEditText(InstockStaffName);
    }
}

// ---------------------------------------------------------------- search

// The documents of the series whose column (by the search key chosen) begins with prefix.
void Tinstock::showSearchRows(const QString &prefix)
{
    static const QStringList cols = {QStringLiteral("inv_no"), QStringLiteral("inv_date"), QStringLiteral("cust_name")};
    // The criterion is an index into cols: 1 searches inv_date, while an index outside the list,
    // such as -1, falls back to inv_no.
    const QList<PurchaseListRow> rows = m_store->search(cols.value(m_searchPage->criterion(), cols.first()), prefix);
    // Marks the result list as filled, even with no rows; Button6Click reads a chosen number only
    // while this is set.
    m_searchOpen = true;
    // Setting the row count to zero drops the old rows but keeps the column headings. The model
    // owns the items appended below.
    m_searchRows->setRowCount(0);
    for (const PurchaseListRow &r : rows)
        m_searchRows->appendRow(
            {new QStandardItem(r.invNo), new QStandardItem(r.invDate), new QStandardItem(r.custName)});
}

void Tinstock::Edit15KeyPress()
{
    Button25Click();
    // Button25Click may have put the focus on the grid; this moves it on to the button, also when
    // the search text was empty.
    m_searchPage->showFoundButton()->setFocus();
}

// Lists the series without a limit, as every value begins with an empty prefix.
void Tinstock::Button24Click()
{
    showSearchRows(QString());
}

void Tinstock::Button25Click()
{
    // An empty text is refused here because it would list everything, which is what Button24Click
    // is for.
    if (m_searchPage->textBox()->text().isEmpty()) {
        Prompt::current().inform(tr2(QStringLiteral("ไม่มีรายการค้นหา..."), QStringLiteral("No Data...")));
        return;
    }
    showSearchRows(m_searchPage->textBox()->text());
    m_searchPage->grid()->setFocus();
}

void Tinstock::Button6Click()
{
    // The number is copied out before the rows are removed below. An empty key, from a closed list
    // or no choice, leads to the message.
    const QString key = m_searchOpen ? m_searchPage->chosenNumber() : QString();
    if (!key.isEmpty()) {
        m_searchOpen = false;
        m_searchRows->setRowCount(0);
        ShowDocument(key);
        UpdateNavigation();
    } else {
        Prompt::current().inform(tr2(QStringLiteral("ไม่พบรายการที่ค้นหา...."), QStringLiteral("Not Found...")));
    }
    // Found or not, the user ends up back on the form page with its toolbar.
    m_toolbar->show();
    m_pages->setCurrentWidget(m_page);
}
