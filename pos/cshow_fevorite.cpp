/*
 * Shows a customer's name and favourites in a small dialog. The constructor builds the widgets and
 * passes the customer number to FormCreate, which sets the language, opens the dialog's own
 * connection and makes a single lookup; the destructor closes that connection.
 */
#include "pos/cshow_fevorite.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "pos/poslookups.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

Tshow_fevorite::Tshow_fevorite(const QString &customerNo, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("show_fevorite"));
    setWindowTitle(QStringLiteral("สิ่งที่ชื่นชอบ"));
    auto *grid = new QGridLayout(this);
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("ชื่อลูกค้า - สมาชิก"));
    Label2 = Widgets::label(this, QStringLiteral("Label2"), QString());
    Label3 = Widgets::label(this, QStringLiteral("Label3"), QStringLiteral("สิ่งที่ชื่นชอบ"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Button1 = Widgets::dialogButton(this, QStringLiteral("Button1"), QStringLiteral("ESC กลับ"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Label3, 1, 0, 1, 2);
    grid->addWidget(Memo1, 2, 0, 1, 2);
    grid->addWidget(Button1, 3, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 360);
    FormCreate(customerNo);
}

Tshow_fevorite::~Tshow_fevorite()
{
    m_database1.close();
}

void Tshow_fevorite::FormCreate(const QString &customerNo)
{
    // Any language other than Thai gets the English texts.
    if (uiLang() != UiLang::Thai) {
        setWindowTitle(QStringLiteral("Favorite"));
        Button1->setText(QStringLiteral("ESC Exit"));
        Label1->setText(QStringLiteral("Customer Name"));
        Label3->setText(QStringLiteral("Favorite"));
    }
    // The dialog still opens after a failed connection, with the name and the favourites empty.
    if (!m_database1.open(DatabaseKind, ConnectionString)) {
        Prompt::current().warn(m_database1.errorText());
        return;
    }
    QString error;
    // The result may be empty with or without an error. An error is reported; a lookup that finds
    // nothing without an error just leaves both fields blank.
    const auto f = PosLookups::favourites(m_database1.db(), customerNo, &error);
    if (!error.isEmpty())
        Prompt::current().warn(error);
    Memo1->setPlainText(f ? f->cust_favorite : QString());
    Label2->setText(f ? f->cust_name : QString());
}
