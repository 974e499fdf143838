/*
 * Runs the main window: it builds the menu from a table, decides which items are enabled and opens
 * the windows behind them. kMenu gives place, captions and form key of an item, kActions says what
 * a click does, and the item name joins the two. Startup first shuts the work items; the login
 * window then opens them through setItemAllowed. A click goes to runItem, which checks that the
 * item can be reached, sets the shared variables its window reads and hands the form key to
 * openForm. Document windows are remembered by form key, so that a second click finds the open
 * one.
 */
#include "coreui/cMAIN.h"

#include "core/clock.h"
#include "core/helpfiles.h"
#include "core/lang.h"
#include "core/menurights.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/cpassword_advance.h"
#include "coreui/formregistry.h"
#include "coreui/widgetfactory.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>

// Set by the constructor and cleared by the destructor, so it is null whenever no main window
// exists.
TMAIN *MAIN = nullptr;

namespace
{
// Submenu carries a QMenu. Item and Picture are connected to runItem, while Heading is a caption
// line inside a menu that runs nothing.
enum Kind { Item, Submenu, Heading, Picture };

// A row must come after the row of its parent, and names must be unique, since the action, parent
// and caption maps are keyed by them.
struct MenuDef {
    // Becomes the action's object name and is the key for rights, for kActions and for m_parentOf.
    const char *name;
    const char *parent; // "" for the menu bar
    Kind kind;
    const char16_t *thai;
    const char16_t *english; // empty: the Thai caption stays
    // Several items may share a key: mminstock and mmorder both name Tinstock and differ in the
    // DocumentKind set by kActions. Empty means that no registered window is needed.
    const char *formKey;     // window the item opens through the registry
};

// The main menu in menu order.
const MenuDef kMenu[] = {
    {"Serv", "", Picture, u"", u"", ""},
    {"mmlogin", "", Submenu, u"เริ่ม / เลิก", u"Start", ""},
    {"mmlogin1", "mmlogin", Item, u"Login / Logout", u"", ""},
    {"mmCheck_Head", "mmlogin", Item, u"กำหนดเลขใบสำคัญ (Fix Head Bill)", u"Fix Bill No.", "Tcheck_head"},
    {"mmcut", "mmlogin", Item, u"ลดขนาดข้อมูล", u"Cut Data", "TCut_Lankor"},
    {"N17", "mmlogin", Item, u"ภาพรวมของโปรแกรม (Over All)", u"", ""},
    {"CannotReadThai1", "mmlogin", Item, u"Cannot Read Thai", u"", ""},
    {"BackupRestore1", "mmlogin", Item, u"การ Back up และ  Restore ข้อมูล", u"", ""},
    {"mmEXIT", "mmlogin", Item, u"เ&ลิกการทำงาน ( EXIT )", u"Exit", ""},
    {"mmsearch_main", "", Submenu, u"ค้นหา", u"Search", ""},
    {"mmsearch", "mmsearch_main", Item, u"ค้นหาสินค้า", u"Search Product", "Tsearch"},
    {"mmback", "", Submenu, u"ระบบหลังร้าน", u"Back Office", ""},
    {"mminstock", "mmback", Item, u"ซื้อ / รับสินค้าเข้า", u"In Stock / BUY", "Tinstock"},
    {"mmoutstock", "mmback", Item, u"ขาย / จำหน่าย", u"Out Stock / SALE", "Tmobile"},
    {"mmcredit_note", "mmback", Item, u"ใบลดหนี้", u"Credit Note", "Tcreditnote1"},
    {"mmorder", "mmback", Item, u"ใบสั่งซื้อ", u"Purchase Order", "Tinstock"},
    {"mmquotation", "mmback", Item, u"ใบเสนอราคา", u"Quotation", "Tmobile"},
    {"mmpbill", "mmback", Item, u"ใบวางบิล  (ลูกหนี้)", u"Billing Note", "TP_Bill2"},
    {"mmrbill", "mmback", Item, u"รับวางบิล  (เจ้าหนี้)", u"Planning Bill Receive", "TR_Bill"},
    {"mmcash", "mmback", Item, u"เปิดลิ้นชักเก็บเงิน", u"Open Cashdrawer", "TPoke"},
    {"mmref", "", Submenu, u"ข้อมูลอ้างอิง", u"Reference", ""},
    {"mmref_product", "mmref", Item, u"ทะเบียนสินค้า  /  Lot No. - S/N", u"Product", "TRef_Part_Sql"},
    {"mmref_how", "mmref", Item, u"ฉลาก วิธีการใช้งาน เอกสารกำกับ", u"How To Use", "TRef_How"},
    {"mmproduct_group", "mmref", Item, u"กำหนดสินค้าจัดเป็นชุด", u"Product_sets", "Tfsuit_product"},
    {"mmref_customer", "mmref", Item, u"ทะเบียนลูกค้า - สมาชิก  (Customer)", u"Customer", "TRef_Cust_Sql"},
    {"mmref_supply", "mmref", Item, u"ทะเบียนผู้ขาย  (Supplyer)", u"Vendor", "TRef_Supply_Sql"},
    {"mmref_sale", "mmref", Item, u"ทะเบียนพนักงาน (Sales)", u"Sale/Officer", "TRef_Sale_Sql"},
    {"mmref_scale", "mmref", Item, u"ระดับราคาสินค้า", u"Scale Price", "Tfscale"},
    {"mmref_scale_mix", "mmref", Item, u"ระดับราคาสินค้าสำหรับสินค้าที่มีการคละ", u"Promotion Price", "Tfscale_mix"},
    {"mmref_short", "mmref", Item, u"กำหนดปุ่มขายด่วน", u"Hot Sale", "TRef_declare"},
    {"mmref_print", "mmref", Item, u"ตั้งค่าการพิมพ์", u"Set Printing", "TRef_Print"},
    {"mmref_office", "mmref", Item, u"ข้อมูลสถานประกอบการ / ลงทะเบียน", u"OFFICE <Register>", "TRef_Office_Sql"},
    {"mmref_sys", "mmref", Item, u"ตั้งค่าระบบการทำงาน / Setup", u"SET UP <Register>", "TRef_Sys_Sql"},
    {"mmreport", "", Submenu, u"ระบบรายงาน", u"Report", ""},
    {"mmrep_m_product", "mmreport", Heading, u"------  สินค้า", u"----- PRODUCT", ""},
    {"mmrep_product", "mmreport", Submenu, u"สินค้า", u"Report Product", ""},
    {"mmrep_pro", "mmrep_product", Item, u"ทะเบียนสินค้า", u"Report Product", "Texport_product"},
    {"mmcost_product", "mmrep_product", Item, u"ต้นทุนสินค้าคงเหลือ", u"Report Product Cost", "Trep_product_cost"},
    {"N14", "mmrep_product", Item, u"ต้นทุนสินค้าคงเหลือ 2", u"", "Trep_product_cost_temp"},
    {"mmrep_pro_in", "mmrep_product", Item, u"ทะเบียนสินค้า ( ที่ระบุ LOT หรือ S/N )", u"Report Product In",
     "Tfind_product_true"},
    {"mmrep_best_buy", "mmrep_product", Item, u"สินค้าที่ซื้อมาก", u"Report Product Best Buy", "TBest_Buy"},
    {"mmrep_best_sale", "mmrep_product", Item, u"สินค้าที่ขายดี", u"Report Product Best Sale", "TBest_Buy"},
    {"mmrep_point", "mmrep_product", Item, u"สินค้าที่ถึงจุดต้องสั่งซื้อ", u"Report Product Lower Limit", "TPoint"},
    {"mmrep_expire", "mmrep_product", Item, u"สินค้าที่หมดอายุ", u"Report Product Expire", "Texpire_product"},
    {"mmrep_m_bs", "mmreport", Heading, u"------  ซื้อ - ขาย", u"----- IN - OUT", ""},
    {"mmrep_buy", "mmreport", Submenu, u"ซื้อ", u"Report Product In", ""},
    {"mmrep_in_stock", "mmrep_buy", Item, u"รายการซื้อ", u"Report Product In Stock", "Trbuy_sale_lod"},
    {"mmrep_in_stock_sn", "mmrep_buy", Item, u"รายการซื้อ โดย S/N", u"", "Trbuy_sale_lod_sn"},
    {"mmrep_tax_in_stock", "mmrep_buy", Item, u"รายงานภาษีซื้อ", u"Report Input Tax", "TsTax"},
    {"mmrep_sale", "mmreport", Submenu, u"ขาย", u"Report Product Out", ""},
    {"mmrep_out_stock", "mmrep_sale", Item, u"รายการขาย", u"Report Product Out Stock", "Trbuy_sale_lod"},
    {"mmrep_out_stock_sn", "mmrep_sale", Item, u"รายการขาย โดย S/N", u"", "Trbuy_sale_lod_sn"},
    {"mmrep_tax_out_stock", "mmrep_sale", Item, u"รายงานภาษีขาย", u"Report Output Tax", "TsTax"},
    {"mmrep_out_stock_date", "mmrep_sale", Item, u"รายงานสรุปการขายตามวันที่-เวลาและพนักงานขาย",
     u"Report Product out Stock Date/Time and Sale", "Trbuy_sale_name"},
    {"mmrep_m_table", "mmreport", Heading, u"------  ทะเบียน", u"----- TABLE", ""},
    {"mmrep_cust", "mmreport", Item, u"ลูกค้า - สมาชิก", u"Report Customer / Member", "Trepcust"},
    {"mmrep_supply", "mmreport", Item, u"ผู้ขาย", u"Report Supplier", "Trepsupply"},
    {"mmrep_sale_person", "mmreport", Submenu, u"พนักงานขาย", u"Report Sale", ""},
    {"mmrep_sale_per", "mmrep_sale_person", Item, u"ทะเบียนพนักงาน", u"Report Sale", "TrepSale"},
    {"mmsalecom", "mmrep_sale_person", Item, u"ผลงานขาย", u"Report Sale Commission", "TfSaleR"},
    {"mmrep_m_in_out", "mmreport", Heading, u"------  รายรับ - รายจ่าย", u"----- In / Out", ""},
    {"mmrep_in_out", "mmreport", Item, u"รายรับ - รายจ่าย", u"Debit-Credit", "Tprofit"},
    {"mmrep_m_ana", "mmreport", Heading, u"------  วิเคราะห์", u"----- ANALYSIS", ""},
    {"mmrep_profit", "mmreport", Item, u" รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )", u"Analysis Profit", "Trep_profit"},
    {"mmrep_stockcard", "mmreport", Item, u"วิเคราะห์สินค้าและวัตถุดิบคงเหลือ (Stock Card)", u"Analysis Stock Card",
     "TrStock_Card_All"},
    {"mmrep_ana_name", "mmreport", Item, u"วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อสินค้า)", u"Analysis History by Product",
     "Trep_history_pro"},
    {"mmrep_ana_cust", "mmreport", Item, u"วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อลูกค้า)", u"Analysis History by Customer name",
     "Trep_history_na"},
    {"mmrep_ana_group_supply", "mmreport", Item, u"วิเคราะห์ประวัติการซื้อ  (โดยกลุ่มผู้ขาย)",
     u"Analysis History Buying by Vendor Group", "Trep_history_supply"},
    {"mmrep_history_cust", "mmreport", Item, u"วิเคราะห์ประวัติการขาย  (โดยกลุ่มลูกค้า)", u"", "Trep_history_cust"},
    {"mmrep_ana_group", "mmreport", Item, u"วิเคราะห์ประวัติการซื้อ - ขาย (โดยกลุ่มสินค้า)", u"Analysis History by Product Group",
     "Trep_history_group"},
    {"mmtools", "", Submenu, u"เครื่องมือ", u"Tools", ""},
    {"mmprint_barcode", "mmtools", Item, u"พิมพ์บาร์โค๊ด บนป้าย Sticker เอนกประสงค์", u"Print Barcode", "Tprint_barcode"},
    {"mmprint_cheque", "mmtools", Item, u"พิมพ์เช็ค (CHEQUE)", u"Print Cheque", "Tprn_cheque"},
    {"mmabout", "", Submenu, u"Help", u"Help", ""},
    {"mmbook", "mmabout", Item, u"คู่มือการใช้งาน", u"Manual", ""},
    {"N27", "mmabout", Heading, u"กระดาษแบบฟอร์มที่มีจำหน่าย และใช้ร่วมกับโปรแกรมนี้ได้ทันที", u"", ""},
    {"N881161", "mmabout", Item, u"  - กระดาษฟอร์ม ขนาด 8.5 * 11 จำนวน 6 ชั้น", u"", ""},
    {"N881131", "mmabout", Item, u"  - กระดาษฟอร์ม ขนาด 8.5 * 11 จำนวน 3 ชั้น", u"", ""},
    {"N88553A41", "mmabout", Item, u"  - กระดาษฟอร์ม ขนาด 8.5 * 5.5 นิ้ว จำนวน 3 ชั้น (ขนาดครึ่ง  A4)", u"", ""},
    {"mmlan", "mmabout", Item, u"การตั้งค่าระบบ LAN", u"", ""},
    {"mmabout_about", "mmabout", Item, u"เกี่ยวกับเรา", u"About Me", "TAboutMe"},
};

// Where "Cannot Read Thai" sends the user for help on Thai fonts.
const QString kVendorHelpAddress = QStringLiteral("https://www.tandoro.co.th/help");

// Names without folder or ending: "backup" stands for help_tandoro/backup.mp4. The list is what
// helpVideoTopics reports; ShowHelpVideo checks only the form of a name, not whether it is listed
// here.
const char *const kHelpTopics[] = {
    "over_all",           "login",     "backup",        "add_user",      "check_head",
    "in_stock",           "out_stock", "credit_note",   "p_bill",        "r_bill",
    "ref_part",           "ref_dose",  "ref_level",     "ref_promotion", "set_button",
    "set_picture_button", "ref_cust",  "ref_supply",    "ref_sale",      "ref_print",
    "ref_office",         "ref_sys",   "print_barcode", "print_cheque",
};
} // namespace

