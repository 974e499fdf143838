#pragma once

#include "core/prompt.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers questions in order and records everything asked or shown. Installs itself for its lifetime.
class ScriptedPrompt : public Prompt
{
public:
    struct Entry {
        QString kind; // "inform", "warn", "yesno", "text"
        QString text;
    };

    ScriptedPrompt();
    ~ScriptedPrompt() override;

    // Queue answers: yes/no questions take bools, text questions take strings (nullopt = cancel).
    ScriptedPrompt &answerYes(bool yes = true);
    ScriptedPrompt &answerText(const std::optional<QString> &text);

    void inform(const QString &text, const QString &title = {}) override;
    void warn(const QString &text, const QString &title = {}) override;
    bool askYesNo(const QString &text, const QString &title = {}) override;
    std::optional<QString> askText(const QString &label, const QString &initial = {}, bool secret = false,
                                   const QString &title = {}) override;

    QList<Entry> entries;
    QStringList texts() const;     // every text, in order
    QStringList messages() const;  // inform and warn texts only
    QStringList questions() const; // yes/no and text questions only
    int unansweredYesNo = 0;       // questions asked with the queue empty (answered No)
    void clear();

private:
    QList<bool> m_yesNo;
    QList<std::optional<QString>> m_texts;
};
