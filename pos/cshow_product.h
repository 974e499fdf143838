#pragma once

#include "platform/db/connection.h"

#include <QDialog>
#include <QList>

class ProductSearchModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// The product search viewer of the sale screens (F1): every product with its default lot and what
// remains of it, found by the start of its code or name, with its picture.
class Tshow_product : public QDialog
{
    Q_OBJECT
public:
    explicit Tshow_product(QWidget *parent = nullptr);
    ~Tshow_product() override;

    ProductSearchModel *model() const { return m_model; }

    QPushButton *Button1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Image1 = nullptr;
    QList<QRadioButton *> RadioGroup1; // by code, by name
    QLineEdit *Edit1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QList<QPushButton *> DBNavigator1; // first, prior, next, last

public slots:
    void FormCreate();
    void RadioGroup1Click();
    void Edit1Change();
    void Edit1KeyPress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int order() const;
    void rowChanged(int row);
    void moveTo(int row);
    Connection m_database1;
    ProductSearchModel *m_model = nullptr;
    QLabel *m_radioCaption = nullptr;
    bool m_typing = false;
};
