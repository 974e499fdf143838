/*
 * Holds the parts that settings windows and MDI windows have in common: radio groups read by
 * index, a clickable help picture, the edit toolbar, a scrolling body, and ways to close, fit and
 * explain a window. Both RadioGroup constructors end in build(), which makes the buttons and picks
 * the first. The WindowKit functions find their surroundings through the parent chain, so they
 * depend on where the window sits when they are called. Closing by Esc goes through
 * closeOwnWindow(), so the MDI frame goes too.
 */
#include "coreui/windowkit.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "coreui/cMAIN.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString &objectName, const QString &title, const QStringList &items, QWidget *parent,
                       int columns)
    : QGroupBox(title, parent)
{
    // The name must be set before build(), which derives the buttons' names from it.
    setObjectName(objectName);
    // Rounds up to the number of items in one column: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows.
    build(items, (int(items.size()) + columns - 1) / qMax(columns, 1), false);
}

RadioGroup::RadioGroup(const QString &title, const QStringList &items, int perRow, QWidget *parent)
    : QGroupBox(title, parent)
{
    // No object name is set here, so the buttons are called "Item0", "Item1" and so on.
    build(items, perRow > 0 ? perRow : int(items.size()), true);
}

void RadioGroup::build(const QStringList &items, int perLine, bool byRow)
{
    // An empty list can bring a 0 here, and the positions below divide by this value.
    perLine = qMax(perLine, 1);
    m_group = new QButtonGroup(this);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], this);
        b->setObjectName(objectName().isEmpty() ? QStringLiteral("Item%1").arg(i)
                                                : objectName() + QStringLiteral("_%1").arg(i));
        m_group->addButton(b, i);
        m_buttons << b;
        // Item 5 with 3 to a line lands in row 1, column 2 when filled by row, and in row 2,
        // column 1 when filled by column.
        if (byRow)
            grid->addWidget(b, i / perLine, i % perLine);
        else
            grid->addWidget(b, i % perLine, i / perLine);
    }
    // idClicked follows clicks, not setChecked(), so setItemIndex() changes the choice without
    // emitting clicked().
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
    setItemIndex(0);
}

int RadioGroup::itemIndex() const
{
    const int id = m_group->checkedId();
    // The group answers -1 when nothing is checked, as with an empty list; callers get 0 instead.
    return id < 0 ? 0 : id;
}

void RadioGroup::setItemIndex(int index)
{
    // An item that setItems() has hidden counts as out of range, so a stored index without a
    // caption falls back to the first item.
    if (index < 0 || index >= m_buttons.size() || m_buttons[index]->isHidden())
        index = 0;
    if (!m_buttons.isEmpty())
        m_buttons[index]->setChecked(true);
}

// The number of buttons is fixed by build(): captions beyond it are ignored, and a longer list
// given later brings hidden buttons back.
void RadioGroup::setItems(const QStringList &captions)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (i < captions.size())
            m_buttons[i]->setText(captions[i]);
        m_buttons[i]->setVisible(i < captions.size());
    }
}

