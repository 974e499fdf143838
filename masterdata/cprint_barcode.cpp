/*
 * Lets the user pick a product and print its code as EAN-13 or Code 128 stickers on one of three
 * sheet layouts. A pick flows through TakeRow and TakeProduct into the read-only fields and both
 * previews, and printing later takes its data from those fields rather than from the list. The
 * print pages share one options panel and differ in their tick boxes and buttons. The constructor
 * builds the widgets and opens the database, but the list is not loaded until the first showing or
 * activation.
 */
#include "masterdata/cprint_barcode.h"

#include "core/labelcodes.h"
#include "core/labelsheets.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "coreui/cMAIN.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "masterdata/barcodepreview.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace
{

// Keeps the order of the boxes, so entry i of the result belongs to the sticker captioned i + 1.
QList<bool> ticked(const QList<QCheckBox *> &ticks)
{
    QList<bool> out;
    for (QCheckBox *t : ticks)
        out << t->isChecked();
    return out;
}

} // namespace

// The window deletes itself when closed, so it has to be created with new, and a pointer kept
// elsewhere dangles after the close.
Tprint_barcode::Tprint_barcode(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("print_barcode"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildUi();
    FormCreate();
}

Tprint_barcode::~Tprint_barcode() = default;

// Opens this window's own connection and then creates the product list on it. The order is fixed,
// because the list is constructed from the handle of the opened connection.
void Tprint_barcode::FormCreate()
{
    move(1, 1);
    // The fresh UUID gives each window a different name, so two of them open at once do not ask
    // for the same connection.
    m_conn.open(DatabaseKind, ConnectionString,
                QStringLiteral("print_barcode_%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
    m_products = std::make_unique<StickerProductList>(m_conn.db());
}

// Creates the whole window with Thai captions; ApplyEnglishCaptions may replace them later. Tabs
// are added in a fixed order, and other methods address them by number: 0 is the product page, 1
// to 3 are the A4, A9 and A10 pages.
void Tprint_barcode::buildUi()
{
    setWindowTitle(QStringLiteral(" สร้างรหัสบาร์โค๊ดเอง"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Taller than a small screen's work area only with large fonts: then it scrolls.
    auto *scroll = ScrollBox1 = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    // Created without a parent, since setWidget hands it to the scroll area, which then owns it.
    auto *content = new QWidget;
    scroll->setWidget(content);
    auto *row = new QHBoxLayout(content);

    PageControl1 = new QTabWidget(content);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildProductPage(), QStringLiteral("ข้อมูลสินค้า    "));
    // buildPrintPage fills the title, tick list and both button members through its reference
    // parameters. These members have no widget before the call for their page.
    PageControl1->addTab(buildPrintPage(TitleA4, QStringLiteral("กระดาษหรือสติกเกอร์แผ่น ขนาด A4 "), TicksA4, 10, Button1,
                                        Button6, QStringLiteral("พิมพ์ A4 EAN13"), QStringLiteral("พิมพ์ A4 Code128")),
                         QStringLiteral("พิมพ์ขนาด A4 "));
    PageControl1->addTab(buildPrintPage(TitleA9, QStringLiteral("ป้ายสติกเกอร์อเนกประสงค์ ขนาด A4 / A9"), TicksA9, 10,
                                        Button2, Button7, QStringLiteral("พิมพ์ A9 EAN13"),
                                        QStringLiteral("พิมพ์ A9 Code128")),
                         QStringLiteral("พิมพ์ขนาด A9 "));
    PageControl1->addTab(buildPrintPage(TitleA10, QStringLiteral("ป้ายสติกเกอร์อเนกประสงค์ ขนาด A10"), TicksA10, 8, Button3,
                                        Button4, QStringLiteral("พิมพ์ A10 EAN13"), QStringLiteral("พิมพ์ A10 Code128")),
                         QStringLiteral("พิมพ์ขนาด A10"));
    PageControl1->widget(0)->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->widget(1)->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->widget(2)->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->widget(3)->setObjectName(QStringLiteral("TabSheet4"));
    row->addWidget(PageControl1, 1);
    row->addWidget(buildOptions());

    // The table copies the button pointers, so it must stand after the three buildPrintPage calls
    // that create the buttons.
    const std::pair<QPushButton *, const char *> names[] = {{Button1, "Button1"}, {Button6, "Button6"},
                                                            {Button2, "Button2"}, {Button7, "Button7"},
                                                            {Button3, "Button3"}, {Button4, "Button4"}};
    for (const auto &[button, name] : names) {
        button->setObjectName(QLatin1String(name));
        Widgets::fitToCaption(button);
    }
    connect(Button1, &QPushButton::clicked, this, &Tprint_barcode::Button1Click);
    connect(Button6, &QPushButton::clicked, this, &Tprint_barcode::Button6Click);
    connect(Button2, &QPushButton::clicked, this, &Tprint_barcode::Button2Click);
    connect(Button7, &QPushButton::clicked, this, &Tprint_barcode::Button7Click);
    connect(Button3, &QPushButton::clicked, this, &Tprint_barcode::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tprint_barcode::Button4Click);
}

// Builds the search list on the left and the details of the chosen product on the right. Edit5,
// Edit1 and Image3 get this window as event filter, which is how their keys, focus changes and
// clicks reach eventFilter.
QWidget *Tprint_barcode::buildProductPage()
{
    auto *page = new QWidget;
    auto *cols = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    cols->addLayout(left, 3);
    RadioGroup6 = new RadioGroup(QStringLiteral("  ค้นหาโดย  "), {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, 0, page);
    RadioGroup6->setObjectName(QStringLiteral("RadioGroup6"));
    // The choice is made before the signal is connected, so RadioGroup6Click cannot run while the
    // grid and search box it uses do not exist yet.
    RadioGroup6->setItemIndex(1);
    connect(RadioGroup6, &RadioGroup::clicked, this, &Tprint_barcode::RadioGroup6Click);
    left->addWidget(RadioGroup6);
    auto *search = new QHBoxLayout;
    LabelSearch = Widgets::label(page, QStringLiteral("LabelSearch"), QStringLiteral("ต้องการค้นหา"));
    Edit5 = Widgets::lineEdit(page, QStringLiteral("Edit5"));
    Edit5->installEventFilter(this);
    search->addWidget(LabelSearch);
    search->addWidget(Edit5, 1);
    left->addLayout(search);
    DBGrid1 = new QTableWidget(0, 2, page);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->verticalHeader()->setDefaultSectionSize(22);
    DBGrid1->setColumnWidth(0, 130);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DBGrid1CellClick(row); });
    left->addWidget(DBGrid1, 1);

    auto *right = new QGridLayout;
    cols->addLayout(right, 2);
    int r = 0;
    LabelCode = Widgets::label(page, QStringLiteral("LabelCode"), QStringLiteral("รหัสสินค้า"));
    Edit1 = Widgets::lineEdit(page, QStringLiteral("Edit1"));
    // Read-only blocks typing, but the box can still take the focus and receive keys, so the Enter
    // and focus-out handling in eventFilter works for it.
    Edit1->setReadOnly(true);
    Edit1->installEventFilter(this);
    right->addWidget(LabelCode, r, 0);
    right->addWidget(Edit1, r++, 1);
    LabelName = Widgets::label(page, QStringLiteral("LabelName"), QStringLiteral("ชื่อสินค้า"));
    Edit2 = Widgets::lineEdit(page, QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    right->addWidget(LabelName, r, 0);
    right->addWidget(Edit2, r++, 1);
    LabelPriceCaption = Widgets::label(page, QStringLiteral("LabelPrice"), QStringLiteral("ราคา"));
    Edit3 = Widgets::lineEdit(page, QStringLiteral("Edit3"));
    Edit3->setReadOnly(true);
    right->addWidget(LabelPriceCaption, r, 0);
    right->addWidget(Edit3, r++, 1);
    LabelEan13 = Widgets::label(page, QStringLiteral("LabelEan13"), QStringLiteral("Ean13"));
    Ean13 = new BarcodePreview(barcode::Symbology::Ean13, page);
    Ean13->setObjectName(QStringLiteral("Ean13"));
    right->addWidget(LabelEan13, r, 0);
    right->addWidget(Ean13, r++, 1);
    LabelCode128 = Widgets::label(page, QStringLiteral("LabelCode128"), QStringLiteral("Code128"));
    Code128 = new BarcodePreview(barcode::Symbology::Code128, page);
    Code128->setObjectName(QStringLiteral("Code128"));
    right->addWidget(LabelCode128, r, 0);
    right->addWidget(Code128, r++, 1);
    Image3 = new QLabel(page);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setMinimumSize(120, 90);
    Image3->setMaximumHeight(200);
    // Stretches the picture to the size of the label, whatever the size of the file, within the
    // height limit above.
    Image3->setScaledContents(true);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->installEventFilter(this);
    right->addWidget(Image3, r++, 0, 1, 2);
    // r has moved past the last used row, so this empty row takes the spare height and keeps the
    // fields together at the top.
    right->setRowStretch(r, 1);
    return page;
}

// Builds one sheet page and returns its title, tick boxes and two buttons through the references.
// rows is the number of sticker rows at three to a row: 10 gives 30 boxes and 8 gives 24. The
// clicks are connected by buildUi, because each page needs different slots.
QWidget *Tprint_barcode::buildPrintPage(QLabel *&title, const QString &titleText, QList<QCheckBox *> &ticks, int rows,
                                        QPushButton *&ean, QPushButton *&code128, const QString &eanCaption,
                                        const QString &codeCaption)
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    title = new QLabel(titleText, page);
    title->setObjectName(QStringLiteral("PageTitle"));
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    title->setFont(f);
    v->addWidget(title);
    auto *captionLabel = new QLabel(QStringLiteral("กำหนดตำแหน่งที่พิมพ์"), page);
    captionLabel->setObjectName(QStringLiteral("GridCaption"));
    GridCaptions << captionLabel;
    v->addWidget(captionLabel);
    // The ticks stand in a grey grid of three columns, each in the cell of its sticker.
    auto *grid = new QFrame(page);
    grid->setObjectName(QStringLiteral("PositionGrid"));
    // The #PositionGrid selector limits the grey to the frame itself; with the grid spacing of 2
    // it shows as lines between the lighter boxes.
    grid->setStyleSheet(QStringLiteral("#PositionGrid { background: #c0c0c0; } QCheckBox { background: #e8e8e8; "
                                       "padding: 1px 8px; }"));
    auto *g = new QGridLayout(grid);
    g->setSpacing(2);
    g->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < rows * 3; ++i) {
        auto *t = new QCheckBox(QString::number(i + 1), grid);
        t->setObjectName(QStringLiteral("Tick%1").arg(i + 1));
        // Fills row by row: i = 7 is captioned 8 and lands in row 2, column 1, counted from 0.
        // Appending in this same order keeps the list index equal to the caption minus one.
        g->addWidget(t, i / 3, i % 3);
        ticks << t;
    }
    v->addWidget(grid);
    auto *buttons = new QHBoxLayout;
    ean = new QPushButton(eanCaption, page);
    code128 = new QPushButton(codeCaption, page);
    buttons->addWidget(ean);
    buttons->addWidget(code128);
    buttons->addStretch(1);
    v->addLayout(buttons);
    v->addStretch(1);
    return page;
}

// Builds the options beside the tabs, so one setting applies to all three sheet pages. PrintSheet
// reads them at the moment of printing, which is why no signals are connected here.
QWidget *Tprint_barcode::buildOptions()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("OptionsPanel"));
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    RadioGroup1 = new RadioGroup(QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"),
                                 {QStringLiteral("ไม่กำหนด"), QStringLiteral("กำหนด")}, 0, panel);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup2 =
        new RadioGroup(QStringLiteral("  พิมพ์เส้น  "), {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, 0, panel);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup3 =
        new RadioGroup(QStringLiteral("  พิมพ์ชื่อสินค้า/ราคา"), {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, 0, panel);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup4 =
        new RadioGroup(QStringLiteral("  ตำแหน่งพิมพ์  "),
                       {QStringLiteral("ชิดซ้าย"), QStringLiteral("ตรงกลาง"), QStringLiteral("ชิดขวา")}, 0, panel);
    RadioGroup4->setObjectName(QStringLiteral("RadioGroup4"));
    RadioGroup1->setItemIndex(0);
    RadioGroup2->setItemIndex(0);
    RadioGroup3->setItemIndex(0);
    // Index 1 is the middle of the three positions.
    RadioGroup4->setItemIndex(1);
    for (RadioGroup *g : {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4})
        v->addWidget(g);
    auto *box = new QGroupBox(QStringLiteral("  การตั้งค่าเครื่องพิมพ์  "), panel);
    box->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1 = box;
    auto *g = new QGridLayout(box);
    LabelTop = Widgets::label(box, QStringLiteral("LabelTop"), QStringLiteral("ระยะกั้นบน (Top)"));
    LabelLeft = Widgets::label(box, QStringLiteral("LabelLeft"), QStringLiteral("ระยะกั้นซ้าย (Left)"));
    Edit6 = Widgets::lineEdit(box, QStringLiteral("Edit6"), 3);
    Edit7 = Widgets::lineEdit(box, QStringLiteral("Edit7"), 3);
    for (QLineEdit *e : {Edit6, Edit7})
        e->setMaximumWidth(60);
    // The margins are kept as text and handed to the sticker job in that form by PrintSheet.
    Edit6->setText(QStringLiteral("2"));
    Edit7->setText(QStringLiteral("6"));
    g->addWidget(LabelTop, 0, 0);
    g->addWidget(Edit6, 0, 1);
    g->addWidget(LabelLeft, 1, 0);
    g->addWidget(Edit7, 1, 1);
    v->addWidget(box);
    v->addStretch(1);
    return panel;
}

// Asks for the size at which the content fits without scrolling, plus 4 pixels each way, but not
// more than the screen allows. The limits work separately for width and height: with 1366 by 768
// available the room is 1326 by 648, so content wanting 1000 by 800 gives 1000 by 648 and scrolls
// downwards.
QSize Tprint_barcode::sizeHint() const
{
    QSize want = ScrollBox1->widget()->sizeHint() + QSize(4, 4);
    if (const QScreen *screen = this->screen()) {
        // Leave room for the main window's menu and the sub-window's frame.
        const QSize room = screen->availableGeometry().size() - QSize(40, 120);
        want = want.boundedTo(room);
    }
    return want;
}

// Showing and activation both lead to FormActivate, and its flag lets just the first of them do
// the work.
void Tprint_barcode::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void Tprint_barcode::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Gives plain widgets the reactions they lack. Enter in the search box searches, Enter in the code
// box moves on to printing, and releasing a mouse button over the picture opens the help. Those
// events are consumed by returning true.
bool Tprint_barcode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit5 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Edit5KeyPress();
            return true;
        }
    } else if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Edit1KeyPress();
            return true;
        }
    } else if (watched == Edit1 && event->type() == QEvent::FocusOut) {
        // Falls through to the base class on purpose: the box must still receive its own focus-out
        // event to update its state.
        Edit1Exit();
    } else if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
        Image3Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Does the one-time setup at the first showing or activation. The flag is cleared before the work
