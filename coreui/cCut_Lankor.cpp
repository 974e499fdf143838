/*
 * Lets the user cut old data out of the database and shows the products beside it. FormCreate
 * opens the window's own connection, and the grid, the checks and the run all work through it.
 * Button1Click leads from checking the input through counting and a yes/no question to
 * DataReduction::run, and changes no documents before the answer is yes. m_running blocks a second
 * run and closing while the work goes on; m_finished bars another run in the same window after a
 * success.
 */
#include "coreui/cCut_Lankor.h"

#include "core/clock.h"
#include "core/datareduction.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "coreui/progressdisplay.h"
#include "coreui/windowkit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

TCut_Lankor::TCut_Lankor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Cut_Lankor"));
    setWindowTitle(UiIsEnglish() ? QStringLiteral("Limit Data") : QStringLiteral("ปรับลดขนาดฐานข้อมูล"));
    QVBoxLayout *layout = nullptr;
    m_body = WindowKit::scrollingBody(this, &layout);

    for (const char *text : {"การตัดข้อมูลต้องทำหลังจบการขาย และต้องทำก่อนวันที่จะเริ่มใช้ข้อมูลใหม่ 1 วัน เท่านั้น",
                             "ต้องทำรายงานซื้อ-ขาย และสำรองข้อมูลเก็บไว้ในที่ปลอดภัย   ก่อนที่จะทำการตัดข้อมูล",
                             "เพื่อดูรายงานย้อนหลัง  และหากเกิดข้อผิดพลาดจะได้นำกลับมาใช้ได้"}) {
        auto *warning = new QLabel(QString::fromUtf8(text), m_body);
        warning->setStyleSheet(QStringLiteral("color: red;"));
        warning->setWordWrap(true);
        layout->addWidget(warning);
    }

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("หมวดนำหน้าใหม่"), m_body), 0, 0);
    auto *numberRow = new QHBoxLayout;
    m_prefixBox = new QLineEdit(QStringLiteral("MOUI"), m_body);
    m_prefixBox->setObjectName(QStringLiteral("Edit1"));
    m_prefixBox->setMaxLength(4);
    m_prefixBox->setMaximumWidth(80);
    // Filled by FormCreate from the VAT setting. It is read-only because it becomes part of the
    // carry-forward number and must agree with that setting.
    m_kindDigitBox = new QLineEdit(m_body);
    m_kindDigitBox->setObjectName(QStringLiteral("Edit2"));
    m_kindDigitBox->setReadOnly(true);
    m_kindDigitBox->setFocusPolicy(Qt::NoFocus);
    m_kindDigitBox->setMaximumWidth(40);
    // Display only: carryForwardNumber passes on the prefix and the kind digit, not this text.
    m_counterStartBox = new QLineEdit(QStringLiteral("000001"), m_body);
    m_counterStartBox->setObjectName(QStringLiteral("Edit3"));
    m_counterStartBox->setReadOnly(true);
    m_counterStartBox->setFocusPolicy(Qt::NoFocus);
    m_counterStartBox->setMaximumWidth(90);
    numberRow->addWidget(m_prefixBox);
    numberRow->addWidget(m_kindDigitBox);
    numberRow->addWidget(m_counterStartBox);
    numberRow->addStretch(1);
    grid->addLayout(numberRow, 0, 1);
    // Dates are typed as everywhere else: dd/mm/yyyy in the Buddhist era.
    grid->addWidget(new QLabel(QStringLiteral("ตัดข้อมูลออกถึงวันที่  วว/ดด/ปปปป"), m_body), 1, 0);
    m_cutoffBox = new QLineEdit(m_body);
    m_cutoffBox->setObjectName(QStringLiteral("Edit4"));
    // The mask supplies the slashes but accepts blanks and impossible days such as 99/99, so the
    // value is still checked in Button1Click.
    m_cutoffBox->setInputMask(QStringLiteral("00/00/0000"));
    // The preset is in the Buddhist era: 2558 - 543 = 2015, so it means 31 December 2015.
    m_cutoffBox->setText(QStringLiteral("31/12/2558"));
    m_cutoffBox->setMaximumWidth(120);
    grid->addWidget(m_cutoffBox, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    m_runButton = new QPushButton(QStringLiteral("ตัดข้อมูล"), m_body);
    m_runButton->setObjectName(QStringLiteral("Button1"));
    m_exitButton = new QPushButton(QStringLiteral("เลิก"), m_body);
    m_exitButton->setObjectName(QStringLiteral("Button2"));
    m_counter = new QLabel(m_body);
    m_counter->setObjectName(QStringLiteral("Label_Counter"));
    buttons->addWidget(m_runButton);
    buttons->addWidget(m_exitButton);
    buttons->addSpacing(20);
    buttons->addWidget(m_counter, 1);
    layout->addLayout(buttons);

    m_productGrid = new QTableView(m_body);
    m_productGrid->setObjectName(QStringLiteral("DBGrid1"));
    m_productGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_productGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_productGrid->verticalHeader()->setDefaultSectionSize(22);
    m_productGrid->setMinimumSize(640, 300);
    layout->addWidget(m_productGrid, 1);
    m_statusBar = new QStatusBar(m_body);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    layout->addWidget(m_statusBar);

    connect(m_runButton, &QPushButton::clicked, this, &TCut_Lankor::Button1Click);
    connect(m_exitButton, &QPushButton::clicked, this, &TCut_Lankor::Button2Click);
    // Runs after the widgets exist, since it fills the kind digit, the grid and the status bar.
    FormCreate();
}

