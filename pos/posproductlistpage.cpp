/*
 * Builds the product list page and ties its search box, list and picture to the list's current
 * row. load fills the model, locateTyped moves the current row to match the typed text, takeTyped,
 * takeSelected and showRow copy that row back into the box, and chosenCode hands out its code. The
 * checked radio button picks both the order and the column searched, so load must follow a change
 * of it before locateTyped is called.
 */
#include "pos/posproductlistpage.h"

#include "core/prompt.h"
#include "coreui/widgetfactory.h"
#include "pos/poslookups.h"
#include "pos/pospictures.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

PosProductListPage::PosProductListPage(PosScreen screen, QWidget *parent) : QWidget(parent), m_screen(screen)
{
    setObjectName(QStringLiteral("find_product"));
    auto *find = new QGridLayout(this);
    Image35 = Widgets::label(this, QStringLiteral("Image35"), QString());
    Image35->setFixedSize(220, 220);
    Image35->setFrameShape(QFrame::Box);
    Image35->setScaledContents(true);
    Label21 = Widgets::label(this, QStringLiteral("Label21"), QString());
    // showPicture still writes the file label here, but while hidden it takes no room in the
    // layout.
    Label21->hide();
    auto *side = new QVBoxLayout;
    side->addWidget(Image35);
    side->addWidget(Label21);
    side->addStretch();
    find->addLayout(side, 0, 0, 4, 1);
    auto *radios = new QHBoxLayout;
    m_orderCaption = Widgets::label(this, QStringLiteral("RadioGroup1"), QStringLiteral("ค้นหาโดย"));
    radios->addWidget(m_orderCaption);
    const char *items[] = {"รหัสสินค้า", "ชื่อสินค้า"};
    for (int i = 0; i < 2; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(items[i]), this);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        radios->addWidget(r);
        RadioGroup1 << r;
    }
    RadioGroup1[1]->setChecked(true);
    radios->addStretch();
    m_listOrder = Widgets::label(this, QStringLiteral("Label14_list"), QString());
    radios->addWidget(m_listOrder);
    find->addLayout(radios, 0, 1);
    auto *searchRow = new QHBoxLayout;
    m_searchCaption = Widgets::label(this, QStringLiteral("Label19"), QStringLiteral("ข้อมูลที่ต้องการค้นหา"));
    MaskEdit1 = Widgets::lineEdit(this, QStringLiteral("MaskEdit1"));
    searchRow->addWidget(m_searchCaption);
    searchRow->addWidget(MaskEdit1, 1);
    find->addLayout(searchRow, 1, 1);
    DBGrid5 = Widgets::grid(this, QStringLiteral("DBGrid5"));
    m_productList = new ProductListModel(this);
    // The model goes in before the widths are set, since resizeSection ignores columns the header
    // does not have yet.
    DBGrid5->setModel(m_productList);
    DBGrid5->verticalHeader()->hide();
    DBGrid5->horizontalHeader()->setStretchLastSection(true);
    {
        const int widths[] = {150, 280, 120};
        for (int i = 0; i < 3; ++i)
            DBGrid5->horizontalHeader()->resizeSection(i, widths[i]);
    }
    find->addWidget(DBGrid5, 2, 1);
    auto *buttons = new QHBoxLayout;
    Button5 = Widgets::button(this, QStringLiteral("Button5"), QStringLiteral("กลับ / ใช้งาน"));
    Button6 = Widgets::button(this, QStringLiteral("Button6"), QStringLiteral("ESC ยกเลิก"));
    Button13 = Widgets::button(this, QStringLiteral("Button13"), QStringLiteral("Refresh"));
    buttons->addWidget(Button13);
    buttons->addStretch();
    buttons->addWidget(Button5);
    buttons->addWidget(Button6);
    find->addLayout(buttons, 3, 1);
    find->setColumnStretch(1, 1);
}

void PosProductListPage::applyEnglishCaptions()
{
    Button6->setText(QStringLiteral("Cancel / Back"));
    Button5->setText(QStringLiteral("Back / Use"));
    Button13->setText(QStringLiteral("Refresh"));
    m_searchCaption->setText(QStringLiteral("Search"));
    m_orderCaption->setText(QStringLiteral(" Search By "));
    RadioGroup1[0]->setText(QStringLiteral("Product No"));
    RadioGroup1[1]->setText(QStringLiteral("Product Name"));
}

