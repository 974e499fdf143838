/*
 * Builds and runs the settings window for slip printing and touch mode. Values travel as one
 * PosPrintSettingsValues: LoadValues reads it with PosPrintSettings::load and showValues spreads
 * it over the boxes, while shownValues gathers it again for PosPrintSettings::save. The
 * constructor lays out the widgets and opens the connection, but the first reading waits until the
 * window is first shown. m_state decides whether Save may write: Edit sets it to "edit", Cancel
 * and a successful save set it back to "normal". Closing the window closes the connection.
 */
#include "pos/cref_pos_sys.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "coreui/windowkit.h"
#include "pos/corbel_pos.h"
#include "pos/posplacement.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

Tref_pos_sys::Tref_pos_sys(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ref_pos_sys"));
    setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิงตั้งค่าระบบ"));
    QVBoxLayout *layout = nullptr;
    // Puts the layout to fill into the second argument. The widgets made below take m_body as
    // parent, not the window, so that they scroll with it.
    m_body = WindowKit::scrollingBody(this, &layout);

    // The settings windows' toolbar, with Refresh after Edit and this window's help picture.
    m_toolbar = WindowKit::addEditToolbar(m_body, layout, QStringLiteral("บัน&ทึก"), QStringLiteral("เ&ลิก"));
    // The named buttons point to the toolbar's own widgets, so m_toolbar and these members act on
    // the same objects.
    SpeedButton3 = m_toolbar.edit;
    SpeedButton6 = m_toolbar.cancel;
    SpeedButton8 = m_toolbar.save;
    SpeedButton2 = m_toolbar.exit;
    Image500 = m_toolbar.help;
    Image500->setObjectName(QStringLiteral("Image500"));
    SpeedButton11 = new QPushButton(QStringLiteral("Refresh"), m_body);
    SpeedButton11->setObjectName(QStringLiteral("SpeedButton11"));
    SpeedButton11->setMinimumWidth(90);
    // The toolbar row is found as the last item of the layout, so this must run before the columns
    // are added below. Refresh goes one place after Edit: with Edit at index 0 it is inserted at
    // 1. indexOf gives -1 for a widget not in the row, which would put Refresh at the front.
    if (auto *row = qobject_cast<QBoxLayout *>(layout->itemAt(layout->count() - 1)->layout()))
        row->insertWidget(row->indexOf(SpeedButton3) + 1, SpeedButton11);
    // Tab order follows creation by default, which would leave Refresh behind the whole toolbar;
    // these two calls chain Edit, Refresh, Cancel.
    setTabOrder(SpeedButton3, SpeedButton11);
    setTabOrder(SpeedButton11, SpeedButton6);

    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *middle = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right, 1);

    GroupBox2 = new QGroupBox(QStringLiteral(" ระยะการพิมพ์บิล "), m_body);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *grid = new QGridLayout(GroupBox2);
    Label1 = new QLabel(QStringLiteral("ตั้งระยะพิมพ์กั้นบน  ( 0.00-50.00 )"), GroupBox2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("ตั้งระยะพิมพ์กั้นซ้าย ( 0.00-30.00 )"), GroupBox2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit12 = new QLineEdit(GroupBox2);
    Edit12->setObjectName(QStringLiteral("Edit12"));
    Edit13 = new QLineEdit(GroupBox2);
    Edit13->setObjectName(QStringLiteral("Edit13"));
    // This limits the length, not the value: the text goes to save() as typed, and save() can name
    // the top or left margin as the field at fault.
    for (QLineEdit *e : {Edit12, Edit13}) {
        e->setMaximumWidth(90);
        e->setMaxLength(12);
    }
    Label1->setBuddy(Edit12);
    Label2->setBuddy(Edit13);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit12, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit13, 1, 1);

    // The position of an item in its list is what gets loaded and saved, so reordering or
    // inserting items changes the meaning of settings already stored.
    auto group = [&](const char *name, const char *title, const QStringList &items) {
        return new RadioGroup(QLatin1String(name), QString::fromUtf8(title), items, m_body);
    };
    RadioGroup2 =
        group("RadioGroup2", "  การพิมพ์ ใบสำคัญซื้อ / ใบสำคัญขาย  ", {QStringLiteral("ฟอร์ม"), QStringLiteral("กระดาษเปล่า")});
    RadioGroup4 =
        group("RadioGroup4", " ใบสำคัญ ", {QStringLiteral("ดูก่อนพิมพ์"), QStringLiteral("พิมพ์เลย"), QStringLiteral("ไม่ใช้")});
    RadioGroup5 = group("RadioGroup5", "  โลโก้  ", {QStringLiteral("ไม่มีโลโก้"), QStringLiteral("มีโลโก้")});
    RadioGroup1 = group("RadioGroup1", "  ใช้ระบบสัมผัส    ", {QStringLiteral("ไม่ใช้"), QStringLiteral("ใช้")});
    RadioGroup11 = group("RadioGroup11", "  แสดงวันที่ในใบสำคัญ  ", {QStringLiteral("ไม่แสดง"), QStringLiteral("แสดง")});
    RadioGroup9 = group("RadioGroup9", "  รูปแบบค่าปริยายการพิมพ์ ระบบ POS  ",
                        {QStringLiteral("ใบส่งของ"), QStringLiteral("ใบเสร็จ"), QStringLiteral("เอกสารชุด")});
    RadioGroup8 = group("RadioGroup8", " รูปแบบใบสำคัญ ระบบหน้าร้าน (POS)   ", PosPrintSettings::slipLayouts());
    customerLayoutGroup =
        group("CustomerSlipLayout", "  รูปแบบของ 6.  Customer  ", PosPrintSettings::customerSlipLayoutCaptions());
    left->addWidget(GroupBox2);
    left->addWidget(RadioGroup2);
    left->addWidget(RadioGroup4);
    left->addWidget(RadioGroup5);
    left->addStretch(1);
    middle->addWidget(RadioGroup1);
    middle->addWidget(RadioGroup11);
    middle->addWidget(RadioGroup9);
    middle->addStretch(1);
    right->addWidget(RadioGroup8);
    right->addWidget(customerLayoutGroup);
    right->addStretch(1);

    connect(SpeedButton3, &QPushButton::clicked, this, &Tref_pos_sys::SpeedButton3Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &Tref_pos_sys::SpeedButton11Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &Tref_pos_sys::SpeedButton6Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Tref_pos_sys::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tref_pos_sys::SpeedButton2Click);
    connect(Image500, &ClickablePicture::clicked, this, &Tref_pos_sys::Image500Click);
    // Runs last, once the widgets and connections exist.
    FormCreate();
}

