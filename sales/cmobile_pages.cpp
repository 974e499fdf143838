// The trade-document window's search page, customer page and the registers it opens.
#include "sales/cmobile.h"

#include "sales/cfsuit.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/lang.h"
#include "core/pagedsqlmodel.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "core/tovifunc.h"
#include "coreui/formregistry.h"
#include "coreui/widgetfactory.h"
#include "documentui/documentheaderpanel.h"
#include "documentui/documentsearchpage.h"
#include "documentui/documenttoolbar.h"
#include "documentui/partypickpage.h"
#include "documentui/supervisorpanel.h"
#include "masterdata/earlierprices.h"
#include "masterdata/lotlistmodel.h"
#include "masterdata/productpick.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "printforms/printformtext.h"
#include "printforms/tradedocumentprint.h"
#include "sales/headersave.h"
#include "sales/printdispatch.h"
#include "sales/quotationtransfer.h"
#include "sales/saleformreads.h"
#include "sales/salelinepanel.h"
#include "sales/salesmessages.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// Takes the row picked in a register into the form. Only "customer" and "staff" are handled; a row
// under another register name changes nothing.
void Tmobile::acceptPick(const QString &registerName, const QString &mode, const QSqlRecord &row)
{
    // The row is rebuilt with upper-case column names, so what reads it by name meets one spelling
    // whatever case the database driver reports. Only names and values are carried over.
    QSqlRecord upper;
    for (int i = 0; i < row.count(); ++i) {
        QSqlField f(row.fieldName(i).toUpper());
        f.setValue(row.value(i));
        upper.append(f);
    }
    if (registerName == QLatin1String("customer")) {
        loadCustomer(upper);
        m_header->termBox()->setEditText(m_session.party().term);
        if (m_session.editMode() == EditMode::Add)
            m_orderRefBox->clear();
        ShowDocumentHeader();
    } else if (registerName == QLatin1String("staff")) {
        const int i = upper.indexOf(QStringLiteral("SALE_NAME"));
        const int n = upper.indexOf(QStringLiteral("SALE_NO"));
        m_staffName = i < 0 ? QString() : upper.value(i).toString();
        m_staffNo = n < 0 ? QString() : upper.value(n).toString();
        m_salespersonBox->setText(m_staffName);
    }
}

void Tmobile::SpeedButton5Click()
{
    m_toolbar->hide();
    m_pages->setCurrentWidget(m_searchPage);
    auto *e = m_searchPage->textBox();
    e->clear();
    e->setFocus();
}

void Tmobile::Button10Click()
{
    m_salespersonBox->setFocus();
    // The mode is set before the register is created; openRegister puts both modes back to "0"
    // when no form can be made for the key.
    CustomerRegisterMode = QStringLiteral("1");
    openRegister(QStringLiteral("TRef_Cust_Sql"));
}

void Tmobile::Button27Click()
{
    m_salespersonBox->setFocus();
    StaffRegisterMode = QStringLiteral("2");
    openRegister(QStringLiteral("TRef_Sale_Sql"));
}

