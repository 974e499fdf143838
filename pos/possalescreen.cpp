#include "pos/possalescreen.h"

#include "core/cashdrawer.h"
#include "core/helpfiles.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "pos/poslists.h"
#include "pos/pospictures.h"
#include "pos/posplacement.h"
#include "pos/posslip.h"
#include "pos/postext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// A caption the window changes for English: kept in its member.
QLabel *caption(QLabel *&member, QWidget *parent, const char *name, const QString &text)
{
    return member = Widgets::label(parent, QLatin1String(name), text);
}

QString shown(Money m)
{
    return m.toDisplay(2);
}

// Grid cells drawn from laid-out text kept per cell text: a scan repaints every visible line of
// the bill, and shaping each cell's Thai text again on every scan would cost more than the
// scan's own statements. A text wider than its cell is left to the style, which elides it.
class CellTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText &text = laidOut(opt.text, opt.font);
        if (text.size().width() > textRect.width() || !opt.icon.isNull()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                                : QPalette::Inactive;
        const QColor color =
            opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget); // background and selection
        const QSizeF size = text.size();
        qreal x = textRect.left();
        if (opt.displayAlignment & Qt::AlignRight)
            x = textRect.right() + 1 - size.width();
        else if (opt.displayAlignment & Qt::AlignHCenter)
            x = textRect.left() + (textRect.width() - size.width()) / 2;
        const qreal y = textRect.top() + (textRect.height() - size.height()) / 2;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(color);
        painter->drawStaticText(QPointF(x, y), text);
        painter->restore();
    }

private:
    const QStaticText &laidOut(const QString &text, const QFont &font) const
    {
        if (font != m_font || m_texts.size() > 4000) {
            m_texts.clear();
            m_font = font;
        }
        auto it = m_texts.find(text);
        if (it == m_texts.end()) {
            QStaticText st(text);
            st.setTextFormat(Qt::PlainText);
            st.setPerformanceHint(QStaticText::AggressiveCaching);
            st.prepare(QTransform(), font);
            it = m_texts.insert(text, st);
        }
        return *it;
    }
    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};

// Quantities as plain numbers, prices and amounts as "###,###,##0.00", right-aligned.
class AmountDelegate : public CellTextDelegate
{
public:
    AmountDelegate(bool money, QObject *parent) : CellTextDelegate(parent), m_money(money) {}
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        const Money m = Money::fromVariant(value);
        return m_money ? m.toDisplay(2) : plainNumber(m);
    }
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        CellTextDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    bool m_money;
};

} // namespace

PosSaleScreen::PosSaleScreen(PosScreen screen, QWidget *parent) : QWidget(parent), m_screen(screen)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    buildUi();
    FormCreate();
}

PosSaleScreen::~PosSaleScreen()
{
    delete m_lines;
    delete m_headers;
    delete m_customers;
    m_bill.reset();
    m_database1.close();
}

