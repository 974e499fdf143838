#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

// A date box that shows and takes the documents' Buddhist-era "dd/mm/yyyy". The text goes
// through FormatThaiDate/ParseThaiDate; a calendar opens from the button at its right end.
// A typed date that cannot be read is refused with a message and the last good date comes back,
// on Return and on leaving the box. F4 or Alt+Down opens the calendar.
class ThaiDateEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ThaiDateEdit(QWidget *parent = nullptr);
    explicit ThaiDateEdit(const QDate &date, QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    // The calendar of the drop-down; it is made with the box, so callers may connect to it.
    QCalendarWidget *calendarWidget() const { return m_calendar; }
    void showCalendar();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

signals:
    void dateChanged(const QDate &date);

private:
    void acceptTyped();

    QDate m_date;
    QCalendarWidget *m_calendar = nullptr;
    QWidget *m_popup = nullptr;
};
