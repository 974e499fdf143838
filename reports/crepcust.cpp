/*
 * Shows the customer or the supplier register in one window where the user searches, browses,
 * exports and prints it. The search option, text and order go to
 * RegisterReport::RunRegisterSearch(), which fills m_rows; the grid shows those rows through
 * m_model, and the CSV export and the printout read the same table. m_source is fixed at
 * construction and picks the wording, the columns and whether the note box shows. After a search
 * DataSourceDataChange() brings the Print and Export buttons and the note into line with the rows.
 * FormActivate() puts in the English texts when that language is on and runs a search.
 */
#include "reports/crepcust.h"

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/analysiswidgets.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// The language is asked for at each use, so nothing here keeps a copy that could go stale.
bool english()
{
    return UiIsEnglish();
}

RadioGroup *verticalRadios(QWidget *parent, const QString &name, const QString &title, const QStringList &items)
{
    return new RadioGroup(name, title, items, parent, 1);
}
} // namespace

Trepcust::Trepcust(QWidget *parent) : Trepcust(parent, RegisterReport::Customers) {}

// Builds the window with Thai texts whatever the language; FormActivate() replaces them for
// English. The widgets come first, then the layouts, then the model and the signal connections, so
// each step finds the pointers it uses already set.
Trepcust::Trepcust(QWidget *parent, RegisterReport::Source source) : ReportWindow(parent), m_source(source)
{
    setFrame(15, 5, 760, 500);
    // The position of a button is the search option handed to RegisterReport::RunRegisterSearch():
    // the first is 0 and the seventh is 6. The prompts in RadioGroup1Click() and the English texts
    // in FormActivate() follow the same order.
    RadioGroup1 = verticalRadios(this, QStringLiteral("RadioGroup1"), QStringLiteral(" ค้นหาโดย "),
                                 {QStringLiteral("1. ชื่อ"), QStringLiteral("2. ส่วนของชื่อ"), QStringLiteral("3. รหัส"),
                                  QStringLiteral("4. ส่วนของรหัส"), QStringLiteral("5. กลุ่ม"),
                                  QStringLiteral("6. ส่วนของจังหวัด"), QStringLiteral("7. ทั้งหมด")});
    RadioGroup2 = verticalRadios(this, QStringLiteral("RadioGroup2"), QStringLiteral(" จัด เรียงโดย  "),
                                 {QStringLiteral("ชื่อ"), QStringLiteral("รหัส"), QStringLiteral("กลุ่ม")});
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("ชื่อ ที่ต้องการค้นหา"));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"), 100);
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"), QStringLiteral("พิมพ์"));
    Button1 = Widgets::button(this, QStringLiteral("Button1"), QStringLiteral("Export CSV"));
    SpeedButton3 = Widgets::button(this, QStringLiteral("SpeedButton3"), QStringLiteral("ประมวลผล"));
    SpeedButton2 = Widgets::button(this, QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setMaximumHeight(60);
    // The note box is created for suppliers too, but stays hidden.
    DBMemo1->setVisible(source == RegisterReport::Customers);

    auto *side = new QVBoxLayout;
    side->addWidget((RadioGroup1));
    side->addWidget((RadioGroup2));
    auto *search = new QHBoxLayout;
    search->addWidget(Label1);
    search->addWidget(Edit1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton3, SpeedButton1, Button1, SpeedButton2})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *main = new QVBoxLayout;
    main->addLayout(search);
    main->addLayout(buttons);
    main->addWidget(DBGrid1, 1);
    main->addWidget(DBMemo1);
    // Only this layout gets the window as its parent; the nested ones are taken over by
    // addLayout().
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addLayout(main, 1);

    // The fields are set before the model is made. The model then works on a pointer to m_rows, so
    // it must not be used once the table is gone.
    m_rows.setFields(RegisterReport::fields(source));
    m_model = new ResultModel(&m_rows, this);
    const bool supplier = source == RegisterReport::Suppliers;
    // Other methods rely on this order: DBGrid1CellClick() takes column 0 as the number and column
    // 1 as the name, and FormActivate() gives out the English titles by position.
    QList<GridColumn> cols = {
        {QStringLiteral("CUST_NO"), supplier ? QStringLiteral("รหัสผู้ขาย") : QStringLiteral("รหัสลูกค้า"), {}},
        {QStringLiteral("CUST_NAME"), supplier ? QStringLiteral("ชื่อผู้ขาย") : QStringLiteral("ชื่อลูกค้า"), {}},
        {QStringLiteral("CUST_GROUP"), QStringLiteral("กลุ่ม"), {}},
        {QStringLiteral("CUST_ADD1"), QStringLiteral("ที่อยู่"), {}},
        {QStringLiteral("CUST_ADD2"), QStringLiteral("ตำบล  / อำเภอ"), {}},
        {QStringLiteral("CUST_ADD4"), QStringLiteral("จังหวัด"), {}},
        {QStringLiteral("CUST_ZIP"), QStringLiteral("รหัสไปรษณีย์"), {}},
        {QStringLiteral("CUST_TEL"), QStringLiteral("โทร."), {}},
        {QStringLiteral("CUST_FAX"), QStringLiteral("แฟกซ์"), {}},
    };
    // Customers get twelve columns and suppliers the first nine, so one list of English titles
    // serves both.
    if (!supplier)
        cols << GridColumn{QStringLiteral("cust_email"), QStringLiteral("E-mail"), {}}
             << GridColumn{QStringLiteral("CUST_CRE"), QStringLiteral("เครดิต"), {}}
             << GridColumn{QStringLiteral("CUST_DISC"), QStringLiteral(" ส่วนลด %"), {}};
    m_model->setColumns(cols);
    m_model->reload();
    DBGrid1->setModel(m_model);

    setWindowTitle(supplier ? QStringLiteral(" ทะเบียนผู้ขาย") : QStringLiteral(" ทะเบียนลูกค้า"));
    connect(SpeedButton1, &QPushButton::clicked, this, &Trepcust::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &Trepcust::Button1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Trepcust::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Trepcust::SpeedButton2Click);
    connect(RadioGroup1, &RadioGroup::clicked, this, &Trepcust::RadioGroup1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Trepcust::Edit1KeyPress);
    connect(DBGrid1, &QTableView::clicked, this, &Trepcust::DBGrid1CellClick);
}

