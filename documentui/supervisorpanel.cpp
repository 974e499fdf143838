/*
 * Asks for a supervisor's name and password and turns the answer into the shared flag CanEditSale.
 * open() empties the boxes and shows the panel, and Enter leads from name to password to the
 * sign-in button. signIn() checks the pair over the connection that m_database returns at that
 * moment; a granted check swaps the boxes for the withdraw button, while withdraw() and cancel()
 * clear the flag and hide the panel. The flag is set before permissionChanged goes out, so a slot
 * connected directly reads the new value.
 */
#include "documentui/supervisorpanel.h"

#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/supervisorapproval.h"
#include "coreui/widgetfactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SupervisorPanel::SupervisorPanel(std::function<QSqlDatabase()> database, QWidget *parent)
    : QFrame(parent), m_database(std::move(database))
{
    setObjectName(QStringLiteral("Panel17"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto *g = new QGridLayout(this);
    m_user = Widgets::lineEdit(this, QStringLiteral("Edit18"));
    m_password = Widgets::lineEdit(this, QStringLiteral("Edit19"));
    m_password->setEchoMode(QLineEdit::Password);
    m_signIn = Widgets::button(this, QStringLiteral("Button16"), QStringLiteral("เข้าใช้งาน"));
    m_close = Widgets::button(this, QStringLiteral("Button17"), QStringLiteral("เลิก"));
    m_withdraw = Widgets::button(this, QStringLiteral("Button15"),
                                 QStringLiteral("อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."));
    g->addWidget(Widgets::label(this, QStringLiteral("Label17a"), QStringLiteral("ผู้มีอำนาจ")), 0, 0);
    g->addWidget(m_user, 0, 1);
    g->addWidget(Widgets::label(this, QStringLiteral("Label17b"), QStringLiteral("รหัสผ่าน")), 1, 0);
    g->addWidget(m_password, 1, 1);
    g->addWidget(m_signIn, 2, 0);
    g->addWidget(m_close, 2, 1);
    g->addWidget(m_withdraw, 3, 0, 1, 2);
    connect(m_user, &QLineEdit::returnPressed, this, &SupervisorPanel::userEntered);
    connect(m_password, &QLineEdit::returnPressed, this, &SupervisorPanel::passwordEntered);
    connect(m_signIn, &QPushButton::clicked, this, &SupervisorPanel::signIn);
    connect(m_close, &QPushButton::clicked, this, &SupervisorPanel::cancel);
    connect(m_withdraw, &QPushButton::clicked, this, &SupervisorPanel::withdraw);
    // Without this the panel would appear together with its parent window; open() shows it.
    hide();
}

void SupervisorPanel::showSignInBoxes(bool boxes)
{
    // With boxes true, everything but the withdraw button shows; with false, only that button
    // does. Direct children are enough, and widgets inside a line edit keep their own visibility.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setVisible(boxes != (w == m_withdraw));
    adjustSize();
}

// Opening does not touch CanEditSale, so an earlier unlock holds until a sign-in is refused or the
// panel is withdrawn or cancelled.
void SupervisorPanel::open(const QPoint &pos)
{
    m_user->clear();
    m_password->clear();
    showSignInBoxes(true);
    move(pos);
    show();
    raise();
    m_user->setFocus();
}

void SupervisorPanel::userEntered()
{
    m_password->setFocus();
}

void SupervisorPanel::passwordEntered()
{
    m_signIn->setFocus();
}

void SupervisorPanel::signIn()
{
    const SupervisorApproval::Result r = SupervisorApproval::check(m_database(), m_user->text(), m_password->text());
    // Cleared after the check has read it, whether granted or refused, so the password does not
    // stay in the box.
    m_password->clear();
    // A refused sign-in withdraws an unlock given before.
    CanEditSale = r.granted;
    emit permissionChanged(r.granted);
    if (r.granted) {
        showSignInBoxes(false);
        m_withdraw->setFocus();
        return;
    }
    Prompt::current().warn(r.message);
    m_user->setFocus();
}

void SupervisorPanel::withdraw()
{
    CanEditSale = false;
    hide();
    emit permissionChanged(false);
}

// Closing the panel also ends a granted unlock, just as withdraw() does.
void SupervisorPanel::cancel()
{
    CanEditSale = false;
    hide();
    emit permissionChanged(false);
}
