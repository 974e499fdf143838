#pragma once

#include "core/keycursor.h"
#include "masterdata/pricestores.h"
#include "masterdata/productstore.h"
#include "masterdata/productview.h"
#include "platform/db/connection.h"

#include <QMap>
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QFileSystemModel;
class QListView;
class QStandardItemModel;
class QTreeView;
class ClickablePicture;
class QStackedWidget;
class QTableView;
class PagedSqlModel;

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

    // The boxes by column name (pro_no, pro_name, ..., pro_sprice, pro_sp2 ..).
    QLineEdit *edit(const QString &column) const { return m_edits.value(column); }
    QString currentCode() const { return m_cursor->key(); }
    QString positionText() const;
    int productCount() const { return m_productCount; }
    bool searchPageShown() const;
    PagedSqlModel *searchModel() const { return m_searchModel; }
    KeyCursor &cursor() { return *m_cursor; }
    // The pages other than the search page.
    bool mixPageShown() const;
    bool usagePageShown() const;
    bool picturePageShown() const;
    QComboBox *lotList() const { return m_lotDefault; }
    QComboBox *priceTypeList() const { return m_priceTypeList; }
    QComboBox *mixGroupBox() const { return m_mixGroup; }
    QLineEdit *tierPriceBox(int i) const { return m_tierPriceBoxes[i]; }
    QString levelCaption(int i) const;
    QString tierCaption(int i) const;
    QString lotLabelText() const;
    QString allLotsBalanceText() const;
    QString lotBalanceText() const;
    QStringList usageTexts() const;
    QString pictureNameText() const;
    QString usageCode() const { return m_howNo; }
    QString mixHeaderText() const;
    QTableView *usageGrid() const { return m_howGrid; }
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
    QWidget *buildMixPage();
    QWidget *buildUsagePage();
    QWidget *buildPicturePage();
    void ShowLotPrices(const QString &code, const QString &lot);
    void ShowDefaultLot(const QSqlRecord &r);
    void ShowBalances(const QString &code);
    void LoadMixTiers(const QString &group);
    void ShowMixPage(const QSqlRecord &r);
    void ShowUsageText();
    void showUsageRow(const HowRow &row);
    void ShowProductPicture(const QString &code, const QString &notFound);
    void setMixGroupText(const QString &text);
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
    // Values of pages that are not on this window yet; carried through saves.
    QString m_howNo, m_warrantyTerm;
    ProductView::Tiers m_tiers;
    int m_mixGroupTypedLimit = 3;
    bool m_showing = false;
    QString m_chosenPicture;
    std::array<QLabel *, 5> m_levelCaptions{};
    QLabel *m_lotLabel = nullptr, *m_allLotsBalance = nullptr, *m_lotBalance = nullptr, *m_lotBalanceCaption = nullptr;
    std::array<QLabel *, 4> m_usage{};
    ClickablePicture *m_picture = nullptr, *m_help = nullptr, *m_mixHelp = nullptr;
    QLabel *m_pictureName = nullptr, *m_preview = nullptr;
    QPushButton *m_mixButton = nullptr, *m_usageButton = nullptr, *m_pictureButton = nullptr, *m_mixBack = nullptr,
                *m_usageBack = nullptr, *m_usePicture = nullptr, *m_pictureCancel = nullptr;
    QComboBox *m_mixGroup = nullptr;
    QLabel *m_mixHeader = nullptr, *m_usageHeader = nullptr;
    std::array<QLabel *, 3> m_tierCaptions{}, m_tierUnits{};
    std::array<QLineEdit *, 3> m_tierPriceBoxes{};
    QTableView *m_howGrid = nullptr;
    QStandardItemModel *m_howModel = nullptr;
    QList<HowRow> m_howRows;
    QTreeView *m_folderTree = nullptr;
    QListView *m_fileList = nullptr;
    QFileSystemModel *m_folders = nullptr, *m_files = nullptr;

    QMap<QString, QLineEdit *> m_edits;
    QMap<QString, QLabel *> m_labels;
    QPlainTextEdit *m_usedWith = nullptr;
    QComboBox *m_cutStockList = nullptr;
    QComboBox *m_priceTypeList = nullptr;
    QComboBox *m_lotDefault = nullptr;
    QComboBox *m_autoDigit = nullptr;
    QLabel *m_autoDigitLabel = nullptr;
    QLabel *m_position = nullptr;
    QLabel *m_maxHint = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPushButton *m_add = nullptr, *m_addCopy = nullptr, *m_edit = nullptr, *m_delete = nullptr, *m_refresh = nullptr,
                *m_cancel = nullptr, *m_post = nullptr, *m_exit = nullptr, *m_search = nullptr, *m_back = nullptr;
    QList<QPushButton *> m_navigator;
    QPushButton *m_printEan13 = nullptr, *m_printOther = nullptr, *m_printA12 = nullptr;
    QLabel *m_searchByLabel = nullptr;
    QList<QRadioButton *> m_searchRadios;
    QLineEdit *m_searchBox = nullptr;
    QTableView *m_searchGrid = nullptr;
    PagedSqlModel *m_searchModel = nullptr;
    QLabel *m_searchTitle = nullptr;
    bool m_closed = false;
};
