#include "coreui/cpassword_advance.h"

#include "core/lang.h"
#include "core/messages.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "coreui/userlistreport.h"
#include "coreui/widgetfactory.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
constexpr int kHeight = 600;

// Password boxes show an "x" for each typed character.
class XPasswordStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return 'x';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

Tpassword_advance::Tpassword_advance(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("password_advance"));
    setModal(true);
    buildUi();
    move(0, 0);
    setNarrow(true);
    m_conn.open(DatabaseKind, ConnectionString);
}

Tpassword_advance::~Tpassword_advance()
{
    closeDown();
}

void Tpassword_advance::buildUi()
{
    auto *xStyle = new XPasswordStyle;
    xStyle->setParent(this);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Login panel
    m_loginPanel = new QWidget(this);
    m_loginPanel->setObjectName(QStringLiteral("PanelLogin"));
    m_loginPanel->setFixedWidth(NarrowWidth);
    auto *lv = new QVBoxLayout(m_loginPanel);
    m_helpLogin = new QToolButton(m_loginPanel);
    m_helpLogin->setObjectName(QStringLiteral("ImageHelp"));
    m_helpLogin->setText(QStringLiteral("?"));
    m_labelUser = Widgets::label(m_loginPanel, QStringLiteral("LabelUser"), QStringLiteral("User Name"));
    m_editUser = Widgets::lineEdit(m_loginPanel, QStringLiteral("EditUser"));
    m_labelPassword = Widgets::label(m_loginPanel, QStringLiteral("LabelPassword"), QStringLiteral("Password"));
    m_editPassword = Widgets::lineEdit(m_loginPanel, QStringLiteral("EditPassword"));
    m_editPassword->setEchoMode(QLineEdit::Password);
    m_editPassword->setStyle(xStyle);
    m_buttonLogin = Widgets::dialogButton(m_loginPanel, QStringLiteral("ButtonLogin"), QStringLiteral("Login"));
    m_labelHello = Widgets::label(m_loginPanel, QStringLiteral("LabelHello"), QString());
    m_labelStaff = Widgets::label(m_loginPanel, QStringLiteral("LabelStaff"), QString());
    m_labelHello->setWordWrap(true);
    m_labelStaff->setWordWrap(true);
    m_buttonGo = Widgets::dialogButton(m_loginPanel, QStringLiteral("ButtonGo"), QStringLiteral("เข้าที่ทำงาน"));
    m_buttonLogout = Widgets::dialogButton(m_loginPanel, QStringLiteral("ButtonLogout"), QStringLiteral("Logout"));
    lv->addWidget(m_helpLogin, 0, Qt::AlignHCenter);
    for (QWidget *w : {static_cast<QWidget *>(m_labelUser), static_cast<QWidget *>(m_editUser),
                       static_cast<QWidget *>(m_labelPassword), static_cast<QWidget *>(m_editPassword),
                       static_cast<QWidget *>(m_buttonLogin), static_cast<QWidget *>(m_labelHello),
                       static_cast<QWidget *>(m_labelStaff), static_cast<QWidget *>(m_buttonGo),
                       static_cast<QWidget *>(m_buttonLogout)})
        lv->addWidget(w);
    lv->addStretch();
    outer->addWidget(m_loginPanel);

    // User editor
    m_editorPanel = new QWidget(this);
    m_editorPanel->setObjectName(QStringLiteral("PanelEditor"));
    m_editorPanel->setFixedWidth(WideWidth - NarrowWidth);
    auto *ev = new QVBoxLayout(m_editorPanel);
    auto *form = new QGridLayout;
    m_helpEditor = new QToolButton(m_editorPanel);
    m_helpEditor->setObjectName(QStringLiteral("ImageHelpEditor"));
    m_helpEditor->setText(QStringLiteral("?"));
    m_labelStaffNo = Widgets::label(m_editorPanel, QStringLiteral("LabelStaffNo"), QStringLiteral("รหัสพนักงาน"));
    m_labelStaffName = Widgets::label(m_editorPanel, QStringLiteral("LabelStaffName"), QStringLiteral("ชื่อพนักงาน"));
    m_labelUserName = Widgets::label(m_editorPanel, QStringLiteral("LabelUserName"), QStringLiteral("User Name"));
    m_labelPass1 = Widgets::label(m_editorPanel, QStringLiteral("LabelPass1"), QStringLiteral("Password"));
    m_labelPass2 = Widgets::label(m_editorPanel, QStringLiteral("LabelPass2"), QStringLiteral("Password (อีกครั้ง)"));
    m_editStaffNo = Widgets::lineEdit(m_editorPanel, QStringLiteral("EditStaffNo"));
    m_editStaffName = Widgets::lineEdit(m_editorPanel, QStringLiteral("EditStaffName"));
    m_editUserName = Widgets::lineEdit(m_editorPanel, QStringLiteral("EditUserName"));
    m_editPass1 = Widgets::lineEdit(m_editorPanel, QStringLiteral("EditPass1"));
    m_editPass2 = Widgets::lineEdit(m_editorPanel, QStringLiteral("EditPass2"));
    for (QLineEdit *e : {m_editPass1, m_editPass2}) {
        e->setEchoMode(QLineEdit::Password);
        e->setStyle(xStyle);
    }
    m_buttonSearch = Widgets::dialogButton(m_editorPanel, QStringLiteral("ButtonSearch"), QStringLiteral("ค้นหา"));
    form->addWidget(m_helpEditor, 0, 3, 2, 1);
    form->addWidget(m_labelStaffNo, 0, 0);
    form->addWidget(m_editStaffNo, 0, 1);
    form->addWidget(m_buttonSearch, 0, 2);
    form->addWidget(m_labelStaffName, 1, 0);
    form->addWidget(m_editStaffName, 1, 1, 1, 2);
    form->addWidget(m_labelUserName, 2, 0);
    form->addWidget(m_editUserName, 2, 1, 1, 2);
    form->addWidget(m_labelPass1, 3, 0);
    form->addWidget(m_editPass1, 3, 1, 1, 2);
    form->addWidget(m_labelPass2, 4, 0);
    form->addWidget(m_editPass2, 4, 1, 1, 2);
    m_groupType = new QGroupBox(QStringLiteral(" ประเภท USER "), m_editorPanel);
    m_groupType->setObjectName(QStringLiteral("GroupUserType"));
    auto *tv = new QVBoxLayout(m_groupType);
    m_radioAdmin = new QRadioButton(QStringLiteral("1 ADMIN ผู้ดูแลระบบ "), m_groupType);
    m_radioAdmin->setObjectName(QStringLiteral("RadioAdmin"));
    m_radioUser = new QRadioButton(QStringLiteral("2 USER อื่น ๆ ทั่วไป"), m_groupType);
    m_radioUser->setObjectName(QStringLiteral("RadioUser"));
    tv->addWidget(m_radioAdmin);
    tv->addWidget(m_radioUser);
    form->addWidget(m_groupType, 2, 3, 3, 1);
    ev->addLayout(form);

    m_groupRights = new QGroupBox(QStringLiteral("การอนุญาตให้ใช้งานเมนูต่าง ๆ"), m_editorPanel);
    m_groupRights->setObjectName(QStringLiteral("GroupRights"));
    auto *rg = new QGridLayout(m_groupRights);
    rg->setVerticalSpacing(1);
    for (int n = 1; n <= MenuRights::Count; ++n) {
        auto *box = new QCheckBox(MenuRights::caption(n), m_groupRights);
        box->setObjectName(QStringLiteral("CheckAc%1").arg(n));
        m_rightBoxes << box;
        rg->addWidget(box, (n - 1) % 10, (n - 1) / 10);
    }
    m_selectAll = new QCheckBox(QStringLiteral("เลือกทั้งหมด"), m_groupRights);
    m_selectAll->setObjectName(QStringLiteral("CheckSelectAll"));
    rg->addWidget(m_selectAll, 10, 0);
    ev->addWidget(m_groupRights);

    auto *bar = new QHBoxLayout;
    m_buttonAdd = Widgets::dialogButton(m_editorPanel, QStringLiteral("ButtonAdd"), QStringLiteral("เพิ่ม"));
    m_buttonEdit = Widgets::dialogButton(m_editorPanel, QStringLiteral("ButtonEdit"), QStringLiteral("แก้ไข"));
    m_buttonPrior = Widgets::dialogButton(m_editorPanel, QStringLiteral("ButtonPrior"), QStringLiteral("<"));
    m_buttonNext = Widgets::dialogButton(m_editorPanel, QStringLiteral("ButtonNext"), QStringLiteral(">"));
    m_buttonDelete = Widgets::dialogButton(m_editorPanel, QStringLiteral("ButtonDelete"), QStringLiteral("ลบ"));
    m_buttonPrint = Widgets::dialogButton(m_editorPanel, QStringLiteral("ButtonPrint"), QStringLiteral("พิมพ์"));
    m_buttonSave = Widgets::dialogButton(m_editorPanel, QStringLiteral("ButtonSave"), QStringLiteral("บันทึก"));
    m_buttonCancel = Widgets::dialogButton(m_editorPanel, QStringLiteral("ButtonCancel"), QStringLiteral("ยกเลิก"));
    for (QPushButton *b : {m_buttonAdd, m_buttonEdit, m_buttonPrior, m_buttonNext, m_buttonDelete, m_buttonPrint,
                           m_buttonSave, m_buttonCancel})
        bar->addWidget(b);
    ev->addLayout(bar);
    ev->addStretch();

    // Staff search, over the editor
    m_searchPanel = new QWidget(m_editorPanel);
    m_searchPanel->setObjectName(QStringLiteral("PanelSearch"));
    m_searchPanel->setAutoFillBackground(true);
    auto *sv = new QVBoxLayout(m_searchPanel);
    auto *keys = new QHBoxLayout;
    m_searchByCode = new QRadioButton(QStringLiteral("รหัส"), m_searchPanel);
    m_searchByCode->setObjectName(QStringLiteral("RadioSearchCode"));
    m_searchByName = new QRadioButton(QStringLiteral("ชื่อ"), m_searchPanel);
    m_searchByName->setObjectName(QStringLiteral("RadioSearchName"));
    m_searchByCode->setChecked(true);
    m_editSearch = Widgets::lineEdit(m_searchPanel, QStringLiteral("EditSearch"));
    keys->addWidget(m_searchByCode);
    keys->addWidget(m_searchByName);
    keys->addWidget(m_editSearch);
    sv->addLayout(keys);
    m_gridStaff = new QTableWidget(0, 2, m_searchPanel);
    m_gridStaff->setObjectName(QStringLiteral("GridStaff"));
    m_gridStaff->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridStaff->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridStaff->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridStaff->horizontalHeader()->setStretchLastSection(true);
    sv->addWidget(m_gridStaff);
    m_buttonBack = Widgets::dialogButton(m_searchPanel, QStringLiteral("ButtonBack"), QStringLiteral("กลับ"));
    sv->addWidget(m_buttonBack);
    m_searchPanel->hide();
    outer->addWidget(m_editorPanel);

    connect(m_buttonLogin, &QPushButton::clicked, this, &Tpassword_advance::ButtonLoginClick);
    connect(m_buttonGo, &QPushButton::clicked, this, &Tpassword_advance::ButtonGoClick);
    connect(m_buttonLogout, &QPushButton::clicked, this, &Tpassword_advance::ButtonLogoutClick);
    connect(m_buttonAdd, &QPushButton::clicked, this, &Tpassword_advance::ButtonAddClick);
    connect(m_buttonEdit, &QPushButton::clicked, this, &Tpassword_advance::ButtonEditClick);
    connect(m_buttonPrior, &QPushButton::clicked, this, &Tpassword_advance::ButtonPriorClick);
    connect(m_buttonNext, &QPushButton::clicked, this, &Tpassword_advance::ButtonNextClick);
    connect(m_buttonDelete, &QPushButton::clicked, this, &Tpassword_advance::ButtonDeleteClick);
    connect(m_buttonPrint, &QPushButton::clicked, this, &Tpassword_advance::ButtonPrintClick);
    connect(m_buttonSave, &QPushButton::clicked, this, &Tpassword_advance::ButtonSaveClick);
    connect(m_buttonCancel, &QPushButton::clicked, this, &Tpassword_advance::ButtonCancelClick);
    connect(m_buttonSearch, &QPushButton::clicked, this, &Tpassword_advance::ButtonSearchClick);
    connect(m_buttonBack, &QPushButton::clicked, this, &Tpassword_advance::ButtonBackClick);
    connect(m_editSearch, &QLineEdit::returnPressed, this, &Tpassword_advance::EditSearchEnter);
    connect(m_selectAll, &QCheckBox::clicked, this, &Tpassword_advance::CheckSelectAllClick);
    connect(m_searchByCode, &QRadioButton::toggled, m_editSearch, &QLineEdit::clear);
    auto help = [this](const char *topic) {
        return [this, topic] { emit helpVideoRequested(QString::fromLatin1(topic)); };
    };
    connect(m_helpLogin, &QToolButton::clicked, this, help("login"));
    connect(m_helpEditor, &QToolButton::clicked, this, help("add_user"));

    // Enter walks the boxes in order.
    connect(m_editUser, &QLineEdit::returnPressed, m_editPassword, qOverload<>(&QWidget::setFocus));
    connect(m_editPassword, &QLineEdit::returnPressed, m_buttonLogin, qOverload<>(&QWidget::setFocus));
    connect(m_editStaffNo, &QLineEdit::returnPressed, m_editStaffName, qOverload<>(&QWidget::setFocus));
    connect(m_editStaffName, &QLineEdit::returnPressed, m_editUserName, qOverload<>(&QWidget::setFocus));
    connect(m_editUserName, &QLineEdit::returnPressed, m_editPass1, qOverload<>(&QWidget::setFocus));
    connect(m_editPass1, &QLineEdit::returnPressed, m_editPass2, qOverload<>(&QWidget::setFocus));
    connect(m_editPass2, &QLineEdit::returnPressed, this, [this] {
        if (m_state != QLatin1String("normal"))
            m_buttonSave->setFocus();
    });
}

