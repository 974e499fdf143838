#include "pos/cpassword_pos.h"

#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/widgetfactory.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

Tpassword_pos::Tpassword_pos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("password_pos"));
    setWindowTitle(QStringLiteral(" พนักงานขาย"));
    auto *row = new QHBoxLayout(this);
    row->addWidget(Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("User Name")));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"), 20);
    row->addWidget(Edit1, 1);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tpassword_pos::Edit1KeyPress);
    resize(290, 98);
    m_database1.open(DatabaseKind, ConnectionString);
    FormCreate();
}

Tpassword_pos::~Tpassword_pos()
{
    m_database1.close();
}

void Tpassword_pos::FormCreate()
{
    m_failures = 0;
    SalespersonAccepted = false;
}

void Tpassword_pos::keyPressEvent(QKeyEvent *event)
{
    // Enter belongs to the user name field, not to a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void Tpassword_pos::Edit1KeyPress()
{
    QString error;
    PosLookups::Salesperson found;
    const PosLookups::Found f = m_database1.isOpen()
                                    ? PosLookups::salesperson(m_database1.db(), Edit1->text(), &found, &error)
                                    : PosLookups::Found::Error;
    if (f == PosLookups::Found::Yes) {
        m_salesperson = found;
        SalespersonAccepted = true;
        accept();
        return;
    }
    SalespersonAccepted = false;
    Edit1->clear();
    Edit1->setFocus();
    if (f == PosLookups::Found::Error) {
        // The database did not answer: not a wrong name, so no try is used up.
        Prompt::current().warn(error.isEmpty() ? m_database1.errorText() : error);
        return;
    }
    Prompt::current().warn(QStringLiteral("...ไม่ถูกต้อง..."));
    if (++m_failures >= 3) {
        Prompt::current().warn(QStringLiteral("รหัสไม่ถูกต้อง เกิน 3 ครั้งแล้ว... ปรึกษา ADMIN ระบบ"));
        reject();
    }
}