void PosSaleScreen::buildUi()
{
    const bool simple = m_screen == PosScreen::Simple;
    setStyleSheet(QStringLiteral("PosSaleScreen { background: silver; }"));
    auto *root = new QVBoxLayout(this);

    // top panel: customer, bill number, big total
    auto *panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto *top = new QGridLayout(panel1);
    Edit1 = Widgets::lineEdit(panel1, QStringLiteral("Edit1"), 25);
    Edit1->setPlaceholderText(QStringLiteral("รหัสลูกค้า หรือ เบอร์โทรศัพท์"));
    Edit1->setToolTip(QStringLiteral("รหัสลูกค้า หรือ เบอร์โทรศัพท์"));
    Edit2 = Widgets::lineEdit(panel1, QStringLiteral("Edit2"));
    Edit3 = Widgets::lineEdit(panel1, QStringLiteral("Edit3"));
    Edit8 = Widgets::lineEdit(panel1, QStringLiteral("Edit8"));
    Edit12 = Widgets::lineEdit(panel1, QStringLiteral("Edit12"));
    Button4 = Widgets::button(panel1, QStringLiteral("Button4"), QStringLiteral("F5 &ค้นหา"));
    Button1 = Widgets::button(panel1, QStringLiteral("Button1"), QStringLiteral("&Print พิมพ์"));
    Button14 = Widgets::button(panel1, QStringLiteral("Button14"), QStringLiteral("ESC ลบใบสำคัญ"));
    Button22 = Widgets::button(panel1, QStringLiteral("Button22"), QStringLiteral("สด "));
    Label1 = Widgets::label(panel1, QStringLiteral("Label1"), QStringLiteral("0.00"));
    QFont big = Label1->font();
    big.setPixelSize(simple ? 48 : 80);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label23 = Widgets::label(panel1, QStringLiteral("Label23"), QString());
    Label17 = Widgets::label(panel1, QStringLiteral("Label17"), QStringLiteral("# 0"));
    top->addWidget(caption(m_customerNoCaption, panel1, "Label5", QStringLiteral("รหัสลูกค้า")), 0, 0);
    top->addWidget(Edit1, 0, 1);
    top->addWidget(Button4, 0, 2);
    top->addWidget(Button22, 0, 3);
    top->addWidget(caption(m_customerNameCaption, panel1, "Label3", QStringLiteral("ชื่อลูกค้า")), 1, 0);
    top->addWidget(Edit2, 1, 1, 1, 3);
    top->addWidget(Edit12, 2, 1, 1, 3);
    top->addWidget(caption(m_addressCaption, panel1, "Label4", QStringLiteral("ที่อยู่")), 3, 0);
    top->addWidget(Edit3, 3, 1, 1, 3);
    top->addWidget(Edit8, 4, 1, 1, 3);
    top->addWidget(Button1, 5, 1);
    top->addWidget(Button14, 5, 2);
    Image21 = Widgets::label(panel1, QStringLiteral("Image21"), QString());
    Image21->setScaledContents(true);
    Image21->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the total sizes the cell
    Image500 = new ClickablePicture(panel1);
    Image500->setObjectName(QStringLiteral("Image500"));
    Image500->setAlignment(Qt::AlignCenter);
    Image500->setFixedSize(48, 48);
    Image500->setCursor(Qt::PointingHandCursor);
    Image500->setToolTip(QStringLiteral("วิดีโอแนะนำการใช้งาน"));
    top->addWidget(Label23, 0, 4);
    top->addWidget(Label17, 1, 4);
    top->addWidget(Image21, 2, 4, 4, 1);
    top->addWidget(Label1, 2, 4, 4, 1); // over the background picture
    top->addWidget(Image500, 0, 5, 2, 1, Qt::AlignRight | Qt::AlignTop);
    top->setColumnStretch(4, 1);
    root->addWidget(panel1);

    // entry panel: product, quantity, line discount, detail, salesperson
    auto *panel4 = new QWidget(this);
    panel4->setObjectName(QStringLiteral("Panel4"));
    auto *entry = new QHBoxLayout(panel4);
    Edit4 = Widgets::lineEdit(panel4, QStringLiteral("Edit4"), 13);
    Edit5 = Widgets::lineEdit(panel4, QStringLiteral("Edit5"));
    Edit7 = Widgets::lineEdit(panel4, QStringLiteral("Edit7"));
    Edit13 = Widgets::lineEdit(panel4, QStringLiteral("Edit13"), 20);
    Edit9 = Widgets::lineEdit(panel4, QStringLiteral("Edit9"));
    entry->addWidget(caption(m_productNoCaption, panel4, "Label20", QStringLiteral("รหัสสินค้า")));
    entry->addWidget(Edit4, 3);
    entry->addWidget(caption(m_quantityCaption, panel4, "Label6", QStringLiteral("F9, * จำนวน")));
    entry->addWidget(Edit5, 1);
    entry->addWidget(caption(m_discountCaption, panel4, "Label40", QStringLiteral("F11, - ส่วนลด %")));
    entry->addWidget(Edit7, 1);
    entry->addWidget(caption(m_secondDescriptionCaption, panel4, "Label13", QStringLiteral("รายละเอียด (sn2)")));
    entry->addWidget(Edit13, 2);
    entry->addWidget(caption(m_staffCaption, panel4, "Label12", QStringLiteral("พนักงาน")));
    entry->addWidget(Edit9, 2);
    root->addWidget(panel4);
    {
        auto *panel9 = new QWidget(this);
        panel9->setObjectName(QStringLiteral("Panel9"));
        auto *row = new QHBoxLayout(panel9);
        row->setContentsMargins(0, 0, 0, 0);
        buildBillChanges(panel9, row);
        root->addWidget(panel9);
    }

    // pages without tabs: main (lines), cash, print (reprint list)
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    pageMain = new QWidget;
    pageMain->setObjectName(QStringLiteral("main"));
    auto *mainLayout = new QVBoxLayout(pageMain);
    DBGrid1 = new QTableView(pageMain);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    m_lines = new QStandardItemModel(0, 7);
    DBGrid1->setModel(m_lines);
    {
        // Fixed widths, set once from what a column holds at most (a 13-digit code, amounts up
        // to 999,999.00, the longer of its Thai and English titles): measuring every row of a long
        // bill would slow the scanner. The name takes all the width left.
        const QFontMetrics fm(DBGrid1->font());
        const QFontMetrics header(DBGrid1->horizontalHeader()->font());
        const char *widest[][3] = {{"8851234000012", "รหัสสินค้า", "Product No"},
                                   {"", "", ""},
                                   {"9,999", "จำนวน", "Qty"},
                                   {"", "หน่วยนับ", "Unit"},
                                   {"99,999.00", "ราคา", "Unit Price"},
                                   {"100", "ลด%", "Disc %"},
                                   {"999,999.00", "เป็นเงิน", "Total"}};
        QHeaderView *h = DBGrid1->horizontalHeader();
        for (int i = 0; i < 7; ++i) {
            if (i == 1) {
                h->setSectionResizeMode(i, QHeaderView::Stretch);
                continue;
            }
            int width = fm.horizontalAdvance(QString::fromUtf8(widest[i][0]));
            for (int t = 1; t < 3; ++t)
                width = std::max(width, header.horizontalAdvance(QString::fromUtf8(widest[i][t])));
            if (i == 3)
                width = std::max(width, fm.horizontalAdvance(QStringLiteral("กิโลกรัม")));
            h->resizeSection(i, width + 16);
            h->setSectionResizeMode(i, QHeaderView::Interactive);
        }
    }
    DBGrid1->setItemDelegate(new CellTextDelegate(DBGrid1));
    DBGrid1->setItemDelegateForColumn(2, new AmountDelegate(false, DBGrid1));
    DBGrid1->setItemDelegateForColumn(4, new AmountDelegate(true, DBGrid1));
    DBGrid1->setItemDelegateForColumn(5, new AmountDelegate(false, DBGrid1));
    DBGrid1->setItemDelegateForColumn(6, new AmountDelegate(true, DBGrid1));
    DBGrid1->verticalHeader()->setDefaultSectionSize(28);
    mainLayout->addWidget(DBGrid1);
    auto *mainButtons = new QHBoxLayout;
    Button10 = Widgets::button(pageMain, QStringLiteral("Button10"), QStringLiteral("F12  &จบการขาย"));
    // The line up / down arrows under the grid, for a screen worked by touch.
    Image23 = new QToolButton(pageMain);
    Image23->setObjectName(QStringLiteral("Image23"));
    Image23->setArrowType(Qt::UpArrow);
    Image24 = new QToolButton(pageMain);
    Image24->setObjectName(QStringLiteral("Image24"));
    Image24->setArrowType(Qt::DownArrow);
    for (QToolButton *arrow : {Image23, Image24}) {
        arrow->setFixedSize(48, 36);
        arrow->setFocusPolicy(Qt::NoFocus);
        mainButtons->addWidget(arrow);
    }
    connect(Image23, &QToolButton::clicked, this, [this] { moveLine(-1); });
    connect(Image24, &QToolButton::clicked, this, [this] { moveLine(1); });
    mainButtons->addStretch();
    mainButtons->addWidget(Button10);
    mainLayout->addLayout(mainButtons);
    PageControl1->addWidget(pageMain);

    pageCash = new QWidget;
    pageCash->setObjectName(QStringLiteral("cash"));
    auto *cash = new QGridLayout(pageCash);
    cash->addWidget(caption(m_cashTitleCaption, pageCash, "Label26", QStringLiteral("รับเงิน - ทอนเงิน")), 0, 0, 1, 2);
    cash->addWidget(caption(m_cashTotalCaption, pageCash, "Label35", QStringLiteral("รวมเงิน")), 1, 0);
    Label30 = Widgets::label(pageCash, QStringLiteral("Label30"), QStringLiteral("0.00"));
    cash->addWidget(Label30, 1, 1);
    cash->addWidget(caption(m_cashReceivedCaption, pageCash, "Label32", QStringLiteral("รับเงิน")), 2, 0);
    Edit6 = Widgets::lineEdit(pageCash, QStringLiteral("Edit6"));
    cash->addWidget(Edit6, 2, 1);
    cash->addWidget(caption(m_changeCaption, pageCash, "Label34", QStringLiteral("เงินทอน")), 3, 0);
    Label33 = Widgets::label(pageCash, QStringLiteral("Label33"), QString());
    cash->addWidget(Label33, 3, 1);
    QFont cashFont = Label30->font();
    cashFont.setPixelSize(32);
    for (QWidget *w : {static_cast<QWidget *>(Label30), static_cast<QWidget *>(Edit6), static_cast<QWidget *>(Label33)})
        w->setFont(cashFont);
    auto *notes = new QGridLayout;
    const char *noteNames[] = {"Image25", "Image26", "Image27", "Image28", "Image29", "Image30",
                               "Image31", "Image32", "Image33", "Image34", "Image36"};
    const char *noteFiles[] = {"1000.jpg", "500.jpg", "100.jpg", "50.jpg", "20.jpg", "10.jpg",
                               "5.jpg",    "2.jpg",   "1.jpg",   "05.jpg", "025.jpg"};
    for (int i = 0; i < PosCash::noteValues().size(); ++i) {
        const Money value = PosCash::noteValues()[i];
        auto *key = new QToolButton(pageCash);
        key->setObjectName(QLatin1String(noteNames[i]));
        key->setText(PosCash::noteValueText(value));
        key->setProperty("picture", QLatin1String(noteFiles[i]));
        key->setMinimumSize(80, 50);
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QToolButton::clicked, this, [this, value]() { addNote(value); });
        notes->addWidget(key, i / 6, i % 6);
        noteKeys << key;
    }
    cash->addLayout(notes, 4, 0, 1, 3);
    Button20 = Widgets::button(pageCash, QStringLiteral("Button20"), QStringLiteral("ตกลง"));
    Button21 = Widgets::button(pageCash, QStringLiteral("Button21"), QStringLiteral("ลบ"));
    Button11 = Widgets::button(pageCash, QStringLiteral("Button11"), QStringLiteral("<--- กลับ"));
    Button12 = Widgets::button(pageCash, QStringLiteral("Button12"), QStringLiteral("   ขอบคุณทุกท่านที่ใช้บริการ"));
    auto *cashButtons = new QHBoxLayout;
    for (QPushButton *b : {Button20, Button21, Button11, Button12})
        cashButtons->addWidget(b);
    cash->addLayout(cashButtons, 5, 0, 1, 3);
    PageControl1->addWidget(pageCash);

    pagePrint = new QWidget;
    pagePrint->setObjectName(QStringLiteral("print"));
    auto *print = new QVBoxLayout(pagePrint);
    print->addWidget(caption(m_reprintHintCaption, pagePrint, "Label7",
                             QStringLiteral("ในกรณีที่ขณะพิมพ์ใบสำคัญแล้วเกิดปัญหา เช่นไฟดับ กระดาษติดขัด หรือเครื่องพิมพ์มีปัญหา  ")));
    print->addWidget(
        caption(m_reprintSearchCaption, pagePrint, "Label28", QStringLiteral("สามารถค้นใบสำคัญที่ต้องการ แล้วสั่งพิมพ์ได้ที่นี่")));
    DBGrid2 = new QTableView(pagePrint);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    m_headers = new QSqlQueryModel;
    DBGrid2->setModel(m_headers);
    DBGrid2->setItemDelegateForColumn(5, new AmountDelegate(true, DBGrid2));
    DBGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    print->addWidget(DBGrid2);
    Button2 = Widgets::button(pagePrint, QStringLiteral("Button2"), QStringLiteral("พิมพ์ ใบสำคัญนี้"));
    Button3 = Widgets::button(pagePrint, QStringLiteral("Button3"), QStringLiteral("ปิด หน้านี้"));
    auto *printButtons = new QHBoxLayout;
    printButtons->addWidget(Button2);
    printButtons->addWidget(Button3);
    print->addLayout(printButtons);
    PageControl1->addWidget(pagePrint);

    pageFindCust = new QWidget;
    pageFindCust->setObjectName(QStringLiteral("find_cust"));
    auto *find = new QVBoxLayout(pageFindCust);
    auto *radios = new QHBoxLayout;
    radios->addWidget(Widgets::label(pageFindCust, QStringLiteral("RadioGroup2"), QStringLiteral("  ค้นหาโดย  ")));
    const char *radioTexts[] = {"รหัสลูกค้า", "ชื่อลูกค้า", "เบอร์โทร"};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(radioTexts[i]), pageFindCust);
        r->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
        connect(r, &QRadioButton::clicked, this, &PosSaleScreen::RadioGroup2Click);
        radios->addWidget(r);
        RadioGroup2 << r;
    }
    RadioGroup2[1]->setChecked(true); // by name
    radios->addStretch();
    find->addLayout(radios);
    find->addWidget(Widgets::label(pageFindCust, QStringLiteral("Label2"), QStringLiteral("ข้อมูลที่ต้องการค้นหา")));
    Edit10 = Widgets::lineEdit(pageFindCust, QStringLiteral("Edit10"));
    find->addWidget(Edit10);
    DBGrid3 = new QTableView(pageFindCust);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    m_customers = new QSqlQueryModel;
    DBGrid3->setModel(m_customers);
    DBGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    find->addWidget(DBGrid3);
    Button9 = Widgets::button(pageFindCust, QStringLiteral("Button9"), QStringLiteral("กลับ / ใช้งาน"));
    Button17 = Widgets::button(pageFindCust, QStringLiteral("Button17"), QStringLiteral("ESC ยกเลิก"));
    auto *findButtons = new QHBoxLayout;
    findButtons->addWidget(Button9);
    findButtons->addWidget(Button17);
    find->addLayout(findButtons);
    PageControl1->addWidget(pageFindCust);
    root->addWidget(PageControl1, 1);

    // totals bar
    auto *panel8 = new QWidget(this);
    panel8->setObjectName(QStringLiteral("Panel8"));
    auto *bar = new QHBoxLayout(panel8);
    Label39 = Widgets::label(panel8, QStringLiteral("Label39"), QString());
    Label37 = Widgets::label(panel8, QStringLiteral("Label37"), QString());
    Label14 = Widgets::label(panel8, QStringLiteral("Label14"), QStringLiteral("0.00"));
    Label11 = Widgets::label(panel8, QStringLiteral("Label11"), QStringLiteral("0.00"));
    Label15 = Widgets::label(panel8, QStringLiteral("Label15"), QStringLiteral("0.00"));
    bar->addWidget(caption(m_creditCaption, panel8, "Label38", QStringLiteral("เครดิต")));
    bar->addWidget(Label39);
    bar->addWidget(caption(m_dueDateCaption, panel8, "Label36", QStringLiteral("วันครบชำระ")));
    bar->addWidget(Label37);
    bar->addWidget(caption(m_vatCaption, panel8, "Label8", QStringLiteral("ภาษี")));
    bar->addWidget(Label14);
    bar->addWidget(caption(m_cashDiscountCaption, panel8, "Label24", QStringLiteral("ลดเงินสด (บาท)")));
    bar->addWidget(Label11);
    bar->addWidget(caption(m_grandTotalCaption, panel8, "Label16", QStringLiteral("รวมเงิน")));
    bar->addWidget(Label15);
    root->addWidget(panel8);

    if (simple) {
        QFont f = font();
        f.setPointSize(f.pointSize() + 4);
        Edit1->setFont(f);
        Edit4->setFont(f);
        Edit2->setFont(f);
        Edit3->hide();
        Edit8->hide();
        Edit12->hide();
        Edit7->hide();
        Edit13->hide();
        for (QLabel *w : {m_addressCaption, m_discountCaption, m_secondDescriptionCaption})
            w->hide();
        // The salesperson of the bill on the row the address takes on the detailed screen.
        entry->removeWidget(m_staffCaption);
        entry->removeWidget(Edit9);
        top->addWidget(m_staffCaption, 3, 0);
        top->addWidget(Edit9, 3, 1, 1, 3);
        Edit9->setFont(f);
        Edit9->setFocusPolicy(Qt::NoFocus);
    } else {
        Button22->hide();
    }

    connect(Edit1, &QLineEdit::returnPressed, this, &PosSaleScreen::Edit1KeyPress);
    connect(Edit4, &QLineEdit::returnPressed, this, &PosSaleScreen::Edit4KeyPress);
    connect(Edit5, &QLineEdit::returnPressed, this, &PosSaleScreen::Edit5KeyPress);
    connect(Edit7, &QLineEdit::returnPressed, this, &PosSaleScreen::Edit7KeyPress);
    connect(Edit5, &QLineEdit::editingFinished, this, [this]() {
        Edit5->setReadOnly(true);
        Edit7->setReadOnly(true);
    });
    connect(Edit7, &QLineEdit::editingFinished, this, [this]() { Edit7->setReadOnly(true); });
    connect(Edit6, &QLineEdit::returnPressed, this, [this]() {
        if (!Edit6->text().isEmpty())
            Button20Click();
    });
    connect(Button22, &QPushButton::clicked, this, &PosSaleScreen::Button22Click);
    connect(Image500, &ClickablePicture::clicked, this, &PosSaleScreen::Image500Click);
    connect(Button10, &QPushButton::clicked, this, &PosSaleScreen::EndSale);
    connect(Button20, &QPushButton::clicked, this, &PosSaleScreen::Button20Click);
    connect(Button21, &QPushButton::clicked, this, &PosSaleScreen::Button21Click);
    connect(Button11, &QPushButton::clicked, this, &PosSaleScreen::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &PosSaleScreen::Button12Click);
    connect(Button1, &QPushButton::clicked, this, &PosSaleScreen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &PosSaleScreen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &PosSaleScreen::Button3Click);
    connect(Button14, &QPushButton::clicked, this, &PosSaleScreen::Button14Click);
    connect(Button4, &QPushButton::clicked, this, &PosSaleScreen::ShowCustomerList);
    connect(Button9, &QPushButton::clicked, this, &PosSaleScreen::Button9Click);
    connect(Button17, &QPushButton::clicked, this, &PosSaleScreen::Button17Click);
    connect(Edit10, &QLineEdit::textEdited, this, &PosSaleScreen::Edit10Change);
    connect(Edit10, &QLineEdit::returnPressed, this, [this]() {
        const QModelIndex i = DBGrid3->currentIndex();
        if (i.isValid())
            Edit10->setText(m_customers->record(i.row())
                                .value(RadioGroup2[0]->isChecked()   ? 0
                                       : RadioGroup2[1]->isChecked() ? 1
                                                                     : 2)
                                .toString());
        DBGrid3->setFocus();
    });
    connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &i) {
        const QSqlRecord rec = m_headers->record(i.row());
        Label37->setText(rec.value(QStringLiteral("due_date")).toString());
        Label39->setText(rec.value(QStringLiteral("cust_cre")).toString());
    });

    buildEntryUi();
    connect(PageControl1, &QStackedWidget::currentChanged, this, [this] { lockBillForCash(cashPageShown()); });

    // The form sees the keys first: function keys act wherever the focus is.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    resize(1010, 715);
}