bool Tpassword_advance::editorVisible() const
{
    return m_editorPanel->isVisibleTo(const_cast<Tpassword_advance *>(this));
}

void Tpassword_advance::setNarrow(bool narrow)
{
    m_editorPanel->setVisible(!narrow);
    setFixedSize(narrow ? NarrowWidth : WideWidth, kHeight);
}

void Tpassword_advance::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void Tpassword_advance::FormActivate()
{
    setWindowTitle(QStringLiteral("Login -- Logout"));
    m_state = QStringLiteral("normal");
    const QPixmap picture(StartUp::appFile(QStringLiteral("pict_help.jpg")));
    if (!picture.isNull()) {
        for (QToolButton *b : {m_helpLogin, m_helpEditor}) {
            b->setIcon(QIcon(picture));
            b->setIconSize(QSize(48, 48));
        }
    }
    if (UiIsEnglish())
        applyEnglish();
    m_selectAll->setEnabled(false);
    m_labelHello->clear();
    m_labelStaff->clear();
    m_buttonGo->hide();
    // Logout means nothing while nobody is logged in; Enter on it would only close the window.
    m_buttonLogout->setEnabled(UserType.trimmed() != QLatin1String("0") && !UserType.trimmed().isEmpty());
    setBrowseButtons();
    m_editUser->setFocus();
}

