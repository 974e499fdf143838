/*
 * Searches the products received into stock by name or number, office and order, lists them in the
 * upper grid and shows the lots of one product in the lower grid. A search refills both tables; a
 * click on a product row then replaces only the lots, using the office saved by that search. The
 * grids read through models that point at the window's tables, so a change to a table has to be
 * followed by a reload of its model. The printouts and the CSV export are built from the rows
 * already loaded.
 */
#include "reports/cfind_product_true.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/analysiswidgets.h"
#include "reports/receivedproducts.h"
#include "reports/reportsql.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Mask for the summed balance at the end of the product list; the balance on a detail line goes
// through toPlainText instead.
const QString kMoney = QStringLiteral("###,###,##0.00");
// Asked again on each use and not stored, so the window and its printouts hold no language setting
// of their own.
bool english()
{
    return UiIsEnglish();
}
} // namespace

// Builds the window with Thai captions, which FormActivate replaces when the interface is English.
// The widgets come first, then the layouts, then the fields and models. The signals are connected
// last, so a slot reached through them finds its widget and model pointers already set.
Tfind_product_true::Tfind_product_true(QWidget *parent) : ReportWindow(parent)
{
    setFrame(15, 5, 780, 540);
    // The position of a button carries its meaning: itemIndex 0 to 4 is passed on as the search
    // kind, and RadioGroup1Click picks a caption with the same number. A button added or moved
    // here needs the same change in the lists used there and in FormActivate.
    RadioGroup1 =
        AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral(" ค้นหาโดย "),
                                    {QStringLiteral("1. ชื่อ"), QStringLiteral("2. ส่วนของชื่อ"), QStringLiteral("3. รหัส"),
                                     QStringLiteral("4. ส่วนของรหัส"), QStringLiteral("5. ทั้งหมด")});
    // Index 0 or 1 is passed on as the sort order of the search.
    RadioGroup2 = AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral(" จัด เรียงโดย  "),
                                              {QStringLiteral("1.ชื่อ"), QStringLiteral("2.รหัส")});
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("ชื่อ ที่ต้องการค้นหา"));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"), 50);
    Label2 = Widgets::label(this, QStringLiteral("Label2"), QStringLiteral("ต้องการดู สนง / สาขา"));
    // Editable, so an office can be typed as well as picked; the search reads the current text,
    // not the index.
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    SpeedButton3 = Widgets::button(this, QStringLiteral("SpeedButton3"), QStringLiteral("ประมวลผล"));
    SpeedButton8 = Widgets::button(this, QStringLiteral("SpeedButton8"), QStringLiteral("รายงาน 1"));
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"), QStringLiteral("รายงาน 2 "));
    Button1 = Widgets::button(this, QStringLiteral("Button1"), QStringLiteral("Export CSV"));
    SpeedButton2 = Widgets::button(this, QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));
    Label3 = Widgets::label(this, QStringLiteral("Label3"),
                            QStringLiteral("สินค้าที่มีใน  Lot No.-S/N   ( เฉพาะที่ระบุ Lot No.-S/N เท่านั้น)"));
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));
    DBGrid2 = Widgets::grid(this, QStringLiteral("DBGrid2"));

    auto *row1 = new QHBoxLayout;
    row1->addWidget((RadioGroup1), 1);
    row1->addWidget((RadioGroup2));
    auto *row2 = new QHBoxLayout;
    row2->addWidget(Label1);
    row2->addWidget(Edit1, 1);
    row2->addWidget(Label2);
    row2->addWidget(ComboBox1);
    auto *buttons = new QHBoxLayout;
    // The list gives the order from left to right, and the stretch after the loop keeps the
    // buttons together at the left edge.
    for (QPushButton *b : {SpeedButton3, SpeedButton8, SpeedButton1, Button1, SpeedButton2})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row1);
    layout->addLayout(row2);
    layout->addLayout(buttons);
    // The grids share the spare height 3 to 2, so of 500 spare pixels the products get about 300
    // and the lots about 200.
    layout->addWidget(DBGrid1, 3);
    layout->addWidget(Label3);
    layout->addWidget(DBGrid2, 2);

    // The field lists are set before the models are built, because the columns below refer to
    // those fields by name.
    m_products.setFields(ReceivedProducts::productFields());
    m_lots.setFields(ReceivedProducts::lotFields());
    m_productModel = new ResultModel(&m_products, this);
    // FormActivate retitles these columns by position, so its list of English titles has to keep
    // this order.
    m_productModel->setColumns({{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
                                {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}},
                                {QStringLiteral("pro_unit"), QStringLiteral("หน่วยนับ"), {}},
                                {QStringLiteral("mtotal"), QStringLiteral("จำนวนคงเหลือ"), {}}});
    m_productModel->reload();
    DBGrid1->setModel(m_productModel);
    m_lotModel = new ResultModel(&m_lots, this);
    // The English titles of the lots are matched by position too, so these six entries and the
    // list in FormActivate change together.
    m_lotModel->setColumns({{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
                            {QStringLiteral("attrib"), QStringLiteral("Lot No.-S/N"), {}},
                            {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), {}},
                            {QStringLiteral("min"), QStringLiteral("นำเข้า"), {}},
                            {QStringLiteral("mout"), QStringLiteral("จำหน่าย"), {}},
                            {QStringLiteral("mtotal"), QStringLiteral("จำนวนคงเหลือ"), {}}});
    m_lotModel->reload();
    DBGrid2->setModel(m_lotModel);
    setWindowTitle(QStringLiteral(" ทะเบียนสินค้า (ที่ระบุ LOT หรือ S/N)"));
    connect(SpeedButton3, &QPushButton::clicked, this, &Tfind_product_true::SpeedButton3Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Tfind_product_true::SpeedButton8Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tfind_product_true::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &Tfind_product_true::Button1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tfind_product_true::SpeedButton2Click);
    connect(RadioGroup1, &RadioGroup::clicked, this, &Tfind_product_true::RadioGroup1Click);
    // Clicks in the upper grid, DBGrid1, drive this slot, which loads the lots for the lower one.
    connect(DBGrid1, &QTableView::clicked, this, &Tfind_product_true::DBGrid2CellClick);
}

