/*
 * Shows the print settings as margin texts and radio groups and writes them back. The constructor
 * creates the widgets and opens the connection, but reading waits for the first show, when
 * FormActivate sets the captions and calls Load, which passes the record to showValues. The edit
 * button sets m_state to "edit", without which SpeedButton8Click does not send shownValues to
 * PrintSettings::save. Cancel reloads the stored record, and a successful save goes back to
 * "normal" with the window still open.
 */
#include "coreui/cRef_Print.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "coreui/windowkit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TRef_Print::TRef_Print(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ref_Print"));
    setWindowTitle(QStringLiteral(" ตั้งค่าระบบการพิมพ์"));
    QVBoxLayout *layout = nullptr;
    m_body = WindowKit::scrollingBody(this, &layout);

    m_toolbar = WindowKit::addEditToolbar(m_body, layout, QStringLiteral("บัน&ทึก"), QStringLiteral("เ&ลิก"));

    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *middle = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right, 1);

    // Builds one margin group and hands its two edits back through top and lft. firstLabel is the
    // first of two neighbouring slots in m_marginLabels: 0 fills 0 and 1 for bills, 2 fills 2 and
    // 3 for cheques. Even slots thus hold the top captions and odd slots the left ones.
    auto marginGroup = [&](const char *name, const QString &title, int firstLabel, QLineEdit **top, QLineEdit **lft,
                           const char *topName, const char *leftName) {
        auto *g = new QGroupBox(title, m_body);
        g->setObjectName(QLatin1String(name));
        auto *grid = new QGridLayout(g);
        m_marginLabels[firstLabel] = new QLabel(QStringLiteral("ตั้งระยะพิมพ์กั้นบน  ( 0.00-50.00 )"), g);
        m_marginLabels[firstLabel + 1] = new QLabel(QStringLiteral("ตั้งระยะพิมพ์กั้นซ้าย ( 0.00-30.00 )"), g);
        *top = new QLineEdit(g);
        *lft = new QLineEdit(g);
        (*top)->setObjectName(QLatin1String(topName));
        (*lft)->setObjectName(QLatin1String(leftName));
        // The limit concerns the length alone. The margins stay text throughout this class and go
        // to PrintSettings::save as typed.
        for (QLineEdit *e : {*top, *lft}) {
            e->setMaximumWidth(90);
            e->setMaxLength(12);
        }
        grid->addWidget(m_marginLabels[firstLabel], 0, 0);
        grid->addWidget(*top, 0, 1);
        grid->addWidget(m_marginLabels[firstLabel + 1], 1, 0);
        grid->addWidget(*lft, 1, 1);
        return g;
    };
    m_billMarginGroup =
        marginGroup("GroupBox1", QStringLiteral(" ระยะการพิมพ์บิล "), 0, &m_topBox, &m_leftBox, "Edit1", "Edit2");
    m_chequeMarginGroup = marginGroup("GroupBox2", QStringLiteral(" ระยะการพิมพ์เช็ค "), 2, &m_chequeTopBox,
                                      &m_chequeLeftBox, "Edit3", "Edit4");
    left->addWidget(m_billMarginGroup);
    left->addWidget(m_chequeMarginGroup);

    // The order of the items matters: the index of the chosen item, counted from 0, is what is
    // loaded and saved. In the logo group 0 means no logo and 1 means a logo.
    auto group = [&](const char *name, const char *title, const QStringList &items) {
        return new RadioGroup(QLatin1String(name), QString::fromUtf8(title), items, m_body);
    };
    m_paperGroup =
        group("RadioGroup1", "  การพิมพ์ ใบสำคัญซื้อ / ใบสำคัญขาย  ", {QStringLiteral("ฟอร์ม"), QStringLiteral("กระดาษเปล่า")});
    m_viewGroup =
        group("RadioGroup2", " ใบสำคัญ ", {QStringLiteral("ดูก่อนพิมพ์"), QStringLiteral("พิมพ์เลย"), QStringLiteral("ไม่ใช้")});
    m_logoGroup = group("RadioGroup3", "  โลโก้  ", {QStringLiteral("ไม่มีโลโก้"), QStringLiteral("มีโลโก้")});
    m_dateGroup = group("RadioGroup4", "  แสดงวันที่ในใบสำคัญ  ", {QStringLiteral("ไม่แสดง"), QStringLiteral("แสดง")});
    m_lotGroup = group("RadioGroup5", "แสดง LOT / SN  ", {QStringLiteral("ไม่แสดง"), QStringLiteral("แสดง")});
    m_posPrintGroup = group("RadioGroup6", "  รูปแบบค่าปริยายการพิมพ์ ระบบ POS  ",
                            {QStringLiteral("ใบส่งของ"), QStringLiteral("ใบเสร็จ"), QStringLiteral("เอกสารชุด")});
    // The items of the two layout groups come from PrintSettings, not from literals here, and
    // applyEnglishCaptions changes only their titles.
    m_slipLayoutGroup = group("RadioGroup7", " รูปแบบใบสำคัญ ระบบหน้าร้าน (P.O.S)   ", PrintSettings::slipLayouts());
    m_backLayoutGroup =
        group("RadioGroup8", "  รูปแบบใบสำคัญ ระบบหลังร้าน (Back Office) ", PrintSettings::backOfficeLayouts());
    left->addWidget(m_paperGroup);
    left->addWidget(m_viewGroup);
    left->addStretch(1);
    middle->addWidget(m_logoGroup);
    middle->addWidget(m_dateGroup);
    middle->addWidget(m_lotGroup);
    middle->addWidget(m_posPrintGroup);
    middle->addWidget(m_slipLayoutGroup);
    middle->addStretch(1);
    right->addWidget(m_backLayoutGroup);
    right->addStretch(1);

    connect(m_toolbar.edit, &QPushButton::clicked, this, &TRef_Print::SpeedButton3Click);
    connect(m_toolbar.cancel, &QPushButton::clicked, this, &TRef_Print::SpeedButton6Click);
    connect(m_toolbar.save, &QPushButton::clicked, this, &TRef_Print::SpeedButton8Click);
    connect(m_toolbar.exit, &QPushButton::clicked, this, &TRef_Print::SpeedButton2Click);
    // Esc closes the window as it closes a dialog; with edits not saved closeEvent asks first.
    WindowKit::closeOnEscape(this);
    connect(m_toolbar.help, &ClickablePicture::clicked, this, &TRef_Print::Image3Click);
    FormCreate();
}

