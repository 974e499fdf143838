/*
 * Lists the bills of one series in a read-only table and hands the chosen one to the caller by its
 * field values. The constructor builds the page with Thai captions and an empty model; load()
 * fills that model using the head in the session's settings, and chosen() and the click handler
 * read it back row by row. Totals are not taken from the list: setPrintTotals() fetches them by
 * bill number and places them in the shared document totals.
 */
#include "pos/posreprintpage.h"

#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "pos/poscountersession.h"
#include "pos/poslinegrid.h"
#include "pos/poslists.h"
#include "pos/postext.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

PosReprintPage::PosReprintPage(PosCounterSession &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("print"));
    auto *print = new QVBoxLayout(this);
    m_hintCaption =
        Widgets::label(this, QStringLiteral("Label7"),
                       QStringLiteral("ในกรณีที่ขณะพิมพ์ใบสำคัญแล้วเกิดปัญหา เช่นไฟดับ กระดาษติดขัด หรือเครื่องพิมพ์มีปัญหา  "));
    m_searchCaption =
        Widgets::label(this, QStringLiteral("Label28"), QStringLiteral("สามารถค้นใบสำคัญที่ต้องการ แล้วสั่งพิมพ์ได้ที่นี่"));
    print->addWidget(m_hintCaption);
    print->addWidget(m_searchCaption);
    DBGrid2 = new QTableView(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    // Created without a parent, so the view does not own it; the destructor deletes it.
    m_headers = new QSqlQueryModel;
    DBGrid2->setModel(m_headers);
    // Column 5 is the grand total, counted from 0 as in the titles load() sets.
    DBGrid2->setItemDelegateForColumn(5, PosLineGrid::amountDelegate(true, DBGrid2));
    DBGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    print->addWidget(DBGrid2);
    Button2 = Widgets::button(this, QStringLiteral("Button2"), QStringLiteral("พิมพ์ ใบสำคัญนี้"));
    Button3 = Widgets::button(this, QStringLiteral("Button3"), QStringLiteral("ปิด หน้านี้"));
    auto *printButtons = new QHBoxLayout;
    printButtons->addWidget(Button2);
    printButtons->addWidget(Button3);
    print->addLayout(printButtons);
    // Fires on mouse clicks only: the row load() selects by itself does not emit billClicked.
    connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &i) {
        const QSqlRecord rec = m_headers->record(i.row());
        emit billClicked(rec.value(QStringLiteral("due_date")).toString(),
                         rec.value(QStringLiteral("cust_cre")).toString());
    });
}

PosReprintPage::~PosReprintPage()
{
    // The view is a child widget and outlives this body, so it lets go of the model before the
    // model is deleted.
    DBGrid2->setModel(nullptr);
    delete m_headers;
}

// Changes labels and buttons only; the column titles follow the flag given to load().
void PosReprintPage::applyEnglishCaptions()
{
    m_hintCaption->setText(QStringLiteral("During print bill if has a problem "));
    m_searchCaption->setText(QStringLiteral("You can Search and Print bill again here."));
    Button3->setText(QStringLiteral("Exit"));
    Button2->setText(QStringLiteral("Print Bill"));
}

void PosReprintPage::load(const QSqlDatabase &db, bool english)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Newest first, so the latest bill is the selected top row without reading the whole series.
    m_headers->setQuery(PosLists::reprintList(db, m_session.settings().head()));
    const QStringList titles =
        english
            ? QStringList{QStringLiteral("Bill No"),
                          QStringLiteral("Bill Date"),
                          QStringLiteral("Customer Name"),
                          QString(),
                          QString(),
                          QStringLiteral("Grand Total")}
            : QStringList{
                  QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อลูกค้า"), QString(), QString(),
                  QStringLiteral("จำนวนเงิน")};
    // Must come after setQuery(): the model refuses a title for a column it does not have yet.
    for (int i = 0; i < titles.size(); ++i)
        m_headers->setHeaderData(i, Qt::Horizontal, titles[i]);
    // Hidden from view only; record() still returns the fields of these columns.
    DBGrid2->setColumnHidden(3, true);
    DBGrid2->setColumnHidden(4, true);
    // selectRow() also makes row 0 the current index, which chosen() relies on, so the newest bill
    // can be printed without a click.
    if (m_headers->rowCount() > 0)
        DBGrid2->selectRow(0);
    QApplication::restoreOverrideCursor();
}

// Drops the query and its rows along with the titles; chosen() then warns and returns nullopt
// until the next load().
void PosReprintPage::clear()
{
    m_headers->clear();
}

std::optional<PosReprintPage::Chosen> PosReprintPage::chosen() const
{
    const QModelIndex current = DBGrid2->currentIndex();
    if (m_headers->rowCount() == 0 || !current.isValid()) {
        Prompt::current().warn(posText(QStringLiteral("ไม่มีรายการให้พิมพ์..."), QStringLiteral("No data to print...")));
        return std::nullopt;
    }
    // Fields are read by name, so the list query must keep inv_no, due_date and cust_cre.
    const QSqlRecord rec = m_headers->record(current.row());
    return Chosen{rec.value(QStringLiteral("inv_no")).toString(), rec.value(QStringLiteral("due_date")).toString(),
                  rec.value(QStringLiteral("cust_cre")).toString()};
}

void PosReprintPage::setPrintTotals(const QSqlDatabase &db, const QString &billNo) const
{
    const PosScreenSettings &s = m_session.settings();
    const auto totals = PosBill::totalsOf(db, billNo, s.kind, s.typeVat, Money());
    // When no totals come back, the document totals keep their previous values.
    if (totals)
        setDocumentTotals(totals->total, totals->tax, totals->discount, totals->net, totals->grand);
}
