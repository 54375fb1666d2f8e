#pragma once
// The password store: database passwords kept scrambled in MONITOR.INI, in sections
// named "BAZA_" + database alias, one key per user; and the four built-in passwords
// that a script selects with the codes "1" to "4".
//
// The scramble is keyed by the database alias and the user name, so a value copied to
// another user or alias does not unscramble to the password. It is not encryption: it
// only keeps passwords from being read over someone's shoulder. A stored value is
// always 15 characters; passwords come back upper-cased, cut to 15 characters and
// without trailing blanks.
#include <QString>
#include <string>

namespace zep {
class FileSystem;
}

class TKript {
  public:
    // The store lives in the settings file at iniPath.
    TKript(zep::FileSystem& fs, std::string iniPath);

    // Scrambles / unscrambles text with a database alias and a key name (a user name).
    static QString kriptiraj(const QString& instanca, const QString& kljuc, const QString& niz);
    static QString deKriptiraj(const QString& instanca, const QString& kljuc, const QString& niz);

    // The stored password of user `upor` on database `instanca`, or empty text when none
    // is stored. A stored value that is not 15 characters long cannot be a scrambled
    // password: it reads as empty text and problem() tells what was wrong.
    QString vzemiGeslo(const QString& instanca, const QString& upor);
    // Stores a password: "*" leaves the store unchanged; an empty password writes an
    // empty value. The key is `upor`, else `uporTren`, else "*****". False when the
    // settings file could not be written.
    bool shraniGeslo(const QString& instanca, const QString& upor, const QString& uporTren,
                     const QString& geslo);

    // What was wrong with the last value vzemiGeslo read; empty when nothing was.
    const QString& problem() const { return problem_; }

    // The built-in password of code "1" to "4"; empty text for any other code.
    static QString vgrajenoGeslo(const QString& koda);

  private:
    zep::FileSystem& fs_;
    std::string iniPath_;
    QString problem_;
};
