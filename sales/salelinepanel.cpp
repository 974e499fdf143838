/*
 * Builds the sale's variant of the shared line entry panel. The constructor adds the sale's own
 * boxes to those the base class made, adjusts a few of the shared ones, then has arrange() place
 * them all in one grid and chain the tab order. Only after that is the line table's source set and
 * the panel hidden. The owning form gets at the boxes through accessors and sees their key events
 * through the event filter.
 */
#include "sales/salelinepanel.h"

#include "coreui/widgetfactory.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

SaleLinePanel::SaleLinePanel(const QSqlDatabase &db, const QString &lineTable, QObject *enterFilter, QWidget *parent)
    : LineEntryPanel(parent, Arrangement::Own)
{
    productCodeBox()->setToolTip(QStringLiteral("กด Enter ในขณะที่ข้อมูล ว่าง เพื่อป้อนรายการสินค้าที่ไม่มีใน Stock"));
    m_freeNameLabel = Widgets::label(this, QStringLiteral("Label34"), QStringLiteral("ชื่อสินค้าที่ไม่มีใน Stock"));
    m_freeNameBox = Widgets::lineEdit(this, QStringLiteral("Edit17"), 50);
    m_purchasePriceCaption = new QLabel(QStringLiteral("ราคาซื้อ"), this);
    m_purchasePriceBox = Widgets::lineEdit(this, QStringLiteral("DBEdit19"));
    m_vatLabel = Widgets::label(this, QStringLiteral("Label52"), QString());
    // A sale line's lot and second description are longer, and its remaining quantity is typed.
    lotBox()->setMaxLength(40);
    secondBox()->setMaxLength(40);
    secondCaption()->setText(QStringLiteral("รายละเอียด 2"));
    remainingBox()->setReadOnly(false);
    codeCaption()->hide(); // the finder's box goes without a caption here
    arrange();
    // The filter sees each box's events before the box does. The panel does not own it, and a box
    // added later must join this list for its keys to reach the form.
    for (QLineEdit *e : {productCodeBox(), m_freeNameBox, lotBox(), secondBox(), m_purchasePriceBox, remainingBox(),
                         quantityBox(), unitBox(), unitPriceBox(), discountBox()})
        e->installEventFilter(enterFilter);
    setSource(db, lineTable);
    // Hidden explicitly, so showing the parent does not bring the panel up; the form has to show
    // it.
    hide();
}

// The finder across the top, the boxes in two columns below it, the lot list or the earlier
// prices on the right; Tab goes down the boxes, the lot list after the lot box.
void SaleLinePanel::arrange()
{
    // A widget takes only one layout, so arrange() can run just once for a panel.
    auto *lp = new QGridLayout(this);
    auto *modes = new QHBoxLayout;
    modes->addWidget(searchByCaption());
    for (QAbstractButton *r : searchBy()->buttons())
        modes->addWidget(r);
    lp->addLayout(modes, 0, 0, 1, 4);
    lp->addWidget(productRefreshButton(), 0, 4);
    lp->addWidget(productCodeBox(), 1, 0, 1, 2);
    lp->addWidget(m_freeNameLabel, 1, 2);
    lp->addWidget(m_freeNameBox, 1, 3);
    lp->addWidget(productGrid(), 2, 0, 1, 4);
    // The order here decides both the place in the grid and the order of tabbing below.
    const std::pair<QLabel *, QLineEdit *> boxes[] = {{lotCaption(), lotBox()},
                                                      {secondCaption(), secondBox()},
                                                      {m_purchasePriceCaption, m_purchasePriceBox},
                                                      {remainingCaption(), remainingBox()},
                                                      {quantityCaption(), quantityBox()},
                                                      {unitCaption(), unitBox()},
                                                      {unitPriceCaption(), unitPriceBox()},
                                                      {discountCaption(), discountBox()}};
    // Two caption and box pairs go on each row from row 3: i = 0 lands in columns 0 and 1, i = 5
    // on row 5 in columns 2 and 3. Eight pairs end on row 6, so the labels start on row 7; a ninth
    // pair would collide with them.
    for (int i = 0; i < 8; ++i) {
        lp->addWidget(boxes[i].first, 3 + i / 2, (i % 2) * 2);
        lp->addWidget(boxes[i].second, 3 + i / 2, (i % 2) * 2 + 1);
    }
    lp->addWidget(lotButton(), 3, 4);
    // The lot list and the earlier prices share a place (they are never open together).
    lp->addWidget(lotGrid(), 4, 4, 5, 1, Qt::AlignTop);
    lp->addWidget(earlierPricePanel(), 4, 4, 5, 1, Qt::AlignTop);
    lp->addWidget(remainingLabel(), 7, 0);
    lp->addWidget(stockLabel(), 7, 1);
    lp->addWidget(m_vatLabel, 7, 2);
    lp->addWidget(earlierPriceButton(), 8, 1);
    lp->addWidget(okButton(), 8, 2);
    lp->addWidget(closeButton(), 8, 3);

    QList<QWidget *> tabs;
    for (QAbstractButton *r : searchBy()->buttons())
        tabs << r;
    tabs << productCodeBox() << m_freeNameBox << productGrid() << lotBox() << lotGrid();
    // The lot box is already in the list, directly before its grid; adding it again would break
    // that order.
    for (const auto &[caption, box] : boxes)
        if (box != lotBox())
            tabs << box;
    tabs << productRefreshButton() << lotButton() << earlierPriceButton() << okButton() << closeButton()
         << earlierPriceGrid() << useEarlierPriceButton() << earlierPriceCancelButton();
    // setTabOrder() links two widgets at a time, so the chain is made of neighbouring pairs,
    // beginning with the second entry.
    for (qsizetype i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(tabs.at(i - 1), tabs.at(i));
}