void Tpassword_advance::applyEnglish()
{
    m_buttonAdd->setText(QStringLiteral("&Add"));
    m_buttonEdit->setText(QStringLiteral("&Edit"));
    m_buttonDelete->setText(QStringLiteral("&Delete"));
    m_buttonPrint->setText(QStringLiteral("&Print"));
    m_buttonSave->setText(QStringLiteral("&Save"));
    m_buttonCancel->setText(QStringLiteral("&Cancel"));
    m_buttonGo->setText(QStringLiteral("GO"));
    m_buttonSearch->setText(QStringLiteral("Search"));
    m_radioAdmin->setText(QStringLiteral("Admin (Super user)"));
    m_radioUser->setText(QStringLiteral("User (Normal user)"));
    m_labelStaffNo->setText(QStringLiteral("Sales No."));
    m_labelStaffName->setText(QStringLiteral("Sales name"));
    m_labelPass2->setText(QStringLiteral("Password (again)"));
    m_groupRights->setTitle(QStringLiteral("Grant"));
    m_selectAll->setText(QStringLiteral("Select all"));
    for (int n = 1; n <= MenuRights::Count; ++n)
        if (!MenuRights::englishCaption(n).isEmpty())
            m_rightBoxes[n - 1]->setText(MenuRights::englishCaption(n));
}

