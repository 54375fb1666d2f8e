// zep-dbf: a command-line tool to create, fill and read table files (.DBF/.DBT).
// Text on the command line and on output is UTF-8; the file holds Windows-1250.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "dbf/cp1250.h"
#include "dbf/xbase.h"

namespace {

// Printed to stderr for a wrong command line and to stdout for help.
const char* kUsage =
    "Usage:\n"
    "  zep-dbf create FILE NAME=C10 AMOUNT=N10,2 ...\n"
    "      Creates FILE (replacing it) with these fields. Each field is NAME=Tw,d: type\n"
    "      C (text), N (number), D (date), L (logical) or M (memo), width w, decimals d.\n"
    "      D is always 8 wide, L 1, M 10; N at most 18. A memo field also creates FILE's\n"
    "      .DBT memo file.\n"
    "  zep-dbf append FILE NAME=value ...\n"
    "      Appends one record. Fields not named stay blank. A C value must fit the width;\n"
    "      an N value is a plain decimal number (\"-12.5\"), written with the field's\n"
    "      decimals and right-justified; a D value is YYYYMMDD or day.month.year\n"
    "      (\"3.7.2023\"); an L value is one character; an M value is the memo text.\n"
    "  zep-dbf dump FILE\n"
    "      First line: the field names. Then one line per record: the deletion flag\n"
    "      (\" \" live, \"*\" deleted) and each field's text, all separated by TAB.\n"
    "      Trailing blanks are removed; numbers (N) have their leading blanks removed\n"
    "      too; a date (D) is shown as stored, YYYYMMDD; a memo (M) shows its text\n"
    "      with carriage return and line feed written as \\r and \\n.\n"
    "  zep-dbf struct FILE\n"
    "      The field list, one line per field: NAME=Tw,d.\n"
    "\n"
    "A FILE without an extension gets \".DBF\". Errors go to standard error and the exit\n"
    "status is 1 (2 for a wrong command line).\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "zep-dbf: %s\n", message.c_str());
    return 1;
}

