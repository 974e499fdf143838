/*
 * Takes the cash for a bill, shows the change and checks the stored total once more before the
 * sale goes on. The amounts live in the PosCounterSession and the widgets show them: a note key
 * adds to the session's received amount and copies the sum into Edit6, while takeAmount reads
 * Edit6, typed or counted, and hands it to takeCash. settle belongs after a paid takeAmount, since
 * it compares the stored total with the one takeCash kept. The page connects just the note keys
 * itself; its other actions are public methods for its owner to call.
 */
#include "pos/poscashpage.h"

#include "core/cashdrawer.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "pos/poscountersession.h"
#include "pos/postext.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace
{

QString shown(Money m)
{
    return m.toDisplay(2);
}

QString noteFile(const QString &base)
{
    // A fixed base name inside the program's picture folder.
    return QDir(QDir(AppFolder).filePath(QStringLiteral("pict_money"))).filePath(QFileInfo(base).fileName());
}

} // namespace

PosCashPage::PosCashPage(PosCounterSession &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("cash"));
    auto *cash = new QGridLayout(this);
    m_titleCaption = Widgets::label(this, QStringLiteral("Label26"), QStringLiteral("รับเงิน - ทอนเงิน"));
    m_totalCaption = Widgets::label(this, QStringLiteral("Label35"), QStringLiteral("รวมเงิน"));
    m_receivedCaption = Widgets::label(this, QStringLiteral("Label32"), QStringLiteral("รับเงิน"));
    m_changeCaption = Widgets::label(this, QStringLiteral("Label34"), QStringLiteral("เงินทอน"));
    cash->addWidget(m_titleCaption, 0, 0, 1, 2);
    cash->addWidget(m_totalCaption, 1, 0);
    Label30 = Widgets::label(this, QStringLiteral("Label30"), QStringLiteral("0.00"));
    cash->addWidget(Label30, 1, 1);
    cash->addWidget(m_receivedCaption, 2, 0);
    Edit6 = Widgets::lineEdit(this, QStringLiteral("Edit6"));
    cash->addWidget(Edit6, 2, 1);
    cash->addWidget(m_changeCaption, 3, 0);
    Label33 = Widgets::label(this, QStringLiteral("Label33"), QString());
    cash->addWidget(Label33, 3, 1);
    QFont cashFont = Label30->font();
    cashFont.setPixelSize(32);
    // The casts give the braced list one element type; a label and a line edit pointer side by
    // side would not compile here.
    for (QWidget *w : {static_cast<QWidget *>(Label30), static_cast<QWidget *>(Edit6), static_cast<QWidget *>(Label33)})
        w->setFont(cashFont);
    auto *notes = new QGridLayout;
    // Both arrays are matched to PosCash::noteValues() by index: entry 0 is 1000, Image25 and
    // 1000.jpg. The loop runs to the size of noteValues(), so a value added there needs an entry
    // at the same place in both arrays, or they are read past their end.
    const char *noteNames[] = {"Image25", "Image26", "Image27", "Image28", "Image29", "Image30",
                               "Image31", "Image32", "Image33", "Image34", "Image36"};
    const char *noteFiles[] = {"1000.jpg", "500.jpg", "100.jpg", "50.jpg", "20.jpg", "10.jpg",
                               "5.jpg",    "2.jpg",   "1.jpg",   "05.jpg", "025.jpg"};
    for (int i = 0; i < PosCash::noteValues().size(); ++i) {
        const Money value = PosCash::noteValues()[i];
        auto *key = new QToolButton(this);
        key->setObjectName(QLatin1String(noteNames[i]));
        key->setText(PosCash::noteValueText(value));
        key->setProperty("picture", QLatin1String(noteFiles[i]));
        key->setMinimumSize(80, 50);
        // Clicking a note leaves the keyboard focus where it was, so Enter and typing still go to
        // Edit6 while notes are counted.
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QToolButton::clicked, this, [this, value]() { addNote(value); });
        // Six keys to a row: index 7 goes to row 1, column 1.
        notes->addWidget(key, i / 6, i % 6);
        noteKeys << key;
    }
    cash->addLayout(notes, 4, 0, 1, 3);
    Button20 = Widgets::button(this, QStringLiteral("Button20"), QStringLiteral("ตกลง"));
    Button21 = Widgets::button(this, QStringLiteral("Button21"), QStringLiteral("ลบ"));
    Button11 = Widgets::button(this, QStringLiteral("Button11"), QStringLiteral("<--- กลับ"));
    Button12 = Widgets::button(this, QStringLiteral("Button12"), QStringLiteral("   ขอบคุณทุกท่านที่ใช้บริการ"));
    auto *cashButtons = new QHBoxLayout;
    for (QPushButton *b : {Button20, Button21, Button11, Button12})
        cashButtons->addWidget(b);
    cash->addLayout(cashButtons, 5, 0, 1, 3);
}

