/*
 * Builds the main page of a product's fields and moves values between its widgets and product
 * records. The table kBoxes drives the creation of the labelled boxes, their English captions and
 * lineEdits(); the constructor adds the lists, labels and buttons around them and keeps them all
 * in m_b. showRecord(), copyRecord() and clearForAdding() fill the boxes, and readInto() collects
 * their texts again. lock(), unlock() and setEditing() switch what the user may change. The page
 * runs no query itself: its callers hand in the records, thresholds and usage rows.
 */
#include "masterdata/productfieldspage.h"

#include "core/lang.h"
#include "core/numbertext.h"
#include "coreui/windowkit.h"
#include "masterdata/pricestores.h"
#include "masterdata/productstore.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace
{

// One labelled box of the page. Its place in kBoxes is also its grid row, and the constructor uses
// some of these rows as plain numbers: 5 for the stock list, 9 to 13 for the level captions and 16
// for the pricing list. A box put in or moved above them means changing those numbers as well.
struct BoxSpec {
    // A pointer to member, so the table can be constant and shared while each page fills its own
    // ProductBoxes through it.
    Widgets::LabelledEdit ProductBoxes::*box;
    // It becomes the object name given to the box; the values themselves are read by the column
    // names written out in showRecord().
    const char *objectName; // the column it shows
    // Both captions are UTF-8 bytes and must go through QString::fromUtf8(), the English one too,
    // since the storage place has Thai text there.
    const char *thai;
    const char *english;
    int maxLength;
};

// The boxes of the main page in the order the register moves through them.
const BoxSpec kBoxes[] = {
    {&ProductBoxes::code, "pro_no", "รหัสสินค้า", "Product No.", 13},
    {&ProductBoxes::name, "pro_name", "ชื่อสินค้า", "Product Name", 40},
    {&ProductBoxes::unit, "pro_unit", "หน่วยนับ", "Unit", 10},
    {&ProductBoxes::group, "pro_group", "กลุ่มสินค้า", "Group", 5},
    {&ProductBoxes::taxRate, "tax_rate", "อัตราภาษี %", "Tax rate", 5},
    {&ProductBoxes::cutStock, "cut_stock", "การตัด STOCK", "Auto Stock", 1},
    {&ProductBoxes::brand, "pro_brand", "ยี่ห้อ", "Brand", 40},
    {&ProductBoxes::model, "pro_type", "รุ่น", "Model", 100},
    {&ProductBoxes::purchasePrice, "pro_bprice", "ราคาซื้อ(สุดท้าย)", "Purchase Price", 15},
    {&ProductBoxes::salePrice, "pro_sprice", "ราคาขาย", "Sale Price", 15},
    {&ProductBoxes::salePrice2, "pro_sp2", "ราคาขาย 2", "Sale Price 2", 15},
    {&ProductBoxes::salePrice3, "pro_sp3", "ราคาขาย 3", "Sale Price 3", 15},
    {&ProductBoxes::salePrice4, "pro_sp4", "ราคาขาย 4", "Sale Price 4", 15},
    {&ProductBoxes::salePrice5, "pro_sp5", "ราคาขาย 5", "Sale Price 5", 15},
    {&ProductBoxes::reorderPoint, "pro_rorder", "จำนวนต่ำสุด", "Incoming orders", 15},
    {&ProductBoxes::storagePlace, "inven_no", "ที่จัดเก็บ", "ที่จัดเก็บ", 100},
    {&ProductBoxes::priceType, "type_price", "ราคาสินค้าขึ้นอยู่กับ", "Pricing", 1},
};

// Same order as ProductBoxes::prices(): entry 0 is the purchase price, entries 1 to 5 the sale
// prices. showRecord() and copyRecord() pair the two by index, so a change in one order alone
// would put prices into the wrong boxes.
const char *const kPriceColumns[] = {"pro_bprice", "pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};

} // namespace

// Index 0 is the first sale price; readInto() copies by this index into ProductRecord::salePrices.
std::array<QLineEdit *, 5> ProductBoxes::salePrices() const
{
    return {salePrice.edit, salePrice2.edit, salePrice3.edit, salePrice4.edit, salePrice5.edit};
}

std::array<QLineEdit *, 6> ProductBoxes::prices() const
{
    return {purchasePrice.edit, salePrice.edit, salePrice2.edit, salePrice3.edit, salePrice4.edit, salePrice5.edit};
}

// The boxes in kBoxes order. The memo usedWith is not a QLineEdit and is therefore missing here,
// which is why lock() and unlock() treat it separately.
std::array<QLineEdit *, 17> ProductBoxes::lineEdits() const
{
    std::array<QLineEdit *, 17> out{};
    // Without this check a box added to the table but not to the array size would be left out of
    // locking.
    static_assert(std::size(kBoxes) == 17);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (this->*kBoxes[i].box).edit;
    return out;
}

// Gives the widget that follows box in the entry order, or nullptr for a box without an entry as
// source, such as the code, the tax rate or the reorder point; the caller has to handle that. The
// parameter is a QObject so that the memo can be looked up like the line edits.
QWidget *ProductBoxes::nextAfter(const QObject *box) const
{
    // The pairs hold this object's own widgets, so the table is built anew on each call and needs
    // the constructor of the page to have filled the boxes.
    const std::pair<const QObject *, QWidget *> order[] = {
        {name.edit, unit.edit},
        {unit.edit, group.edit},
        {group.edit, taxRate.edit},
        {brand.edit, model.edit},
        {model.edit, usedWith},
        {usedWith, purchasePrice.edit},
        {purchasePrice.edit, salePrice.edit},
        {salePrice.edit, salePrice2.edit},
        {salePrice2.edit, salePrice3.edit},
        {salePrice3.edit, salePrice4.edit},
        {salePrice4.edit, salePrice5.edit},
        {salePrice5.edit, reorderPoint.edit},
        {storagePlace.edit, usedWith},
    };
    for (const auto &[from, to] : order)
        if (box == from)
            return to;
    return nullptr;
}

// Lays out the whole page with Thai captions; applyEnglishCaptions() replaces them afterwards.
// Boxes stand in the left columns, hints and lists in column 2, and stock, usage and picture in
// column 3.
ProductFieldsPage::ProductFieldsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Spare"));
    auto *grid = new QGridLayout(this);
    // Counts on through the whole constructor: the boxes take rows 0 to 16, the memo 17, the
    // default lot 18, the thirteenth digit 19 and the search button 20.
    int row = 0;
    for (const BoxSpec &b : kBoxes) {
        m_b.*b.box = Widgets::labelledLineEdit(grid, row, 0, QLatin1String(b.objectName), QString::fromUtf8(b.thai),
                                               b.maxLength);
        ++row;
    }
    m_b.maxHint = Widgets::label(this, QStringLiteral("MaxHintLabel"), QStringLiteral("( ไม่เกิน 13 หลัก )"));
    // Row 0 is the product code, the box whose length the hint describes.
    grid->addWidget(m_b.maxHint, 0, 2);
    const QString priceHint =
        QStringLiteral("สินค้าทีเลือกตัดสต๊อค (1) แก้ไขราคาซื้อ หรือราคาขายได้ที่ เมนู ซื้อ -  รับสินค้าเข้าสต๊อค เท่านั้น");
    for (QLineEdit *e : m_b.prices())
        e->setToolTip(priceHint);

    m_b.cutStockList = new QComboBox;
    m_b.cutStockList->setObjectName(QStringLiteral("CutStockList"));
    // The position in the list equals the stored code, 0 or 1. showRecord() and unlock() rely on
    // that, so the entries must keep their order.
    m_b.cutStockList->addItems(QStringList{"0 = ไม่ตัด Stock", "1 = ตัด Stock"});
    grid->addWidget(m_b.cutStockList, 5, 2);

    m_b.priceTypeList = new QComboBox;
    m_b.priceTypeList->setObjectName(QStringLiteral("PriceTypeList"));
    // Here too the position equals the stored code in type_price.
    m_b.priceTypeList->addItems(QStringList{"0 = ราคาตามจำนวน", "1 = ราคาตามเกรดลูกค้า"});
    grid->addWidget(m_b.priceTypeList, 16, 2);

    m_b.usedWith = new QPlainTextEdit;
    m_b.usedWith->setObjectName(QStringLiteral("pro_search"));
    m_b.usedWith->setMaximumHeight(60);
    // QPlainTextEdit has no maximum length of its own. Setting the shortened text raises
    // textChanged again, but then the size is 100 and the handler stops: a pasted text of 120
    // characters is cut once.
    connect(m_b.usedWith, &QPlainTextEdit::textChanged, this, [this] {
        // A memo of at most 100 characters.
        const QString t = m_b.usedWith->toPlainText();
        if (t.size() > 100)
            m_b.usedWith->setPlainText(t.left(100));
    });
    m_b.usedWithCaption = Widgets::label(this, QStringLiteral("lbl_pro_search"), QStringLiteral("ใช้งานกับ"));
    grid->addWidget(m_b.usedWithCaption, row, 0);
    grid->addWidget(m_b.usedWith, row, 1);
    ++row;

    m_b.lotDefaultCaption =
        Widgets::label(this, QStringLiteral("lbl_lot_default"), QStringLiteral(" ค่าปริยายที่เลือกใช้ในการขาย"));
    m_b.lotDefault = new QComboBox;
    m_b.lotDefault->setObjectName(QStringLiteral("lot_default"));
    // Must come before the length limit: a combo box that is not editable has no line edit, and
    // lineEdit() would return a null pointer.
    m_b.lotDefault->setEditable(true);
    m_b.lotDefault->lineEdit()->setMaxLength(20);
    grid->addWidget(m_b.lotDefaultCaption, row, 0);
    grid->addWidget(m_b.lotDefault, row, 1);
    m_b.lotLabel = Widgets::label(this, QStringLiteral("LotLabel"), QString());
    grid->addWidget(m_b.lotLabel, row, 2);
    ++row;

    m_b.autoDigitCaption =
        Widgets::label(this, QStringLiteral("lbl_AutoDigit13"), QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"));
    // Position 0 is no, 1 is automatic; the English captions are set by the same positions.
    m_b.autoDigit = new QComboBox;
    m_b.autoDigit->setObjectName(QStringLiteral("AutoDigit13"));
    m_b.autoDigit->addItems(QStringList{"ไม่กำหนด", "กำหนด"});
    grid->addWidget(m_b.autoDigitCaption, row, 0);
    grid->addWidget(m_b.autoDigit, row, 1);
    ++row;

    m_b.search = Widgets::button(this, QStringLiteral("SearchButton"), QStringLiteral("ค้นหา"));
    grid->addWidget(m_b.search, row, 0);
    m_b.position = Widgets::label(this, QStringLiteral("PositionLabel"), QString());
    grid->addWidget(m_b.position, row, 1);
    auto *labels = new QHBoxLayout;
    m_b.printEan13 = new QPushButton(QStringLiteral("พิมพ์บาร์โค๊ด Ean 13"));
    m_b.printEan13->setObjectName(QStringLiteral("PrintEan13Button"));
    m_b.printOther = new QPushButton(QStringLiteral("พิมพ์บาร์โค๊ด อื่น ๆ"));
    m_b.printOther->setObjectName(QStringLiteral("PrintOtherButton"));
    m_b.printA12 = new QPushButton(QStringLiteral("พิมพ์ฉลากสินค้า (A12)"));
    m_b.printA12->setObjectName(QStringLiteral("PrintLabelA12Button"));
    for (QPushButton *b : {m_b.printEan13, m_b.printOther, m_b.printA12})
        labels->addWidget(b);
    labels->addStretch(1);
    // The print buttons take row 21, across both left columns.
    grid->addLayout(labels, ++row, 0, 1, 2);
    // Row 22 is empty and takes up the spare height, which keeps the boxes together at the top.
    grid->setRowStretch(row + 1, 1);

    // Level captions beside the five sale prices.
    for (int i = 0; i < 5; ++i) {
        // Sale price 1 is entry 9 of kBoxes, so the captions stand in rows 9 to 13. They stay
        // empty until showScaleCaptions() or showGradeCaptions() fills them.
        m_b.levelCaptions[i] = Widgets::label(this, QStringLiteral("LevelCaption%1").arg(i + 1), QString());
        grid->addWidget(m_b.levelCaptions[i], 9 + i, 2);
    }

    // Right of the boxes: stock, usage text, picture and the other pages.
    auto *side = new QVBoxLayout;
    auto *stock = new QGridLayout;
    stock->addWidget(Widgets::label(this, QStringLiteral("AllLotsCaption"), QStringLiteral("รวมทั้งหมดทุก LOT")), 0, 0);
    m_b.allLotsBalance = Widgets::label(this, QStringLiteral("AllLotsBalance"), QString());
    m_b.allLotsBalance->setFrameShape(QFrame::StyledPanel);
    stock->addWidget(m_b.allLotsBalance, 0, 1);
    m_b.lotBalanceCaption =
        Widgets::label(this, QStringLiteral("LotBalanceCaption"), QStringLiteral("Lot No. - S/N :"));
    stock->addWidget(m_b.lotBalanceCaption, 1, 0);
    m_b.lotBalance = Widgets::label(this, QStringLiteral("LotBalance"), QString());
    m_b.lotBalance->setFrameShape(QFrame::StyledPanel);
    stock->addWidget(m_b.lotBalance, 1, 1);
    side->addLayout(stock);
    const char *usageNames[] = {"HowLabel", "HowLevel1", "HowLevel2", "HowLevel3"};
    for (int i = 0; i < 4; ++i) {
        m_b.usage[i] = Widgets::label(this, QLatin1String(usageNames[i]), QString());
        m_b.usage[i]->setWordWrap(true);
        // The first label is a heading over the full width; labels 1 to 3 each get a line of their
        // own with a numbered caption before them.
        if (i == 0) {
            side->addWidget(m_b.usage[i]);
        } else {
            auto *line = new QHBoxLayout;
            line->addWidget(
                Widgets::label(this, QStringLiteral("HowLevelCaption%1").arg(i), QStringLiteral("ระดับ %1").arg(i)));
            line->addWidget(m_b.usage[i], 1);
            side->addLayout(line);
        }
    }
    m_b.picture = new ClickablePicture(this);
    m_b.picture->setObjectName(QStringLiteral("PictureBox"));
    m_b.picture->setFixedSize(180, 150);
    // With the fixed size above, every picture is stretched to 180 by 150, whatever its own
    // proportions.
    m_b.picture->setScaledContents(true);
    m_b.picture->setFrameShape(QFrame::StyledPanel);
    m_b.picture->setCursor(Qt::PointingHandCursor);
    side->addWidget(m_b.picture);
    m_b.pictureName = Widgets::label(this, QStringLiteral("PictureNameLabel"), QString());
    side->addWidget(m_b.pictureName);
    m_b.mixButton =
        Widgets::button(this, QStringLiteral("MixItemButton"), QStringLiteral("การขายแบบคละชิ้น /  ขายแบบมีโปรโมชั่น"));
    m_b.usageButton = Widgets::button(this, QStringLiteral("UsageButton"), QStringLiteral("วิธีใช้งาน"));
    m_b.pictureButton = Widgets::button(this, QStringLiteral("PictureButton"), QStringLiteral("เพิ่ม / แก้ไขรูป"));
    for (QPushButton *b : {m_b.mixButton, m_b.usageButton, m_b.pictureButton}) {
        b->setMinimumWidth(b->sizeHint().width()); // the long caption is never cut
        side->addWidget(b);
    }
    m_b.help = new ClickablePicture(this);
    m_b.help->setObjectName(QStringLiteral("HelpImage"));
    m_b.help->setCursor(Qt::PointingHandCursor);
    side->addWidget(m_b.help);
    side->addStretch(1);
    // row is 21 here, so the side column spans 22 rows, 0 to 21, and leaves out the stretching row
    // below.
    grid->addLayout(side, 0, 3, row + 1, 1);
    grid->setColumnStretch(1, 1);

    // The unit stands beside the reorder point.
    connect(m_b.unit.edit, &QLineEdit::textChanged, this,
            [this](const QString &unit) { m_b.reorderPoint.label->setToolTip(unit); });
}

// Works in one direction only: nothing here brings the Thai captions back. The purchase price
// caption set here is replaced at the next showLotCaptions(), which asks for the language itself.
void ProductFieldsPage::applyEnglishCaptions()
{
    m_b.printEan13->setText(QStringLiteral("Barcode EAN13"));
    m_b.printOther->setText(QStringLiteral("Barcode Other"));
    m_b.printA12->setText(QStringLiteral("Label (A12)"));
    m_b.search->setText(QStringLiteral("search"));
    m_b.lotDefaultCaption->setText(QStringLiteral("Lot Default"));
    m_b.autoDigitCaption->setText(QStringLiteral(" Code Ean-13  Auto Fix digit 13 "));
    // Changing the item text in place keeps the current choice, which clearing and refilling the
    // list would lose.
    m_b.autoDigit->setItemText(0, QStringLiteral("No"));
    m_b.autoDigit->setItemText(1, QStringLiteral("Yes / Auto"));
    m_b.maxHint->setText(QStringLiteral("<Max 13 Digit>"));
    for (const BoxSpec &b : kBoxes)
        (m_b.*b.box).label->setText(QString::fromUtf8(b.english));
    m_b.usedWithCaption->setText(QStringLiteral("Use for"));
    m_b.priceTypeList->setItemText(0, QStringLiteral("pricing by unit"));
    m_b.priceTypeList->setItemText(1, QStringLiteral("pricing by customer"));
}

// Shows a stored product. A column that r lacks, or that is NULL, gives an empty text. The default
// lot, the level captions and the usage texts are not touched; they are filled separately.
void ProductFieldsPage::showRecord(const QSqlRecord &r)
{
    auto text = [&](const char *c) { return r.value(QLatin1String(c)).toString(); };
    m_b.code.edit->setText(text("pro_no"));
    m_b.name.edit->setText(text("pro_name"));
    m_b.unit.edit->setText(text("pro_unit"));
    m_b.group.edit->setText(text("pro_group"));
    m_b.brand.edit->setText(text("pro_brand"));
    m_b.model.edit->setText(text("pro_type"));
    m_b.storagePlace.edit->setText(text("inven_no"));
    m_b.taxRate.edit->setText(withoutTrailingZeros(r.value(QStringLiteral("tax_rate")).toString()));
    m_b.reorderPoint.edit->setText(withoutTrailingZeros(r.value(QStringLiteral("pro_rorder")).toString()));
    m_b.usedWith->setPlainText(text("pro_search"));
    const QString cut = text("cut_stock");
    m_b.cutStock.edit->setText(cut);
    // Only 0 and 1 are positions of the list. Another value is shown in the box as it is and
    // leaves the list where it stood.
    if (cut == QLatin1String("0") || cut == QLatin1String("1"))
        m_b.cutStockList->setCurrentIndex(cut.toInt());
    const QString type = text("type_price");
    m_b.priceType.edit->setText(type);
    if (type == QLatin1String("0") || type == QLatin1String("1"))
        m_b.priceTypeList->setCurrentIndex(type.toInt());
    // Box i takes column kPriceColumns[i]: i = 0 is pro_bprice and i = 2 is pro_sp2.
    const auto prices = m_b.prices();
    for (size_t i = 0; i < prices.size(); ++i)
        prices[i]->setText(withoutTrailingZeros(r.value(QLatin1String(kPriceColumns[i])).toString()));
}

// Prepares the boxes for a new product with the tax rate the caller gives. The storage place, the
// kind of pricing and the default lot keep what they showed before.
void ProductFieldsPage::clearForAdding(const QString &taxRate)
{
    // A new product starts as stock-tracked. The constructor connects no signal between box and
    // list, so both are set here to agree; unlock() looks at the list, readInto() at the box.
    m_b.cutStock.edit->setText(QStringLiteral("1"));
    m_b.cutStockList->setCurrentIndex(1);
    m_b.taxRate.edit->setText(taxRate);
    for (QLineEdit *e : {m_b.code.edit, m_b.name.edit, m_b.unit.edit, m_b.group.edit, m_b.brand.edit, m_b.model.edit})
        e->clear();
    m_b.usedWith->clear();
    clearUsage();
    // Prices and the reorder point start as 0 rather than blank, so readInto() hands on a number
    // even if the user leaves them alone.
    for (QLineEdit *e : m_b.prices())
        e->setText(QStringLiteral("0"));
    m_b.reorderPoint.edit->setText(QStringLiteral("0"));
}

// Takes over less than showRecord(): code, name, unit, group, tax rate, prices and reorder point.
// Brand, model, memo, storage place, stock and pricing settings stay as they stand in the boxes.
void ProductFieldsPage::copyRecord(const QSqlRecord &r)
{
    auto text = [&](const char *c) { return r.value(QLatin1String(c)).toString(); };
    m_b.code.edit->setText(text("pro_no"));
    m_b.name.edit->setText(text("pro_name"));
    m_b.unit.edit->setText(text("pro_unit"));
    m_b.group.edit->setText(text("pro_group"));
    m_b.taxRate.edit->setText(withoutTrailingZeros(r.value(QStringLiteral("tax_rate")).toString()));
    const auto prices = m_b.prices();
    for (size_t i = 0; i < prices.size(); ++i)
        prices[i]->setText(withoutTrailingZeros(r.value(QLatin1String(kPriceColumns[i])).toString()));
    m_b.reorderPoint.edit->setText(withoutTrailingZeros(r.value(QStringLiteral("pro_rorder")).toString()));
}

// Copies the texts as typed, without trimming or checking them, so whoever saves the record has to
// do that. Fields of r that are not named here keep their values.
void ProductFieldsPage::readInto(ProductRecord &r) const
{
    r.code = m_b.code.edit->text();
    r.name = m_b.name.edit->text();
    r.unit = m_b.unit.edit->text();
    r.group = m_b.group.edit->text();
    r.brand = m_b.brand.edit->text();
    r.model = m_b.model.edit->text();
    r.storagePlace = m_b.storagePlace.edit->text();
    r.usedWith = m_b.usedWith->toPlainText();
    r.taxRate = m_b.taxRate.edit->text();
    // Taken from the box, not from the list beside it; the kind of pricing below is read the same
    // way.
    r.cutStock = m_b.cutStock.edit->text();
    r.purchasePrice = m_b.purchasePrice.edit->text();
    const auto sale = m_b.salePrices();
    for (size_t i = 0; i < sale.size(); ++i)
        r.salePrices[i] = sale[i]->text();
    r.reorderPoint = m_b.reorderPoint.edit->text();
    r.priceType = m_b.priceType.edit->text();
    // The current text, so a lot that was typed and is not in the list counts too.
    r.lotDefault = m_b.lotDefault->currentText();
}

// The loop closes all seventeen boxes, then the storage place and the kind of pricing are opened
// again. The order matters: run last, the loop would close these two as well.
void ProductFieldsPage::lock()
{
    for (QLineEdit *e : m_b.lineEdits())
        e->setReadOnly(true);
    m_b.usedWith->setReadOnly(true);
    m_b.storagePlace.edit->setReadOnly(false);
    m_b.priceType.edit->setReadOnly(false);
}

// Opens everything first and then lets the stock list decide about the prices, so the list must
// show the right product before this is called. In the other order the loop would open the prices
// again.
void ProductFieldsPage::unlock()
{
    for (QLineEdit *e : m_b.lineEdits())
        e->setReadOnly(false);
    m_b.usedWith->setReadOnly(false);
    // Stock-tracked products take their prices from goods receipts only.
    setPricesReadOnly(m_b.cutStockList->currentIndex() == 1);
}

void ProductFieldsPage::setPricesReadOnly(bool readOnly)
{
    for (QLineEdit *e : m_b.prices())
        e->setReadOnly(readOnly);
}

// Search and printing are off while a product is edited; the thirteenth digit, the default lot and
// the picture button belong to editing. The boxes themselves are not touched, so lock() or
// unlock() has to be called as well.
void ProductFieldsPage::setEditing(bool editing)
{
    for (QPushButton *b : {m_b.search, m_b.printEan13, m_b.printOther, m_b.printA12})
        b->setEnabled(!editing);
    m_b.autoDigit->setVisible(editing);
    m_b.autoDigitCaption->setVisible(editing);
    m_b.lotDefault->setEnabled(editing);
    m_b.pictureButton->setEnabled(editing);
}

// Sets the purchase price caption and the lot label together. With Chosen the price is captioned
// as a plain purchase price, otherwise the Thai caption calls it the last one. An empty lot gives
// a text saying that none is set. The language is asked for on each call.
void ProductFieldsPage::showLotCaptions(const QString &lot, LotCaptions which)
{
    const bool thai = UiIsThai();
    const bool chosen = which == LotCaptions::Chosen;
    if (chosen)
        m_b.purchasePrice.label->setText(thai ? QStringLiteral("ราคาซื้อ") : QStringLiteral("Purchase price"));
    else
        m_b.purchasePrice.label->setText(thai ? QStringLiteral("ราคาซื้อ(สุดท้าย)") : QStringLiteral("Purchase Price"));
    if (!lot.isEmpty())
        m_b.lotLabel->setText((thai ? QStringLiteral("Lot No. หรือ S/N  :  ") : QStringLiteral("Lot No. or S/N  :  ")) +
                              lot);
    else if (thai)
        m_b.lotLabel->setText(QStringLiteral("ไม่กำหนด Lot No. หรือ S/N "));
    else
        m_b.lotLabel->setText(chosen ? QStringLiteral("Not defind Lot No. or S/N ")
                                     : QStringLiteral("Not defined Lot No. or S/N "));
}

// Writes threshold i beside sale price i + 1. These are the same five labels that
// showGradeCaptions() uses, so the later call decides what is seen.
void ProductFieldsPage::showScaleCaptions(const std::array<Money, 5> &thresholds)
{
    for (int i = 0; i < 5; ++i)
        m_b.levelCaptions[i]->setText(QStringLiteral("x ") + withoutTrailingZeros(thresholds[i].toString(4)));
}

void ProductFieldsPage::showGradeCaptions()
{
    const QStringList grades{"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i)
        m_b.levelCaptions[i]->setText(grades[i]);
}

// The fourth text joins code and type in the heading, while texts 0 to 2 go to levels 1 to 3. An
// empty row leaves six spaces in the heading, not an empty text; clearUsage() makes it really
// empty.
void ProductFieldsPage::showUsage(const HowRow &row)
{
    m_b.usage[0]->setText(row.code + QStringLiteral("   ") + row.type + QStringLiteral("   ") + row.texts[3]);
    for (int i = 0; i < 3; ++i)
        m_b.usage[i + 1]->setText(row.texts[i]);
}

void ProductFieldsPage::clearUsage()
{
    for (QLabel *l : m_b.usage)
        l->clear();
}

// Four texts in label order, the heading first and then levels 1 to 3, just as showUsage() put
// them together.
QStringList ProductFieldsPage::usageTexts() const
{
    QStringList out;
    for (QLabel *l : m_b.usage)
        out << l->text();
    return out;
}
