#pragma once

#include "pos/posbill.h"

#include <QWidget>

class PosCounterSession;
class PosLineGrid;
class QLineEdit;
class QPushButton;

// The row of bill changes under the entry fields ("Panel9"): the baht (F3) and per-cent (F4)
// discounts of the whole bill, the deletion of a line and, on the detailed screen, a line's new
// price. Each change goes to the bill at once; the screen shows the result.
class PosBillChangesPanel : public QWidget
{
    Q_OBJECT
public:
    PosBillChangesPanel(PosCounterSession &session, PosLineGrid &lines, QWidget *parent = nullptr);

    QPushButton *Button7 = nullptr, *Button15 = nullptr, *Button16 = nullptr;  // baht, per cent, delete
    QPushButton *Button24 = nullptr, *Button25 = nullptr, *Button26 = nullptr; // detailed screen only
    QWidget *Panel6 = nullptr, *Panel2 = nullptr;
    QWidget *PricePanel = nullptr; // Panel11 of the detailed screen
    QLineEdit *DBEdit1 = nullptr, *Edit11 = nullptr, *Edit22 = nullptr;

    void applyCaptions(bool english);
    // The buttons work on lines: enabled exactly while the bill has some and is not locked.
    void enable(bool lines);
    void hideEntries(); // the discount and price boxes
    void reset();       // a new bill: no discount typed, the boxes hidden
    void lock();        // the cash page: the boxes go, no line keeps its price change
    // Esc in one of the boxes gives its entry up; false when none is open.
    bool leaveEntry();
    void touchClick(QObject *watched); // touch mode: the discount fields open the keypad

    void showBahtDiscount();
    void applyBahtDiscount();
    void showPercentDiscount();
    void applyPercentDiscount();
    void discountFromKeypad(bool percent, const QString &entry);
    void deleteLine();
    void openPriceChange();
    void applyPrice(const QString &lineDiscountText);
    void cancelPrice();

signals:
    void totalsChanged();
    void linesChanged();                     // the bill's lines are to be read again
    void entryWanted(bool cleared);          // back to the product field
    void lineCodeShown(const QString &code); // the product field shows the repriced line's code
    void priceChanged();                     // the entry fields start afresh
    void keypadWanted(const QString &target);

private:
    bool billOpen() const;
    qint64 selectedLine(int *row = nullptr); // the stored line of the grid's current row
    void showChange(const BillEditResult &c);
    PosCounterSession &m_session;
    PosLineGrid &m_lines;
    qint64 m_priceLine = 0; // the line the price panel changes
};