// starts, so an activation event arriving meanwhile returns at once.
void Tprint_barcode::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    // The help picture is a hint only: without the file the dialog works all the same.
    const QPixmap help(AppFolder + QStringLiteral("pict_help.jpg"));
    if (!help.isNull())
        Image3->setPixmap(help);
    // Has to come before ReloadList, because the English captions also switch the search from name
    // to code, and ReloadList loads according to that choice.
    if (uiLang() != UiLang::Thai)
        ApplyEnglishCaptions();
    PageControl1->setCurrentIndex(0);
    // Every sticker position starts ticked, so an untouched page prints on the whole sheet.
    for (const QList<QCheckBox *> *ticks : {&TicksA4, &TicksA9, &TicksA10})
        for (QCheckBox *t : *ticks)
            t->setChecked(true);
    ReloadList();
    TakeRow(0);
    Edit5->setFocus();
}

// Replaces the Thai captions. Each setItems call is followed by setItemIndex, so the choices are
// set anew as well: search goes to the product number and the print position to Left. It therefore
// belongs in the start-up, before the user has chosen anything.
void Tprint_barcode::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Print Barcode"));
    PageControl1->setTabText(0, QStringLiteral("Product"));
    PageControl1->setTabText(1, QStringLiteral("Print A4"));
    PageControl1->setTabText(2, QStringLiteral("Print A9"));
    PageControl1->setTabText(3, QStringLiteral("Print A10"));
    RadioGroup6->setTitle(QStringLiteral(" Search By "));
    RadioGroup6->setItems({QStringLiteral("Product No"), QStringLiteral("Product Name")});
    RadioGroup6->setItemIndex(0);
    LabelSearch->setText(QStringLiteral("Search for..."));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Product No."), QStringLiteral("Product Name")});
    LabelCode->setText(QStringLiteral("Product No"));
    LabelName->setText(QStringLiteral("Product Name"));
    RadioGroup1->setTitle(QStringLiteral(" Automatic set digit #13 "));
    RadioGroup1->setItems({QStringLiteral("No"), QStringLiteral("Yes")});
    RadioGroup1->setItemIndex(0);
    RadioGroup2->setTitle(QStringLiteral(" Print Line "));
    RadioGroup2->setItems({QStringLiteral("No"), QStringLiteral("Yes")});
    RadioGroup2->setItemIndex(0);
    RadioGroup3->setTitle(QStringLiteral(" Print Name "));
    RadioGroup3->setItems({QStringLiteral("No"), QStringLiteral("Yes")});
    RadioGroup3->setItemIndex(0);
    RadioGroup4->setTitle(QStringLiteral(" Position Print "));
    RadioGroup4->setItems({QStringLiteral("Left"), QStringLiteral("Middle"), QStringLiteral("Right")});
    RadioGroup4->setItemIndex(0);
    // GroupBox1 is not declared with a type that has setTitle, but buildOptions stored a QGroupBox
    // in it, which makes the cast valid. Changing the widget there means changing this line.
    static_cast<QGroupBox *>(GroupBox1)->setTitle(QStringLiteral(" Set Printing"));
    LabelTop->setText(QStringLiteral("Top Margin"));
    LabelLeft->setText(QStringLiteral(" Left Margin"));
    TitleA4->setText(QStringLiteral("STICKER A4"));
    TitleA9->setText(QStringLiteral("STICKER A9"));
    TitleA10->setText(QStringLiteral("STICKER A10"));
    for (QLabel *c : GridCaptions)
        c->setText(QStringLiteral("Choose Label to print"));
    for (QPushButton *b : {Button1, Button2, Button3})
        b->setText(QStringLiteral("Code EAN 13"));
    for (QPushButton *b : {Button6, Button7, Button4})
        b->setText(QStringLiteral("Code 128"));
    // The widths were fitted to the Thai captions in buildUi, so they are fitted again to the new
    // text.
    for (QPushButton *b : {Button1, Button2, Button3, Button6, Button7, Button4})
        Widgets::fitToCaption(b);
}

