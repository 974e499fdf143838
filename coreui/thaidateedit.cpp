/*
 * A masked line edit for a date in the Buddhist year, with a calendar that pops up below it. Typed
 * text goes through acceptTyped() and a calendar pick goes straight in, but both end in setDate(),
 * which alone changes m_date and then brings text and calendar into line. A refused entry is
 * replaced by the text of the last good date, so m_date stays valid once the constructor has run.
 */
#include "coreui/thaidateedit.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/tovifunc.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

ThaiDateEdit::ThaiDateEdit(QWidget *parent) : ThaiDateEdit(QDate(), parent) {}

ThaiDateEdit::ThaiDateEdit(const QDate &date, QWidget *parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999"));
    m_popup = new QWidget(this, Qt::Popup);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    m_calendar = new QCalendarWidget(m_popup);
    layout->addWidget(m_calendar);
    QAction *drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(drop, &QAction::triggered, this, &ThaiDateEdit::showCalendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](const QDate &d) {
        m_popup->hide();
        setDate(d);
    });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate &d) {
        m_popup->hide();
        setDate(d);
    });
    connect(this, &QLineEdit::editingFinished, this, &ThaiDateEdit::acceptTyped);
    // An invalid date, such as the one the short constructor passes, becomes today.
    setDate(date.isValid() ? date : QDate::currentDate());
}

void ThaiDateEdit::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    // Compared before m_date is overwritten; the signal goes out last, when date, text and
    // calendar already agree, and not at all for an unchanged date.
    const bool changed = date != m_date;
    m_date = date;
    setText(FormatThaiDate(date));
    m_calendar->setSelectedDate(date);
    if (changed)
        emit dateChanged(date);
}

void ThaiDateEdit::showCalendar()
{
    m_calendar->setSelectedDate(m_date);
    m_popup->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        // Keeps the popup on the screen: with an area from 0 to 1919 and a popup 300 wide, an x of
        // 1800 becomes 1619.
        at.setX(qBound(area.left(), at.x(), area.right() - m_popup->width()));
        if (at.y() + m_popup->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
    }
    m_popup->move(at);
    m_popup->show();
    m_calendar->setFocus();
}

void ThaiDateEdit::keyPressEvent(QKeyEvent *event)
{
    // With a mask, Return on a half-typed date sends no editingFinished: judge it here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        acceptTyped();
    else if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier)) {
        showCalendar();
        // Returns so that the line edit does not handle the key as well.
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ThaiDateEdit::focusOutEvent(QFocusEvent *event)
{
    // Leaving the box never keeps a text that differs from the date the window will use.
    if (event->reason() != Qt::PopupFocusReason)
        acceptTyped();
    QLineEdit::focusOutEvent(event);
}

void ThaiDateEdit::acceptTyped()
{
    const QString typed = text();
    // Enter comes here twice, from keyPressEvent() and then through editingFinished. The first
    // pass has already rewritten the text, so the second stops here without another warning.
    if (typed == FormatThaiDate(m_date))
        return;
    bool valid = false;
    try {
        valid = IsValidThaiDate(typed);
    } catch (const ConversionError &) {
        // Text that cannot be converted is treated like a date that does not exist.
        valid = false;
    }
    if (!valid) {
        Prompt::current().warn(tr2(QStringLiteral("วันที่ไม่ถูกต้อง กรุณาป้อนเป็น วว/ดด/ปปปป (พ.ศ.)"),
                                   QStringLiteral("Incorrect date: type dd/mm/yyyy (Buddhist year)")));
        setText(FormatThaiDate(m_date));
        return;
    }
    setDate(ParseThaiDate(typed));
}

QSize ThaiDateEdit::sizeHint() const
{
    const QSize base = QLineEdit::sizeHint();
    // One digit more than the ten characters of the mask, for slack; height() leaves room for the
    // arrow, which grows with the box.
    const int textWidth = fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000"));
    return {qMax(base.width() / 2, textWidth + height() + 12), base.height()};
}
