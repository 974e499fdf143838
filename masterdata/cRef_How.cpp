/*
 * Maintains the usage instructions in one window: a toolbar, six boxes for the chosen row and a
 * read-only table. HowEditState decides what a click may do: "normal" browses, "add" and "edit"
 * unlock the boxes until a save or cancel. Choosing a table row runs showCurrent(), which copies
 * it from m_rows into the boxes; PostClick() goes the other way, from the boxes through HowStore
 * to the database, and then reloads. The table and m_rows are filled together in reload() and
 * share their row numbers. The connection opens in the constructor and closes in closeEvent().
 */
#include "masterdata/cRef_How.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>

namespace
{
// The three arrays run in parallel, one entry per box, and the constructor walks them with a fixed
// count of six. The same index is used throughout the class: 0 is the code, 1 the type and 2 to 5
// the texts.
const char *kBoxNames[] = {"HOW_NO", "HOW_TYPE", "HOW_TO1", "HOW_TO2", "HOW_TO3", "HOW_TO4"};
const char *kCaptions[] = {"รหัส",
                           "ประเภทการใช้งาน",
                           "ข้อความที่ 1 / ขนาด / ปริมาณ / น้อย",
                           "ข้อความที่ 2 / ขนาด / ปริมาณ / ปานกลาง",
                           "ข้อความที่ 3 / ขนาด / ปริมาณ / มาก",
                           "ข้อความที่ 4 / ความถี่ในการใช้งาน"};
const int kMaxLength[] = {5, 20, 100, 100, 100, 40};
} // namespace

TRef_How::TRef_How(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Ref_How"));
    setWindowTitle(QStringLiteral(" ฉลาก / วิธีใช้ / เอกสารกำกับ"));
    QVBoxLayout *layout = nullptr;
    m_body = WindowKit::scrollingBody(this, &layout);
    auto *tools = new QHBoxLayout;
    m_add = Widgets::button(m_body, QStringLiteral("AddButton"), QStringLiteral("เ&พิ่ม"));
    m_edit = Widgets::button(m_body, QStringLiteral("EditButton"), QStringLiteral("แ&ก้ไข "));
    m_delete = Widgets::button(m_body, QStringLiteral("DeleteButton"), QStringLiteral("ล&บ"));
    m_refresh = Widgets::button(m_body, QStringLiteral("RefreshButton"), QStringLiteral("Refresh"));
    m_cancel = Widgets::button(m_body, QStringLiteral("CancelButton"), QStringLiteral("&ยกเลิก"));
    m_post = Widgets::button(m_body, QStringLiteral("PostButton"), QStringLiteral("บัน&ทึก"));
    m_exit = Widgets::button(m_body, QStringLiteral("ExitButton"), QStringLiteral("เลิก"));
    for (QPushButton *b : {m_add, m_edit, m_delete, m_refresh, m_cancel, m_post, m_exit})
        tools->addWidget(b);
    tools->addStretch(1);
    m_help = new ClickablePicture(m_body);
    m_help->setObjectName(QStringLiteral("HelpImage"));
    m_help->setCursor(Qt::PointingHandCursor);
    tools->addWidget(m_help);
    layout->addLayout(tools);

    auto *grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        const Widgets::LabelledEdit e = Widgets::labelledLineEdit(grid, i, 0, QLatin1String(kBoxNames[i]),
                                                                  QString::fromUtf8(kCaptions[i]), kMaxLength[i]);
        e.edit->installEventFilter(this);
        m_boxes << e.edit;
        m_captions << e.label;
    }
    m_boxes[0]->setMaximumWidth(120);
    layout->addLayout(grid);

    m_grid = Widgets::grid(m_body, QStringLiteral("HowGrid"));
    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels(QStringList{"รหัส", "ประเภทการใช้งาน", "ขนาด / ปริมาณ / น้อย", "ขนาด / ปริมาณ / กลาง",
                                                   "ขนาด / ปริมาณ / มาก", "ความถี่ในการใช้งาน"});
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setMinimumHeight(220);
    layout->addWidget(m_grid, 1);
    // Connected after setModel(), which gives the view a new selection model; an earlier
    // connection would miss it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showCurrent(); });

    connect(m_add, &QPushButton::clicked, this, &TRef_How::AddClick);
    connect(m_edit, &QPushButton::clicked, this, &TRef_How::EditClick);
    connect(m_delete, &QPushButton::clicked, this, &TRef_How::DeleteClick);
    connect(m_refresh, &QPushButton::clicked, this, &TRef_How::RefreshClick);
    connect(m_cancel, &QPushButton::clicked, this, &TRef_How::CancelClick);
    connect(m_post, &QPushButton::clicked, this, &TRef_How::PostClick);
    connect(m_exit, &QPushButton::clicked, this, &TRef_How::ExitClick);
    connect(m_help, &ClickablePicture::clicked, this, &TRef_How::HelpClick);
    // A fresh id makes the connection name unique, so that two of these windows do not share one
    // connection.
    m_conn.open(DatabaseKind, ConnectionString,
                QStringLiteral("how_%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
}

TRef_How::~TRef_How() = default;

void TRef_How::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        // Has to come before FormActivate(), which clears the flag, so the fitting happens at the
        // first showing alone.
        WindowKit::fitIntoMdi(this, m_body);
        FormActivate();
    }
}

