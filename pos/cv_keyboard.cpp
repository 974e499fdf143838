/*
 * Runs a keypad dialog that collects an entry and hands it to the sale screen for one named
 * target. Picture keys arrive through ImageClick and real keys through keyPressEvent; both keep
 * KeypadEntry and the display in Label1 in step. Enter passes the entry to KeypadEnter on the
 * screen, and each way of closing runs through done(), which tells the screen once that the keypad
 * has gone. The screen is held by a QPointer, so it is checked before each use.
 */
#include "pos/cv_keyboard.h"

#include "core/lang.h"
#include "core/sharedvars.h"
#include "pos/posplacement.h"
#include "pos/possalescreen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace
{
struct TargetPlace {
    const char *target;
    const char *thai;
    const char *english;
    int top, left;
};
// Captions and fallback positions by target, with top before left: " Customer No" opens at x 160,
// y 80 unless placeBesideField finds a better place.
const TargetPlace places[] = {
    {"lo_cust", " รหัสลูกค้า", " Customer No", 80, 160},
    {"lo_product", " รหัสสินค้า", " Product No", 200, 160},
    {"lo_qty", " จำนวน", " Quantity", 200, 200},
    {"lo_discount_per", " ส่วนลดเปอร์เซ็นต์", " Discount Percent", 200, 280},
    {"lo_discount_percent_all", " ส่วนลดรวม เปอร์เซ็นต์", " Sum Discount Percent", 100, 474},
    {"lo_discount_bath_all", " ส่วนลดรวม บาท", " Sum Discount Bath", 100, 161},
    {"lo_price", " ราคาขายใหม่", " New Price", 100, 474},
    {"lo_cash", " รับเงิน", " Cash", 200, 474},
};
} // namespace

