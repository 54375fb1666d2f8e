#pragma once
// The two routines through which the transfers open and create table files. Both
// report a failure to the person (a message box) and by their result; neither throws.
#include <QString>
#include <vector>

#include "app/person.h"
#include "dbf/xbase.h"

// Closes taDBF, names it currSaveDir + "\" + tableName (two backslashes in a row when
// the directory ends in one are harmless) and opens it. Shows "NE MOREM ODPRETI tabele: "
// + tableName and returns false when it cannot be opened. A non-empty searchField becomes
// the table's SearchField; when the table has no such field, shows "NE MOREM KREIRATI
// indeksa: " + tableName + " (" + searchField + ")" and returns false.
bool odpriDBF(zep::Person& person, const QString& currSaveDir, TXBase& taDBF,
              const QString& tableName, const QString& searchField);

// Creates the table file `path` (".DBF" added when the name has no extension) with the
// first `count` fields, each "polje=tip dolzina" (decimals are not passed, so every
// field gets the default decimals of its type). taDBF is closed, set back to default
// settings and afterwards names the new, closed file. On failure shows "Neuspešno
// kreiranje tabele:" + path and returns false.
bool kreirajTabelo(zep::Person& person, TXBase& taDBF, const QString& path,
                   const std::vector<tipDBFStruktura>& fields, int count);
