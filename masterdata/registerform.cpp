/*
 * Runs a master-data register from a specification: one entry box per field, a toolbar, and a
 * search page behind the entry page. KeyCursor supplies the current row, ShowCurrentRecord()
 * copies it into the boxes, and saving collects the box texts for RegisterStore. RegisterEditState
 * moves from "normal" to "add" or "edit" and back, and decides which buttons, boxes and checks are
 * active. The constructor builds the pages, the first show adds the remaining buttons and loads
 * the first row, and closing hands the current row to a waiting pick list before the connection is
 * released.
 */
#include "masterdata/registerform.h"

#include "core/lang.h"
#include "core/numbertext.h"
#include "core/pagedsqlmodel.h"
#include "core/picklist.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QStackedWidget>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>

TRegisterForm::TRegisterForm(const RegisterSpec &definition, const Words &words, QString &modeVariable, QWidget *parent)
    : QWidget(parent), m_spec(definition), m_words(words), m_mode(modeVariable)
{
    // The window deletes itself once closed, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The uuid gives each window a connection name of its own, so two windows on the same table do
    // not collide.
    m_conn.open(DatabaseKind, ConnectionString,
                QStringLiteral("reg_%1_%2").arg(definition.table, QUuid::createUuid().toString(QUuid::Id128)));
    // Cursor and store work on the connection opened above, so they are created after it and
    // released before it closes.
    m_cursor = std::make_unique<KeyCursor>(m_conn.db(), m_conn.dialect(), definition.table, definition.keyColumn);
    m_store = std::make_unique<RegisterStore>(m_conn.db(), definition);
    buildUi();
    // Opened as a pick list (a modal window) Esc closes it as it closes a dialog, handing back
    // the current row as closing does; an add or edit not saved is asked about first. From the
    // menu it is a work window and keeps its own keys.
    WindowKit::closeOnEscape(
        this,
        [this] { return RegisterEditState == QLatin1String("add") || RegisterEditState == QLatin1String("edit"); },
        [this] { return isPickList() && window()->isModal(); });
}

TRegisterForm::~TRegisterForm()
{
    // Freed without being closed (its parent went first): no hand-back then, but the mode
    // still ends. The search model reads through the connection: drop it first.
    if (!m_closed)
        m_mode = QStringLiteral("0");
    // The grid is detached first so that it does not keep a model that is about to be deleted.
    if (m_searchGrid)
        m_searchGrid->setModel(nullptr);
    // The model was created without a parent, so it must be deleted by hand. After a normal close
    // the pointer is already null and this does nothing.
    delete m_searchModel;
    m_searchModel = nullptr;
}