void Tpassword_advance::say(const QString &thai, const QString &english)
{
    // Thai for "0", English for "1"; other languages show these messages not at all.
    if (uiLang() == UiLang::Thai)
        Prompt::current().inform(thai);
    else if (UiIsEnglish())
        Prompt::current().inform(english);
}

bool Tpassword_advance::replaceInitialPassword(const UserStore &store, UserRow &row)
{
    Prompt &p = Prompt::current();
    const std::optional<QString> first =
        p.askText(tr2(QStringLiteral("รหัสผ่านเริ่มต้นของผู้ดูแลระบบต้องเปลี่ยนก่อนใช้งาน ป้อนรหัสผ่านใหม่"),
                      QStringLiteral("The built-in administrator password must be changed. New password")),
                  {}, true, QStringLiteral("Login"));
    if (!first) {
        p.warn(tr2(QStringLiteral("ยังไม่ได้เปลี่ยนรหัสผ่าน เข้าระบบไม่ได้..."),
                   QStringLiteral("Password not changed: not logged in...")));
        return false;
    }
    if (first->isEmpty() || store.isInitialAdminPassword(row, *first)) {
        p.warn(tr2(QStringLiteral("รหัสผ่านใหม่ต้องไม่ว่าง และต้องไม่ใช่รหัสผ่านเริ่มต้น..."),
                   QStringLiteral("The new password must not be empty nor the built-in one...")));
        return false;
    }
    const std::optional<QString> again =
        p.askText(tr2(QStringLiteral("ป้อนรหัสผ่านใหม่อีกครั้ง"), QStringLiteral("New password (again)")), {}, true,
                  QStringLiteral("Login"));
    if (!again || *again != *first) {
        p.warn(tr2(QStringLiteral("รหัสผ่านทั้งสองครั้งไม่ตรงกัน ยังไม่ได้เปลี่ยนรหัสผ่าน..."),
                   QStringLiteral("The two passwords differ: password not changed...")));
        return false;
    }
    QString error;
    if (!store.changePassword(row, *first, &error)) {
        p.warn(tr2(QStringLiteral("เปลี่ยนรหัสผ่านไม่สำเร็จ... "), QStringLiteral("Password not changed... ")) + error);
        return false;
    }
    return true;
}

