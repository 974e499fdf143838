#pragma once

#include <QLatin1StringView>

// The one-value files beside the program, by the exact names start-up reads: on a case-sensitive
// file system a writer must use the same spelling or its value is never read.
namespace AppFiles
{
inline constexpr QLatin1StringView CashDrawerPort("App_Cash.txt");
inline constexpr QLatin1StringView VatRate("App_Tax.txt");
} // namespace AppFiles
