#pragma once

#include "core/money.h"

#include <QList>
#include <QWidget>

class PosCounterSession;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The cash page of a sale screen ("cash"): the total, the amount received typed or counted on
// the banknote keys, the change, and the drawer opened once the cash covers the bill.
class PosCashPage : public QWidget
{
    Q_OBJECT
public:
    PosCashPage(PosCounterSession &session, QWidget *parent = nullptr);

    QLabel *Label30 = nullptr, *Label33 = nullptr; // the total, the change
    QLineEdit *Edit6 = nullptr;                    // the amount received
    QList<QToolButton *> noteKeys;                 // Image25 .. Image34, Image36
    QPushButton *Button20 = nullptr, *Button21 = nullptr, *Button11 = nullptr, *Button12 = nullptr;

    void applyEnglishCaptions();
    void loadNotePictures(); // from the program's picture folder; a key without one shows its value
    void showTotal(Money grand);
    // F12 with lines: nothing received yet, the amount to be typed.
    void open();
    void addNote(Money value);
    void takeAmount();    // Enter: the change, then the drawer
    void clearAmount();   // "ลบ": the count starts again
    void clearCash();     // back to the sale: the cash is taken again at the next F12
    void showReprinted(); // a reprinted slip shows 0 received and 0 change
    // The cash covers the grand total stored now; otherwise says why and takes the cash again.
    bool settle();

signals:
    void totalsShownAgain(); // the stored total moved: the screen shows its totals again

private:
    void computeChange();
    void openDrawerOnce();
    PosCounterSession &m_session;
    QLabel *m_titleCaption = nullptr;    // Label26
    QLabel *m_totalCaption = nullptr;    // Label35
    QLabel *m_receivedCaption = nullptr; // Label32
    QLabel *m_changeCaption = nullptr;   // Label34
};