Tv_keyboard::Tv_keyboard(PosSaleScreen *screen, const QString &target, QWidget *parent)
    : QDialog(parent ? parent : screen), m_screen(screen), m_target(target)
{
    setObjectName(QStringLiteral("v_keyboard"));
    setWindowTitle(QStringLiteral(" คีย์บอร์ด"));
    setFixedSize(219, 333);
    // The type selector confines the silver to the dialog itself, so the keys and labels do not
    // inherit it.
    setStyleSheet(QStringLiteral("Tv_keyboard { background: silver; }"));
    auto *panel2 = new QLabel(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setGeometry(2, 2, 211, 39);
    panel2->setFrameShape(QFrame::Panel);
    panel2->setFrameShadow(QFrame::Sunken);
    Label1 = new QLabel(panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(2, 2, 207, 35);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setStyleSheet(QStringLiteral("background: white;"));
    QFont big = Label1->font();
    big.setPixelSize(24);
    Label1->setFont(big);

    // Image<n>: caption, left, top, width, height
    struct KeyPlace {
        const char *text;
        int left, top, width, height;
    };
    // The order is the key number: entry n - 1 belongs to Image<n>, and ImageClick decides by that
    // number, not by the caption. Moving an entry changes what its key does.
    const KeyPlace keys[15] = {
        {"1", 4, 46, 49, 49},    {"2", 57, 46, 49, 49},   {"3", 110, 46, 49, 49},       {"4", 4, 99, 49, 49},
        {"5", 57, 99, 49, 49},   {"6", 110, 99, 49, 49},  {"7", 4, 152, 49, 49},        {"8", 57, 152, 49, 49},
        {"9", 110, 152, 49, 49}, {"0", 57, 205, 49, 49},  {".", 4, 205, 49, 49},        {"Enter", 163, 46, 51, 262},
        {"*", 4, 259, 49, 49},   {"%", 110, 259, 49, 49}, {"\u2190", 110, 205, 49, 49},
    };
    QFont keyFont = font();
    keyFont.setPixelSize(20);
    keyFont.setBold(true);
    for (int n = 1; n <= 15; ++n) {
        const KeyPlace &k = keys[n - 1];
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Image%1").arg(n));
        b->setText(QString::fromUtf8(k.text));
        b->setGeometry(k.left, k.top, k.width, k.height);
        b->setFont(n == 12 ? font() : keyFont);
        // Keys that take no focus leave the real keyboard with the dialog, so both can be used
        // within one entry.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, n] { ImageClick(n); });
        Image << b;
    }
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 333 - 22, 219, 22);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setText(QStringLiteral(" ESC = ปิด"));
    FormCreate();
}

void Tv_keyboard::FormCreate()
{
    KeypadEntry.clear();
    Label1->clear();
    const bool thai = uiLang() == UiLang::Thai;
    const bool english = UiIsEnglish();
    for (const TargetPlace &p : places) {
        if (m_target != QLatin1String(p.target) || (!thai && !english))
            continue; // another language keeps the design caption and hint
        setWindowTitle(QString::fromUtf8(thai ? p.thai : p.english));
        Panel1->setText(thai ? QStringLiteral(" ESC = ปิด") : QStringLiteral(" ESC = Close"));
        move(p.left, p.top);
    }
    // Comes last, because it overrides the position from the table when the target's field is
    // found.
    placeBesideField();
}

void Tv_keyboard::placeBesideField()
{
    // Beside the field it types into, so the cashier sees the entry land there, and never over
    // the codes of the bill's lines.
    QWidget *field = m_screen ? m_screen->keypadField(m_target) : nullptr;
    if (!field)
        return;
    const QScreen *s = field->screen();
    if (!s)
        return;
    // The frame is not known before the dialog is shown: room for a title bar and borders.
    const QSize frame = size() + QSize(8, 32);
    const QRect target(field->mapToGlobal(QPoint(0, 0)), field->size());
    move(PosPlacement::besideTarget(target, frame, s->availableGeometry(), m_screen->keypadKeepsClear()));
}

QString Tv_keyboard::display() const
{
    return Label1->text();
}

void Tv_keyboard::typed(const QString &text)
{
    KeypadEntry += text;
    Label1->setText(KeypadEntry);
}

void Tv_keyboard::ImageClick(int n)
{
    if (n <= 9) {
        typed(QString::number(n));
    } else if (n == 10) {
        typed(QStringLiteral("0"));
    } else if (n == 11) {
        typed(QStringLiteral("."));
    } else if (n == 15) {
        QString shown = Label1->text();
        if (shown.isEmpty())
            return;
        // Removes the last character from the display and copies the result to the entry: "125"
        // becomes "12".
        shown.chop(1);
        KeypadEntry = shown;
        Label1->setText(shown);
    } else if (n == 12) {
        enter(true);
    } else if (n == 13) {
        // The quantity first: this keypad goes, one for the quantity follows on the same screen.
        if (!m_screen || !m_screen->touchMode())
            return;
        // This keypad reports itself closed before the screen opens the next one, and its own
        // entry is dropped without being written to the field.
        reject();
        m_screen->OpenKeypad(QStringLiteral("lo_qty"));
        KeypadEntry.clear();
    }
    // 14, "%": no action
}

// dialogKey tells the screen whether the picture key (true) or the real Enter key (false) ended
// the entry.
void Tv_keyboard::enter(bool dialogKey)
{
    if (m_closed)
        return;
    hide();
    if (Label1->text().isEmpty())
        Label1->setText(QStringLiteral("0"));
    // Copied before done() can turn an empty entry into "0", so the screen can tell nothing typed
    // from a typed zero.
    const QString typedText = KeypadEntry; // possibly empty
    if (m_target == QLatin1String("lo_qty"))
        done(QDialog::Accepted); // gone before the quantity is written and the next keypad opens
    if (m_screen)
        m_screen->KeypadEnter(m_target, typedText, dialogKey);
    // For the quantity this second call returns at once, as m_closed is already set.
    done(QDialog::Accepted);
}

void Tv_keyboard::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter(false);
        return;
    case Qt::Key_Backspace:
        ImageClick(15);
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Keys without printable text, such as the arrows, go to QDialog.
    if (text.isEmpty() || !text.at(0).isPrint()) {
        QDialog::keyPressEvent(event);
        return;
    }
    KeypadEntry = Label1->text() + text;
    Label1->setText(KeypadEntry);
}

void Tv_keyboard::done(int result)
{
    // Both enter() and reject() lead here, and enter() may do so twice; the flag lets keypadClosed
    // and QDialog::done run once.
    if (m_closed)
        return;
    m_closed = true;
    if (KeypadEntry.isEmpty())
        KeypadEntry = QStringLiteral("0");
    if (Label1->text().isEmpty())
        Label1->setText(QStringLiteral("0"));
    if (m_screen)
        m_screen->keypadClosed();
    QDialog::done(result);
}
