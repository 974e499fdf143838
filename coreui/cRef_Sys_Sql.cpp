/*
 * Shows the system settings (bill prefixes, VAT, language, cash drawer and sales options) and
 * writes them back. The constructor builds the widgets and opens the connection; the first show
 * sets the captions and runs Load, which keeps the record in m_loaded and passes it to showValues.
 * The edit button reloads and remembers the prefixes, so that SpeedButton8Click can tell after the
 * save whether they changed. A refused save leads the focus to the input in question, while a
 * successful one closes the connection and ends the program.
 */
#include "coreui/cRef_Sys_Sql.h"

#include "core/lang.h"
#include "core/programend.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "core/valuetext.h"
#include "coreui/windowkit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Shown to the right of the prefix boxes to illustrate a full number: with the prefix ABCD the
// first row reads ABCD-1-000001. The last entry has 7 where counting on would give 6, so these
// texts cannot be derived from the row index.
const char *const kSamples[] = {"-1-000001", "-2-000001", "-3-000001", "-4-000001", "-5-000001", "-7-000001"};
// Both label arrays and kSamples share the index of m_prefixBoxes, so a change of order must be
// made in all of them and in showValues and shownValues.
const char *const kPrefixLabels[] = {"ขายโดยใบส่งของ",  "ขายโดยใบกำกับภาษี", "ซื้อโดยใบส่งของ",
                                     "ซื้อโดยใบกำกับภาษี", "ใบสั่งซื้อ",          "ใบเสนอราคา"};
const char *const kPrefixLabelsEnglish[] = {"Delivery no vat", "Delivery vat", "Order no vat",
                                            "Order vat",       "Temp Orde",    "Quotation"};
} // namespace