void ClickablePicture::load(const QString &file, const QString &fallbackText)
{
    QPixmap p(file);
    if (p.isNull()) {
        setText(fallbackText);
        return;
    }
    // Fits the picture into 48 by 48 and keeps its shape: 96 by 64 becomes 48 by 32.
    setPixmap(p.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    // Counts on release, so dragging off the picture before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

// The button pointers are null until addEditToolbar() has filled them, so this may be called only
// on a toolbar it returned. The help picture works in both states.
void EditToolbar::setEditing(bool editing)
{
    edit->setEnabled(!editing);
    exit->setEnabled(!editing);
    cancel->setEnabled(editing);
    save->setEnabled(editing);
}

void EditToolbar::applyEnglishCaptions()
{
    edit->setText(QStringLiteral("&Edit"));
    cancel->setText(QStringLiteral("&Cancel"));
    save->setText(QStringLiteral("&Save"));
    exit->setText(QStringLiteral("E&xit"));
}

namespace WindowKit
{

// Creates and places the buttons but connects nothing; that is left to the caller. The struct only
// points at the widgets, which belong to the body.
EditToolbar addEditToolbar(QWidget *body, QVBoxLayout *bodyLayout, const QString &saveCaption,
                           const QString &exitCaption)
{
    auto *row = new QHBoxLayout;
    // Each call also adds its button to the row, so the order of the calls below is the order on
    // screen.
    auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, body);
        b->setObjectName(QLatin1String(name));
        b->setMinimumWidth(90);
        row->addWidget(b);
        return b;
    };
    EditToolbar bar;
    bar.edit = button("SpeedButton3", QStringLiteral("แ&ก้ไข"));
    bar.cancel = button("SpeedButton6", QStringLiteral("&ยกเลิก"));
    bar.save = button("SpeedButton8", saveCaption);
    bar.exit = button("SpeedButton2", exitCaption);
    row->addStretch(1);
    bar.help = new ClickablePicture(body);
    bar.help->setObjectName(QStringLiteral("Image3"));
    bar.help->setCursor(Qt::PointingHandCursor);
    row->addWidget(bar.help);
    bodyLayout->addLayout(row);
    return bar;
}

// The window must not have a layout yet, as this installs one. The body follows the scroll area's
// size and scrolls once the window is smaller than the body's minimum.
QWidget *scrollingBody(QWidget *window, QVBoxLayout **bodyLayout)
{
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("Body"));
    *bodyLayout = new QVBoxLayout(body);
    scroll->setWidget(body);
    outer->addWidget(scroll);
    return body;
}

void closeOwnWindow(QWidget *window)
{
    // The nearest MDI frame above the window is closed in its place. In a dialog or a free window
    // the loop finds none and the window itself closes.
    for (QWidget *p = window->parentWidget(); p; p = p->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(p)) {
            sub->close();
            return;
        }
    window->close();
}

// Works only when the sub-window is the window's direct parent; anywhere else it does nothing.
void fitIntoMdi(QWidget *window, QWidget *contents)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    const QSize area = sub->mdiArea()->viewport()->size();
    if (area.width() < 50 || area.height() < 50)
        return;
    // The contents' own size plus the frame, at most the visible area.
    QSize want = (contents ? contents->sizeHint() + QSize(24, 4) : window->sizeHint());
    // Adds the frame and title bar, the difference between the sub-window's outer size and its
    // contents.
    want += sub->size() - sub->contentsRect().size();
    const QSize size = want.boundedTo(area);
    sub->resize(size);
    QPoint at = sub->pos();
    // In an area 1000 wide, a window 800 wide at x = 300 moves to 200. The inner qMax keeps the
    // upper bound from falling below 0.
    at.setX(qBound(0, at.x(), qMax(0, area.width() - size.width())));
    at.setY(qBound(0, at.y(), qMax(0, area.height() - size.height())));
    sub->move(at);
}

void showHelpVideo(QWidget *window, const QString &topic)
{
    for (QWidget *p = window; p; p = p->parentWidget())
        if (auto *main = qobject_cast<TMAIN *>(p)) {
            main->ShowHelpVideo(topic);
            return;
        }
    // A dialog of its own (no parent inside the main window) still has its help.
    if (MAIN)
        MAIN->ShowHelpVideo(topic);
}

QString discardEditsQuestion()
{
    return tr2(QStringLiteral("ข้อมูลที่แก้ไขยังไม่ได้บันทึก ต้องการปิดหน้าต่างโดยไม่บันทึก หรือไม่ ?"),
               QStringLiteral("The changes are not saved. Close the window without saving?"));
}

void closeOnEscape(QWidget *window, std::function<bool()> unsaved, std::function<bool()> applies)
{
    // The shortcut is a child of the window and goes with it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // Only while the focus is inside this window, so another window's Esc stays its own.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window, unsaved, applies] {
        // Asked first, so that no question about unsaved edits appears when Esc does not apply.
        // Without `applies` Esc always counts; without `unsaved` the window closes with no
        // question.
        if (applies && !applies())
            return;
        if (unsaved && unsaved() && !Prompt::current().askYesNo(discardEditsQuestion()))
            return;
        closeOwnWindow(window);
    });
}

} // namespace WindowKit
