#pragma once

#include <QString>

#include <functional>

class QWidget;

// The label sheets are print forms; the windows that print them (sticker dialog, product
// register, usage-label dialog) reach them through this hook, which the print-form library
// fills at start, so those windows need not depend on it.
namespace LabelSheets
{

enum class Sheet {
    A4Ean13,
    A4Code128,
    A9Ean13,
    A9Code128,
    A10Ean13,
    A10Code128,
    ProductEan13,  // full sheet of the product register, EAN-13
    ProductCode39, // full sheet of the product register, Code 39
    UsageA12,      // 12-up usage labels
};

// The register's values for the product sheets; the other sheets read the label variables.
struct ProductValues {
    QString code;
    QString name;
    QString price; // the first sale price as the register shows it
};

using Opener = std::function<bool(Sheet sheet, const ProductValues &values, QWidget *parent)>;

void setOpener(Opener opener);
bool available();
// Creates the sheet and opens its preview. False when nothing opened (the sheet showed why).
bool open(Sheet sheet, const ProductValues &values = {}, QWidget *parent = nullptr);

} // namespace LabelSheets