TRef_Sys_Sql::TRef_Sys_Sql(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ref_Sys_Sql"));
    setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิงตั้งค่าระบบ"));
    QVBoxLayout *layout = nullptr;
    m_body = WindowKit::scrollingBody(this, &layout);

    m_toolbar = WindowKit::addEditToolbar(m_body, layout, QStringLiteral("บัน&ทึก"), QStringLiteral("เ&ลิก"));

    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *right = new QGridLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 2);

    m_prefixGroup = new QGroupBox(QStringLiteral("[ หมวดนำหน้าใบสำคัญ  ]"), m_body);
    m_prefixGroup->setObjectName(QStringLiteral("GroupBox1"));
    auto *pg = new QGridLayout(m_prefixGroup);
    for (int i = 0; i < 6; ++i) {
        m_prefixLabels[i] = new QLabel(QString::fromUtf8(kPrefixLabels[i]), m_prefixGroup);
        m_prefixBoxes[i] = new QLineEdit(m_prefixGroup);
        m_prefixBoxes[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // Four is also the exact length that SpeedButton8Click looks for after a refused save, so
        // the two numbers belong together.
        m_prefixBoxes[i]->setMaxLength(4);
        m_prefixBoxes[i]->setMaximumWidth(90);
        auto *sample = new QLineEdit(QLatin1String(kSamples[i]), m_prefixGroup);
        sample->setObjectName(QStringLiteral("EditSample%1").arg(i + 1));
        sample->setReadOnly(true);
        // Read-only alone would still let Tab and the mouse stop here; without a focus policy, Tab
        // goes from one prefix box to the next.
        sample->setFocusPolicy(Qt::NoFocus);
        sample->setMaximumWidth(110);
        pg->addWidget(m_prefixLabels[i], i, 0);
        pg->addWidget(m_prefixBoxes[i], i, 1);
        pg->addWidget(sample, i, 2);
    }
    left->addWidget(m_prefixGroup);

    auto *vatRow = new QHBoxLayout;
    m_vatRateLabel = new QLabel(QStringLiteral("อีตราภาษี %"), m_body);
    m_vatRateBox = new QLineEdit(m_body);
    m_vatRateBox->setObjectName(QStringLiteral("Edit12"));
    m_vatRateBox->setMaxLength(6);
    m_vatRateBox->setMaximumWidth(90);
    vatRow->addWidget(m_vatRateLabel);
    vatRow->addWidget(m_vatRateBox);
    vatRow->addStretch(1);
    left->addLayout(vatRow);

    auto *note = new QLabel(QStringLiteral("ระบบภาษีและรูปแบบภาษี ต้องตั้งให้ถูกต้องตั้งแค่เริ่มใช้งานจริง"), m_body);
    note->setObjectName(QStringLiteral("Label_Note"));
    note->setStyleSheet(QStringLiteral("color: red;"));
    note->setWordWrap(true);
    left->addWidget(note);

    m_drawerGroup = new QGroupBox(QStringLiteral("  ลิ้นชักเก็บเงินต่อที่ ComPort 1-8   "), m_body);
    m_drawerGroup->setObjectName(QStringLiteral("GroupBox2"));
    auto *dg = new QHBoxLayout(m_drawerGroup);
    m_drawerPortList = new QComboBox(m_drawerGroup);
    m_drawerPortList->setObjectName(QStringLiteral("ComboBox1"));
    // The entries run from 0 to 8 without a gap, so the list index equals the port number and can
    // be loaded and saved directly: index 3 is port 3, and 0 means no drawer.
    for (int i = 0; i <= 8; ++i)
        m_drawerPortList->addItem(QString::number(i));
    m_drawerNote = new QLabel(QStringLiteral("0 ไม่ต่อลิ้นชักเก็บเงิน"), m_drawerGroup);
    dg->addWidget(m_drawerPortList);
    dg->addWidget(m_drawerNote, 1);
    left->addWidget(m_drawerGroup);
    left->addStretch(1);

    // The index of the chosen item, counted from 0, is the stored value, so the order of the items
    // must not change. In the stock check group, 0 is the choice without a check, which
    // SpeedButton8Click tests for.
    auto group = [&](const char *name, const char *title, QStringList items) {
        return new RadioGroup(QLatin1String(name), QString::fromUtf8(title), items, m_body);
    };
    m_taxSystemGroup = group("RadioGroup1", "  ระบบภาษี    ", {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")});
    m_taxTypeGroup =
        group("RadioGroup2", "  รูปแบบภาษี  ", {QStringLiteral("ไม่รวม (EXT VAT)"), QStringLiteral("รวมแล้ว (INC VAT)")});
    m_languageGroup = group("RadioGroup3", "  ระบบภาษา  /  Langque ",
                            {QStringLiteral("ไทย"), QStringLiteral("English"), QStringLiteral("ลาว")});
    m_posPassGroup = group("RadioGroup4", "  การกำหนดพนักงานระบบ  P.O.S   ",
                           {QStringLiteral("ครั้งเดียว"), QStringLiteral("ทุกครั้งที่เปิดบิล")});
    m_promotionGroup = group("RadioGroup5", "  การขายแบบมีโปรโมชั่น    ", {QStringLiteral("ปิด"), QStringLiteral("เปิด")});
    m_stockCheckGroup =
        group("RadioGroup6", "ระบบ POS ตรวจจำนวนสินค้าก่อน หรือ ไม่  ", {QStringLiteral("ไม่นับ"), QStringLiteral("ตรวจนับ")});
    m_touchGroup = group("RadioGroup7", "ใช้ระบบสัมผัส หรือ ไม่  ", {QStringLiteral("ไม่ใช้"), QStringLiteral("ใช้")});
    m_autoPilotGroup =
        group("RadioGroup8", "  ระบบนำทางอัตโนมัติ ", {QStringLiteral("ไม่"), QStringLiteral("นำทางอัตโนมัติ")});
    m_changeWindowGroup =
        group("RadioGroup9", "ระบบ POS แสดงหน้าต่างทอนเงิน หรือ ไม่  ", {QStringLiteral("ไม่แสดง"), QStringLiteral("แสดง")});
    m_stockSourceGroup =
        group("RadioGroup10", "  เบิก STOCK สินค้าจาก    ", {QStringLiteral("ส่วนกลาง"), QStringLiteral("เฉพาะแต่ละสาขา")});
    // This group is neither shown nor placed in a layout. It still receives the loaded value, but
    // the save takes stockSource from m_loaded, so the stored setting passes through unchanged.
    m_stockSourceGroup->setEnabled(false);
    m_stockSourceGroup->hide();
    RadioGroup *order[] = {m_taxSystemGroup,  m_taxTypeGroup, m_languageGroup,  m_posPassGroup,     m_promotionGroup,
                           m_stockCheckGroup, m_touchGroup,   m_autoPilotGroup, m_changeWindowGroup};
    // Fills two columns row by row: i = 3 gives row 1, column 1, and i = 8 gives row 4, column 0.
    // Row 5 stays empty and takes the spare height through the stretch set below.
    for (int i = 0; i < 9; ++i)
        right->addWidget(order[i], i / 2, i % 2);
    right->setRowStretch(5, 1);

    connect(m_toolbar.edit, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton3Click);
    connect(m_toolbar.cancel, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton6Click);
    connect(m_toolbar.save, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton8Click);
    connect(m_toolbar.exit, &QPushButton::clicked, this, &TRef_Sys_Sql::SpeedButton2Click);
    // Esc closes the window as it closes a dialog; with edits not saved closeEvent asks first.
    WindowKit::closeOnEscape(this);
    // textEdited reports changes by the user and not those by setText, so neither loading a record
    // nor putting the old text back calls the slot again.
    connect(m_vatRateBox, &QLineEdit::textEdited, this, &TRef_Sys_Sql::Edit12KeyPress);
    connect(m_toolbar.help, &ClickablePicture::clicked, this, &TRef_Sys_Sql::Image3Click);
    FormCreate();
}

TRef_Sys_Sql::~TRef_Sys_Sql() = default;

// Opens the connection but reads nothing; the first Load comes from FormActivate.
void TRef_Sys_Sql::FormCreate()
{
    m_database1.open(DatabaseKind, ConnectionString);
    m_firstActivation = true;
    m_state = QStringLiteral("normal");
}

// Show events come again when a minimized window is restored, so the flag keeps the fitting and
// the setup to the first one.
void TRef_Sys_Sql::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        WindowKit::fitIntoMdi(this, m_body);
        FormActivate();
    }
}