void TRef_How::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    HowEditState = QStringLiteral("normal");
    m_help->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    if (UiIsEnglish()) {
        setWindowTitle(QStringLiteral(" Reference How "));
        const QStringList b{"&Add", "&Edit", "&Delete", "&Refresh", "E&xit", "&Cancel", "&Save"};
        const QList<QPushButton *> buttons{m_add, m_edit, m_delete, m_refresh, m_exit, m_cancel, m_post};
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setText(b[i]);
        const QStringList c{"Assign Name",    "Assign Type ",   "Assign Level 1",
                            "Assign Level 2", "Assign Level 3", "Assign Timming"};
        for (int i = 0; i < 6; ++i)
            m_captions[i]->setText(c[i]);
        m_model->setHorizontalHeaderLabels(
            QStringList{"How No", "How Type", "How To 1", "How To 2", "How To 3", "Timming to Use"});
    }
    reload(0);
    setEditing(false);
}

int TRef_How::currentRow() const
{
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
}

void TRef_How::setCurrentRow(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        m_grid->setCurrentIndex(m_model->index(row, 0));
}

// A failed read ends as an empty table. A position past the end falls back to the last row: 7 with
// five rows gives 4. With no rows the result is -1, which setCurrentRow() ignores.
void TRef_How::reload(int currentAfter)
{
    m_rows = HowStore(m_conn.db()).rows().value_or(QList<HowRow>{});
    m_model->setRowCount(0);
    for (const HowRow &r : m_rows) {
        QList<QStandardItem *> row{new QStandardItem(r.code), new QStandardItem(r.type)};
        for (const QString &t : r.texts)
            row << new QStandardItem(t);
        m_model->appendRow(row);
    }
    setCurrentRow(currentAfter < 0 ? m_model->rowCount() - 1 : std::min(currentAfter, int(m_model->rowCount()) - 1));
    // Called outright because the selection signal stays away when the current row does not
    // change, as in an empty table.
    showCurrent();
}

void TRef_How::showCurrent()
{
    // While adding, the boxes hold typed text that a move in the table must not overwrite.
    if (HowEditState == QLatin1String("add"))
        return;
    const int row = currentRow();
    // A row outside m_rows, such as -1 in an empty table, shows blank boxes.
    const HowRow r = row >= 0 && row < m_rows.size() ? m_rows[row] : HowRow{};
    m_boxes[0]->setText(r.code);
    m_boxes[1]->setText(r.type);
    for (int i = 0; i < 4; ++i)
        m_boxes[2 + i]->setText(r.texts[i]);
}

void TRef_How::setEditing(bool on)
{
    for (QLineEdit *b : m_boxes)
        b->setReadOnly(!on);
    for (QPushButton *b : {m_add, m_edit, m_delete, m_refresh, m_exit})
        b->setEnabled(!on);
    m_cancel->setEnabled(on);
    m_post->setEnabled(on);
}

void TRef_How::AddClick()
{
    HowEditState = QStringLiteral("add");
    setEditing(true);
    for (QLineEdit *b : m_boxes)
        b->clear();
    m_boxes[0]->setFocus();
}

void TRef_How::EditClick()
{
    if (currentRow() < 0)
        return;
    HowEditState = QStringLiteral("edit");
    // Kept before the box can be typed in: save() gets the old code beside the new row, as the
    // code itself may be changed.
    m_oldCode = m_boxes[0]->text();
    m_returnRow = currentRow();
    setEditing(true);
    m_boxes[0]->setFocus();
}

