/*
 * Shows the product table in a grid backed by a PagedSqlModel and keeps the box, the grid and the
 * sort key in step. Clicks on the keys and typing are only passed on as signals; reordering and
 * the jump to a prefix happen when orderByCheckedKey() or findPrefix() is called. Enter is handled
 * here, in eventFilter(). The page owns the model, which has no parent, and releaseModel() may
 * drop it before the page dies, so m_model can be null.
 */
#include "masterdata/productsearchpage.h"

#include "core/pagedsqlmodel.h"
#include "coreui/widgetfactory.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// The position ties things together: m_keys[i], its caption and the i-th grid header all stand for
// column i, so reorder them together.
const QStringList kSearchColumns{"pro_no", "pro_name", "pro_group"};
} // namespace

ProductSearchPage::ProductSearchPage(const QSqlDatabase &db, Dialect dialect, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tab_find"));
    auto *fl = new QVBoxLayout(this);
    m_title = Widgets::label(this, QStringLiteral("SearchTitleLabel"), QStringLiteral("รายการที่ค้นหา"));
    fl->addWidget(m_title);
    auto *keys = new QHBoxLayout;
    m_searchBy = Widgets::label(this, QStringLiteral("SearchByLabel"), QStringLiteral("ค้นหาโดย"));
    keys->addWidget(m_searchBy);
    const char *keyCaps[] = {"รหัส", "ชื่อ", "กลุ่ม"};
    for (int i = 0; i < 3; ++i) {
        auto *rb = new QRadioButton(QString::fromUtf8(keyCaps[i]));
        rb->setObjectName(QStringLiteral("SearchKey_") + kSearchColumns.at(i));
        keys->addWidget(rb);
        m_keys[i] = rb;
        connect(rb, &QRadioButton::clicked, this, &ProductSearchPage::keyClicked);
    }
    fl->addLayout(keys);
    m_box = Widgets::lineEdit(this, QStringLiteral("SearchBox"), 40);
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textChanged, this, &ProductSearchPage::textChanged);
    fl->addWidget(m_box);
    m_model = new PagedSqlModel(db, dialect, QStringLiteral("product"), QStringLiteral("pro_no"), kSearchColumns);
    m_model->setHeaders(QStringList{"รหัส", "ชื่อ", "กลุ่ม"});
    m_grid = Widgets::grid(this, QStringLiteral("SearchGrid"));
    m_grid->setModel(m_model);
    m_grid->installEventFilter(this);
    // The box takes the value of the column sorted by: with the list ordered by pro_name, a click
    // fills in the name, not the code.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        m_box->setText(m_model->valueAt(i.row(), m_model->orderColumn()).toString());
    });
    fl->addWidget(m_grid, 1);
    m_back = Widgets::button(this, QStringLiteral("DetailButton"), QStringLiteral("กลับ"));
    connect(m_back, &QPushButton::clicked, this, &ProductSearchPage::backClicked);
    fl->addWidget(m_back);
}

ProductSearchPage::~ProductSearchPage()
{
    // The model may have been released already; it is then null, and deleting null has no effect.
    releaseModel();
}

void ProductSearchPage::releaseModel()
{
    // The grid is detached first, so the view does not hold a model that is being deleted.
    m_grid->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
}

void ProductSearchPage::checkFirstKey()
{
    m_keys[0]->setChecked(true);
}

void ProductSearchPage::orderByCheckedKey()
{
    // With no button checked the order falls back to column 0, pro_no.
    int k = 0;
    for (int i = 0; i < int(m_keys.size()); ++i)
        if (m_keys[i]->isChecked())
            k = i;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->setOrderColumn(kSearchColumns.at(k));
    QApplication::restoreOverrideCursor();
    // Clearing a box that held text emits textChanged() with an empty string, by now with the new
    // order in place.
    m_box->clear();
    if (m_model->rowCount() > 0)
        m_grid->selectRow(0);
    m_box->setFocus();
}

void ProductSearchPage::findPrefix(const QString &text)
{
    if (!m_model)
        return;
    const int row = m_model->findPrefix(text);
    // With no match the selection stays where it was.
    if (row < 0)
        return;
    m_grid->selectRow(row);
    m_grid->scrollTo(m_model->index(row, 0));
}

std::optional<QString> ProductSearchPage::currentKey() const
{
    const QModelIndex cur = m_grid->currentIndex();
    if (!m_model || !cur.isValid())
        return std::nullopt;
    return m_model->keyAt(cur.row());
}

void ProductSearchPage::applyEnglishCaptions()
{
    m_title->setText(QStringLiteral("Search"));
    m_searchBy->setText(QStringLiteral(" Search By "));
    m_back->setText(QStringLiteral("Det&ail"));
    const QStringList keys{"Product No", "Product Name", "Group"};
    for (int i = 0; i < 3; ++i)
        m_keys[i]->setText(keys.at(i));
    m_model->setHeaders(keys);
}

bool ProductSearchPage::eventFilter(QObject *watched, QEvent *event)
{
    // After releaseModel() no key is handled here, since both branches below need the model.
    if (!m_model || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    if (watched == m_box) {
        findPrefix(m_box->text());
        m_grid->setFocus();
        // Returning true ends the event here, so the line edit does not see this Enter and emits
        // no returnPressed().
        return true;
    }
    if (watched == m_grid) {
        const QModelIndex cur = m_grid->currentIndex();
        if (cur.isValid())
            m_box->setText(m_model->valueAt(cur.row(), m_model->orderColumn()).toString());
        m_back->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
