#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class ClickablePicture;

// The "about" window: product and version, the database kind in use, the machine's addresses and
// the installation's text file.
class TAboutMe : public QWidget
{
    Q_OBJECT
public:
    explicit TAboutMe(QWidget *parent = nullptr);

    // The machine's IPv4 addresses, dotted decimal, in interface order; empty without a network.
    static QStringList LocalIpAddresses();
    static QString versionText();      // "VER 7.89" on a 788 database, else "VER 7.86"
    static QString databaseKindText(); // DatabaseKind "1".."4", otherwise "1"

    QLabel *versionLabel() const { return m_version; }
    QLabel *databaseKindLabel() const { return m_databaseKind; }
    QLabel *addressLabel() const { return m_addresses; }
    QPlainTextEdit *licenceText() const { return m_text; }

public slots:
    void FormCreate();
    void FormActivate();
    void Image1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_firstActivation = true;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_databaseKind = nullptr;
    QLabel *m_addresses = nullptr;
    QPlainTextEdit *m_text = nullptr;
    ClickablePicture *m_closePicture = nullptr;
};
