/*
 * Wraps each connection and statement of an inner driver so that connect, execute and commit first
 * pass through FaultInjectingDriver::hit; every other call is forwarded unchanged. hit counts the
 * call and throws the armed EOracleError when the count matches. The counts and armed faults live
 * in the driver and are shared by all of its connections. Wrapped connections and statements keep
 * a raw pointer back to the driver, so the driver has to outlive them.
 */
#include "db/fault_driver.h"

namespace zep {

namespace {

// Only execute is intercepted. hit runs before the inner execute, so a failing call leaves the
// inner statement unexecuted and its change unapplied.
class FaultStatement : public Statement {
  public:
    FaultStatement(FaultInjectingDriver* d, std::unique_ptr<Statement> inner)
        : d_(d), inner_(std::move(inner)) {}
    QString text() const override { return inner_->text(); }
    QStringList variableNames() const override { return inner_->variableNames(); }
    bool isQuery() const override { return inner_->isQuery(); }
    void bind(const QString& name, const QVariant& value) override { inner_->bind(name, value); }
    void bindLob(const QString& name) override { inner_->bindLob(name); }
    void clearBindings() override { inner_->clearBindings(); }
    void execute() override {
        d_->hit(FaultInjectingDriver::Call::Execute);
        inner_->execute();
    }
    bool step() override { return inner_->step(); }
    void close() override { inner_->close(); }
    int columnCount() const override { return inner_->columnCount(); }
    QString columnName(int i) const override { return inner_->columnName(i); }
    QVariant columnValue(int i) const override { return inner_->columnValue(i); }
    QString columnText(int i) const override { return inner_->columnText(i); }
    std::string_view columnUtf8(int i, std::string& scratch) const override {
        return inner_->columnUtf8(i, scratch);
    }
    QStringList assignedVariables() const override { return inner_->assignedVariables(); }
    QVariant outValue(const QString& name) const override { return inner_->outValue(name); }
    LobRef outLob(const QString& name) const override { return inner_->outLob(name); }
    qint64 rowsAffected() const override { return inner_->rowsAffected(); }
    void deleteCurrentRow() override { inner_->deleteCurrentRow(); }

  private:
    FaultInjectingDriver* d_;
    std::unique_ptr<Statement> inner_;
};

class FaultConnection : public Connection {
  public:
    FaultConnection(FaultInjectingDriver* d, std::unique_ptr<Connection> inner)
        : d_(d), inner_(std::move(inner)) {}
    QString user() const override { return inner_->user(); }
    std::unique_ptr<Statement> prepare(const QString& sql) override {
        // Each prepared statement is wrapped so that its executes are counted; the wrapper owns
        // the inner statement.
        return std::make_unique<FaultStatement>(d_, inner_->prepare(sql));
    }
    void commit() override {
        try {
            d_->hit(FaultInjectingDriver::Call::Commit);
        } catch (const EOracleError&) {
            // A commit that fails loses the transaction, as a broken connection would.
            inner_->rollback();
            throw;
        }
        // Reached only when hit returned without throwing.
        inner_->commit();
    }
    void rollback() override { inner_->rollback(); }
    void shareReads(bool on) override { inner_->shareReads(on); }
    void writeLob(const LobRef& lob, const QString& text) override { inner_->writeLob(lob, text); }

  private:
    FaultInjectingDriver* d_;
    std::unique_ptr<Connection> inner_;
};

}  // namespace

FaultInjectingDriver::FaultInjectingDriver(std::shared_ptr<Driver> inner)
    : inner_(std::move(inner)) {}

void FaultInjectingDriver::failAt(Call call, int n, int oraCode, const QString& text) {
    // Keyed on the pair, so arming the same call and number again replaces the earlier error.
    faults_[{call, n}] = {oraCode, text};
}

void FaultInjectingDriver::clearFaults() {
    faults_.clear();
}

int FaultInjectingDriver::count(Call call) const {
    auto it = counts_.find(call);
    return it == counts_.end() ? 0 : it->second;
}

void FaultInjectingDriver::resetCounts() {
    counts_.clear();
}

void FaultInjectingDriver::hit(Call call) {
    // Counting starts at 1 to match failAt's 1-based n, and the count rises even for a call that
    // fails. For example, failAt(Execute, 2, …) fires when the second execute makes n equal 2.
    const int n = ++counts_[call];
    auto it = faults_.find({call, n});
    if (it == faults_.end()) return;
    const auto [code, text] = it->second;
    // Erased before the throw, so the fault fires once even if resetCounts later lets the count
    // reach n again.
    faults_.erase(it);
    throw EOracleError(code, text);
}

std::unique_ptr<Connection> FaultInjectingDriver::connect(const QString& user,
                                                          const QString& password,
                                                          const QString& database) {
    // Counted before the inner connect, so a failing connect never reaches the inner driver and no
    // connection is opened.
    hit(Call::Connect);
    return std::make_unique<FaultConnection>(this, inner_->connect(user, password, database));
}

}  // namespace zep
