/*
 * Asks for a salesperson's user name and looks it up in the database. The constructor opens a
 * connection that lives as long as the dialog, and adds on-screen keys in touch mode. Enter, from
 * the keyboard or the key grid, leads to Edit1KeyPress(), which accepts the dialog on a match,
 * counts a wrong name and rejects at the third. The caller reads accepted() and salesperson()
 * afterwards.
 */
#include "pos/cpassword_pos.h"

#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

Tpassword_pos::Tpassword_pos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("password_pos"));
    setWindowTitle(QStringLiteral(" พนักงานขาย"));
    auto *root = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("User Name")));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"), 20);
    row->addWidget(Edit1, 1);
    root->addLayout(row);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tpassword_pos::Edit1KeyPress);
    resize(290, 98);
    if (TouchMode == QLatin1String("1"))
        addLetterKeys(root);
    // The result is not looked at here; Edit1KeyPress() checks isOpen() on each try and reports
    // the error then.
    m_database1.open(DatabaseKind, ConnectionString);
    FormCreate();
}

Tpassword_pos::~Tpassword_pos()
{
    m_database1.close();
}

void Tpassword_pos::addLetterKeys(QVBoxLayout *root)
{
    // A touch till has no keyboard, and user names are words: the keys sit right under the field.
    auto *keys = new QGridLayout;
    keys->setSpacing(3);
    const char *rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    QFont keyFont = font();
    keyFont.setPixelSize(18);
    // This helper captures by reference because it is used only inside this function. The click
    // handlers outlive it, so they capture their character by value.
    const auto addKey = [&](const QString &name, const QString &text, int r, int c, int span, auto click) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setFont(keyFont);
        // Keys never take the focus, so the cursor stays in Edit1 while they are pressed.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(44, 44);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this, click);
        keys->addWidget(b, r, c, 1, span);
        letterKeys << b;
        return b;
    };
    for (int r = 0; r < 4; ++r) {
        const QString letters = QString::fromLatin1(rows[r]);
        for (int c = 0; c < letters.size(); ++c) {
            const QChar ch = letters.at(c);
            // The last letter row starts one column in to leave column 0 for Shift: "z" lands in
            // column 1 and "m" in column 7, with Backspace over 8 and 9. The row above fills
            // columns 0 to 8 and leaves 9 for Enter.
            QToolButton *b = addKey(QStringLiteral("Key_") + ch, QString(ch), r, c + (r == 3 ? 1 : 0), 1,
                                    [this, ch] { Edit1->insert(m_shift ? QString(ch.toUpper()) : QString(ch)); });
            // Digits stay out of this list, since Shift relabels letters only.
            if (ch.isLetter())
                m_letters << b;
        }
    }
    addKey(QStringLiteral("Key_Shift"), QStringLiteral("\u21e7"), 3, 0, 1, [this] {
        // Shift stays on until pressed again. Only the captions change; object names keep the
        // lower-case letter, so "Key_a" is still found.
        m_shift = !m_shift;
        for (QToolButton *b : m_letters)
            b->setText(m_shift ? b->text().toUpper() : b->text().toLower());
    });
    addKey(QStringLiteral("Key_Backspace"), QStringLiteral("\u2190"), 3, 8, 2, [this] { Edit1->backspace(); });
    addKey(QStringLiteral("Key_Enter"), QStringLiteral("Enter"), 2, 9, 1, [this] { Edit1KeyPress(); });
    root->addLayout(keys);
    resize(560, 280);
}

// The name comes without its prefix, such as "a" or "Shift"; the result is null when no key
// matches, as it is outside touch mode.
QToolButton *Tpassword_pos::letterKey(const QString &name) const
{
    for (QToolButton *b : letterKeys)
        if (b->objectName() == QStringLiteral("Key_") + name)
            return b;
    return nullptr;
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
    // Other keys keep their usual meaning, so Escape still rejects the dialog.
    QDialog::keyPressEvent(event);
}

void Tpassword_pos::Edit1KeyPress()
{
    QString error;
    PosLookups::Salesperson found;
    // With a closed connection no lookup is tried, and the answer counts as an error rather than a
    // wrong name.
    const PosLookups::Found f = m_database1.isOpen()
                                    ? PosLookups::salesperson(m_database1.db(), Edit1->text(), &found, &error)
                                    : PosLookups::Found::Error;
    if (f == PosLookups::Found::Yes) {
        // Stored before accept(), so the result is ready when the dialog returns to its caller.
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
    // Counted before the test: the third wrong name makes it 3, shows both warnings and rejects
    // the dialog.
    if (++m_failures >= 3) {
        Prompt::current().warn(QStringLiteral("รหัสไม่ถูกต้อง เกิน 3 ครั้งแล้ว... ปรึกษา ADMIN ระบบ"));
        reject();
    }
}
