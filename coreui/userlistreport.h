#pragma once

#include "core/userstore.h"
#include "platform/report/reportform.h"

#include <QList>

#include <memory>

// The printed list of users and their rights from the user editor: one line per user with the
// staff number, name, login name and the thirty rights. The password is never printed.
std::unique_ptr<ReportForm> makeUserListReport(const QList<UserRow> &rows);