// Loading and searching both ask here, so the list and the lookups in it follow the same key.
bool Tprint_barcode::byName() const
{
    return RadioGroup6->itemIndex() == 1;
}

// Loads the products for the current search choice and rebuilds the grid in the same order, so a
// grid row is also an index into rows().
void Tprint_barcode::ReloadList()
{
    m_products->load(byName());
    const QList<StickerProduct> &rows = m_products->rows();
    DBGrid1->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        DBGrid1->setItem(i, 0, new QTableWidgetItem(rows[i].code));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(rows[i].name));
    }
    // The old number may now mean a different product, so the selection is dropped. Callers follow
    // with TakeRow to choose one again.
    m_current = -1;
}

// Makes a row current, selects it and scrolls it into view. A row outside the list leaves
// m_current as it was, but the fields are still refreshed: after ReloadList on an empty list,
// TakeRow(0) keeps -1 and so blanks them.
void Tprint_barcode::TakeRow(int row)
{
    if (row >= 0 && row < m_products->rows().size()) {
        m_current = row;
        DBGrid1->selectRow(row);
        DBGrid1->scrollToItem(DBGrid1->item(row, 0));
    }
    TakeProduct();
}

// Copies the current product into the fields and previews, or blanks them through a default
// StickerProduct when there is none.
void Tprint_barcode::TakeProduct()
{
    const bool have = m_current >= 0 && m_current < m_products->rows().size();
    const StickerProduct p = have ? m_products->rows().at(m_current) : StickerProduct{};
    Edit1->setText(p.code);
    Edit2->setText(p.name);
    Edit3->setText(p.price);
    Ean13->setValue(p.code);
    Code128->setValue(p.code);
    // A code set by the program causes no focus event, so the automatic 13th digit has to be
    // applied by a direct call. It comes last because it corrects the field and previews filled
    // above.
    Edit1Exit();
}

