/*
 * Keeps two raw pointers, an override and a program default, and hands out whichever applies at
 * the moment of the call, with a logging prompt as the last resort. Neither pointer is owned here,
 * so whoever sets one must keep the object alive until it is replaced or reset to null.
 */
#include "core/prompt.h"

#include <QDebug>

namespace
{
Prompt *g_installed = nullptr;
Prompt *g_programDefault = nullptr;

// Without windows nobody can answer: the text goes to the log and every question gets No.
class LogPrompt : public Prompt
{
public:
    void inform(const QString &text, const QString &) override { qInfo().noquote() << text; }
    void warn(const QString &text, const QString &) override { qWarning().noquote() << text; }
    bool askYesNo(const QString &text, const QString &) override
    {
        qWarning().noquote() << text << "(no one to answer: No)";
        return false;
    }
    std::optional<QString> askText(const QString &label, const QString &, bool, const QString &) override
    {
        qWarning().noquote() << label << "(no one to answer: cancelled)";
        return std::nullopt;
    }
};
} // namespace

Prompt &Prompt::current()
{
    // Built on first use and kept until the program ends, so the returned reference does not
    // dangle.
    static LogPrompt logPrompt;
    if (g_installed)
        return *g_installed;
    return g_programDefault ? *g_programDefault : logPrompt;
}

void Prompt::install(Prompt *prompt)
{
    g_installed = prompt;
}

void Prompt::setProgramDefault(Prompt *prompt)
{
    g_programDefault = prompt;
}
