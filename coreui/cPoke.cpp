/*
 * Shows a fixed-size window whose one button opens the cash drawer, and registers the factory that
 * creates it by key. A click passes the shared port setting to the drawer routine and warns only
 * when the outcome yields a message. Closing the window releases its connection.
 */
#include "coreui/cPoke.h"

#include "core/cashdrawer.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "coreui/settingsforms.h"
#include "coreui/widgetfactory.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TPoke::TPoke(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Poke"));
    // Closing deletes the object, so a plain pointer kept elsewhere would dangle.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Serento_CashDrawer"));
    // Only a title and a close box: the window has one fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    m_button1 = Widgets::button(this, QStringLiteral("Button1"), QString());
    m_button1->setMinimumSize(260, 90);
    QFont f = m_button1->font();
    f.setPointSize(16);
    m_button1->setFont(f);
    layout->addWidget(m_button1);
    // Leaves 40 pixels each way around the 260 by 90 button for the layout's margins.
    setFixedSize(300, 130);
    connect(m_button1, &QPushButton::clicked, this, &TPoke::Button1Click);
    // Must follow the button's creation, because it sets the caption through m_button1.
    FormCreate();
}

TPoke::~TPoke() = default;

void TPoke::FormCreate()
{
    m_button1->setText(UiIsEnglish() ? QStringLiteral("Open Cashdrawer") : QStringLiteral("เปิดลิ้นชัก"));
    // Like every window, it holds its own connection while it is open (the drawer needs none).
    m_database1.open(DatabaseKind, ConnectionString);
}

void TPoke::Button1Click()
{
    QString error;
    const CashDrawer::Result r = OpenCashDrawerFromBackOffice(CashDrawerPort, &error);
    const QString text = CashDrawer::message(r, CashDrawerPort, error);
    if (!text.isEmpty())
        Prompt::current().warn(text);
}

void TPoke::closeEvent(QCloseEvent *event)
{
    m_database1.close();
    event->accept();
}

void registerCoreForms()
{
    // The key must match the one the menu asks for, or its item stays disabled.
    FormRegistry::instance().add(QStringLiteral("TPoke"),
                                 [](QWidget *parent) -> QWidget * { return new TPoke(parent); });
    registerSettingsForms();
}