TRef_Print::~TRef_Print() = default;

// Opens the connection and sets the starting state but reads nothing, so the margin edits stay
// empty until Load or showValues runs.
void TRef_Print::FormCreate()
{
    m_database1.open(DatabaseKind, ConnectionString);
    m_firstActivation = true;
    m_state = QStringLiteral("normal");
}

// Restoring a minimized window brings another show event. FormActivate has a guard of its own, so
// the test here is what keeps fitIntoMdi from running again.
void TRef_Print::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        WindowKit::fitIntoMdi(this, m_body);
        FormActivate();
    }
}

void TRef_Print::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    browseToolbar();
    // Done before Load, so that the stored indexes are applied to the item lists that stay on
    // screen.
    if (UiIsEnglish())
        applyEnglishCaptions();
    m_toolbar.help->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    Load();
    m_topBox->setReadOnly(true);
    m_leftBox->setReadOnly(true);
}

void TRef_Print::applyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Set Printing "));
    m_toolbar.applyEnglishCaptions();
    m_billMarginGroup->setTitle(QStringLiteral(" Position print bill "));
    m_chequeMarginGroup->setTitle(QStringLiteral(" Position print Cheque "));
    // The remainder picks the caption by slot: 0 and 2 are top margins, 1 and 3 are left margins,
    // as marginGroup filled them.
    for (int i = 0; i < 4; ++i)
        m_marginLabels[i]->setText(i % 2 == 0 ? QStringLiteral("Print Top  0.00-50.00")
                                              : QStringLiteral("Print Left 0.00-20.00"));
    m_paperGroup->setTitle(QStringLiteral("Print On paper"));
    // The English items must keep the count and order of the Thai ones, because the index is saved
    // and not the text: 1 has to mean blank paper in both languages.
    m_paperGroup->setItems({QStringLiteral("Form Paper"), QStringLiteral("Blank Paper")});
    m_viewGroup->setTitle(QStringLiteral("Printing"));
    m_viewGroup->setItems({QStringLiteral("View"), QStringLiteral("Print now"), QStringLiteral("Not print")});
    m_logoGroup->setTitle(QStringLiteral("Print Logo"));
    m_lotGroup->setTitle(QStringLiteral("Show lot-S/N"));
    m_dateGroup->setTitle(QStringLiteral("Print Date on Bill"));
    for (RadioGroup *g : {m_logoGroup, m_lotGroup, m_dateGroup})
        g->setItems({QStringLiteral("No"), QStringLiteral("Yes")});
    m_posPrintGroup->setTitle(QStringLiteral("Default Bill P.O.S"));
    m_posPrintGroup->setItems({QStringLiteral("Temp Order"), QStringLiteral("Receive"), QStringLiteral("Tax Invoice")});
    m_slipLayoutGroup->setTitle(QStringLiteral(" Type of FORM Bill <P.O.S> "));
    m_backLayoutGroup->setTitle(QStringLiteral(" Type of FORM Bill <Back office> "));
}

