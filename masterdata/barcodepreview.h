#pragma once

#include "platform/barcode/barcode.h"

#include <QWidget>

// A symbol shown on screen; a value the symbology cannot carry shows an empty box.
class BarcodePreview : public QWidget
{
    Q_OBJECT
public:
    explicit BarcodePreview(barcode::Symbology symbology, QWidget *parent = nullptr);

    void setValue(const QString &value);
    QString value() const { return m_value; }
    bool drawable() const { return m_drawable; }
    QSize sizeHint() const override { return {200, 70}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    barcode::Request m_request;
    QString m_value;
    bool m_drawable = false;
};
