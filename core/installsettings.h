#pragma once

#include <QString>

// Per-installation choices kept in the program folder's tandoro.ini, beside the database
// rather than in it: two shops on one database may print on different stationery.
namespace InstallSettings
{

// The file itself.
QString iniFile(const QString &appFolder);

// The layout option words (comma-separated) that switch print layouts; empty by default.
QString customerLayouts(const QString &appFolder);

// The layout the counter's slip setting 5 prints: TfprnDO4s_cus, TfprnDO4sf_Zellko,
// Tfpos_slip_tax_sum or TfPos_Slip_Detail25_label; empty when none is chosen.
// Read at each print, so a change takes effect without a restart.
QString customerSlipLayout(const QString &appFolder);

// Whether the file reads back whole: text of key = value lines under [sections], ';' comments
// and blank lines, nothing else. A missing file is clean (it is made on the first save).
bool isClean(const QString &appFolder);

enum class WriteResult { Written, Damaged, Failed };
// Stores the slip layout. A file that does not read back whole is left as it is, byte for
// byte (Damaged): rewriting it would drop what could not be read. Failed: it cannot be written.
WriteResult writeCustomerSlipLayout(const QString &appFolder, const QString &layout);
// The same, true only when written.
bool setCustomerSlipLayout(const QString &appFolder, const QString &layout);

} // namespace InstallSettings