// Blocks its caller: the register runs in a nested event loop, and the method returns only after
// the register has been destroyed. Code after a call to it can therefore count on the register
// being gone.
void Tmobile::openRegister(const QString &key)
{
    PickListTarget::setActive(this);
    QPointer<QWidget> w = FormRegistry::instance().create(key, this);
    if (!w) {
        CustomerRegisterMode = QStringLiteral("0");
        StaffRegisterMode = QStringLiteral("0");
        return;
    }
    // A window of its own over this form (a child widget would sit unseen in the form's corner),
    // modal until it closes; its close hands the row back and frees it.
    w->setWindowFlag(Qt::Window, true);
    w->setWindowModality(Qt::ApplicationModal);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->adjustSize();
    // The register is centred on this window, then pushed back inside the screen. On a screen
    // spanning 0 to 1919 a register 800 wide may start at 1919 - 800 = 1119 at most, so a start of
    // 1500 becomes 1119. qMax is applied last, so a register larger than the screen keeps its left
    // and top edges in view.
    QRect place(QPoint(0, 0), w->size());
    place.moveCenter(window()->frameGeometry().center());
    if (const QScreen *screen = window()->screen()) {
        const QRect avail = screen->availableGeometry();
        place.moveLeft(qMax(avail.left(), qMin(place.left(), avail.right() - place.width())));
        place.moveTop(qMax(avail.top(), qMin(place.top(), avail.bottom() - place.height())));
    }
    w->move(place.topLeft());
    // The destroyed signal is what ends the loop, and WA_DeleteOnClose is what makes closing
    // destroy the register; without that attribute the loop would go on after the register was
    // closed.
    QEventLoop loop;
    connect(w.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    w->activateWindow();
    loop.exec();
    // The keyboard comes back to the form (the next register, or the box it focuses).
    window()->activateWindow();
}

void Tmobile::Edit26KeyPress()
{
    m_custPage->locateTyped();
}

void Tmobile::Button7Click()
{
    m_toolbar->show();
    showMainPage();
    // Column 0 holds the customer number. With no current row the code stays empty and takes the
    // same path as a number not found: a warning, then an empty code box with the focus.
    const int row = m_custPage->grid()->currentIndex().row();
    const QString code = row >= 0 ? m_custPage->model()->index(row, 0).data().toString() : QString();
    if (code.isEmpty() || !lookupCustomer(QStringLiteral("cust_no"), code)) {
        Prompt::current().warn(SalesMsg::customerNotFoundSearch());
        auto *box = m_header->codeBox();
        box->clear();
        box->setFocus();
        return;
    }
    m_header->termBox()->setEditText(m_session.party().term);
    RefreshDueDate();
    m_orderRefBox->clear();
    ShowDocumentHeader();
    m_salespersonBox->setFocus();
}

void Tmobile::Button3Click()
{
    m_toolbar->show();
    showMainPage();
    m_header->codeBox()->setFocus();
}

void Tmobile::RadioGroup3Click()
{
    auto *box = m_searchPage->textBox();
    // A search by number starts with m_head in the box, leaving only the rest to type; the other
    // criteria start empty.
    box->setText(m_searchPage->criteria()->checkedId() == DocumentSearch::Number ? m_head : QString());
    box->setFocus();
}

void Tmobile::Button24Click()
{
    // Lists without a search text: with false as the last argument only :mHead is bound, while
    // Button25Click asks for the variant that needs :mText too.
    Query q(db(), DocumentSearch::sql(db(), m_kind, m_searchPage->criteria()->checkedId(), false));
    q.bind(QStringLiteral(":mHead"), m_head);
    q.exec();
    m_searchPage->model()->setQuery(std::move(q.raw()));
}

void Tmobile::Button25Click()
{
    const QString text = m_searchPage->textBox()->text();
    if (text.isEmpty()) {
        Prompt::current().warn(SalesMsg::noSearchData());
        return;
    }
    const int c = m_searchPage->criteria()->checkedId();
    // The text is parsed whatever the criterion, but the result counts only for Amount; for the
    // other criteria the text goes through DocumentSearch::pattern and need not be a number.
    const auto amount = Money::parse(text);
    if (c == DocumentSearch::Amount && !amount) {
        Prompt::current().warn(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
        m_searchPage->textBox()->setFocus();
        return;
    }
    Query q(db(), DocumentSearch::sql(db(), m_kind, c, true));
    q.bind(QStringLiteral(":mHead"), m_head);
    q.bind(QStringLiteral(":mText"), c == DocumentSearch::Amount ? QVariant(amount.value_or(Money()).toSql())
                                                                 : QVariant(DocumentSearch::pattern(c, text)));
    q.exec();
    m_searchPage->model()->setQuery(std::move(q.raw()));
    m_searchPage->backButton()->setFocus();
}

void Tmobile::DBGrid4CellClick()
{
    m_searchPage->copyCellToText();
}

void Tmobile::Button6Click()
{
    // An empty result list only warns. Data_MasterDataChange runs only when locate finds the
    // chosen number; the toolbar and the main page come back in each case.
    if (m_searchPage->model()->rowCount() == 0)
        Prompt::current().warn(SalesMsg::noSearchData());
    else if (m_list.locate(m_searchPage->chosenNumber()))
        Data_MasterDataChange();
    m_toolbar->show();
    showMainPage();
}