QString PosSaleScreen::noteFile(const QString &base) const
{
    // A fixed base name inside the program's picture folder.
    return QDir(QDir(AppFolder).filePath(QStringLiteral("pict_money"))).filePath(QFileInfo(base).fileName());
}

void PosSaleScreen::FormCreate()
{
    move(1, 1);
    OpenSaleScreen = m_screen == PosScreen::Detailed ? 0 : 1;
    Button14->setEnabled(false);
    m_database1.open(DatabaseKind, ConnectionString);
    for (QToolButton *key : noteKeys) {
        const QString file = noteFile(key->property("picture").toString());
        if (QFileInfo(file).isFile()) {
            key->setIcon(QIcon(file));
            key->setIconSize(QSize(72, 36));
            key->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
    }
    LoadQuickKeyPictures();
    PageControl1->setCurrentWidget(pageMain);
    if (m_screen == PosScreen::Simple)
        loadProductList();
}

void PosSaleScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_framePlaced) {
        m_framePlaced = true;
        PosPlacement::placeFrameAt(this, QPoint(1, 1));
    }
    FormActivate();
}

void PosSaleScreen::FormActivate()
{
    QApplication::restoreOverrideCursor();
    Edit4->clear();
    const bool first = !m_activated;
    if (first) {
        m_activated = true;
        // The help picture opens the help video; the background goes under the big total. A
        // screen without their files still sells: the help shows "?", the total plain silver.
        Image500->load(QDir(AppFolder).filePath(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
        Image21->setPixmap(
            QPixmap::fromImage(PosPictures::readJpeg(QDir(AppFolder).filePath(QStringLiteral("bg_display.jpg")))));
        QString error;
        if (!m_database1.isOpen() || !PosScreenSettings::load(m_database1.db(), &m_settings, &error))
            Prompt::current().warn(error.isEmpty() ? m_database1.errorText() : error);
        m_bill = std::make_unique<PosBill>(m_database1.db(), m_screen, m_settings);
        ClearSaleScreen();
        if (m_screen == PosScreen::Detailed)
            Edit7->setText(QStringLiteral("0"));
        Edit9->setText(LoginStaffName);
        QString caption = m_settings.hasVat() ? QStringLiteral("ขายโดยภาษีมูลค่าเพิ่ม") : QStringLiteral("ขายโดยภาษีเหมาจ่าย");
        for (const QString &part : {m_settings.officeName, m_settings.officeAddress1, m_settings.officeAddress2})
            caption += QStringLiteral(" ") + part;
        setWindowTitle(caption);
        Label11->setVisible(!m_settings.hasVat());
        PosPass = m_settings.posPass;
        TouchMode = m_settings.touch;
        if (m_screen == PosScreen::Detailed)
            loadProductList();
        // A VAT bill takes no baht discount: its button is not offered.
        Button7->setVisible(!m_settings.hasVat());
    }
    for (QWidget *w : {Panel6, Panel2, PricePanel})
        if (w)
            w->hide();
    if (UiLanguage != QLatin1String("0"))
        applyEnglishCaptions();
    if (!first && UiLanguage == QLatin1String("1"))
        setWindowTitle(QStringLiteral(" Point Of Sale (P.O.S)") + QStringLiteral("  Serento  Tandoro"));
    Edit5->setReadOnly(true);
    Edit7->setReadOnly(true);
    Edit9->setReadOnly(true);
    if (!m_bill->hasCustomer()) {
        Edit1->clear();
        focusCustomerField();
    } else if (cashPageShown()) {
        Edit6->setFocus();
    } else {
        Edit4->setFocus();
    }
}

void PosSaleScreen::applyEnglishCaptions()
{
    const std::pair<QWidget *, const char *> captions[] = {
        {m_customerNoCaption, "Customer No"},
        {m_customerNameCaption, "Customer Name"},
        {m_addressCaption, "Address"},
        {m_productNoCaption, "Product No"},
        {m_quantityCaption, "F9 Qty"},
        {m_discountCaption, "F11 Discount %"},
        {m_staffCaption, "Sale"},
        {Button4, "F5 Search"},
        {Button1, "&Print Bill"},
        {Button14, "ESC Delete Bill"},
        {Button10, "F12 Post Bill"},
        {m_creditCaption, "Credit"},
        {m_dueDateCaption, "Due Date"},
        {m_vatCaption, "Tax"},
        {m_cashDiscountCaption, "Discount Bath"},
        {m_grandTotalCaption, "Grand Total"},
        {m_reprintHintCaption, "During print bill if has a problem "},
        {m_reprintSearchCaption, "You can Search and Print bill again here."},
        {Button3, "Exit"},
        {Button2, "Print Bill"},
        {m_cashTitleCaption, "CASH - CHANGE"},
        {m_cashTotalCaption, "Total"},
        {m_cashReceivedCaption, "Cash"},
        {m_changeCaption, "Change"},
        {Button11, "Exit"},
        {Button21, "Delete"},
        {Button20, "Enter"},
        {Button12, "Thank you"}};
    for (const auto &[name, text] : captions) {
        QWidget *w = name;
        if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(QLatin1String(text));
        else if (auto *b = qobject_cast<QPushButton *>(w))
            b->setText(QLatin1String(text));
    }
    applyEntryEnglishCaptions();
}

// ---------------------------------------------------------------- keys

bool PosSaleScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (handleKey(k->key(), k->modifiers()))
            return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && touchClick(watched))
        return true;
    if (event->type() == QEvent::MouseButtonRelease)
        billChangeClick(watched);
    return QWidget::eventFilter(watched, event);
}

