// Fuzz target: a table file and its memo file from arbitrary bytes are opened, read
// through, written to and reopened. Nothing may crash or read past a buffer, and a
// file that opened once must open again after the engine's own writes.
//
// Input: byte 0 holds options, bytes 1-2 the length of the table file (modulo what is
// left); the table file follows, and the rest is the memo file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dbf/xbase.h"
#include "memory_file_system.h"

namespace {

void readAll(TXBase& t) {
    for (t.GotoBOF(); !t.Eof(); t.GotoNext()) {
        t.Deleted();
        for (int i = 1; i <= t.FieldCount(); ++i) {
            std::string name = t.GetFieldName(i);
            t.GetFieldByNumber(i);
            t.GetFieldByName(name);
            t.GetFieldInt(name);
            t.GetFieldNum(name);
            t.GetFieldDat(name);
            t.GetFieldType(i);
            if (t.GetFieldTypeChar(i) == 'M') {
                try {
                    t.GetMemoData(t.GetFieldInt(name));
                } catch (const EXBaseException&) {
                }
            }
        }
    }
}

void mustReopen(zep::test::MemoryFileSystem& fs, const std::string& name) {
    TXBase again(fs);
    again.setFilename(name);
    again.Open();  // throws (and so aborts the run) if the engine broke its own file
    readAll(again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const unsigned options = data[0];
    std::size_t rest = size - 3;
    std::size_t dbfLen =
        rest == 0
            ? 0
            : ((static_cast<std::size_t>(data[1]) | (static_cast<std::size_t>(data[2]) << 8)) %
               (rest + 1));
    const char* p = reinterpret_cast<const char*>(data + 3);
    std::string dbf(p, dbfLen);
    std::string dbt(p + dbfLen, rest - dbfLen);

    zep::test::MemoryFileSystem fs;
    zep::FixedClock clock(2023, 7, 3);

    if (options & 0x80) {
        // The field-list grammar: every line of the input is a field line. A file that
        // DBFCreate reports created must open.
        std::vector<std::string> lines;
        std::string all = dbf + dbt;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= all.size(); ++i) {
            if (i == all.size() || all[i] == '\n') {
                lines.push_back(all.substr(start, i - start));
                start = i + 1;
            }
        }
        TXBase t(fs);
        t.setClock(clock);
        if (t.DBFCreate("NEW", lines)) {
            t.setFilename("NEW");
            t.Open();
            t.AppendBlank();
            for (int i = 1; i <= t.FieldCount(); ++i) t.PutFieldByNumber(i, "12.5");
            t.Close();
            mustReopen(fs, "NEW.DBF");
        }
        return 0;
    }

    fs.setContents("F.DBF", dbf);
    if (options & 1) fs.setContents("F.DBT", dbt);

    TXBase t(fs);
    t.setClock(clock);
    if (options & 2) t.setShortDateFormat("MM/DD/YYYY");
    if (options & 4) t.setShortDateFormat("YYYY-MM-DD");
    t.setFilename("F");
    try {
        t.Open();
    } catch (const EXBaseException&) {
        return 0;
    }
    readAll(t);
    if (t.FieldCount() > 0) {
        t.setSearchField(t.GetFieldName(1));
        t.Seek(dbt.substr(0, 8), true);
    }
    std::vector<std::string> list;
    t.DBFExtractStruct(list, (options & 8) != 0);
    if (options & 0x10) {
        t.DBFCopyFile("COPY", 0, (options & 0x20) != 0);
        mustReopen(fs, "COPY.DBF");
    }
    if (options & 0x40) {
        // Write through every path: a new record, every field, a memo, pack or zap.
        // The engine may refuse some (a memo field in a file without a memo file);
        // whatever it did, the file must open again afterwards.
        std::string value = dbt.substr(0, 40);
        try {
            t.AppendBlank();
            for (int i = 1; i <= t.FieldCount(); ++i) {
                std::string name = t.GetFieldName(i);
                switch (i % 5) {
                    case 0:
                        t.PutFieldByNumber(i, value);
                        break;
                    case 1:
                        t.UpdFieldNum(name, static_cast<double>(dbfLen) / 7.0);
                        break;
                    case 2:
                        t.UpdFieldDat(name, value);
                        break;
                    case 3:
                        t.UpdFieldInt(name, static_cast<long long>(rest) * 1000003);
                        break;
                    default:
                        t.PutFieldByName(name, value);
                        break;
                }
                if (t.GetFieldTypeChar(i) == 'M' && (options & 1)) t.UpdateMemoData(i, value);
            }
            t.setDeleted((options & 8) != 0);
            t.Post();
            if (options & 4) {
                t.DBFPack(0);
            } else if (options & 2) {
                t.DBFZap(0);
            }
        } catch (const EXBaseException&) {
        }
        t.Close();
        mustReopen(fs, "F.DBF");
    }
    return 0;
}
