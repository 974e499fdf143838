/*
 * Declares the Prompt whose calls open Qt dialogs and return once the user has answered.
 */
#pragma once

#include "core/prompt.h"

// Message boxes on the active window.
class QtPrompt : public Prompt
{
public:
    void inform(const QString &text, const QString &title = {}) override;
    void warn(const QString &text, const QString &title = {}) override;
    bool askYesNo(const QString &text, const QString &title = {}) override;
    Answer askYesNoCancel(const QString &text, const QString &title = {}) override;
    // True only for the yesText button; detail is left out of the box when empty.
    bool askChoice(const QString &text, const QString &yesText, const QString &noText, const QString &detail = {},
                   const QString &title = {}) override;
    // nullopt means cancelled; secret masks the typing.
    std::optional<QString> askText(const QString &label, const QString &initial = {}, bool secret = false,
                                   const QString &title = {}) override;
};
