#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Every modal question and message of the programs goes through here, so tests can answer them
// and rules can ask without knowing about windows.
class Prompt
{
public:
    virtual ~Prompt() = default;
    virtual void inform(const QString &text, const QString &title = {}) = 0;
    virtual void warn(const QString &text, const QString &title = {}) = 0;
    virtual bool askYesNo(const QString &text, const QString &title = {}) = 0;
    enum class Answer { Yes, No, Cancel };
    // Yes, No or Cancel; a prompt without a Cancel answers as its askYesNo does.
    virtual Answer askYesNoCancel(const QString &text, const QString &title = {})
    {
        return askYesNo(text, title) ? Answer::Yes : Answer::No;
    }
    // A yes/no question whose buttons say what each answer does; No is the default and Esc
    // answers No. `detail` (may be empty) stands under the question. A prompt without such
    // buttons answers as its askYesNo does.
    virtual bool askChoice(const QString &text, const QString &yesText, const QString &noText,
                           const QString &detail = {}, const QString &title = {})
    {
        return askYesNo(text, title);
    }
    // nullopt when the user cancels.
    virtual std::optional<QString> askText(const QString &label, const QString &initial = {}, bool secret = false,
                                           const QString &title = {}) = 0;

    // The installed prompt, else the program's own (message boxes in a program with windows, see
    // coreui/qtprompt.h), else one that only logs and answers No.
    static Prompt &current();
    // Tests install a scripted prompt; nullptr restores the program's own.
    static void install(Prompt *prompt);
    // What a program asks through when nothing is installed; set as the program starts.
    static void setProgramDefault(Prompt *prompt);
};