void TRef_Sys_Sql::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    browseToolbar();
    m_toolbar.help->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    // Lao keeps the Thai captions set by the constructor; a language other than these two gets
    // English. This comes before Load, so that the stored indexes are applied to the final item
    // lists.
    if (uiLang() != UiLang::Thai && uiLang() != UiLang::Lao)
        applyEnglishCaptions();
    Load();
    for (int i = 0; i < 4; ++i)
        m_prefixBoxes[i]->setReadOnly(true);
}

void TRef_Sys_Sql::applyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Setup OrbelSTORE "));
    m_toolbar.applyEnglishCaptions();
    m_prefixGroup->setTitle(QStringLiteral(" Prefix Bill <4 Digit> "));
    for (int i = 0; i < 6; ++i)
        m_prefixLabels[i]->setText(QLatin1String(kPrefixLabelsEnglish[i]));
    m_posPassGroup->setTitle(QStringLiteral(" Choose sale for new bill <P.O.S> "));
    m_posPassGroup->setItems({QStringLiteral("One Time"), QStringLiteral("Every Time")});
    m_autoPilotGroup->setTitle(QStringLiteral(" Auto Pilot "));
    m_autoPilotGroup->setItems({QStringLiteral("No"), QStringLiteral("Auto")});
    m_promotionGroup->setTitle(QStringLiteral(" Promotion "));
    m_promotionGroup->setItems({QStringLiteral("Close"), QStringLiteral("Open")});
    m_languageGroup->setTitle(QStringLiteral(" Langque / ระบบภาษา "));
    m_languageGroup->setItems({QStringLiteral("ไทย"), QStringLiteral("English")}); // no Lao item in English
    m_stockCheckGroup->setTitle(QStringLiteral(" P.O.S Check Qty Before sale "));
    m_stockCheckGroup->setItems({QStringLiteral("No"), QStringLiteral("Yes")});
    m_taxSystemGroup->setTitle(QStringLiteral(" System TAX "));
    m_taxSystemGroup->setItems({QStringLiteral("No Vat"), QStringLiteral("Vat")});
    m_taxTypeGroup->setTitle(QStringLiteral(" Type of TAX "));
    m_taxTypeGroup->setItems({QStringLiteral("Exclude Vat"), QStringLiteral("Include Vat")});
    m_touchGroup->setTitle(QStringLiteral(" Touch Screen "));
    m_touchGroup->setItems({QStringLiteral("No"), QStringLiteral("Yes")});
    m_drawerGroup->setTitle(QStringLiteral(" Choose cash Drawer port 1-8"));
    m_drawerNote->setText(QStringLiteral("0 = Not use Cashdrawer"));
}

void TRef_Sys_Sql::browseToolbar()
{
    m_toolbar.setEditing(false);
}

void TRef_Sys_Sql::editToolbar()
{
    m_toolbar.setEditing(true);
}

