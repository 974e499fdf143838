/*
 * Holds one process-wide, non-owning pointer to the target of a pick; null means none is set.
 */
#include "core/picklist.h"

namespace
{
PickListTarget *g_active = nullptr;
}

PickListTarget *PickListTarget::active()
{
    return g_active;
}

void PickListTarget::setActive(PickListTarget *target)
{
    g_active = target;
}

void PickListTarget::clearIf(PickListTarget *target)
{
    if (g_active == target)
        g_active = nullptr;
}
