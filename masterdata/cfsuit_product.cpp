/*
 * Runs the window that keeps product sets and the product lines inside them. Rows come from
 * ProductSetStore into m_sets, m_lines and m_products; the last two are mirrored row for row in
 * grids, so a grid row doubles as a list index. m_current picks the shown set, and a change to it
 * is followed by showSet, which reloads the lines. Two mode strings, one for the set header and
 * one for the line panel, decide whether a save adds or changes a record. The connection has to be
 * opened before FormShow makes the first load.
 */
#include "masterdata/cfsuit_product.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/enterkey.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

namespace
{
// Builds a cell for the numeric columns. The item has no owner until it is appended to a model,
// which then deletes it.
QStandardItem *right(const QString &t)
{
    auto *i = new QStandardItem(t);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}
} // namespace

// Builds every widget first, then connects the signals, opens the database and calls FormShow.
// That order matters, because FormShow hides Panel2, switches pages and fills the grid model, all
// of which must exist by then. The language is read once here, so the captions keep it for the
// life of the window.
Tfsuit_product::Tfsuit_product(QWidget *parent) : QWidget(parent)
{
    using namespace Widgets;
    setObjectName(QStringLiteral("fsuit_product"));
    const bool en = UiIsEnglish();
    setWindowTitle(en ? QStringLiteral("Product sets") : QStringLiteral("สินค้าจัดเป็นชุด"));
    auto *main = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    main->addLayout(bar);
    // Takes the member pointer by reference, so the call both creates the button and stores it in
    // the class. Calls run from left to right in the bar, so their order is the order on screen.
    auto tb = [&](QPushButton *&b, const char *name, const char *th, const char *eng) {
        b = button(this, QLatin1String(name), en ? QString::fromUtf8(eng) : QString::fromUtf8(th));
        bar->addWidget(b);
    };
    tb(Button2, "Button2", "เพิ่ม", "Add");
    tb(Button3, "Button3", "แก้ไข", "Edit");
    tb(Button4, "Button4", "ลบ", "Delete");
    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    // Numbers the four buttons in the order of the list below. The lambda copies step at connect
    // time, so NavFirst keeps 0, NavPrior 1, NavNext 2 and NavLast 3, the codes that navigate()
    // expects. Reordering the list would change what the buttons do.
    int step = 0;
    for (auto [b, n, t] : {std::tuple{&NavFirst, "NavFirst", "|<"}, std::tuple{&NavPrior, "NavPrior", "<"},
                           std::tuple{&NavNext, "NavNext", ">"}, std::tuple{&NavLast, "NavLast", ">|"}}) {
        *b = button(DBNavigator1, QLatin1String(n), QLatin1String(t));
        nav->addWidget(*b);
        connect(*b, &QPushButton::clicked, this, [this, step] { navigate(step); });
        ++step;
    }
    bar->addWidget(DBNavigator1);
    tb(Button7, "Button7", "พิมพ์", "Print");
    tb(Button6, "Button6", "ยกเลิก", "Cancel");
    tb(Button5, "Button5", "บันทึก", "Save");
    tb(Button8, "Button8", "เลิก", "Exit");
    bar->addStretch();

    auto *head = new QGridLayout;
    main->addLayout(head);
    Label1 =
        label(this, QStringLiteral("Label1"), en ? QStringLiteral("Productsets ID.") : QStringLiteral("รหัสชุดสินค้า"));
    Label2 =
        label(this, QStringLiteral("Label2"), en ? QStringLiteral("Productsets Name") : QStringLiteral("ชื่อชุดสินค้า"));
    Edit1 = lineEdit(this, QStringLiteral("Edit1"), 15);
    Edit2 = lineEdit(this, QStringLiteral("Edit2"), 80);
    head->addWidget(Label1, 0, 0);
    head->addWidget(Edit1, 0, 1);
    head->addWidget(Label2, 1, 0);
    head->addWidget(Edit2, 1, 1, 1, 3);
    head->setColumnStretch(3, 1);

    // The two pages swap the line area in and out: LinePage holds the grid with its buttons, while
    // EmptyPage has no content and is shown during header editing. setBrowse makes the switch.
    Pages = new QStackedWidget(this);
    main->addWidget(Pages, 1);
    LinePage = new QWidget(Pages);
    EmptyPage = new QWidget(Pages);
    Pages->addWidget(LinePage);
    Pages->addWidget(EmptyPage);
    auto *lineLayout = new QGridLayout(LinePage);
    DBGrid1 = grid(LinePage, QStringLiteral("DBGrid1"));
    m_lineModel = new QStandardItemModel(0, 8, this);
    m_lineModel->setHorizontalHeaderLabels(
        en ? QStringList{"Product ID.", "Product Name", "QTY", "Unit", "Group", "Unit Price", "Total", "Stk"}
           : QStringList{"รหัสสินค้า", "ชื่อสินค้า", "จำนวน", "หน่วยนับ", "กลุ่ม", "ราคาต่อหน่วย", "รวม", "การตัดสต๊อค"});
    DBGrid1->setModel(m_lineModel);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lineLayout->addWidget(DBGrid1, 0, 0, 4, 1);
    Button10 = button(LinePage, QStringLiteral("Button10"), en ? QStringLiteral("Add") : QStringLiteral("เพิ่ม"));
    Button11 = button(LinePage, QStringLiteral("Button11"), en ? QStringLiteral("Edit") : QStringLiteral("แก้ไข"));
    Button12 = button(LinePage, QStringLiteral("Button12"), en ? QStringLiteral("Delete") : QStringLiteral("ลบ"));
    lineLayout->addWidget(Button10, 0, 1);
    lineLayout->addWidget(Button11, 1, 1);
    lineLayout->addWidget(Button12, 2, 1);
    lineLayout->setRowStretch(3, 1);

    // The line panel covers the line page while a line is added or changed.
    Panel2 = new QFrame(LinePage);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setAutoFillBackground(true);
    // Spans four rows and two columns, the same cells as the grid in column 0 and the three line
    // buttons in column 1, so the visible panel lies over both of them.
    lineLayout->addWidget(Panel2, 0, 0, 4, 2);
    auto *pl = new QGridLayout(Panel2);
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"),
                                 en ? QStringLiteral(" Search By ") : QStringLiteral("ค้นหาสินค้า โดย"),
                                 en ? QStringList{"Product ID.", "Product Name"} : QStringList{"รหัส", "ชื่อ"}, Panel2, 2);
    pl->addWidget(RadioGroup1, 0, 0, 1, 2);
    Edit7 = lineEdit(Panel2, QStringLiteral("Edit7"), 50);
    pl->addWidget(Edit7, 1, 0, 1, 2);
    DBGrid2 = grid(Panel2, QStringLiteral("DBGrid2"));
    m_productModel = new QStandardItemModel(0, 2, this);
    m_productModel->setHorizontalHeaderLabels(en ? QStringList{"Product ID.", "Product Name"}
                                                 : QStringList{"รหัส", "ชื่อ"});
    DBGrid2->setModel(m_productModel);
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    pl->addWidget(DBGrid2, 2, 0, 8, 2);
    auto *fields = new QGridLayout;
    pl->addLayout(fields, 0, 2, 10, 1);
    int r = 0;
    // Adds one caption and box at row r and moves r on, so the calls below also fix the order of
    // the fields. With ro set the box only displays product data; Edit4 and Edit6 are the two that
    // accept typing.
    auto field = [&](QLabel *&l, QLineEdit *&e, const char *name, const QString &cap, bool ro) {
        l = label(Panel2, QStringLiteral("Label") + QLatin1String(name), cap);
        e = ro ? readOnlyLineEdit(Panel2, QLatin1String(name)) : lineEdit(Panel2, QLatin1String(name), 18);
        fields->addWidget(l, r, 0);
        fields->addWidget(e, r, 1);
        ++r;
    };
    field(LabelCode, EditCode, "EditCode", en ? QStringLiteral("Product ID.") : QStringLiteral("รหัสสินค้า"), true);
    field(LabelName, EditName, "EditName", en ? QStringLiteral("Product Name") : QStringLiteral("ชื่อสินค้า"), true);
    field(LabelQty, Edit4, "Edit4", en ? QStringLiteral("QTY") : QStringLiteral("จำนวน"), false);
    field(LabelUnit, EditUnit, "EditUnit", en ? QStringLiteral("Unit") : QStringLiteral("หน่วยนับ"), true);
    field(LabelPrice, Edit6, "Edit6", en ? QStringLiteral("Unit Price") : QStringLiteral("ราคาต่อหน่วย"), false);
    field(LabelGroup, EditGroup, "EditGroup", en ? QStringLiteral("Group") : QStringLiteral("กลุ่ม"), true);
    field(LabelTax, EditTax, "EditTax", en ? QStringLiteral("Tax") : QStringLiteral("อัตราภาษี"), true);
    field(LabelCut, EditCut, "EditCut", en ? QStringLiteral("Count Stock") : QStringLiteral("การตัดสต๊อค"), true);
    LabelCutLegend = label(Panel2, QStringLiteral("LabelCutLegend"), QStringLiteral("0=ไม่ตัด 1=ตัด"));
    fields->addWidget(LabelCutLegend, r++, 1);
    Edit4->setText(QStringLiteral("1"));
    Edit6->setText(QStringLiteral("0"));
    auto *pb = new QHBoxLayout;
    fields->addLayout(pb, r++, 0, 1, 2);
    Button13 = button(Panel2, QStringLiteral("Button13"), en ? QStringLiteral("Save") : QStringLiteral("บันทึก"));
    Button14 = button(Panel2, QStringLiteral("Button14"), en ? QStringLiteral("Cancel") : QStringLiteral("ยกเลิก"));
    pb->addWidget(Button13);
    pb->addWidget(Button14);
    // The eight fields use rows 0 to 7, the legend row 8 and the buttons row 9, so r is 10 here.
    // The stretch on that unused row pushes the fields to the top.
    fields->setRowStretch(r, 1);
    Panel2->hide();

    connect(Button2, &QPushButton::clicked, this, &Tfsuit_product::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tfsuit_product::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tfsuit_product::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tfsuit_product::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Tfsuit_product::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &Tfsuit_product::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &Tfsuit_product::Button8Click);
    connect(Button10, &QPushButton::clicked, this, &Tfsuit_product::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &Tfsuit_product::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &Tfsuit_product::Button12Click);
    connect(Button13, &QPushButton::clicked, this, &Tfsuit_product::Button13Click);
    connect(Button14, &QPushButton::clicked, this, &Tfsuit_product::Button14Click);
    // editingFinished comes on Enter and also when the box loses focus, so the slot runs outside
    // of adding as well and has to check the mode itself.
    connect(Edit1, &QLineEdit::editingFinished, this, &Tfsuit_product::Edit1Exit);
    // Enter in the name box moves to the Save button without saving, so a second, deliberate key
    // press or click is needed to write the set.
    connect(Edit2, &QLineEdit::returnPressed, Button5, [this] { Button5->setFocus(); });
    connect(Edit7, &QLineEdit::returnPressed, this, &Tfsuit_product::Edit7KeyPress);
    connect(Edit4, &QLineEdit::editingFinished, this, &Tfsuit_product::Edit4Exit);
    connect(Edit6, &QLineEdit::editingFinished, this, &Tfsuit_product::Edit6Exit);
    connect(RadioGroup1, &RadioGroup::clicked, this, &Tfsuit_product::RadioGroup1Click);
    connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid2CellClick(i.row()); });
    // A modal window: Esc closes it as it closes a dialog, asking first about a set or a line
    // being added or changed.
    WindowKit::closeOnEscape(this, [this] {
        // Either mode alone is enough to count as unfinished work. The strings are read when the
        // lambda runs, not when it is installed, so it sees the mode of that moment.
        for (const QString &state : {ProductSetEditState, ProductSetLineEditState})
            if (state == QLatin1String("add") || state == QLatin1String("edit"))
                return true;
        return false;
    });
    resize(900, 560);

    m_conn.open(DatabaseKind, ConnectionString);
    FormShow();
}