// Used for the first show, for the start of an edit and for cancel. A failed read warns and
// returns before m_loaded or a widget is changed.
void TRef_Sys_Sql::Load()
{
    QString error;
    SystemSettingsValues v;
    if (!SystemSettings::load(db(), v, &error)) {
        Prompt::current().warn(
            tr2(QStringLiteral("อ่านข้อมูลตั้งค่าระบบไม่ได้ (%1)"), QStringLiteral("Cannot read the settings (%1)"))
                .arg(error));
        return;
    }
    // Kept because shownValues needs stockSource from it, a value the user cannot change in this
    // window.
    m_loaded = v;
    showValues(v);
}

void TRef_Sys_Sql::showValues(const SystemSettingsValues &v)
{
    m_prefixBoxes[0]->setText(v.prefix1);
    m_prefixBoxes[1]->setText(v.prefix2);
    m_prefixBoxes[2]->setText(v.prefix3);
    m_prefixBoxes[3]->setText(v.prefix4);
    m_prefixBoxes[4]->setText(v.prefixOrder);
    m_prefixBoxes[5]->setText(v.prefixQuotation);
    m_vatRateBox->setText(v.vatRateText);
    // Has to change together with the box. Otherwise the first rejected key after a load would
    // bring back a rate from before it.
    m_lastVatText = v.vatRateText;
    m_drawerPortList->setCurrentIndex(v.cashDrawerPort);
    m_taxSystemGroup->setItemIndex(v.haveVat);
    m_taxTypeGroup->setItemIndex(v.typeVat);
    m_languageGroup->setItemIndex(v.language);
    m_posPassGroup->setItemIndex(v.posPass);
    m_promotionGroup->setItemIndex(v.autoMix);
    m_stockCheckGroup->setItemIndex(v.posCheckStock);
    m_touchGroup->setItemIndex(v.touch);
    // The field names do not match the groups here: the autopilot choice is held in skinRent and
    // the change window choice in skinBusiness. shownValues must use the same pairs, or a save
    // would swap the two settings.
    m_autoPilotGroup->setItemIndex(v.skinRent);
    m_changeWindowGroup->setItemIndex(v.skinBusiness);
    m_stockSourceGroup->setItemIndex(v.stockSource);
}

// Reverse of showValues, reading the widgets as they stand, so unsaved input is included. The VAT
// rate stays text, and nothing is checked here.
SystemSettingsValues TRef_Sys_Sql::shownValues() const
{
    SystemSettingsValues v;
    v.prefix1 = m_prefixBoxes[0]->text();
    v.prefix2 = m_prefixBoxes[1]->text();
    v.prefix3 = m_prefixBoxes[2]->text();
    v.prefix4 = m_prefixBoxes[3]->text();
    v.prefixOrder = m_prefixBoxes[4]->text();
    v.prefixQuotation = m_prefixBoxes[5]->text();
    v.vatRateText = m_vatRateBox->text();
    v.cashDrawerPort = m_drawerPortList->currentIndex();
    v.haveVat = m_taxSystemGroup->itemIndex();
    v.typeVat = m_taxTypeGroup->itemIndex();
    v.language = m_languageGroup->itemIndex();
    v.posPass = m_posPassGroup->itemIndex();
    v.autoMix = m_promotionGroup->itemIndex();
    v.posCheckStock = m_stockCheckGroup->itemIndex();
    v.touch = m_touchGroup->itemIndex();
    v.skinRent = m_autoPilotGroup->itemIndex();
    v.skinBusiness = m_changeWindowGroup->itemIndex();
    v.stockSource = m_loaded.stockSource; // saved as loaded
    return v;
}

void TRef_Sys_Sql::SpeedButton3Click()
{
    m_state = QStringLiteral("edit");
    // Editing starts from a fresh read, so a change stored since the window was opened is picked
    // up. It must come before the next line, so that the remembered prefixes are those of the
    // loaded record.
    Load();
    m_rememberedPrefixes = shownValues().prefixes();
    for (int i = 0; i < 4; ++i)
        m_prefixBoxes[i]->setReadOnly(false);
    editToolbar();
}

void TRef_Sys_Sql::SpeedButton6Click()
{
    m_state = QStringLiteral("normal");
    // Drops the edits by showing the stored record again; this also resets m_lastVatText and
    // m_loaded.
    Load();
    for (int i = 0; i < 4; ++i)
        m_prefixBoxes[i]->setReadOnly(true);
    browseToolbar();
}

