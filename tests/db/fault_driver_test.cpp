// The fault-injecting driver fails exactly the call it is told to, with the error it is
// given, and leaves the database as a real failure at that point would.
#include "db/fault_driver.h"

#include "db_fixture.h"

namespace zep::test {
namespace {

// Each test gets two sessions on one database: the inherited session that exec and rows use, and
// faulty, whose driver can be told to fail a chosen call. Row checks therefore read through the
// session that has no faults armed.
class FaultDriver : public DbTest {
  protected:
    void SetUp() override {
        DbTest::SetUp();
        // T is created through the plain session before the wrapped driver logs on, so the table
        // exists in every test and its creation is not among the counted calls.
        exec("create table T (A NUMBER primary key)");
        faults = std::make_shared<zep::FaultInjectingDriver>(zep::makeEmbeddedDriver(root.path()));
        faulty = logon("ZAMO", "ZAMO", faults);
        // Logging on passes calls through the wrapped driver. Zeroing the counts here makes every
        // count a test reads start at the test body, so four inserts give an Execute count of
        // exactly four.
        faults->resetCounts();
    }

    // Inserts 1..n, committing after each row as the refreshes do; returns the rows whose
    // insert or commit failed.
    QStringList insertRows(int n) {
        // Execute and Commit share one try, so an Execute that throws skips that row's Commit. In
        // either case the loop goes on to the next row, and the entry reads like "2:ORA-03113:
        // ...".
        QStringList failed;
        TOracleQuery q(faulty.get());
        q.sql() << "insert into T values (:a)";
        q.DeclareVariable("a", otInteger);
        for (int i = 1; i <= n; ++i) {
            q.SetVariable("a", i);
            try {
                q.Execute();
                faulty->Commit();
            } catch (const EOracleError& e) {
                failed << QStringLiteral("%1:%2").arg(i).arg(e.message());
            }
        }
        return failed;
    }

    std::shared_ptr<zep::FaultInjectingDriver> faults;
    std::unique_ptr<TOracleSession> faulty;
};

// The nth Execute is failed for each n from 1 to 4. Emptying T, committing and zeroing the counts
// first gives every round the same start. The expected text shows code 1653 written as "ORA-01653:
// " before the given message. The Execute count of 4 shows that the failed call is counted too.
TEST_F(FaultDriver, EveryExecuteCanFailAndOnlyThatRowIsLost) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        exec("delete from T");
        session->Commit();
        faults->resetCounts();
        faults->failAt(zep::FaultInjectingDriver::Call::Execute, n, 1653,
                       "unable to extend table ZAMO.T");
        EXPECT_EQ(
            insertRows(4),
            QStringList{QStringLiteral("%1:ORA-01653: unable to extend table ZAMO.T").arg(n)});
        QStringList expected;
        for (int i = 1; i <= 4; ++i)
            if (i != n) expected << QString::number(i);
        EXPECT_EQ(rows("select A from T order by A"), expected);
        EXPECT_EQ(faults->count(zep::FaultInjectingDriver::Call::Execute), 4);
    }
}

// Row 2's insert runs but its commit fails, and the row is absent afterwards. Rows 1 and 3, each
// committed on its own, survive, and all three Commit calls are counted.
TEST_F(FaultDriver, FailedCommitLosesOnlyItsTransaction) {
    faults->failAt(zep::FaultInjectingDriver::Call::Commit, 2, 3113,
                   "end-of-file on communication channel");
    EXPECT_EQ(insertRows(3), QStringList{"2:ORA-03113: end-of-file on communication channel"});
    EXPECT_EQ(rows("select A from T order by A"), (QStringList{"1", "3"}));
    EXPECT_EQ(faults->count(zep::FaultInjectingDriver::Call::Commit), 3);
}

TEST_F(FaultDriver, FaultsFireOnceAndCanBeCleared) {
    faults->failAt(zep::FaultInjectingDriver::Call::Execute, 1, 1,
                   "unique constraint (ZAMO.X) violated");
    faults->failAt(zep::FaultInjectingDriver::Call::Execute, 3, 1,
                   "unique constraint (ZAMO.X) violated");
    // Both armed faults are removed before any Execute runs, so all three rows go in.
    faults->clearFaults();
    EXPECT_TRUE(insertRows(3).isEmpty());
    faults->resetCounts();
    faults->failAt(zep::FaultInjectingDriver::Call::Connect, 1, 1017,
                   "invalid username/password; logon denied");
    // The connect fault fires on the reconnect. The first setConnected(true) throws and leaves the
    // session disconnected. The second succeeds because the fault was used up by the first.
    faulty->setConnected(false);
    EXPECT_THROW(faulty->setConnected(true), EOracleError);
    EXPECT_FALSE(faulty->connected());
    faulty->setConnected(true);
    EXPECT_TRUE(faulty->connected());
}

}  // namespace
}  // namespace zep::test
