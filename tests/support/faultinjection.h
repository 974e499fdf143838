#pragma once

#include <functional>

// Makes one statement of the code under test fail, for the rollback paths, against the real database.
// Armed on construction, disarmed on destruction whatever happens in between (a failed QVERIFY
// returns early and must not leave the next test with a statement set to fail).
class FaultInjection
{
public:
    explicit FaultInjection(int position); // the position-th statement from now fails (1 = the next)
    ~FaultInjection();
    FaultInjection(const FaultInjection &) = delete;
    FaultInjection &operator=(const FaultInjection &) = delete;

    // Whether the armed statement was reached and failed. Disarms; ask it after the code ran.
    bool fired();

private:
    int m_position;
    bool m_checked = false;
    bool m_fired = false;
};

// Runs `save` with its 1st, 2nd, 3rd ... statement failing until a run saves, and calls
// `check(position, saved)` after every run: with saved false the data must be as before the save,
// with saved true (the last run) as after it. The sweep fails the test when a save fails with no
// statement failing, when the save succeeded before any statement failed (no failure was tried),
// and when it still fails after `limit` positions.
//   SaveOnly:    `save` is the save alone: a statement that failed must fail it, so a run that
//                reports success with a failed statement fails the test (failure reported as success).
//   ThenDisplay: `save` is a window's button that also reads the saved document back for the
//                screen after the commit; a failing read there leaves the save done, so the sweep
//                ends at the first run that saves and its saved-side check decides.
// `from` > 1 starts at a later statement, for a read before the save that is allowed to fail open
// (say why where it is used).
// Returns false when the test has failed (the caller returns); use the macros below.
class FaultSweep
{
public:
    enum class Reach { SaveOnly, ThenDisplay };
    static bool run(const std::function<bool()> &save, const std::function<void(int position, bool saved)> &check,
                    Reach reach, const char *file, int line, int from = 1, int limit = 200);
};

#define TANDORO_SWEEP_FAULTS_REACH(save, check, reach, from)                                                           \
    do {                                                                                                               \
        if (!FaultSweep::run((save), (check), (reach), __FILE__, __LINE__, (from)))                                    \
            return;                                                                                                    \
    } while (false)
#define TANDORO_SWEEP_FAULTS(save, check) TANDORO_SWEEP_FAULTS_REACH(save, check, FaultSweep::Reach::SaveOnly, 1)
#define TANDORO_SWEEP_WINDOW_FAULTS(save, check)                                                                       \
    TANDORO_SWEEP_FAULTS_REACH(save, check, FaultSweep::Reach::ThenDisplay, 1)
#define TANDORO_SWEEP_WINDOW_FAULTS_FROM(from, save, check)                                                            \
    TANDORO_SWEEP_FAULTS_REACH(save, check, FaultSweep::Reach::ThenDisplay, from)