// The tables are members and are destroyed as soon as this body ends, while the grids and models
// are child objects that the QWidget base deletes later. Detaching the models here keeps a grid
// from asking for rows of a table that no longer exists.
Tfind_product_true::~Tfind_product_true()
{
    DBGrid1->setModel(nullptr);
    DBGrid2->setModel(nullptr);
}

// Puts the window into its starting state: captions, focus, the first search kind, disabled output
// buttons and a fresh office list. Only English sets captions here, since the constructor has
// already written the Thai ones.
void Tfind_product_true::FormActivate()
{
    const bool en = english();
    if (en) {
        setWindowTitle(QStringLiteral(" Report Product In (with LOT or S/N)"));
        AnalysisWidgets::setRadioTexts(RadioGroup1, QStringLiteral(" Search by "),
                                       {QStringLiteral("Product Name"), QStringLiteral("Part of Name"),
                                        QStringLiteral("Product No"), QStringLiteral("Part of No"),
                                        QStringLiteral("All")});
        AnalysisWidgets::setRadioTexts(RadioGroup2, QStringLiteral(" Order by "),
                                       {QStringLiteral("Product Name"), QStringLiteral("Product No.")});
        Label1->setText(QStringLiteral("Search Data..."));
        Label2->setText(QStringLiteral("Offfice No. / Branch ..."));
        SpeedButton3->setText(QStringLiteral("Process"));
        SpeedButton8->setText(QStringLiteral("Report 1"));
        SpeedButton1->setText(QStringLiteral("Report 2"));
        Button1->setText(QStringLiteral("Export to CSV"));
        SpeedButton2->setText(QStringLiteral("Exit"));
        Label3->setText(QStringLiteral("Product in Lot No.-S/N..."));
        const QStringList up = {QStringLiteral("Product No"), QStringLiteral("Product Name"), QStringLiteral("Unit"),
                                QStringLiteral("Balance")};
        // A title reaches its field through the column position: up.at(3), "Balance", lands on
        // mtotal, the fourth column. The list must not be longer than the model's columns, or
        // at(i) would run past their end.
        for (int i = 0; i < up.size(); ++i)
            m_productModel->setTitle(m_productModel->columns().at(i).field, up.at(i));
        const QStringList low = {QStringLiteral("Product No"), QStringLiteral("Lot No - S/N"),
                                 QStringLiteral("Bill No."),   QStringLiteral("In"),
                                 QStringLiteral("Out"),        QStringLiteral("Balance")};
        // Same pairing for the lots: low.at(1), "Lot No - S/N", lands on attrib.
        for (int i = 0; i < low.size(); ++i)
            m_lotModel->setTitle(m_lotModel->columns().at(i).field, low.at(i));
    }
    Edit1->setFocus();
    RadioGroup1->setItemIndex(0);
    // Printing and export wait for a search; DataSource1DataChange enables these buttons once
    // there are product rows.
    for (QPushButton *b : {SpeedButton8, SpeedButton1, Button1})
        b->setEnabled(false);
    QString error;
    // Cleared first, so a repeated activation does not list the office codes twice.
    ComboBox1->clear();
    // The entry for all offices comes first, so that index 0 selects it below. Its text goes
    // through BranchFilterValue when a search starts, so a new wording here has to be one that
    // function understands.
    ComboBox1->addItem(en ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    ComboBox1->addItems(AnalysisWidgets::officeCodes(db(), QStringLiteral("order0"), &error));
    ComboBox1->setCurrentIndex(0);
    // Reported last, when the rest of the window is set up; the office list then holds at least
    // its first entry, even if the codes could not be read.
    if (!error.isEmpty())
        showDbError(error);
}

// Adapts the caption of the search box to the chosen kind. English has one wording for the five
// kinds, while Thai names what has to be typed.
void Tfind_product_true::RadioGroup1Click()
{
    if (english()) {
        Label1->setText(QStringLiteral("Search data..."));
        return;
    }
    // The literals are narrow strings decoded as UTF-8 below; a Latin-1 conversion would garble
    // the Thai. The order follows the buttons, so index 2 is the product number.
    static const char *const labels[] = {"ชื่อสินค้า", "ส่วนหนึ่งของชื่อสินค้า", "รหัสสินค้า", "ส่วนหนึ่งของรหัสสินค้า", "สินค้าทั้งหมด"};
    const int id = RadioGroup1->itemIndex();
    // Keeps the index inside the five labels; a negative one means that no button is chosen.
    if (id < 0 || id > 4)
        return;
    Label1->setText(QString::fromUtf8(labels[id]));
    SpeedButton8->setEnabled(true);
    // Kind 4 lists everything and needs no text, so the box is disabled and does not take the
    // focus.
    Edit1->setEnabled(id != 4);
    if (id != 4)
        Edit1->setFocus();
}

// FormActivate fills the office list and sets the first search kind, so activation is ensured
// before the search reads those inputs.
void Tfind_product_true::SpeedButton3Click()
{
    ensureActivated();
    RunReceivedProductSearch();
}

// Collects the inputs, refills both tables in one call and brings the grids and buttons into step
// with them. A cancelled search ends quietly; a failed one shows its database error last, after
// the window has been updated.
void Tfind_product_true::RunReceivedProductSearch()
{
    ReceivedSearch s;
    // With no button chosen the index is negative and becomes 0, the first choice; the sort order
    // below is treated the same way.
    s.kind = qMax(0, RadioGroup1->itemIndex());
    s.text = Edit1->text();
    s.sort = qMax(0, RadioGroup2->itemIndex());
    s.office = BranchFilterValue(ComboBox1->currentText());
    // Kept for DBGrid2CellClick: the lots of a product clicked later have to come from the same
    // office as the listed balances, even if the combo box has been changed since.
    m_office = s.office;
    QString error;
    bool cancelled = false, ok = false;
    // The grids are detached while the tables are refilled, so neither can read rows that are just
    // being replaced.
    DBGrid1->setModel(nullptr);
    DBGrid2->setModel(nullptr);
    {
        // The inner block destroys Busy before the grids are attached again and before an error
        // message can appear.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = ReceivedProducts::RunReceivedProductSearch(db(), s, m_products, m_lots, busy.progress(), &error,
                                                        &cancelled);
    }
    // After a search the lots are taken to be those of the first product, row 0. With no products
    // the value is -1, which leaves the product texts in the lot printout empty.
    m_lotProduct = m_products.rowCount() ? 0 : -1;
    // The models are reloaded before they are attached, so the grids start from the new rows.
    m_productModel->reload();
    m_lotModel->reload();
    DBGrid1->setModel(m_productModel);
    DBGrid2->setModel(m_lotModel);
    DataSource1DataChange();
    if (!ok && !cancelled)
        showDbError(error);
}