void TRef_Print::browseToolbar()
{
    m_toolbar.setEditing(false);
}

// Reads into a local struct and shows it only after success. On failure the warning carries the
// error text and the widgets keep what they had.
void TRef_Print::Load()
{
    PrintSettingsValues v;
    QString error;
    if (!PrintSettings::load(db(), v, &error)) {
        Prompt::current().warn(
            tr2(QStringLiteral("อ่านข้อมูลตั้งค่าการพิมพ์ไม่ได้ (%1)"), QStringLiteral("Cannot read the print settings (%1)"))
                .arg(error));
        return;
    }
    showValues(v);
}

// Mirror image of shownValues, and a new setting needs a line in both. If it were missing there, a
// save would ignore the user's choice; if it were missing here, the widget would not show the
// stored value.
void TRef_Print::showValues(const PrintSettingsValues &v)
{
    m_topBox->setText(v.top);
    m_leftBox->setText(v.left);
    m_chequeTopBox->setText(v.chequeTop);
    m_chequeLeftBox->setText(v.chequeLeft);
    m_paperGroup->setItemIndex(v.paper);
    m_viewGroup->setItemIndex(v.view);
    m_logoGroup->setItemIndex(v.logo);
    m_dateGroup->setItemIndex(v.showDate);
    m_lotGroup->setItemIndex(v.showLot);
    m_posPrintGroup->setItemIndex(v.posPrint);
    m_slipLayoutGroup->setItemIndex(v.slipLayout);
    m_backLayoutGroup->setItemIndex(v.backLayout);
}

// Reads the widgets and not the stored record, so during an edit it returns choices that are not
// saved yet.
PrintSettingsValues TRef_Print::shownValues() const
{
    PrintSettingsValues v;
    v.top = m_topBox->text();
    v.left = m_leftBox->text();
    v.chequeTop = m_chequeTopBox->text();
    v.chequeLeft = m_chequeLeftBox->text();
    v.paper = m_paperGroup->itemIndex();
    v.view = m_viewGroup->itemIndex();
    v.logo = m_logoGroup->itemIndex();
    v.showDate = m_dateGroup->itemIndex();
    v.showLot = m_lotGroup->itemIndex();
    v.posPrint = m_posPrintGroup->itemIndex();
    v.slipLayout = m_slipLayoutGroup->itemIndex();
    v.backLayout = m_backLayoutGroup->itemIndex();
    return v;
}

// Editing starts from the values on screen, without a new read of the record. The state is what
// allows the save and makes closeEvent ask.
void TRef_Print::SpeedButton3Click()
{
    m_state = QStringLiteral("edit");
    m_topBox->setReadOnly(false);
    m_leftBox->setReadOnly(false);
    m_toolbar.setEditing(true);
}

void TRef_Print::SpeedButton6Click()
{
    m_state = QStringLiteral("normal");
    // Writes the stored values over the unsaved texts and choices, which is how the edits are
    // dropped.
    Load();
    m_topBox->setReadOnly(true);
    m_leftBox->setReadOnly(true);
    browseToolbar();
}

// Does nothing outside the edit state, even when the slot is called directly. After a successful
// save no reload is needed, since the widgets already show what was sent.
void TRef_Print::SpeedButton8Click()
{
    if (m_state != QLatin1String("edit"))
        return;
    QString message;
    // With a result other than Saved m_state stays "edit", so the input can be corrected and saved
    // again, and closing still asks.
    if (PrintSettings::save(db(), shownValues(), &message) != PrintSettings::SaveResult::Saved) {
        Prompt::current().warn(message);
        return; // the edit toolbar stays
    }
    m_state = QStringLiteral("normal");
    m_topBox->setReadOnly(true);
    m_leftBox->setReadOnly(true);
    browseToolbar();
}

void TRef_Print::SpeedButton2Click()
{
    WindowKit::closeOwnWindow(this);
}

void TRef_Print::Image3Click()
{
    WindowKit::showHelpVideo(this, QStringLiteral("ref_print"));
}

// The user is asked only while an edit is open. Declining ignores the event and returns before the
// connection is closed, so the window can go on loading and saving.
void TRef_Print::closeEvent(QCloseEvent *event)
{
    if (m_state == QLatin1String("edit") && !Prompt::current().askYesNo(WindowKit::discardEditsQuestion())) {
        event->ignore();
        return;
    }
    m_database1.close();
    event->accept();
}
