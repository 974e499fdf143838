#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

// A titled group of radio buttons whose chosen item is an index, as the settings row stores it.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    // Items top to bottom in `columns` columns, the first one chosen.
    RadioGroup(const QString &objectName, const QString &title, const QStringList &items, QWidget *parent = nullptr,
               int columns = 1);
    // Items left to right, `perRow` to a row (0: all on one row), the first one chosen.
    RadioGroup(const QString &title, const QStringList &items, int perRow, QWidget *parent);
    int itemIndex() const;
    void setItemIndex(int index);               // out of range: the first item
    void setItems(const QStringList &captions); // new captions; items beyond the list are hidden
    int count() const { return m_buttons.size(); }
    QRadioButton *button(int index) const { return m_buttons.value(index); }

signals:
    void clicked(int index);

private:
    void build(const QStringList &items, int perLine, bool byRow);
    QButtonGroup *m_group = nullptr;
    QList<QRadioButton *> m_buttons;
};

// A picture that answers a click (the help pictures of the settings windows).
class ClickablePicture : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The picture file, or the text when it cannot be read.
    void load(const QString &file, const QString &fallbackText);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The edit / cancel / save / exit toolbar of the settings windows, the help picture at its end.
struct EditToolbar {
    QPushButton *edit = nullptr;      // SpeedButton3
    QPushButton *cancel = nullptr;    // SpeedButton6
    QPushButton *save = nullptr;      // SpeedButton8
    QPushButton *exit = nullptr;      // SpeedButton2
    ClickablePicture *help = nullptr; // Image3

    // Browsing: edit and exit on, cancel and save off; editing: the other way round.
    void setEditing(bool editing);
    void applyEnglishCaptions();
};

namespace WindowKit
{
// The window's contents go into the returned widget, which scrolls when the window is smaller.
QWidget *scrollingBody(QWidget *window, QVBoxLayout **bodyLayout);
// Adds the settings toolbar as the body's next row. The windows spell the save and exit
// captions apart, so they are given.
EditToolbar addEditToolbar(QWidget *body, QVBoxLayout *bodyLayout, const QString &saveCaption,
                           const QString &exitCaption);
// Closes the window's own frame: its MDI sub-window when it sits in one.
void closeOwnWindow(QWidget *window);
// Sizes the MDI sub-window holding the window to its contents, never beyond the visible area,
// and keeps it inside that area.
void fitIntoMdi(QWidget *window, QWidget *contents);
// The main window's help video of a topic, when the window sits in the main window.
void showHelpVideo(QWidget *window, const QString &topic);
// Esc closes the window (its own frame, as closeOwnWindow) while the keyboard is inside it, as a
// Qt dialog closes. `applies` (when given) says whether Esc closes it now, e.g. only while it is
// a modal pick list; `unsaved` (when given) says whether it holds edits not yet saved: then the
// user is asked first and No (the default) keeps the window and the edits.
void closeOnEscape(QWidget *window, std::function<bool()> unsaved = {}, std::function<bool()> applies = {});
// The question closeOnEscape asks before unsaved edits are dropped.
QString discardEditsQuestion();
} // namespace WindowKit
