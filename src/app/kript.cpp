#include "app/kript.h"

#include "app/ini_file.h"

namespace {

// Key material of the scramble, chosen so that a password of letters, digits, blanks
// and the usual punctuation scrambles into printable ASCII for any alias and user made
// of letters, digits and "_": the character table lies in 0x20-0x5F like the key
// characters, so their xor only flips the low bits and the 0x60 bit together, and the
// small positive offsets keep an upper-cased character below 0x60.
constexpr char16_t kZnaki[15] = {u'Q', u'7', u'K', u'@', u'2', u'X', u'M', u'9',
                                 u'#', u'R', u'B', u'5', u'T', u'&', u'4'};
constexpr int kOdmiki[15] = {3, 1, 4, 1, 5, 2, 2, 3, 5, 1, 4, 3, 2, 5, 1};

// The four built-in passwords, selected by the codes "1" to "4".
constexpr const char* kVgrajenaGesla[4] = {"KLINIK1", "LABOR22", "BOLNICA3", "SISTEM44"};

constexpr int kDolzina = 15;

// The working key: user and alias characters interleaved backwards, repeated, cut to 15
// characters and upper-cased. A key name shorter than 2 characters gives a shorter key;
// the missing characters then count as "Z", which keeps the scrambled text printable.
// An empty alias adds nothing to the mix.
QString delovniKljuc(const QString& instanca, const QString& kljuc) {
    QString mix;
    const qsizetype n = kljuc.size();
    const qsizetype m = instanca.size();
    for (qsizetype i = n; i >= 1; --i) {
        mix += kljuc[i - 1];
        if (m > 0) mix += instanca[(i % m)];
    }
    return mix.repeated(5).left(kDolzina).toUpper();
}

QString premesaj(const QString& instanca, const QString& kljuc, const QString& niz, bool naprej) {
    const QString w = delovniKljuc(instanca, kljuc);
    QString out;
    out.resize(niz.size());
    for (qsizetype i = 1; i <= niz.size(); ++i) {
        const int idx = static_cast<int>((i - 1) % kDolzina);  // positions past 15 wrap
        const unsigned wc = i <= w.size() ? w[i - 1].unicode() : unsigned(u'Z');
        const unsigned x = wc ^ kZnaki[idx];
        const int o = kOdmiki[i % kDolzina];
        const unsigned c = niz[i - 1].unicode();
        unsigned r =
            naprej ? ((c + static_cast<unsigned>(o)) ^ x) : ((c ^ x) - static_cast<unsigned>(o));
        out[i - 1] = QChar(static_cast<char16_t>(r & 0xFFFFu));
    }
    return out;
}

}  // namespace

TKript::TKript(zep::FileSystem& fs, std::string iniPath) : fs_(fs), iniPath_(std::move(iniPath)) {}

QString TKript::kriptiraj(const QString& instanca, const QString& kljuc, const QString& niz) {
    QString t = niz;
    if (!t.isEmpty()) t = t.leftJustified(kDolzina, u' ', true).toUpper();
    return premesaj(instanca, kljuc, t, true);
}

QString TKript::deKriptiraj(const QString& instanca, const QString& kljuc, const QString& niz) {
    QString r = premesaj(instanca, kljuc, niz, false);
    while (!r.isEmpty() && r.back() == u' ') r.chop(1);
    return r;
}

QString TKript::vzemiGeslo(const QString& instanca, const QString& upor) {
    problem_.clear();
    zep::IniFile ini(fs_, iniPath_);
    const QString v = ini.value(QStringLiteral("BAZA_") + instanca, upor);
    if (v.isEmpty()) return {};
    if (v.size() != kDolzina) {
        problem_ = QStringLiteral(
                       "Shranjeno geslo uporabnika %1 za bazo %2 v %3 ni veljavno "
                       "(dolgo je %4 znakov namesto 15); ne uporabim ga.")
                       .arg(upor, instanca, QString::fromStdString(iniPath_))
                       .arg(v.size());
        return {};
    }
    return deKriptiraj(instanca, upor, v);
}

bool TKript::shraniGeslo(const QString& instanca, const QString& upor, const QString& uporTren,
                         const QString& geslo) {
    if (geslo == QStringLiteral("*")) return true;
    QString vrednost = geslo;
    if (!vrednost.isEmpty()) vrednost = kriptiraj(instanca, upor.toUpper(), vrednost);
    QString kljuc = upor;
    if (kljuc.isEmpty()) kljuc = uporTren;
    if (kljuc.isEmpty()) kljuc = QStringLiteral("*****");
    zep::IniFile ini(fs_, iniPath_);
    if (!ini.setValue(QStringLiteral("BAZA_") + instanca.toUpper(), kljuc, vrednost)) return false;
    return ini.save();
}

QString TKript::vgrajenoGeslo(const QString& koda) {
    if (koda.size() != 1) return {};
    const int i = koda[0].unicode() - u'1';
    if (i < 0 || i > 3) return {};
    return QString::fromLatin1(kVgrajenaGesla[i]);
}
