#pragma once

#include "core/money.h"
#include "coreui/widgetfactory.h"

#include <QWidget>
#include <array>

class ClickablePicture;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlRecord;
struct HowRow;
struct ProductRecord;

// The controls of the product register's main page, named for what they hold; each keeps the
// object name its column or the shop program gave it (pro_no, CutStockList, PictureBox ...).
struct ProductBoxes {
    Widgets::LabelledEdit code, name, unit, group, taxRate, cutStock, brand, model, purchasePrice, salePrice,
        salePrice2, salePrice3, salePrice4, salePrice5, reorderPoint, storagePlace, priceType;
    QLabel *maxHint = nullptr;
    QComboBox *cutStockList = nullptr, *priceTypeList = nullptr;
    QLabel *usedWithCaption = nullptr;
    QPlainTextEdit *usedWith = nullptr;
    QLabel *lotDefaultCaption = nullptr, *lotLabel = nullptr;
    QComboBox *lotDefault = nullptr;
    QLabel *autoDigitCaption = nullptr;
    QComboBox *autoDigit = nullptr;
    QPushButton *search = nullptr;
    QLabel *position = nullptr;
    QPushButton *printEan13 = nullptr, *printOther = nullptr, *printA12 = nullptr;
    std::array<QLabel *, 5> levelCaptions{}; // beside the five sale prices
    QLabel *allLotsBalance = nullptr, *lotBalanceCaption = nullptr, *lotBalance = nullptr;
    std::array<QLabel *, 4> usage{}; // the code line, then levels 1 to 3
    ClickablePicture *picture = nullptr, *help = nullptr;
    QLabel *pictureName = nullptr;
    QPushButton *mixButton = nullptr, *usageButton = nullptr, *pictureButton = nullptr;

    std::array<QLineEdit *, 5> salePrices() const;
    // The purchase price, then the five sale prices.
    std::array<QLineEdit *, 6> prices() const;
    // Every one-line box, in the order of the page.
    std::array<QLineEdit *, 17> lineEdits() const;
    // Where Enter in a box moves on to when the box has no rule of its own; nullptr for none.
    QWidget *nextAfter(const QObject *box) const;
};

// The product register's main page: the product's boxes, its stock, usage text and picture, and
// the buttons to the other pages. The register fills and reads the boxes.
class ProductFieldsPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProductFieldsPage(QWidget *parent = nullptr);

    const ProductBoxes &boxes() const { return m_b; }
    void applyEnglishCaptions();

    // The row in the boxes: numbers as plain decimal text, the lists following their boxes.
    void showRecord(const QSqlRecord &r);
    // A new product: stock cut, the tax rate given, prices and reorder point 0, the rest empty.
    void clearForAdding(const QString &taxRate);
    // Add-copy: the row's code, name, unit, group, tax rate, prices and reorder point.
    void copyRecord(const QSqlRecord &r);
    // The main page's values (the other pages' ones are not here).
    void readInto(ProductRecord &r) const;
    // Browsing: every box read-only but the storage place and the price type.
    void lock();
    // Editing: every box open, the prices only when stock is not cut.
    void unlock();
    void setPricesReadOnly(bool readOnly);
    // The buttons and lists only browsing, or only editing, offers.
    void setEditing(bool editing);
    // The lot label and the purchase-price caption, for the row's lot as shown or for a lot chosen
    // in edit (their texts differ); Thai only for "0", English for every other language.
    enum class LotCaptions { Shown, Chosen };
    void showLotCaptions(const QString &lot, LotCaptions which);
    // Beside the sale prices: "x " and the quantity thresholds, or the customer grades.
    void showScaleCaptions(const std::array<Money, 5> &thresholds);
    void showGradeCaptions();
    void showUsage(const HowRow &row);
    void clearUsage();
    QStringList usageTexts() const;

private:
    ProductBoxes m_b{};
};