std::optional<QString> Tpassword_advance::StaffNameOf(const QString &staffNo) const
{
    return UserStore(m_conn.db(), AppFolder).staffNameOf(staffNo);
}

void Tpassword_advance::ButtonLoginClick()
{
    UserType = QStringLiteral("0");
    const UserStore store(m_conn.db(), AppFolder);
    if (!m_conn.isOpen()) {
        // The program started without its database (control file missing or unreadable): say so
        // rather than refusing without a word.
        Prompt::current().warn(Msg::databaseNotConnected());
    }
    std::optional<UserRow> found =
        m_conn.isOpen() ? store.authenticate(m_editUser->text(), m_editPassword->text()) : std::nullopt;
    // The built-in administrator password is known to everybody: its first use must replace it.
    if (found && store.isInitialAdminPassword(*found, m_editPassword->text()) && !replaceInitialPassword(store, *found))
        found.reset();
    bool typeOk = false;
    const int type = found ? found->typeUser.trimmed().toInt(&typeOk) : 0;
    if (!found || !typeOk) {
        RevokeMenuRights();
        // Whoever tried and failed sees no editor of the previous administrator.
        m_rows.clear();
        m_index = -1;
        setNarrow(true);
        m_labelHello->clear();
        m_labelStaff->clear();
        m_buttonGo->hide();
        m_buttonLogout->setEnabled(false);
        m_editUser->setFocus();
        UserType = QStringLiteral("0");
        return;
    }

    LoginName = m_editUser->text();
    UserType = QString::number(type);
    LoginStaffNo = found->perNo;
    const std::optional<QString> staffName = StaffNameOf(found->perNo);
    LoginStaffName = staffName.value_or(QString());
    m_radioAdmin->setChecked(type == 1);
    m_radioUser->setChecked(type != 1);
    m_searchByCode->setChecked(true);
    if (!staffName) {
        m_labelHello->clear();
        m_labelStaff->clear();
        m_buttonGo->hide();
        say(QStringLiteral("ไม่มีพนักงาน ") + found->perNo +
                QStringLiteral("  ใน ทะเบียนอ้างอิง พนักงาน... เลือกพนักงานคนอื่น หรือต้องไปเพิ่มข้อมูลก่อน..."),
            QStringLiteral("Not define user..."));
    } else {
        m_labelStaff->setText(found->perNo + QStringLiteral(" : ") + *staffName);
        m_buttonLogout->setEnabled(true);
        m_buttonGo->show();
        m_buttonGo->setFocus();
        m_labelHello->setText(QStringLiteral("Hello ") + found->name);
    }

    if (type == 1) {
        setNarrow(false);
        m_searchPanel->hide();
        m_state = QStringLiteral("normal");
        setBrowseButtons();
        reload();
        int at = 0;
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].usrname == found->usrname)
                at = i;
        showRow(at);
    } else {
        setNarrow(true);
    }
    // The menu always carries the logged-in user's rights, not the row browsed in the editor.
    ApplyUserRights(*found);
}

