/*
 * Extends the shared line entry grid with expiry, warranty and five sale price boxes plus a colour
 * square for stock movement, and chains the boxes so that Enter walks the focus through them. The
 * constructor builds and connects the widgets once; afterwards the owner pushes state in through
 * the other methods, which write straight into the widgets. The stock flag is the one piece of
 * state kept beside them, and it is read later, when Enter is pressed in the quantity box.
 */
#include "purchasing/purchaselinepanel.h"

#include "core/lang.h"
#include "coreui/widgetfactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PurchaseLinePanel::PurchaseLinePanel(QWidget *parent) : LineEntryPanel(parent)
{
    unitPriceCaption()->setText(QStringLiteral("ราคาซื้อ"));
    QGridLayout *x = extraBoxes();
    m_expiryCaption = Widgets::label(this, QStringLiteral("Label58"), QStringLiteral("วันหมดอายุ"));
    m_expiry = Widgets::lineEdit(this, QStringLiteral("Edit8"));
    m_warrantyCaption = Widgets::label(this, QStringLiteral("Label26"), QStringLiteral("รับประกัน"));
    m_warranty = Widgets::lineEdit(this, QStringLiteral("DBEdit19"));
    x->addWidget(m_expiryCaption, 0, 0);
    x->addWidget(m_expiry, 0, 1);
    x->addWidget(m_warrantyCaption, 0, 2);
    x->addWidget(m_warranty, 0, 3);
    m_salePriceCaption = Widgets::label(this, QStringLiteral("Label29"), QStringLiteral("ราคาขาย"));
    x->addWidget(m_salePriceCaption, 1, 0, 1, 4);
    auto *prices = new QGridLayout;
    static const char *const boxNames[] = {"Edit16", "Edit17", "Edit20", "Edit21", "Edit22"};
    static const char *const captionNames[] = {"Label59", "Label61", "Label63", "Label65", "Label66"};
    // Box i and caption i belong to the same price level, so both name arrays need one entry per
    // level, in the same order. The captions stay empty until showLevelCaptions fills them.
    for (int i = 0; i < PriceLevels; ++i) {
        m_levelCaptions[i] = Widgets::label(this, QString::fromLatin1(captionNames[i]), QString());
        m_prices[i] = Widgets::lineEdit(this, QString::fromLatin1(boxNames[i]));
        prices->addWidget(m_levelCaptions[i], 0, i);
        prices->addWidget(m_prices[i], 1, i);
    }
    x->addLayout(prices, 2, 0, 1, 4);
    m_stockShape = new QFrame(this);
    m_stockShape->setObjectName(QStringLiteral("Shape4"));
    m_stockShape->setFixedSize(16, 16);
    // showStockUpdate colours the square through its palette; without the filled background a
    // plain frame would not paint that colour.
    m_stockShape->setAutoFillBackground(true);
    addStatusWidget(m_stockShape, true); // the colour square before its caption

    // Enter moves along the boxes
    connect(lotBox(), &QLineEdit::returnPressed, secondBox(), qOverload<>(&QWidget::setFocus));
    connect(secondBox(), &QLineEdit::returnPressed, quantityBox(), qOverload<>(&QWidget::setFocus));
    // Expiry and warranty form a side branch: the lot chain above goes from the second box
    // straight to the quantity, and this branch joins it there.
    connect(m_expiry, &QLineEdit::returnPressed, m_warranty, qOverload<>(&QWidget::setFocus));
    connect(m_warranty, &QLineEdit::returnPressed, quantityBox(), qOverload<>(&QWidget::setFocus));
    // The flag is read at the key press, not when connecting, so a later showStockUpdate changes
    // the route without a new connection.
    connect(quantityBox(), &QLineEdit::returnPressed, this,
            [this] { (m_updatesStock ? unitPriceBox() : unitBox())->setFocus(); });
    connect(unitBox(), &QLineEdit::returnPressed, unitPriceBox(), qOverload<>(&QWidget::setFocus));
    connect(unitPriceBox(), &QLineEdit::returnPressed, discountBox(), qOverload<>(&QWidget::setFocus));
    connect(discountBox(), &QLineEdit::returnPressed, m_prices[0], qOverload<>(&QWidget::setFocus));
    // The bound stops at the pair 3 to 4; the last price box leads to the OK button instead.
    for (int i = 0; i + 1 < PriceLevels; ++i)
        connect(m_prices[i], &QLineEdit::returnPressed, m_prices[i + 1], qOverload<>(&QWidget::setFocus));
    connect(m_prices[PriceLevels - 1], &QLineEdit::returnPressed, okButton(), qOverload<>(&QWidget::setFocus));
}

void PurchaseLinePanel::showStockUpdate(bool updates)
{
    m_updatesStock = updates;
    QPalette pal = m_stockShape->palette();
    pal.setColor(QPalette::Window, updates ? QColor(Qt::blue) : QColor(Qt::white));
    m_stockShape->setPalette(pal);
    stockLabel()->setText(updates ? QStringLiteral("<Update Stock>") : QStringLiteral("<Not Update Stock>"));
}

void PurchaseLinePanel::showLevelCaptions(bool byGrade, const std::array<Money, PriceLevels> &thresholds)
{
    static const QStringList grades = {QStringLiteral("เกรด A"), QStringLiteral("เกรด B"), QStringLiteral("เกรด C"),
                                       QStringLiteral("เกรด D"), QStringLiteral("เกรด E")};
    for (int i = 0; i < PriceLevels; ++i)
        m_levelCaptions[i]->setText(byGrade ? grades.at(i) : QStringLiteral("x ") + thresholds[i].toString(0));
}

void PurchaseLinePanel::setSalePrices(const std::array<Money, PriceLevels> &prices)
{
    for (int i = 0; i < PriceLevels; ++i)
        m_prices[i]->setText(prices[i].toString(2));
}

void PurchaseLinePanel::clearSalePrices()
{
    for (QLineEdit *e : m_prices)
        e->setText(QStringLiteral("0"));
}

void PurchaseLinePanel::applyEnglishCaptions()
{
    // In the other language the Thai texts set by the constructor simply stay.
    if (!UiIsEnglish())
        return;
    // The base goes first so that the purchase wording below has the last word on the unit price
    // caption, which belongs to the base panel.
    LineEntryPanel::applyEnglishCaptions();
    unitPriceCaption()->setText(QStringLiteral("Purchase Price"));
    m_expiryCaption->setText(QStringLiteral("Expire Date"));
    m_salePriceCaption->setText(QStringLiteral("Sale Price"));
}