// Creates the entry page as index 0 and the search page as index 1. The cancel, save, envelope and
// close buttons do not exist yet after this; setUp() adds them.
void TRegisterForm::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    m_toolbar = new QHBoxLayout;
    outer->addLayout(m_toolbar);
    m_add = addToolbarButton(QStringLiteral("SpeedButton1"), QStringLiteral("เ&พิ่ม"));
    m_edit = addToolbarButton(QStringLiteral("SpeedButton3"), QStringLiteral("แ&ก้ไข"));
    m_delete = addToolbarButton(QStringLiteral("SpeedButton4"), QStringLiteral("ล&บ"));
    m_refresh = addToolbarButton(QStringLiteral("SpeedButton11"), QStringLiteral("Refresh"));
    const char *navNames[] = {"NavFirst", "NavPrior", "NavNext", "NavLast"};
    const char *navCaps[] = {"|<", "<", ">", ">|"};
    // The order matters, because the connections below address the buttons by index: 0 first, 1
    // prior, 2 next, 3 last.
    for (int i = 0; i < 4; ++i)
        m_navigator << addToolbarButton(QLatin1String(navNames[i]), QLatin1String(navCaps[i]));
    connect(m_add, &QPushButton::clicked, this, &TRegisterForm::SpeedButton1Click);
    connect(m_edit, &QPushButton::clicked, this, &TRegisterForm::SpeedButton3Click);
    connect(m_delete, &QPushButton::clicked, this, &TRegisterForm::SpeedButton4Click);
    connect(m_refresh, &QPushButton::clicked, this, &TRegisterForm::SpeedButton11Click);
    connect(m_navigator[0], &QPushButton::clicked, this, &TRegisterForm::navigateFirst);
    connect(m_navigator[1], &QPushButton::clicked, this, &TRegisterForm::navigatePrior);
    connect(m_navigator[2], &QPushButton::clicked, this, &TRegisterForm::navigateNext);
    connect(m_navigator[3], &QPushButton::clicked, this, &TRegisterForm::navigateLast);

    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);
    m_pages = new QStackedWidget(this);
    body->addWidget(m_pages, 1);

    // Entry panel
    auto *entry = new QWidget;
    entry->setObjectName(QStringLiteral("EntryPanel"));
    m_entryGrid = new QGridLayout(entry);
    int row = 0;
    // Adds exactly one entry per field, hidden ones included, so m_entries and m_spec.fields share
    // their indexes. box(), the locking and the captions rely on that.
    for (const RegisterField &f : m_spec.fields) {
        QLabel *label = Widgets::label(entry, QStringLiteral("lbl_") + f.column, f.thai);
        QWidget *w = nullptr;
        if (f.kind == RegisterField::CreditTerm) {
            auto *c = new QComboBox;
            c->setEditable(true);
            c->addItems(CreditTerms::offered(m_spec.registerName, UiLanguage));
            c->lineEdit()->setMaxLength(f.maxLength);
            w = c;
        } else if (f.kind == RegisterField::Memo) {
            auto *m = new QPlainTextEdit;
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m->setMaximumHeight(80);
            w = m;
        } else {
            w = Widgets::lineEdit(entry, f.column, f.maxLength);
        }
        w->setObjectName(f.column);
        w->installEventFilter(this);
        // Keys and focus of an editable combo box arrive at its inner line edit, so that needs the
        // filter too.
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->lineEdit()->installEventFilter(this);
        EntryBox e{label, w, nullptr};
        m_entryGrid->addWidget(label, row, 0);
        m_entryGrid->addWidget(w, row, 1);
        if (!f.hintThai.isEmpty()) {
            e.hint = Widgets::label(entry, QStringLiteral("hint_") + f.column, f.hintThai);
            m_entryGrid->addWidget(e.hint, row, 2);
        }
        m_entries << e;
        // A hidden field still has its box: it carries the value of the record through to the save
        // without being shown or reached by the keyboard.
        if (f.hidden) {
            label->hide();
            w->hide();
            w->setEnabled(false);
        }
        ++row;
    }
    // The free space goes below the fields: after 5 fields row is 5, and the empty grid row 6
    // takes the stretch.
    m_entryGrid->setRowStretch(row + 1, 1);
    m_pages->addWidget(entry);
    // The duplicate test on leaving is connected only when the key is a plain line edit.
    if (auto *key = qobject_cast<QLineEdit *>(box(m_spec.keyColumn)))
        connect(key, &QLineEdit::editingFinished, this, &TRegisterForm::DBEdit1Exit);

    // Search panel
    auto *search = new QWidget;
    search->setObjectName(QStringLiteral("SearchPanel"));
    auto *sl = new QVBoxLayout(search);
    m_searchKeys = new QGroupBox(QStringLiteral("ค้นหาตาม"));
    m_searchKeys->setObjectName(QStringLiteral("RadioGroup1"));
    auto *kl = new QHBoxLayout(m_searchKeys);
    for (int i = 0; i < m_spec.searchColumns.size(); ++i) {
        auto *rb = new QRadioButton(m_words.searchKeysThai.value(i));
        rb->setObjectName(QStringLiteral("SearchKey_") + m_spec.searchColumns.at(i));
        kl->addWidget(rb);
        m_searchRadios << rb;
        connect(rb, &QRadioButton::clicked, this, &TRegisterForm::RadioGroup1Click);
    }
    sl->addWidget(m_searchKeys);
    m_searchPrompt = Widgets::label(search, QStringLiteral("SearchPrompt"), QString());
    sl->addWidget(m_searchPrompt);
    m_searchBox = Widgets::lineEdit(search, QStringLiteral("Edit101"));
    m_searchBox->installEventFilter(this);
    connect(m_searchBox, &QLineEdit::textChanged, this, &TRegisterForm::Edit101Change);
    sl->addWidget(m_searchBox);
    m_searchModel =
        new PagedSqlModel(m_conn.db(), m_conn.dialect(), m_spec.table, m_spec.keyColumn, m_spec.searchColumns);
    m_searchModel->setHeaders(m_words.gridTitlesThai);
    m_searchGrid = Widgets::grid(search, QStringLiteral("DBGrid2"));
    m_searchGrid->setModel(m_searchModel);
    m_searchGrid->installEventFilter(this);
    // Puts the clicked row's value of the sort column into the search box, whose change then runs
    // Edit101Change().
    connect(m_searchGrid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        // Before a sort column has been set, the first search column is used.
        const int c = m_searchModel->orderColumn().isEmpty()
                          ? 0
                          : int(m_spec.searchColumns.indexOf(m_searchModel->orderColumn()));
        m_searchBox->setText(m_searchModel->valueAt(i.row(), m_spec.searchColumns.value(c)).toString());
    });
    sl->addWidget(m_searchGrid, 1);
    m_back = Widgets::button(search, QStringLiteral("Button4"), QStringLiteral("กลับ"));
    connect(m_back, &QPushButton::clicked, this, &TRegisterForm::Button4Click);
    sl->addWidget(m_back);
    m_pages->addWidget(search);

    // Belongs to the entry page, so it disappears with it; it sits in the fourth grid row, right
    // of the hint column.
    m_search = Widgets::button(entry, QStringLiteral("BitBtn1"), QStringLiteral("?"));
    connect(m_search, &QPushButton::clicked, this, &TRegisterForm::BitBtn1Click);
    m_entryGrid->addWidget(m_search, 3, 3);
}