TMAIN::TMAIN(const QString &workingDirectory, QWidget *parent)
    : QMainWindow(parent), m_workingDirectory(workingDirectory)
{
    setObjectName(QStringLiteral("MAIN"));
    // Every grid of the back office fits its columns, however its window makes it.
    Widgets::fitColumnsOfEveryGrid();
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdi);
    // Must precede FormCreate: setItemAllowed ignores names that have no action yet, so the work
    // items would otherwise stay open.
    buildMenu();
    // Set before FormCreate, so that code running during startup already finds the main window.
    MAIN = this;
    FormCreate();
}

TMAIN::~TMAIN()
{
    // Another main window may have taken the pointer over in the meantime; that one must not be
    // cleared.
    if (MAIN == this)
        MAIN = nullptr;
}

void TMAIN::buildMenu()
{
    // A submenu is found through its action: the table lists every parent before its items.
    auto menuOf = [this](const QString &parent) { return m_items.value(parent)->menu(); };
    for (const MenuDef &d : kMenu) {
        const QString name = QString::fromLatin1(d.name);
        const QString parent = QString::fromLatin1(d.parent);
        const QString thai = QString::fromUtf16(d.thai);
        QAction *action = nullptr;
        if (d.kind == Submenu) {
            QMenu *menu = parent.isEmpty() ? menuBar()->addMenu(thai) : menuOf(parent)->addMenu(thai);
            menu->setObjectName(name);
            // Storing the menu's own action lets submenus be enabled, captioned and looked up just
            // like items.
            action = menu->menuAction();
        } else if (parent.isEmpty()) {
            action = menuBar()->addAction(thai);
        } else {
            action = menuOf(parent)->addAction(thai);
        }
        if (d.kind == Picture) {
            action->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
            action->setToolTip(QStringLiteral("Product"));
        }
        action->setObjectName(name);
        m_items.insert(name, action);
        // Lets itemReachable climb from an item to the menu bar.
        m_parentOf.insert(name, parent);
        const QString english = QString::fromUtf16(d.english);
        // Only rows with an English caption are kept, so ApplyEnglishCaptions leaves the others,
        // such as mmlogin1, as they are.
        if (!english.isEmpty())
            m_english.insert(name, english);
        if (d.kind == Item || d.kind == Picture)
            connect(action, &QAction::triggered, this, [this, name] { runItem(name); });
    }
    // Gives the new actions their first state: items whose window is not registered start out
    // disabled.
    refreshMenuStates();
}

