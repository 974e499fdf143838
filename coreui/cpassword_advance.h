#pragma once

#include "core/userstore.h"
#include "platform/db/connection.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

// The login window: logs a user in against `market`, applies the user's rights to the main menu
// and, for an administrator, widens into the user editor.
class Tpassword_advance : public QDialog
{
    Q_OBJECT
public:
    static constexpr int NarrowWidth = 204;
    // Wide enough for the longest rights caption in each of the three columns.
    static constexpr int WideWidth = 880;

    // The rights reach the main menu through itemAllowedChanged: whoever opens the window
    // connects it (TMAIN::connectLogin).
    explicit Tpassword_advance(QWidget *parent = nullptr);
    ~Tpassword_advance() override;

    QString UserEditState() const { return m_state; }
    bool editorVisible() const;
    const QList<UserRow> &rows() const { return m_rows; }
    int currentRow() const { return m_index; }

signals:
    // A main-menu item the logged-in user may or may not use.
    void itemAllowedChanged(const QString &item, bool allowed);
    // A help picture was clicked: the program's help video of topic.
    void helpVideoRequested(const QString &topic);

public slots:
    void FormActivate();
    void ButtonLoginClick();
    void ButtonGoClick();
    void ButtonLogoutClick();
    void ButtonAddClick();
    void ButtonEditClick();
    void ButtonPriorClick();
    void ButtonNextClick();
    void ButtonDeleteClick();
    void ButtonPrintClick();
    void ButtonSaveClick();
    void ButtonCancelClick();
    void ButtonSearchClick();
    void ButtonBackClick();
    void EditSearchEnter();
    void CheckSelectAllClick();

    // The logged-in row's rights: the thirty boxes, the main menu and `CanEditSale`.
    void ApplyUserRights(const UserRow &row);
    // Main-menu work items off (except the LAN page) and `CanEditSale` cleared.
    void RevokeMenuRights();
    void ClearRightBoxes();
    std::optional<QString> StaffNameOf(const QString &staffNo) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int r) override;

private:
    void buildUi();
    void applyEnglish();
    void setNarrow(bool narrow);
    void setBrowseButtons();
    void setEditingButtons();
    void reload();
    void showRow(int index);
    void showRightBoxes(const UserRow &row);
    UserRow rowFromBoxes() const;
    void say(const QString &thai, const QString &english);
    // Asks twice for a new password and stores it hashed; false (with a message) when the user
    // cancels, the two differ or the new one is empty or the built-in one.
    bool replaceInitialPassword(const UserStore &store, UserRow &row);
    void closeDown();

    Connection m_conn;
    QList<UserRow> m_rows;
    int m_index = -1;
    QString m_state = QStringLiteral("normal");
    QString m_oldStaffNo;
    QString m_oldUserName;
    bool m_selectAllNext = true;
    bool m_activated = false;
    bool m_closed = false;

    QWidget *m_loginPanel = nullptr;
    QWidget *m_editorPanel = nullptr;
    QToolButton *m_helpLogin = nullptr;
    QToolButton *m_helpEditor = nullptr;
    QLabel *m_labelUser = nullptr;
    QLabel *m_labelPassword = nullptr;
    QLineEdit *m_editUser = nullptr;
    QLineEdit *m_editPassword = nullptr;
    QPushButton *m_buttonLogin = nullptr;
    QLabel *m_labelHello = nullptr;
    QLabel *m_labelStaff = nullptr;
    QPushButton *m_buttonGo = nullptr;
    QPushButton *m_buttonLogout = nullptr;

    QLabel *m_labelStaffNo = nullptr;
    QLabel *m_labelStaffName = nullptr;
    QLabel *m_labelUserName = nullptr;
    QLabel *m_labelPass1 = nullptr;
    QLabel *m_labelPass2 = nullptr;
    QLineEdit *m_editStaffNo = nullptr;
    QLineEdit *m_editStaffName = nullptr;
    QLineEdit *m_editUserName = nullptr;
    QLineEdit *m_editPass1 = nullptr;
    QLineEdit *m_editPass2 = nullptr;
    QGroupBox *m_groupType = nullptr;
    QRadioButton *m_radioAdmin = nullptr;
    QRadioButton *m_radioUser = nullptr;
    QGroupBox *m_groupRights = nullptr;
    QList<QCheckBox *> m_rightBoxes;
    QCheckBox *m_selectAll = nullptr;
    QPushButton *m_buttonAdd = nullptr;
    QPushButton *m_buttonEdit = nullptr;
    QPushButton *m_buttonPrior = nullptr;
    QPushButton *m_buttonNext = nullptr;
    QPushButton *m_buttonDelete = nullptr;
    QPushButton *m_buttonPrint = nullptr;
    QPushButton *m_buttonSave = nullptr;
    QPushButton *m_buttonCancel = nullptr;
    QPushButton *m_buttonSearch = nullptr;

    QWidget *m_searchPanel = nullptr;
    QRadioButton *m_searchByCode = nullptr;
    QRadioButton *m_searchByName = nullptr;
    QLineEdit *m_editSearch = nullptr;
    QTableWidget *m_gridStaff = nullptr;
    QPushButton *m_buttonBack = nullptr;
};