// The output buttons depend on the product rows alone; an empty lot table does not disable the
// second report.
void Tfind_product_true::DataSource1DataChange()
{
    const bool rows = m_products.rowCount() > 0;
    for (QPushButton *b : {SpeedButton8, SpeedButton1, Button1})
        b->setEnabled(rows);
}

// Loads the lots of the clicked product. The product number is read from column 0 of the row,
// whichever cell was clicked, and the row test turns away an index beyond the current table.
void Tfind_product_true::DBGrid2CellClick(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= m_products.rowCount())
        return;
    QString error;
    // Remembered for buildLotPrintout, which reads the product number, name and unit from this
    // row.
    m_lotProduct = index.row();
    if (!ReceivedProducts::lotsOf(db(), m_products.text(index.row(), 0), m_office, m_lots, &error))
        showDbError(error);
    // Also reached after a failed query, so the grid shows whatever m_lots holds at that point.
    m_lotModel->reload();
}

QString Tfind_product_true::csvFileName() const
{
    return english() ? QStringLiteral("Report_Product_In.csv") : QStringLiteral("รายการทะเบียนสินค้าเฉพาะที่มีการนำเข้า.csv");
}

// Writes the product rows only; the lots in the lower grid are not part of the file.
void Tfind_product_true::Button1Click()
{
    exportCsv(csvFileName(), m_products);
}