// An unknown name and an item without a window both give an empty string.
QString TMAIN::formKeyOf(const QString &item)
{
    for (const MenuDef &d : kMenu)
        if (item == QLatin1String(d.name))
            return QString::fromLatin1(d.formKey);
    return {};
}

// Each key appears once, in menu order: Tmobile is listed at mmoutstock and skipped at
// mmquotation.
QStringList TMAIN::formKeys()
{
    QStringList keys;
    for (const MenuDef &d : kMenu)
        if (*d.formKey && !keys.contains(QLatin1String(d.formKey)))
            keys << QString::fromLatin1(d.formKey);
    return keys;
}

QStringList TMAIN::helpVideoTopics()
{
    QStringList out;
    for (const char *t : kHelpTopics)
        out << QString::fromLatin1(t);
    return out;
}

QAction *TMAIN::menuItem(const QString &name) const
{
    // Null for a name that is not in the menu, so callers have to test the result.
    return m_items.value(name, nullptr);
}

QStringList TMAIN::menuItemNames()
{
    QStringList out;
    for (const MenuDef &d : kMenu)
        out << QString::fromLatin1(d.name);
    return out;
}

// Looks at each action's own state only. An item inside a disabled submenu can still be listed;
// itemReachable is the test that takes the parents into account. Walking the table keeps the names
// in menu order.
QStringList TMAIN::enabledMenuItems() const
{
    QStringList out;
    for (const MenuDef &d : kMenu)
        if (m_items.value(QString::fromLatin1(d.name))->isEnabled())
            out << QString::fromLatin1(d.name);
    return out;
}