Tfsuit_product::~Tfsuit_product()
{
    m_conn.close();
}

// Puts the window into its starting state: both modes normal, the line panel hidden and the first
// set shown. It needs an open connection because loadSets queries straight away.
void Tfsuit_product::FormShow()
{
    ProductSetEditState = QStringLiteral("normal");
    ProductSetLineEditState = QStringLiteral("normal");
    Panel2->hide();
    setBrowse(true);
    loadSets(0);
}

// Gives the selected line, or row 0 when lines exist but none is current, and -1 when there are no
// lines. Edit and delete of a line rely on -1 to stop before they index m_lines.
int Tfsuit_product::currentLine() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    return i.isValid() ? i.row() : (m_lines.isEmpty() ? -1 : 0);
}

// Switches between browsing and header editing. Save and Cancel are enabled exactly when add,
// edit, delete, navigation and print are not, while Exit stays as it is. Both header boxes are
// locked in either direction, so a caller that starts an edit must unlock the ones it needs after
// this call, not before.
void Tfsuit_product::setBrowse(bool browse)
{
    for (QWidget *w : {static_cast<QWidget *>(Button2), static_cast<QWidget *>(Button3),
                       static_cast<QWidget *>(Button4), DBNavigator1, static_cast<QWidget *>(Button7)})
        w->setEnabled(browse);
    Button5->setEnabled(!browse);
    Button6->setEnabled(!browse);
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    // While a header is edited the lines cannot be touched.
    Pages->setCurrentWidget(browse ? LinePage : EmptyPage);
}

