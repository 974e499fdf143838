/*
 * Stands in for the user: a test queues the answers first, then runs the code that asks, then
 * reads what was recorded. Yes/no and text answers wait in separate queues, so only the order
 * within each kind matters.
 */
#include "support/scriptedprompt.h"

ScriptedPrompt::ScriptedPrompt()
{
    Prompt::install(this);
}

ScriptedPrompt::~ScriptedPrompt()
{
    // Leaves no prompt installed rather than the one that was there before, so the lifetimes of
    // two instances should not overlap.
    Prompt::install(nullptr);
}

ScriptedPrompt &ScriptedPrompt::answerYes(bool yes)
{
    m_yesNo << yes;
    return *this;
}

ScriptedPrompt &ScriptedPrompt::answerText(const std::optional<QString> &text)
{
    m_texts << text;
    return *this;
}

void ScriptedPrompt::inform(const QString &text, const QString &)
{
    entries << Entry{QStringLiteral("inform"), text};
}

void ScriptedPrompt::warn(const QString &text, const QString &)
{
    entries << Entry{QStringLiteral("warn"), text};
}

bool ScriptedPrompt::askYesNo(const QString &text, const QString &)
{
    entries << Entry{QStringLiteral("yesno"), text};
    // Recorded above even without an answer; the counter lets a test tell an unexpected question
    // from a queued No.
    if (m_yesNo.isEmpty()) {
        ++unansweredYesNo;
        return false;
    }
    return m_yesNo.takeFirst();
}

std::optional<QString> ScriptedPrompt::askText(const QString &label, const QString &, bool, const QString &)
{
    entries << Entry{QStringLiteral("text"), label};
    // Running out of answers looks the same as a queued cancel and is not counted.
    if (m_texts.isEmpty())
        return std::nullopt;
    return m_texts.takeFirst();
}

QStringList ScriptedPrompt::texts() const
{
    QStringList out;
    for (const auto &e : entries)
        out << e.text;
    return out;
}

QStringList ScriptedPrompt::messages() const
{
    QStringList out;
    for (const auto &e : entries)
        if (e.kind == QLatin1String("inform") || e.kind == QLatin1String("warn"))
            out << e.text;
    return out;
}

QStringList ScriptedPrompt::questions() const
{
    QStringList out;
    for (const auto &e : entries)
        if (e.kind == QLatin1String("yesno") || e.kind == QLatin1String("text"))
            out << e.text;
    return out;
}

void ScriptedPrompt::clear()
{
    // Drops unused answers along with the record, so queue new ones afterwards.
    entries.clear();
    m_yesNo.clear();
    m_texts.clear();
    unansweredYesNo = 0;
}