// The grid lets go of the rows before they go, so no signal of its selection reaches a half-gone window.
Trepcust::~Trepcust()
{
    if (DBGrid1->selectionModel())
        disconnect(DBGrid1->selectionModel(), nullptr, this, nullptr);
    // Members are destroyed before the QWidget base deletes its children. Without this line the
    // grid would still be attached to a model that points at the destroyed m_rows.
    DBGrid1->setModel(nullptr);
}

// Sets the English texts if needed, then starts on the first search option with a search already
// run. In Thai the constructor's texts stay as they are.
void Trepcust::FormActivate()
{
    const bool supplier = m_source == RegisterReport::Suppliers;
    if (english()) {
        const QString no = supplier ? QStringLiteral("Supply No") : QStringLiteral("Customer No.");
        const QString name = supplier ? QStringLiteral("Supply Name") : QStringLiteral("Customer Name");
        setWindowTitle(supplier ? QStringLiteral(" Report Supplier") : QStringLiteral(" Report Customer / Member"));
        SpeedButton1->setText(QStringLiteral("&Print"));
        Button1->setText(QStringLiteral("Export CSV"));
        SpeedButton3->setText(QStringLiteral("&Process"));
        SpeedButton2->setText(QStringLiteral("&Exit"));
        AnalysisWidgets::setRadioTexts(RadioGroup1, QStringLiteral(" Search By "),
                                       {name, QStringLiteral("Part of Name"), no, QStringLiteral("Part of No"),
                                        QStringLiteral("Group"), QStringLiteral("Province"), QStringLiteral("All")});
        AnalysisWidgets::setRadioTexts(RadioGroup2, QStringLiteral(" Order by By "),
                                       {name, no, QStringLiteral("Group")});
        Label1->setText(QStringLiteral("Search for..."));
        const QStringList titles = {no,
                                    name,
                                    QStringLiteral("Group"),
                                    QStringLiteral("Address"),
                                    QStringLiteral("Address 1"),
                                    QStringLiteral("Province"),
                                    QStringLiteral("Zip"),
                                    QStringLiteral("Tel"),
                                    QStringLiteral("Fax"),
                                    QStringLiteral("Email"),
                                    QStringLiteral("Credit"),
                                    QStringLiteral("Discount %")};
        // The loop is bounded by the model's columns, not by the titles, so suppliers stop at
        // "Fax", the ninth of the twelve.
        for (int i = 0; i < m_model->columns().size(); ++i)
            m_model->setTitle(m_model->columns().at(i).field, titles.at(i));
    }
    Edit1->setFocus();
    RadioGroup1->setItemIndex(0);
    RunRegisterSearch();
    // The search above has enabled both buttons if it found rows, so switching them off has to
    // come after it. They come back with the next search that finds rows, or when another row
    // becomes current.
    SpeedButton1->setEnabled(false);
    Button1->setEnabled(false);
}

