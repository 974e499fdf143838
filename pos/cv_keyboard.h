#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class PosSaleScreen;
class QLabel;
class QToolButton;

// The on-screen keypad of touch mode: a number typed with picture keys, written on Enter into the
// field of its target on the sale screen that opened it, which then starts that field's action.
class Tv_keyboard : public QDialog
{
    Q_OBJECT
public:
    Tv_keyboard(PosSaleScreen *screen, const QString &target, QWidget *parent = nullptr);

    QString target() const { return m_target; }
    QString entry() const { return KeypadEntry; }
    QString display() const;

    QLabel *Label1 = nullptr;   // the display
    QLabel *Panel1 = nullptr;   // the hint at the bottom
    QList<QToolButton *> Image; // Image1 .. Image15 at index 0 .. 14
    QToolButton *key(int n) const { return Image.value(n - 1); }

public slots:
    void FormCreate();
    void ImageClick(int n); // the picture key Image<n>

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void typed(const QString &text);
    void placeBesideField();
    void enter(bool dialogKey);
    QPointer<PosSaleScreen> m_screen;
    QString m_target;
    QString KeypadEntry;
    bool m_closed = false;
};
