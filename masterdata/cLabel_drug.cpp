/*
 * Lets the user choose which of the 12 labels on a sheet to print for one product, with the
 * margins and a usage text. The constructor makes the controls and then calls FormCreate(), which
 * sets captions and starting values. RadioGroup1 is a shortcut that sets the ticks, and the ticks
 * themselves decide what prints. Button1Click() gathers the choices into a UsageLabelInput, passes
 * it to UsageLabelJob::fill() and opens the sheet only when that succeeds.
 */
#include "masterdata/cLabel_drug.h"

#include "core/labelsheets.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "masterdata/stickerjob.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TLabel_drug::TLabel_drug(const QString &productCode, QWidget *parent) : QDialog(parent), m_productCode(productCode)
{
    setObjectName(QStringLiteral("Label_drug"));
    setWindowTitle(QStringLiteral("พิมพ์ฉลาก ขนาด A 12"));
    auto *v = new QVBoxLayout(this);
    RadioGroup1 = new RadioGroup(QStringLiteral(" เลือก "),
                                 {QStringLiteral("ไม่ทั้งหมด"), QStringLiteral("เลือกครึ่งบน"), QStringLiteral("เลือกครึ่งล่าง"),
                                  QStringLiteral("เลือกทั้งหมด")},
                                 4, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    connect(RadioGroup1, &RadioGroup::clicked, this, &TLabel_drug::RadioGroup1Click);
    v->addWidget(RadioGroup1);
    LabelGrid =
        Widgets::label(this, QStringLiteral("LabelGrid"), QStringLiteral("กำหนดดวงที่จะพิมพ์ สติ๊กเกอร์อเนกประสงค์  ขนาด A12"));
    v->addWidget(LabelGrid);
    auto *grid = new QGridLayout;
    for (int i = 0; i < 12; ++i) {
        auto *check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        auto *code = new QLineEdit(this);
        code->setObjectName(QStringLiteral("CodeBox%1").arg(i + 1));
        code->setReadOnly(true);
        // Two labels share a row, each taking two grid columns, the tick and its code. For i = 5
        // the row is 2 and the tick goes to column 2, its code to column 3.
        const int row = i / 2, column = (i % 2) * 2;
        grid->addWidget(check, row, column);
        grid->addWidget(code, row, column + 1);
        // The lists keep label order: index 0 is CheckBox1. The half-sheet choices and the ticks
        // handed to the job rely on this.
        CheckBoxes << check;
        CodeBoxes << code;
    }
    v->addLayout(grid);
    auto *bottom = new QHBoxLayout;
    auto *box = new QGroupBox(QStringLiteral("  การตั้งค่าเครื่องพิมพ์  "), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1 = box;
    auto *g = new QGridLayout(box);
    LabelTop = Widgets::label(box, QStringLiteral("LabelTop"), QStringLiteral("ระยะกั้นบน (Top)"));
    LabelLeft = Widgets::label(box, QStringLiteral("LabelLeft"), QStringLiteral("ระยะกั้นซ้าย (Left)"));
    EditTop = Widgets::lineEdit(box, QStringLiteral("EditTop"), 3);
    EditLeft = Widgets::lineEdit(box, QStringLiteral("EditLeft"), 3);
    for (QLineEdit *e : {EditTop, EditLeft})
        e->setMaximumWidth(60);
    g->addWidget(LabelTop, 0, 0);
    g->addWidget(EditTop, 0, 1);
    g->addWidget(LabelLeft, 1, 0);
    g->addWidget(EditLeft, 1, 1);
    bottom->addWidget(box);
    RadioGroup2 =
        new RadioGroup(QStringLiteral(" ปริมาณการใช้  "),
                       {QStringLiteral("ข้อความ 1"), QStringLiteral("ข้อความ 2"), QStringLiteral("ข้อความ 3")}, 1, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    bottom->addWidget(RadioGroup2);
    v->addLayout(bottom);
    auto *buttons = new QHBoxLayout;
    Button1 = Widgets::button(this, QStringLiteral("Button1"), QStringLiteral("พิมพ์ "));
    Button2 = Widgets::button(this, QStringLiteral("Button2"), QStringLiteral("กลับ"));
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    v->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &TLabel_drug::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TLabel_drug::Button2Click);
    // Must come last, since it writes to controls made above, including both lists.
    FormCreate();
}

// Captions are replaced before the choices are set, so the starting selection applies to the final
// item lists.
void TLabel_drug::FormCreate()
{
    if (uiLang() != UiLang::Thai)
        ApplyEnglishCaptions();
    RadioGroup1->setItemIndex(3);
    RadioGroup2->setItemIndex(0);
    // The shared margins are zeroed together with the boxes, so both start from the same value
    // each time the dialog is made.
    UsageLabelTopMargin = 0;
    UsageLabelLeftMargin = 0;
    EditTop->setText(QStringLiteral("0"));
    EditLeft->setText(QStringLiteral("0"));
    // Every box shows the same code, as one dialog prints labels for a single product.
    for (QLineEdit *c : CodeBoxes)
        c->setText(m_productCode);
    // Ticked directly to agree with item 3 of RadioGroup1, without counting on setItemIndex() to
    // run the click handler.
    for (QCheckBox *c : CheckBoxes)
        c->setChecked(true);
}

void TLabel_drug::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral("Print Label (A12)"));
    RadioGroup1->setTitle(QStringLiteral(" Select Label "));
    RadioGroup1->setItems({QStringLiteral("Not Select"), QStringLiteral("Half of top"),
                           QStringLiteral("Half of Buttom"), QStringLiteral("Select all")});
    LabelGrid->setText(QStringLiteral("Sticker size A12"));
    // The cast holds because the constructor stores a QGroupBox in GroupBox1.
    static_cast<QGroupBox *>(GroupBox1)->setTitle(QStringLiteral(" Set up Printing "));
    LabelTop->setText(QStringLiteral("Set Print top"));
    LabelLeft->setText(QStringLiteral("Set Print left"));
    RadioGroup2->setItems({QStringLiteral("Level 1"), QStringLiteral("Level 2"), QStringLiteral("Level 3")});
    Button1->setText(QStringLiteral("Print"));
    Button2->setText(QStringLiteral("Close"));
}