void Tpassword_advance::ApplyUserRights(const UserRow &row)
{
    showRightBoxes(row);
    for (int n = 1; n <= MenuRights::Count; ++n)
        for (const QString &item : MenuRights::itemsOfRight(n))
            emit itemAllowedChanged(item, row.right(n) == 1);
    CanEditSale = row.right(MenuRights::EditSaleRight) == 1;
}

void Tpassword_advance::RevokeMenuRights()
{
    for (const QString &item : MenuRights::workItems())
        if (item != QLatin1String("mmlan"))
            emit itemAllowedChanged(item, false);
    // The next person at this seat must not inherit the right to change sales.
    CanEditSale = false;
}

void Tpassword_advance::ClearRightBoxes()
{
    for (QCheckBox *b : m_rightBoxes)
        b->setChecked(false);
    m_selectAllNext = true;
    m_selectAll->setChecked(false);
    m_selectAll->setText(tr2(QStringLiteral("เลือกทั้งหมด"), QStringLiteral("Select all")));
}

void Tpassword_advance::showRightBoxes(const UserRow &row)
{
    for (int n = 1; n <= MenuRights::Count; ++n)
        m_rightBoxes[n - 1]->setChecked(row.right(n) == 1);
}

void Tpassword_advance::ButtonGoClick()
{
    close();
}

void Tpassword_advance::ButtonLogoutClick()
{
    setNarrow(true);
    RevokeMenuRights();
    UserType = QStringLiteral("0");
    close();
}

void Tpassword_advance::reload()
{
    m_rows.clear();
    UserStore(m_conn.db(), AppFolder).load(&m_rows);
    m_index = m_rows.isEmpty() ? -1 : qBound(0, m_index, int(m_rows.size()) - 1);
}

void Tpassword_advance::showRow(int index)
{
    if (m_rows.isEmpty()) {
        m_index = -1;
        for (QLineEdit *e : {m_editStaffNo, m_editStaffName, m_editUserName, m_editPass1, m_editPass2})
            e->clear();
        ClearRightBoxes();
        return;
    }
    m_index = qBound(0, index, int(m_rows.size()) - 1);
    const UserRow &r = m_rows[m_index];
    m_editStaffNo->setText(r.perNo);
    m_editStaffName->setText(r.name);
    m_editUserName->setText(r.usrname);
    // The stored password is never put into a box.
    m_editPass1->clear();
    m_editPass2->clear();
    m_radioAdmin->setChecked(r.isAdministrator());
    m_radioUser->setChecked(!r.isAdministrator());
    showRightBoxes(r);
}

void Tpassword_advance::setBrowseButtons()
{
    for (QPushButton *b : {m_buttonAdd, m_buttonDelete, m_buttonEdit, m_buttonPrior, m_buttonNext})
        b->setEnabled(true);
    m_buttonPrint->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(m_buttonSave), static_cast<QWidget *>(m_buttonCancel),
                       static_cast<QWidget *>(m_buttonSearch), static_cast<QWidget *>(m_selectAll)})
        w->setEnabled(false);
    for (QLineEdit *e : {m_editStaffNo, m_editStaffName, m_editUserName, m_editPass1, m_editPass2})
        e->setReadOnly(true);
    m_groupType->setEnabled(false);
    for (QCheckBox *b : m_rightBoxes)
        b->setEnabled(false);
}

void Tpassword_advance::setEditingButtons()
{
    for (QWidget *w : {static_cast<QWidget *>(m_buttonSave), static_cast<QWidget *>(m_buttonCancel),
                       static_cast<QWidget *>(m_buttonSearch), static_cast<QWidget *>(m_selectAll)})
        w->setEnabled(true);
    for (QPushButton *b : {m_buttonAdd, m_buttonEdit, m_buttonDelete, m_buttonPrint, m_buttonPrior, m_buttonNext})
        b->setEnabled(false);
    for (QLineEdit *e : {m_editStaffNo, m_editStaffName, m_editUserName, m_editPass1, m_editPass2})
        e->setReadOnly(false);
    m_groupType->setEnabled(true);
    for (QCheckBox *b : m_rightBoxes)
        b->setEnabled(true);
}