void Trepcust::RadioGroup1Click()
{
    // One prompt for each search button, in button order.
    static const char *const labels[] = {"ชื่อ ที่ต้องการค้นหา",
                                         "ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา",
                                         "รหัส ที่ต้องการค้นหา",
                                         "ส่วนหนึ่งของรหัส ที่ต้องการค้นหา",
                                         "กลุ่ม ที่ต้องการค้นหา",
                                         "ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา",
                                         "ทั้งหมด"};
    const int id = RadioGroup1->itemIndex();
    // An index outside 0 to 6 leaves the Thai prompt unchanged instead of reading past the array.
    if (!english() && id >= 0 && id < 7)
        Label1->setText(QString::fromUtf8(labels[id]));
    else if (english())
        Label1->setText(QStringLiteral("Search for..."));
    // Changing the option drops the typed text but runs no search, so the grid keeps the last
    // result until Enter or the Process button.
    Edit1->clear();
    Edit1->setFocus();
}

void Trepcust::Edit1KeyPress()
{
    RunRegisterSearch();
}

void Trepcust::SpeedButton3Click()
{
    ensureActivated();
    RunRegisterSearch();
}

// Fills m_rows from the option, text and order as they stand, then updates the grid, the buttons
// and the note. Activation, Enter and the Process button all end up here.
void Trepcust::RunRegisterSearch()
{
    QString error;
    const bool ok = RegisterReport::RunRegisterSearch(db(), m_source, RadioGroup1->itemIndex(), Edit1->text(),
                                                      RadioGroup2->itemIndex(), m_rows, &error);
    // The table was changed directly, not through the model, so the model has to reload before a
    // row is selected.
    m_model->reload();
    if (m_rows.rowCount())
        DBGrid1->selectRow(0);
    // Called directly because selecting row 0 cannot be relied on to do it: on the first run the
    // signal is not connected yet, and an empty result selects nothing.
    DataSourceDataChange();
    // The error is shown last, so the grid and buttons already match the table when the message
    // appears.
    if (!ok)
        showDbError(error);
    // Each search passes here. Qt::UniqueConnection keeps a repeated search from adding another
    // connection, which would call the slot several times per row change.
    if (DBGrid1->selectionModel())
        connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &Trepcust::DataSourceDataChange, Qt::UniqueConnection);
}

void Trepcust::DataSourceDataChange()
{
    const bool rows = m_rows.rowCount() > 0;
    SpeedButton1->setEnabled(rows);
    Button1->setEnabled(rows);
    if (rows && m_source == RegisterReport::Customers) {
        // Without a current cell the row is -1, and qMax() turns that into 0, a row that exists
        // because the table is not empty here.
        const int r = qMax(0, DBGrid1->currentIndex().row());
        DBMemo1->setPlainText(m_rows.text(r, m_rows.fieldIndex(QStringLiteral("cust_favorite"))));
    }
}

void Trepcust::DBGrid1CellClick(const QModelIndex &index)
{
    // A click in the number or name column copies that value into the search box. It neither
    // changes the search option nor starts a search.
    if (!index.isValid() || index.column() > 1)
        return;
    Edit1->setText(m_rows.text(
        index.row(), m_rows.fieldIndex(index.column() == 0 ? QStringLiteral("CUST_NO") : QStringLiteral("CUST_NAME"))));
    Edit1->setFocus();
}

// Gives the bare file name without a folder. Button1Click() uses it for the export and again in
// its message, so both name the same file.
QString Trepcust::csvFileName() const
{
    const bool supplier = m_source == RegisterReport::Suppliers;
    if (english())
        return supplier ? QStringLiteral("Report_Supply.csv") : QStringLiteral("Report_Customer.csv");
    return supplier ? QStringLiteral("รายงานทะเบียนผู้ขาย.csv") : QStringLiteral("รายการทะเบียนลูกค้า.csv");
}

void Trepcust::Button1Click()
{
    if (!exportCsv(csvFileName(), m_rows))
        return;
    // exportCsv() gets only the file name, so the folder is put together here just for the message
    // and has to agree with the place the export writes to.
    const QString folder = AppFolder + QStringLiteral("CSV\\");
    Prompt::current().inform(
        english() ? QStringLiteral("Creat File ") + folder + csvFileName() + QStringLiteral(" Complete...")
                  : QStringLiteral("ดำเนินการสร้างแฟ้ม ") + folder + csvFileName() + QStringLiteral(" เรียบร้อยแล้ว..."));
}