// The layer's messages hold carriage returns between their parts; one line reads better.
std::string oneLine(std::string text) {
    // "a\r\nb" gives "a  b", with one space for each character replaced.
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

std::string trimLeft(std::string s) {
    // On an all-blank string find_first_not_of returns npos, and erase(0, npos) empties it, so "
    // " gives "".
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// Only ASCII letters change; Windows-1250 letters with diacritics stay as they are.
std::string upperAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

void openTable(TXBase& t, const std::string& file) {
    t.setFilename(file);
    t.Open();
}

int create(const std::string& file, const std::vector<std::string>& args) {
    if (args.empty()) return usage();
    std::vector<std::string> fields;
    // The field specs are converted to Windows-1250 before DBFCreate reads them.
    for (const std::string& a : args) fields.push_back(zep::utf8ToCp1250(a));
    TXBase t;
    if (!t.DBFCreate(file, fields)) return fail("cannot create " + TXBase::StandardDBFName(file));
    return 0;
}

// The text of a number as an N field of this width and decimals stores it, or an
// error message.
bool numberText(const std::string& value, int width, int decimals, std::string& out,
                std::string& why) {
    // Worked case, width 10 and decimals 2: "-12.5" gives sign "-", whole "12", frac "5" padded to
    // "50", out "-12.50" (6 characters, fits).
    std::string v = value;
    std::string sign;
    if (!v.empty() && (v[0] == '-' || v[0] == '+')) {
        if (v[0] == '-') sign = "-";
        v.erase(0, 1);
    }
    std::size_t point = v.find('.');
    std::string whole = v.substr(0, point);
    std::string frac = point == std::string::npos ? "" : v.substr(point + 1);
    // digits starts false when both parts are empty, so "-" or "." fails; "1.2.3" fails because
    // its frac "2.3" holds a point.
    bool digits = !whole.empty() || !frac.empty();
    for (char c : whole + frac) digits = digits && c >= '0' && c <= '9';
    if (!digits) {
        why = "is not a number";
        return false;
    }
    if (static_cast<int>(frac.size()) > decimals) {
        why = "has more than " + std::to_string(decimals) + " decimals";
        return false;
    }
    frac.resize(static_cast<std::size_t>(decimals), '0');
    if (whole.empty()) whole = "0";
    out = sign + whole + (decimals > 0 ? "." + frac : "");
    // The width counts the sign and the decimal point too.
    if (static_cast<int>(out.size()) > width) {
        why = "does not fit in " + std::to_string(width) + " characters";
        return false;
    }
    return true;
}

int append(const std::string& file, const std::vector<std::string>& args) {
    TXBase t;
    openTable(t, file);
    struct Value {
        int field;
        std::string text;  // Windows-1250
    };
    std::vector<Value> values;
    // Everything is checked before the record is appended, so a mistake on the
    // command line leaves the file as it was.
    for (const std::string& a : args) {
        std::size_t eq = a.find('=');
        if (eq == std::string::npos) return fail("expected NAME=value, got \"" + a + "\"");
        std::string name = a.substr(0, eq);
        std::string text = zep::utf8ToCp1250(a.substr(eq + 1));
        // Names are looked up in upper case; the result 0 means no such field, because field
        // numbers start at 1.
        int n = t.GetFieldNumberFromName(upperAscii(zep::utf8ToCp1250(name)));
        if (n == 0) return fail(t.Filename() + " has no field " + name);
        int width = t.GetFieldSize(n);
        std::string why;
        switch (t.GetFieldTypeChar(n)) {
            // A memo value has no width check; its text goes to UpdateMemoData after the record is
            // added.
            case 'M':
                break;
            case 'N': {
                std::string formatted;
                // An empty N value is not checked and leaves formatted empty, so the field stays
                // blank.
                if (!text.empty() &&
                    !numberText(text, width, t.GetFieldDecimals(n), formatted, why)) {
                    return fail("value of " + name + " (\"" + a.substr(eq + 1) + "\") " + why);
                }
                text = formatted;
                break;
            }
            case 'D': {
                // Eight digits such as "20230703" are stored as they are; text without any digit
                // is rejected; anything else gets a leading "\x01" so that UpdFieldDat parses it,
                // for example "3.7.2023".
                bool stored =
                    text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos;
                if (!text.empty() && !stored &&
                    text.find_first_of("0123456789") == std::string::npos) {
                    return fail("value of " + name + " (\"" + a.substr(eq + 1) +
                                "\") is not a date");
                }
                if (!text.empty() && !stored)
                    text = "\x01" + text;  // parsed as day.month.year below
                break;
            }
            default:
                // The width check counts Windows-1250 bytes, one per character.
                if (static_cast<int>(text.size()) > width) {
                    return fail("value of " + name + " is longer than " + std::to_string(width) +
                                " characters");
                }
        }
        values.push_back({n, text});
    }
    // A blank record is added, the checked values are written into it, and Post saves it.
    t.AppendBlank();
    for (const Value& v : values) {
        if (t.GetFieldTypeChar(v.field) == 'M') {
            t.UpdateMemoData(v.field, v.text);
        } else if (!v.text.empty() && v.text[0] == '\x01') {
            // The "\x01" marker is removed before UpdFieldDat parses the date.
            t.UpdFieldDat(t.GetFieldName(v.field), v.text.substr(1));
        } else {
            t.PutFieldByNumber(v.field, v.text);
        }
    }
    t.Post();
    t.Close();
    return 0;
}

std::string escapeMemo(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

int dump(const std::string& file) {
    TXBase t;
    openTable(t, file);
    std::string line;
    for (int i = 1; i <= t.FieldCount(); ++i) {
        if (i > 1) line += '\t';
        line += zep::cp1250ToUtf8(t.GetFieldName(i));
    }
    std::printf("%s\n", line.c_str());
    // Deleted records are listed too, with "*" as their flag.
    for (t.GotoBOF(); !t.Eof(); t.GotoNext()) {
        line = t.Deleted() ? "*" : " ";
        for (int i = 1; i <= t.FieldCount(); ++i) {
            std::string text = t.GetFieldByNumber(i);
            switch (t.GetFieldTypeChar(i)) {
                case 'N':
                    text = trimLeft(text);
                    break;
                case 'M': {
                    std::string block = trimLeft(text);
                    // The memo field holds a block number as text; a blank field passes 0 to
                    // GetMemoData.
                    text = escapeMemo(t.GetMemoData(block.empty() ? 0 : std::atoll(block.c_str())));
                    break;
                }
                default:
                    break;
            }
            // A TAB comes before every field, the first included, so the flag is the first column.
            line += '\t';
            line += zep::cp1250ToUtf8(text);
        }
        std::printf("%s\n", line.c_str());
    }
    t.Close();
    // Write errors can show up only at the flush; they give exit status 1.
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write the output");
}

int structure(const std::string& file) {
    TXBase t;
    openTable(t, file);
    std::vector<std::string> list;
    t.DBFExtractStruct(list, false);
    for (const std::string& l : list) std::printf("%s\n", zep::cp1250ToUtf8(l).c_str());
    t.Close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Every command needs FILE after it.
    if (args.size() < 2) return usage();
    const std::string& command = args[0];
    const std::string& file = args[1];
    std::vector<std::string> rest(args.begin() + 2, args.end());
    try {
        if (command == "create") return create(file, rest);
        if (command == "append") return append(file, rest);
        // dump and struct with extra arguments fall through to the usage text.
        if (command == "dump" && rest.empty()) return dump(file);
        if (command == "struct" && rest.empty()) return structure(file);
    } catch (const EXBaseException& e) {
        // Errors from the table layer are joined onto one line; other exceptions are printed as
        // they are.
        return fail(oneLine(e.what()));
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // An unknown command ends with the usage text and status 2.
    return usage();
}