void Tpassword_advance::ButtonAddClick()
{
    if (!editorVisible() || m_state != QLatin1String("normal"))
        return;
    m_state = QStringLiteral("add");
    setEditingButtons();
    ClearRightBoxes();
    for (QLineEdit *e : {m_editStaffNo, m_editStaffName, m_editUserName, m_editPass1, m_editPass2})
        e->clear();
    m_radioUser->setChecked(true);
    m_editStaffNo->setFocus();
}

void Tpassword_advance::ButtonEditClick()
{
    if (!editorVisible() || m_state != QLatin1String("normal") || m_index < 0)
        return;
    setEditingButtons();
    m_state = QStringLiteral("edit");
    const UserRow &r = m_rows[m_index];
    m_oldStaffNo = r.perNo;
    m_oldUserName = r.usrname;
    m_editStaffName->setText(r.name);
    m_editUserName->setText(r.usrname);
    // Both empty keep the stored password; a new one is typed twice.
    m_editPass1->clear();
    m_editPass2->clear();
    m_editStaffNo->setFocus();
}

void Tpassword_advance::ButtonPriorClick()
{
    if (m_state == QLatin1String("normal") && m_index > 0)
        showRow(m_index - 1);
}

void Tpassword_advance::ButtonNextClick()
{
    if (m_state == QLatin1String("normal") && m_index + 1 < m_rows.size())
        showRow(m_index + 1);
}

UserRow Tpassword_advance::rowFromBoxes() const
{
    UserRow r;
    r.perNo = m_editStaffNo->text();
    r.name = m_editStaffName->text();
    r.usrname = m_editUserName->text();
    r.typeUser = m_radioAdmin->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
    for (int n = 1; n <= MenuRights::Count; ++n)
        r.rights[n - 1] = m_rightBoxes[n - 1]->isChecked() ? 1 : 0;
    return r;
}

