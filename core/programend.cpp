#include "core/programend.h"

#include <QCoreApplication>

namespace
{
ProgramEnd::Handler &handler()
{
    static ProgramEnd::Handler h;
    return h;
}
} // namespace

void ProgramEnd::now()
{
    if (handler()) {
        handler()();
        return;
    }
    // Leaving the event loop ends main() without closing the main window, so no exit question.
    QCoreApplication::exit(0);
}

void ProgramEnd::setHandler(Handler h)
{
    handler() = std::move(h);
}