void TMAIN::setItemAllowed(const QString &name, bool allowed)
{
    // Names outside the menu are dropped, so a right without a menu item here does no harm.
    if (!m_items.contains(name))
        return;
    // The permission is kept apart from the action's state, because updateItem combines it with
    // the availability of the window.
    m_allowed.insert(name, allowed);
    updateItem(name);
}

bool TMAIN::itemAllowed(const QString &name) const
{
    // An item that was never set counts as allowed, which is why DisableWorkMenus has to shut the
    // work items one by one.
    return m_allowed.value(name, true);
}

// An item is enabled only when it is allowed and its window can be made. With mmcut allowed but
// TCut_Lankor not registered, it stays disabled; an item without a form key depends on the
// permission alone.
void TMAIN::updateItem(const QString &name)
{
    QAction *action = m_items.value(name);
    if (!action)
        return;
    const QString key = formKeyOf(name);
    const bool available = key.isEmpty() || FormRegistry::instance().has(key);
    action->setEnabled(itemAllowed(name) && available);
}

// The registry is asked at the moment of the call, so forms registered later appear enabled only
// after another refresh.
void TMAIN::refreshMenuStates()
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        updateItem(it.key());
}

// Climbs from the item to the menu bar and needs every step enabled. For mmrep_pro that is
// mmrep_pro, then mmrep_product, then mmreport; the empty parent of mmreport ends the climb. A
// name without an action is not reachable.
bool TMAIN::itemReachable(const QString &name) const
{
    for (QString n = name; !n.isEmpty(); n = m_parentOf.value(n)) {
        const QAction *action = m_items.value(n);
        if (!action || !action->isEnabled())
            return false;
    }
    return true;
}

