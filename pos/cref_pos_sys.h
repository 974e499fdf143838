#pragma once

#include "coreui/windowkit.h"
#include "platform/db/connection.h"
#include "pos/posprintsettings.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The counter's print and touch settings: paper, preview or print, logo, slip layout and the
// customer layout it prints, default print purpose, date on slips, touch mode and the two
// print margins. Slips and sale screens read them where they are used, so a save takes effect
// with the next slip without a restart.
class Tref_pos_sys : public QWidget
{
    Q_OBJECT
public:
    explicit Tref_pos_sys(QWidget *parent = nullptr);
    ~Tref_pos_sys() override;

    QString state() const { return m_state; }
    PosPrintSettingsValues shownValues() const;
    void showValues(const PosPrintSettingsValues &values);

    QPushButton *SpeedButton3 = nullptr;  // Edit
    QPushButton *SpeedButton11 = nullptr; // Refresh
    QPushButton *SpeedButton6 = nullptr;  // Cancel
    QPushButton *SpeedButton8 = nullptr;  // Save
    QPushButton *SpeedButton2 = nullptr;  // Exit
    ClickablePicture *Image500 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit12 = nullptr;               // PRN_TOP
    QLineEdit *Edit13 = nullptr;               // PRN_LEFT
    RadioGroup *RadioGroup2 = nullptr;         // LINE1
    RadioGroup *RadioGroup4 = nullptr;         // VIEW1
    RadioGroup *RadioGroup5 = nullptr;         // LINE4
    RadioGroup *RadioGroup1 = nullptr;         // TOUCH
    RadioGroup *RadioGroup11 = nullptr;        // HIDE_DATE
    RadioGroup *RadioGroup9 = nullptr;         // POS_PRINT
    RadioGroup *RadioGroup8 = nullptr;         // LINE6
    RadioGroup *customerLayoutGroup = nullptr; // CustomerSlipLayout

public slots:
    void FormCreate();
    void FormActivate();
    void LoadValues();
    void SpeedButton3Click();
    void SpeedButton11Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton2Click();
    void Image500Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void browseState();
    void applyEnglishCaptions();
    QSqlDatabase db() const { return m_database1.db(); }

    Connection m_database1;
    EditToolbar m_toolbar;
    QWidget *m_body = nullptr;
    bool m_firstActivation = true;
    QString m_state;
};
