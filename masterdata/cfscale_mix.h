/*
 * Declares a window for keeping mixed-item groups, each with a code, a name and tiers of quantity
 * and price. The accessors lend out the window's own boxes, grid and button as plain pointers that
 * stay owned by the window. The loaded groups sit in m_groups beside a database connection held by
 * value, and MixEditState tells callers which mode the window is in.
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

// The mixed-item groups: up to three tier quantities per group.
class Tfscale_mix : public QWidget
{
    Q_OBJECT
public:
    explicit Tfscale_mix(QWidget *parent = nullptr);
    ~Tfscale_mix() override;

    QString MixEditState; // "normal", "add" or "edit"
    QLineEdit *codeBox() const { return m_code; }
    QLineEdit *nameBox() const { return m_name; }
    // QList::value answers a null pointer for an index outside the list, so a wrong i, or a call
    // made while the list is still empty, gives null here and in priceBox. A caller must be ready
    // for that.
    QLineEdit *quantityBox(int i) const { return m_qty.value(i); }
    QLineEdit *priceBox(int i) const { return m_price.value(i); }
    QTableView *groupGrid() const { return m_grid; }
    QPushButton *saveButton() const { return m_post; }
    int currentRow() const;
    void setCurrentRow(int row);
    // Shows "รหัสข้อมูลซ้ำ ..." and answers true when the group exists.
    bool MixGroupExists(const QString &code);

public slots:
    void FormActivate();
    void AddClick();
    void EditClick();
    void DeleteClick();
    void CancelClick();
    void PostClick();
    void ExitClick();
    void HelpClick();
    void CodeExit();
    void Quantity1Change(const QString &text);
    void Quantity2Change(const QString &text);
    void Quantity2Exit();
    void Quantity3Exit();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload(int currentAfter); // -1: the last row
    void showCurrent();
    void setEditing(bool on);
    // The answer needs a predecessor to compare with, so i has to be at least 1.
    bool below(int i); // quantity i below quantity i-1 (both numbers)

    Connection m_conn;
    QWidget *m_body = nullptr;
    bool m_firstActivation = true;
    QList<MixGroup> m_groups;
    // Minus one is not a valid row, so it can stand for no row at all.
    int m_returnRow = -1;
    QLineEdit *m_code = nullptr, *m_name = nullptr;
    QList<QLineEdit *> m_qty, m_price;
    QList<QLabel *> m_levelLabels, m_qtyLabels;
    QLabel *m_codeLabel = nullptr, *m_nameLabel = nullptr;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_model = nullptr;
    QPushButton *m_add = nullptr, *m_edit = nullptr, *m_delete = nullptr, *m_cancel = nullptr, *m_post = nullptr,
                *m_exit = nullptr;
    ClickablePicture *m_help = nullptr;
    bool m_checking = false;
};