void TMAIN::FormCreate()
{
    // Comes before StartUp::run, so the work items are already shut while startup is going on and
    // stay shut if it fails.
    DisableWorkMenus();
    m_outcome = StartUp::run(m_workingDirectory);
    // On a 788 database with an English interface both blocks run, and the title set by
    // ApplyEnglishCaptions is the one that stays.
    if (DatabaseVersionText == QLatin1String("788"))
        ApplyCaption();
    if (m_outcome == StartUp::Outcome::Ready && UiIsEnglish())
        ApplyEnglishCaptions();
}

void TMAIN::DisableWorkMenus()
{
    for (const QString &item : MenuRights::workItems())
        setItemAllowed(item, false);
}

void TMAIN::ApplyCaption()
{
    setWindowTitle(QStringLiteral("Serento  Tandoro 7.89  โปรแกรมบริหารร้านค้า"));
}

void TMAIN::ApplyEnglishCaptions()
{
    if (!UiIsEnglish())
        return;
    setWindowTitle(QStringLiteral("Serento  Tandoro 7.88"));
    // The lookup needs no null test: buildMenu adds to m_english only names it has just put into
    // m_items.
    for (auto it = m_english.cbegin(); it != m_english.cend(); ++it)
        m_items.value(it.key())->setText(it.value());
}

