#pragma once

#include <QFrame>
#include <QSqlDatabase>
#include <functional>

class QLineEdit;
class QPushButton;

// The supervisor sign-in over a trade-document window (object name Panel17): name and password
// (Edit18, Edit19), sign in (Button16), close (Button17), and once granted only the button that
// withdraws the unlock (Button15). A granted sign-in unlocks changing stored sales for everyone
// (CanEditSale) until it is withdrawn or the panel closes; a refused one withdraws it.
class SupervisorPanel : public QFrame
{
    Q_OBJECT
public:
    // database: the window's connection at the moment of the sign-in.
    explicit SupervisorPanel(std::function<QSqlDatabase()> database, QWidget *parent);

    // The sign-in boxes emptied, over the window at pos.
    void open(const QPoint &pos);

    QLineEdit *userBox() const { return m_user; }
    QLineEdit *passwordBox() const { return m_password; }
    QPushButton *signInButton() const { return m_signIn; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *withdrawButton() const { return m_withdraw; }

public slots:
    void signIn();          // Button16
    void withdraw();        // Button15
    void cancel();          // Button17
    void userEntered();     // Enter in the name box
    void passwordEntered(); // Enter in the password box

signals:
    void permissionChanged(bool granted);

private:
    // The sign-in boxes, or the withdraw button alone while editing is allowed.
    void showSignInBoxes(bool boxes);

    std::function<QSqlDatabase()> m_database;
    QLineEdit *m_user = nullptr, *m_password = nullptr;
    QPushButton *m_signIn = nullptr, *m_close = nullptr, *m_withdraw = nullptr;
};