Tref_pos_sys::~Tref_pos_sys() = default;

// Opens the connection and sets the starting state without reading any settings; FormActivate does
// that on the first show.
void Tref_pos_sys::FormCreate()
{
    move(2, 1);
    m_database1.open(DatabaseKind, ConnectionString);
    m_firstActivation = true;
    m_state = QStringLiteral("normal");
}

void Tref_pos_sys::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // FormActivate clears this flag, so the sizing has to come before that call. Later show
    // events, such as a return from minimized, keep the size and place the user gave the window.
    if (m_firstActivation) {
        // A window of its own: as large as its contents, never beyond the screen.
        QSize want = m_body->sizeHint() + QSize(24, 24);
        // Width and height are capped separately: contents of 1100 x 700 ask for 1124 x 724, and
        // an available area of 1024 x 768 makes that 1024 x 724.
        if (QScreen *s = screen())
            want = want.boundedTo(s->availableGeometry().size());
        resize(want);
        PosPlacement::placeFrameAt(this, QPoint(2, 1));
    }
    FormActivate();
}

// Does its work once per window. Later calls return at once, so showing the window again does not
// overwrite what is in the boxes.
void Tref_pos_sys::FormActivate()
{
    if (!m_firstActivation)
        return;
    // Cleared before the settings are read, so that a further call while a warning from LoadValues
    // is up finds the work already begun.
    m_firstActivation = false;
    browseState();
    Image500->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    if (UiIsEnglish())
        applyEnglishCaptions();
    LoadValues();
}

// Replaces the Thai texts set in the constructor. Each translated list must keep the order of its
// Thai one, because the same index is stored in either language. It runs before LoadValues, so the
// selection is set on the final items.
void Tref_pos_sys::applyEnglishCaptions()
{
    setWindowTitle(QStringLiteral("Set Printing"));
    m_toolbar.applyEnglishCaptions();
    SpeedButton11->setText(QStringLiteral("&Refresh"));
    GroupBox2->setTitle(QStringLiteral(" Position print bill "));
    Label1->setText(QStringLiteral("Print Top  0.00-50.00"));
    Label2->setText(QStringLiteral("Print Left 0.00-20.00"));
    RadioGroup2->setTitle(QStringLiteral("Print On paper"));
    RadioGroup2->setItems({QStringLiteral("Form Paper"), QStringLiteral("Blank Paper")});
    RadioGroup4->setTitle(QStringLiteral("Printing"));
    RadioGroup4->setItems({QStringLiteral("View"), QStringLiteral("Print now"), QStringLiteral("Not print")});
    RadioGroup5->setTitle(QStringLiteral("Print Logo"));
    RadioGroup1->setTitle(QStringLiteral("Touch Screen"));
    RadioGroup11->setTitle(QStringLiteral("Print Date on Bill"));
    for (RadioGroup *g : {RadioGroup5, RadioGroup1, RadioGroup11})
        g->setItems({QStringLiteral("No"), QStringLiteral("Yes")});
    RadioGroup9->setTitle(QStringLiteral("Default Bill POS"));
    RadioGroup9->setItems({QStringLiteral("Temp Order"), QStringLiteral("Receive"), QStringLiteral("Tax Invoice")});
    RadioGroup8->setTitle(QStringLiteral("Type of Bill (FORM)"));
    customerLayoutGroup->setTitle(QStringLiteral(" Layout of 6.  Customer "));
    customerLayoutGroup->setItems(PosPrintSettings::customerSlipLayoutCaptions());
}