void TMAIN::ShowDocumentOpenMessage()
{
    Prompt::current().inform(QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น"));
}

void TMAIN::ShowHelpVideo(const QString &topic)
{
    // Topics are names of this program's help files, never a path.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    // "over_all" passes; an empty topic, "a/b" or "backup.mp4" is ignored without a message,
    // because slash and dot are not in the allowed set.
    if (!plainName.match(topic).hasMatch())
        return;
    openLocalPage(QStringLiteral("help_tandoro/") + topic + QStringLiteral(".mp4"));
}

void TMAIN::openLocalPage(const QString &relative)
{
    // Help files live in the program folder; the desktop opens them, a missing one is said.
    HelpFiles::open(AppFolder.isEmpty() ? m_workingDirectory : AppFolder, relative);
}

// Returns the window while it is open in the work area. Null means that the key is not registered,
// that creation failed, or that a modal dialog has already run to its end.
QWidget *TMAIN::openForm(const QString &key, bool modal)
{
    const FormRegistry &registry = FormRegistry::instance();
    if (!registry.has(key))
        return nullptr;
    // Created without a parent; the dialog branch or addSubWindow gives it one further down.
    QWidget *w = registry.create(key, nullptr);
    if (!w)
        return nullptr;
    if (modal) {
        // Only a real QDialog can run its own loop with exec(). Any other modal window falls
        // through and is opened in the work area with the rest held back.
        if (auto *dialog = qobject_cast<QDialog *>(w)) {
            // The dialog may delete itself while exec() runs, for example through
            // WA_DeleteOnClose; the guard then turns null and the deletion below is skipped.
            QPointer<QDialog> guard(dialog);
            // setParent replaces the window flags, so the existing ones are passed along, and
            // Qt::Dialog keeps the widget a window of its own instead of a child drawn inside this
            // one.
            dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
            dialog->exec();
            if (guard)
                guard->deleteLater();
            return nullptr;
        }
    }
    // Closing must destroy the window, not just hide it: both the removal of the frame and the
    // release of held windows wait for its destroyed signal.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A window that chose its own frame buttons keeps them on its sub-window.
    const Qt::WindowFlags frame = w->windowFlags().testFlag(Qt::CustomizeWindowHint)
                                      ? (w->windowFlags() & ~Qt::WindowType_Mask) | Qt::SubWindow
                                      : Qt::WindowFlags();
    // Empty flags leave the frame to Qt's defaults. The area's sub-window takes over ownership of
    // the widget.
    QMdiSubWindow *sub = m_mdi->addSubWindow(w, frame);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A window closed by its own quit button takes its frame with it: no empty frame stays.
    connect(
        w, &QObject::destroyed, sub, [sub] { sub->close(); }, Qt::QueuedConnection);
    placeSubWindow(sub);
    if (modal) {
        // A modal register opens in the work area too; until it closes the menu and the other
        // windows wait.
        QList<QPointer<QWidget>> held;
        if (menuBar())
            held << menuBar();
        for (QMdiSubWindow *other : m_mdi->subWindowList())
            if (other != sub)
                held << other;
        for (const QPointer<QWidget> &h : held)
            h->setEnabled(false);
        // The list is copied into the handler, as this function has long returned by then. Its
        // guarded pointers skip windows that were destroyed in the meantime.
        connect(w, &QObject::destroyed, this, [held] {
            for (const QPointer<QWidget> &h : held)
                if (h)
                    h->setEnabled(true);
        });
    }
    return w;
}

// Sizes and shows a new sub-window: maximised if it asks for that or cannot fit, otherwise at its
// wanted size, cut to the work area and moved fully inside it.
void TMAIN::placeSubWindow(QMdiSubWindow *sub)
{
    QWidget *w = sub->widget();
    const QSize area = m_mdi->viewport()->size();
    // The frame's share is the difference of the two hints. A widget resized to 800 x 600 with a
    // hint of 400 x 300, in a sub-window with a hint of 410 x 330, gets 810 x 630; an area 700
    // wide then cuts it to 700 x 630.
    QSize wanted = sub->sizeHint().expandedTo(sub->minimumSizeHint());
    // A window that gave itself a size for its contents opens at that size, not at the smaller
    // hint its scrolling parts give.
    if (w && w->testAttribute(Qt::WA_Resized))
        wanted = wanted.expandedTo(w->size() + (sub->sizeHint() - w->sizeHint()).expandedTo(QSize(0, 0)));
    // Maximised when the window asks for it, or when it cannot be shown whole at its least size.
    const bool fixedSize = w && w->minimumSize() == w->maximumSize();
    if (Widgets::opensMaximised(w) || (!fixedSize && (sub->minimumSizeHint().width() > area.width() ||
                                                      sub->minimumSizeHint().height() > area.height()))) {
        sub->showMaximized();
        return;
    }
    sub->resize(wanted.boundedTo(area));
    sub->show();
    // The area's placement can put a wide window at a negative position: keep it inside.
    QRect g = sub->geometry();
    // The size is cut first so that the upper bounds below cannot be negative. In an area 1000
    // wide, a window 900 wide at -40 moves to 0, and one at 300 moves to 100.
    g.setSize(g.size().boundedTo(area));
    g.moveLeft(qBound(0, g.left(), area.width() - g.width()));
    g.moveTop(qBound(0, g.top(), area.height() - g.height()));
    sub->setGeometry(g);
}

// Looks first at the window remembered by runItem, then for a sub-window whose content has the key
// as its class name. The second step finds document windows that were not opened through the menu.
QMdiSubWindow *TMAIN::openDocumentWindow(const QString &key) const
{
    if (QMdiSubWindow *tracked = m_documents.value(key))
        return tracked;
    const auto windows = m_mdi->subWindowList();
    for (QMdiSubWindow *sub : windows)
        if (sub->widget() && QLatin1String(sub->widget()->metaObject()->className()) == key)
            return sub;
    return nullptr;
}

// Brings an open document window to the front and reports whether there was one. It leaves
// DocumentKind alone, so the window keeps the kind it was opened with.
bool TMAIN::restoreDocumentWindow(const QString &key)
{
    QMdiSubWindow *sub = openDocumentWindow(key);
    if (!sub)
        return false;
    // showNormal would shrink a window that is meant to be maximised, so the same wish is honoured
    // here as in placeSubWindow.
    if (Widgets::opensMaximised(sub->widget()))
        sub->showMaximized();
    else
        sub->showNormal();
    m_mdi->setActiveSubWindow(sub);
    return true;
}

bool TMAIN::FormCloseQuery()
{
    // False means that the user or the closing steps refused, and closeEvent then keeps the
    // program open.
    return Shutdown::confirmClose(Clock::today());
}

void TMAIN::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// ---- menu handlers -------------------------------------------------------------------------

namespace
{
// Starts at the widget itself and climbs to the sub-window around it. Null in gives null out, so
// runItem can pass on a failed openForm.
QMdiSubWindow *subWindowOf(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(p))
            return sub;
    return nullptr;
}

// What an item does when clicked.
enum class Run {
    Window,        // opens its window in the work area
    Modal,         // runs its window to its end
    Document,      // a document window: an open one is brought back, else opened and remembered
    DocumentAlone, // a document window that may not open while one of its key is open
    Login,         // the login window
    HelpVideo,     // arg: the help topic
    LocalPage,     // arg: a page of the program folder
    VendorHelp,    // where to read about Thai fonts
    Quit,
};

// Holds no form key: runItem takes it from kMenu through formKeyOf. A row that opens a window
// therefore needs a key there too.
struct ItemAction {
    // Must equal a name in kMenu; an item without a row here does nothing when clicked.
    const char *item;
    Run run;
    bool guarded;      // does nothing unless a click could reach the item
    const char *arg;   // help topic or page
    void (*prepare)(); // shared variables the window reads, set just before it opens
};

// Items that share a window class are told apart by prepare: mmrep_best_buy and mmrep_best_sale
// both open TBest_Buy, with BestKind 0 and 1. The lambdas capture nothing, which is what lets them
// be stored as plain function pointers.
const ItemAction kActions[] = {
    {"Serv", Run::LocalPage, false, "Product/product.html", nullptr},
    {"mmlogin1", Run::Login, true, "", nullptr},
    {"mmCheck_Head", Run::Window, true, "", nullptr},
    {"mmcut", Run::Window, true, "", nullptr},
    {"N17", Run::HelpVideo, false, "over_all", nullptr},
    {"CannotReadThai1", Run::VendorHelp, false, "", nullptr},
    {"BackupRestore1", Run::HelpVideo, false, "backup", nullptr},
    {"mmEXIT", Run::Quit, false, "", nullptr},
    {"mmsearch", Run::Window, true, "", nullptr},
    {"mminstock", Run::Document, true, "", [] { DocumentKind = 3; }},
    {"mmoutstock", Run::Document, true, "", [] { DocumentKind = 1; }},
    {"mmcredit_note", Run::Document, true, "", [] { DocumentKind = 0; }},
    {"mmorder", Run::DocumentAlone, true, "", [] { DocumentKind = 5; }},
    {"mmquotation", Run::DocumentAlone, true, "", [] { DocumentKind = 7; }},
    {"mmpbill", Run::Window, true, "", nullptr},
    {"mmrbill", Run::Window, true, "", nullptr},
    {"mmcash", Run::Window, true, "", nullptr},
    {"mmref_product", Run::Window, true, "", [] { ProductRegisterMode = QStringLiteral("1"); }},
    {"mmref_how", Run::Window, true, "", nullptr},
    {"mmproduct_group", Run::Modal, true, "", nullptr},
    {"mmref_customer", Run::Window, true, "", [] { CustomerRegisterMode = QStringLiteral("0"); }},
    // The register's own mode is "0" outside a pick; the menu leaves it to the register.
    {"mmref_supply", Run::Window, true, "", nullptr},
    {"mmref_sale", Run::Window, true, "", [] { StaffRegisterMode = QStringLiteral("0"); }},
    {"mmref_scale", Run::Window, true, "", nullptr},
    {"mmref_scale_mix", Run::Window, true, "", nullptr},
    {"mmref_short", Run::Window, true, "", nullptr},
    {"mmref_print", Run::Window, true, "", nullptr},
    {"mmref_office", Run::Window, true, "", nullptr},
    {"mmref_sys", Run::Window, true, "", nullptr},
    {"mmrep_pro", Run::Window, true, "", nullptr},
    {"mmcost_product", Run::Window, true, "", nullptr},
    {"N14", Run::Window, true, "", nullptr},
    {"mmrep_pro_in", Run::Window, true, "", nullptr},
    {"mmrep_best_buy", Run::Window, true, "", [] { BestKind = 0; }},
    {"mmrep_best_sale", Run::Window, true, "", [] { BestKind = 1; }},
    {"mmrep_point", Run::Window, true, "", nullptr},
    {"mmrep_expire", Run::Window, true, "", nullptr},
    {"mmrep_in_stock", Run::Window, true, "", [] { ReportBuyOrSale = QStringLiteral("0"); }},
    {"mmrep_in_stock_sn", Run::Window, true, "", [] { ReportBuyOrSale = QStringLiteral("0"); }},
    {"mmrep_tax_in_stock", Run::Window, true, "", [] { VatReportSide = 0; }},
    {"mmrep_out_stock", Run::Window, true, "", [] { ReportBuyOrSale = QStringLiteral("1"); }},
    {"mmrep_out_stock_sn", Run::Window, true, "", [] { ReportBuyOrSale = QStringLiteral("1"); }},
    {"mmrep_tax_out_stock", Run::Window, true, "", [] { VatReportSide = 1; }},
    {"mmrep_out_stock_date", Run::Window, true, "", [] { ReportByTimeMode = QStringLiteral("1"); }},
    {"mmrep_cust", Run::Window, true, "", nullptr},
    {"mmrep_supply", Run::Window, true, "", nullptr},
    // Opens straight into its print preview, inside the work area like every window.
    {"mmrep_sale_per", Run::Window, true, "", nullptr},
    {"mmsalecom", Run::Window, true, "", nullptr},
    {"mmrep_in_out", Run::Window, true, "", nullptr},
    {"mmrep_profit", Run::Window, true, "", nullptr},
    {"mmrep_stockcard", Run::Window, true, "", nullptr},
    {"mmrep_ana_name", Run::Window, true, "", nullptr},
    {"mmrep_ana_cust", Run::Window, true, "", nullptr},
    {"mmrep_ana_group_supply", Run::Window, true, "", nullptr},
    {"mmrep_history_cust", Run::Window, true, "", nullptr},
    {"mmrep_ana_group", Run::Window, true, "", nullptr},
    {"mmprint_barcode", Run::Window, true, "", nullptr},
    {"mmprint_cheque", Run::Window, true, "", nullptr},
    {"mmbook", Run::LocalPage, false, "tandoro_book\\index.html", nullptr},
    {"N881161", Run::LocalPage, false, "paper\\paper_long_6.html", nullptr},
    {"N881131", Run::LocalPage, false, "paper\\paper_long_3.html", nullptr},
    {"N88553A41", Run::LocalPage, false, "paper\\paper_short_3.html", nullptr},
    {"mmlan", Run::LocalPage, true, "ODBC_SQLite\\index.html", nullptr},
    {"mmabout_about", Run::Window, true, "", nullptr},
};
} // namespace