bool PosSaleScreen::handleKey(int key, Qt::KeyboardModifiers mods)
{
    const bool linesOpen = m_bill && m_bill->hasHeader();
    const bool keypad = mods & Qt::KeypadModifier;
    if (handleEntryKey(key))
        return true;
    switch (key) {
    case Qt::Key_Escape:
        if (PageControl1->currentWidget() == pageFindCust)
            Button17Click();
        else if (!leaveEntryBox())
            Button14Click();
        return true;
    case Qt::Key_F5:
        if (Button4->isEnabled())
            ShowCustomerList();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (DBGrid3->hasFocus() || DBGrid2->hasFocus() || !linesOpen || m_lines->rowCount() == 0)
            return false;
        moveLine(key == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (DBGrid3->hasFocus()) {
            Button9->setFocus();
            return true;
        }
        return false;
    case Qt::Key_Print:
        ShowReprintList();
        return true;
    case Qt::Key_F12:
        EndSale();
        return true;
    case Qt::Key_F3:
        if (linesOpen && !cashPageShown())
            ShowBillDiscountBaht();
        return true;
    case Qt::Key_F4:
        if (linesOpen && !cashPageShown())
            ShowBillDiscountPercent(); // both screens: the per-cent entry, never a value applied unseen
        return true;
    case Qt::Key_Delete:
        if (linesOpen && PageControl1->currentWidget() == pageMain)
            DeleteSaleLine();
        return true;
    case Qt::Key_F9:
        if (linesOpen && !cashPageShown()) {
            if (touchMode())
                OpenKeypad(QStringLiteral("lo_qty"));
            OpenQuantityEntry();
        }
        return true;
    case Qt::Key_F11:
        if (linesOpen && !cashPageShown()) {
            if (touchMode())
                OpenKeypad(QStringLiteral("lo_discount_per"));
            EditLineDiscount();
        }
        return true;
    case Qt::Key_Asterisk:
        if (keypad && linesOpen && PageControl1->currentWidget() == pageMain) {
            OpenQuantityEntry();
            return true;
        }
        return false;
    case Qt::Key_Minus:
        if (keypad && linesOpen && PageControl1->currentWidget() == pageMain && !Edit6->hasFocus()) {
            EditLineDiscount();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void PosSaleScreen::moveLine(int delta)
{
    if (!m_bill || !m_bill->hasHeader() || m_lines->rowCount() == 0)
        return;
    const int row = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : m_lines->rowCount() - 1;
    DBGrid1->selectRow(qBound(0, row + delta, m_lines->rowCount() - 1));
}

void PosSaleScreen::Image500Click()
{
    HelpFiles::open(AppFolder.isEmpty() ? QDir::currentPath() : AppFolder,
                    m_screen == PosScreen::Detailed ? QStringLiteral("help_tandoro/pos_sql.mp4")
                                                    : QStringLiteral("help_tandoro/pos_quick.mp4"));
}

void PosSaleScreen::OpenQuantityEntry()
{
    if (m_cashLocked)
        return;
    Edit4->clear();
    Edit5->setText(QStringLiteral("1"));
    Edit5->setReadOnly(false);
    if (Edit7->isReadOnly())
        m_lineDiscountBefore = Edit7->text();
    Edit7->setReadOnly(false);
    Edit5->setFocus();
    Edit5->selectAll();
}

void PosSaleScreen::EditLineDiscount()
{
    if (m_cashLocked)
        return;
    if (Edit7->isReadOnly())
        m_lineDiscountBefore = Edit7->text(); // what Esc gives back
    Edit7->setReadOnly(false);
    Edit7->setFocus();
    Edit7->selectAll();
}

void PosSaleScreen::Edit5KeyPress()
{
    Edit4->clear();
    Edit4->setFocus();
}

void PosSaleScreen::Edit7KeyPress()
{
    Edit4->clear();
    Edit4->setFocus();
}

// ---------------------------------------------------------------- customer and header

void PosSaleScreen::focusCustomerField()
{
    // The text is selected, so the next customer number typed replaces the "0" left by the last
    // bill instead of being appended to it; Enter alone still takes the walk-in customer.
    Edit1->setFocus();
    Edit1->selectAll();
}

void PosSaleScreen::showCustomer(const PosCustomer &c)
{
    Edit2->setText(c.name);
    Edit12->setText(c.card);
    Edit3->setText(c.add1.trimmed() + QStringLiteral(" ") + c.add2.trimmed());
    QString line = c.add4.trimmed();
    if (!c.tel.isEmpty())
        line += QStringLiteral(" Tel ") + c.tel;
    if (!c.fax.isEmpty())
        line += QStringLiteral(" fax ") + c.fax;
    Edit8->setText(line);
    Edit7->setText(plainNumber(c.discount));
    Label39->setText(c.credit);
    Label37->setText(m_bill->dueDate());
}

void PosSaleScreen::startBillFor(const PosCustomer &c)
{
    m_bill->startBill(c, LoginStaffNo, LoginStaffName);
    Edit9->setText(LoginStaffName); // the prompt below may name another salesperson
    BillReceived = BillChange = Money();
    BillPaid = false;
    m_drawerOpened = false;
    Label17->setText(QStringLiteral("# 0"));
    Label17->show();
    Label23->setText(m_bill->tempNo());
    showCustomer(c);
    Button4->setEnabled(false);
    Button14->setEnabled(true);
    for (QLineEdit *e : {Edit1, Edit2, Edit12, Edit3})
        e->setReadOnly(true);
    for (QLineEdit *e : {Edit4, Edit5, Edit7, Edit8})
        e->setEnabled(true);
    Button8->setEnabled(true);
    Label29->setEnabled(true);
    Edit4->clear();
    Edit5->setText(QStringLiteral("1"));

    if (!askSalesperson()) {
        // Refused: back to no bill, nothing stored.
        ClearSaleScreen();
        Edit1->clear();
        focusCustomerField();
        return;
    }
    QString message;
    if (m_bill->CreateBillHeader(&message) != PosBill::HeaderStatus::Created) {
        Prompt::current().warn(message);
        // Nothing was stored: back to no bill, the customer text stays for another Enter.
        const QString typed = Edit1->text();
        ClearSaleScreen();
        Edit1->setText(typed);
        focusCustomerField();
        return;
    }
    Label23->setText(m_bill->billNo());
    reloadLines();
    showTotals();
    Button1->setEnabled(false);
    Button10->setEnabled(true);
    Button14->setEnabled(true);
    PageControl2->setEnabled(true);
    Edit4->setFocus();
    if (touchMode())
        OpenKeypad(QStringLiteral("lo_product"));
}

void PosSaleScreen::Edit1KeyPress()
{
    if (Edit1->isReadOnly())
        return;
    if (Edit1->text().isEmpty()) {
        if (touchMode())
            OpenKeypad(QStringLiteral("lo_cust"));
        return;
    }
    QString error;
    const auto c = PosBill::findCustomer(m_database1.db(), Edit1->text(), &error);
    if (!c) {
        Prompt::current().warn(error.isEmpty() ? QStringLiteral("ไม่พบข้อมูลนี้...") : error);
        Edit1->clear();
        return;
    }
    startBillFor(*c);
}

void PosSaleScreen::Button22Click()
{
    if (m_bill->hasCustomer())
        return;
    Edit1->setText(QStringLiteral("0"));
    QString error;
    const auto c = PosBill::findCustomer(m_database1.db(), Edit1->text(), &error);
    if (!c) {
        Prompt::current().warn(error.isEmpty() ? QStringLiteral("ไม่พบข้อมูลนี้...") : error);
        return;
    }
    Button22->setEnabled(false);
    startBillFor(*c);
    if (!m_bill->hasHeader()) {
        Button22->setEnabled(true);
        return;
    }
    QString name = c->name + c->add1;
    for (const QString &part : {c->add2, c->add4, c->zip})
        if (!part.isEmpty())
            name += QStringLiteral("  ") + part;
    if (!c->tel.isEmpty())
        name += QStringLiteral(" Tel ") + c->tel;
    Edit2->setText(name);
}

// ---------------------------------------------------------------- lines

void PosSaleScreen::Edit4KeyPress()
{
    const QString code = Edit4->text();
    if (code.isEmpty() || cashPageShown())
        return;
    if (!m_bill->hasHeader()) {
        Edit4->clear();
        return;
    }
    const LineResult r = m_bill->AddSaleLine(code, Edit5->text(), Edit7->text(), Edit13->text());
    Edit5->setText(QStringLiteral("1"));
    Edit4->clear();
    if (r.stored()) {
        if (m_screen == PosScreen::Detailed)
            Edit13->clear();
        // The new line is appended to the grid; the rows already shown are read again only when
        // mixed-item pricing changed them.
        if (r.linesRepriced)
            reloadLines();
        else
            appendLine(r.line);
        showTotals();
        PageControl1->setCurrentWidget(pageMain);
    } else if (r.status == LineResult::BillGone) {
        // The bill was deleted meanwhile: nothing was stored, the screen waits for a new bill.
        ClearSaleScreen();
        Prompt::current().warn(r.message);
        focusCustomerField();
        return;
    } else if (!r.message.isEmpty()) {
        // An unknown code, short stock or a failed save: nothing was stored, the message says why.
        Prompt::current().warn(r.message);
    }
    Edit4->setFocus();
}

void PosSaleScreen::reloadLines()
{
    const bool english = UiLanguage != QLatin1String("0");
    m_lines->setHorizontalHeaderLabels(
        english ? QStringList{QStringLiteral("Product No"), QStringLiteral("Product Name"), QStringLiteral("Qty"),
                              QStringLiteral("Unit"), QStringLiteral("Unit Price"), QStringLiteral("Disc %"),
                              QStringLiteral("Total")}
                : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("จำนวน"),
                              QStringLiteral("หน่วยนับ"), QStringLiteral("ราคา"), QStringLiteral("ลด%"),
                              QStringLiteral("เป็นเงิน")});
    m_lines->removeRows(0, m_lines->rowCount());
    if (m_bill->hasHeader())
        for (const SaleLineRow &line : PosLists::billLines(m_database1.db(), m_bill->billNo()))
            addLineRow(line);
    showLastLine();
}

void PosSaleScreen::addLineRow(const SaleLineRow &l)
{
    QList<QStandardItem *> row;
    for (const QString *v : {&l.proNo, &l.proName, &l.qty, &l.unit, &l.unitPrice, &l.discount, &l.price}) {
        auto *item = new QStandardItem;
        item->setData(*v, Qt::DisplayRole);
        row << item;
    }
    row.first()->setData(l.autoId, Qt::UserRole);
    m_lines->appendRow(row);
}

void PosSaleScreen::appendLine(const SaleLineRow &l)
{
    addLineRow(l);
    showLastLine();
}

void PosSaleScreen::showLastLine()
{
    if (m_lines->rowCount() > 0) {
        DBGrid1->selectRow(m_lines->rowCount() - 1);
        DBGrid1->scrollToBottom();
    }
    enableBillChanges();
}

void PosSaleScreen::showTotals()
{
    const BillTotals &t = m_bill->totals();
    Label17->setText(QStringLiteral("# %1").arg(t.lines));
    Label11->setText(shown(t.discount));
    Label14->setText(shown(t.tax));
    Label15->setText(shown(t.grand));
    Label1->setText(shown(t.grand));
    Label30->setText(shown(t.grand));
}

// ---------------------------------------------------------------- end of sale and cash

void PosSaleScreen::EndSale()
{
    Label1->show();
    const bool english = UiLanguage == QLatin1String("1");
    if (!Prompt::current().askYesNo(english ? QStringLiteral("End Process now ?...")
                                            : QStringLiteral("ต้องการจบรายการขายนี้..."),
                                    english ? QStringLiteral("End Process") : QStringLiteral("จบรายการขาย")))
        return;
    const bool hasLines = m_bill->hasHeader() && m_bill->lineCount() > 0;
    if (hasLines && CashPageSetting != 0) {
        PageControl1->setCurrentWidget(pageCash);
        Button12->setEnabled(false);
        Label33->clear();
        BillReceived = Money();
        BillPaid = false;
        Edit4->clear();
        Edit6->clear();
        Edit6->setFocus();
        return;
    }
    Label33->clear();
    BillReceived = BillChange = Money();
    AskPrintAndReset();
    if (m_screen == PosScreen::Detailed)
        Edit7->setText(QStringLiteral("0"));
}

void PosSaleScreen::addNote(Money value)
{
    BillReceived += value;
    Edit6->setText(plainNumber(BillReceived));
    Button12->setEnabled(true);
}

void PosSaleScreen::Button20Click()
{
    ComputeChange();
    if (BillPaid)
        openDrawerOnce();
}

void PosSaleScreen::ComputeChange()
{
    BillReceived = BillChange = Money();
    m_cashGrandTotal = m_bill->totals().grand;
    const ChangeResult r = PosCash::ComputeChange(Edit6->text(), m_cashGrandTotal);
    if (!r.isNumber) {
        BillPaid = false;
        Edit6->clear();
        Edit6->setFocus();
        return;
    }
    BillReceived = r.received;
    BillChange = r.change;
    Edit6->setText(plainNumber(r.received));
    if (r.paid) {
        BillPaid = true;
        Label33->setText(shown(r.change));
        Button12->setEnabled(true);
        Button12->setFocus();
    } else {
        Prompt::current().warn(
            posText(QStringLiteral(" จำนวนเงินไม่พอชำระค่าสินค้า.. "), QStringLiteral(" Cash is not enought.. ")));
        BillPaid = false;
        // The field is cleared, so the count starts again with it.
        BillReceived = BillChange = Money();
        Label33->clear();
        Edit6->clear();
        Edit6->setFocus();
    }
}

void PosSaleScreen::openDrawerOnce()
{
    // Once per sale, when the cash covers the bill; pressing Enter again does not open it again.
    if (m_drawerOpened)
        return;
    m_drawerOpened = true;
    QString error;
    const CashDrawer::Result r = OpenCashDrawer(CashDrawerPort, &error);
    if (r == CashDrawer::Result::Sent)
        ++m_drawerSent;
    const QString text = CashDrawer::message(r, CashDrawerPort, error);
    if (!text.isEmpty())
        Prompt::current().warn(text);
}

void PosSaleScreen::Button21Click()
{
    BillReceived = Money();
    Label33->clear();
    Edit6->clear();
    Edit6->setFocus();
}

void PosSaleScreen::Button11Click()
{
    // Back to the sale: the bill may change there, so the cash is taken again at the next F12.
    clearCash();
    PageControl1->setCurrentWidget(pageMain);
    Edit4->setFocus();
}

void PosSaleScreen::clearCash()
{
    BillReceived = BillChange = Money();
    BillPaid = false;
    Button12->setEnabled(false);
    Label33->clear();
    Edit6->clear();
}

void PosSaleScreen::Button12Click()
{
    if (!BillPaid) {
        Prompt::current().warn(QStringLiteral("Cash Error..."));
        return;
    }
    // The slip's change is the cash less the grand total stored now: a bill that moved after
    // the change was worked out takes the cash again.
    QString error;
    const auto stored = m_bill->storedGrandTotal(&error);
    if (!stored) {
        Prompt::current().warn(error);
        return;
    }
    if (*stored != m_cashGrandTotal) {
        clearCash();
        showTotals();
        Prompt::current().warn(posText(
            QStringLiteral("ยอดรวมเปลี่ยนไปเป็น ") + shown(*stored) + QStringLiteral(" บาท กรุณารับเงินใหม่อีกครั้ง"),
            QStringLiteral("The total is now ") + shown(*stored) + QStringLiteral(": please take the cash again")));
        Edit6->setFocus();
        return;
    }
    AskPrintAndReset();
    if (m_screen == PosScreen::Detailed)
        Edit7->setText(QStringLiteral("0"));
}

void PosSaleScreen::AskPrintAndReset()
{
    Button14->setEnabled(false);
    const bool hasLines = m_bill->hasHeader() && m_bill->lineCount() > 0;
    if (hasLines && m_settings.view1 != 2) {
        const bool english = UiLanguage == QLatin1String("1");
        if (Prompt::current().askYesNo(english ? QStringLiteral("Print Bill ?่") : QStringLiteral("ต้องการพิมพ์ หรือไม่"),
                                       english ? QStringLiteral("Print") : QStringLiteral("พิมพ์"))) {
            // The print forms take this bill's totals, not those another screen left.
            const BillTotals &t = m_bill->totals();
            setDocumentTotals(t.total, t.tax, t.discount, t.net, t.grand);
            PrintSlip(m_bill->billNo());
        }
    }
    Button1->setEnabled(true);
    ClearSaleScreen();
    PageControl1->setCurrentWidget(pageMain);
    focusCustomerField();
}

void PosSaleScreen::PrintSlip(const QString &billNo)
{
    // The print variables are set from this window's own bill right before the slip is made.
    CurrentDocumentNo = billNo;
    PrintDocumentKind = billNo.mid(4, 1) == QLatin1String("2") ? 2 : 1;
    if (m_screen == PosScreen::Detailed)
        PrintPurpose = 1;
    ReceivedAmount = BillReceived;
    ChangeAmount = BillChange;
    PosSlip::print(m_database1.db(), m_screen, this);
    ReceivedAmount = ChangeAmount = Money();
}

void PosSaleScreen::ClearSaleScreen()
{
    if (m_bill)
        m_bill->clear();
    BillReceived = BillChange = Money();
    BillPaid = false;
    m_drawerOpened = false;
    Label23->clear();
    Label17->setText(QStringLiteral("# 0"));
    for (QLabel *l : {Label1, Label30, Label14, Label11, Label15})
        l->setText(QStringLiteral("0.00"));
    Label37->clear();
    Label39->clear();
    Edit1->setText(QStringLiteral("0"));
    for (QLineEdit *e : {Edit2, Edit3, Edit8, Edit12, Edit4, Edit13})
        e->clear();
    Edit5->setText(QStringLiteral("1"));
    DBEdit1->setText(QStringLiteral("0"));
    Edit11->setText(QStringLiteral("0"));
    for (QWidget *w : {Panel6, Panel2, PricePanel})
        if (w)
            w->hide();
    Edit1->setEnabled(true);
    Button4->setEnabled(true);
    Button1->setEnabled(true);
    for (QLineEdit *e : {Edit4, Edit5, Edit7})
        e->setEnabled(false);
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        e->setReadOnly(false);
    Button14->setEnabled(false);
    Button10->setEnabled(false);
    PageControl2->setEnabled(false);
    Button8->setEnabled(false);
    Label29->setEnabled(false);
    if (m_screen == PosScreen::Simple) {
        Edit7->setText(QStringLiteral("0"));
        Button22->setEnabled(true);
    }
    reloadLines();
}

// ---------------------------------------------------------------- reprint and deletion

void PosSaleScreen::Button1Click()
{
    if (m_screen == PosScreen::Detailed)
        Label1->setEnabled(false);
    ShowReprintList();
}

void PosSaleScreen::ShowReprintList()
{
    if (m_bill && m_bill->hasCustomer())
        return; // an open bill stays on screen; the list is for bills already ended
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Newest first, so the latest bill is the selected top row without reading the whole series.
    m_headers->setQuery(PosLists::reprintList(m_database1.db(), m_settings.head()));
    const bool english = UiLanguage != QLatin1String("0");
    const QStringList titles =
        english
            ? QStringList{QStringLiteral("Bill No"),
                          QStringLiteral("Bill Date"),
                          QStringLiteral("Customer Name"),
                          QString(),
                          QString(),
                          QStringLiteral("Grand Total")}
            : QStringList{
                  QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อลูกค้า"), QString(), QString(),
                  QStringLiteral("จำนวนเงิน")};
    for (int i = 0; i < titles.size(); ++i)
        m_headers->setHeaderData(i, Qt::Horizontal, titles[i]);
    DBGrid2->setColumnHidden(3, true);
    DBGrid2->setColumnHidden(4, true);
    if (m_headers->rowCount() > 0)
        DBGrid2->selectRow(0);
    QApplication::restoreOverrideCursor();
    PageControl1->setCurrentWidget(pagePrint);
    DBGrid2->setFocus();
}

void PosSaleScreen::Button2Click()
{
    const QModelIndex current = DBGrid2->currentIndex();
    if (m_headers->rowCount() == 0 || !current.isValid()) {
        Prompt::current().warn(posText(QStringLiteral("ไม่มีรายการให้พิมพ์..."), QStringLiteral("No data to print...")));
        return;
    }
    const QSqlRecord rec = m_headers->record(current.row());
    const QString no = rec.value(QStringLiteral("inv_no")).toString();
    Label37->setText(rec.value(QStringLiteral("due_date")).toString());
    Label39->setText(rec.value(QStringLiteral("cust_cre")).toString());
    const auto totals = PosBill::totalsOf(m_database1.db(), no, m_settings.kind, m_settings.typeVat, Money());
    if (totals)
        setDocumentTotals(totals->total, totals->tax, totals->discount, totals->net, totals->grand);
    BillReceived = BillChange = Money();
    Label33->setText(QStringLiteral("0.00"));
    PrintSlip(no); // a reprinted slip shows 0 received and 0 change
    Button3->setFocus();
}

void PosSaleScreen::Button3Click()
{
    m_headers->clear();
    PageControl1->setCurrentWidget(pageMain);
    Label1->setEnabled(true);
    ClearSaleScreen();
}

void PosSaleScreen::Button14Click()
{
    if (!m_bill || !m_bill->hasCustomer())
        return;
    const bool thai = UiLanguage == QLatin1String("0");
    if (!thai && UiLanguage != QLatin1String("1"))
        return;
    // The buttons say what each answer does, and keeping the bill is the default (Enter and Esc
    // answer it), so a cashier who pressed Esc by habit loses nothing.
    const QString bill = m_bill->hasHeader() ? m_bill->billNo() : m_bill->tempNo();
    const int count = m_bill->hasHeader() ? m_bill->lineCount() : 0;
    const bool yes = Prompt::current().askChoice(
        thai ? QStringLiteral("ยืนยันการลบใบสำคัญ .. ") : QStringLiteral("Confirm delete Bill .. "),
        thai ? QStringLiteral("ลบทั้งใบ") : QStringLiteral("Delete the whole bill"),
        thai ? QStringLiteral("ไม่ลบ ขายต่อ") : QStringLiteral("Keep the bill"),
        thai ? QStringLiteral("ใบสำคัญ %1 และรายการทั้งหมด %2 รายการ จะถูกลบ").arg(bill).arg(count)
             : QStringLiteral("Bill %1 and all its %2 lines will be deleted.").arg(bill).arg(count),
        thai ? QStringLiteral("ESC ลบใบสำคัญ") : QStringLiteral("ESC Delete Bill"));
    if (yes)
        DeleteDocument();
}

bool PosSaleScreen::leaveEntryBox()
{
    // Esc in a box opened for one entry gives that entry up and goes back to the product code;
    // only Esc with nothing being typed asks about the bill.
    QWidget *focus = focusWidget();
    if (PricePanel && PricePanel->isVisible()) {
        Button26Click();
        return true;
    }
    if (Panel6->isVisible()) {
        Panel6->hide();
        DBEdit1->setText(plainNumber(m_bill ? m_bill->billDiscount() : Money()));
        Edit4->setFocus();
        return true;
    }
    if (Panel2->isVisible()) {
        Panel2->hide();
        Edit4->setFocus();
        return true;
    }
    if (focus == Edit5 && !Edit5->isReadOnly()) {
        Edit5->setText(QStringLiteral("1"));
        Edit5->setReadOnly(true);
        Edit7->setReadOnly(true);
        Edit4->setFocus();
        return true;
    }
    if (focus == Edit7 && !Edit7->isReadOnly()) {
        Edit7->setText(m_lineDiscountBefore);
        Edit7->setReadOnly(true);
        Edit4->setFocus();
        return true;
    }
    for (QLineEdit *e : {Edit4, Edit6, Edit1})
        if (focus == e && !e->isReadOnly() && !e->text().isEmpty()) {
            e->clear();
            if (e == Edit6)
                Button21Click();
            return true;
        }
    return false;
}

void PosSaleScreen::DeleteDocument()
{
    QString message;
    const PosBill::DeleteStatus s = m_bill->DeleteDocument(&message);
    if (s == PosBill::DeleteStatus::Failed) {
        Prompt::current().warn(message);
        return;
    }
    if (s == PosBill::DeleteStatus::DeletedCountersLeft)
        Prompt::current().warn(message);
    else
        Prompt::current().inform(message);
    PageControl1->setCurrentWidget(pageMain);
    ClearSaleScreen();
    Edit1->clear();
    focusCustomerField();
    if (m_screen == PosScreen::Detailed)
        Edit7->setText(QStringLiteral("0"));
}

void PosSaleScreen::closeEvent(QCloseEvent *event)
{
    if (!m_closing && !Prompt::current().askYesNo(QStringLiteral("ต้องการเลิกการทำงาน ?"))) {
        event->ignore();
        return;
    }
    m_closing = true;
    m_database1.close();
    event->accept();
}

// ---------------------------------------------------------------- customer list

void PosSaleScreen::ShowCustomerList()
{
    if (!Button4->isEnabled())
        return;
    PageControl1->setCurrentWidget(pageFindCust);
    Edit10->clear();
    if (m_customers->rowCount() == 0)
        loadCustomerList();
    Edit10->setFocus();
}

void PosSaleScreen::loadCustomerList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto order = RadioGroup2[0]->isChecked()   ? PosLists::CustomerOrder::Code
                       : RadioGroup2[1]->isChecked() ? PosLists::CustomerOrder::Name
                                                     : PosLists::CustomerOrder::Telephone;
    m_customers->setQuery(PosLists::customerList(m_database1.db(), order));
    const bool english = UiLanguage != QLatin1String("0");
    const QStringList titles =
        english
            ? QStringList{QStringLiteral("Customer No"), QStringLiteral("Customer Name"), QStringLiteral("Telephone")}
            : QStringList{QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("เบอร์โทร")};
    for (int i = 0; i < titles.size(); ++i)
        m_customers->setHeaderData(i, Qt::Horizontal, titles[i]);
    QApplication::restoreOverrideCursor();
}

void PosSaleScreen::RadioGroup2Click()
{
    loadCustomerList();
    Edit10->setFocus();
}

void PosSaleScreen::Edit10Change()
{
    // The first row whose chosen column begins with the typed text (letter case counts).
    const int column = RadioGroup2[0]->isChecked() ? 0 : RadioGroup2[1]->isChecked() ? 1 : 2;
    const QString typed = Edit10->text();
    if (typed.isEmpty())
        return;
    for (int row = 0;; ++row) {
        if (row >= m_customers->rowCount()) {
            if (!m_customers->canFetchMore())
                return;
            m_customers->fetchMore();
            if (row >= m_customers->rowCount())
                return;
        }
        if (m_customers->data(m_customers->index(row, column)).toString().startsWith(typed, Qt::CaseSensitive)) {
            DBGrid3->selectRow(row);
            DBGrid3->scrollTo(m_customers->index(row, 0));
            return;
        }
    }
}

void PosSaleScreen::Button9Click()
{
    const QModelIndex current = DBGrid3->currentIndex();
    PageControl1->setCurrentWidget(pageMain);
    if (!current.isValid())
        return;
    QString error;
    const auto c =
        PosBill::customerByNumber(m_database1.db(), m_customers->record(current.row()).value(0).toString(), &error);
    if (!c) {
        Prompt::current().warn(
            error.isEmpty() ? posText(QStringLiteral("ไม่พบลูกค้านี้"), QStringLiteral("Cannot find data...")) : error);
        return;
    }
    Edit1->setText(c->no);
    startBillFor(*c);
}

void PosSaleScreen::Button17Click()
{
    PageControl1->setCurrentWidget(pageMain);
    focusCustomerField();
}

// ---------------------------------------------------------------- bill discounts and line changes

void PosSaleScreen::buildBillChanges(QWidget *parent, QBoxLayout *row)
{
    const bool simple = m_screen == PosScreen::Simple;
    Button7 = Widgets::button(parent, QStringLiteral("Button7"), QStringLiteral("F3  ลดรวมเงิน&สด บาท"));
    Button15 = Widgets::button(parent, QStringLiteral("Button15"), QStringLiteral("F4  ลดรวมเงิน&สด เปอร์เซ็นต์"));
    Button16 = Widgets::button(parent, QStringLiteral("Button16"), QStringLiteral("DELETE  ลบรายการย่อย"));
    for (QPushButton *b : {Button7, Button15, Button16})
        b->setFocusPolicy(Qt::NoFocus);

    Panel6 = new QWidget(parent);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto *baht = new QHBoxLayout(Panel6);
    baht->setContentsMargins(0, 0, 0, 0);
    DBEdit1 = Widgets::lineEdit(Panel6, QStringLiteral("DBEdit1"));
    DBEdit1->setText(QStringLiteral("0"));
    baht->addWidget(Widgets::label(Panel6, QStringLiteral("Panel6Caption"), QStringLiteral("ลดเงินสด")));
    baht->addWidget(DBEdit1);
    baht->addWidget(Widgets::label(Panel6, QStringLiteral("Panel6Unit"), QStringLiteral("บาท")));

    Panel2 = new QWidget(parent);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *percent = new QHBoxLayout(Panel2);
    percent->setContentsMargins(0, 0, 0, 0);
    Edit11 = Widgets::lineEdit(Panel2, QStringLiteral("Edit11"));
    Edit11->setText(QStringLiteral("0"));
    percent->addWidget(Widgets::label(Panel2, QStringLiteral("Panel2Caption"), QStringLiteral("ลดเปอร์เซ็นต์")));
    percent->addWidget(Edit11);
    percent->addWidget(Widgets::label(Panel2, QStringLiteral("Panel2Unit"), QStringLiteral("%")));

    row->addWidget(Button7);
    row->addWidget(Panel6);
    row->addWidget(Button15);
    row->addWidget(Panel2);
    row->addWidget(Button16);
    if (!simple) {
        Button24 = Widgets::button(parent, QStringLiteral("Button24"), QStringLiteral("เปลี่ยนราคาขาย (บาท)"));
        Button24->setFocusPolicy(Qt::NoFocus);
        PricePanel = new QWidget(parent);
        PricePanel->setObjectName(QStringLiteral("Panel11"));
        auto *price = new QHBoxLayout(PricePanel);
        price->setContentsMargins(0, 0, 0, 0);
        Edit22 = Widgets::lineEdit(PricePanel, QStringLiteral("Edit22"));
        Button25 = Widgets::button(PricePanel, QStringLiteral("Button25"), QStringLiteral("ตกลง"));
        Button26 = Widgets::button(PricePanel, QStringLiteral("Button26"), QStringLiteral("ยกเลิก"));
        price->addWidget(Widgets::label(PricePanel, QStringLiteral("Panel11Caption"), QStringLiteral("ราคาขายใหม่")));
        price->addWidget(Edit22);
        price->addWidget(Button25);
        price->addWidget(Button26);
        row->addWidget(Button24);
        row->addWidget(PricePanel);
        connect(Button24, &QPushButton::clicked, this, &PosSaleScreen::Button24Click);
        connect(Button25, &QPushButton::clicked, this, &PosSaleScreen::Button25Click);
        connect(Button26, &QPushButton::clicked, this, &PosSaleScreen::Button26Click);
        connect(Edit22, &QLineEdit::returnPressed, this, [this]() { Button25->setFocus(); });
    } else {
        Button15->hide();
    }
    row->addStretch();
    for (QWidget *w : {Panel6, Panel2, PricePanel})
        if (w)
            w->hide();

    // In touch mode the buttons go on to the keypad for the amount.
    connect(Button7, &QPushButton::clicked, this, [this]() {
        ShowBillDiscountBaht();
        if (touchMode() && Panel6->isVisible())
            OpenKeypad(QStringLiteral("lo_discount_bath_all"));
    });
    connect(Button15, &QPushButton::clicked, this, [this]() {
        ShowBillDiscountPercent();
        if (touchMode() && Panel2->isVisible())
            OpenKeypad(QStringLiteral("lo_discount_percent_all"));
    });
    connect(this, &PosSaleScreen::billDiscountFromKeypad, this, &PosSaleScreen::BillDiscountFromKeypad);
    connect(Button16, &QPushButton::clicked, this, &PosSaleScreen::DeleteSaleLine);
    connect(DBEdit1, &QLineEdit::returnPressed, this, &PosSaleScreen::ApplyBillDiscountBaht);
    connect(Edit11, &QLineEdit::returnPressed, this, &PosSaleScreen::ApplyBillDiscountPercent);
    enableBillChanges();
}

void PosSaleScreen::billChangeClick(QObject *watched)
{
    if (!touchMode())
        return;
    if (watched == DBEdit1) {
        ShowBillDiscountBaht();
        if (Panel6->isVisible())
            OpenKeypad(QStringLiteral("lo_discount_bath_all"));
    } else if (watched == Edit11) {
        OpenKeypad(QStringLiteral("lo_discount_percent_all"));
    }
}

void PosSaleScreen::enableBillChanges()
{
    // The discount and line buttons work on lines: enabled exactly while the bill has some.
    const bool lines = m_bill && m_bill->hasHeader() && m_lines->rowCount() > 0 && !m_cashLocked;
    for (QPushButton *b : {Button7, Button15, Button16, Button24})
        if (b)
            b->setEnabled(lines);
    for (QToolButton *arrow : {Image23, Image24})
        if (arrow)
            arrow->setEnabled(m_bill && m_bill->hasHeader() && m_lines->rowCount() > 0);
}

bool PosSaleScreen::cashPageShown() const
{
    return PageControl1->currentWidget() == pageCash;
}

void PosSaleScreen::lockBillForCash(bool locked)
{
    if (locked == m_cashLocked)
        return;
    m_cashLocked = locked;
    if (locked) {
        for (QWidget *w : {Panel6, Panel2, PricePanel})
            if (w)
                w->hide();
        m_priceLine = 0;
    }
    // The entry fields come back only for a bill that is still open.
    const bool entry = !locked && m_bill && m_bill->hasHeader();
    for (QWidget *w : {static_cast<QWidget *>(Edit4), static_cast<QWidget *>(Edit5), static_cast<QWidget *>(Edit7),
                       static_cast<QWidget *>(Button8)})
        w->setEnabled(entry);
    enableBillChanges();
}

qint64 PosSaleScreen::selectedLineAuto(int *rowOut)
{
    if (m_lines->rowCount() == 0)
        return 0;
    const QModelIndex current = DBGrid1->currentIndex();
    const int row = current.isValid() ? current.row() : m_lines->rowCount() - 1;
    qint64 id = m_lines->item(row, 0)->data(Qt::UserRole).toLongLong();
    if (id == 0) {
        // A line appended after a scan may not know its number yet: the stored lines tell it.
        reloadLines();
        if (row < m_lines->rowCount()) {
            DBGrid1->selectRow(row);
            id = m_lines->item(row, 0)->data(Qt::UserRole).toLongLong();
        }
    }
    if (rowOut)
        *rowOut = row;
    return id;
}

void PosSaleScreen::ShowBillDiscountBaht()
{
    if (!m_bill || !m_bill->hasHeader() || m_cashLocked)
        return;
    if (m_settings.hasVat()) {
        Prompt::current().warn(PosBill::bahtDiscountOnVatBill());
        Edit4->setFocus();
        return;
    }
    if (m_lines->rowCount() == 0) {
        Panel6->hide();
        return;
    }
    Panel6->show();
    DBEdit1->setFocus();
    DBEdit1->selectAll();
}

void PosSaleScreen::ApplyBillDiscountBaht()
{
    Panel6->hide();
    if (!m_bill || m_cashLocked)
        return;
    const BillEditResult c = m_bill->ApplyBillDiscountBaht(DBEdit1->text());
    if (!c.message.isEmpty())
        Prompt::current().warn(c.message);
    // The field shows the discount the bill carries, also after a refusal.
    DBEdit1->setText(plainNumber(m_bill->billDiscount()));
    showTotals();
    Edit4->setFocus();
}

void PosSaleScreen::ShowBillDiscountPercent()
{
    if (!m_bill || !m_bill->hasHeader() || m_cashLocked)
        return;
    if (m_lines->rowCount() == 0) {
        Edit4->setFocus();
        return;
    }
    Panel2->show();
    Edit11->setFocus();
    Edit11->selectAll();
}

void PosSaleScreen::ApplyBillDiscountPercent()
{
    if (!m_bill || m_cashLocked)
        return;
    const BillEditResult c = m_bill->ApplyBillDiscountPercent(Edit11->text());
    Panel2->hide();
    if (c.done())
        reloadLines();
    showBillChange(c);
    Edit4->setFocus();
}

void PosSaleScreen::BillDiscountFromKeypad(bool percent, const QString &entry)
{
    if (m_cashLocked)
        return;
    if (percent) {
        Edit11->setText(entry);
        Panel2->hide();
        ApplyBillDiscountPercent();
    } else {
        DBEdit1->setText(entry);
        Panel6->hide();
        ApplyBillDiscountBaht();
    }
}

void PosSaleScreen::showBillChange(const BillEditResult &c)
{
    // The totals first, so the message stands over the figures it speaks of; a discount the
    // change lowered shows in its field, where the next recomputation reads it.
    DBEdit1->setText(plainNumber(m_bill->billDiscount()));
    showTotals();
    if (c.message.isEmpty())
        return;
    if (c.done())
        Prompt::current().inform(c.message);
    else
        Prompt::current().warn(c.message);
}

void PosSaleScreen::DeleteSaleLine()
{
    if (!m_bill || !m_bill->hasHeader() || m_lines->rowCount() == 0 || m_cashLocked)
        return;
    const qint64 id = selectedLineAuto();
    const bool english = UiLanguage == QLatin1String("1");
    const Prompt::Answer a = Prompt::current().askYesNoCancel(
        english ? QStringLiteral("Delete item now...") : QStringLiteral("ลบข้อมูลรายการนี้ จำนวนสินค้าจะกลับคืน STOCK"),
        english ? QStringLiteral("Delete") : QStringLiteral("ตกลง"));
    if (a == Prompt::Answer::Yes) {
        const BillEditResult c = m_bill->DeleteSaleLine(id);
        reloadLines();
        showBillChange(c);
    } else if (a == Prompt::Answer::No) {
        Prompt::current().inform(english ? QStringLiteral("Cancel delete ... ")
                                         : QStringLiteral("คุณ ยกเลิก การลบรายการนี้... ข้อมูลจะไม่ถูกลบออกจากระบบ "));
    }
    Edit4->clear();
    Edit4->setFocus();
}

void PosSaleScreen::Button24Click()
{
    if (!PricePanel || !m_bill || !m_bill->hasHeader() || m_lines->rowCount() == 0 || m_cashLocked)
        return;
    int row = 0;
    m_priceLine = selectedLineAuto(&row);
    if (m_priceLine == 0)
        return;
    PricePanel->show();
    Edit22->setText(plainNumber(Money::fromString(m_lines->item(row, 4)->text())));
    Edit4->setText(m_lines->item(row, 0)->text());
    Edit22->setFocus();
    Edit22->selectAll();
    if (touchMode())
        OpenKeypad(QStringLiteral("lo_price"));
}

void PosSaleScreen::Button25Click()
{
    if (!PricePanel || !m_bill || m_cashLocked)
        return;
    const BillEditResult c = m_bill->ChangeLinePrice(m_priceLine, Edit22->text(), Edit7->text());
    if (c.status == BillEditResult::Refused) {
        // Not a number: the cashier types the price again.
        Prompt::current().warn(c.message);
        Edit22->setFocus();
        Edit22->selectAll();
        return;
    }
    PricePanel->hide();
    m_priceLine = 0;
    reloadLines();
    showBillChange(c);
    Edit4->clear();
    Edit5->setText(QStringLiteral("1"));
    Edit7->setText(QStringLiteral("0"));
    Edit13->clear();
    Edit4->setFocus();
}

void PosSaleScreen::Button26Click()
{
    if (PricePanel)
        PricePanel->hide();
    m_priceLine = 0;
    Edit4->clear();
    Edit4->setFocus();
}
