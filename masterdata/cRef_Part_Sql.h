#pragma once

#include "core/keycursor.h"
#include "masterdata/productstore.h"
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
class QStackedWidget;
class QTableView;
class PagedSqlModel;

// The product register: one product row at a time, add, add-copy, edit (a changed code renames
// the row), delete with the product's document lines, and a search page.
class TRef_Part_Sql : public QWidget {
    Q_OBJECT
public:
    explicit TRef_Part_Sql(QWidget *parent = nullptr);
    ~TRef_Part_Sql() override;

    QString ProductEditState;   // "normal", "add" or "edit"
    QString EditedProductCode;

    // The boxes by column name (pro_no, pro_name, ..., pro_sprice, pro_sp2 ..).
    QLineEdit *edit(const QString &column) const { return m_edits.value(column); }
    QString currentCode() const { return m_cursor->key(); }
    QString positionText() const;
    int productCount() const { return m_productCount; }
    bool searchPageShown() const;
    PagedSqlModel *searchModel() const { return m_searchModel; }
    KeyCursor &cursor() { return *m_cursor; }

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
    std::array<Money, 5> m_thresholds{};
    bool m_firstActivation = true;
    int m_productCount = 0;
    QString m_returnKey;
    // Values of pages that are not on this window yet; carried through saves.
    QString m_howNo, m_mixGroup, m_warrantyTerm;
    std::array<QString, 3> m_tierPrices;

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
