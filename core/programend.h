#pragma once

#include <functional>

// Ends the program at once, without the exit question of the main window: what a saved system or
// office setting asks for, so that the next start reads the new values. Tests replace the ending.
class ProgramEnd
{
public:
    using Handler = std::function<void()>;
    static void now();
    // nullptr restores the real ending (leave the event loop).
    static void setHandler(Handler handler);
};