QPushButton *TRegisterForm::addToolbarButton(const QString &objectName, const QString &caption)
{
    // Buttons appear in the order of the calls, so the moment of a call decides the place on the
    // toolbar.
    QPushButton *b = Widgets::button(this, objectName, caption);
    Widgets::fitToCaption(b);
    m_toolbar->addWidget(b);
    return b;
}

void TRegisterForm::fitToolbarToCaptions()
{
    // The stretch at the end of the toolbar has no widget and is skipped by the cast.
    for (int i = 0; i < m_toolbar->count(); ++i)
        if (auto *b = qobject_cast<QPushButton *>(m_toolbar->itemAt(i)->widget()))
            Widgets::fitToCaption(b);
}

// Finishes the window at its first show. By waiting until then, buttons added after the
// constructor still come before cancel, save, envelope and close.
void TRegisterForm::setUp()
{
    // A window can be shown many times; a second pass would add the buttons again and jump back to
    // the first row.
    if (m_setUp)
        return;
    m_setUp = true;
    // Buttons that follow the register's own ones.
    m_cancel = addToolbarButton(QStringLiteral("SpeedButton6"), QStringLiteral("&ยกเลิก"));
    m_save = addToolbarButton(QStringLiteral("Button8"), m_spec.registerName == QLatin1String("staff")
                                                             ? QStringLiteral("บันทึก")
                                                             : QStringLiteral("บัน&ทึก"));
    m_envelope = addToolbarButton(m_words.envelopeButton, QStringLiteral("ซอง จม."));
    m_close = addToolbarButton(QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));
    m_toolbar->addStretch(1);
    connect(m_cancel, &QPushButton::clicked, this, &TRegisterForm::SpeedButton6Click);
    connect(m_save, &QPushButton::clicked, this, &TRegisterForm::Button8Click);
    connect(m_envelope, &QPushButton::clicked, this, &TRegisterForm::OpenEnvelope);
    connect(m_close, &QPushButton::clicked, this, &TRegisterForm::SpeedButton2Click);

    setWindowTitle(m_words.titleThai);
    SetBrowseToolbar();
    LockEntryFields();
    RegisterEditState = QStringLiteral("normal");
    m_close->setText(isPickList() ? QStringLiteral("กลับใช้ข้อมูลนี้") : QStringLiteral("เลิก"));
    Widgets::fitToCaption(m_close); // the pick-list caption is longer than "เลิก"
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursor->first();
        QApplication::restoreOverrideCursor();
    }
    // Needs the buttons created above, since it sets their texts without testing for null. The
    // record is shown last, after captions and state are settled.
    ApplyEnglishCaptions();
    ShowCurrentRecord();
}