// Reads the sets again and shows the one nearest to the requested row. If the query fails, the
// message is shown and the earlier list, m_current and the display all remain.
void Tfsuit_product::loadSets(int current)
{
    QString err;
    const auto sets = ProductSetStore::sets(db(), &err);
    if (!sets) {
        Prompt::current().warn(err);
        return;
    }
    m_sets = *sets;
    // Clamps the wish to the list: with 4 sets, a request for 9 gives row 3. The empty list is
    // handled first, because its upper bound of -1 would lie below the lower bound of 0.
    m_current = m_sets.isEmpty() ? -1 : qBound(0, current, int(m_sets.size()) - 1);
    showSet();
}

// Copies the current set into the header boxes and loads its lines. Without a set the boxes are
// emptied and the three line buttons disabled. Since the text comes from m_sets, calling this also
// discards whatever was typed into the header, which is how Button6Click cancels.
void Tfsuit_product::showSet()
{
    const bool any = m_current >= 0;
    Edit1->setText(any ? m_sets[m_current].no : QString());
    Edit2->setText(any ? m_sets[m_current].name : QString());
    for (QPushButton *b : {Button10, Button11, Button12})
        b->setEnabled(any);
    loadLines(0);
}

// Refills the line grid for the current set. The model and m_lines are cleared together before the
// query, so after a failure both are empty and never show lines of another set. They must stay in
// the same order, because other methods use the grid row as an index into m_lines.
void Tfsuit_product::loadLines(int currentRow)
{
    m_lineModel->removeRows(0, m_lineModel->rowCount());
    m_lines.clear();
    if (m_current >= 0) {
        QString err;
        const auto lines = ProductSetStore::lines(db(), m_sets[m_current].no, &err);
        if (!lines) {
            Prompt::current().warn(err);
            return;
        }
        m_lines = *lines;
    }
    for (const ProductSetLineRow &l : m_lines)
        m_lineModel->appendRow({new QStandardItem(l.pro_no), new QStandardItem(l.pro_name),
                                right(l.pro_qty.toDisplay()), new QStandardItem(l.pro_unit),
                                new QStandardItem(l.pro_group), right(l.unit_price.toDisplay()),
                                right(l.sum.toDisplay()), right(l.cut_stock)});
    // The clamp lets a caller pass a row that has just gone: after deleting row 2 of 3 lines, two
    // remain and row 1 becomes current.
    if (!m_lines.isEmpty())
        DBGrid1->setCurrentIndex(m_lineModel->index(qBound(0, currentRow, int(m_lines.size()) - 1), 0));
}