TCut_Lankor::~TCut_Lankor() = default;

void TCut_Lankor::FormCreate()
{
    m_database1.open(DatabaseKind, ConnectionString);
    SettingsRow settings;
    // The settings row of the opened database comes first; the shared HaveVat serves only when
    // that row cannot be loaded.
    const QString haveVat = settings.load(db()) ? settings.value(QStringLiteral("HAVE_VAT")) : HaveVat;
    m_kindDigitBox->setText(DataReduction::kindDigit(haveVat));
    loadProducts();
}

void TCut_Lankor::loadProducts()
{
    // Deleting null does nothing, which covers the first call and the call after a run, where
    // Button1Click has already dropped the model.
    delete m_products;
    m_products = DataReduction::productModel(db(), this);
    m_productGrid->setModel(m_products);
    m_productGrid->setColumnWidth(0, 150);
    m_productGrid->setColumnWidth(1, 360);
    m_productGrid->setColumnWidth(2, 100);
    // A negative product count is shown as 0.
    m_statusBar->showMessage(QStringLiteral(" จำนวนสินค้าทั้งสิ้น = ") +
                             QString::number(qMax<qint64>(0, DataReduction::productCount(db()))));
}

void TCut_Lankor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Fits only on the first show, so a size chosen by the user survives later ones.
    if (!m_fitted) {
        m_fitted = true;
        WindowKit::fitIntoMdi(this, m_body);
    }
}

QString TCut_Lankor::carryForwardNumber() const
{
    return DataReduction::carryForwardNumber(m_prefixBox->text(), m_kindDigitBox->text());
}

void TCut_Lankor::Button1Click()
{
    // m_finished is tested as well as the button state, because this public slot can be called
    // without a click.
    if (m_running || m_finished)
        return;
    QString refused = DataReduction::prefixRefusal(m_prefixBox->text());
    if (!refused.isEmpty()) {
        Prompt::current().warn(refused);
        m_prefixBox->setFocus();
        return;
    }
    // The typed date is turned into a key once; the same key is then checked, counted and handed
    // to the run, so all three use one cut-off.
    const QString key = DataReduction::cutoffKey(m_cutoffBox->text());
    refused = DataReduction::cutoffRefusal(key, Clock::today());
    if (!refused.isEmpty()) {
        Prompt::current().warn(refused);
        m_cutoffBox->setFocus();
        return;
    }
    // Taken once after the prefix has passed its check, so the question, the run and the messages
    // name the same number.
    const QString number = carryForwardNumber();
    ReductionCounts counts;
    QString error;
    // A failed count stops here: without counts the question could not tell the user what would be
    // removed.
    if (!DataReduction::count(db(), key, counts, &error)) {
        Prompt::current().warn(DataReduction::message(DataReduction::Outcome::Failed, number, error));
        return;
    }
    if (!Prompt::current().askYesNo(DataReduction::confirmation(counts, m_cutoffBox->text(), number)))
        return;
    // Comes after the yes because it may alter the database; a refusal at the question leaves even
    // the indexes alone.
    if (!DataReduction::ensureDateIndexes(db(), &error)) {
        Prompt::current().warn(DataReduction::message(DataReduction::Outcome::Failed, number, error));
        return;
    }

    // The grid's query may still be reading products on this connection: let it go first.
    m_productGrid->setModel(nullptr);
    delete m_products;
    // loadProducts deletes m_products again after the run, so a pointer left standing would be
    // deleted twice.
    m_products = nullptr;
    // From here until the run returns, closeEvent ignores a close and Button2Click does nothing,
    // so the connection stays open under the transaction.
    m_running = true;
    m_runButton->setEnabled(false);
    m_exitButton->setEnabled(false);
    ReductionRequest request{key, number, HaveVat, VatType, Clock::today()};
    // Declared outside the block so that it outlives the progress display, which is gone before a
    // message appears.
    DataReduction::Outcome outcome;
    {
        ProgressDisplay progress(this, tr2(QStringLiteral("กำลังตัดข้อมูล..."), QStringLiteral("Reducing data...")));
        const ReportProgress step = progress.callback();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        outcome = DataReduction::run(
            db(), request,
            [&](qint64 done) {
                m_counter->setText(QString::number(done));
                // The answer of the progress display goes back to DataReduction::run with each
                // report; the label is only a counter beside it.
                return step(done);
            },
            &error);
        // Each setOverrideCursor needs its own restore, otherwise the wait cursor would stay for
        // the whole application.
        QApplication::restoreOverrideCursor();
    }
    m_running = false;
    m_exitButton->setEnabled(true);
    const QString text = DataReduction::message(outcome, number, error);
    // Needed after every outcome, as the grid lost its model before the run. It also shows the new
    // stock before the message box holds things up.
    loadProducts();
    if (outcome == DataReduction::Outcome::Done) {
        // The run button stays disabled after a success; only the other branch enables it again.
        m_finished = true;
        Prompt::current().inform(text);
    } else {
        // Nothing was changed, so the run may be tried again.
        m_runButton->setEnabled(true);
        Prompt::current().warn(text);
    }
}

void TCut_Lankor::Button2Click()
{
    if (!m_running)
        WindowKit::closeOwnWindow(this);
}

void TCut_Lankor::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    // Reached only when no run is active, so the connection is never closed under a running
    // reduction.
    m_database1.close();
    event->accept();
}