void Tprint_barcode::RadioGroup6Click()
{
    ReloadList();
    TakeRow(0);
    Edit5->setFocus();
}

// Goes to the first entry that findPrefix reports for the typed text. A negative answer means no
// match, and then the current row is simply shown again.
void Tprint_barcode::Edit5KeyPress()
{
    const int row = m_products->findPrefix(Edit5->text(), byName());
    TakeRow(row >= 0 ? row : m_current);
}

// Puts the clicked product's key into the search box and takes the first row with an equal key. If
// rows 5 and 7 carry the same name and the search is by name, a click on row 7 selects row 5. The
// clicked row is used when no equal key is found.
void Tprint_barcode::DBGrid1CellClick(int row)
{
    if (row < 0 || row >= m_products->rows().size())
        return;
    const StickerProduct &p = m_products->rows().at(row);
    Edit5->setText(byName() ? p.name : p.code);
    const int first = m_products->findEqual(Edit5->text(), byName());
    TakeRow(first >= 0 ? first : row);
}

// Runs when the code box loses focus and at the end of TakeProduct. With the option off, index 0,
// the code stays exactly as loaded.
void Tprint_barcode::Edit1Exit()
{
    // The automatic 13th digit shows the corrected code in the field: what the field shows prints.
    if (RadioGroup1->itemIndex() != 1)
        return;
    const QString fixed = LabelCodes::normalisedEan13(Edit1->text());
    // An already correct code skips the updates. Otherwise the field and both previews change
    // together, so the Code 128 preview shows the corrected code too.
    if (fixed != Edit1->text()) {
        Edit1->setText(fixed);
        Ean13->setValue(fixed);
        Code128->setValue(fixed);
    }
}