void PosCashPage::applyEnglishCaptions()
{
    m_titleCaption->setText(QStringLiteral("CASH - CHANGE"));
    m_totalCaption->setText(QStringLiteral("Total"));
    m_receivedCaption->setText(QStringLiteral("Cash"));
    m_changeCaption->setText(QStringLiteral("Change"));
    Button11->setText(QStringLiteral("Exit"));
    Button21->setText(QStringLiteral("Delete"));
    Button20->setText(QStringLiteral("Enter"));
    Button12->setText(QStringLiteral("Thank you"));
}

void PosCashPage::loadNotePictures()
{
    for (QToolButton *key : noteKeys) {
        const QString file = noteFile(key->property("picture").toString());
        if (QFileInfo(file).isFile()) {
            key->setIcon(QIcon(file));
            key->setIconSize(QSize(72, 36));
            key->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
    }
}

void PosCashPage::showTotal(Money grand)
{
    Label30->setText(shown(grand));
}

void PosCashPage::open()
{
    Button12->setEnabled(false);
    Label33->clear();
    m_session.clearReceived();
    m_session.clearPaid();
    Edit6->clear();
    Edit6->setFocus();
}

void PosCashPage::addNote(Money value)
{
    m_session.addNote(value);
    // The field is rewritten from the session's sum, not from its own text: after open, a 100 and
    // then a 50 give 150. No change is worked out until takeAmount reads the field.
    Edit6->setText(m_session.received().toPlainText());
    Button12->setEnabled(true);
}

void PosCashPage::takeAmount()
{
    computeChange();
    if (m_session.paid())
        openDrawerOnce();
}

void PosCashPage::computeChange()
{
    // takeCash has already updated the session; r still carries the received amount and the
    // change, even for short cash, where the session's own amounts are back to zero.
    const ChangeResult r = m_session.takeCash(Edit6->text());
    if (!r.isNumber) {
        Edit6->clear();
        Edit6->setFocus();
        return;
    }
    Edit6->setText(r.received.toPlainText());
    if (r.paid) {
        Label33->setText(shown(r.change));
        Button12->setEnabled(true);
        Button12->setFocus();
    } else {
        Prompt::current().warn(
            posText(QStringLiteral(" จำนวนเงินไม่พอชำระค่าสินค้า.. "), QStringLiteral(" Cash is not enought.. ")));
        // The field is cleared, so the count starts again with it.
        Label33->clear();
        Edit6->clear();
        Edit6->setFocus();
    }
}

void PosCashPage::openDrawerOnce()
{
    // Once per sale, when the cash covers the bill; pressing Enter again does not open it again.
    if (!m_session.drawerOpensNow())
        return;
    // Asking drawerOpensNow has used up this sale's one opening, before anything is sent. A failed
    // command is therefore not repeated on the next Enter; newSale allows the drawer again.
    QString error;
    const CashDrawer::Result r = OpenCashDrawer(CashDrawerPort, &error);
    if (r == CashDrawer::Result::Sent)
        m_session.drawerSent();
    // The message depends on the result, and an empty text means there is nothing to tell the
    // cashier.
    const QString text = CashDrawer::message(r, CashDrawerPort, error);
    if (!text.isEmpty())
        Prompt::current().warn(text);
}

void PosCashPage::clearAmount()
{
    m_session.clearReceived();
    Label33->clear();
    Edit6->clear();
    Edit6->setFocus();
}

void PosCashPage::clearCash()
{
    m_session.clearCash();
    Button12->setEnabled(false);
    Label33->clear();
    Edit6->clear();
}

void PosCashPage::showReprinted()
{
    // Just the two amounts go to zero; the paid flag stays as it was, unlike in clearCash.
    m_session.clearAmounts();
    Label33->setText(QStringLiteral("0.00"));
}

bool PosCashPage::settle()
{
    // addNote enables Button12 before any change is worked out, so an enabled button does not
    // prove that the cash was taken; the session's flag decides.
    if (!m_session.paid()) {
        Prompt::current().warn(QStringLiteral("Cash Error..."));
        return false;
    }
    // The slip's change is the cash less the grand total stored now: a bill that moved after
    // the change was worked out takes the cash again.
    QString error;
    // When the total cannot be read, the reason is shown and the cash taken is kept, so settle can
    // be called again without counting anew.
    const auto stored = m_session.bill()->storedGrandTotal(&error);
    if (!stored) {
        Prompt::current().warn(error);
        return false;
    }
    // Example: 500 taken against 320 showed a change of 180. If the stored total is now 350, that
    // change is wrong, so the sale stops here.
    if (*stored != m_session.cashGrandTotal()) {
        // The old cash is dropped before the signal and the message, so neither meets a session
        // that still counts as paid.
        clearCash();
        emit totalsShownAgain();
        Prompt::current().warn(posText(
            QStringLiteral("ยอดรวมเปลี่ยนไปเป็น ") + shown(*stored) + QStringLiteral(" บาท กรุณารับเงินใหม่อีกครั้ง"),
            QStringLiteral("The total is now ") + shown(*stored) + QStringLiteral(": please take the cash again")));
        Edit6->setFocus();
        return false;
    }
    return true;
}
