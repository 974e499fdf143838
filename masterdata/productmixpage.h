#pragma once

#include "masterdata/productview.h"

#include <QWidget>
#include <array>

class ClickablePicture;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlRecord;

// The product register's mixed-item page: the product's mix group and its three tier prices.
// Enter in the group chooses it, in a tier price moves on; in browsing the group is passed over.
class ProductMixPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProductMixPage(QWidget *parent = nullptr);

    QComboBox *groupBox() const { return m_group; }
    QLineEdit *tierPriceBox(int i) const { return m_tierPrices[i]; }
    const std::array<QLineEdit *, 3> &tierPriceBoxes() const { return m_tierPrices; }
    QPushButton *backButton() const { return m_back; }
    ClickablePicture *helpImage() const { return m_help; }
    QString tierCaption(int i) const;
    QString headerText() const;
    void setHeader(const QString &text);

    // A group set here stays whole; typing is held to three characters.
    void setGroupText(const QString &text);
    // The record's group, tier captions, tier prices and unit.
    void showRecord(const QSqlRecord &r, const ProductView::Tiers &tiers);
    // A group chosen in edit: its quantities and prices.
    void showChosenTiers(const ProductView::Tiers &tiers);
    void setReadOnly(bool readOnly);
    // Whether the register is adding or editing a product.
    void setEditing(bool editing) { m_editing = editing; }
    void clear();

signals:
    void groupChosen();
    void backClicked();
    void helpClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_editing = false;
    int m_groupTypedLimit = 3;
    QLabel *m_header = nullptr;
    ClickablePicture *m_help = nullptr;
    QComboBox *m_group = nullptr;
    std::array<QLabel *, 3> m_tierCaptions{}, m_tierUnits{};
    std::array<QLineEdit *, 3> m_tierPrices{};
    QPushButton *m_back = nullptr;
};