// The report is built anew for each preview and ends with this slot. Its expressions keep a
// pointer to it, so it must not be destroyed before the preview has finished with it.
void Tfind_product_true::SpeedButton8Click()
{
    ReportForm report(QStringLiteral("QuickRep1"));
    buildProductPrintout(report);
    previewReport(report);
}

// Prints the lots now loaded: those of the last clicked product or, straight after a search, those
// taken to belong to the first row.
void Tfind_product_true::SpeedButton1Click()
{
    ReportForm report(QStringLiteral("QuickRep2"));
    buildLotPrintout(report);
    previewReport(report);
}

void Tfind_product_true::SpeedButton2Click()
{
    close();
}

namespace
{
// Draws the page foot shared by both printouts, measured back from the right edge w. The word for
// page ends at w - 12 and the number starts at w - 11, which leaves 1 mm between them.
void footer(ReportForm &report, double w, const QString &page)
{
    const ReportFont f(QStringLiteral("CordiaUPC"), 14);
    ReportBand &pf = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    pf.addHorLine(QStringLiteral("QRShapeFoot"), {0, 0, w, 0.3});
    pf.addLabel(QStringLiteral("QRLabelPage"), {w - 30, 1, 18, 6}, page, f, Qt::AlignRight);
    pf.addPageNumber(QStringLiteral("QRSysDataPage"), {w - 11, 1, 11, 6}, QStringLiteral("%1"), f, Qt::AlignRight);
}
} // namespace

