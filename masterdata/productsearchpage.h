#pragma once

#include "platform/db/dialect.h"

#include <QSqlDatabase>
#include <QWidget>
#include <array>
#include <optional>

class PagedSqlModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// The product register's search page: the products ordered by code, name or group, the typed
// beginning found as it is typed. Enter in the box goes to the list, in the list back to the button.
class ProductSearchPage : public QWidget
{
    Q_OBJECT
public:
    ProductSearchPage(const QSqlDatabase &db, Dialect dialect, QWidget *parent = nullptr);
    ~ProductSearchPage() override;

    PagedSqlModel *model() const { return m_model; }
    QPushButton *backButton() const { return m_back; }
    void checkFirstKey();
    // Orders by the checked key, empties the box, selects the first row and puts the focus in the box.
    void orderByCheckedKey();
    void findPrefix(const QString &text);
    // The code of the list's current row, if there is one.
    std::optional<QString> currentKey() const;
    void applyEnglishCaptions();
    // Before the connection closes: the list lets go of its rows.
    void releaseModel();

signals:
    void keyClicked();
    void textChanged(const QString &text);
    void backClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_title = nullptr, *m_searchBy = nullptr;
    std::array<QRadioButton *, 3> m_keys{};
    QLineEdit *m_box = nullptr;
    QTableView *m_grid = nullptr;
    PagedSqlModel *m_model = nullptr;
    QPushButton *m_back = nullptr;
};
