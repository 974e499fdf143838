/*
 * Builds up a band's contents: each helper creates one item of a given kind, fills in the settings
 * that kind needs and hands back a reference for further chaining. They all go through addItem(),
 * so a band owns its items and keeps them in the order they were added. Nothing is measured,
 * looked up or drawn here; field names, masks and callbacks are only stored. A band can also own a
 * child band, which may have its own child, and name lookup follows that chain.
 */
#include "platform/report/reportitem.h"

ReportItem &ReportBand::addItem(ItemKind kind, const QString &name, const QRectF &rectMm)
{
    // Each item is its own heap object, so a reference returned earlier stays valid when the list
    // grows.
    m_items.push_back(std::make_unique<ReportItem>(kind, name, rectMm));
    return *m_items.back();
}

ReportItem &ReportBand::addLabel(const QString &name, const QRectF &rectMm, const QString &text, const ReportFont &font,
                                 Qt::Alignment align)
{
    return addItem(ItemKind::Label, name, rectMm).setText(text).setFont(font).setAlignment(align);
}

ReportItem &ReportBand::addField(const QString &name, const QRectF &rectMm, const QString &field, const QString &mask,
                                 const ReportFont &font, Qt::Alignment align)
{
    // The setters return the stored item itself, not a copy, so the assignment below reaches the
    // item in the band.
    ReportItem &it = addItem(ItemKind::Field, name, rectMm).setMask(mask).setFont(font).setAlignment(align);
    it.field = field;
    return it;
}

ReportItem &ReportBand::addExpression(const QString &name, const QRectF &rectMm, std::function<QString()> fn,
                                      const ReportFont &font, Qt::Alignment align)
{
    ReportItem &it = addItem(ItemKind::Expression, name, rectMm).setFont(font).setAlignment(align);
    // The callback is stored without being run, so whatever it captures by reference must outlive
    // the item.
    it.expression = std::move(fn);
    return it;
}

ReportItem &ReportBand::addHorLine(const QString &name, const QRectF &rectMm, double penMm)
{
    return addItem(ItemKind::HorLine, name, rectMm).setPen(penMm);
}

ReportItem &ReportBand::addVertLine(const QString &name, const QRectF &rectMm, double penMm)
{
    return addItem(ItemKind::VertLine, name, rectMm).setPen(penMm);
}

ReportItem &ReportBand::addBox(const QString &name, const QRectF &rectMm, double penMm)
{
    return addItem(ItemKind::Box, name, rectMm).setPen(penMm);
}

ReportItem &ReportBand::addPicture(const QString &name, const QRectF &rectMm, const QImage &image)
{
    return addItem(ItemKind::Picture, name, rectMm).setImage(image);
}

ReportItem &ReportBand::addDetailNumber(const QString &name, const QRectF &rectMm, const ReportFont &font,
                                        Qt::Alignment align)
{
    return addItem(ItemKind::DetailNumber, name, rectMm).setFont(font).setAlignment(align);
}

ReportItem &ReportBand::addPageNumber(const QString &name, const QRectF &rectMm, const QString &format,
                                      const ReportFont &font, Qt::Alignment align)
{
    // The format travels in the item's text, so a later setText() on this item replaces the format
    // rather than adding a caption.
    return addItem(ItemKind::PageNumber, name, rectMm).setText(format).setFont(font).setAlignment(align);
}

ReportItem &ReportBand::addSystemData(const QString &name, const QRectF &rectMm, const QString &dateFormat,
                                      const ReportFont &font, Qt::Alignment align)
{
    // As with page numbers, the text slot holds the format, here the one for dates.
    return addItem(ItemKind::SystemData, name, rectMm).setText(dateFormat).setFont(font).setAlignment(align);
}

ReportItem &ReportBand::addBarcode(const QString &name, const QRectF &rectMm, barcode::Symbology sym,
                                   const QString &field, bool showText)
{
    ReportItem &it = addItem(ItemKind::Barcode, name, rectMm);
    it.field = field;
    // Only the symbology and the text switch are set; the rest of the spec keeps its defaults.
    it.barcodeSpec.symbology = sym;
    it.barcodeSpec.showText = showText;
    return it;
}

ReportItem &ReportBand::addSum(const QString &name, const QRectF &rectMm, const QString &field, const QString &mask,
                               const QString &resetGroup, const ReportFont &font, Qt::Alignment align)
{
    ReportItem &it = addItem(ItemKind::Sum, name, rectMm).setMask(mask).setFont(font).setAlignment(align);
    it.field = field;
    // The group is kept by name and not checked here, so a misspelt name goes unnoticed at this
    // point.
    it.resetGroup = resetGroup;
    return it;
}

ReportItem *ReportBand::item(const QString &name) const
{
    // Names are not forced to be unique: the earliest added match wins, and a band's own item
    // hides one of the same name in its child.
    for (const auto &it : m_items)
        if (it->name() == name)
            return it.get();
    // Recurses down the chain of children; null means that no band from here down has the name.
    return m_child ? m_child->item(name) : nullptr;
}

ReportBand &ReportBand::addChild(const QString &name, double heightMm)
{
    // A band holds one child at a time: a second call destroys the first child with its items,
    // leaving references to them dangling. To stack several, call addChild() on the returned band.
    m_child = std::make_unique<ReportBand>(m_form, BandType::Child, name, heightMm);
    return *m_child;
}
