#pragma once

#include "core/startup.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class Tpassword_advance;

// The back office's main window: a multiple-document parent whose work windows open inside it.
// Creating it runs the start-up; closing it runs the shutdown questions. Every menu item sets
// the shared variables its window reads and asks the FormRegistry for the window (one table in
// cMAIN.cpp says what each item does); an item whose window no library has registered stays disabled.
class TMAIN : public QMainWindow
{
    Q_OBJECT
public:
    // workingDirectory: where app_path.txt is (the program passes its current folder).
    explicit TMAIN(const QString &workingDirectory, QWidget *parent = nullptr);
    ~TMAIN() override;

    StartUp::Outcome startupOutcome() const { return m_outcome; }
    QMdiArea *mdiArea() const { return m_mdi; }

    // Menu items by name (the object name of their QAction).
    QAction *menuItem(const QString &name) const;
    static QStringList menuItemNames();
    QStringList enabledMenuItems() const;
    // Whether the user's rights allow an item; its action is enabled when allowed and its
    // window is registered.
    void setItemAllowed(const QString &name, bool allowed);
    bool itemAllowed(const QString &name) const;
    // Re-reads which windows are registered.
    void refreshMenuStates();
    // The item and every submenu above it enabled: what a click can reach.
    bool itemReachable(const QString &name) const;

    // Registry key of the window an item opens (empty for items that open none through it).
    static QString formKeyOf(const QString &item);
    static QStringList formKeys();
    static QStringList helpVideoTopics();
    // Whether the table of what items do has the item (a submenu or a caption has none).
    static bool itemRuns(const QString &item);
    // The login window's rights and help requests reach this window's menu and help.
    void connectLogin(Tpassword_advance *login);

public slots:
    void FormCreate();
    // Returns whether the window may close.
    bool FormCloseQuery();
    void DisableWorkMenus();
    void ApplyCaption();
    void ApplyEnglishCaptions();
    void ShowDocumentOpenMessage();
    // Opens help_tandoro/<topic>.mp4 of the program folder; other windows call it from their help pictures.
    void ShowHelpVideo(const QString &topic);

    // Every item's click, by the table of what items do. A guarded item does nothing unless a
    // click could reach it (the item and every submenu above it enabled), whoever calls it.
    void runItem(const QString &item);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void updateItem(const QString &name);
    // Opens the registered window: modal ones run to their end here; others go into the MDI area.
    QWidget *openForm(const QString &key, bool modal = false);
    // Sizes and places a new MDI window inside the visible work area.
    void placeSubWindow(QMdiSubWindow *sub);
    // The open document window of key (tracked or found among the MDI windows), or nullptr.
    QMdiSubWindow *openDocumentWindow(const QString &key) const;
    bool restoreDocumentWindow(const QString &key);
    void openLocalPage(const QString &relative);

    QString m_workingDirectory;
    QMdiArea *m_mdi = nullptr;
    StartUp::Outcome m_outcome = StartUp::Outcome::Incomplete;
    QHash<QString, QAction *> m_items;
    QHash<QString, QString> m_parentOf;
    QHash<QString, QString> m_english;
    QHash<QString, bool> m_allowed;
    QHash<QString, QPointer<QMdiSubWindow>> m_documents;
};

// The one main window; other windows reach its help launchers through it.
extern TMAIN *MAIN;