// Locks the margin boxes and takes the toolbar out of editing. It changes neither m_state nor the
// values; callers see to those themselves.
void Tref_pos_sys::browseState()
{
    m_toolbar.setEditing(false);
    SpeedButton11->setEnabled(true);
    Edit12->setReadOnly(true);
    Edit13->setReadOnly(true);
}

void Tref_pos_sys::LoadValues()
{
    // Read into a local first, so a failed load cannot leave the boxes half changed.
    PosPrintSettingsValues v;
    QString error;
    if (!PosPrintSettings::load(db(), AppFolder, v, &error)) {
        Prompt::current().warn(
            tr2(QStringLiteral("อ่านข้อมูลตั้งค่าการพิมพ์ไม่ได้ (%1)"), QStringLiteral("Cannot read the print settings (%1)"))
                .arg(error));
        return; // the boxes keep what they showed
    }
    showValues(v);
}

// Mirror of shownValues: a new setting needs a line in both, or it would be shown and not saved,
// or saved and not shown.
void Tref_pos_sys::showValues(const PosPrintSettingsValues &v)
{
    Edit12->setText(v.top);
    Edit13->setText(v.left);
    RadioGroup2->setItemIndex(v.paper);
    RadioGroup4->setItemIndex(v.view);
    RadioGroup5->setItemIndex(v.logo);
    RadioGroup1->setItemIndex(v.touch);
    RadioGroup11->setItemIndex(v.showDate);
    RadioGroup9->setItemIndex(v.posPrint);
    RadioGroup8->setItemIndex(v.slipLayout);
    customerLayoutGroup->setItemIndex(v.customerSlipLayout);
}

// Starts from a default-constructed value, so a setting without a line here would be saved as that
// default instead of what is on screen.
PosPrintSettingsValues Tref_pos_sys::shownValues() const
{
    PosPrintSettingsValues v;
    v.top = Edit12->text();
    v.left = Edit13->text();
    v.paper = RadioGroup2->itemIndex();
    v.view = RadioGroup4->itemIndex();
    v.logo = RadioGroup5->itemIndex();
    v.touch = RadioGroup1->itemIndex();
    v.showDate = RadioGroup11->itemIndex();
    v.posPrint = RadioGroup9->itemIndex();
    v.slipLayout = RadioGroup8->itemIndex();
    v.customerSlipLayout = customerLayoutGroup->itemIndex();
    return v;
}

// Reads the settings again before unlocking, so editing starts from what is stored now and not
// from what was read when the window opened. If that reading fails, editing starts from the values
// still shown.
void Tref_pos_sys::SpeedButton3Click()
{
    m_state = QStringLiteral("edit");
    LoadValues();
    Edit12->setReadOnly(false);
    Edit13->setReadOnly(false);
    m_toolbar.setEditing(true);
    Edit12->setFocus();
}

// Leaves m_state alone: during editing, a successful refresh replaces unsaved entries with the
// stored values and editing goes on.
void Tref_pos_sys::SpeedButton11Click()
{
    LoadValues();
}

// No copy is kept for undo; the stored values are simply read again over the entries.
void Tref_pos_sys::SpeedButton6Click()
{
    m_state = QStringLiteral("normal");
    LoadValues();
    browseState();
}

void Tref_pos_sys::SpeedButton8Click()
{
    // Outside editing, Save writes nothing and leaves the window open.
    if (m_state != QLatin1String("edit"))
        return;
    QString message;
    PosPrintSettings::Field field = PosPrintSettings::Field::None;
    // The message and the field both come back from save(). With Field::None, or a field other
    // than the two margins, the warning appears and the focus is not moved.
    if (PosPrintSettings::save(db(), AppFolder, shownValues(), &message, &field) !=
        PosPrintSettings::SaveResult::Saved) {
        Prompt::current().warn(message);
        // The edit state stays, with the box to mend selected.
        if (QLineEdit *box = field == PosPrintSettings::Field::Top    ? Edit12
                             : field == PosPrintSettings::Field::Left ? Edit13
                                                                      : nullptr) {
            box->setFocus();
            box->selectAll();
        }
        return;
    }
    // Reached after a successful save only; a refused one returned above with m_state still
    // "edit".
    m_state = QStringLiteral("normal");
    browseState();
    close();
}

void Tref_pos_sys::SpeedButton2Click()
{
    close();
}

void Tref_pos_sys::Image500Click()
{
    TOrbelPOS::ShowPrintSettingsHelp();
}

// Save and Exit both arrive here through close(), as does the window's own close button, so the
// connection is closed in one place. Nothing is stored here.
void Tref_pos_sys::closeEvent(QCloseEvent *event)
{
    m_database1.close();
    event->accept();
}