void PosProductListPage::load(const QSqlDatabase &db, bool english)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    // The flag is true for code order and false for name order. After a failed read the method
    // still goes on, so the titles are set and the cursor is restored.
    if (!m_productList->reload(db, RadioGroup1[0]->isChecked(), &error))
        Prompt::current().warn(error);
    m_productList->setTitles(english ? QStringList{QStringLiteral("Product No"), QStringLiteral("Product Name"),
                                                   QStringLiteral("ยี่ห้อ"), QStringLiteral("ที่จัดเก็บ")}
                                     : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                                                   QStringLiteral("ยี่ห้อ"), QStringLiteral("ที่จัดเก็บ")});
    // Makes the first row current, so chosenCode has a product before the user picks one.
    if (m_productList->rowCount() > 0)
        DBGrid5->selectRow(0);
    // The override cursor is a stack for the whole program: a return added above this would leave
    // the wait cursor on.
    QApplication::restoreOverrideCursor();
}

void PosProductListPage::open(const QSqlDatabase &db, bool english)
{
    // Only a list left in code order is read again; otherwise the rows and the current row stay as
    // the last load left them, so the first opening relies on an earlier load.
    if (!RadioGroup1[1]->isChecked()) {
        RadioGroup1[1]->setChecked(true);
        load(db, english);
    }
    if (m_screen == PosScreen::Simple) {
        const QModelIndex i = DBGrid5->currentIndex();
        // With no current row the box is cleared rather than left with the text of an earlier
        // search.
        MaskEdit1->setText(i.isValid() ? m_productList->cell(i.row(), 1) : QString());
    }
    MaskEdit1->setFocus();
    MaskEdit1->selectAll(); // the name shown is replaced by the first letter typed
}

void PosProductListPage::refresh(const QSqlDatabase &db, bool english)
{
    load(db, english);
    // The order of the list, on the list page itself: the totals bar keeps its VAT figure.
    m_listOrder->setText(RadioGroup1[1]->isChecked() ? QStringLiteral("ชื่อสินค้า ") : QStringLiteral("รหัสสินค้า "));
}

void PosProductListPage::releaseDatabase()
{
    m_productList->release();
}

void PosProductListPage::locateTyped()
{
    const int row = m_productList->locate(RadioGroup1[0]->isChecked() ? 0 : 1, MaskEdit1->text());
    if (row < 0)
        return; // no match: the list stays where it was
    // selectRow also moves the current index, which takeTyped and chosenCode read.
    DBGrid5->selectRow(row);
    DBGrid5->scrollTo(m_productList->index(row, 0));
}

void PosProductListPage::takeTyped()
{
    const QModelIndex i = DBGrid5->currentIndex();
    const bool byName = RadioGroup1[1]->isChecked();
    // Without a current row the typed text stays, and the focus still moves on.
    if (i.isValid()) {
        MaskEdit1->setText(m_productList->cell(i.row(), byName ? 1 : 0));
        showPicture(i.row());
    }
    // By name the list gets the focus, so the arrow keys can go on to neighbouring names; by code
    // the focus goes straight to Button5.
    if (byName)
        DBGrid5->setFocus();
    else
        Button5->setFocus();
}

void PosProductListPage::showRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    MaskEdit1->setText(m_productList->cell(index.row(), RadioGroup1[1]->isChecked() ? 1 : 0));
    showPicture(index.row());
}

void PosProductListPage::takeSelected()
{
    showRow(DBGrid5->currentIndex());
    Button5->setFocus();
}

void PosProductListPage::showPicture(int row)
{
    // The picture file is named by the product code, so column 0 is read in either order.
    const PosPictures::Shown s = PosPictures::showProductPicture(Image35, m_productList->cell(row, 0));
    Label21->setText(s.label);
}

std::optional<QString> PosProductListPage::chosenCode()
{
    const QModelIndex i = DBGrid5->currentIndex();
    // nullopt tells the caller that there is no row to take, as distinct from a product whose code
    // is empty.
    if (!i.isValid() || m_productList->rowCount() == 0)
        return std::nullopt;
    // The detailed screen gets the name into the box only now, since open fills the box for the
    // simple screen alone.
    if (m_screen == PosScreen::Detailed && RadioGroup1[1]->isChecked())
        MaskEdit1->setText(m_productList->cell(i.row(), 1));
    return m_productList->cell(i.row(), 0);
}
