#pragma once

#include "core/startup.h"

#include <QMainWindow>

class QMdiArea;

// The back office's main window: a multiple-document parent whose work windows open inside it.
// Creating it runs the start-up; closing it runs the shutdown questions.
class TMAIN : public QMainWindow {
    Q_OBJECT
public:
    // workingDirectory: where app_path.txt is (the program passes its current folder).
    explicit TMAIN(const QString &workingDirectory, QWidget *parent = nullptr);
    ~TMAIN() override;

    StartUp::Outcome startupOutcome() const { return m_outcome; }
    QMdiArea *mdiArea() const { return m_mdi; }

public slots:
    void FormCreate();
    // Returns whether the window may close.
    bool FormCloseQuery();
    void DisableWorkMenus();
    void ApplyCaption();
    void ApplyEnglishCaptions();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_workingDirectory;
    QMdiArea *m_mdi = nullptr;
    StartUp::Outcome m_outcome = StartUp::Outcome::Incomplete;
};

// The one main window; other windows reach its help launchers through it.
extern TMAIN *MAIN;
