#pragma once

#include <QString>

class QWidget;

// On SQLite a till's save waits behind another workstation that holds the write lock (a data
// reduction, a long save at the back office). While it waits, a small note over the active window
// says so and the cursor shows the wait; both go when the save has the lock or gave up.
namespace LockWaitNotice
{

// Installs the note for every transaction of the program's GUI thread.
void install();
void uninstall();

// The note's text in the user's language.
QString text();

// The note while it is shown (tests); null otherwise.
QWidget *shown();

} // namespace LockWaitNotice
