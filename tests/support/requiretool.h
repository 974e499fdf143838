#pragma once

#include <QStandardPaths>
#include <QTest>

// Whether a test may skip for want of an outside program (socat, pdfinfo, ...): scripts/test sets
// TANDORO_REQUIRE_TOOLS=1, so there a missing program fails the test instead of hiding it.
inline bool toolInstalled(const char *program)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

inline bool toolsRequired()
{
    return qgetenv("TANDORO_REQUIRE_TOOLS") == "1";
}

#define TANDORO_REQUIRE_TOOL(program)                                                                                  \
    if (!toolInstalled(program)) {                                                                                     \
        if (toolsRequired())                                                                                           \
            QFAIL(program " is not installed (TANDORO_REQUIRE_TOOLS=1; scripts/deps installs it)");                    \
        QSKIP(program " is not installed");                                                                            \
    }