// Enter on the code leads to the A4 page with its EAN-13 button focused, ready for the next key
// press. The page is switched first, because a button on a hidden tab cannot take the focus at
// once.
void Tprint_barcode::Edit1KeyPress()
{
    PageControl1->setCurrentIndex(1);
    Button1->setFocus();
}

// Collects what the fields and options hold now and passes it to the sticker job. The code is
// taken from Edit1, so a corrected 13th digit reaches the print.
void Tprint_barcode::PrintSheet(StickerButton button, const QList<QCheckBox *> &ticks)
{
    StickerJobInput in;
    in.code = Edit1->text();
    in.name = Edit2->text();
    in.price = Edit3->text();
    in.topMargin = Edit6->text();
    in.leftMargin = Edit7->text();
    // Options travel as indexes: 0 is no and 1 is yes for the lines and for the name with price,
    // while the position runs from 0 for left to 2 for right. Reordering the choices in a group
    // would change their meaning here.
    in.showLines = RadioGroup2->itemIndex();
    in.showNamePrice = RadioGroup3->itemIndex();
    in.alignment = RadioGroup4->itemIndex();
    in.ticks = ticked(ticks);
    // Filling comes before opening, because open receives only the kind of sheet and none of the
    // input. When fill answers false, no sheet is opened.
    if (!StickerJob::fill(button, in))
        return;
    LabelSheets::open(StickerJob::sheetOf(button), {}, this);
}

// Each button slot pairs a sticker kind with the ticks of its own page, and the two must match,
// since the tick lists differ in length. The button numbers do not follow the pages: 1 and 6 are
// A4, 2 and 7 are A9, 3 and 4 are A10.
void Tprint_barcode::Button1Click()
{
    PrintSheet(StickerButton::A4Ean13, TicksA4);
}

void Tprint_barcode::Button6Click()
{
    PrintSheet(StickerButton::A4Code128, TicksA4);
}

void Tprint_barcode::Button2Click()
{
    PrintSheet(StickerButton::A9Ean13, TicksA9);
}

void Tprint_barcode::Button7Click()
{
    PrintSheet(StickerButton::A9Code128, TicksA9);
}

void Tprint_barcode::Button3Click()
{
    PrintSheet(StickerButton::A10Ean13, TicksA10);
}

void Tprint_barcode::Button4Click()
{
    PrintSheet(StickerButton::A10Code128, TicksA10);
}

// MAIN is a global pointer that can be null, and then a click on the picture does nothing.
void Tprint_barcode::Image3Click()
{
    if (MAIN)
        MAIN->ShowHelpVideo(QStringLiteral("print_barcode"));
}
