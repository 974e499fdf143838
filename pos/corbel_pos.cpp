/*
 * Runs the start window of the point of sale, from start-up through login to the sale screens. The
 * constructor builds the widgets and ends in FormCreate(), which runs the start-up and leaves the
 * work buttons off; the first show fills in addresses, database kind and language. Enter in the
 * password field checks the login against a short-lived connection and switches the buttons. Sale
 * screens and print settings are held by QPointer, so a press reuses a window that still exists
 * and builds one that is gone. Closing asks for confirmation and then quits the program.
 */
#include "pos/corbel_pos.h"

#include "core/clock.h"
#include "core/helpfiles.h"
#include "core/lang.h"
#include "core/messages.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "platform/db/connection.h"
#include "platform/shell/shell.h"
#include "pos/cpos_quick.h"
#include "pos/cpos_sql.h"
#include "pos/posplacement.h"
#include "pos/posstartup.h"
#include "printforms/cfPrnDO8new.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

TOrbelPOS::TOrbelPOS(const QString &workingDirectory, bool runStartUp, QWidget *parent)
    : QWidget(parent), m_workingDirectory(workingDirectory), m_runStartUp(runStartUp)
{
    setObjectName(QStringLiteral("OrbelPOS"));
    setWindowTitle(QStringLiteral("Log in เข้าสู่ระบบ  P.O.S       [ Tandoro 7.89 ]"));
    setStyleSheet(QStringLiteral("TOrbelPOS { background: silver; }"));
    auto *root = new QVBoxLayout(this);
    auto *panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto *login = new QVBoxLayout(panel1);
    auto *label1 = new QLabel(QStringLiteral("User Name"), panel1);
    label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto *label2 = new QLabel(QStringLiteral("Password"), panel1);
    label2->setObjectName(QStringLiteral("Label2"));
    Edit2 = new QLineEdit(panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget *w : {static_cast<QWidget *>(label1), static_cast<QWidget *>(Edit1), static_cast<QWidget *>(label2),
                       static_cast<QWidget *>(Edit2)})
        login->addWidget(w);
    root->addWidget(panel1);

    auto bigButton = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        QFont f = b->font();
        f.setPixelSize(16);
        b->setFont(f);
        b->setFixedWidth(369);
        b->setMinimumHeight(44);
        b->setAutoDefault(true); // Enter presses the button that has the focus
        return b;
    };
    Button4 = bigButton("Button4", QStringLiteral("ขายหน้าร้าน P.O.S ( แบบง่าย ) "));
    Button1 = bigButton("Button1", QStringLiteral("ขายหน้าร้าน P.O.S ( แบบละเอียด )"));
    Button2 = bigButton("Button2", QStringLiteral("ตั้งค่าการพิมพ์"));
    Button3 = bigButton("Button3", QStringLiteral("เลิกการทำงาน"));
    for (QPushButton *b : {Button4, Button1, Button2, Button3})
        root->addWidget(b, 0, Qt::AlignHCenter);

    auto *panel2 = new QWidget(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto *status = new QHBoxLayout(panel2);
    Label3 = new QLabel(panel2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(panel2);
    Label4->setObjectName(QStringLiteral("Label4"));
    status->addWidget(Label3, 1);
    status->addWidget(Label4, 0, Qt::AlignRight);
    root->addWidget(panel2);
    setFixedSize(467, 459);

    // There is no login button: Enter moves from the name to the password, and Enter there logs
    // in.
    connect(Edit1, &QLineEdit::returnPressed, this, &TOrbelPOS::Edit1KeyPress);
    connect(Edit2, &QLineEdit::returnPressed, this, &TOrbelPOS::Edit2KeyPress);
    connect(Button1, &QPushButton::clicked, this, &TOrbelPOS::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TOrbelPOS::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TOrbelPOS::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TOrbelPOS::Button4Click);
    // Has to stay last, because FormCreate() uses the buttons and Edit1.
    FormCreate();
}

void TOrbelPOS::FormCreate()
{
    setWorkButtons(false);
    // A failed start-up still leaves a built form; the caller learns of it from startUpOk().
    // Without a start-up run the result counts as good.
    m_startUpOk = m_runStartUp ? PosStartUp::run(m_workingDirectory) : true;
    // The paged Letter layout is created once, idle, with the connection just read; it never prints.
    if (m_startUpOk)
        new TfPrnDO8new(this);
    Edit1->setFocus();
}

void TOrbelPOS::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void TOrbelPOS::FormActivate()
{
    // Show events come again whenever the window is hidden and shown, but this set-up is done
    // once.
    if (m_activated)
        return;
    m_activated = true;
    // Further addresses go on lines of their own; with none, only the "IP " prefix is left.
    Label3->setText(QStringLiteral("IP ") + Shell::localIpv4Addresses().join(QStringLiteral("\n")));
    Label4->setText(DatabaseKind);
    if (uiLang() != UiLang::Thai) {
        setWindowTitle(QStringLiteral("LOG IN"));
        Button1->setText(QStringLiteral("Point Of Sale"));
        Button2->setText(QStringLiteral("Setup"));
        Button3->setText(QStringLiteral("Quit"));
    }
    Edit1->setFocus();
}

// Button3 is left out, so the program can be quit without a login.
void TOrbelPOS::setWorkButtons(bool on)
{
    Button1->setEnabled(on);
    Button2->setEnabled(on);
    Button4->setEnabled(on);
}

void TOrbelPOS::Edit1KeyPress()
{
    Edit2->setFocus();
}

void TOrbelPOS::Edit2KeyPress()
{
    Connection db;
    QString error;
    // Starts as Failed so that a database that does not open takes the same path as a failed
    // login.
    PosLogin::Result r = PosLogin::Result::Failed;
    if (!db.open(DatabaseKind, ConnectionString))
        error = Msg::databaseNotConnected(); // the connection's own text is for developers
    else
        r = PosLogin::login(db.db(), Edit1->text(), Edit2->text(), &error);
    // Closed before the result is handled, so the connection is not held while a warning is shown.
    db.close();
    switch (r) {
    case PosLogin::Result::LoggedIn:
        setWorkButtons(true);
        // Both fields are emptied so the password does not stay in the form for the next person.
        Edit1->clear();
        Edit2->clear();
        Button4->setFocus();
        break;
    case PosLogin::Result::NoRight:
        // The right to sell at the counter is missing: nothing changes.
        break;
    case PosLogin::Result::WrongPassword:
    case PosLogin::Result::Failed:
        // This also takes back the buttons of an earlier login: after one success, a wrong
        // password locks them again.
        setWorkButtons(false);
        Edit1->clear();
        Edit2->clear();
        Edit1->setFocus();
        // A result without its own error text gets the general "not correct" message.
        Prompt::current().warn(error.isEmpty() ? QStringLiteral("...ไม่ถูกต้อง...") : error);
        break;
    }
}

void TOrbelPOS::Button1Click()
{
    openSaleScreen(m_detailed, [] { return new Tpos_sql; });
}

void TOrbelPOS::Button4Click()
{
    openSaleScreen(m_simple, [] { return new Tpos_quick; });
}

// The caller's own QPointer is passed by reference, so a new screen is stored in m_simple or
// m_detailed. It turns null by itself when the screen is destroyed, and the next press then
// creates another; a screen that is merely hidden is brought back.
void TOrbelPOS::openSaleScreen(QPointer<QWidget> &open, const std::function<QWidget *()> &create)
{
    // One screen of each kind: a second press brings the open one back with its bill.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Button2->setEnabled(true);
    if (!open)
        open = create();
    m_lastScreen = open;
    PosPlacement::bringToFront(open);
    // Override cursors are stacked, so each one set needs one restore; a return added above this
    // line would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
}

void TOrbelPOS::Button2Click()
{
    // The point-of-sale print settings window registers itself under this key.
    if (!m_settings) {
        // Created without a parent, it is a window of its own; when the registry gives nothing,
        // the click has no effect.
        m_settings = FormRegistry::instance().create(QStringLiteral("Tref_pos_sys"), nullptr);
        if (!m_settings)
            return;
        // Closing destroys the window and so clears m_settings, and the next click builds a fresh
        // one.
        m_settings->setAttribute(Qt::WA_DeleteOnClose);
    }
    PosPlacement::bringToFront(m_settings);
}

// When AppFolder is empty, the help folder is looked for under the current directory.
void TOrbelPOS::ShowPrintSettingsHelp()
{
    // The desktop opens it; a missing file is said.
    HelpFiles::open(AppFolder.isEmpty() ? QDir::currentPath() : AppFolder,
                    QStringLiteral("help_tandoro/ref_pos_sys.mp4"));
}

void TOrbelPOS::Button3Click()
{
    // Goes through closeEvent(), so the button asks for the same confirmation as the window frame.
    close();
}

void TOrbelPOS::closeEvent(QCloseEvent *event)
{
    if (!PosStartUp::confirmExit(Clock::today())) {
        // An ignored close event keeps the window open and the program running.
        event->ignore();
        return;
    }
    event->accept();
    // Sale screens and settings can still be open as separate windows, so the program does not
    // wait for the last one to close.
    qApp->quit();
}
