#pragma once

// Adds the product, customer, supplier and staff registers to the FormRegistry under their class
// names, so the main window opens them without depending on this library.
void registerMasterdataForms();
