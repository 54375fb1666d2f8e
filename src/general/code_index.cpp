#include "general/code_index.h"

#include "dbf/xbase.h"

namespace zep {

void CodeIndex::build(TXBase& file, int field) {
    records_.clear();
    const long long n = file.RecordCount();
    records_.reserve(static_cast<std::size_t>(n));
    for (long long r = 1; r <= n; ++r) {
        file.GotoRecord(r);
        // The first record wins, as a search from the start would find it.
        records_.emplace(file.GetFieldByNumber(field), r);
    }
    file.GotoRecord(n + 1);
}

long long CodeIndex::find(std::string_view value) const {
    auto it = records_.find(std::string(value));
    return it == records_.end() ? -1 : it->second;
}

}  // namespace zep
