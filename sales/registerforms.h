#pragma once

// Adds the windows of the sales library to core's FormRegistry ("Tmobile" ...).
void registerSalesForms();
