#include "masterdata/barcodepreview.h"

#include "core/labelcodes.h"

#include <QPainter>

BarcodePreview::BarcodePreview(barcode::Symbology symbology, QWidget *parent) : QWidget(parent)
{
    m_request.symbology = symbology;
    setMinimumSize(160, 60);
}

void BarcodePreview::setValue(const QString &value)
{
    m_value = value;
    m_request.data = value;
    // EAN-13 shows only a code that prints as it is (the digit 13 given, not one made up).
    const bool carried =
        m_request.symbology != barcode::Symbology::Ean13 || LabelCodes::ean13(value) == LabelCodes::Check::Ok;
    m_drawable = carried && !value.isEmpty() && barcode::validate(m_request).ok();
    update();
}

void BarcodePreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_drawable)
        barcode::draw(p, QRectF(rect()).adjusted(6, 4, -6, -4), m_request);
}