void TRegisterForm::showEvent(QShowEvent *event)
{
    // Runs before the base class handles the event, so the window appears with its buttons and
    // first record in place.
    setUp();
    QWidget::showEvent(event);
}

bool TRegisterForm::isPickList() const
{
    return servesMode(m_mode);
}

bool TRegisterForm::searchPanelShown() const
{
    return m_pages->currentIndex() == 1;
}

void TRegisterForm::msg(const QString &thai, const QString &english)
{
    Prompt::current().inform(tr2(thai, english), windowTitle());
}

QWidget *TRegisterForm::box(const QString &column) const
{
    // Returns nullptr for a column the register does not have. The key column must be among the
    // fields, because the add and save steps use its box untested.
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_spec.fields[i].column == column)
            return m_entries[i].box;
    return nullptr;
}

QString TRegisterForm::boxText(const QString &column) const
{
    // An unknown column gives a null box, all three casts then fail, and the result is an empty
    // text.
    QWidget *w = box(column);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    return {};
}

void TRegisterForm::setBoxText(const QString &column, const QString &text)
{
    QWidget *w = box(column);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setEditText(text);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText(text);
}

// The boxes are not bound to the cursor, so this has to follow each move of it, or they keep
// showing the previous row.
void TRegisterForm::ShowCurrentRecord()
{
    const QSqlRecord r = m_cursor->record();
    for (const RegisterField &f : m_spec.fields) {
        // A column missing from the record gives an invalid value, whose text is empty, so its box
        // is cleared rather than left with old text.
        const QVariant v = r.value(f.column);
        setBoxText(f.column, f.kind == RegisterField::Number ? withoutTrailingZeros(v.toString()) : v.toString());
    }
    stateChanged();
}

void TRegisterForm::ClearEntryFields()
{
    for (const RegisterField &f : m_spec.fields) {
        if (f.hidden)
            continue; // carried unchanged; a new record gets the default of addDefaults()
        setBoxText(f.column, QString());
        // A combo box does not stay empty: its first offered term is selected as the starting
        // value.
        if (auto *c = qobject_cast<QComboBox *>(box(f.column)))
            c->setCurrentIndex(0);
    }
}

// Makes the boxes read-only rather than disabled, so their text can still be selected and copied.
// Fields marked alwaysEditable stay open while browsing.
void TRegisterForm::LockEntryFields()
{
    for (int i = 0; i < m_entries.size(); ++i) {
        QWidget *w = m_entries[i].box;
        const bool ro = !m_spec.fields[i].alwaysEditable;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setReadOnly(ro);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->lineEdit()->setReadOnly(ro);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->setReadOnly(ro);
    }
}

// Opens the hidden boxes as well, but those remain disabled from buildUi() and cannot be typed
// into.
void TRegisterForm::UnlockEntryFields()
{
    for (const EntryBox &entry : m_entries) {
        QWidget *w = entry.box;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setReadOnly(false);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->lineEdit()->setReadOnly(false);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->setReadOnly(false);
    }
}

void TRegisterForm::setNavigatorEnabled(bool on)
{
    for (QPushButton *b : m_navigator)
        b->setEnabled(on);
}

void TRegisterForm::SetBrowseToolbar()
{
    // Some of these buttons are created only in setUp(), hence the null tests.
    for (QPushButton *b : {m_add, m_edit, m_delete, m_refresh, m_close, m_search, m_envelope})
        if (b)
            b->setEnabled(true);
    for (QPushButton *b : m_browseOnly)
        b->setEnabled(true);
    for (QPushButton *b : m_always)
        b->setEnabled(true);
    setNavigatorEnabled(true);
    if (m_cancel)
        m_cancel->setEnabled(false);
    if (m_save)
        m_save->setEnabled(false);
}

// The counterpart of SetBrowseToolbar(), for adding and editing. It uses cancel and save without a
// null test, so setUp() must have run.
void TRegisterForm::SetEditToolbar()
{
    for (QPushButton *b : {m_add, m_edit, m_delete, m_refresh, m_close, m_search, m_envelope})
        if (b)
            b->setEnabled(false);
    for (QPushButton *b : m_browseOnly)
        b->setEnabled(false);
    // These buttons stay usable in both states, unlike the m_browseOnly ones, which are off during
    // an add or edit.
    for (QPushButton *b : m_always)
        b->setEnabled(true);
    setNavigatorEnabled(false);
    m_cancel->setEnabled(true);
    m_save->setEnabled(true);
}

