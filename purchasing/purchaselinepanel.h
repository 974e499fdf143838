#pragma once

#include "core/money.h"
#include "documentui/lineentrypanel.h"

#include <array>

// The purchase form's line entry: the shared one with the boxes only a purchase line has (the
// expiry date, the warranty, the five sale prices of the product) and the stock indicator.
class PurchaseLinePanel : public LineEntryPanel
{
    Q_OBJECT
public:
    static constexpr int PriceLevels = 5;

    explicit PurchaseLinePanel(QWidget *parent = nullptr);

    QLineEdit *expiryBox() const { return m_expiry; }     // Edit8
    QLineEdit *warrantyBox() const { return m_warranty; } // DBEdit19
    // Sale price of a level, 0..4 (Edit16, Edit17, Edit20, Edit21, Edit22) and its caption
    // (Label59, Label61, Label63, Label65, Label66).
    QLineEdit *salePriceBox(int level) const { return m_prices.at(level); }
    QLabel *salePriceCaption(int level) const { return m_levelCaptions.at(level); }

    // A line that moves stock (blue) or not (white); Enter in the quantity goes on to the
    // purchase price when it does, to the unit otherwise.
    void showStockUpdate(bool updates);
    // The level captions: grades A..E for a product priced by grade, the quantity thresholds
    // ("x 10") otherwise.
    void showLevelCaptions(bool byGrade, const std::array<Money, PriceLevels> &thresholds);
    void setSalePrices(const std::array<Money, PriceLevels> &prices);
    void clearSalePrices();
    void applyEnglishCaptions();

private:
    QLineEdit *m_expiry = nullptr, *m_warranty = nullptr;
    std::array<QLineEdit *, PriceLevels> m_prices{};
    std::array<QLabel *, PriceLevels> m_levelCaptions{};
    QLabel *m_expiryCaption = nullptr, *m_warrantyCaption = nullptr, *m_salePriceCaption = nullptr;
    QFrame *m_stockShape = nullptr; // Shape4
    bool m_updatesStock = true;
};
