#pragma once

#include "core/keycursor.h"
#include "masterdata/registerstore.h"
#include "platform/db/connection.h"

#include <QPointer>
#include <QSqlRecord>
#include <QWidget>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QHBoxLayout;
class QGridLayout;
class PagedSqlModel;

// The common register window: toolbar, an entry panel of plain boxes showing the current row,
// navigation, a search panel, and the pick-list hand-back. The customer, supplier and staff
// registers derive from it and add their own rules.
class TRegisterForm : public QWidget
{
    Q_OBJECT
public:
    // Messages that differ between the registers (Thai, English).
    struct Words {
        QString titleThai, titleEnglish;
        QString duplicateEnglish = QStringLiteral("Duplicate Data ...");
        QString emptyKeyEnglish = QStringLiteral("Incorrect Customer No ... ");
        QString saveFailedEnglish = QStringLiteral("Cannot save now... ");
        QStringList searchKeysThai, searchKeysEnglish; // one per definition.searchColumns
        QStringList gridTitlesThai;
        QString envelopeButton = QStringLiteral("SpeedButton9");
    };

    TRegisterForm(const RegisterSpec &definition, const Words &words, QString &modeVariable, QWidget *parent = nullptr);
    ~TRegisterForm() override;

    // "normal", "add" or "edit".
    QString RegisterEditState;
    QString EditedRecordKey;
    QString EditedRecordPosition; // the key of the row current when Edit was pressed

    QString boxText(const QString &column) const;
    void setBoxText(const QString &column, const QString &text);
    QWidget *box(const QString &column) const;
    QSqlRecord currentRecord() const { return m_cursor->record(); }
    QString currentKey() const { return m_cursor->key(); }
    bool isPickList() const;
    QSqlDatabase database() const { return m_conn.db(); }
    KeyCursor &cursor() { return *m_cursor; }
    PagedSqlModel *searchModel() const { return m_searchModel; }
    bool searchPanelShown() const;

public slots:
    void SpeedButton1Click();  // Add
    void SpeedButton3Click();  // Edit
    void SpeedButton4Click();  // Delete
    void SpeedButton11Click(); // Refresh
    void SpeedButton6Click();  // Cancel
    void Button8Click();       // Save
    void SpeedButton2Click();  // close
    void BitBtn1Click();       // search panel
    void RadioGroup1Click();
    void Edit101Change(const QString &text);
    void Button4Click(); // back from the search panel
    void DBEdit1Exit();  // duplicate test on leaving the key box
    void navigateFirst();
    void navigatePrior();
    void navigateNext();
    void navigateLast();

protected:
    // Set-up that needs the derived class: runs once, at the first show (or explicitly).
    void setUp();
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    virtual void addDefaults();
    // Customer: the grade test. False stops the save (the message is shown).
    virtual bool checkBeforeSave() { return true; }
    virtual bool allowEdit() { return true; }
    virtual bool allowDelete() { return true; }
    // Called after every display of the current row and every state change.
    virtual void stateChanged() {}
    virtual void ApplyEnglishCaptions();
    // The pick-list modes this register serves and whether the caller refreshes its due date.
    virtual bool servesMode(const QString &mode) const = 0;
    virtual bool refreshesCaller() const { return false; }
    virtual bool cancelEndsPickList() const { return true; }
    // The record handed back for an empty table.
    virtual QSqlRecord emptyPick() const;
    virtual void OpenEnvelope() {}

    void ShowCurrentRecord();
    void ClearEntryFields();
    void LockEntryFields();
    void UnlockEntryFields();
    void SetBrowseToolbar();
    void SetEditToolbar();
    void EnableWholeToolbar();
    void ReloadRegister();
    void OpenSearchList();
    bool RegisterCodeExists(const QString &key);
    void FormClose();
    void setNavigatorEnabled(bool on);

    // Toolbar space for a register's own buttons, before Cancel.
    QHBoxLayout *toolbarLayout() const { return m_toolbar; }
    QGridLayout *entryLayout() const { return m_entryGrid; }
    QPushButton *addToolbarButton(const QString &objectName, const QString &caption);
    // After the captions change: each toolbar button as narrow as its caption allows.
    void fitToolbarToCaptions();
    void msg(const QString &thai, const QString &english);

    const RegisterSpec &m_spec;
    Words m_words;
    QString &m_mode;
    Connection m_conn;
    std::unique_ptr<KeyCursor> m_cursor;
    std::unique_ptr<RegisterStore> m_store;

    QPushButton *m_add = nullptr, *m_edit = nullptr, *m_delete = nullptr, *m_refresh = nullptr, *m_cancel = nullptr,
                *m_save = nullptr, *m_close = nullptr, *m_search = nullptr, *m_envelope = nullptr;
    QList<QPushButton *> m_navigator;
    QList<QPushButton *> m_browseOnly; // enabled in normal only (derived registers add theirs)
    QList<QPushButton *> m_always;     // enabled in every state
    // One per field of the register's field table, in its order.
    struct EntryBox {
        QLabel *label = nullptr;
        QWidget *box = nullptr; // a line, a credit-term list or a memo
        QLabel *hint = nullptr; // none for a field without hint
    };
    QList<EntryBox> m_entries;

private:
    void buildUi();
    // The boxes Enter moves through (no hidden field, no memo).
    QList<QWidget *> entryOrder() const;

    QHBoxLayout *m_toolbar = nullptr;
    QGridLayout *m_entryGrid = nullptr;
    QStackedWidget *m_pages = nullptr;
    QGroupBox *m_searchKeys = nullptr;
    QList<QRadioButton *> m_searchRadios;
    QLineEdit *m_searchBox = nullptr;
    QLabel *m_searchPrompt = nullptr;
    QTableView *m_searchGrid = nullptr;
    PagedSqlModel *m_searchModel = nullptr;
    QPushButton *m_back = nullptr;
    bool m_setUp = false;
    bool m_closed = false;
};
