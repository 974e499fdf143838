/*
 * Declares a window that owns its database connection and edits one usage instruction at a time;
 * the accessors and public slots let other code drive it as a user would, with HowEditState
 * telling where the edit stands.
 */
#pragma once

#include "masterdata/pricestores.h"
#include "platform/db/connection.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class ClickablePicture;

// The usage instructions a product names by its how_no.
class TRef_How : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_How(QWidget *parent = nullptr);
    ~TRef_How() override;

    QString HowEditState;                                    // "normal", "add" or "edit"
    QLineEdit *box(int i) const { return m_boxes.value(i); } // code, type, text 1..4
    QTableView *howGrid() const { return m_grid; }
    QPushButton *saveButton() const { return m_post; }
    int currentRow() const;
    void setCurrentRow(int row);

public slots:
    void FormActivate();
    void AddClick();
    void EditClick();
    void DeleteClick();
    void RefreshClick();
    void CancelClick();
    void PostClick();
    void ExitClick();
    void HelpClick();
    void CodeExit();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload(int currentAfter); // -1: the last row
    void showCurrent();
    void setEditing(bool on);

    Connection m_conn;
    QWidget *m_body = nullptr;
    bool m_firstActivation = true;
    // Same order as the rows of m_model, so a table row number indexes both.
    QList<HowRow> m_rows;
    QString m_oldCode;
    // Stays -1 until the first edit, which tells CancelClick() that there is no row to go back to.
    int m_returnRow = -1;
    QList<QLineEdit *> m_boxes;
    QList<QLabel *> m_captions;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_model = nullptr;
    QPushButton *m_add = nullptr, *m_edit = nullptr, *m_delete = nullptr, *m_refresh = nullptr, *m_cancel = nullptr,
                *m_post = nullptr, *m_exit = nullptr;
    ClickablePicture *m_help = nullptr;
    // True while CodeExit() runs from the event filter, to hold off a nested check.
    bool m_checking = false;
};
