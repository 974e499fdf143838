#pragma once

#include "masterdata/registerform.h"

class QComboBox;
class QLabel;
class QPushButton;

// The customer (member) register: walk-in customer "0", automatic codes, grades A..E, credit
// terms, and its envelope, member card and code barcode prints.
class TRef_Cust_Sql : public TRegisterForm
{
    Q_OBJECT
public:
    explicit TRef_Cust_Sql(QWidget *parent = nullptr);

    // The next code: the highest whole-number code plus one, or empty.
    QString NextCustomerCode();

public slots:
    void SpeedButton5Click(); // Add with automatic code
    void SpeedButton7Click(); // envelope
    void SpeedButton9Click(); // member card
    void SpeedButton8Click(); // code barcode page
    void GradeExit();
    void GradeListChange(int index);

protected:
    void addDefaults() override;
    bool allowEdit() override;
    bool allowDelete() override;
    void stateChanged() override;
    void ApplyEnglishCaptions() override;
    bool servesMode(const QString &mode) const override;
    bool refreshesCaller() const override { return true; }
    QSqlRecord emptyPick() const override;
    void OpenEnvelope() override { SpeedButton7Click(); }

private:
    QPushButton *m_auto = nullptr;
    QPushButton *m_card = nullptr;
    QPushButton *m_barcode = nullptr;
    QComboBox *m_gradeList = nullptr;
    QLabel *m_gradeNote = nullptr;
};
