// tandoro_control: writes or checks the control file data_control.abs of an installation.
//
//   tandoro_control write <file> --kind 3 --conn "Data Source=/path/data.s3db" [--kind 4 --conn "..."]... [--password
//   P] tandoro_control check <file> [--password P]
//
// Without --password the installation's control-file password is used (tandoro.ini in the
// file's folder, then TANDORO_CONTROL_PASSWORD, then the default). "check" prints the kinds
// the file holds, never the connection strings.
// Exit codes: 0 done, 2 wrong use, 1 cannot write, 3 file missing or unreadable,
// 4 wrong password, 5 damaged file.

#include "platform/localdb/controlfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace
{

// The stream is made on the first call and shared by later ones. It buffers, so text still held
// when main returns is written as the static is destroyed.
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// Hands back exit code 2, so a caller can report the problem and leave main in one return
// statement. With no problem text only the usage lines appear.
int usage(const QString &problem = {})
{
    if (!problem.isEmpty())
        err() << "tandoro_control: " << problem << "\n";
    err()
        << "usage:\n"
           "  tandoro_control write <file> --kind K --conn CONNECTION [--kind K --conn CONNECTION]... [--password P]\n"
           "  tandoro_control check <file> [--password P]\n";
    err().flush();
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Without the program name, args[0] is the command, args[1] the file, and options start at
    // index 2.
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();
    const QString command = args[0];
    const QString file = args[1];
    if (command != QLatin1String("write") && command != QLatin1String("check"))
        return usage(QStringLiteral("unknown command \"%1\"").arg(command));

    QList<ProviderRow> rows;
    QString password;
    bool havePassword = false;
    // A kind waits here until its connection arrives. The flag, not the text, tells whether one is
    // waiting, so an empty kind still counts.
    QString pendingKind;
    bool kindPending = false;
    // Each round uses up two arguments, the option and its value.
    for (int i = 2; i < args.size(); ++i) {
        const QString &a = args[i];
        // Tested before the option's name, so even an unknown option in last place is reported as
        // lacking a value.
        if (i + 1 >= args.size())
            return usage(QStringLiteral("%1 needs a value").arg(a));
        // The value is taken whatever it looks like: in "--kind --conn x" the kind becomes
        // "--conn".
        const QString value = args[++i];
        if (a == QLatin1String("--password")) {
            password = value;
            // Keeps an explicitly empty password apart from none given; only the latter leads to
            // the lookup below.
            havePassword = true;
        } else if (a == QLatin1String("--kind") && command == QLatin1String("write")) {
            if (kindPending)
                return usage(QStringLiteral("--kind %1 has no --conn").arg(pendingKind));
            pendingKind = value;
            kindPending = true;
        } else if (a == QLatin1String("--conn") && command == QLatin1String("write")) {
            if (!kindPending)
                return usage(QStringLiteral("--conn must follow a --kind"));
            // "--kind 3 --conn A --kind 4 --conn B" gives the rows {3, A} and {4, B}, in that
            // order.
            rows.append({pendingKind, value});
            kindPending = false;
        } else {
            // Also reached by "check" with --kind or --conn, since those are matched only for
            // "write".
            return usage(QStringLiteral("unknown option \"%1\"").arg(a));
        }
    }
    // Catches a kind at the very end, which no later option could expose.
    if (kindPending)
        return usage(QStringLiteral("--kind %1 has no --conn").arg(pendingKind));
    if (!havePassword)
        password = controlFilePassword(QFileInfo(file).absolutePath());

    if (command == QLatin1String("write")) {
        if (rows.isEmpty())
            return usage(QStringLiteral("write needs at least one --kind and --conn"));
        QString error;
        if (!ControlFile::write(file, password, rows, &error)) {
            err() << "tandoro_control: cannot write " << file << ": " << error << "\n";
            return 1;
        }
        out() << "wrote " << file << " with kinds";
        for (const ProviderRow &r : rows)
            out() << " " << r.provNo;
        out() << "\n";
        return 0;
    }

    const ControlFileResult result = ControlFile::read(file, password);
    // Only Ok goes on to the listing; the other cases return their own exit code.
    switch (result.status) {
    case ControlFileStatus::Ok:
        break;
    case ControlFileStatus::Missing:
    case ControlFileStatus::Unreadable:
        err() << "tandoro_control: " << result.message << "\n";
        return 3;
    case ControlFileStatus::WrongPassword:
        err() << "tandoro_control: " << result.message << "\n";
        return 4;
    case ControlFileStatus::Damaged:
        err() << "tandoro_control: " << result.message << "\n";
        return 5;
    }
    out() << "kinds:";
    for (const ProviderRow &r : result.rows)
        out() << " " << r.provNo;
    out() << "\n";
    return 0;
}
