#pragma once
// A driver that wraps another and fails chosen calls, so that a test can walk a transfer
// through every failure point (fail the 1st execute, the 2nd, ...; fail a commit) and
// check afterwards that committed rows stayed and the counters, result file and log tell
// the truth.
//
// Calls are counted across all connections of the wrapper from its creation (or the last
// resetCounts). A failing execute raises the chosen error before the statement runs, so
// its change is not applied; a failing commit rolls the transaction back before it
// raises, as a lost connection would, so the uncommitted changes are gone.
#include <map>
#include <memory>
#include <utility>

#include "db/driver.h"

namespace zep {

class FaultInjectingDriver : public Driver {
  public:
    enum class Call { Connect, Execute, Commit };

    explicit FaultInjectingDriver(std::shared_ptr<Driver> inner);

    // Makes the n-th call (1-based) of the kind fail with "ORA-" + code + ": " + text.
    // Several failures may be armed at once; each fires once.
    void failAt(Call call, int n, int oraCode, const QString& text);
    // Disarms every failure; the counts go on.
    void clearFaults();
    // Number of calls of the kind made so far (failed ones included).
    int count(Call call) const;
    void resetCounts();

    std::unique_ptr<Connection> connect(const QString& user, const QString& password,
                                        const QString& database) override;

    // Used by the wrapped connections and statements: counts the call and raises the
    // armed error when this call is the chosen one.
    void hit(Call call);

  private:
    std::shared_ptr<Driver> inner_;
    std::map<Call, int> counts_;
    std::map<std::pair<Call, int>, std::pair<int, QString>> faults_;
};

}  // namespace zep