// Overwrites all 12 ticks, including those set by hand. Item 0 clears them, 1 ticks the top half,
// 2 the bottom half and 3 the whole sheet.
void TLabel_drug::RadioGroup1Click(int index)
{
    for (int i = 0; i < 12; ++i) {
        // The first six boxes fill grid rows 0 to 2, which makes them the top half: i = 5 is the
        // last of them and i = 6 starts the bottom.
        const bool top = i < 6;
        CheckBoxes[i]->setChecked(index == 3 || (index == 1 && top) || (index == 2 && !top));
    }
}

void TLabel_drug::Button1Click()
{
    // A blank margin, or one of spaces only, becomes 0 in the box itself, so the user sees the
    // value that is used. Other text goes on to the job unchanged.
    for (QLineEdit *e : {EditTop, EditLeft})
        if (e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("0"));
    UsageLabelInput in;
    in.productCode = m_productCode;
    in.topMargin = EditTop->text();
    in.leftMargin = EditLeft->text();
    // The level is the zero-based item index, so the first text gives 0 and the third gives 2.
    in.level = RadioGroup2->itemIndex();
    // Reads the boxes rather than RadioGroup1, so ticks changed one by one after a half was chosen
    // still count.
    for (int i = 0; i < 12; ++i)
        in.ticks[i] = CheckBoxes[i]->isChecked();
    // On failure the dialog stays open with its entries kept, and no sheet is opened.
    if (!UsageLabelJob::fill(in))
        return;
    LabelSheets::open(LabelSheets::Sheet::UsageA12, {}, this);
}

void TLabel_drug::Button2Click()
{
    close();
}
