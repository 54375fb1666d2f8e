// Appends N records of 10 fields to a table file, then reads every field of every
// record back by name, as a preparation and a refresh do. Prints records per second
// both ways and the peak resident memory after a tenth and after all of each phase:
// the two must be the same, because only one record is ever held in memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dbf/xbase.h"

namespace {

// Returns the peak resident set of this process so far, which only ever grows; the name assumes
// kilobytes, the unit Linux reports ru_maxrss in. Equal readings after a tenth and at the end of a
// phase mean the phase's memory did not grow with the record count.
long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Wall seconds since `since`, on the steady clock so that a change of the system clock during a
// phase does not distort the rate.
double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    // A first argument that is not a number gives 0 records, so nothing is written or read and the
    // exit status is still 0.
    long long records = argc > 1 ? std::atoll(argv[1]) : 1000000;
    std::filesystem::path dir = argc > 2 ? std::filesystem::path(argv[2])
                                         : std::filesystem::temp_directory_path() / "zep-bench-dbf";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "BENCH.DBF").string();

    TXBase t;
    if (!t.DBFCreate(file, {"SIFRA000=N10", "NAZIV=C40", "OPIS=C60", "DATUM=D", "CENA=N12,2",
                            "KOLICINA=N8", "AKTIVEN=L", "SKUPINA=C10", "KODA=C15", "POPRAVI=C1"})) {
        std::fprintf(stderr, "cannot create %s\n", file.c_str());
        return 1;
    }
    std::printf("table file: %s, %lld records of 10 fields\n", file.c_str(), records);

    t.setFilename(file);
    t.Open();
    long tenthKb = 0;
    auto start = std::chrono::steady_clock::now();
    // Each pass appends one blank record, fills all ten fields and posts it before the next is
    // appended.
    for (long long i = 1; i <= records; ++i) {
        t.AppendBlank();
        t.UpdFieldInt("SIFRA000", i);
        t.PutFieldByName("NAZIV", "Naziv \xE8\x9A\x9E " + std::to_string(i));
        t.PutFieldByName("OPIS",
                         "Opis zapisa, ki ga prena\x9A"
                         "amo med namestitvami");
        t.UpdFieldDat("DATUM", "03.07.2023 12:34:56");
        // CENA gets quarters, at most two decimals, which fit N12,2 exactly: record 7 stores 1.75.
        t.UpdFieldNum("CENA", static_cast<double>(i) / 4.0);
        t.UpdFieldInt("KOLICINA", i % 1000);
        t.PutFieldByName("AKTIVEN", i % 2 ? "T" : "F");
        t.PutFieldByName("SKUPINA", "SK" + std::to_string(i % 50));
        t.PutFieldByName("KODA", "K" + std::to_string(i * 7));
        t.PutFieldByName("POPRAVI", "*");
        t.Post();
        // With the default 1,000,000 records the first reading is taken after record 100,000; with
        // fewer than 10 records records/10 is 0, no i matches and tenthKb stays 0.
        if (i == records / 10) tenthKb = peakKb();
    }
    t.Close();
    double writeSeconds = seconds(start);
    long writeKb = peakKb();
    // Measured after Close, when the table file has been closed by the writer.
    auto bytes = std::filesystem::file_size(file);
    std::printf(
        "append: %.2f s, %.0f records/s, file %.1f MB, peak memory %ld KB after a tenth, %ld KB at "
        "the end\n",
        writeSeconds, static_cast<double>(records) / writeSeconds, static_cast<double>(bytes) / 1e6,
        tenthKb, writeKb);

    t.Open();
    long long checksum = 0, seen = 0;
    start = std::chrono::steady_clock::now();
    for (t.GotoBOF(); !t.Eof(); t.GotoNext()) {
        ++seen;
        checksum += t.GetFieldInt("SIFRA000");
        checksum += static_cast<long long>(t.GetFieldStr("NAZIV").size());
        checksum += static_cast<long long>(t.GetFieldStr("OPIS").size());
        checksum += static_cast<long long>(t.GetFieldDat("DATUM").size());
        // Multiplying by 4 undoes the quarter written above: 1.75 gives back 7.
        checksum += static_cast<long long>(t.GetFieldNum("CENA") * 4.0);
        checksum += t.GetFieldInt("KOLICINA");
        checksum += t.GetFieldStr("AKTIVEN") == "T";
        checksum += static_cast<long long>(t.GetFieldStr("SKUPINA").size());
        checksum += static_cast<long long>(t.GetFieldStr("KODA").size());
        checksum += static_cast<long long>(t.GetFieldStr("POPRAVI").size());
        // The same tenth point as in the append loop, counted by records read.
        if (seen == records / 10) tenthKb = peakKb();
    }
    double readSeconds = seconds(start);
    t.Close();
    std::printf(
        "read by name: %.2f s, %.0f records/s, peak memory %ld KB after a tenth, %ld KB at the "
        "end\n",
        readSeconds, static_cast<double>(seen) / readSeconds, tenthKb, peakKb());
    std::printf("records read %lld (checksum %lld)\n", seen, checksum);
    std::filesystem::remove(file);
    // The directory is removed only when the program chose it; a directory given on the command
    // line is left.
    if (argc <= 2) std::filesystem::remove(dir);
    // Exit status 1 when the number of records read back differs from the number appended.
    return seen == records ? 0 : 1;
}