void TRef_Sys_Sql::SpeedButton8Click()
{
    if (m_state != QLatin1String("edit"))
        return;
    // Taken once, so that the stock notice, the save and the prefix comparison all work on the
    // same values.
    const SystemSettingsValues v = shownValues();
    // The notices have only English and Thai texts and are left out in Lao. The warning after a
    // failed save is not tied to this and appears in Lao too.
    const bool quiet = uiLang() == UiLang::Lao;
    // This is a notice and not a question: the save goes on after it whatever the user thinks of
    // the choice.
    if (v.posCheckStock == 0 && !quiet)
        Prompt::current().inform(
            UiIsEnglish()
                ? QStringLiteral("P.O.S.... If choose no check stock before sale ...  << System do not check stock >>")
                : QStringLiteral("เลือกไม่ตรวจนับสินค้าก่อนการขาย เฉพาะระบบ ( P.O.S เท่านั้น )  จะไม่ตรวจว่ามีจำนวนจริงใน Stock "
                                 "หรือไม่ ถ้าจะเลือกใช้งานต้องแน่ใจว่ามีสินค้าอยู่จริง..."));
    QString message;
    const SystemSettings::SaveResult r = SystemSettings::save(db(), v, &message);
    // A result other than Saved ends in a return with m_state still "edit", so the user can
    // correct the input and try again.
    if (r != SystemSettings::SaveResult::Saved) {
        Prompt::current().warn(message);
        if (r == SystemSettings::SaveResult::Refused) {
            // Puts the focus on the first prefix that is not four characters long or that
            // hasControl reports. With ABCD, EFGH and XY in the first boxes, the third gets it.
            // The length counts Thai vowel and tone marks as characters of their own. If the
            // prefixes all pass, the VAT rate box gets the focus.
            for (int i = 0; i < 6; ++i)
                if (m_prefixBoxes[i]->text().size() != 4 || ValueText::hasControl(m_prefixBoxes[i]->text())) {
                    m_prefixBoxes[i]->setFocus();
                    return;
                }
            m_vatRateBox->setFocus();
        }
        return;
    }
    // Reset before the notices and the end of the program, so that a closeEvent from here on does
    // not ask about edits already saved.
    m_state = QStringLiteral("normal");
    // Compares with the prefixes remembered when the edit began. A prefix changed and then typed
    // back to its old text brings no notice.
    if (!quiet && v.prefixes() != m_rememberedPrefixes)
        Prompt::current().inform(
            UiIsEnglish()
                ? QStringLiteral("Goto Menu Fix Bill No. and process it... ")
                : QStringLiteral("มีการเปลี่ยนหมวด ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... "));
    if (!quiet)
        Prompt::current().inform(
            UiIsEnglish() ? QStringLiteral("Program will close now. After open!  new configuration will effict. ")
                          : QStringLiteral("โปรแกรมนี้จะปิดตัวเองทันที เมื่อเปิดขึ้นมาใหม่ ค่าที่ตั้งไว้จึงจะมีผล "));
    // The connection is closed while this window still exists, and the program is ended as the
    // very last step, after the notices.
    m_database1.close();
    ProgramEnd::now();
}

void TRef_Sys_Sql::SpeedButton2Click()
{
    WindowKit::closeOwnWindow(this);
}

// Keeps the VAT rate acceptable at each change, pasted text included, by remembering the last good
// text. With "7" remembered, a typed x arrives as "7x"; if that is refused, the box goes back to
// "7" and m_lastVatText stays as it was.
void TRef_Sys_Sql::Edit12KeyPress(const QString &text)
{
    // The text as it is after the key: a key that makes it no number is taken back.
    if (SystemSettings::isVatRateInProgress(text)) {
        m_lastVatText = text;
        return;
    }
    // setText also moves the cursor to the end of the text, wherever the refused key was typed.
    m_vatRateBox->setText(m_lastVatText);
    Prompt::current().warn(QStringLiteral("is not valid number"));
    m_vatRateBox->setFocus();
}

void TRef_Sys_Sql::Image3Click()
{
    WindowKit::showHelpVideo(this, QStringLiteral("ref_sys"));
}

// Asks only while an edit is open. If the user declines, the event is ignored and the connection
// stays open, since the window remains in use.
void TRef_Sys_Sql::closeEvent(QCloseEvent *event)
{
    if (m_state == QLatin1String("edit") && !Prompt::current().askYesNo(WindowKit::discardEditsQuestion())) {
        event->ignore();
        return;
    }
    m_database1.close();
    event->accept();
}
