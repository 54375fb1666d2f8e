#pragma once
// The description of one general table as a structure file gives it: table name, key
// parts, automatic column with its next-number statement, and the transferred columns.
// The main window holds one, overwritten by every structure read.
#include <QString>
#include <array>
#include <memory>

class TXBase;
class TOracleDataSet;

struct tipKljuc {
    QString imePolja;  // column name
    QString tipPolja;  // type, upper case
};

struct tipKolone {
    QString imePolja;  // column name as written
    bool update = false;
    QString tipPolja;  // type, upper case
    int dolzina = 0;
    int decMest = 0;
    int pozOd = 0;  // 1-based start of the column's text when columns are laid end to end
    QString mKolona;
    QString mTabela;
    // Filled only during a refresh: the code translation's table file and look-up.
    std::shared_ptr<TXBase> taDBF;
    std::shared_ptr<TOracleDataSet> quOra;
};

constexpr int kMaxKljuc = 6;
constexpr int kMaxKolone = 101;
