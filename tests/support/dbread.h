#pragma once

#include <QString>

class TestDb;

// Reading back what a window stored, for the checks of a test.

// The first column of the first row of `sql` as text; "<none>" when there is no row or it fails.
QString cell(TestDb &t, const QString &sql);
// The same read as a figure with two decimals ("0.00" for no row).
QString num(TestDb &t, const QString &sql);