// Runs when the focus leaves the code box. A code already in use blocks the save button until a
// later exit finds a free one. Editing skips the check, since the row's own code would count as
// taken.
void TRef_How::CodeExit()
{
    if (HowEditState != QLatin1String("add"))
        return;
    if (HowStore(m_conn.db()).exists(m_boxes[0]->text())) {
        Prompt::current().inform(QStringLiteral("รหัสข้อมูลซ้ำ ..."), windowTitle());
        m_boxes[0]->setFocus();
        m_post->setEnabled(false);
    } else {
        m_post->setEnabled(true);
    }
}

void TRef_How::PostClick()
{
    const bool adding = HowEditState == QLatin1String("add");
    if (!adding && HowEditState != QLatin1String("edit"))
        return;
    const HowRow row{m_boxes[0]->text(),
                     m_boxes[1]->text(),
                     {m_boxes[2]->text(), m_boxes[3]->text(), m_boxes[4]->text(), m_boxes[5]->text()}};
    // Each refusal returns with the state and the typed text untouched, so the user can correct
    // them and save again.
    switch (HowStore(m_conn.db()).save(adding, m_oldCode, row)) {
    case HowStore::Result::Incomplete:
        Prompt::current().inform(QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"), windowTitle());
        return;
    case HowStore::Result::Duplicate:
        Prompt::current().inform(QStringLiteral("รหัสข้อมูลซ้ำ ..."), windowTitle());
        m_boxes[0]->setFocus();
        return;
    case HowStore::Result::Failed:
        Prompt::current().inform(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้"), windowTitle());
        return;
    case HowStore::Result::Ok:
        break;
    }
    // The state goes back before reload(), since showCurrent() does nothing while it is "add".
    HowEditState = QStringLiteral("normal");
    setEditing(false);
    reload(adding ? -1 : m_returnRow);
    // A changed code can place the row elsewhere in the table, so the edited row is looked up by
    // its code; m_returnRow is just the first guess.
    if (!adding)
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].code == row.code)
                setCurrentRow(i);
}

void TRef_How::CancelClick()
{
    // Comes before showCurrent(), which refills the boxes from m_rows only outside "add"; without
    // it the typed text of a cancelled entry would stay.
    HowEditState = QStringLiteral("normal");
    setEditing(false);
    if (m_returnRow >= 0)
        setCurrentRow(m_returnRow);
    showCurrent();
}

void TRef_How::DeleteClick()
{
    if (HowEditState != QLatin1String("normal") || currentRow() < 0)
        return;
    const QString q = UiIsEnglish() ? QStringLiteral("Delete ?") : QStringLiteral("ต้องการลบข้อมูลนี้ ?");
    if (!Prompt::current().askYesNo(q, windowTitle()))
        return;
    // In the "normal" state the code box mirrors the current table row, so it names the row to
    // delete.
    if (!HowStore(m_conn.db()).remove(m_boxes[0]->text())) {
        Prompt::current().warn(tr2(QStringLiteral("ไม่สามารถลบข้อมูลได้"), QStringLiteral("Cannot delete")), windowTitle());
        return;
    }
    reload(-1);
}

void TRef_How::RefreshClick()
{
    // Without a current row the -1 becomes 0, because reload() would read -1 as a request for the
    // last row.
    reload(std::max(0, currentRow()));
}

void TRef_How::ExitClick()
{
    WindowKit::closeOwnWindow(this);
}

void TRef_How::HelpClick()
{
    WindowKit::showHelpVideo(this, QStringLiteral("ref_dose"));
}

bool TRef_How::eventFilter(QObject *watched, QEvent *event)
{
    // The message that CodeExit() opens takes the focus too, and its setFocus() moves it again;
    // m_checking keeps those events from starting a second check. value(0) yields null while the
    // constructor has not yet filled the list.
    if (event->type() == QEvent::FocusOut && watched == m_boxes.value(0) && !m_checking) {
        m_checking = true;
        CodeExit();
        m_checking = false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int i = m_boxes.indexOf(static_cast<QLineEdit *>(watched));
        if (i >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Enter steps from box to box; from the last one it goes to the save button, or in
            // browsing back to the third box.
            if (i < 5)
                m_boxes[i + 1]->setFocus();
            else if (HowEditState != QLatin1String("normal"))
                m_post->setFocus();
            else
                m_boxes[2]->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TRef_How::closeEvent(QCloseEvent *event)
{
    m_conn.close();
    event->accept();
}
