#pragma once

#include <QString>

class QDate;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyledItemDelegate;
class QTableView;
class QWidget;
class ThaiDateEdit;

// The controls every window makes, each with the object name the window's code and its tests
// know it by. Windows keep the typed pointers these return as members.
namespace Widgets
{

QPushButton *button(QWidget *parent, const QString &objectName, const QString &caption);
// A dialog's button that Enter does not press: there Enter moves between the boxes.
QPushButton *dialogButton(QWidget *parent, const QString &objectName, const QString &caption);
// A button of a long toolbar may shrink to its caption (the style's least width is wider): call
// again after its caption changes.
void fitToCaption(QPushButton *button);
QLabel *label(QWidget *parent, const QString &objectName, const QString &text);
// maxLength 0: no limit.
QLineEdit *lineEdit(QWidget *parent, const QString &objectName, int maxLength = 0);
// A box that shows what the window fills in.
QLineEdit *readOnlyLineEdit(QWidget *parent, const QString &objectName);
ThaiDateEdit *dateEdit(QWidget *parent, const QString &objectName, const QDate &date);
// A grid column of amounts or quantities as the shop reads them: "##,###,##0.00", right-aligned.
QStyledItemDelegate *amountDelegate(QWidget *parent);
// A read-only list: whole rows selected one at a time, rows a line of text high.
QTableView *grid(QWidget *parent, const QString &objectName);
// Columns sized to their contents whenever the model's rows change: codes and headers whole, the
// widest text column (the name) takes the spare width. A width the window sets itself is kept.
// grid() does this; call it for a grid made otherwise. Calling twice does nothing more.
void fitColumnsToContents(QTableView *view);
// Every grid of the program, however made, fits its columns as above (set once at start).
void fitColumnsOfEveryGrid();

// A caption and its box on one row of a grid layout (caption in column, box in column + 1).
struct LabelledEdit {
    QLabel *label;
    QLineEdit *edit;
};
LabelledEdit labelledLineEdit(QGridLayout *layout, int row, int column, const QString &objectName,
                              const QString &caption, int maxLength = 0);

} // namespace Widgets

namespace Widgets
{
// A window that wants the whole work area (the large document forms) says so before it is
// shown; the main window opens it maximised in its MDI area.
void setOpensMaximised(QWidget *window, bool on = true);
bool opensMaximised(const QWidget *window);
} // namespace Widgets
