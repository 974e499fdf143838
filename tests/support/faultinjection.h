#pragma once

#include <functional>

// Makes one statement of the code under test fail, for the rollback paths, against the real database.
// Armed on construction, disarmed on destruction whatever happens in between (a failed QVERIFY
// returns early and must not leave the next test with a statement set to fail).
class FaultInjection {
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

// Runs `save` with its 1st, 2nd, 3rd ... statement failing until a run reaches no armed statement,
// and calls `check(position, saved)` after every run: with saved false the data must be as before
// the save, with saved true (the last run, nothing failed) as after it. The sweep fails the test
// when a failed statement is reported as saved, when a save fails with no statement failing, when
// no statement failed at all, and when the save still fails after `limit` positions.
// Returns false when the test has failed (the caller returns); use TANDORO_SWEEP_FAULTS.
class FaultSweep {
public:
    static bool run(const std::function<bool()> &save, const std::function<void(int position, bool saved)> &check,
                    const char *file, int line, int limit = 200);
};

#define TANDORO_SWEEP_FAULTS(save, check)                                                          \
    do {                                                                                           \
        if (!FaultSweep::run((save), (check), __FILE__, __LINE__))                                 \
            return;                                                                                \
    } while (false)
