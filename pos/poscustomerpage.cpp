/*
 * Builds the customer search page and runs it on one query model. load fills the model in the
 * order of the checked radio button, and column turns the same button into a column number, which
 * locateTyped and takeTyped then work on. This holds together because radio index, sort order and
 * query column agree: 0 is cust_no, 1 cust_name, 2 cust_tel. Enter in the search field is the one
 * signal connected here.
 */
#include "pos/poscustomerpage.h"

#include "coreui/widgetfactory.h"
#include "pos/poslists.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

PosCustomerPage::PosCustomerPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("find_cust"));
    auto *find = new QVBoxLayout(this);
    auto *radios = new QHBoxLayout;
    radios->addWidget(Widgets::label(this, QStringLiteral("RadioGroup2"), QStringLiteral("  ค้นหาโดย  ")));
    const char *radioTexts[] = {"รหัสลูกค้า", "ชื่อลูกค้า", "เบอร์โทร"};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(radioTexts[i]), this);
        r->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
        radios->addWidget(r);
        RadioGroup2 << r;
    }
    RadioGroup2[1]->setChecked(true); // by name
    radios->addStretch();
    find->addLayout(radios);
    find->addWidget(Widgets::label(this, QStringLiteral("Label2"), QStringLiteral("ข้อมูลที่ต้องการค้นหา")));
    Edit10 = Widgets::lineEdit(this, QStringLiteral("Edit10"));
    find->addWidget(Edit10);
    DBGrid3 = new QTableView(this);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    // Created without a parent, so the destructor has to delete it.
    m_customers = new QSqlQueryModel;
    DBGrid3->setModel(m_customers);
    DBGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    find->addWidget(DBGrid3);
    Button9 = Widgets::button(this, QStringLiteral("Button9"), QStringLiteral("กลับ / ใช้งาน"));
    Button17 = Widgets::button(this, QStringLiteral("Button17"), QStringLiteral("ESC ยกเลิก"));
    auto *findButtons = new QHBoxLayout;
    findButtons->addWidget(Button9);
    findButtons->addWidget(Button17);
    find->addLayout(findButtons);
    connect(Edit10, &QLineEdit::returnPressed, this, &PosCustomerPage::takeTyped);
}

PosCustomerPage::~PosCustomerPage()
{
    // The view is a child widget and lives until the QWidget destructor runs, so it lets go of the
    // model before the model is deleted.
    DBGrid3->setModel(nullptr);
    delete m_customers;
}

int PosCustomerPage::column() const
{
    return RadioGroup2[0]->isChecked() ? 0 : RadioGroup2[1]->isChecked() ? 1 : 2;
}

void PosCustomerPage::open(const QSqlDatabase &db, bool english)
{
    Edit10->clear();
    // A list with rows is kept from one opening to the next, with its order and titles; an empty
    // one is read again.
    if (m_customers->rowCount() == 0)
        load(db, english);
    Edit10->setFocus();
}

void PosCustomerPage::load(const QSqlDatabase &db, bool english)
{
    // Override cursors stack, so each path out of this method has to reach the restore at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto order = RadioGroup2[0]->isChecked()   ? PosLists::CustomerOrder::Code
                       : RadioGroup2[1]->isChecked() ? PosLists::CustomerOrder::Name
                                                     : PosLists::CustomerOrder::Telephone;
    // The query comes before the titles: setHeaderData refuses a section the model has no column
    // for yet.
    m_customers->setQuery(PosLists::customerList(db, order));
    const QStringList titles =
        english
            ? QStringList{QStringLiteral("Customer No"), QStringLiteral("Customer Name"), QStringLiteral("Telephone")}
            : QStringList{QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("เบอร์โทร")};
    for (int i = 0; i < titles.size(); ++i)
        m_customers->setHeaderData(i, Qt::Horizontal, titles[i]);
    QApplication::restoreOverrideCursor();
}

void PosCustomerPage::locateTyped()
{
    // Letter case counts.
    const int col = column();
    const QString typed = Edit10->text();
    if (typed.isEmpty())
        return;
    // rowCount covers only the rows fetched so far. With 255 rows loaded, row 255 asks for the
    // next batch, and the search ends when a fetch brings nothing new. A text without a match
    // therefore reads the whole list and leaves the selection as it was.
    for (int row = 0;; ++row) {
        if (row >= m_customers->rowCount()) {
            if (!m_customers->canFetchMore())
                return;
            m_customers->fetchMore();
            if (row >= m_customers->rowCount())
                return;
        }
        if (m_customers->data(m_customers->index(row, col)).toString().startsWith(typed, Qt::CaseSensitive)) {
            DBGrid3->selectRow(row);
            DBGrid3->scrollTo(m_customers->index(row, 0));
            return;
        }
    }
}

void PosCustomerPage::takeTyped()
{
    // Without a current row the typed text stays, but the focus still moves to the list. With the
    // search by number, "10" typed and row "1002" current, the field then reads "1002".
    const QModelIndex i = DBGrid3->currentIndex();
    if (i.isValid())
        Edit10->setText(m_customers->record(i.row()).value(column()).toString());
    DBGrid3->setFocus();
}

std::optional<QString> PosCustomerPage::selectedNumber() const
{
    const QModelIndex current = DBGrid3->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    // Column 0 is cust_no whichever search order is chosen, so column() is not used here.
    return m_customers->record(current.row()).value(0).toString();
}
