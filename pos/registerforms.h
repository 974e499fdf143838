#pragma once

// Adds the windows of the point of sale to core's FormRegistry ("Tref_pos_sys").
void registerPosForms();
