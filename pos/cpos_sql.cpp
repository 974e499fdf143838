/*
 * Builds a PosSaleScreen in its Detailed variant, named pos_sql.
 */
#include "pos/cpos_sql.h"

Tpos_sql::Tpos_sql(QWidget *parent) : PosSaleScreen(PosScreen::Detailed, parent)
{
    setObjectName(QStringLiteral("pos_sql"));
}