// Switches on cancel and save too, so SetBrowseToolbar() has to follow when the register is only
// browsing.
void TRegisterForm::EnableWholeToolbar()
{
    for (int i = 0; i < m_toolbar->count(); ++i)
        if (QWidget *w = m_toolbar->itemAt(i)->widget())
            w->setEnabled(true);
}

// Leaves the cursor on the first row; callers that want another row move it afterwards and then
// refresh the boxes.
void TRegisterForm::ReloadRegister()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursor->first();
    QApplication::restoreOverrideCursor();
}

// Besides answering, it tells the user about the duplicate, so callers need no message of their
// own.
bool TRegisterForm::RegisterCodeExists(const QString &key)
{
    if (!m_store->codeExists(key))
        return false;
    msg(QStringLiteral("รหัสข้อมูลซ้ำ ..."), m_words.duplicateEnglish);
    return true;
}

// Does nothing here. It is called after the boxes are cleared, so values set at this point are not
// wiped out.
void TRegisterForm::addDefaults() {}

void TRegisterForm::SpeedButton1Click()
{
    // Sets the key box back to the full length from the specification before a new code is typed.
    if (auto *key = qobject_cast<QLineEdit *>(box(m_spec.keyColumn)))
        key->setMaxLength(m_spec.field(m_spec.keyColumn)->maxLength);
    setNavigatorEnabled(false);
    SetEditToolbar();
    // Set before the focus moves, because eventFilter() treats focus changes differently in the
    // "normal" state. The cursor itself does not move during an add.
    RegisterEditState = QStringLiteral("add");
    UnlockEntryFields();
    ClearEntryFields();
    addDefaults();
    stateChanged();
    box(m_spec.keyColumn)->setFocus();
}

void TRegisterForm::SpeedButton3Click()
{
    setNavigatorEnabled(false);
    SetEditToolbar();
    RegisterEditState = QStringLiteral("edit");
    EditedRecordPosition = m_cursor->key();
    // The key can be changed while editing, so the old one is kept: the save needs it to find the
    // row.
    EditedRecordKey = m_cursor->key();
    UnlockEntryFields();
    // Comes after the unlocking, which would otherwise undo any box it makes read-only.
    allowEdit();
    stateChanged();
}

void TRegisterForm::DBEdit1Exit()
{
    if (m_closed) // the key box loses the focus while the window closes
        return;
    // While editing, the unchanged key exists in the table and would be reported as its own
    // duplicate.
    if (RegisterEditState != QLatin1String("add"))
        return;
    if (RegisterCodeExists(boxText(m_spec.keyColumn))) {
        // Save stays off until the key box is left again with a code that is not taken.
        m_save->setEnabled(false);
        box(m_spec.keyColumn)->setFocus();
    } else {
        m_save->setEnabled(true);
    }
}

