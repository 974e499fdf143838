#pragma once

#include "masterdata/stickerjob.h"
#include "platform/db/connection.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class RadioGroup;
class BarcodePreview;

// The barcode sticker dialog: pick a product, choose a sheet page and its positions, a few
// options, and print an EAN-13 or Code 128 sticker sheet of it.
class Tprint_barcode : public QWidget
{
    Q_OBJECT
public:
    explicit Tprint_barcode(QWidget *parent = nullptr);
    ~Tprint_barcode() override;

    const StickerProductList &products() const { return *m_products; }
    int currentRow() const { return m_current; }

    // The whole content at its natural size, within the screen's work area (it scrolls beyond).
    QSize sizeHint() const override;

    // Typed controls, named as the window names them.
    QScrollArea *ScrollBox1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    RadioGroup *RadioGroup6 = nullptr; // search mode: code, name
    QLabel *LabelSearch = nullptr;
    QLineEdit *Edit5 = nullptr; // search box
    QTableWidget *DBGrid1 = nullptr;
    QLabel *LabelCode = nullptr, *LabelName = nullptr, *LabelPriceCaption = nullptr;
    QLineEdit *Edit1 = nullptr; // code
    QLineEdit *Edit2 = nullptr; // name
    QLineEdit *Edit3 = nullptr; // price
    QLabel *LabelEan13 = nullptr, *LabelCode128 = nullptr;
    BarcodePreview *Ean13 = nullptr, *Code128 = nullptr;
    RadioGroup *RadioGroup1 = nullptr; // automatic 13th digit
    RadioGroup *RadioGroup2 = nullptr; // print lines
    RadioGroup *RadioGroup3 = nullptr; // print name/price
    RadioGroup *RadioGroup4 = nullptr; // position
    QWidget *GroupBox1 = nullptr;      // printer settings
    QLabel *LabelTop = nullptr, *LabelLeft = nullptr;
    QLineEdit *Edit6 = nullptr; // top margin
    QLineEdit *Edit7 = nullptr; // left margin
    QLabel *Image3 = nullptr;   // help picture
    QLabel *TitleA4 = nullptr, *TitleA9 = nullptr, *TitleA10 = nullptr;
    QList<QLabel *> GridCaptions;
    QList<QCheckBox *> TicksA4, TicksA9, TicksA10;
    QPushButton *Button1 = nullptr, *Button6 = nullptr, *Button2 = nullptr, *Button7 = nullptr, *Button3 = nullptr,
                *Button4 = nullptr;

public slots:
    void FormActivate();
    void RadioGroup6Click();
    void Edit5KeyPress();
    void DBGrid1CellClick(int row);
    void Edit1Exit();
    void Edit1KeyPress();
    void Button1Click();
    void Button6Click();
    void Button2Click();
    void Button7Click();
    void Button3Click();
    void Button4Click();
    void Image3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildUi();
    QWidget *buildProductPage();
    QWidget *buildPrintPage(QLabel *&title, const QString &caption, QList<QCheckBox *> &ticks, int rows,
                            QPushButton *&ean, QPushButton *&code128, const QString &eanCaption,
                            const QString &codeCaption);
    QWidget *buildOptions();
    void ApplyEnglishCaptions();
    void ReloadList();
    void TakeRow(int row);
    void TakeProduct();
    bool byName() const;
    void PrintSheet(StickerButton button, const QList<QCheckBox *> &ticks);

    Connection m_conn;
    std::unique_ptr<StickerProductList> m_products;
    int m_current = -1;
    bool m_firstActivation = true;
};
