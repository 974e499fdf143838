#pragma once

// Adds the purchasing windows to core's FormRegistry ("Tinstock").
void registerPurchasingForms();