// Checks first, then writes, then returns to browsing. Each failed check leaves the state and the
// typed texts untouched, so the user can correct the entry and save again.
void TRegisterForm::Button8Click()
{
    // Saving has no meaning while browsing, when the boxes merely show the current row.
    if (RegisterEditState != QLatin1String("add") && RegisterEditState != QLatin1String("edit"))
        return;
    QWidget *keyBox = box(m_spec.keyColumn);
    const QString key = boxText(m_spec.keyColumn);
    if (key.isEmpty()) {
        msg(QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... "), m_words.emptyKeyEnglish);
        keyBox->setFocus();
        return;
    }
    // The leave test of the key box can be bypassed (a shortcut saves without leaving it).
    if (RegisterEditState == QLatin1String("add") && RegisterCodeExists(key)) {
        keyBox->setFocus();
        return;
    }
    // Applies only to registers with a credit term; acceptance depends on the register and the
    // user's language.
    if (m_spec.hasCreditTerm && !CreditTerms::isAccepted(m_spec.registerName, UiLanguage, boxText("cust_cre"))) {
        msg(QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"), QStringLiteral("Incorrect Credit..."));
        box(QStringLiteral("cust_cre"))->setFocus();
        return;
    }
    if (!checkBeforeSave())
        return;
    // Writes the zero into the box itself, so it must run before the values are collected below.
    for (const QString &c : m_spec.emptyAsZero)
        if (boxText(c).isEmpty())
            setBoxText(c, QStringLiteral("0"));

    // Takes the texts from the boxes, hidden ones included, so a value the user never sees is
    // saved along.
    QMap<QString, QString> values;
    for (const QString &c : m_spec.saveColumns)
        values.insert(c, boxText(c));
    const bool adding = RegisterEditState == QLatin1String("add");
    // When a key is changed from A1 to A2, editedKey is A1 and the values hold A2, so the store
    // can find the old row and rename it.
    const QString editedKey = adding ? key : EditedRecordKey;
    // After a failure the register stays in its add or edit state and nothing typed is lost.
    if (m_store->save(adding, editedKey, values) != RegisterStore::Result::Ok) {
        msg(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), m_words.saveFailedEnglish);
        return;
    }
    if (adding)
        EditedRecordKey = key;
    // Goes to the first row; the locate() that follows then moves to the saved record.
    ReloadRegister();
    // After an edit the register shows the edited record under its (possibly new) key.
    m_cursor->locate(key);
    // Has to be set before ShowCurrentRecord(), which ends in stateChanged().
    RegisterEditState = QStringLiteral("normal");
    LockEntryFields();
    SetBrowseToolbar();
    setNavigatorEnabled(true);
    ShowCurrentRecord();
}

void TRegisterForm::SpeedButton4Click()
{
    // A refusal here ends the deletion before the user is asked anything.
    if (!allowDelete())
        return;
    if (!Prompt::current().askYesNo(tr2(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Delete ?")), windowTitle()))
        return;
    // The key is read from the box, which ShowCurrentRecord() filled from the current row.
    if (!m_store->remove(boxText(m_spec.keyColumn))) {
        msg(QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Cannot process..."));
        return;
    }
    ReloadRegister();
    // The deleted row can no longer be current, so the register goes on with its last one.
    m_cursor->last();
    ShowCurrentRecord();
}

void TRegisterForm::SpeedButton6Click()
{
    setNavigatorEnabled(true);
    msg(QStringLiteral("ข้อมูล ถูกยกเลิก... "), QStringLiteral("Cancle Data... "));
    RegisterEditState = QStringLiteral("normal");
    // Ends the pick-list mode together with the add or edit, where the register asks for that.
    if (cancelEndsPickList())
        m_mode = QStringLiteral("0");
    LockEntryFields();
    SetBrowseToolbar();
    // Shows the last record after a cancel, not the one that was being edited; the reload of the
    // boxes discards the typed texts.
    m_cursor->last();
    ShowCurrentRecord();
}

void TRegisterForm::SpeedButton11Click()
{
    // The customer register goes back to its first row; the others keep their position.
    if (m_spec.registerName == QLatin1String("customer"))
        ReloadRegister();
    else
        m_cursor->refresh();
    ShowCurrentRecord();
}

void TRegisterForm::SpeedButton2Click()
{
    // Leads through closeEvent() to FormClose(), the same path as closing the window by its frame.
    close();
}

void TRegisterForm::navigateFirst()
{
    m_cursor->first();
    ShowCurrentRecord();
}

void TRegisterForm::navigatePrior()
{
    m_cursor->prior();
    ShowCurrentRecord();
}

void TRegisterForm::navigateNext()
{
    m_cursor->next();
    ShowCurrentRecord();
}

void TRegisterForm::navigateLast()
{
    m_cursor->last();
    ShowCurrentRecord();
}

void TRegisterForm::BitBtn1Click()
{
    m_pages->setCurrentIndex(1);
    // Prefers the second search key when there is one. Checking a button from code does not emit
    // clicked, so the list is opened explicitly below.
    if (m_searchRadios.size() > 1)
        m_searchRadios[1]->setChecked(true);
    OpenSearchList();
    m_searchBox->clear();
    m_searchBox->setFocus();
}

void TRegisterForm::RadioGroup1Click()
{
    // Sorts by the newly chosen key; the old search text belongs to another column and is cleared.
    OpenSearchList();
    m_searchBox->clear();
    m_searchBox->setFocus();
}

void TRegisterForm::OpenSearchList()
{
    // The first key applies when no radio button is checked.
    int k = 0;
    for (int i = 0; i < m_searchRadios.size(); ++i)
        if (m_searchRadios[i]->isChecked())
            k = i;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_searchModel->setOrderColumn(m_spec.searchColumns.value(k));
    QApplication::restoreOverrideCursor();
    // The prompts are indexed by the chosen key, so a register may have at most three search
    // columns, in the order code, name, telephone.
    static const char *th[] = {"รหัสที่ต้องการค้นหา", "ชื่อที่ต้องการค้นหา", "เบอร์โทร. ที่ต้องการค้นหา"};
    static const char *en[] = {"Search No ...", "Search Name ...", "Search Telephone ..."};
    m_searchPrompt->setText(tr2(QString::fromUtf8(th[k]), QLatin1String(en[k])));
    // Also makes the first row current, so going back without choosing anything else moves the
    // register to it.
    if (m_searchModel->rowCount() > 0)
        m_searchGrid->selectRow(0);
}

void TRegisterForm::Edit101Change(const QString &text)
{
    // Searches from the start of the sort column's value as the user types; a negative result
    // means that nothing matches.
    const int row = m_searchModel->findPrefix(text);
    if (row < 0)
        return; // no match: the list stays where it is
    m_searchGrid->selectRow(row);
    m_searchGrid->scrollTo(m_searchModel->index(row, 0));
}

void TRegisterForm::Button4Click()
{
    const QModelIndex cur = m_searchGrid->currentIndex();
    // Moves the main cursor to the row chosen in the search list by its key, since row numbers in
    // the two need not agree. Without a current row the register stays where it was.
    if (cur.isValid())
        m_cursor->locate(m_searchModel->keyAt(cur.row()));
    // Switches everything on first and then restores the browsing state, which turns cancel and
    // save off again.
    EnableWholeToolbar();
    SetBrowseToolbar();
    m_pages->setCurrentIndex(0);
    ShowCurrentRecord();
}

// The order in which Enter walks through the boxes. Memo boxes are left out, so Enter still makes
// a new line in them; hidden boxes cannot take the focus.
QList<QWidget *> TRegisterForm::entryOrder() const
{
    QList<QWidget *> out;
    for (int i = 0; i < m_entries.size(); ++i)
        if (!m_spec.fields[i].hidden && m_spec.fields[i].kind != RegisterField::Memo)
            out << m_entries[i].box;
    return out;
}

// Gives Enter its meaning in this window: from box to box on the entry page, and from search box
// to list to Back on the search page. Keys it does not use go on to the base class.
bool TRegisterForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // Completes the typed text with the value of the selected row, then moves to the list.
            if (watched == m_searchBox) {
                const int c = int(m_spec.searchColumns.indexOf(m_searchModel->orderColumn()));
                const QModelIndex cur = m_searchGrid->currentIndex();
                if (cur.isValid())
                    m_searchBox->setText(m_searchModel->valueAt(cur.row(), m_spec.searchColumns.value(c)).toString());
                m_searchGrid->setFocus();
                return true;
            }
            if (watched == m_searchGrid) {
                const int c = int(m_spec.searchColumns.indexOf(m_searchModel->orderColumn()));
                const QModelIndex cur = m_searchGrid->currentIndex();
                if (cur.isValid() && c < 2) // the telephone key leaves the box as it is
                    m_searchBox->setText(m_searchModel->valueAt(cur.row(), m_spec.searchColumns.value(c)).toString());
                m_back->setFocus();
                return true;
            }
            // The event may come from the line edit inside a combo box, while entryOrder() holds
            // the combo box itself, so the parent is taken.
            QWidget *w = qobject_cast<QWidget *>(watched);
            if (w && qobject_cast<QComboBox *>(w->parentWidget()))
                w = w->parentWidget();
            const QList<QWidget *> order = entryOrder();
            const int i = w ? int(order.indexOf(w)) : -1;
            // With four boxes, Enter in box 1 goes to box 2, and in box 3, the last, to Save if
            // that is enabled. The customer register stays in its last box. Enter is consumed in
            // each case.
            if (i >= 0) {
                if (i + 1 < order.size())
                    order.at(i + 1)->setFocus();
                else if (m_save && m_save->isEnabled() && m_spec.registerName != QLatin1String("customer"))
                    m_save->setFocus();
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn && RegisterEditState == QLatin1String("normal")) {
        // The credit term cannot be changed while browsing: its box passes the focus on.
        QWidget *w = qobject_cast<QWidget *>(watched);
        if (w && qobject_cast<QComboBox *>(w->parentWidget()))
            w = w->parentWidget();
        // In a register without this column box() gives nullptr, which the test of w keeps from
        // matching.
        if (w && w == box(QStringLiteral("cust_cre"))) {
            const QList<QWidget *> order = entryOrder();
            // The focus is passed on through a queued call, so it moves only after the current
            // focus change has been completed.
            const int i = int(order.indexOf(w));
            if (i >= 0 && i + 1 < order.size())
                QMetaObject::invokeMethod(order.at(i + 1), "setFocus", Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TRegisterForm::ApplyEnglishCaptions()
{
    // In Thai the captions set while building the window stay as they are.
    if (!UiIsEnglish())
        return;
    setWindowTitle(m_words.titleEnglish);
    m_add->setText(QStringLiteral("Add"));
    m_edit->setText(QStringLiteral("Edit"));
    m_delete->setText(QStringLiteral("Delete"));
    m_refresh->setText(QStringLiteral("Refresh"));
    m_cancel->setText(QStringLiteral("Cancel"));
    m_save->setText(QStringLiteral("Save"));
    m_close->setText(QStringLiteral("Quit"));
    m_envelope->setText(QStringLiteral("Letter"));
    m_searchKeys->setTitle(QStringLiteral("Search Order By"));
    m_back->setText(QStringLiteral("Back"));
    for (int i = 0; i < m_searchRadios.size(); ++i)
        m_searchRadios[i]->setText(m_words.searchKeysEnglish.value(i));
    // The English search key names serve both as radio button captions and as column titles of the
    // list.
    m_searchModel->setHeaders(m_words.searchKeysEnglish);
    // Must follow the new texts, because the widths are taken from the captions.
    fitToolbarToCaptions();
    for (int i = 0; i < m_entries.size(); ++i) {
        m_entries[i].label->setText(m_spec.fields[i].english);
        // Only fields with a Thai hint got a hint label, so the pointer may be null.
        if (QLabel *h = m_entries[i].hint)
            h->setText(m_spec.fields[i].hintEnglish);
    }
}

QSqlRecord TRegisterForm::emptyPick() const
{
    // FormClose() uses this only when the cursor has no row, to hand back a record all the same.
    return m_cursor->record();
}

void TRegisterForm::FormClose()
{
    // The window may receive more than one close event; the row must be handed over, and the
    // connection released, just once.
    if (m_closed)
        return;
    // Set before anything else, so that the key box losing its focus during the close does not
    // start a duplicate test on a released store.
    m_closed = true;
    if (isPickList()) {
        // The main list's current row, never the boxes: while adding or editing that is the row
        // that was current before.
        const QSqlRecord row = m_cursor->hasRow() ? m_cursor->record() : emptyPick();
        // With no active target the chosen row is dropped and the window simply closes.
        if (PickListTarget *target = PickListTarget::active()) {
            target->acceptPick(m_spec.registerName, m_mode, row);
            if (refreshesCaller())
                target->RefreshDueDate();
        }
    }
    // Reset only after acceptPick(), which still needs the mode to know what the row was picked
    // for.
    m_mode = QStringLiteral("0");
    // From here on the order counts: the grid lets go of the model, then model, cursor and store
    // are released, and the connection they read through is closed last.
    m_searchGrid->setModel(nullptr);
    delete m_searchModel;
    m_searchModel = nullptr;
    m_cursor.reset();
    m_store.reset();
    m_conn.close();
}

void TRegisterForm::closeEvent(QCloseEvent *event)
{
    // Runs before the base class finishes the event, while the cursor can still supply the row to
    // hand back.
    FormClose();
    QWidget::closeEvent(event);
}
