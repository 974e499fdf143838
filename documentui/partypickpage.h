#pragma once

#include "documentui/tradedocumentsession.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;

// The page on which a trade-document window picks its customer or supplier from the register:
// by code or by name (RadioGroup2), the text (Edit26), use the row (Button7), cancel (Button3)
// and the list (DBGrid1, code in its first column, name in its second). The window fills model()
// with the register rows it offers and answers useClicked / cancelClicked.
class PartyPickPage : public QWidget
{
    Q_OBJECT
public:
    struct Setup {
        QString pageName;             // fine_cust_mobile, fine_cust
        QString byCaption;            // before the choices (LabelCustBy), or the box's title
        bool choicesInBox = false;    // the two choices framed in a titled box of their own
        QString textCaption;          // before the text box (LabelCustSearch)
        bool captionsOnOneRow = true; // choices, text and buttons on one row
        bool factoryGrid = false;     // the list made by Widgets::grid
    };
    enum By { ByCode = 0, ByName = 1 };

    PartyPickPage(PartyKind kind, const Setup &setup, QWidget *parent);

    PartyKind kind() const { return m_kind; }
    By by() const;
    QButtonGroup *choices() const { return m_by; }
    QLineEdit *textBox() const { return m_text; }
    QTableView *grid() const { return m_grid; }
    // The list's own model; a window with a register model of its own (the purchase form's paged
    // supplier list) sets it on grid() instead, and the page reads whatever model the grid shows.
    QSqlQueryModel *model() const { return m_model; }
    QPushButton *useButton() const { return m_use; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *byLabel() const { return m_byLabel; }
    QLabel *textCaptionLabel() const { return m_textCaption; }

    // Enter in the text box: the first row whose code is the text (any case), or whose name
    // starts with it, is selected and its code or name shown; the use button takes the focus.
    void locateTyped();
    // The code of the row under the cursor; empty when none.
    QString chosenCode() const;

signals:
    void useClicked();
    void cancelClicked();

private:
    PartyKind m_kind;
    QButtonGroup *m_by = nullptr;
    QLineEdit *m_text = nullptr;
    QTableView *m_grid = nullptr;
    QSqlQueryModel *m_model = nullptr;
    QPushButton *m_use = nullptr, *m_cancel = nullptr;
    QLabel *m_byLabel = nullptr, *m_textCaption = nullptr;
};
