#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons chosen by item index, as the label windows use them.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, int columns = 0, QWidget *parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    // New captions for the items (their count stays); the chosen item is kept.
    void setItems(const QStringList &items);
    QRadioButton *button(int index) const { return m_buttons.value(index); }

signals:
    void clicked(int index);

private:
    QButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
};