void Tpassword_advance::ButtonSaveClick()
{
    if (m_state != QLatin1String("add") && m_state != QLatin1String("edit"))
        return;
    const bool adding = m_state == QLatin1String("add");
    const UserRow row = rowFromBoxes();
    const UserStore store(m_conn.db(), AppFolder);
    QString error;
    const UserStore::SaveResult result =
        store.save(adding ? UserStore::EditState::Add : UserStore::EditState::Edit, row, m_editPass1->text(),
                   m_editPass2->text(), m_oldUserName, m_oldStaffNo, &error);
    switch (result) {
    case UserStore::SaveResult::Saved:
        break;
    case UserStore::SaveResult::UnknownStaff:
        say(QStringLiteral("ไม่มีรหัสนี้ ใน ทะเบียนพนักงาน..."), QStringLiteral("Cannot find data..."));
        return;
    case UserStore::SaveResult::StaffHasLogin:
    case UserStore::SaveResult::DuplicateUserName:
        say(QStringLiteral("รหัสพนักงานนี้มีอยู่ใน ทะเบียน Login แล้ว..."), QStringLiteral("Duplicate Name..."));
        return;
    case UserStore::SaveResult::EmptyUserName:
        return;
    case UserStore::SaveResult::PasswordMismatch:
        say(QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง"), QStringLiteral("Password Not Match..."));
        m_editPass1->setFocus();
        return;
    case UserStore::SaveResult::LastAdministrator:
        Prompt::current().inform(QStringLiteral("ไม่สามารถลบข้อมูลได้...  ผู้ใช้งาน ระดับ Admin (ระดับ 1) มีเพียง USER เดียว ..."));
        return;
    case UserStore::SaveResult::Failed:
        Prompt::current().warn(tr2(QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Cannot Process...")));
        return;
    }

    reload();
    setBrowseButtons();
    m_state = QStringLiteral("normal");
    int at = int(m_rows.size()) - 1;
    if (!adding)
        for (int i = 0; i < m_rows.size(); ++i)
            if (QString::compare(m_rows[i].perNo, row.perNo, Qt::CaseInsensitive) == 0) {
                at = i;
                break;
            }
    showRow(at);
}

void Tpassword_advance::ButtonCancelClick()
{
    setBrowseButtons();
    m_state = QStringLiteral("normal");
    m_searchPanel->hide();
    showRow(m_index);
}

void Tpassword_advance::ButtonDeleteClick()
{
    if (!editorVisible() || m_state != QLatin1String("normal") || m_index < 0)
        return;
    const UserRow shown = m_rows[m_index];
    int admins = 0;
    for (const UserRow &r : m_rows)
        if (r.isAdministrator())
            ++admins;
    if (shown.isAdministrator() && admins == 1) {
        Prompt::current().inform(QStringLiteral("ไม่สามารถลบข้อมูลได้...  ผู้ใช้งาน ระดับ Admin (ระดับ 1) มีเพียง USER เดียว ..."));
        return;
    }
    bool yes = false;
    if (uiLang() == UiLang::Thai)
        yes = Prompt::current().askYesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?"));
    else if (UiIsEnglish())
        yes = Prompt::current().askYesNo(QStringLiteral("Delete ?"));
    if (!yes)
        return;
    QString error;
    const UserStore::DeleteResult result = UserStore(m_conn.db(), AppFolder).removeByStaffNo(shown.perNo, &error);
    if (result == UserStore::DeleteResult::LastAdministrator) {
        Prompt::current().inform(QStringLiteral("ไม่สามารถลบข้อมูลได้...  ผู้ใช้งาน ระดับ Admin (ระดับ 1) มีเพียง USER เดียว ..."));
        return;
    }
    if (result == UserStore::DeleteResult::Failed) {
        say(QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Cannot Process..."));
        return;
    }
    reload();
    showRow(int(m_rows.size()) - 1);
}

void Tpassword_advance::ButtonPrintClick()
{
    if (!editorVisible() || m_state != QLatin1String("normal"))
        return;
    makeUserListReport(m_rows)->preview(this);
}

void Tpassword_advance::ButtonSearchClick()
{
    if (m_state == QLatin1String("normal"))
        return;
    const auto staff = UserStore(m_conn.db(), AppFolder).staffList();
    m_gridStaff->clearContents();
    m_gridStaff->setRowCount(int(staff.size()));
    m_gridStaff->setHorizontalHeaderLabels(
        {tr2(QStringLiteral("รหัส"), QStringLiteral("Code")), tr2(QStringLiteral("ชื่อ"), QStringLiteral("Name"))});
    int at = -1;
    for (int i = 0; i < staff.size(); ++i) {
        m_gridStaff->setItem(i, 0, new QTableWidgetItem(staff[i].first));
        m_gridStaff->setItem(i, 1, new QTableWidgetItem(staff[i].second));
        if (staff[i].first == m_editStaffNo->text())
            at = i;
    }
    if (at >= 0)
        m_gridStaff->selectRow(at);
    m_searchPanel->setGeometry(m_editorPanel->rect());
    m_searchPanel->show();
    m_searchPanel->raise();
    m_editSearch->clear();
    m_editSearch->setFocus();
}

void Tpassword_advance::EditSearchEnter()
{
    const QString typed = m_editSearch->text();
    const int column = m_searchByName->isChecked() ? 1 : 0;
    for (int i = 0; i < m_gridStaff->rowCount(); ++i) {
        const QTableWidgetItem *item = m_gridStaff->item(i, column);
        if (item && item->text().startsWith(typed)) {
            m_gridStaff->selectRow(i);
            return;
        }
    }
}

void Tpassword_advance::ButtonBackClick()
{
    m_searchPanel->hide();
    const int row = m_gridStaff->currentRow();
    if (row < 0)
        return;
    m_editStaffNo->setText(m_gridStaff->item(row, 0)->text());
    m_editStaffName->setText(m_gridStaff->item(row, 1)->text());
}

void Tpassword_advance::CheckSelectAllClick()
{
    for (QCheckBox *b : m_rightBoxes)
        b->setChecked(m_selectAllNext);
    m_selectAll->setText(m_selectAllNext ? tr2(QStringLiteral("ไม่เลือกทั้งหมด"), QStringLiteral("Un select all"))
                                         : tr2(QStringLiteral("เลือกทั้งหมด"), QStringLiteral("Select all")));
    m_selectAll->setChecked(m_selectAllNext);
    m_selectAllNext = !m_selectAllNext;
}

void Tpassword_advance::closeDown()
{
    if (m_closed)
        return;
    m_closed = true;
    m_editUser->clear();
    m_editPassword->clear();
    m_rows.clear();
    m_conn.close();
}

void Tpassword_advance::closeEvent(QCloseEvent *event)
{
    closeDown();
    QDialog::closeEvent(event);
}

void Tpassword_advance::done(int r)
{
    closeDown();
    QDialog::done(r);
}
