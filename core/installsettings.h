#pragma once

#include <QString>

// Per-installation choices kept in the program folder's tandoro.ini, beside the database
// rather than in it: two shops on one database may print on different stationery.
namespace InstallSettings {

// The layout option words (comma-separated) that switch print layouts; empty by default.
QString customerLayouts(const QString &appFolder);

// The layout the counter's slip setting 5 prints: TfprnDO4s_cus, TfprnDO4sf_Zellko,
// Tfpos_slip_tax_sum or TfPos_Slip_Detail25_label; empty when none is chosen.
// Read at each print, so a change takes effect without a restart.
QString customerSlipLayout(const QString &appFolder);

// Stores the slip layout; false when the file cannot be written.
bool setCustomerSlipLayout(const QString &appFolder, const QString &layout);

} // namespace InstallSettings
