/*
 * Puts each question or message in a blocking Qt dialog over whichever window is active, and turns
 * the button pressed into a plain result. A box dismissed without a choice gives the cautious
 * answer: No, Cancel or no text.
 */
#include "coreui/qtprompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace
{
QString titleOr(const QString &title)
{
    // A box without a title of its own carries the application name.
    return title.isEmpty() ? QApplication::applicationName() : title;
}
} // namespace

void QtPrompt::inform(const QString &text, const QString &title)
{
    QMessageBox::information(QApplication::activeWindow(), titleOr(title), text);
}

void QtPrompt::warn(const QString &text, const QString &title)
{
    QMessageBox::warning(QApplication::activeWindow(), titleOr(title), text);
}

bool QtPrompt::askYesNo(const QString &text, const QString &title)
{
    // No is the default button, so a stray Enter declines.
    return QMessageBox::question(QApplication::activeWindow(), titleOr(title), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

Prompt::Answer QtPrompt::askYesNoCancel(const QString &text, const QString &title)
{
    const auto b = QMessageBox::question(QApplication::activeWindow(), titleOr(title), text,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    // Whatever is neither Yes nor No, Escape included, comes back as Cancel.
    return b == QMessageBox::Yes ? Answer::Yes : b == QMessageBox::No ? Answer::No : Answer::Cancel;
}

bool QtPrompt::askChoice(const QString &text, const QString &yesText, const QString &noText, const QString &detail,
                         const QString &title)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton *yes = box.addButton(yesText, QMessageBox::YesRole);
    QPushButton *no = box.addButton(noText, QMessageBox::NoRole);
    box.setDefaultButton(no);
    // Enter, Escape and closing the box all count as noText.
    box.setEscapeButton(no);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    box.exec();
    // Compares the button itself, because the value exec() returns is opaque for custom buttons.
    return box.clickedButton() == yes;
}

std::optional<QString> QtPrompt::askText(const QString &label, const QString &initial, bool secret,
                                         const QString &title)
{
    bool ok = false;
    const QString v = QInputDialog::getText(QApplication::activeWindow(), titleOr(title), label,
                                            secret ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
    // Only ok tells a cancel, which gives nullopt, from an empty text that was accepted.
    if (!ok)
        return std::nullopt;
    return v;
}