// Lays out the product list with one detail line for each row of m_products and a summed balance
// at the end. The report is given pointers to the table and to itself, so both have to stay alive,
// and the rows unchanged, until it has been rendered.
void Tfind_product_true::buildProductPrintout(ReportForm &report) const
{
    const bool en = english();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.printDateTime = Clock::now();
    report.setDataSet(&m_products);
    const double w = report.page.contentRectMm().width();
    const QString eucrosia = QStringLiteral("EucrosiaUPC");
    const ReportFont cap(eucrosia, 14, true), row(QStringLiteral("CordiaUPC"), 14);
    // Column edges in millimetres. Column i starts at x[i] and is x[i + 1] - x[i] - 1 wide, so the
    // product number runs from 14 to 49 with a gap of 1 before the name. The last edge is the
    // content width, which gives the balance whatever is left.
    const double x[] = {0, 14, 50, 140, 165, w};
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 21);
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w - 45, 9},
                en ? QStringLiteral("Report Product") : QStringLiteral("ทะเบียนสินค้า (เฉพาะที่มีการนำเข้า)"),
                ReportFont(eucrosia, 18, true));
    ph.addLabel(QStringLiteral("QRLabelDate"), {w - 45, 2, 45, 6}, FormatThaiDate(Clock::today()), row, Qt::AlignRight);
    ph.addHorLine(QStringLiteral("QRShape1"), {0, 11, w, 0.4});
    const QStringList captions =
        en ? QStringList{QStringLiteral("Item"), QStringLiteral("Product No."), QStringLiteral("Product Name"),
                         QStringLiteral("Unit"), QStringLiteral("Balance")}
           : QStringList{QStringLiteral("ที่"), QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                         QStringLiteral("หน่วยนับ"), QStringLiteral("จำนวนคงเหลือ")};
    // Five captions need six edges, because the width of a column is taken from the edge after it.
    for (int i = 0; i < 5; ++i)
        ph.addLabel(QStringLiteral("QRLabelH%1").arg(i), {x[i], 12.5, x[i + 1] - x[i] - 1, 7}, captions.at(i), cap,
                    i == 4 ? Qt::AlignRight : Qt::AlignLeft);
    ph.addHorLine(QStringLiteral("QRShape2"), {0, 20, w, 0.4});
    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 6.5);
    d.addDetailNumber(QStringLiteral("QRSysDataNo"), {x[0], 0, x[1] - x[0] - 2, 6}, row, Qt::AlignRight);
    d.addField(QStringLiteral("QRDBText1"), {x[1], 0, x[2] - x[1] - 1, 6}, QStringLiteral("pro_no"), {}, row);
    d.addField(QStringLiteral("QRDBText2"), {x[2], 0, x[3] - x[2] - 1, 6}, QStringLiteral("pro_name"), {}, row);
    d.addField(QStringLiteral("QRDBText3"), {x[3], 0, x[4] - x[3] - 1, 6}, QStringLiteral("pro_unit"), {}, row);
    // The lambda below runs while detail lines are rendered, after this method has returned, so it
    // copies plain pointers and not references to locals. Column 3 is the balance.
    const ResultTable *rows = &m_products;
    ReportForm *form = &report;
    d.addExpression(
        QStringLiteral("QRDBText4"), {x[4], 0, x[5] - x[4] - 1, 6},
        [rows, form] { return rows->money(form->currentRow(), 3).toPlainText(); }, row, Qt::AlignRight);
    ReportBand &s = report.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 9);
    s.addHorLine(QStringLiteral("QRShape3"), {0, 0, w, 0.4});
    s.addLabel(QStringLiteral("QRLabelTotal"), {x[3], 1.5, x[4] - x[3] - 1, 6},
               en ? QStringLiteral("Total") : QStringLiteral("รวม"), cap, Qt::AlignRight);
    // The sum finds its column by the field name mtotal, while the detail line reads it by number;
    // a change to the field order has to respect both.
    s.addSum(QStringLiteral("QRExprTotal"), {x[4], 1.5, x[5] - x[4] - 1, 6}, QStringLiteral("mtotal"), kMoney, {}, row);
    s.addHorLine(QStringLiteral("QRShape4"), {0, 8, w, 0.4});
    footer(report, w, en ? QStringLiteral("Page") : QStringLiteral("หน้า"));
}

