#pragma once
// The code look-up of a refresh: which record of a referenced table's file holds a given
// value in its search field. Built once per run by reading the file through; a look-up
// then finds the record wherever it lies, in any order of the main file's records.
//
// (A forward scan from the cursor, as a table file's own Seek does, misses every value
// that lies before the record it last stopped on, and the refresh would then skip the
// main record as if its code did not exist.)
//
// Memory: one entry per distinct value of the referenced file, which is a code table
// and small beside the main file; the main file is still read one record at a time.
#include <string>
#include <string_view>
#include <unordered_map>

class TXBase;

namespace zep {

class CodeIndex {
  public:
    // Reads every record of the open file once: the text of field `field` (trailing
    // blanks removed, as the file gives it) maps to the number of the first record that
    // holds it. Deleted records count like the others, as a search through the file
    // would find them. Leaves the cursor past the last record. Throws what the file
    // throws for a record it cannot read.
    void build(TXBase& file, int field);
    // The record number whose field equals `value` exactly, or -1.
    long long find(std::string_view value) const;
    std::size_t size() const { return records_.size(); }

  private:
    std::unordered_map<std::string, long long> records_;
};

}  // namespace zep
