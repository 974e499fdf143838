/*
 * Builds a PosSaleScreen in its Simple variant, named pos_quick.
 */
#include "pos/cpos_quick.h"

Tpos_quick::Tpos_quick(QWidget *parent) : PosSaleScreen(PosScreen::Simple, parent)
{
    setObjectName(QStringLiteral("pos_quick"));
}
