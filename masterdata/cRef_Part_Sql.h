#pragma once

#include "core/keycursor.h"
#include "masterdata/pricestores.h"
#include "masterdata/productfieldspage.h"
#include "masterdata/productmixpage.h"
#include "masterdata/productsearchpage.h"
#include "masterdata/productstore.h"
#include "masterdata/productusagepage.h"
#include "masterdata/productview.h"
#include "platform/db/connection.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableView;
class PagedSqlModel;
class ProductPicturePage;

// The product register: one product row at a time, add, add-copy, edit (a changed code renames
// the row), delete with the product's document lines, and a search page.
class TRef_Part_Sql : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Part_Sql(QWidget *parent = nullptr);
    ~TRef_Part_Sql() override;

    QString ProductEditState; // "normal", "add" or "edit"
    QString EditedProductCode;

    // The main page's boxes, each named for what it holds (tests find them by their column names).
    const ProductBoxes &boxes() const { return *m_box; }
    QString currentCode() const { return m_cursor->key(); }
    QString positionText() const { return m_box->position->text(); }
    int productCount() const { return m_productCount; }
    bool searchPageShown() const;
    PagedSqlModel *searchModel() const { return m_searchPage->model(); }
    KeyCursor &cursor() { return *m_cursor; }
    // The pages other than the search page.
    bool mixPageShown() const;
    bool usagePageShown() const;
    bool picturePageShown() const;
    QComboBox *lotList() const { return m_box->lotDefault; }
    QComboBox *priceTypeList() const { return m_box->priceTypeList; }
    QComboBox *mixGroupBox() const { return m_mix->groupBox(); }
    QLineEdit *tierPriceBox(int i) const { return m_mix->tierPriceBox(i); }
    QString levelCaption(int i) const { return m_box->levelCaptions[i]->text(); }
    QString tierCaption(int i) const { return m_mix->tierCaption(i); }
    QString lotLabelText() const { return m_box->lotLabel->text(); }
    QString allLotsBalanceText() const { return m_box->allLotsBalance->text(); }
    QString lotBalanceText() const { return m_box->lotBalance->text(); }
    QStringList usageTexts() const { return m_main->usageTexts(); }
    QString pictureNameText() const { return m_box->pictureName->text(); }
    QString usageCode() const { return m_howNo; }
    QString mixHeaderText() const { return m_mix->headerText(); }
    QTableView *usageGrid() const { return m_usage->grid(); }
    // The picture page's file list: clicking a file remembers it and shows it.
    void PictureFileClick(const QString &path);

public slots:
    void FormActivate();
    void AddClick();
    void AddCopyClick();
    void EditClick();
    void DeleteClick();
    void RefreshClick();
    void CancelClick();
    void PostClick();
    void ExitClick();
    void SearchClick();
    void SearchColumnClick();
    void SearchTextChange(const QString &text);
    void DetailClick();
    void navigateFirst();
    void navigatePrior();
    void navigateNext();
    void navigateLast();
    // Field rules
    void CodeEnter();
    void CutStockExit();
    void CutStockListChange(int index);
    void TaxRateExit();
    void PriceTypeListChange(int index);
    void PriceTypeExit();
    void LotDefaultChange(const QString &text);
    void ShowScaleLabels();
    void ShowGradeLabels();
    // Mixed-item page
    void MixItemClick();
    void MixBackClick();
    void MixGroupChosen();
    // Usage page
    void UsageClick();
    void UsageBackClick();
    void UsageGridClick(int row);
    // Picture page
    void PictureClick();
    void UsePictureClick();
    void PictureCancelClick();
    void HelpClick();
    void MixHelpClick();
    // Label buttons
    void PrintEan13Click();
    void PrintOtherClick();
    void PrintLabelA12Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildToolbar(QBoxLayout *outer);
    void connectPages();
    void ShowLotPrices(const QString &code, const QString &lot);
    void ShowDefaultLot(const QSqlRecord &r);
    void ShowBalances(const QString &code);
    void LoadMixTiers(const QString &group);
    void ShowMixPage(const QSqlRecord &r);
    void ShowUsageText();
    void ShowProductPicture(const QString &code, const QString &notFound);
    void setEditState(const QString &state);
    bool enterKey(QObject *watched);
    QString pictureFolder() const;
    QString productHeader() const;
    void ShowProductRecord();
    void ReloadProducts();
    bool ProductCodeExists(const QString &code);
    void LockProductFields();
    void UnlockProductFields();
    void SetBrowseToolbar();
    void SetEditToolbar();
    void ApplyEnglishCaptions();
    void setPricesReadOnly(bool readOnly);
    void rememberReturnPosition();
    bool beginAdding();
    void restoreReturnPosition();
    ProductRecord recordFromBoxes() const;
    bool editing() const;
    void msg(const QString &thai, const QString &english);

    Connection m_conn;
    std::unique_ptr<KeyCursor> m_cursor;
    std::unique_ptr<ProductStore> m_store;
    std::unique_ptr<ProductView> m_view;
    std::unique_ptr<ProductPicture> m_pictureFiles;
    std::array<Money, 5> m_thresholds{};
    bool m_firstActivation = true;
    int m_productCount = 0;
    QString m_returnKey;
    // The usage code (chosen on the usage page) and the warranty term no page shows; both are
    // carried through saves.
    QString m_howNo, m_warrantyTerm;
    ProductView::Tiers m_tiers;
    bool m_showing = false;

    // The pages, in the order of the page stack: main, search, mixed item, usage, picture.
    QStackedWidget *m_pages = nullptr;
    QScrollArea *m_mainScroll = nullptr;
    ProductFieldsPage *m_main = nullptr;
    const ProductBoxes *m_box = nullptr; // the main page's boxes
    ProductMixPage *m_mix = nullptr;
    ProductUsagePage *m_usage = nullptr;
    ProductPicturePage *m_picturePage = nullptr;
    ProductSearchPage *m_searchPage = nullptr;

    QPushButton *m_add = nullptr, *m_addCopy = nullptr, *m_edit = nullptr, *m_delete = nullptr, *m_refresh = nullptr,
                *m_cancel = nullptr, *m_post = nullptr, *m_exit = nullptr;
    std::array<QPushButton *, 4> m_navigator{};
    bool m_closed = false;
};
