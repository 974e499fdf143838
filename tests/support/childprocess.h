#pragma once

#include <QProcessEnvironment>

class Connection;
class TestDb;

// Tests that run copies of their own program at once (the number races, the tills, the crash
// test) hand each copy the test database through its environment.

// The environment of such a copy: this program's, with the database of `t`.
QProcessEnvironment childEnvironment(const TestDb &t);
// In the copy: opens the database the parent handed over; false, told on stderr as
// "<who>: cannot open the database: <why>", when it cannot.
bool openParentDatabase(Connection &c, const char *who);
