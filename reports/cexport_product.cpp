/*
 * Searches the product register and shows it in two linked grids: products above, and below them
 * the received lots of the current product. RunProductSearch fills the product table and selects
 * its first row; each change of row then runs DataSource1DataChange, which reads the lots again.
 * The list printout and the product CSV use the product table, the detail printout uses the lots
 * table, and the barcode export runs a query of its own into a third table. Clicking a grid copies
 * a value back into the search box, and a double click also repeats the search.
 */
#include "reports/cexport_product.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/analysiswidgets.h"
#include "reports/productlist.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// One mask for the number columns of both grids and both printouts, so a change here reaches
// screen and paper alike.
const QString kMoney = QStringLiteral("###,###,##0.00");
bool english()
{
    return UiIsEnglish();
}
// Indexed by the choice in RadioGroup1, so the six texts must keep the order of its six captions.
// They are narrow strings read with fromUtf8, which needs them to be UTF-8 in the built program.
const char *const kThaiLabels[] = {"ชื่อสินค้า ที่ต้องการค้นหา",           "ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา", "รหัสสินค้า ที่ต้องการค้นหา",
                                   "ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา", "กลุ่มสินค้า ที่ต้องการค้นหา",         "สินค้าทั้งหมด"};
} // namespace

Texport_product::Texport_product(QWidget *parent) : ReportWindow(parent)
{
    setFrame(15, 5, 780, 540);
    // The order of these captions is a contract: kThaiLabels, DBGrid2CellClick and the search
    // itself all go by the index. 0 is the name, 1 part of the name, 2 the code, 3 part of the
    // code, 4 the group and 5 everything.
    RadioGroup1 =
        AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral(" ค้นหาโดย "),
                                    {QStringLiteral("ชื่อ"), QStringLiteral("ส่วนของชื่อ"), QStringLiteral("รหัส"),
                                     QStringLiteral("ส่วนของรหัส"), QStringLiteral("กลุ่ม"), QStringLiteral("ทั้งหมด")});
    RadioGroup2 = AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral(" จัด เรียงโดย  "),
                                              {QStringLiteral("ชื่อ"), QStringLiteral("รหัส"), QStringLiteral("กลุ่ม")});
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QString::fromUtf8(kThaiLabels[0]));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"), 50);
    Button3 = Widgets::button(this, QStringLiteral("Button3"), QStringLiteral("ประมวลผล"));
    SpeedButton8 = Widgets::button(this, QStringLiteral("SpeedButton8"), QStringLiteral("รายงาน 1"));
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"), QStringLiteral("รายงาน 2 "));
    Button1 = Widgets::button(this, QStringLiteral("Button1"), QStringLiteral("Export CSV ข้อมูลสินค้าทั้งหมด"));
    Button2 = Widgets::button(this, QStringLiteral("Button2"), QStringLiteral("Export ข้อมูลไปพิมพ์บาร์โค๊ด"));
    SpeedButton2 = Widgets::button(this, QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));
    Label2 = Widgets::label(this, QStringLiteral("Label2"),
                            QStringLiteral("***  กำหนดราคาโดย  0 = สินค้าแบบมีจำนวน    1 = เกรดของลูกค้า"));
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));
    DBGrid2 = Widgets::grid(this, QStringLiteral("DBGrid2"));

    auto *search = new QHBoxLayout;
    search->addWidget(Label1);
    search->addWidget(Edit1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button3, SpeedButton8, SpeedButton1, Button1, Button2, SpeedButton2}) {
        buttons->addWidget(b);
        Widgets::fitToCaption(b);
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget((RadioGroup1));
    auto *row2 = new QHBoxLayout;
    row2->addWidget((RadioGroup2));
    row2->addLayout(search, 1);
    layout->addLayout(row2);
    layout->addLayout(buttons);
    // Of the spare height the products get three parts and the lots two.
    layout->addWidget(DBGrid1, 3);
    layout->addWidget(Label2);
    layout->addWidget(DBGrid2, 2);

    // Both tables need their fields before the models are built on them and reloaded. The models
    // get the addresses of the tables, which are members of this window.
    m_products.setFields(ProductList::fields());
    m_lines.setFields(ProductList::lineFields());
    m_productModel = new ResultModel(&m_products, this);
    m_productModel->setColumns({
        {QStringLiteral("PRO_NO"), QStringLiteral("รหัสสินค้า"), {}},
        {QStringLiteral("PRO_NAME"), QStringLiteral("ชื่อสินค้า"), {}},
        {QStringLiteral("PRO_GROUP"), QStringLiteral("กลุ่ม"), {}},
        {QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยนับ"), {}},
        {QStringLiteral("PRO_RORDER"), QStringLiteral("จำนวนต่ำสุดที่ต้องสั่งซื้อ"), kMoney},
        {QStringLiteral("m_pro_total"), QStringLiteral("จำนวนที่มี"), kMoney},
        {QStringLiteral("TYPE_PRICE"), QStringLiteral("กำหนดราคาโดย"), {}},
    });
    m_productModel->reload();
    DBGrid1->setModel(m_productModel);
    m_lineModel = new ResultModel(&m_lines, this);
    m_lineModel->setColumns({
        {QStringLiteral("ATTRIB"), QStringLiteral("Lot NO. - S/N"), {}},
        {QStringLiteral("UNIT_PRICE"), QStringLiteral("ราคาทุน"), kMoney},
        {QStringLiteral("PRO_SPRICE"), QStringLiteral("ราคาขาย(1)"), kMoney},
        {QStringLiteral("PRO_SP2"), QStringLiteral("ราคาขาย(2)"), kMoney},
        {QStringLiteral("PRO_SP3"), QStringLiteral("ราคาขาย(3)"), kMoney},
        {QStringLiteral("PRO_SP4"), QStringLiteral("ราคาขาย(4)"), kMoney},
        {QStringLiteral("PRO_SP5"), QStringLiteral("ราคาขาย(5)"), kMoney},
        {QStringLiteral("m_pro_total"), QStringLiteral("จำนวนที่มี"), kMoney},
    });
    m_lineModel->reload();
    DBGrid2->setModel(m_lineModel);
    setWindowTitle(QStringLiteral(" ทะเบียนสินค้า"));

    connect(Button3, &QPushButton::clicked, this, &Texport_product::Button3Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Texport_product::SpeedButton8Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Texport_product::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &Texport_product::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Texport_product::Button2Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Texport_product::SpeedButton2Click);
    connect(RadioGroup1, &RadioGroup::clicked, this, &Texport_product::RadioGroup1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Texport_product::Edit1KeyPress);
    // Both grids share the two handlers, which ignore the clicked cell and ask currentProduct
    // instead. A click on a lot therefore acts on the product it belongs to.
    for (QTableView *g : {DBGrid1, DBGrid2}) {
        connect(g, &QTableView::clicked, this, &Texport_product::DBGrid2CellClick);
        connect(g, &QTableView::doubleClicked, this, &Texport_product::DBGrid2DblClick);
    }
    // The selection model belongs to the model the grid has now, so this can only follow setModel.
    // RunProductSearch has to connect again after it swaps the model.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Texport_product::DataSource1DataChange);
}

// The signal is cut first, so that no change of row during the teardown can start a database read
// in DataSource1DataChange. The grids then drop their models, because the tables are destroyed
// before the child widgets are.
Texport_product::~Texport_product()
{
    disconnect(DBGrid1->selectionModel(), nullptr, this, nullptr);
    DBGrid1->setModel(nullptr);
    DBGrid2->setModel(nullptr);
}

void Texport_product::FormActivate()
{
    if (english()) {
        setWindowTitle(QStringLiteral(" Report Product"));
        AnalysisWidgets::setRadioTexts(RadioGroup1, QStringLiteral(" Search By "),
                                       {QStringLiteral("Name"), QStringLiteral("Part of Name"), QStringLiteral("No"),
                                        QStringLiteral("Part of No"), QStringLiteral("Group"), QStringLiteral("All")});
        AnalysisWidgets::setRadioTexts(RadioGroup2, QStringLiteral(" Order by By "),
                                       {QStringLiteral("Name"), QStringLiteral("No"), QStringLiteral("Group")});
        Label1->setText(QStringLiteral("Search for..."));
        Button3->setText(QStringLiteral("&Process"));
        SpeedButton8->setText(QStringLiteral("&Print1"));
        SpeedButton1->setText(QStringLiteral("&Print2"));
        Button1->setText(QStringLiteral("&Export to CSV"));
        Button2->setText(QStringLiteral("Ex&port to Print Barcode"));
        SpeedButton2->setText(QStringLiteral("&Exit"));
        Label2->setText(QStringLiteral("Type Price 0=by Volume  1=by Customer Grade"));
        // The widths were fitted to the Thai captions in the constructor and must be fitted again
        // to the new texts.
        for (QPushButton *b : {Button3, SpeedButton8, SpeedButton1, Button1, Button2, SpeedButton2})
            Widgets::fitToCaption(b);
        const QStringList up = {QStringLiteral("Product No"), QStringLiteral("Product Name"), QStringLiteral("Group"),
                                QStringLiteral("Unit"),       QStringLiteral("Point to Buy"), QStringLiteral("Stock"),
                                QStringLiteral("Type Price")};
        // Titles go by position, so both lists must follow the column order set in the
        // constructor; i = 4 here is PRO_RORDER.
        for (int i = 0; i < up.size(); ++i)
            m_productModel->setTitle(m_productModel->columns().at(i).field, up.at(i));
        const QStringList low = {QStringLiteral("Lot NO. - S/N"), QStringLiteral("Cost"),   QStringLiteral("Price1"),
                                 QStringLiteral("Price2"),        QStringLiteral("Price3"), QStringLiteral("Price4"),
                                 QStringLiteral("Price5"),        QStringLiteral("Stock")};
        for (int i = 0; i < low.size(); ++i)
            m_lineModel->setTitle(m_lineModel->columns().at(i).field, low.at(i));
    }
    RadioGroup1->setItemIndex(0);
    Edit1->setFocus();
    // Comes after the radio group is set, because RadioGroup1Click can turn one of these buttons
    // on.
    setOutputButtons(false);
}

// Covers the two printouts and the two exports; the process and exit buttons stay usable whatever
// the result is.
void Texport_product::setOutputButtons(bool on)
{
    for (QPushButton *b : {SpeedButton8, SpeedButton1, Button1, Button2})
        b->setEnabled(on);
}

// Reads the controls at the moment of the call, for the product search and the barcode search
// alike. A radio group with nothing chosen gives -1, which qMax raises to 0, so the search falls
// back to the name. The values are placed by position and must follow the member order of
// ProductSearch.
ProductSearch Texport_product::params() const
{
    return {qMax(0, RadioGroup1->itemIndex()), Edit1->text(), qMax(0, RadioGroup2->itemIndex())};
}

// In Thai the caption follows the choice, and the range check keeps an index such as -1 from
// reading outside kThaiLabels. English uses one caption for every choice.
void Texport_product::RadioGroup1Click()
{
    const int id = RadioGroup1->itemIndex();
    if (english()) {
        Label1->setText(QStringLiteral("Search for..."));
    } else if (id >= 0 && id < 6) {
        Label1->setText(QString::fromUtf8(kThaiLabels[id]));
        SpeedButton8->setEnabled(true);
    }
    Edit1->setFocus();
}

// Return only moves the focus to the process button; it does not start the search.
void Texport_product::Edit1KeyPress()
{
    Button3->setFocus();
}

// The output buttons are set here from the row count, as RunProductSearch leaves them alone.
void Texport_product::Button3Click()
{
    ensureActivated();
    RunProductSearch();
    setOutputButtons(m_products.rowCount() > 0);
}

// Refills the products and brings the lots into line with the new list. After a failed or
// cancelled search the grids are still put back, showing whatever rows the table holds; only a
// failure that was not a cancellation is reported.
void Texport_product::RunProductSearch()
{
    QString error;
    bool cancelled = false, ok = false;
    // Takes the grid off the table while its rows are being replaced.
    DBGrid1->setModel(nullptr);
    {
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = ProductList::RunProductSearch(db(), params(), m_products, busy.progress(), &error, &cancelled);
    }
    m_productModel->reload();
    DBGrid1->setModel(m_productModel);
    // Setting a model gives the grid a new selection model, which knows nothing of the earlier
    // connection. Without this line the lots would stop following the current product after the
    // first search. UniqueConnection prevents a second link between the same pair, which would
    // read the lots twice per change.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Texport_product::DataSource1DataChange, Qt::UniqueConnection);
    if (m_products.rowCount())
        DBGrid1->setCurrentIndex(m_productModel->index(0, 0));
    // Needed for an empty result: no row becomes current then, so no signal comes, and the lots of
    // the previous product would stay on screen.
    DataSource1DataChange();
    if (!ok && !cancelled)
        showDbError(error);
}

// Returns a row that is valid in m_products, or -1 if there is none. With 5 products, current row
// 3 gives 3, while no current row (-1) or a stale row 7 gives 0, the first product. With no
// products the answer is -1, which callers must check before reading.
int Texport_product::currentProduct() const
{
    const int r = DBGrid1->currentIndex().row();
    return r >= 0 && r < m_products.rowCount() ? r : (m_products.rowCount() ? 0 : -1);
}

// Keeps the lower grid in step with the upper one: no product means no lots, otherwise the lots
// are read by PRO_NO. The model is reloaded on each path, also after an error, so the grid matches
// what the table holds.
void Texport_product::DataSource1DataChange()
{
    const int r = currentProduct();
    QString error;
    if (r < 0)
        m_lines.clearRows();
    else if (!ProductList::receivedLines(db(), m_products.text(r, m_products.fieldIndex(QStringLiteral("PRO_NO"))),
                                         m_lines, &error))
        showDbError(error);
    m_lineModel->reload();
}

// Copies the value that suits the chosen way of searching: the name for 0 and 1, the group for 4,
// and the code for the rest. With choice 4, a click on a product puts its PRO_GROUP in the box.
void Texport_product::DBGrid2CellClick()
{
    const int r = currentProduct();
    if (r < 0)
        return;
    const int kind = RadioGroup1->itemIndex();
    const char *field = (kind == 0 || kind == 1) ? "PRO_NAME" : kind == 4 ? "PRO_GROUP" : "PRO_NO";
    Edit1->setText(m_products.text(r, m_products.fieldIndex(QLatin1String(field))));
    Edit1->setFocus();
}

// The name has to be in the search box before RunProductSearch runs, because params() takes the
// text from there and the search replaces the row it came from.
void Texport_product::DBGrid2DblClick()
{
    const int r = currentProduct();
    if (r < 0)
        return;
    Edit1->setText(m_products.text(r, m_products.fieldIndex(QStringLiteral("PRO_NAME"))));
    Edit1->setFocus();
    RunProductSearch();
}

// Fills m_barcodes only, so the products and lots on screen stay as they are.
void Texport_product::RunBarcodeSearch()
{
    QString error;
    if (!ProductList::RunBarcodeSearch(db(), params(), m_barcodes, &error))
        showDbError(error);
}

QString Texport_product::csvFileName() const
{
    return english() ? QStringLiteral("Report_Product.csv") : QStringLiteral("รายการทะเบียนสินค้า.csv");
}

QString Texport_product::barcodeFileName() const
{
    return english() ? QStringLiteral("Report_Barcode.csv") : QStringLiteral("พิมพ์บาร์โค๊ด.csv");
}

void Texport_product::Button1Click()
{
    exportCsv(csvFileName(), m_products);
}

// Queries anew at each export, so the text and choices of this moment count and not those of the
// last product search.
void Texport_product::Button2Click()
{
    RunBarcodeSearch();
    exportCsv(barcodeFileName(), m_barcodes);
}

void Texport_product::SpeedButton8Click()
{
    ReportForm report(QStringLiteral("QuickRep1"));
    buildListPrintout(report);
    previewReport(report);
}

// Prints the lots table, which holds the lots of the current product only; the other printout
// covers the whole product list.
void Texport_product::SpeedButton1Click()
{
    ReportForm report(QStringLiteral("QuickRep2"));
    buildDetailPrintout(report);
    previewReport(report);
}

void Texport_product::SpeedButton2Click()
{
    close();
}

namespace
{
// Shared by both printouts, with the content width and the language handed in. The offsets count
// back from the right edge: the word ends at w - 12 and the number starts at w - 11.
void pageFooter(ReportForm &report, double w, bool en)
{
    const ReportFont f(QStringLiteral("CordiaUPC"), 12);
    ReportBand &pf = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    pf.addHorLine(QStringLiteral("QRShapeFoot"), {0, 0, w, 0.3});
    pf.addLabel(QStringLiteral("QRLabelPage"), {w - 30, 1, 18, 6}, en ? QStringLiteral("Page") : QStringLiteral("หน้า"),
                f, Qt::AlignRight);
    pf.addPageNumber(QStringLiteral("QRSysDataPage"), {w - 11, 1, 11, 6}, QStringLiteral("%1"), f, Qt::AlignRight);
}
} // namespace

// The report is given the address of m_products and is filled by field name, so the table must
// stay in place and unchanged until the report is done.
void Texport_product::buildListPrintout(ReportForm &report) const
{
    const bool en = english();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.printDateTime = Clock::now();
    report.setDataSet(&m_products);
    const double w = report.page.contentRectMm().width();
    const QString eucrosia = QStringLiteral("EucrosiaUPC"), cordia = QStringLiteral("CordiaUPC");
    const ReportFont cap(eucrosia, 14, true), row(cordia, 12);
    // Six edges bound five columns; the last column takes what the margins leave after 170. Column
    // 1 starts at 36 and is 130 - 36 - 1 = 93 wide.
    const double x[] = {0, 36, 130, 150, 170, w};
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 20);
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w - 45, 9},
                en ? QStringLiteral("Report Product No") : QStringLiteral("ทะเบียนสินค้า"),
                ReportFont(eucrosia, 18, true));
    // The date takes the right 45 mm, which is why the title above stops at w - 45.
    ph.addLabel(QStringLiteral("QRLabelDate"), {w - 45, 2, 45, 6}, FormatThaiDate(Clock::today()), row, Qt::AlignRight);
    ph.addHorLine(QStringLiteral("QRShape1"), {0, 11, w, 0.4});
    const QStringList captions =
        en ? QStringList{QStringLiteral("Product No"), QStringLiteral("Product Name"), QStringLiteral("Group"),
                         QStringLiteral("Unit"), QStringLiteral("Qty")}
           : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("กลุ่ม"),
                         QStringLiteral("หน่วยนับ"), QStringLiteral("จำนวนที่มี")};
    const char *fields[] = {"PRO_NO", "PRO_NAME", "PRO_GROUP", "PRO_UNIT", "m_pro_total"};
    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 5.5);
    for (int i = 0; i < 5; ++i) {
        // One rectangle serves both bands. Moved down by 12, it puts the caption at 12 to 17.5 in
        // the page header, between the lines at 11 and 19, so captions and values share their
        // column edges.
        const QRectF r(x[i], 0, x[i + 1] - x[i] - 1, 5.5);
        ph.addLabel(QStringLiteral("QRLabelH%1").arg(i), r.translated(0, 12), captions.at(i), cap,
                    i >= 2 ? Qt::AlignRight : Qt::AlignLeft);
        d.addField(QStringLiteral("QRDBText%1").arg(i), r, QString::fromLatin1(fields[i]), i == 4 ? kMoney : QString(),
                   row, i >= 2 ? Qt::AlignRight : Qt::AlignLeft);
    }
    ph.addHorLine(QStringLiteral("QRShape2"), {0, 19, w, 0.4});
    ReportBand &s = report.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 9);
    s.addHorLine(QStringLiteral("QRShape3"), {0, 0, w, 0.4});
    // The word stands in the unit column and the sum in the quantity column, so the total falls
    // under the figures it adds up.
    s.addLabel(QStringLiteral("QRLabelTotal"), {x[3], 1.5, x[4] - x[3] - 1, 6},
               en ? QStringLiteral("Total") : QStringLiteral("รวม"), cap, Qt::AlignRight);
    s.addSum(QStringLiteral("QRExprTotal"), {x[4], 1.5, x[5] - x[4] - 1, 6}, QStringLiteral("m_pro_total"), kMoney, {},
             row);
    s.addHorLine(QStringLiteral("QRShape4"), {0, 8, w, 0.4});
    pageFooter(report, w, en);
}