// Lays out one detail line for each row of m_lots under a heading that names the product. The lots
// and the heading come from different tables, and m_lotProduct is the link that keeps them on the
// same product.
void Tfind_product_true::buildLotPrintout(ReportForm &report) const
{
    const bool en = english();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.printDateTime = Clock::now();
    report.setDataSet(&m_lots);
    const double w = report.page.contentRectMm().width();
    const QString eucrosia = QStringLiteral("EucrosiaUPC");
    const ReportFont cap(eucrosia, 14, true), row(QStringLiteral("CordiaUPC"), 14);
    // The value -1, set when a search finds nothing, leaves the three texts empty instead of
    // reading outside the table.
    const int p = m_lotProduct;
    const QString proNo = p >= 0 ? m_products.text(p, 0) : QString();
    const QString proName = p >= 0 ? m_products.text(p, 1) : QString();
    const QString unit = p >= 0 ? m_products.text(p, 2) : QString();
    const double x[] = {0, 12, 50, 84, 112, 140, 160, w};
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 34);
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w, 9},
                en ? QStringLiteral("Report Product in - out Balance")
                   : QStringLiteral("รายงานสินค้า ระบุ จำนวนนำเข้า และจำนวนจำหน่าย"),
                ReportFont(eucrosia, 18, true), Qt::AlignHCenter);
    ph.addLabel(QStringLiteral("QRLabelSub"), {0, 9, w, 6},
                en ? QStringLiteral("Lot no or S/N only") : QStringLiteral("เฉพาะที่มีการระบุ Lot หรือ S/N เท่านั้น"), row,
                Qt::AlignHCenter);
    ph.addLabel(QStringLiteral("QRLabelProNo"), {0, 16, 100, 6},
                (en ? QStringLiteral("Product No. ") : QStringLiteral("รหัสสินค้า ")) + proNo, cap);
    ph.addLabel(QStringLiteral("QRLabelProName"), {70, 16, 100, 6},
                (en ? QStringLiteral("Product Name ") : QStringLiteral("ชื่อสินค้า ")) + proName, cap);
    ph.addLabel(QStringLiteral("QRLabelDate"), {w - 40, 16, 40, 6}, FormatThaiDate(Clock::today()), row,
                Qt::AlignRight);
    ph.addHorLine(QStringLiteral("QRShape1"), {0, 24, w, 0.4});
    const QStringList captions =
        en ? QStringList{QStringLiteral("Item"),   QStringLiteral("Lot No.-S/N"), QStringLiteral("Bill No."),
                         QStringLiteral("In"),     QStringLiteral("Out"),         QStringLiteral("Unit"),
                         QStringLiteral("Balance")}
           : QStringList{QStringLiteral("ที่"),          QStringLiteral("Lot No.-S/N"), QStringLiteral("เลขใบสำคัญ"),
                         QStringLiteral("นำเข้า"),      QStringLiteral("จำหน่าย"),      QStringLiteral("หน่วยนับ"),
                         QStringLiteral("จำนวนคงเหลือ")};
    // The unit column, i = 5, is moved right by 2 and narrowed by as much, to keep it clear of the
    // right-aligned Out figures: it starts at 142, is 160 - 140 - 1 - 2 = 17 wide and ends at 159.
    // The detail expression for the unit repeats these numbers.
    for (int i = 0; i < 7; ++i)
        ph.addLabel(QStringLiteral("QRLabelH%1").arg(i),
                    {x[i] + (i == 5 ? 2 : 0), 25.5, x[i + 1] - x[i] - 1 - (i == 5 ? 2 : 0), 7}, captions.at(i), cap,
                    (i == 3 || i == 4 || i == 6) ? Qt::AlignRight : Qt::AlignLeft);
    ph.addHorLine(QStringLiteral("QRShape2"), {0, 33, w, 0.4});

    const ResultTable *rows = &m_lots;
    ReportForm *form = &report;
    // A line without a lot shows no quantities.
    auto lotValue = [rows, form](int column, bool masked) {
        // The returned lambda carries its own copies of the pointers, the column and the flag,
        // because it is called during rendering, when lotValue itself is gone. In and Out ask for
        // the masked form, the balance for the plain one.
        return [rows, form, column, masked] {
            const int r = form->currentRow();
            if (rows->text(r, 2).isEmpty())
                return QString();
            return masked ? rows->money(r, column).toDisplay() : rows->money(r, column).toPlainText();
        };
    };
    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand2"), 6.5);
    d.addDetailNumber(QStringLiteral("QRSysDataNo"), {x[0], 0, x[1] - x[0] - 2, 6}, row, Qt::AlignRight);
    d.addField(QStringLiteral("QRDBTextLot"), {x[1], 0, x[2] - x[1] - 1, 6}, QStringLiteral("attrib"), {}, row);
    d.addField(QStringLiteral("QRDBTextBill"), {x[2], 0, x[3] - x[2] - 1, 6}, QStringLiteral("inv_no"), {}, row);
    d.addExpression(QStringLiteral("QRDBTextIn"), {x[3], 0, x[4] - x[3] - 1, 6}, lotValue(3, true), row,
                    Qt::AlignRight);
    d.addExpression(QStringLiteral("QRDBTextOut"), {x[4], 0, x[5] - x[4] - 1, 6}, lotValue(4, true), row,
                    Qt::AlignRight);
    // The unit is captured by value, since the local string ends with this method. One text serves
    // the whole report because the lines belong to one product, and it is blanked by the same
    // column 2 test as the quantities.
    d.addExpression(
        QStringLiteral("QRDBTextUnit"), {x[5] + 2, 0, x[6] - x[5] - 3, 6},
        [rows, form, unit] { return rows->text(form->currentRow(), 2).isEmpty() ? QString() : unit; }, row);
    d.addExpression(QStringLiteral("QRDBTextBalance"), {x[6], 0, x[7] - x[6] - 1, 6}, lotValue(5, false), row,
                    Qt::AlignRight);

    // Each lot's balance once, however many receipts carry the lot; shown when the last line has a lot.
    ReportBand &s = report.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 9);
    // The row count is tested first; with no lots the last row would be -1.
    const bool lastHasLot = m_lots.rowCount() && !m_lots.text(m_lots.rowCount() - 1, 2).isEmpty();
    s.addHorLine(QStringLiteral("QRShape3"), {0, 0, w, 0.4});
    s.addLabel(QStringLiteral("QRLabelTotal"), {x[5], 1.5, x[6] - x[5] - 1, 6},
               en ? QStringLiteral("Total") : QStringLiteral("รวม"), cap, Qt::AlignRight)
        .setVisible(lastHasLot);
    // Worked out now, while the layout is built, and printed as fixed text, unlike the product
    // list, whose sum is left to the report.
    s.addLabel(QStringLiteral("QRExprTotal"), {x[6], 1.5, x[7] - x[6] - 1, 6},
               ReceivedProducts::lotTotal(m_lots).toPlainText(), row, Qt::AlignRight)
        .setVisible(lastHasLot);
    s.addHorLine(QStringLiteral("QRShape4"), {0, 8, w, 0.4});
    footer(report, w, QStringLiteral("หน้า"));
}