// Moves within the sets already in memory; the list is not read again, but showSet does fetch the
// lines. Steps stop at the ends instead of wrapping.
void Tfsuit_product::navigate(int step)
{
    if (m_sets.isEmpty()) {
        for (QPushButton *b : {Button10, Button11, Button12})
            b->setEnabled(false);
        return;
    }
    const int last = int(m_sets.size()) - 1;
    // With 5 sets, last is 4: step 1 from row 0 stays at 0, step 2 from row 4 stays at 4, and step
    // 3 gives 4 from anywhere.
    const int to = step == 0 ? 0 : step == 1 ? qMax(0, m_current - 1) : step == 2 ? qMin(last, m_current + 1) : last;
    m_current = to;
    showSet();
}

// Starts a new set. setBrowse comes first because it locks both boxes, which are unlocked again
// below. m_current is left alone, so cancelling can return to the set that was shown before.
void Tfsuit_product::Button2Click()
{
    setBrowse(false);
    Edit1->clear();
    Edit2->clear();
    Edit1->setReadOnly(false);
    Edit2->setReadOnly(false);
    ProductSetEditState = QStringLiteral("add");
    Edit1->setFocus();
}

// Checks a new code for duplicates as soon as the box is left, before the name is typed. It does
// nothing outside of adding or for a blank code, so a blank code does not hold the user here;
// Button5Click refuses it later. Spaces at the ends are dropped, as they are when saving: " A1 "
// is looked up as "A1".
void Tfsuit_product::Edit1Exit()
{
    if (ProductSetEditState != QLatin1String("add") || Edit1->text().trimmed().isEmpty())
        return;
    if (ProductSetStore::exists(db(), Edit1->text().trimmed())) {
        Prompt::current().warn(QStringLiteral("รหัสซ้ำ..."));
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    Edit2->setFocus();
}

// Starts a change of the set's name. The code box stays locked, because renameSet uses the code to
// find the set to change.
void Tfsuit_product::Button3Click()
{
    if (m_current < 0)
        return;
    setBrowse(false);
    ProductSetEditState = QStringLiteral("edit");
    Edit2->setReadOnly(false);
    // Keeps the row so that Button5Click can come back to it after reloading the list.
    m_remembered = m_current;
    Edit2->setFocus();
}

// Saves the header by adding or renaming, depending on the mode. The mode and the page are reset
// only after the store has accepted the data, so a repeated press after a failure takes the same
// branch again.
void Tfsuit_product::Button5Click()
{
    const QString code = Edit1->text().trimmed();
    if (code.isEmpty()) {
        Prompt::current().warn(QStringLiteral("ไม่มีรหัสข้อมูล..."));
        return;
    }
    QString err;
    const bool adding = ProductSetEditState == QLatin1String("add");
    const bool ok = adding ? ProductSetStore::addSet(db(), code, Edit2->text(), &err)
                           : ProductSetStore::renameSet(db(), code, Edit2->text(), &err);
    if (!ok) {
        // The window stays in its edit state with what was typed.
        Prompt::current().warn(err);
        return;
    }
    // The largest int is clamped by loadSets to the last row, so after an add with 5 sets in the
    // list, row 4 is shown. A rename goes back to the remembered row.
    loadSets(adding ? std::numeric_limits<int>::max() : m_remembered);
    setBrowse(true);
    ProductSetEditState = QStringLiteral("normal");
}

// Ends adding or editing without writing. showSet must run to replace the typed text with the
// stored values, and it also reloads the lines.
void Tfsuit_product::Button6Click()
{
    setBrowse(true);
    ProductSetEditState = QStringLiteral("normal");
    showSet();
}

// Deletes the current set, but only when its loaded line list is empty and the user agrees. The
// line check comes before the question, so nobody is asked about a deletion that would be refused.
void Tfsuit_product::Button4Click()
{
    if (m_current < 0)
        return;
    Prompt &p = Prompt::current();
    if (!m_lines.isEmpty()) {
        p.warn(QStringLiteral("ต้องลบรายการสินค้าย่อย ออกให้หมดก่อน..."));
        return;
    }
    if (!p.askYesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    QString err;
    if (!ProductSetStore::deleteSet(db(), m_sets[m_current].no, &err)) {
        p.warn(QStringLiteral("ไม่สามารถลบรายการได้..."));
        return;
    }
    // The same index now points at the set that followed the deleted one. Deleting row 1 of 4
    // shows the former row 2; deleting row 3 clamps to row 2; deleting the only set leaves -1 and
    // an empty header.
    loadSets(m_current);
    p.inform(QStringLiteral("ลบรายการสำเร็จ..."));
}

// Builds the report from the set and lines in memory, without another query. With no current set
// it gets a default row, which avoids indexing m_sets with -1.
std::unique_ptr<ReportForm> Tfsuit_product::report() const
{
    return makeProductSetReport(m_current >= 0 ? m_sets[m_current] : ProductSetRow{}, m_lines);
}

void Tfsuit_product::Button7Click()
{
    // The report is a temporary owned by the returned unique_ptr, so it lives until preview
    // returns and is then destroyed.
    report()->preview(this);
}

void Tfsuit_product::Button8Click()
{
    close();
}

QString Tfsuit_product::missingSetMessage() const
{
    return uiLang() == UiLang::Thai ? QStringLiteral("ไม่มีรายชื่อสินค้าจักเป็นชุด...")
                                    : QStringLiteral("No Product sets Name...");
}

// Guards the line commands. The code box must hold text and m_current must be a real row, since
// Button13Click goes on to read m_sets[m_current] without a check of its own.
bool Tfsuit_product::haveSetCode()
{
    if (!Edit1->text().trimmed().isEmpty() && m_current >= 0)
        return true;
    Prompt::current().warn(missingSetMessage());
    return false;
}

// Refills the product picker in the form chosen by the search option, where index 1 means by name.
// On failure the old list and grid remain as a matching pair. After success any earlier row number
// is void, so callers look up their product again.
void Tfsuit_product::loadProductList()
{
    QString err;
    const auto list = ProductSetStore::products(db(), RadioGroup1->itemIndex() == 1, &err);
    if (!list) {
        Prompt::current().warn(err);
        return;
    }
    m_products = *list;
    m_productModel->removeRows(0, m_productModel->rowCount());
    for (const ProductSetRow &r : m_products)
        m_productModel->appendRow({new QStandardItem(r.no), new QStandardItem(r.name)});
}

// Opens the line panel for a new line. The mode is set before anything can be picked, because
// pickProduct reads it to choose the default quantity and price. Clearing m_picked makes
// Button13Click refuse to save until a product is chosen in this session.
void Tfsuit_product::Button10Click()
{
    if (!haveSetCode())
        return;
    ProductSetLineEditState = QStringLiteral("add");
    m_picked.reset();
    m_editedLine = 0;
    for (QLineEdit *e : {EditCode, EditName, EditUnit, EditGroup, EditTax, EditCut})
        e->clear();
    Edit4->setText(QStringLiteral("1"));
    Edit6->setText(QStringLiteral("0"));
    Panel2->show();
    Panel2->raise();
    loadProductList();
    Edit7->clear();
    Edit7->setFocus();
}

// Opens the line panel for an existing line and identifies it by autoId, which stays valid when
// rows move. The search option is set to code before loading, since loadProductList reads it. The
// line's product is then found in the list and picked.
void Tfsuit_product::Button11Click()
{
    const int line = currentLine();
    if (line < 0)
        return;
    ProductSetLineEditState = QStringLiteral("edit");
    m_picked.reset();
    m_editedLine = m_lines[line].autoId;
    for (QPushButton *b : {Button10, Button11, Button12})
        b->setEnabled(false);
    for (QLineEdit *e : {EditCode, EditName, EditUnit, EditGroup, EditTax, EditCut})
        e->clear();
    // Filled before the product search, so the stored quantity and price are visible even when no
    // product matches.
    Edit4->setText(m_lines[line].pro_qty.toString(2));
    Edit6->setText(m_lines[line].unit_price.toString(2));
    Panel2->show();
    Panel2->raise();
    RadioGroup1->setItemIndex(0);
    loadProductList();
    const QString code = m_lines[line].pro_no.trimmed();
    // Codes are compared without end spaces and without regard to case, so "ab1 " on the line
    // finds "AB1" in the list. The first match is taken.
    for (int i = 0; i < m_products.size(); ++i)
        if (m_products[i].no.trimmed().compare(code, Qt::CaseInsensitive) == 0) {
            pickProduct(i);
            return;
        }
    // The product was deleted: the panel stays open without a product until one is picked.
}

// Makes a list row the chosen product: the full record is read from the store, remembered in
// m_picked and spread over the panel. The search, the grid click and the start of a line edit all
// come through here. A row outside the list is ignored, and if the record cannot be read the
// previous pick and fields remain.
void Tfsuit_product::pickProduct(int row)
{
    if (row < 0 || row >= m_products.size())
        return;
    DBGrid2->setCurrentIndex(m_productModel->index(row, 0));
    QString err;
    const auto p = ProductSetStore::product(db(), m_products[row].no, &err);
    if (!p) {
        // An empty message together with no product means that the record was not there, which is
        // passed over in silence; a database error is shown.
        if (!err.isEmpty())
            Prompt::current().warn(err);
        return;
    }
    m_picked = p;
    EditCode->setText(p->pro_no);
    EditName->setText(p->pro_name);
    EditUnit->setText(p->pro_unit);
    EditGroup->setText(p->pro_group);
    EditTax->setText(p->tax_rate.toString(2));
    EditCut->setText(p->cut_stock);
    // A new line starts with quantity 1 and the product's sale price. When a line is edited, its
    // own quantity and price are put back from m_lines, so choosing another product does not bring
    // in that product's sale price, and figures typed before the pick are replaced.
    if (ProductSetLineEditState == QLatin1String("add")) {
        Edit4->setText(QStringLiteral("1"));
        Edit6->setText(p->sale_price.toString(2));
    } else {
        for (const ProductSetLineRow &l : m_lines)
            if (l.autoId == m_editedLine) {
                Edit4->setText(l.pro_qty.toString(2));
                Edit6->setText(l.unit_price.toString(2));
            }
    }
    // Shows the picked product in the form being searched. Setting the text does not emit
    // returnPressed, so this cannot start another search.
    Edit7->setText(RadioGroup1->itemIndex() == 1 ? p->pro_name : p->pro_no);
}

// Picks the first product whose code or name begins with the typed text, ignoring case: "ab"
// matches "AB10" but not "CAB1". An empty box matches the first product, because every string
// starts with the empty one. Without a match the current pick stays.
void Tfsuit_product::Edit7KeyPress()
{
    const QString typed = Edit7->text();
    const bool byName = RadioGroup1->itemIndex() == 1;
    for (int i = 0; i < m_products.size(); ++i)
        if ((byName ? m_products[i].name : m_products[i].no).startsWith(typed, Qt::CaseInsensitive)) {
            pickProduct(i);
            return;
        }
}

void Tfsuit_product::DBGrid2CellClick(int row)
{
    pickProduct(row);
}

// Reloads the list after a change of search order and highlights the picked product again, as its
// row may have moved. Only the highlight is set; m_picked and the typed quantity and price are
// untouched, so the line can still be saved.
void Tfsuit_product::RadioGroup1Click()
{
    const QString keep = m_picked ? m_picked->pro_no : QString();
    loadProductList();
    for (int i = 0; i < m_products.size(); ++i)
        if (m_products[i].no == keep)
            DBGrid2->setCurrentIndex(m_productModel->index(i, 0));
    Edit7->clear();
    Edit7->setFocus();
}

// A blank quantity becomes 1. Other text is left as typed and goes to saveLine unchanged.
void Tfsuit_product::Edit4Exit()
{
    if (Edit4->text().trimmed().isEmpty())
        Edit4->setText(QStringLiteral("1"));
}

void Tfsuit_product::Edit6Exit()
{
    if (Edit6->text().trimmed().isEmpty())
        Edit6->setText(QStringLiteral("0"));
}

// Saves the panel as a new or changed line. After a failure the panel stays open in the same mode
// with its contents, so the user can correct them and try again.
void Tfsuit_product::Button13Click()
{
    if (!haveSetCode())
        return;
    Prompt &p = Prompt::current();
    // Without a pick the panel would still hold the product of its last use.
    if (!m_picked) {
        p.warn(tr2(QStringLiteral("กรุณาเลือกสินค้าก่อน..."), QStringLiteral("Please pick a product first...")));
        return;
    }
    const bool adding = ProductSetLineEditState == QLatin1String("add");
    qint64 saved = 0;
    QString err;
    // An id of 0 asks for a new line, while an edit passes the autoId kept by Button11Click. The
    // store reports the id of the line through saved.
    if (!ProductSetStore::saveLine(db(), adding ? 0 : m_editedLine, m_sets[m_current].no, *m_picked, Edit4->text(),
                                   Edit6->text(), &saved, &err)) {
        p.warn(err);
        return;
    }
    loadLines(0);
    // Finds the line again by id, since its row may differ after the reload. If it is not found,
    // the first row selected by loadLines stays current.
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].autoId == saved)
            DBGrid1->setCurrentIndex(m_lineModel->index(i, 0));
    Panel2->hide();
    ProductSetLineEditState = QStringLiteral("normal");
    for (QPushButton *b : {Button10, Button11, Button12})
        b->setEnabled(true);
}

// Closes the panel without writing. The line buttons are enabled again because Button11Click
// turned them off. m_picked needs no reset here, as both ways of opening the panel clear it.
void Tfsuit_product::Button14Click()
{
    for (QPushButton *b : {Button10, Button11, Button12})
        b->setEnabled(true);
    ProductSetLineEditState = QStringLiteral("normal");
    Panel2->hide();
}

// Deletes the selected line after a question. Reloading at the same row number selects the line
// that followed, or the new last line when the end was deleted.
void Tfsuit_product::Button12Click()
{
    const int line = currentLine();
    if (line < 0)
        return;
    if (!Prompt::current().askYesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    QString err;
    if (!ProductSetStore::deleteLine(db(), m_lines[line].autoId, &err)) {
        Prompt::current().warn(err);
        return;
    }
    loadLines(line);
}
