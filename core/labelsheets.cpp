/*
 * Holds one process-wide callback that opens label sheets; until setOpener stores one, open
 * returns false.
 */
#include "core/labelsheets.h"

namespace LabelSheets
{

namespace
{
Opener &opener()
{
    // Built on first use, so it exists whenever setOpener runs.
    static Opener o;
    return o;
}
} // namespace

void setOpener(Opener o)
{
    opener() = std::move(o);
}

bool available()
{
    return bool(opener());
}

bool open(Sheet sheet, const ProductValues &values, QWidget *parent)
{
    return opener() ? opener()(sheet, values, parent) : false;
}

} // namespace LabelSheets