// Prints one line per lot, with the product's code and name repeated on each. The captions are
// Thai in either language, and the false passed to pageFooter keeps the footer in Thai as well.
void Texport_product::buildDetailPrintout(ReportForm &report) const
{
    // Margins are in millimetres, so the inch values are multiplied by 25.4: 0.25 becomes 6.35 and
    // 0.39 about 9.9.
    report.page = PageSetup::letter().margins(0.25 * 25.4, 0.39 * 25.4, 0.25 * 25.4, 0.39 * 25.4);
    report.printDateTime = Clock::now();
    report.setDataSet(&m_lines);
    const double w = report.page.contentRectMm().width();
    const QString eucrosia = QStringLiteral("EucrosiaUPC"), cordia = QStringLiteral("CordiaUPC");
    const ReportFont cap(eucrosia, 13, true), row(cordia, 12);
    // Eleven edges for ten columns; captions and fields below must both keep ten entries in this
    // order, because the loop reads all three by the same index.
    const double x[] = {0, 22, 56, 78, 96, 114, 132, 150, 168, 186, w};
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 20);
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w - 45, 9}, QStringLiteral("ทะเบียนสินค้า แจกแจงรายละเอียด"),
                ReportFont(eucrosia, 18, true));
    ph.addLabel(QStringLiteral("QRLabelDate"), {w - 45, 2, 45, 6}, FormatThaiDate(Clock::today()), row, Qt::AlignRight);
    ph.addHorLine(QStringLiteral("QRShape1"), {0, 11, w, 0.4});
    const QStringList captions = {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Lot NO. - S/N"),
                                  QStringLiteral("ราคาซื้อ"),  QStringLiteral("ราคา 1"), QStringLiteral("ราคา 2"),
                                  QStringLiteral("ราคา 3"),  QStringLiteral("ราคา 4"), QStringLiteral("ราคา 5"),
                                  QStringLiteral("จำนวนที่มี")};
    const char *fields[] = {"PRO_NO",  "PRO_NAME", "ATTRIB",  "UNIT_PRICE", "PRO_SPRICE",
                            "PRO_SP2", "PRO_SP3",  "PRO_SP4", "PRO_SP5",    "m_pro_total"};
    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 5.5);
    for (int i = 0; i < 10; ++i) {
        const QRectF r(x[i], 0, x[i + 1] - x[i] - 1, 5.5);
        // From column 3 on the values are prices and the quantity, so they are aligned right and
        // get the number mask.
        const Qt::Alignment a = i >= 3 ? Qt::AlignRight : Qt::AlignLeft;
        ph.addLabel(QStringLiteral("QRLabelH%1").arg(i), r.translated(0, 12), captions.at(i), cap, a);
        d.addField(QStringLiteral("QRDBText%1").arg(i), r, QString::fromLatin1(fields[i]), i >= 3 ? kMoney : QString(),
                   row, a);
    }
    ph.addHorLine(QStringLiteral("QRShape2"), {0, 19, w, 0.4});
    ReportBand &s = report.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 9);
    s.addHorLine(QStringLiteral("QRShape3"), {0, 0, w, 0.4});
    s.addLabel(QStringLiteral("QRLabelTotal"), {x[8], 1.5, x[9] - x[8] - 1, 6}, QStringLiteral("รวม"), cap,
               Qt::AlignRight);
    // Column 9 is the quantity, so the sum stands from 186 to 1 mm before the right edge, with its
    // label in column 8.
    s.addSum(QStringLiteral("QRExprTotal"), {x[9], 1.5, x[10] - x[9] - 1, 6}, QStringLiteral("m_pro_total"), kMoney, {},
             row);
    s.addHorLine(QStringLiteral("QRShape4"), {0, 8, w, 0.4});
    pageFooter(report, w, false);
}