// Has to be called before the login window runs, or rights it reports would not reach the menu.
void TMAIN::connectLogin(Tpassword_advance *login)
{
    connect(login, &Tpassword_advance::itemAllowedChanged, this, &TMAIN::setItemAllowed);
    connect(login, &Tpassword_advance::helpVideoRequested, this, &TMAIN::ShowHelpVideo);
}

namespace
{
// The result points into the constant table and stays valid for the whole run; null means that the
// item has no action.
const ItemAction *actionOf(const QString &item)
{
    for (const ItemAction &a : kActions)
        if (item == QLatin1String(a.item))
            return &a;
    return nullptr;
}
} // namespace

// Says only that a click would have something to do, not that the item is enabled or its window
// registered.
bool TMAIN::itemRuns(const QString &item)
{
    return actionOf(item) != nullptr;
}

void TMAIN::runItem(const QString &item)
{
    const ItemAction *action = actionOf(item);
    // Reachability is tested again because an item can be run by name without a click. Unguarded
    // rows, such as the help pages and the exit, run whatever their menu state.
    if (!action || (action->guarded && !itemReachable(item)))
        return;
    const QString key = formKeyOf(item);
    // Called only once it is certain that a window will be opened, so a refused click does not
    // change shared variables under a window that is already open.
    const auto prepare = [action] {
        if (action->prepare)
            action->prepare();
    };
    switch (action->run) {
    case Run::Window:
    case Run::Modal:
        // The variables must be set before openForm, since the window may read them while it is
        // being created.
        prepare();
        openForm(key, action->run == Run::Modal);
        break;
    case Run::Document:
        // The key is shared, so mminstock also brings back a Tinstock window opened by mmorder,
        // still with that window's kind.
        if (restoreDocumentWindow(key))
            return;
        prepare();
        // If the window could not be made, null is stored, which openDocumentWindow treats as not
        // open; the next click tries again.
        m_documents.insert(key, subWindowOf(openForm(key)));
        break;
    case Run::DocumentAlone:
        // A purchase order shares its window class with goods receipts and a quotation shares its
        // with sales, so either one open leads to the message instead of a second window.
        if (openDocumentWindow(key)) {
            ShowDocumentOpenMessage();
            return;
        }
        prepare();
        m_documents.insert(key, subWindowOf(openForm(key)));
        break;
    case Run::Login: {
        auto *login = new Tpassword_advance(this);
        // Connected before exec(), which does not return until the login is over.
        connectLogin(login);
        // The dialog is deleted when it closes, so the pointer must not be used after exec().
        login->setAttribute(Qt::WA_DeleteOnClose);
        login->exec();
        break;
    }
    case Run::HelpVideo:
        ShowHelpVideo(QString::fromLatin1(action->arg));
        break;
    case Run::LocalPage:
        openLocalPage(QString::fromLatin1(action->arg));
        break;
    case Run::VendorHelp:
        Prompt::current().inform(QStringLiteral("Read help on Menu Technic at ") + kVendorHelpAddress);
        break;
    case Run::Quit:
        // Goes through closeEvent, so leaving by the menu asks the same closing question as the
        // window's close button.
        close();
        break;
    }
}
