#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

// Set-up of the usage labels of one product: which of the twelve labels, the dose text and
// the margins; prints the 12-up sheet.
class TLabel_drug : public QDialog
{
    Q_OBJECT
public:
    explicit TLabel_drug(const QString &productCode, QWidget *parent = nullptr);

    QString productCode() const { return m_productCode; }

    RadioGroup *RadioGroup1 = nullptr; // none, top half, bottom half, all
    QLabel *LabelGrid = nullptr;
    QList<QCheckBox *> CheckBoxes; // row by row, two per row
    QList<QLineEdit *> CodeBoxes;
    QWidget *GroupBox1 = nullptr;
    QLabel *LabelTop = nullptr, *LabelLeft = nullptr;
    QLineEdit *EditTop = nullptr, *EditLeft = nullptr;
    RadioGroup *RadioGroup2 = nullptr; // dose text 1..3
    QPushButton *Button1 = nullptr;    // print
    QPushButton *Button2 = nullptr;    // close

public slots:
    void RadioGroup1Click(int index);
    void Button1Click();
    void Button2Click();

private:
    void FormCreate();
    void ApplyEnglishCaptions();

    QString m_productCode;
};
