// The credit-note window's customer page and document search page.
#include "sales/ccreditnote1.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/lang.h"
#include "core/pagedsqlmodel.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/widgetfactory.h"
#include "documentui/documentheaderpanel.h"
#include "documentui/documentsearchpage.h"
#include "documentui/documenttoolbar.h"
#include "documentui/partypickpage.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "printforms/tradedocumentprint.h"
#include "sales/saleformreads.h"
#include "sales/salesmessages.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

// ---------------------------------------------------------------- customer and search

void Tcreditnote1::Edit2KeyPress()
{
    // The customer code matters only while a document is being added or edited; in Normal mode the
    // key is ignored.
    if (m_session.editMode() == EditMode::Normal)
        return;
    const QString code = m_header->codeBox()->text().trimmed();
    if (code == QLatin1String("+"))
        return;
    // An empty code opens the customer page, with choice 1 checked and the customers listed by
    // name. Button7Click or Button3Click brings the user back.
    if (code.isEmpty()) {
        m_toolbar->hide();
        m_pages->setCurrentWidget(m_custPage);
        m_custPage->choices()->button(1)->setChecked(true);
        showCustomers();
        m_custPage->textBox()->setFocus();
        return;
    }
    const auto row = SaleFormReads::customerRow(db(), QStringLiteral("cust_no"), code);
    if (!row) {
        Prompt::current().warn(SalesMsg::customerNotFound());
        m_header->codeBox()->clear();
        m_header->codeBox()->setFocus();
        return;
    }
    // loadCustomer has to come first, because the term and discount below are read from
    // m_session.party().
    loadCustomer(*row);
    m_header->termBox()->setEditText(m_session.party().term);
    m_record.cust_disc = m_session.party().discount;
    m_referenceBox->clear();
    // The date on the form goes into the record before the due date and the header are refreshed,
    // so neither works with an older date.
    m_record.inv_date = m_header->dateBox()->text();
    RefreshDueDate();
    ShowDocumentHeader();
    m_salesperson->setFocus();
}

// Loads the customer list and then sets its titles. The order matters: QSqlQueryModel refuses a
// title for a column that the query has not yet provided.
void Tcreditnote1::showCustomers()
{
    m_custPage->model()->setQuery(SaleFormReads::customersByName(db()));
    const bool en = UiIsEnglish();
    m_custPage->model()->setHeaderData(0, Qt::Horizontal, en ? QStringLiteral("Customer No") : QStringLiteral("รหัส"));
    m_custPage->model()->setHeaderData(1, Qt::Horizontal, en ? QStringLiteral("Customer Name") : QStringLiteral("ชื่อ"));
}

// Accepts the selected customer and fills the document just as a typed code does in Edit2KeyPress.
// The main page returns first, so the user ends up there even when no customer is found.
void Tcreditnote1::Button7Click()
{
    showMainPage();
    const int row = m_custPage->grid()->currentIndex().row();
    // With no row selected the code stays empty, which skips the database and ends in the
    // not-found warning.
    const QString code = row >= 0 ? m_custPage->model()->index(row, 0).data().toString() : QString();
    const auto rec = code.isEmpty() ? std::nullopt : SaleFormReads::customerRow(db(), QStringLiteral("cust_no"), code);
    if (!rec) {
        Prompt::current().warn(SalesMsg::customerNotFound());
        return;
    }
    loadCustomer(*rec);
    m_header->termBox()->setEditText(m_session.party().term);
    m_record.cust_disc = m_session.party().discount;
    m_referenceBox->clear();
    m_record.inv_date = m_header->dateBox()->text();
    RefreshDueDate();
    ShowDocumentHeader();
    m_salesperson->setFocus();
}

void Tcreditnote1::Button3Click()
{
    showMainPage();
    m_header->codeBox()->setFocus();
}

// Opens the search page with the documents of this kind and series. The last argument of sql is
// false here, and no :mText is bound; Edit19KeyPress passes true and binds the search text.
void Tcreditnote1::SpeedButton5Click()
{
    m_toolbar->hide();
    m_pages->setCurrentWidget(m_searchPage);
    Query q(db(), DocumentSearch::sql(db(), m_kind, DocumentSearch::Number, false));
    q.bind(QStringLiteral(":mHead"), m_head);
    q.exec();
    m_searchPage->model()->setQuery(std::move(q.raw()));
    const bool en = UiIsEnglish();
    const QStringList titles =
        en ? QStringList{QStringLiteral("Bill No"), QStringLiteral("Customer Name"), QStringLiteral("Date")}
           : QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("ลูกค้า"), QStringLiteral("วันที่")};
    for (int i = 0; i < 3; ++i)
        m_searchPage->model()->setHeaderData(i, Qt::Horizontal, titles[i]);
    // Columns 3 and 4 have no title and are kept out of sight; the user sees number, customer and
    // date.
    m_searchPage->grid()->setColumnHidden(3, true);
    m_searchPage->grid()->setColumnHidden(4, true);
    m_searchPage->textBox()->clear();
    m_searchPage->textBox()->setFocus();
}

namespace
{
// The search page's choices (number, date, name) as the document search's criteria.
int criterionOf(int choice)
{
    // Any other id, including the -1 that a button group returns when nothing is checked, falls
    // back to searching by number.
    return choice == 1 ? DocumentSearch::Date : choice == 2 ? DocumentSearch::Name : DocumentSearch::Number;
}
} // namespace

// Clears the box when the criterion changes, since a number typed earlier makes no sense as a date
// or a name.
void Tcreditnote1::RadioGroup3Click()
{
    m_searchPage->textBox()->clear();
    m_searchPage->textBox()->setFocus();
}

void Tcreditnote1::Edit19KeyPress()
{
    const QString text = m_searchPage->textBox()->text();
    const int c = criterionOf(m_searchPage->criteria()->checkedId());
    // Partial match from the start: the first document whose column begins with the text.
    Query q(db(), DocumentSearch::sql(db(), m_kind, c, true));
    q.bind(QStringLiteral(":mHead"), m_head);
    // The percent sign is the SQL wildcard for any ending: typing 12 binds 12% and finds values
    // that begin with 12.
    q.bind(QStringLiteral(":mText"), text + QStringLiteral("%"));
    // The window moves to another document only if the query runs, returns a row and the list can
    // locate that number. Otherwise the current document stays, without a message.
    if (q.exec() && q.next() && m_list.locate(q.text(0)))
        Data_MasterDataChange();
    m_searchPage->backButton()->setFocus();
}

// Copies the clicked row's value into the search box and does not search; that is left to
// Edit19KeyPress.
void Tcreditnote1::DBGrid4CellClick()
{
    const int row = m_searchPage->grid()->currentIndex().row();
    if (row < 0)
        return;
    // The grid's order differs from that of the choices: choice 1 is the date, which is in column
    // 2, and choice 2 is the name, in column 1.
    const int col = criterionOf(m_searchPage->criteria()->checkedId()) == DocumentSearch::Date   ? 2
                    : criterionOf(m_searchPage->criteria()->checkedId()) == DocumentSearch::Name ? 1
                                                                                                 : 0;
    m_searchPage->textBox()->setText(m_searchPage->model()->index(row, col).data().toString());
}

// Returns to the main page and leaves the document list where the last search put it.
void Tcreditnote1::Button6Click()
{
    showMainPage();
}