void Trepcust::SpeedButton1Click()
{
    // The Print button is disabled without rows, but this slot is public and can also be called
    // directly.
    if (m_rows.rowCount() == 0)
        return;
    // The address expression in the layout keeps a pointer to this local report, so the report has
    // to live until the preview is over.
    ReportForm report(QStringLiteral("QuickRep1"));
    buildPrintout(report);
    previewReport(report);
}

void Trepcust::SpeedButton2Click()
{
    close();
}

// Lays out each record as two lines of 6 mm in a 12 mm band: number, name and group first, the
// address below. It runs no search and prints the rows as the last one left them.
void Trepcust::buildPrintout(ReportForm &report) const
{
    const bool en = english(), supplier = m_source == RegisterReport::Suppliers;
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.printDateTime = Clock::now();
    report.setDataSet(&m_rows);
    // Positions on the right are reckoned from this width. A letter page is 215.9 mm wide, so with
    // 10 mm margins w is 195.9 and the group field starting at 182 gets 13.9 mm.
    const double w = report.page.contentRectMm().width();
    const QString eucrosia = QStringLiteral("EucrosiaUPC"), cordia = QStringLiteral("CordiaUPC");
    const ReportFont cap(eucrosia, 13, true), data(cordia, 13);
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 12);
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w - 45, 9},
                en ? (supplier ? QStringLiteral("Report SUPPLY") : QStringLiteral("Report CUSTOMER"))
                   : (supplier ? QStringLiteral("ทะเบียนผู้ขาย") : QStringLiteral("ทะเบียนลูกค้า")),
                ReportFont(eucrosia, 18, true));
    ph.addLabel(QStringLiteral("QRLabelDate"), {w - 45, 2, 45, 6}, FormatThaiDate(Clock::today()), data,
                Qt::AlignRight);
    ReportBand &ch = report.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 2);
    ch.addHorLine(QStringLiteral("QRShape1"), {0, 0.5, w, 0.4});

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 12);
    d.addDetailNumber(QStringLiteral("QRSysDataNo"), {0, 0, 10, 6}, data, Qt::AlignRight);
    d.addLabel(QStringLiteral("QRLabelNo"), {12, 0, 22, 6},
               en ? (supplier ? QStringLiteral("Supply No.") : QStringLiteral("Customer No."))
                  : (supplier ? QStringLiteral("รหัสผู้ขาย") : QStringLiteral("รหัสลูกค้า")),
               cap);
    d.addField(QStringLiteral("QRDBTextNo"), {35, 0, 25, 6}, QStringLiteral("CUST_NO"), {}, data);
    d.addLabel(QStringLiteral("QRLabelName"), {62, 0, 24, 6},
               en ? (supplier ? QStringLiteral("Supply Name") : QStringLiteral("Customer Name"))
                  : (supplier ? QStringLiteral("ชื่อผู้ขาย") : QStringLiteral("ชื่อลูกค้า")),
               cap);
    d.addField(QStringLiteral("QRDBTextName"), {87, 0, 80, 6}, QStringLiteral("CUST_NAME"), {}, data);
    d.addLabel(QStringLiteral("QRLabelGroup"), {169, 0, 12, 6}, en ? QStringLiteral("Group") : QStringLiteral("กลุ่ม"),
               cap);
    d.addField(QStringLiteral("QRDBTextGroup"), {182, 0, w - 182, 6}, QStringLiteral("CUST_GROUP"), {}, data);
    d.addLabel(QStringLiteral("QRLabelAddress"), {12, 6, 22, 6}, en ? QStringLiteral("Address") : QStringLiteral("ที่อยู่"),
               cap);
    // The expression is evaluated during printing, not here, so it asks the form for the current
    // row each time. It holds plain pointers, and both the table and the report must still exist
    // then.
    const ResultTable *rows = &m_rows;
    ReportForm *form = &report;
    d.addExpression(
        QStringLiteral("QRExprAddress"), {35, 6, w - 35, 6},
        [rows, form] { return RegisterReport::addressLine(*rows, form->currentRow()); }, data);

    ReportBand &pf = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    pf.addHorLine(QStringLiteral("QRShape2"), {0, 0, w, 0.3});
    pf.addLabel(QStringLiteral("QRLabelPage"), {w - 30, 1, 18, 6}, en ? QStringLiteral("Page") : QStringLiteral("หน้า"),
                data, Qt::AlignRight);
    pf.addPageNumber(QStringLiteral("QRSysDataPage"), {w - 11, 1, 11, 6}, QStringLiteral("%1"), data, Qt::AlignRight);
}
