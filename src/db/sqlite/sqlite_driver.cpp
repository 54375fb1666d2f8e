/*
 * Serves Oracle-dialect SQL from SQLite files. SqliteDriver::connect checks the logon against a
 * catalogue database, opens the user's schema file as "main", attaches other schema files, builds
 * temporary dictionary views, and wraps a shared Core in a SqliteConnection. Core owns the sqlite3
 * handle and every per-connection cache (table shapes, triggers, translations, prepared helper
 * statements, CURRVAL values); as Catalog and FunctionHost it is what translation and the
 * registered SQL functions call back into. Each SqliteStatement translates its text through Core,
 * prepares the result, binds values by name and runs it as a query, DML, PL/SQL block, DDL or
 * transaction control. It prepares again when Core's generation or a target database's schema
 * cookie has moved, and Core::error turns every SQLite failure into an EOracleError.
 */
#include "db/sqlite/sqlite_driver.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>

#include "db/oracle_values.h"
#include "db/sqlite/admin.h"
#include "db/sqlite/codegen.h"
#include "db/sqlite/functions.h"
#include "db/sqlite/parser.h"
#include "db/sqlite/store.h"

namespace zep {

namespace sqlite {
namespace {

// Every error the driver raises itself leaves through here as an EOracleError with an Oracle error
// number; [[noreturn]] lets callers use it on paths that would otherwise need a return value.
[[noreturn]] void fail(int code, const QString& text) {
    throw EOracleError(code, text);
}

// SQLite hands out a null pointer for a NULL column, and that becomes a null QString rather than
// an empty one, so callers can still tell the two apart.
QString utf8(const unsigned char* p) {
    return p ? QString::fromUtf8(reinterpret_cast<const char*>(p)) : QString();
}

// SQLite allows ten attached databases; the logged-on user's schema is "main".
constexpr int kMaxAttached = 10;

// A column value as the driver hands it out (see driver.h).
QVariant columnValue(sqlite3_stmt* st, int i) {
    // Maps the storage class of the current row's column to a QVariant: INTEGER to qlonglong, REAL
    // to double, TEXT decoded with its byte count so an inner NUL survives, BLOB to a date or raw
    // bytes, and NULL to an invalid QVariant.
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st, i));
        case SQLITE_TEXT: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(st, i)));
        }
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_column_blob(st, i));
            const int n = sqlite3_column_bytes(st, i);
            // Dates are written as blobs by encodeDate in bindValue, and only blobs that
            // isEncodedDate accepts come back as QDateTime; every other blob stays a QByteArray.
            if (isEncodedDate(p, n)) return QVariant(decodeDate(p, n));
            return QVariant(QByteArray(p, n));
        }
        default:
            return QVariant();
    }
}

// Room for a text parameter's UTF-8, kept while the statement binds it; it only grows, and
// what is written into it is not cleared first.
class TextRoom {
  public:
    // Reallocates only when n exceeds the current capacity, so the buffer never shrinks. On growth
    // the old bytes are discarded and the new ones are uninitialised, so a caller must write every
    // byte it later reads. A pointer taken earlier is invalid after a growing call.
    char* reserve(std::size_t n) {
        if (n > capacity_) {
            data_ = std::make_unique_for_overwrite<char[]>(n);
            capacity_ = n;
        }
        return data_.get();
    }

  private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
};

// Text as UTF-8 into room, followed by a NUL. Gives the text's bytes and whether the text
// holds no NUL character of its own (SQLite may then take it as terminated).
std::pair<std::string_view, bool> utf8Into(const QString& s, TextRoom& room) {
    // Three bytes at most per UTF-16 unit outside surrogates; written through a pointer.
    char* const begin = room.reserve(static_cast<std::size_t>(s.size()) * 3 + 1);
    // The fast path encodes BMP text by hand. A unit below 0x80 gives one byte, below 0x800 two,
    // and any other non-surrogate three. Example: U+00E9 gives 0xC3 0xA9 and U+20AC gives 0xE2
    // 0x82 0xAC, which fits the s.size() * 3 + 1 reserved above.
    char* p = begin;
    // Set when the text holds U+0000, which is written as a plain zero byte; the caller must then
    // pass the byte length instead of -1, or SQLite would stop reading at that byte.
    bool nul = false;
    for (const QChar ch : s) {
        const char16_t c = ch.unicode();
        if (c < 0x80) {
            nul |= c == 0;
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            // Pairs and strays as Qt encodes them.
            const QByteArray b = s.toUtf8();
            // At the first surrogate the hand encoding is dropped and Qt's own conversion, with
            // its terminating NUL, is copied over whatever was written so far; room is reserved
            // again for Qt's byte count before the copy.
            char* const all = room.reserve(static_cast<std::size_t>(b.size()) + 1);
            std::memcpy(all, b.constData(), static_cast<std::size_t>(b.size()) + 1);
            return {std::string_view(all, static_cast<std::size_t>(b.size())),
                    !s.contains(QChar(0))};
        } else {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    *p = '\0';
    // The view leaves out the NUL written just before it and points into room, so it stays valid
    // only until room next grows or is rewritten.
    return {std::string_view(begin, static_cast<std::size_t>(p - begin)), !nul};
}

// A column as text in UTF-8 (valueText of columnValue, without building the value): text
// as SQLite holds it, numbers and dates written into scratch.
std::string_view columnUtf8(sqlite3_stmt* st, int i, std::string& scratch) {
    // Numbers and dates are written into scratch's room, which is made once and kept:
    // the view covers what was written.
    auto room = [&scratch] {
        // scratch is grown to kNumberChars and never shrunk here, so repeated calls reuse its
        // storage. numberChars and encodedDateChars write into it and return the number of bytes
        // written, and written() turns that count into the view.
        if (scratch.size() < static_cast<std::size_t>(kNumberChars))
            scratch.resize(static_cast<std::size_t>(kNumberChars));
        return scratch.data();
    };
    auto written = [&scratch](int n) {
        return std::string_view(scratch.data(), static_cast<std::size_t>(n));
    };
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER:
            return written(numberChars(static_cast<qint64>(sqlite3_column_int64(st, i)), room()));
        case SQLITE_FLOAT:
            return written(numberChars(sqlite3_column_double(st, i), true, room()));
        case SQLITE_TEXT: {
            // Read as bytes: SQLite then hands out the row's own bytes instead of copying
            // them to add the terminating zero that sqlite3_column_text promises.
            const char* p = static_cast<const char*>(sqlite3_column_blob(st, i));
            // The view points into SQLite's own row storage and is valid until the statement
            // steps, resets or converts this column again.
            return std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(st, i)));
        }
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_column_blob(st, i));
            const int n = sqlite3_column_bytes(st, i);
            if (isEncodedDate(p, n)) return written(encodedDateChars(p, n, room()));
            // A non-date blob is shown as lowercase hex, e.g. bytes 0x0A 0xFF give "0aff". This
            // replaces scratch and may leave it shorter than kNumberChars; the next number then
            // resizes it again through room().
            scratch = QByteArray(p, n).toHex().toStdString();
            return scratch;
        }
        default:
            // NULL gives an empty view; columnText turns that into a null QString.
            return {};
    }
}

// Binds a value. With keep, text is encoded into it and bound without SQLite copying it
// again; keep must then stay as it is until the parameter is bound anew.
void bindValue(sqlite3_stmt* st, int idx, const QVariant& v, TextRoom* keep = nullptr) {
    // A null text holds empty text, which binds NULL below.
    const int type = v.typeId();
    // Any invalid or null variant other than a string binds SQL NULL at once. Strings are judged
    // below by emptiness instead, so every kind of empty text also becomes NULL.
    if (type != QMetaType::QString && (!v.isValid() || v.isNull())) {
        sqlite3_bind_null(st, idx);
        return;
    }
    switch (type) {
        case QMetaType::QString: {
            // Reads the held QString by reference through constData; the type was already checked,
            // so the cast matches.
            const QString& s = *static_cast<const QString*>(v.constData());
            if (s.isEmpty()) {
                sqlite3_bind_null(st, idx);  // Oracle has no empty text
                return;
            }
            // The UTF-8 lands in keep's buffer and is bound with SQLITE_STATIC, so SQLite reads
            // that buffer directly on every step. Nothing may grow or overwrite keep before this
            // parameter is bound again.
            if (keep) {
                // Text without an inner NUL is bound as terminated: SQLite then hands it
                // to functions without copying it to terminate it.
                const auto [text, terminated] = utf8Into(s, *keep);
                sqlite3_bind_text(st, idx, text.data(),
                                  terminated ? -1 : static_cast<int>(text.size()), SQLITE_STATIC);
                return;
            }
            const QByteArray b = s.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy b before the local QByteArray is destroyed at the
            // end of this block.
            sqlite3_bind_text(st, idx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            return;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            // All integer kinds bind as 64-bit integers, and bool binds as 0 or 1.
            sqlite3_bind_int64(st, idx, v.toLongLong());
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(st, idx, v.toDouble());
            return;
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
            // A QDate becomes midnight of that day, so both date kinds share encodeDate's blob
            // form, which columnValue and columnUtf8 recognise on the way back. An invalid date
            // binds NULL.
            const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0))
                                                                : v.toDateTime();
            if (!dt.isValid()) {
                sqlite3_bind_null(st, idx);
                return;
            }
            const QByteArray b = encodeDate(dt);
            sqlite3_bind_blob(st, idx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            return;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            sqlite3_bind_blob(st, idx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            return;
        }
        // Any other type binds its string form as text, and a value whose string form is empty
        // binds NULL, as for QString.
        default: {
            const QByteArray b = v.toString().toUtf8();
            if (b.isEmpty()) {
                sqlite3_bind_null(st, idx);
                return;
            }
            sqlite3_bind_text(st, idx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        }
    }
}

// Hashes the keys of binds_ with nameHash.
struct NameHash {
    size_t operator()(const QString& s) const noexcept { return nameHash(s); }
};

// The schema order for attaching: the installation's own schemas first.
int schemaRank(const QString& s) {
    // The three listed names rank 0, 1 and 2 and every other name ranks 3. connect sorts by rank
    // and then by name, so when there are more schemas than kMaxAttached the listed ones are
    // attached first.
    if (s == QLatin1String("OLVA_UTIL")) return 0;
    if (s == QLatin1String("ZAMO")) return 1;
    if (s == QLatin1String("ZEZEZE")) return 2;
    return 3;
}

class Core;

// ---------------------------------------------------------------------------- Core

// The state of one logged-on connection. Statements hold it by shared pointer, so a
// statement that outlives its Connection fails cleanly (ORA-03114) instead of crashing.
class Core : public Catalog, public FunctionHost, public std::enable_shared_from_this<Core> {
  public:
    // Owned by Core and closed only in its destructor, not in close(), so a statement that still
    // holds Core after its Connection is gone never touches a freed handle.
    sqlite3* db = nullptr;
    QString userName;
    QString aliasDir;
    QStringList attached;  // schema names attached under their own name
    // Incremented by schemaChanged. A statement keeps the value it was prepared under and prepares
    // again in run when the two differ.
    quint64 generation = 1;
    // Set by close(); from then on ensureOpen fails with ORA-03114.
    bool closed = false;
    // Indexes both transaction_ and the texts array in transaction(), so the order of the
    // enumerators must match that array.
    enum Transaction { Begin, Commit, Rollback };

    // The cached statements are finalized before the handle is closed, since the cache holds their
    // only pointers.
    ~Core() override {
        finalizeHelpers();
        if (db) sqlite3_close_v2(db);
    }

    // Rolls back any open transaction and ignores any error, so closing never throws; then it
    // finalizes the helpers. The handle stays open until the last shared owner destroys Core. A
    // second call does nothing.
    void close() {
        if (closed) return;
        try {
            rollback();
        } catch (...) {
        }
        finalizeHelpers();
        closed = true;
    }
    void ensureOpen() const {
        if (closed) fail(3114, QStringLiteral("not connected to ORACLE"));
    }

    // ------------------------------------------------------------ Catalog

    QString user() const override { return userName; }
    // Maps an Oracle schema to a SQLite database name: empty text or the user's own schema gives
    // "main", an attached schema gives its own name, and anything else gives empty text, which
    // schemaDb turns into ORA-01918.
    QString dbFor(const QString& schema) const override {
        if (schema.isEmpty() || schema == userName) return QStringLiteral("main");
        if (attached.contains(schema)) return schema;
        return QString();
    }
    // The reverse of dbFor: "main" is the logged-on user, and an attached database is named after
    // its schema.
    QString ownerOf(const QString& db) const override {
        return db == QLatin1String("main") ? userName : db;
    }

    // Cached by "db.name". A missing table is cached too, as an entry with no columns, so repeated
    // misses do not query again; both the miss and the cached miss return nullptr.
    const TableInfo* table(const QString& db, const QString& name) override {
        const QString key = db + u'.' + name;
        auto it = tables_.find(key);
        if (it != tables_.end()) return it->second.columns.empty() ? nullptr : &it->second;
        TableInfo t;
        t.db = db;
        t.owner = ownerOf(db);
        t.name = name;
        {
            Helper h(
                this,
                QStringLiteral(
                    "SELECT name, type, \"notnull\" FROM pragma_table_info(?1, ?2) ORDER BY cid"));
            h.bind(1, name);
            h.bind(2, db);
            while (h.row()) {
                t.columns.push_back(columnFromDeclared(utf8(sqlite3_column_text(h.st, 0)),
                                                       utf8(sqlite3_column_text(h.st, 1)),
                                                       sqlite3_column_int(h.st, 2) != 0));
            }
        }
        // Defaults are kept as their original text in the database's ZEP$DEFAULTS table. A row
        // naming a column the table no longer has is skipped, because indexOf gives -1 for it.
        if (!t.columns.empty()) {
            Helper h(this, QStringLiteral("SELECT COLUMN_NAME, DEFAULT_TEXT FROM "
                                          "\"%1\".\"ZEP$DEFAULTS\" WHERE TABLE_NAME = ?1")
                               .arg(db));
            h.bind(1, name);
            while (h.row()) {
                const int idx = t.indexOf(utf8(sqlite3_column_text(h.st, 0)));
                if (idx >= 0)
                    t.columns[static_cast<size_t>(idx)].defaultText =
                        utf8(sqlite3_column_text(h.st, 1));
            }
        }
        // The returned pointer points into tables_ and stays valid until tables_ is cleared by
        // schemaChanged or alterTableAdd; a caller must not keep it past either.
        auto& slot = tables_[key] = t;
        return slot.columns.empty() ? nullptr : &slot;
    }

    // Reads a table's enabled triggers in creation order (rowid) and parses each stored CREATE
    // TRIGGER text again; a text that parses without a createTrigger part is left out. The result
    // is cached by "db.table", an empty one included, until schemaChanged.
    std::vector<TriggerInfo> enabledTriggers(const QString& db, const QString& tableName) override {
        const QString key = db + u'.' + tableName;
        auto it = triggers_.find(key);
        if (it != triggers_.end()) return it->second;
        std::vector<TriggerInfo> out;
        Helper h(this, QStringLiteral("SELECT OWNER, TRIGGER_NAME, BODY FROM "
                                      "\"%1\".\"ZEP$TRIGGERS\" WHERE TABLE_NAME = ?1"
                                      " AND STATUS = 'ENABLED' ORDER BY rowid")
                           .arg(db));
        h.bind(1, tableName);
        while (h.row()) {
            TriggerInfo t;
            t.owner = utf8(sqlite3_column_text(h.st, 0));
            t.name = utf8(sqlite3_column_text(h.st, 1));
            const sql::Statement st = sql::parseStatement(utf8(sqlite3_column_text(h.st, 2)));
            t.def = st.createTrigger;
            if (t.def) out.push_back(t);
        }
        triggers_[key] = out;
        return out;
    }

    // ------------------------------------------------------------ FunctionHost

    QString stampUser() override { return stampUser_.isEmpty() ? userName : stampUser_; }
    // Set by the INITPARAM call. An empty value makes stampUser fall back to the user name again.
    void setStampUser(const QString& u) { stampUser_ = u; }

    qint64 getSequence(const QString& db, const QString& tableName) override {
        // One counter per table name; it never hands out a number the table already holds
        // in its numbering column, so rows copied in from elsewhere cannot collide.
        qint64 next = 1;
        {
            Helper h(
                this,
                QStringLiteral(
                    "SELECT NEXT_VALUE FROM \"%1\".\"ZEP$TABLE_SEQUENCES\" WHERE TABLE_NAME = ?1")
                    .arg(db));
            h.bind(1, tableName);
            // Without a row in ZEP$TABLE_SEQUENCES the counter starts at 1.
            if (h.row()) next = sqlite3_column_int64(h.st, 0);
        }
        // The counter is raised past the largest value in each numbering column. Example: stored
        // NEXT_VALUE 5 while a copied-in row holds 12 gives next = 13.
        for (const QString& col : numberingColumns(db, tableName)) {
            Helper h(this, QStringLiteral("SELECT max(%1) FROM \"%2\".%3")
                               .arg(quoteIdent(col), db, quoteIdent(tableName)));
            if (h.row() && sqlite3_column_type(h.st, 0) != SQLITE_NULL) {
                // max() is read as a double, so a column of non-integer numbers still gives a
                // value; the fraction is dropped, e.g. 12.7 gives top 12 and next 13.
                const qint64 top = static_cast<qint64>(sqlite3_column_double(h.st, 0));
                next = std::max(next, top + 1);
            }
        }
        // Keeps the number at 1 or above even when the stored counter is zero or negative.
        next = std::max<qint64>(next, 1);
        // Stores next + 1, so the number handed out now is used up. Example: next 13 is returned
        // and 14 stored, and the next call starts there unless a column maximum lifts it.
        Helper up(this,
                  QStringLiteral(
                      "INSERT INTO \"%1\".\"ZEP$TABLE_SEQUENCES\" (TABLE_NAME, NEXT_VALUE) VALUES "
                      "(?1, ?2)"
                      " ON CONFLICT (TABLE_NAME) DO UPDATE SET NEXT_VALUE = excluded.NEXT_VALUE")
                      .arg(db));
        up.bind(1, tableName);
        sqlite3_bind_int64(up.st, 2, next + 1);
        up.run();
        return next;
    }

    // Hands out the stored NEXT_VALUE and stores value + INCREMENT_BY. A NULL MIN_VALUE or
    // MAX_VALUE means no bound on that side. When the value has passed the bound in the
    // increment's direction, a cycling sequence restarts at MIN_VALUE (or at MAX_VALUE for a
    // negative increment); any other sequence fails with ORA-08004 and nothing is stored.
    qint64 nextval(const QString& db, const QString& sequence) override {
        Helper h(this, QStringLiteral("SELECT NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, "
                                      "CYCLE_FLAG FROM \"%1\".\"ZEP$SEQUENCES\""
                                      " WHERE SEQUENCE_NAME = ?1")
                           .arg(db));
        h.bind(1, sequence);
        if (!h.row()) fail(2289, QStringLiteral("sequence does not exist"));
        const qint64 value = sqlite3_column_int64(h.st, 0);
        const qint64 inc = sqlite3_column_int64(h.st, 1);
        const bool hasMin = sqlite3_column_type(h.st, 2) != SQLITE_NULL;
        const bool hasMax = sqlite3_column_type(h.st, 3) != SQLITE_NULL;
        const qint64 minV = sqlite3_column_int64(h.st, 2);
        const qint64 maxV = sqlite3_column_int64(h.st, 3);
        const bool cycle = utf8(sqlite3_column_text(h.st, 4)) == QLatin1String("Y");
        // Resets the reader before the UPDATE below writes the same row, so the read does not stay
        // open during the write.
        h.done();
        qint64 handed = value;
        // Example: INCREMENT_BY 1, MIN_VALUE 1, MAX_VALUE 3, CYCLE_FLAG 'Y' and stored 4: 4 > 3,
        // so 1 is handed out and 2 stored. With 'N' the call fails instead.
        if ((inc > 0 && hasMax && value > maxV) || (inc < 0 && hasMin && value < minV)) {
            if (!cycle)
                fail(8004, QStringLiteral("sequence %1.NEXTVAL %2 and cannot be instantiated")
                               .arg(sequence, inc > 0 ? QStringLiteral("exceeds MAXVALUE")
                                                      : QStringLiteral("goes below MINVALUE")));
            handed = inc > 0 ? minV : maxV;
        }
        Helper up(
            this,
            QStringLiteral(
                "UPDATE \"%1\".\"ZEP$SEQUENCES\" SET NEXT_VALUE = ?2 WHERE SEQUENCE_NAME = ?1")
                .arg(db));
        up.bind(1, sequence);
        sqlite3_bind_int64(up.st, 2, handed + inc);
        up.run();
        // CURRVAL is kept per "db.sequence" in this Core only, and only nextval writes it, so
        // currval fails with ORA-08002 until NEXTVAL has run once in this session.
        currval_[db + u'.' + sequence] = handed;
        return handed;
    }

    qint64 currval(const QString& db, const QString& sequence) override {
        auto it = currval_.find(db + u'.' + sequence);
        if (it == currval_.end())
            fail(8002, QStringLiteral("sequence %1.CURRVAL is not yet defined in this session")
                           .arg(sequence));
        return it->second;
    }

    // ------------------------------------------------------------ transactions

    bool inTransaction() const { return sqlite3_get_autocommit(db) == 0; }
    // BEGIN, COMMIT and ROLLBACK run once per row of a refresh: prepared once.
    void begin() {
        // A held read snapshot is committed first, so a write transaction never starts inside it.
        // No BEGIN is issued when a transaction is already open.
        endHeldRead();
        if (inTransaction()) return;
        Helper h(this, transaction(Begin));
        h.run();
    }
    void commit() { endTransaction(Commit); }
    void rollback() { endTransaction(Rollback); }
    // The flags are cleared even when no transaction is open, so neither a held read nor a
    // converted read is still flagged after a COMMIT or ROLLBACK.
    void endTransaction(Transaction how) {
        heldRead_ = false;
        convertedRead_ = false;
        if (!inTransaction()) return;
        Helper h(this, transaction(how));
        h.run();
    }

    // While reads are shared (a refresh's loop of look-ups), queries that only read share
    // one read snapshot until the connection writes, commits or rolls back: starting and
    // ending a read of the files for every look-up costs more than the look-up. The
    // snapshot is given up as soon as a connection of this program commits a change, and
    // after a tenth of a second, so a query sees what others committed as good as at
    // once, and a long run of reads never keeps other programs' changes from reaching the
    // database file. Outside such a run every query has its own read, so an idle
    // connection never holds one.
    void shareReads(bool on) {
        // Turning sharing off commits a held snapshot at once, so the connection goes back to one
        // read per query.
        shareReads_ = on;
        if (!on) endHeldRead();
    }
    // mayHold is the statement's holdsRead_ and counts only while sharing is on. A fresh held read
    // is reused as it is; a stale one is committed. A new snapshot begins only when holding is
    // allowed and no transaction is open; otherwise the query reads inside the open transaction or
    // in SQLite's autocommit mode.
    void readForQuery(bool mayHold) {
        mayHold = mayHold && shareReads_;
        if (heldRead_) {
            if (mayHold && heldReadIsFresh()) return;
            endHeldRead();
        }
        if (!mayHold || inTransaction()) return;
        Helper h(this, transaction(Begin));
        h.run();
        heldRead_ = true;
        // Records this program's commit count and the start time, so heldReadIsFresh can see a
        // commit by another connection of this program and the kHeldReadLimit age.
        heldCommits_ = commitsInProcess();
        heldSince_ = std::chrono::steady_clock::now();
    }
    // Starts the transaction of an INSERT, UPDATE or DELETE. A look-up followed by its
    // write (a refresh, row by row) shares one transaction: the queries' read becomes
    // the write's, unless a connection of this program committed since. When another
    // program did, SQLite refuses the first write of such a transaction (SQLITE_BUSY);
    // the statement then starts again on a fresh read (see SqliteStatement::execute).
    void beginWrite() {
        // A fresh held read becomes the write transaction with no new BEGIN. convertedRead_ marks
        // it, so that a SQLITE_BUSY on its first write can be told apart from ordinary lock
        // contention in runDml.
        if (heldRead_ && heldReadIsFresh()) {
            heldRead_ = false;
            convertedRead_ = true;
            return;
        }
        begin();
    }
    // True while a transaction that began as the queries' read has not written yet.
    bool convertedRead() const { return convertedRead_; }
    // Called by runDml after the statement's steps, whether they succeeded or not. After that a
    // SQLITE_BUSY is no longer treated as a stale read and is reported as ORA-00054.
    void wrote() { convertedRead_ = false; }

    // Fresh means no commit counted by commitsInProcess since the snapshot began, and less than
    // kHeldReadLimit (100 ms) elapsed.
    bool heldReadIsFresh() const {
        return commitsInProcess() == heldCommits_ &&
               std::chrono::steady_clock::now() - heldSince_ < kHeldReadLimit;
    }
    // Ends the shared read snapshot (it holds no changes).
    void endHeldRead() {
        // commit() clears heldRead_ through endTransaction; the snapshot holds no changes, so
        // committing it only ends the read.
        if (heldRead_) commit();
    }

    // Everything that changes what a translation depends on (tables, triggers, defaults).
    void schemaChanged() {
        // Clears every cache derived from the schema. Bumping generation makes each statement of
        // this Core prepare again before its next run.
        ++generation;
        tables_.clear();
        triggers_.clear();
        numbering_.clear();
        translations_.clear();
    }

    // The schema cookie of a database. Trigger switches and defaults live in the
    // driver's own tables, so changing them also changes the cookie (stampSchema); a DML
    // statement compares the cookie before it runs and translates again when another
    // connection, or another program, switched a trigger in the meantime.
    int schemaCookie(const QString& db) {
        sqlite3_stmt*& reader = cookieReaders_[db];
        if (!reader) reader = helper(QStringLiteral("PRAGMA \"%1\".schema_version").arg(db));
        Helper h(this, reader);
        return h.row() ? sqlite3_column_int(h.st, 0) : 0;
    }
    // Dropping and recreating the view is a schema change for SQLite, so the database's
    // schema_version moves and other connections' cookie checks notice it. The view itself is not
    // read here.
    void stampSchema(const QString& db) {
        execSql(this->db, QStringLiteral("DROP VIEW IF EXISTS \"%1\".\"ZEP$STAMP\"; CREATE VIEW "
                                         "\"%1\".\"ZEP$STAMP\" AS SELECT 1 AS N")
                              .arg(db));
    }

    // ------------------------------------------------------------ translation cache

    std::shared_ptr<const Translated> translate(const QString& text) {
        // Translations are cached by exact statement text, so texts that differ only in spacing or
        // case are translated separately. Past 2000 entries the whole cache is emptied rather than
        // trimmed; statements that already hold a translation keep it through their shared_ptr.
        auto it = translations_.find(text);
        if (it != translations_.end()) return it->second;
        const sql::Statement st = sql::parseStatement(text);
        // Translation uses this Core as its Catalog, so it reads the table shapes, defaults and
        // enabled triggers cached above.
        auto tr = std::make_shared<const Translated>(sqlite::translate(st, *this));
        if (translations_.size() > 2000) translations_.clear();
        translations_[text] = tr;
        return tr;
    }

    // ------------------------------------------------------------ errors

    // Oracle's error for what SQLite reported; tr, when given, is the statement that failed.
    EOracleError error(int rc, const Translated* tr) {
        // The message is read from the handle, so error must be called before anything else runs
        // on it. rc may be an extended code: primary keeps its low byte for the switch below,
        // while the constraint tests compare the full extended codes.
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        const int primary = rc & 0xff;
        // A message that already carries an Oracle error is passed through: the five characters
        // after "ORA-" give the code and the text from index 11 the message. Example: "ORA-01476:
        // divisor is equal to zero" gives 1476 and "divisor is equal to zero".
        if (msg.startsWith(QLatin1String("ORA-"))) {
            bool ok = false;
            const int code = msg.mid(4, 5).toInt(&ok);
            if (ok) return EOracleError(code, msg.mid(11));
        }
        // SQLite's missing table and missing view both become ORA-00942.
        if (msg.startsWith(QLatin1String("no such table")) ||
            msg.startsWith(QLatin1String("no such view")))
            return EOracleError(942, QStringLiteral("table or view does not exist"));
        // Each dotted part of the name is quoted again. Example: "no such column: t.abc" becomes
        // "t"."abc": invalid identifier, as ORA-00904.
        if (msg.startsWith(QLatin1String("no such column: "))) {
            QStringList parts = msg.mid(16).split(u'.');
            for (QString& p : parts) p = u'"' + p.remove(u'"') + u'"';
            return EOracleError(904, parts.join(u'.') + QStringLiteral(": invalid identifier"));
        }
        // A missing function is reported like a missing column, with the function name
        // upper-cased.
        if (msg.startsWith(QLatin1String("no such function: ")))
            return EOracleError(
                904, QStringLiteral("\"%1\": invalid identifier").arg(msg.mid(18).toUpper()));
        if (msg.startsWith(QLatin1String("ambiguous column name")))
            return EOracleError(918, QStringLiteral("column ambiguously defined"));
        // The owner is the failing statement's target owner, or the logged-on user when no
        // translation is given; constraintName finds the index behind the columns SQLite lists.
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) {
            const QString owner = tr ? tr->targetOwner : userName;
            return EOracleError(1, QStringLiteral("unique constraint (%1.%2) violated")
                                       .arg(owner, constraintName(tr, msg)));
        }
        // SQLite's NOT NULL message ends in "table.column". The column is taken after the last
        // dot; without a translation the table is taken from the last word, before its dot. An
        // UPDATE gives ORA-01407 and anything else ORA-01400.
        if (rc == SQLITE_CONSTRAINT_NOTNULL) {
            const QString col = msg.mid(msg.lastIndexOf(u'.') + 1);
            const QString owner = tr ? tr->targetOwner : userName;
            const QString table = tr ? tr->targetTable : msg.section(u' ', -1).section(u'.', 0, 0);
            if (tr && tr->isUpdate)
                return EOracleError(1407,
                                    QStringLiteral("cannot update (\"%1\".\"%2\".\"%3\") to NULL")
                                        .arg(owner, table, col));
            return EOracleError(1400,
                                QStringLiteral("cannot insert NULL into (\"%1\".\"%2\".\"%3\")")
                                    .arg(owner, table, col));
        }
        // The last word of SQLite's message is the name of the failing check constraint, reported
        // as ORA-02290.
        if (rc == SQLITE_CONSTRAINT_CHECK) {
            const QString owner = tr ? tr->targetOwner : userName;
            return EOracleError(2290, QStringLiteral("check constraint (%1.%2) violated")
                                          .arg(owner, msg.section(u' ', -1)));
        }
        // The counts are the words after "has" and after "for". Example: "3 values for 2 columns"
        // has no "has", so indexOf gives -1 and word 0, "3", is the values; "2" follows "for".
        // Since 3 > 2, this gives ORA-00913, and the reverse case gives ORA-00947.
        if (msg.contains(QLatin1String("values for")) && msg.contains(QLatin1String("columns"))) {
            const QStringList w = msg.split(u' ');
            const int values = w.value(w.indexOf(QStringLiteral("has")) + 1).toInt();
            const int cols = w.value(w.indexOf(QStringLiteral("for")) + 1).toInt();
            return values > cols ? EOracleError(913, QStringLiteral("too many values"))
                                 : EOracleError(947, QStringLiteral("not enough values"));
        }
        // A sub-select that returns more than one column where one is expected also becomes
        // ORA-00913.
        if (msg.startsWith(QLatin1String("sub-select returns")))
            return EOracleError(913, QStringLiteral("too many values"));
        if (msg.contains(QLatin1String("do not have the same number of result columns")))
            return EOracleError(
                1789, QStringLiteral("query block has incorrect number of result columns"));
        if (msg.startsWith(QLatin1String("misuse of aggregate")) ||
            msg.startsWith(QLatin1String("aggregate functions are not allowed")))
            return EOracleError(934, QStringLiteral("group function is not allowed here"));
        // Everything not matched by its message is mapped by the primary result code: lock
        // contention to ORA-00054, and disk, read-only, I/O, corruption and open failures to their
        // Oracle counterparts.
        switch (primary) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                return EOracleError(
                    54, QStringLiteral(
                            "resource busy and acquire with NOWAIT specified or timeout expired"));
            case SQLITE_FULL:
                return EOracleError(1653,
                                    QStringLiteral("unable to extend table: the disk is full"));
            case SQLITE_READONLY:
                return EOracleError(16000, QStringLiteral("database open for read-only access"));
            case SQLITE_IOERR:
                return EOracleError(1114,
                                    QStringLiteral("IO error writing block to file: %1").arg(msg));
            case SQLITE_CORRUPT:
            case SQLITE_NOTADB:
                return EOracleError(1578,
                                    QStringLiteral("ORACLE data block corrupted: %1").arg(msg));
            case SQLITE_CANTOPEN:
                return EOracleError(1157,
                                    QStringLiteral("cannot identify/lock data file: %1").arg(msg));
            default:
                break;
        }
        // Any other failure is wrapped in ORA-00604 with SQLite's own text.
        return EOracleError(604,
                            QStringLiteral("error occurred at recursive SQL level 1: %1").arg(msg));
    }

    // The name of the unique index (= constraint) whose columns SQLite's message lists.
    QString constraintName(const Translated* tr, const QString& msg) {
        // SQLite lists the failing columns after ": " as "table.col, table.col". Each is cut to
        // the part after its last dot, and the list is sorted. Example: "UNIQUE constraint failed:
        // T.B, T.A" gives [A, B], which is compared with each unique index's sorted columns.
        const QString list = msg.section(QStringLiteral(": "), 1);
        QStringList cols;
        for (const QString& p : list.split(QStringLiteral(", ")))
            cols << p.section(u'.', -1).trimmed();
        std::sort(cols.begin(), cols.end());
        // Without a target table the joined column list, e.g. "A,B", stands in as the constraint
        // name.
        if (!tr || tr->targetTable.isEmpty()) return cols.join(u',');
        // This runs while another error is being reported, so an error in the lookup is swallowed
        // and the column list is used; the original error is never replaced.
        try {
            std::vector<QString> names;
            {
                Helper h(this,
                         QStringLiteral(
                             "SELECT name FROM pragma_index_list(?1, ?2) WHERE \"unique\" = 1"));
                h.bind(1, tr->targetTable);
                h.bind(2, tr->targetDb);
                while (h.row()) names.push_back(utf8(sqlite3_column_text(h.st, 0)));
            }
            for (const QString& n : names) {
                QStringList ic;
                Helper h(this, QStringLiteral("SELECT name FROM pragma_index_info(?1, ?2)"));
                h.bind(1, n);
                h.bind(2, tr->targetDb);
                while (h.row()) ic << utf8(sqlite3_column_text(h.st, 0));
                std::sort(ic.begin(), ic.end());
                if (ic == cols)
                    return n.startsWith(QLatin1String("sqlite_autoindex")) ? cols.join(u',') : n;
            }
        } catch (const EOracleError&) {
        }
        return cols.join(u',');
    }

    // ------------------------------------------------------------ helper statements

    sqlite3_stmt* helper(const QString& sql) {
        // Statements are cached by their SQL text for the connection's life, prepared with
        // SQLITE_PREPARE_PERSISTENT. A failed prepare throws the mapped error and caches nothing.
        // Texts built with .arg(db) get one entry per database.
        auto it = helpers_.find(sql);
        if (it != helpers_.end()) return it->second;
        sqlite3_stmt* st = nullptr;
        const int rc = sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1,
                                          SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc != SQLITE_OK) throw error(rc, nullptr);
        helpers_[sql] = st;
        return st;
    }
    // transaction_ and cookieReaders_ point at statements that were just finalized, so they are
    // cleared as well and prepared again on demand.
    void finalizeHelpers() {
        for (auto& [sql, st] : helpers_) sqlite3_finalize(st);
        helpers_.clear();
        transaction_.fill(nullptr);
        cookieReaders_.clear();
    }
    // BEGIN, COMMIT, ROLLBACK and the schema cookie run for every row a refresh writes:
    // their statements are kept at hand, not looked up by their text.
    sqlite3_stmt* transaction(Transaction t) {
        // Indexed by Transaction, so this order must match the enum's.
        static const char* const texts[] = {"BEGIN", "COMMIT", "ROLLBACK"};
        sqlite3_stmt*& st = transaction_[t];
        if (!st) st = helper(QString::fromLatin1(texts[t]));
        return st;
    }

    // A prepared statement of the driver's own, kept for the connection's life.
    struct Helper {
        // Borrows a cached statement and does not own it. Its destructor resets the statement and
        // clears its bindings, which ends any read the statement holds and readies it for the next
        // Helper. Two live Helpers on the same SQL text share one sqlite3_stmt, so they must never
        // be nested.
        Core* core;
        sqlite3_stmt* st = nullptr;
        Helper(Core* c, const QString& sql) : core(c), st(c->helper(sql)) {}
        Helper(Core* c, sqlite3_stmt* prepared) : core(c), st(prepared) {}
        ~Helper() { done(); }
        Helper(const Helper&) = delete;
        Helper& operator=(const Helper&) = delete;
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since b dies on return.
        void bind(int i, const QString& s) {
            const QByteArray b = s.toUtf8();
            sqlite3_bind_text(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        }
        // On failure the error is built before done(), because resetting can change the message on
        // the handle; the statement is then reset so it is ready for the next use.
        bool row() {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) return true;
            if (rc == SQLITE_DONE) return false;
            const EOracleError e = core->error(rc, nullptr);
            done();
            throw e;
        }
        // Steps until SQLITE_DONE and discards any rows, for statements run only for their effect.
        void run() {
            while (row()) {
            }
        }
        // Calling it twice is harmless, and every Helper calls it once more from its destructor.
        void done() {
            if (st) {
                sqlite3_reset(st);
                sqlite3_clear_bindings(st);
            }
        }
    };

    // ------------------------------------------------------------ DDL

    void executeDdl(const sql::Statement& st);

  private:
    QString stampUser_;
    // Keyed by "db.name"; an entry with no columns records a table that does not exist.
    std::unordered_map<QString, TableInfo> tables_;
    std::unordered_map<QString, std::vector<TriggerInfo>> triggers_;
    // Keyed by "db.table"; cleared by schemaChanged along with the other caches.
    std::unordered_map<QString, QStringList> numbering_;
    std::unordered_map<QString, std::shared_ptr<const Translated>> translations_;
    // Owns every statement prepared by helper(); finalizeHelpers is the only place they are freed.
    std::unordered_map<QString, sqlite3_stmt*> helpers_;
    std::array<sqlite3_stmt*, 3> transaction_{};
    std::unordered_map<QString, sqlite3_stmt*> cookieReaders_;  // by database
    // The last NEXTVAL per "db.sequence"; cleared only when Core is destroyed, not by
    // schemaChanged.
    std::unordered_map<QString, qint64> currval_;
    static constexpr std::chrono::milliseconds kHeldReadLimit{100};
    bool shareReads_ = false;
    bool heldRead_ = false;  // the open transaction is only the queries' read snapshot
    bool convertedRead_ = false;
    // The commitsInProcess count taken when the held read began; a different count means another
    // connection of this program has committed since.
    quint64 heldCommits_ = 0;
    std::chrono::steady_clock::time_point heldSince_;

    // Columns of a table whose numbers getSequence must not repeat: numeric columns that
    // alone form a primary key or unique index; without such a key, the table's own
    // number columns by the naming convention (SIFRAnnn, IDPO_nnn, ID___nnn).
    QStringList numberingColumns(const QString& db, const QString& tableName) {
        // Example: table T123 with no single-column numeric unique index and NUMBER columns
        // SIFRA123 and X gives [SIFRA123]. Only the first three digits of the name count, so
        // T12345 looks for SIFRA123, and a name without digits gives no columns.
        const QString key = db + u'.' + tableName;
        auto it = numbering_.find(key);
        if (it != numbering_.end()) return it->second;
        QStringList out;
        const TableInfo* t = table(db, tableName);
        if (t) {
            std::vector<QString> indexes;
            {
                Helper h(this,
                         QStringLiteral(
                             "SELECT name FROM pragma_index_list(?1, ?2) WHERE \"unique\" = 1"));
                h.bind(1, tableName);
                h.bind(2, db);
                while (h.row()) indexes.push_back(utf8(sqlite3_column_text(h.st, 0)));
            }
            for (const QString& n : indexes) {
                QStringList cols;
                Helper h(this, QStringLiteral("SELECT name FROM pragma_index_info(?1, ?2)"));
                h.bind(1, n);
                h.bind(2, db);
                while (h.row()) cols << utf8(sqlite3_column_text(h.st, 0));
                // Multi-column unique indexes are skipped: their single columns may repeat values,
                // so they say nothing about a number that must not repeat.
                if (cols.size() != 1) continue;
                const int idx = t->indexOf(cols[0]);
                if (idx < 0) continue;
                const QString type = t->columns[static_cast<size_t>(idx)].type;
                if ((type == QLatin1String("NUMBER") || type == QLatin1String("FLOAT")) &&
                    !out.contains(cols[0]))
                    out << cols[0];
            }
            // The naming fallback takes only NUMBER columns, while the index path above also
            // accepts FLOAT.
            if (out.isEmpty()) {
                QString digits;
                for (QChar c : tableName)
                    if (c.isDigit()) digits += c;
                digits = digits.left(3);
                for (const ColumnInfo& c : t->columns) {
                    if (c.type != QLatin1String("NUMBER")) continue;
                    if (!digits.isEmpty() && (c.name == QLatin1String("SIFRA") + digits ||
                                              c.name == QLatin1String("IDPO_") + digits ||
                                              c.name == QLatin1String("ID___") + digits))
                        out << c.name;
                }
            }
        }
        numbering_[key] = out;
        return out;
    }

    // Returns the first name from SYS_C0000001 upward that no object in db's sqlite_master uses.
    // Each try is one query, so the cost grows with the number of names already generated.
    QString uniqueIndexName(const QString& db) {
        for (int n = 1;; ++n) {
            const QString name = QStringLiteral("SYS_C%1").arg(n, 7, 10, QLatin1Char('0'));
            Helper h(this,
                     QStringLiteral("SELECT 1 FROM \"%1\".sqlite_master WHERE name = ?1").arg(db));
            h.bind(1, name);
            if (!h.row()) return name;
        }
    }
    // A null type matches an object of any type; otherwise the sqlite_master type must equal it
    // exactly, e.g. "table" or "index".
    bool objectExists(const QString& db, const QString& name, const char* type = nullptr) {
        Helper h(this,
                 QStringLiteral("SELECT type FROM \"%1\".sqlite_master WHERE name = ?1").arg(db));
        h.bind(1, name);
        while (h.row())
            if (!type || utf8(sqlite3_column_text(h.st, 0)) == QLatin1String(type)) return true;
        return false;
    }
    QString schemaDb(const QString& schema) {
        const QString d = dbFor(schema);
        if (d.isEmpty()) fail(1918, QStringLiteral("user '%1' does not exist").arg(schema));
        return d;
    }
    void createTable(const sql::CreateTable& ct);
    void alterTableAdd(const sql::CreateTable& ct);
    void createTrigger(const sql::CreateTrigger& tr);
    void alterTrigger(const sql::TableName& name, bool enable, bool compileOnly);
    void drop(const sql::Statement& st);
};

// Checks the whole definition before creating anything: reserved names, an existing object, at
// most one primary key, duplicate columns and unknown constraint columns. Primary-key columns are
// declared NOT NULL. CHECK constraints become table constraints, and every other constraint
// becomes a unique index after the table exists. Defaults are translated once to test them, then
// stored as text in ZEP$DEFAULTS. It runs inside executeDdl's transaction, so any failure undoes
// the table too.
void Core::createTable(const sql::CreateTable& ct) {
    const QString d = schemaDb(ct.table.schema);
    // Names that isDictionaryView accepts, the driver's ZEP$ tables and SQLite's sqlite_ names (in
    // any case) are refused as taken.
    if (isDictionaryView(ct.table.name) || ct.table.name.startsWith(QLatin1String("ZEP$")) ||
        ct.table.name.startsWith(QLatin1String("SQLITE_"), Qt::CaseInsensitive))
        fail(955, QStringLiteral("name is already used by an existing object"));
    if (objectExists(d, ct.table.name))
        fail(955, QStringLiteral("name is already used by an existing object"));
    QSet<QString> seen;
    QSet<QString> pkCols;
    int pks = 0;
    for (const sql::Constraint& k : ct.constraints) {
        if (k.kind != sql::Constraint::PrimaryKey) continue;
        // A second PRIMARY KEY clause fails with ORA-02260, before any column is looked at.
        if (++pks > 1) fail(2260, QStringLiteral("table can have only one primary key"));
        for (const QString& c : k.columns) pkCols.insert(c);
    }
    QStringList defs;
    for (const sql::ColumnDef& c : ct.columns) {
        if (seen.contains(c.name)) fail(957, QStringLiteral("duplicate column name"));
        seen.insert(c.name);
        QString def = quoteIdent(c.name) + u' ' + declaredType(c);
        // A primary-key column is made NOT NULL even when it was not declared so, as in Oracle.
        if (c.notNull || pkCols.contains(c.name)) def += QStringLiteral(" NOT NULL");
        defs << def;
    }
    for (const sql::Constraint& k : ct.constraints) {
        for (const QString& c : k.columns)
            if (!seen.contains(c)) fail(904, QStringLiteral("\"%1\": invalid identifier").arg(c));
        if (k.kind == sql::Constraint::Check) {
            QString def;
            if (!k.name.isEmpty()) def = QStringLiteral("CONSTRAINT ") + quoteIdent(k.name) + u' ';
            defs << def + QStringLiteral("CHECK (") + translateColumnExpr(k.check, *this) + u')';
        }
    }
    // This fails only for a definition with neither columns nor CHECK constraints.
    if (defs.isEmpty()) fail(904, QStringLiteral("invalid identifier"));
    execSql(db, QStringLiteral("CREATE TABLE \"%1\".%2 (%3)")
                    .arg(d, quoteIdent(ct.table.name), defs.join(QStringLiteral(", "))));
    for (const sql::Constraint& k : ct.constraints) {
        if (k.kind == sql::Constraint::Check) continue;
        // An unnamed primary key or unique constraint gets the next free SYS_C name; a named one
        // must not clash with any object in the database.
        const QString name = k.name.isEmpty() ? uniqueIndexName(d) : k.name;
        if (objectExists(d, name))
            fail(955, QStringLiteral("name is already used by an existing object"));
        QStringList cols;
        for (const QString& c : k.columns) cols << quoteIdent(c);
        execSql(db, QStringLiteral("CREATE UNIQUE INDEX \"%1\".%2 ON %3 (%4)")
                        .arg(d, quoteIdent(name), quoteIdent(ct.table.name),
                             cols.join(QStringLiteral(", "))));
    }
    // Only columns that have a DEFAULT clause get a ZEP$DEFAULTS row; INSERT OR REPLACE overwrites
    // any leftover row for the same column.
    for (const sql::ColumnDef& c : ct.columns) {
        if (c.defaultText.isEmpty()) continue;
        translateColumnExpr(c.defaultExpr,
                            *this);  // an unknown function fails here, not at the first insert
        Helper h(this, QStringLiteral(
                           "INSERT OR REPLACE INTO \"%1\".\"ZEP$DEFAULTS\" VALUES (?1, ?2, ?3)")
                           .arg(d));
        h.bind(1, ct.table.name);
        h.bind(2, c.name);
        h.bind(3, c.defaultText);
        h.run();
    }
}

// Only nullable columns can be added and CHECK constraints are refused, both before anything
// changes. Columns are added one by one with their defaults stored, the table cache is then
// dropped so the new columns are seen, and each constraint becomes a unique index. Existing
// duplicate values make SQLite's constraint failure come back as ORA-02299.
void Core::alterTableAdd(const sql::CreateTable& ct) {
    const QString d = schemaDb(ct.table.schema);
    const TableInfo* t = table(d, ct.table.name);
    if (!t) fail(942, QStringLiteral("table or view does not exist"));
    const QString tableName = ct.table.name;
    for (const sql::ColumnDef& c : ct.columns) {
        if (t->indexOf(c.name) >= 0)
            fail(1430, QStringLiteral("column being added already exists in table"));
        if (c.notNull)
            fail(
                1758,
                QStringLiteral(
                    "table must be empty to add mandatory (NOT NULL) column (the embedded database "
                    "adds nullable columns only)"));
    }
    for (const sql::Constraint& k : ct.constraints)
        if (k.kind == sql::Constraint::Check)
            fail(900, QStringLiteral("invalid SQL statement: the embedded database cannot add "
                                     "CHECK constraints later"));
    for (const sql::ColumnDef& c : ct.columns) {
        execSql(db, QStringLiteral("ALTER TABLE \"%1\".%2 ADD COLUMN %3 %4")
                        .arg(d, quoteIdent(tableName), quoteIdent(c.name), declaredType(c)));
        if (!c.defaultText.isEmpty()) {
            translateColumnExpr(c.defaultExpr, *this);
            Helper h(this, QStringLiteral(
                               "INSERT OR REPLACE INTO \"%1\".\"ZEP$DEFAULTS\" VALUES (?1, ?2, ?3)")
                               .arg(d));
            h.bind(1, tableName);
            h.bind(2, c.name);
            h.bind(3, c.defaultText);
            h.run();
        }
    }
    // t points into tables_ and is invalid after this clear; from here on only after is used.
    tables_.clear();
    const TableInfo* after = table(d, tableName);
    for (const sql::Constraint& k : ct.constraints) {
        for (const QString& c : k.columns)
            if (after->indexOf(c) < 0)
                fail(904, QStringLiteral("\"%1\": invalid identifier").arg(c));
        const QString name = k.name.isEmpty() ? uniqueIndexName(d) : k.name;
        if (objectExists(d, name))
            fail(955, QStringLiteral("name is already used by an existing object"));
        QStringList cols;
        for (const QString& c : k.columns) cols << quoteIdent(c);
        const int rc = sqlite3_exec(
            db,
            QStringLiteral("CREATE UNIQUE INDEX \"%1\".%2 ON %3 (%4)")
                .arg(d, quoteIdent(name), quoteIdent(tableName), cols.join(QStringLiteral(", ")))
                .toUtf8()
                .constData(),
            nullptr, nullptr, nullptr);
        // Masks the extended code, so any kind of constraint failure while building the index
        // counts as duplicate keys.
        if ((rc & 0xff) == SQLITE_CONSTRAINT)
            fail(2299, QStringLiteral("cannot validate (%1.%2) - duplicate keys found")
                           .arg(ownerOf(d), name));
        if (rc != SQLITE_OK) throw error(rc, nullptr);
    }
}

// Checks that the table's schema, the owner and the table exist, and that every NEW assignment,
// nested branches included, names a column of the table. Assignments are allowed only in a BEFORE
// trigger that fires on INSERT or UPDATE. The trigger is then stored in the table's database, that
// database is stamped, and an insert through the new trigger is translated once as a probe.
void Core::createTrigger(const sql::CreateTrigger& tr) {
    const QString tableDb = schemaDb(tr.table.schema);
    const QString owner = tr.trigger.schema.isEmpty() ? userName : tr.trigger.schema;
    schemaDb(owner);
    const TableInfo* t = table(tableDb, tr.table.name);
    if (!t) fail(942, QStringLiteral("table or view does not exist"));
    bool assigns = false;
    // A std::function lets the lambda call itself for the branches of nested actions.
    std::function<void(const std::vector<sql::TriggerAction>&)> scan =
        [&](const std::vector<sql::TriggerAction>& as) {
            for (const sql::TriggerAction& a : as) {
                if (a.kind == sql::TriggerAction::Assign) {
                    assigns = true;
                    if (t->indexOf(a.column) < 0)
                        fail(904,
                             QStringLiteral("\"NEW\".\"%1\": invalid identifier").arg(a.column));
                }
                for (const auto& b : a.branches) scan(b);
            }
        };
    scan(tr.body);
    // Example: a BEFORE DELETE trigger that assigns fails with ORA-04084, while BEFORE INSERT OR
    // DELETE is accepted.
    if (assigns && (!tr.before || (tr.onDelete && !tr.onInsert && !tr.onUpdate)))
        fail(4084, QStringLiteral("cannot change NEW values for this trigger type"));
    // Is the name taken by a trigger of the same owner, in any schema?
    QString existingDb;
    // Trigger names are unique per owner across all databases, so main and every attached database
    // are searched. An existing trigger is removed only with OR REPLACE, from whichever database
    // holds it, and the new row then goes to the table's database.
    for (const QString& d : QStringList{QStringLiteral("main")} + attached) {
        Helper h(this,
                 QStringLiteral(
                     "SELECT 1 FROM \"%1\".\"ZEP$TRIGGERS\" WHERE OWNER = ?1 AND TRIGGER_NAME = ?2")
                     .arg(d));
        h.bind(1, owner);
        h.bind(2, tr.trigger.name);
        if (h.row()) existingDb = d;
    }
    if (!existingDb.isEmpty()) {
        if (!tr.orReplace)
            fail(4081, QStringLiteral("trigger '%1' already exists").arg(tr.trigger.name));
        Helper h(this,
                 QStringLiteral(
                     "DELETE FROM \"%1\".\"ZEP$TRIGGERS\" WHERE OWNER = ?1 AND TRIGGER_NAME = ?2")
                     .arg(existingDb));
        h.bind(1, owner);
        h.bind(2, tr.trigger.name);
        h.run();
    }
    QStringList events;
    if (tr.onInsert) events << QStringLiteral("INSERT");
    if (tr.onUpdate) events << QStringLiteral("UPDATE");
    if (tr.onDelete) events << QStringLiteral("DELETE");
    Helper h(this,
             QStringLiteral("INSERT INTO \"%1\".\"ZEP$TRIGGERS\" (OWNER, TRIGGER_NAME, TABLE_NAME, "
                            "STATUS, TRIGGER_TYPE,"
                            " TRIGGERING_EVENT, BODY) VALUES (?1, ?2, ?3, 'ENABLED', ?4, ?5, ?6)")
                 .arg(tableDb));
    h.bind(1, owner);
    h.bind(2, tr.trigger.name);
    h.bind(3, tr.table.name);
    // TRIGGER_TYPE and TRIGGERING_EVENT are stored as the dictionary shows them, e.g. "BEFORE EACH
    // ROW" and "INSERT OR UPDATE".
    h.bind(4, tr.before ? QStringLiteral("BEFORE EACH ROW") : QStringLiteral("AFTER EACH ROW"));
    h.bind(5, events.join(QStringLiteral(" OR ")));
    h.bind(6, tr.text);
    h.run();
    stampSchema(tableDb);
    // Translate an insert through the new trigger once, so a body that names an unknown
    // function fails now rather than at the first insert.
    const QString firstColumn = t->columns.front().name;
    // firstColumn is read above, before this call, because schemaChanged clears tables_ and t
    // would then dangle.
    schemaChanged();
    sql::Insert probe;
    probe.table = tr.table;
    probe.table.schema = ownerOf(tableDb);
    sql::Statement st;
    st.kind = sql::Statement::Insert;
    st.insert = std::make_shared<sql::Insert>(probe);
    // The probe names the first column with a default-constructed expression as its value and is
    // only translated, never run. A trigger that fires on DELETE only is not probed.
    if (tr.onInsert || tr.onUpdate) {
        st.insert->columns << firstColumn;
        auto nullExpr = std::make_shared<sql::Expr>();
        st.insert->values.push_back(nullExpr);
        sqlite::translate(st, *this);
    }
}

// Looks for the trigger by owner in main and then in each attached database. COMPILE only confirms
// that it exists; ENABLE and DISABLE update STATUS and stamp that database, so other connections
// translate again, while executeDdl's schemaChanged clears this Core's own caches.
void Core::alterTrigger(const sql::TableName& name, bool enable, bool compileOnly) {
    const QString owner = name.schema.isEmpty() ? userName : name.schema;
    for (const QString& d : QStringList{QStringLiteral("main")} + attached) {
        Helper h(this,
                 QStringLiteral(
                     "SELECT 1 FROM \"%1\".\"ZEP$TRIGGERS\" WHERE OWNER = ?1 AND TRIGGER_NAME = ?2")
                     .arg(d));
        h.bind(1, owner);
        h.bind(2, name.name);
        if (!h.row()) continue;
        // Resets the lookup before the UPDATE writes the same table.
        h.done();
        if (compileOnly) return;
        Helper up(this, QStringLiteral("UPDATE \"%1\".\"ZEP$TRIGGERS\" SET STATUS = ?3 WHERE OWNER "
                                       "= ?1 AND TRIGGER_NAME = ?2")
                            .arg(d));
        up.bind(1, owner);
        up.bind(2, name.name);
        up.bind(3, enable ? QStringLiteral("ENABLED") : QStringLiteral("DISABLED"));
        up.run();
        stampSchema(d);
        return;
    }
    fail(4080, QStringLiteral("trigger '%1' does not exist").arg(name.name));
}

// TABLE also deletes the table's trigger and default rows in the same database, and the driver's
// ZEP$ tables cannot be dropped. SEQUENCE detects a missing sequence by the row count of its
// DELETE. TRIGGER searches every database like alterTrigger and stamps the one it deleted from.
void Core::drop(const sql::Statement& st) {
    const QString d = schemaDb(st.name.schema);
    const QString n = st.name.name;
    if (st.objectType == QLatin1String("TABLE")) {
        if (!objectExists(d, n, "table") || n.startsWith(QLatin1String("ZEP$")))
            fail(942, QStringLiteral("table or view does not exist"));
        execSql(db, QStringLiteral("DROP TABLE \"%1\".%2").arg(d, quoteIdent(n)));
        {
            Helper h(
                this,
                QStringLiteral("DELETE FROM \"%1\".\"ZEP$TRIGGERS\" WHERE TABLE_NAME = ?1").arg(d));
            h.bind(1, n);
            h.run();
        }
        Helper h(
            this,
            QStringLiteral("DELETE FROM \"%1\".\"ZEP$DEFAULTS\" WHERE TABLE_NAME = ?1").arg(d));
        h.bind(1, n);
        h.run();
    } else if (st.objectType == QLatin1String("SEQUENCE")) {
        Helper h(
            this,
            QStringLiteral("DELETE FROM \"%1\".\"ZEP$SEQUENCES\" WHERE SEQUENCE_NAME = ?1").arg(d));
        h.bind(1, n);
        h.run();
        // sqlite3_changes gives the rows of the DELETE just run, so zero means no such sequence.
        if (sqlite3_changes(db) == 0) fail(2289, QStringLiteral("sequence does not exist"));
    } else if (st.objectType == QLatin1String("INDEX")) {
        if (!objectExists(d, n, "index"))
            fail(1418, QStringLiteral("specified index does not exist"));
        execSql(db, QStringLiteral("DROP INDEX \"%1\".%2").arg(d, quoteIdent(n)));
    } else if (st.objectType == QLatin1String("TRIGGER")) {
        const QString owner = st.name.schema.isEmpty() ? userName : st.name.schema;
        for (const QString& other : QStringList{QStringLiteral("main")} + attached) {
            Helper h(
                this,
                QStringLiteral(
                    "DELETE FROM \"%1\".\"ZEP$TRIGGERS\" WHERE OWNER = ?1 AND TRIGGER_NAME = ?2")
                    .arg(other));
            h.bind(1, owner);
            h.bind(2, n);
            h.run();
            if (sqlite3_changes(db) > 0) {
                stampSchema(other);
                return;
            }
        }
        fail(4080, QStringLiteral("trigger '%1' does not exist").arg(n));
    }
}

// Commits the session's work first and then runs the DDL in its own transaction, so the DDL takes
// effect completely or not at all. The caches are cleared on success and on failure alike, because
// a failed DDL may have read or changed the schema before the rollback.
void Core::executeDdl(const sql::Statement& st) {
    // Oracle commits before and after every DDL statement.
    commit();
    execSql(db, QStringLiteral("BEGIN"));
    try {
        switch (st.kind) {
            case sql::Statement::CreateTable:
                createTable(*st.createTable);
                break;
            case sql::Statement::AlterTableAdd:
                alterTableAdd(*st.createTable);
                break;
            // Columns are dropped one at a time. SQLite refuses to drop a column that an index or
            // key uses, and any refusal is reported as ORA-12991 with SQLite's message.
            case sql::Statement::AlterTableDropColumn: {
                const QString d = schemaDb(st.name.schema);
                const TableInfo* t = table(d, st.name.name);
                if (!t) fail(942, QStringLiteral("table or view does not exist"));
                for (const QString& c : st.columns) {
                    if (t->indexOf(c) < 0)
                        fail(904, QStringLiteral("\"%1\": invalid identifier").arg(c));
                    const int rc =
                        sqlite3_exec(db,
                                     QStringLiteral("ALTER TABLE \"%1\".%2 DROP COLUMN %3")
                                         .arg(d, quoteIdent(st.name.name), quoteIdent(c))
                                         .toUtf8()
                                         .constData(),
                                     nullptr, nullptr, nullptr);
                    // Each dropped column's stored default is deleted right after it, so no orphan
                    // ZEP$DEFAULTS row is left.
                    if (rc != SQLITE_OK)
                        fail(12991, QStringLiteral("column %1 is referenced in a key or index (%2)")
                                        .arg(c, QString::fromUtf8(sqlite3_errmsg(db))));
                    Helper h(this, QStringLiteral("DELETE FROM \"%1\".\"ZEP$DEFAULTS\" WHERE "
                                                  "TABLE_NAME = ?1 AND COLUMN_NAME = ?2")
                                       .arg(d));
                    h.bind(1, st.name.name);
                    h.bind(2, c);
                    h.run();
                }
                break;
            }
            case sql::Statement::CreateSequence: {
                const sql::CreateSequence& s = *st.createSequence;
                const QString d = schemaDb(s.sequence.schema);
                Helper chk(this,
                           QStringLiteral(
                               "SELECT 1 FROM \"%1\".\"ZEP$SEQUENCES\" WHERE SEQUENCE_NAME = ?1")
                               .arg(d));
                chk.bind(1, s.sequence.name);
                // The name must be free both among the sequences and among every object in
                // sqlite_master of that database.
                if (chk.row() || objectExists(d, s.sequence.name))
                    fail(955, QStringLiteral("name is already used by an existing object"));
                chk.done();
                Helper h(this,
                         QStringLiteral(
                             "INSERT INTO \"%1\".\"ZEP$SEQUENCES\" (SEQUENCE_NAME, NEXT_VALUE, "
                             "INCREMENT_BY,"
                             " MIN_VALUE, MAX_VALUE, CYCLE_FLAG) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
                             .arg(d));
                h.bind(1, s.sequence.name);
                sqlite3_bind_int64(h.st, 2, s.start);
                sqlite3_bind_int64(h.st, 3, s.increment);
                sqlite3_bind_int64(h.st, 4, s.minValue);
                // A maxValue of 0 is stored as NULL, which nextval reads as no upper bound.
                if (s.maxValue) {
                    sqlite3_bind_int64(h.st, 5, s.maxValue);
                } else {
                    sqlite3_bind_null(h.st, 5);
                }
                h.bind(6, s.cycle ? QStringLiteral("Y") : QStringLiteral("N"));
                h.run();
                break;
            }
            case sql::Statement::CreateIndex: {
                const sql::CreateIndex& ix = *st.createIndex;
                const QString d = schemaDb(ix.table.schema);
                if (!table(d, ix.table.name))
                    fail(942, QStringLiteral("table or view does not exist"));
                if (objectExists(d, ix.index.name))
                    fail(955, QStringLiteral("name is already used by an existing object"));
                QStringList cols;
                // Index keys may be expressions, translated by translateColumnExpr, each followed
                // by DESC when ordered that way.
                for (const sql::OrderItem& o : ix.columns)
                    cols << translateColumnExpr(o.expr, *this) +
                                (o.desc ? QStringLiteral(" DESC") : QString());
                const int rc =
                    sqlite3_exec(db,
                                 QStringLiteral("CREATE %1INDEX \"%2\".%3 ON %4 (%5)")
                                     .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), d,
                                          quoteIdent(ix.index.name), quoteIdent(ix.table.name),
                                          cols.join(QStringLiteral(", ")))
                                     .toUtf8()
                                     .constData(),
                                 nullptr, nullptr, nullptr);
                // Duplicate values under a UNIQUE index give ORA-01452; any other failure is
                // mapped by error().
                if ((rc & 0xff) == SQLITE_CONSTRAINT)
                    fail(1452, QStringLiteral("cannot CREATE UNIQUE INDEX; duplicate keys found"));
                if (rc != SQLITE_OK) throw error(rc, nullptr);
                break;
            }
            case sql::Statement::CreateTrigger:
                createTrigger(*st.createTrigger);
                break;
            case sql::Statement::AlterTrigger:
                alterTrigger(st.name, st.flag, st.objectType == QLatin1String("COMPILE"));
                break;
            case sql::Statement::Drop:
                drop(st);
                break;
            // TRUNCATE deletes all rows inside the DDL transaction, so it commits like other DDL
            // and the earlier session work is committed before it.
            case sql::Statement::Truncate: {
                const QString d = schemaDb(st.name.schema);
                if (!table(d, st.name.name))
                    fail(942, QStringLiteral("table or view does not exist"));
                execSql(db,
                        QStringLiteral("DELETE FROM \"%1\".%2").arg(d, quoteIdent(st.name.name)));
                break;
            }
            default:
                fail(900, QStringLiteral("invalid SQL statement"));
        }
        execSql(db, QStringLiteral("COMMIT"));
    } catch (...) {
        // The result of ROLLBACK is ignored, so the original error is the one rethrown.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        schemaChanged();
        throw;
    }
    schemaChanged();
}

// ---------------------------------------------------------------------------- Statement

// A change's first write was refused because the read it began on is out of date.
struct StaleRead {};

// One statement of a connection. It holds Core by shared pointer, plus the translated form (tr_)
// and either one prepared statement or, for a block, one per step. Values are bound by name into
// binds_ and applied at execute. A query then steps row by row, while DML, blocks, DDL and
// transaction control finish within execute.
class SqliteStatement : public Statement {
  public:
    SqliteStatement(std::shared_ptr<Core> core, const QString& text)
        : core_(std::move(core)), text_(text) {
        // Translation and preparation run at once, so a syntax or preparation error throws from
        // the constructor.
        prepare();
    }
    ~SqliteStatement() override { finalize(); }

    QString text() const override { return text_; }
    QStringList variableNames() const override {
        // Inputs come first, then any output not already listed, so a variable used both ways
        // appears once.
        QStringList out = tr_->inputs;
        for (const QString& v : tr_->outputs)
            if (!out.contains(v)) out << v;
        return out;
    }
    bool isQuery() const override { return tr_->kind == Translated::Query; }

    void bind(const QString& name, const QVariant& value) override {
        // The components bind the same names in the same order before every execution:
        // a name finds its value's place at once when it is the name bound at that turn
        // last time (kept in the record).
        if (bindTurn_ < bindOrder_.size() && orderShape_ == bindsShape_) {
            const auto& [known, place] = bindOrder_[bindTurn_];
            // On a match the value goes straight to the remembered place in binds_, with no
            // hashing and no upper-casing. Example: binding A then B before each execute records A
            // and B at turns 0 and 1, and later executions find both by turn.
            if (sharesCharacters(known, name)) {
                *place = value;
                ++bindTurn_;
                return;
            }
        }
        // Names come upper-case from the components: no copy for those.
        const auto [it, added] =
            isUpperName(name) ? binds_.try_emplace(name) : binds_.try_emplace(name.toUpper());
        it->second = value;
        // bindsShape_ changes whenever binds_ gains or loses a name; the remembered order and
        // slots_ are trusted only while the shape they were taken at still holds.
        if (added) ++bindsShape_;
        // A new name drops the whole remembered order, which is rebuilt from this turn on.
        if (orderShape_ != bindsShape_) {
            bindOrder_.clear();
            orderShape_ = bindsShape_;
        }
        // Only an overwrite or an exact append keeps the record. After a clear in the middle of a
        // sequence, the turns no longer line up, so the rest of this execution is not recorded.
        if (bindTurn_ < bindOrder_.size())
            bindOrder_[bindTurn_] = {name, &it->second};
        else if (bindTurn_ == bindOrder_.size())
            bindOrder_.emplace_back(name, &it->second);
        ++bindTurn_;
    }
    void bindLob(const QString& name) override {
        // A LOB variable is filled by RETURNING into a locator, so any plain value under that name
        // is removed (changing the shape), and lobVars_ counts it as bound.
        if (binds_.erase(name.toUpper())) ++bindsShape_;
        lobVars_.insert(name.toUpper());
    }
    void clearBindings() override {
        binds_.clear();
        ++bindsShape_;
        lobVars_.clear();
    }

    void execute() override {
        // Resets the turn counter so the next round of bind calls is matched from the first
        // remembered name.
        bindTurn_ = 0;  // the bindings before the next execution start again
        try {
            run();
        } catch (const StaleRead&) {
            // Another program wrote since the read this change began on: nothing was
            // written; start again on a fresh read.
            core_->rollback();
            run();
        }
    }

    bool step() override {
        core_->ensureOpen();
        if (tr_->kind != Translated::Query || !stmt_) return false;
        // The first call after execute returns the row execute already fetched, so an error on
        // that first fetch is thrown by execute rather than by step.
        if (pending_) {
            pending_ = false;
            return hasRow_;
        }
        // Once a step has returned false, every later call returns false without touching SQLite.
        if (!hasRow_) return false;
        hasRow_ = stepQuery();
        return hasRow_;
    }

    void close() override {
        pending_ = false;
        hasRow_ = false;
        // Resetting ends the statement's read; once the connection is closed only the flags are
        // cleared.
        if (stmt_ && !core_->closed) sqlite3_reset(stmt_);
    }

    int columnCount() const override {
        // Zero for anything that is not a query, even when stmt_ is prepared.
        return stmt_ && isQuery() ? sqlite3_column_count(stmt_) : 0;
    }
    QString columnName(int i) const override {
        if (!stmt_) return QString();
        // A reader asks for the names of every column of every row: they are converted
        // once and kept while the statement's names stay the same. After each execution
        // the first call compares the raw names (a table changed by another connection
        // may give "SELECT *" other columns), which costs no conversion.
        if (!namesChecked_) {
            namesChecked_ = true;
            const int n = sqlite3_column_count(stmt_);
            bool same = n == static_cast<int>(rawNames_.size());
            for (int k = 0; same && k < n; ++k)
                same = rawNames_[k] == sqlite3_column_name(stmt_, k);
            if (!same) {
                rawNames_.clear();
                names_.clear();
                for (int k = 0; k < n; ++k) {
                    rawNames_.emplace_back(sqlite3_column_name(stmt_, k));
                    names_ << QString::fromUtf8(rawNames_.back());
                }
            }
        }
        return i >= 0 && i < names_.size() ? names_[i] : QString();
    }
    QVariant columnValue(int i) const override {
        if (!stmt_ || !hasRow_) return QVariant();
        return sqlite::columnValue(stmt_, i);
    }
    QString columnText(int i) const override {
        if (!stmt_ || !hasRow_) return QString();
        const std::string_view text = sqlite::columnUtf8(stmt_, i, scratch_);
        // An empty view, from NULL or from empty text, gives a null QString.
        return text.empty() ? QString()
                            : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    std::string_view columnUtf8(int i, std::string& scratch) const override {
        if (!stmt_ || !hasRow_) return {};
        // Uses the caller's scratch, so the view stays valid until the next step or reset, or
        // until that scratch changes.
        return sqlite::columnUtf8(stmt_, i, scratch);
    }

    QStringList assignedVariables() const override { return assigned_; }
    // Output names are stored upper-case, so the lookup ignores the caller's case.
    QVariant outValue(const QString& name) const override { return out_.value(name.toUpper()); }
    LobRef outLob(const QString& name) const override { return lobs_.value(name.toUpper()); }
    qint64 rowsAffected() const override { return changes_; }

    void deleteCurrentRow() override {
        core_->ensureOpen();
        // Needs a current row of a query, or fails with ORA-01002; the translation must name the
        // row's table (rowidDb, rowidTable) and the select list must have a column named ROWID in
        // any case, or ORA-01446.
        if (!isQuery() || !hasRow_) fail(1002, QStringLiteral("fetch out of sequence"));
        if (tr_->rowidDb.isEmpty())
            fail(1446,
                 QStringLiteral(
                     "cannot select ROWID from, or sample, a view with DISTINCT, GROUP BY, etc."));
        int col = -1;
        for (int i = 0; i < sqlite3_column_count(stmt_); ++i)
            if (QString::fromUtf8(sqlite3_column_name(stmt_, i))
                    .compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) {
                col = i;
                break;
            }
        if (col < 0)
            fail(1446,
                 QStringLiteral(
                     "cannot select ROWID from, or sample, a view with DISTINCT, GROUP BY, etc."));
        // The delete runs in the session's transaction, begun here if none is open, and is not
        // committed; the cursor stays where it was.
        const qint64 rowid = sqlite3_column_int64(stmt_, col);
        core_->begin();
        Core::Helper h(core_.get(), QStringLiteral("DELETE FROM \"%1\".%2 WHERE rowid = ?1")
                                        .arg(tr_->rowidDb, quoteIdent(tr_->rowidTable)));
        sqlite3_bind_int64(h.st, 1, rowid);
        h.run();
    }

  private:
    // One execution; StaleRead when the change's first write found its read out of date.
    void run() {
        core_->ensureOpen();
        // A schema change made through this Core since prepare forces a fresh translation before
        // anything else.
        if (gen_ != core_->generation) {
            finalize();
            prepare();
        }
        // A change starts the transaction before it looks at the cookies, so the look and
        // the change share one read of the database.
        if (!cookies_.empty()) tr_->kind == Translated::Dml ? core_->beginWrite() : core_->begin();
        // A cookie moved by another connection or program clears this Core's caches and prepares
        // again. prepare reads the new cookies inside the transaction just begun, so they match
        // what this run sees.
        for (const auto& [db, cookie] : cookies_) {
            if (core_->schemaCookie(db) != cookie) {
                core_->schemaChanged();
                finalize();
                prepare();
                break;
            }
        }
        // Resets any previous cursor so the statement can be bound again, and clears the results
        // of the previous execution below.
        close();
        namesChecked_ = false;  // a changed table may give "SELECT *" other columns
        out_.clear();
        assigned_.clear();
        lobs_.clear();
        changes_ = 0;
        // A block checks all its inputs before its first step runs; a single statement
        // checks while it binds.
        if (tr_->kind == Translated::Block)
            for (const QString& v : tr_->inputs)
                if (!binds_.count(v) && !lobVars_.contains(v))
                    fail(1008, QStringLiteral("not all variables bound"));
        switch (tr_->kind) {
            case Translated::Query: {
                // The read is arranged before binding and before the first step, so that step runs
                // on the shared snapshot when allowed; pending_ lets step hand out the row fetched
                // here.
                core_->readForQuery(holdsRead_);
                bindAll(stmt_, *tr_, nullptr);
                pending_ = true;
                hasRow_ = stepQuery();
                break;
            }
            case Translated::Dml:
                runDml(stmt_, *tr_);
                break;
            case Translated::Block:
                runBlock();
                break;
            case Translated::Ddl:
                core_->executeDdl(*tr_->ddl);
                break;
            case Translated::Commit:
                core_->commit();
                break;
            case Translated::Rollback:
                core_->rollback();
                break;
            case Translated::Noop:
                break;
        }
    }

    std::shared_ptr<Core> core_;
    QString text_;
    std::shared_ptr<const Translated> tr_;
    // The Core generation this statement was prepared under; run compares it first.
    quint64 gen_ = 0;
    sqlite3_stmt* stmt_ = nullptr;
    // Parallel to tr_->steps; a step without SQL has nullptr.
    std::vector<sqlite3_stmt*> steps_;
    // Each DML target database with its schema_version at prepare time; empty for anything else,
    // and then run begins no transaction for a cookie check.
    std::vector<std::pair<QString, int>> cookies_;
    // Upper-case names to values. slots_ and bindOrder_ keep pointers to these values, which stay
    // valid until an element is erased or the map is cleared.
    std::unordered_map<QString, QVariant, NameHash> binds_;
    // Where each parameter of stmt_ finds its value in binds_ (nullptr: not bound), taken
    // while binds_ keeps the same names (its elements stay where they are until erased).
    quint64 bindsShape_ = 0, slotsShape_ = ~quint64(0);
    std::vector<const QVariant*> slots_;
    // The names in the order they were bound before the last execution, with their
    // value's place in binds_, while binds_ keeps the same names.
    std::vector<std::pair<QString, QVariant*>> bindOrder_;
    // Starts at a value that bindsShape_ does not have, so the first bind clears the empty record
    // and takes the current shape.
    quint64 orderShape_ = ~quint64(0);
    std::size_t bindTurn_ = 0;
    QSet<QString> lobVars_;
    // RETURNING and block outputs by upper-case name, cleared at the start of each run.
    QHash<QString, QVariant> out_;
    QStringList assigned_;
    QHash<QString, LobRef> lobs_;
    qint64 changes_ = 0;
    bool pending_ = false;
    bool hasRow_ = false;
    bool holdsRead_ = false;       // may share the connection's read snapshot
    std::vector<TextRoom> texts_;  // UTF-8 of stmt_'s text parameters, bound in place
    mutable std::string scratch_;  // a column's text while columnText converts it
    mutable QStringList names_;    // column names of stmt_, converted on first use
    mutable std::vector<QByteArray> rawNames_;
    mutable bool namesChecked_ = false;

    // Passes the exact byte length and asks for a persistent statement. On failure anything SQLite
    // returned is finalized and the error is mapped with tr_ as context.
    sqlite3_stmt* prepareSql(const QString& sql) {
        sqlite3_stmt* st = nullptr;
        const QByteArray b = sql.toUtf8();
        const int rc = sqlite3_prepare_v3(core_->db, b.constData(), static_cast<int>(b.size()),
                                          SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st);
            throw core_->error(rc, tr_.get());
        }
        return st;
    }

    // Translates through Core's cache, records the current cookie of each DML target (the
    // statement's own, or each block step's), and prepares the SQL: stmt_ for a query or DML, one
    // statement per step for a block. stmt_ and steps_ must be empty on entry, which run ensures
    // by calling finalize first. Any failure finalizes what was prepared so far.
    void prepare() {
        core_->ensureOpen();
        cookies_.clear();
        const std::shared_ptr<const Translated> fresh = core_->translate(text_);
        auto remember = [&](const Translated& t) {
            if (t.kind == Translated::Dml && !t.targetDb.isEmpty())
                cookies_.emplace_back(t.targetDb, core_->schemaCookie(t.targetDb));
        };
        tr_ = fresh;
        gen_ = core_->generation;
        slotsShape_ = ~quint64(0);  // the new text may have other parameters
        try {
            // A query that draws a sequence number writes; it runs on a fresh read.
            holdsRead_ = tr_->kind == Translated::Query &&
                         !tr_->sql.contains(QLatin1String("zep_nextval(")) &&
                         !tr_->sql.contains(QLatin1String("zep_getsequence("));
            // DDL, COMMIT, ROLLBACK and no-op statements prepare nothing; run handles them
            // directly.
            if (tr_->kind == Translated::Query || tr_->kind == Translated::Dml) {
                remember(*tr_);
                stmt_ = prepareSql(tr_->sql);
            } else if (tr_->kind == Translated::Block) {
                for (const BlockStep& s : tr_->steps) {
                    if (s.sql) remember(*s.sql);
                    steps_.push_back(s.sql ? prepareSql(s.sql->sql) : nullptr);
                }
            }
        } catch (...) {
            finalize();
            throw;
        }
    }

    void finalize() {
        // sqlite3_finalize ignores a null pointer, so this can run when nothing is prepared.
        // Column names are checked again after the next prepare.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        namesChecked_ = false;
        for (sqlite3_stmt* s : steps_) sqlite3_finalize(s);
        steps_.clear();
    }

    // Binds the statement's parameters from the block's assignments (when given) and the
    // caller's bindings.
    void bindAll(sqlite3_stmt* st, const Translated& t, const QHash<QString, QVariant>* assigned) {
        // Reset first, since SQLite cannot bind a statement that is mid-step.
        sqlite3_reset(st);
        // Every parameter is bound anew below; the statement's own texts are encoded into
        // buffers that live as long as it does.
        const bool own = st == stmt_ && !assigned;
        // texts_ gets one TextRoom per parameter. It only grows, and each room keeps its buffer
        // across executions.
        if (own && texts_.size() < static_cast<std::size_t>(t.params.size()))
            texts_.resize(static_cast<std::size_t>(t.params.size()));
        // Slots are looked up again only after binds_ gained or lost a name, or after prepare;
        // otherwise each parameter reads its value through the kept pointer.
        if (own && slotsShape_ != bindsShape_) {
            slots_.clear();
            for (const QString& name : t.params) {
                const auto b = binds_.find(name);
                slots_.push_back(b == binds_.end() ? nullptr : &b->second);
            }
            slotsShape_ = bindsShape_;
        }
        for (qsizetype i = 0; i < t.params.size(); ++i) {
            const QString& name = t.params[i];
            // A value assigned earlier in the block takes precedence over the caller's binding of
            // the same name.
            if (assigned) {
                const auto a = assigned->constFind(name);
                if (a != assigned->constEnd()) {
                    bindValue(st, static_cast<int>(i + 1), *a);
                    continue;
                }
            }
            const QVariant* value = nullptr;
            if (own) {
                value = slots_[static_cast<std::size_t>(i)];
            } else {
                const auto b = binds_.find(name);
                if (b != binds_.end()) value = &b->second;
            }
            // A parameter with neither an assigned value nor a binding fails with ORA-01008 before
            // the statement steps.
            if (!value) fail(1008, QStringLiteral("not all variables bound"));
            bindValue(st, static_cast<int>(i + 1), *value,
                      own ? &texts_[static_cast<std::size_t>(i)] : nullptr);
        }
    }

    bool stepQuery() {
        // On failure the error is mapped before the reset, which could change the handle's
        // message, and the statement is reset so the next execute starts clean.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) {
            // Release the read snapshot at once; a finished cursor holds nothing.
            sqlite3_reset(stmt_);
            return false;
        }
        const EOracleError e = core_->error(rc, tr_.get());
        sqlite3_reset(stmt_);
        throw e;
    }

    // Runs an INSERT, UPDATE or DELETE inside the session's transaction. A RETURNING
    // clause that would return several rows into scalar variables fails as in Oracle and
    // leaves nothing changed.
    void runDml(sqlite3_stmt* st, const Translated& t,
                const QHash<QString, QVariant>* assigned = nullptr) {
        // begin does nothing when a transaction is open, including a read that run's beginWrite
        // just converted.
        core_->begin();
        bindAll(st, t, assigned);
        const bool returning = !t.returningInto.isEmpty();
        // A savepoint lets a RETURNING that matched several rows be undone without losing the
        // transaction's earlier work.
        if (returning) execSql(core_->db, QStringLiteral("SAVEPOINT zep_returning"));
        int rows = 0;
        for (;;) {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_DONE) break;
            if (rc == SQLITE_ROW) {
                if (++rows == 1 && returning) {
                    // Only the first returned row is kept: column 0 is its rowid, and columns from
                    // 1 hold the values in returningInto order.
                    const qint64 rowid = sqlite3_column_int64(st, 0);
                    for (qsizetype i = 0; i < t.returningInto.size(); ++i) {
                        const QString var = t.returningInto[i];
                        if (lobVars_.contains(var)) {
                            if (t.returningColumn[i].isEmpty())
                                fail(22275, QStringLiteral("invalid LOB locator specified"));
                            LobRef ref;
                            // The locator names the row by database and table, separated by
                            // U+001F, and by rowid; writeLob splits it again.
                            ref.object = t.targetDb + u'\x1f' + t.targetTable;
                            ref.column = t.returningColumn[i];
                            ref.row = rowid;
                            lobs_[var] = ref;
                        } else {
                            out_[var] = sqlite::columnValue(st, static_cast<int>(i + 1));
                        }
                        if (!assigned_.contains(var)) assigned_ << var;
                    }
                }
                continue;
            }
            // A BUSY on a converted read means SQLite refused to turn the old snapshot into a
            // write; execute then rolls back and retries on a fresh read, and any other error is
            // rethrown as mapped.
            const bool stale = (rc & 0xff) == SQLITE_BUSY && core_->convertedRead();
            const EOracleError e = core_->error(rc, &t);
            sqlite3_reset(st);
            if (returning)
                execSql(core_->db,
                        QStringLiteral("ROLLBACK TO zep_returning; RELEASE zep_returning"));
            core_->wrote();
            if (stale) throw StaleRead{};
            throw e;
        }
        core_->wrote();
        // Taken right after the last step, so it counts the rows of this statement alone.
        changes_ = sqlite3_changes(core_->db);
        sqlite3_reset(st);
        if (returning) {
            // Several rows for scalar targets undo the whole statement through the savepoint and
            // clear the outputs, then fail with ORA-01422.
            if (rows > 1) {
                execSql(core_->db,
                        QStringLiteral("ROLLBACK TO zep_returning; RELEASE zep_returning"));
                out_.clear();
                lobs_.clear();
                assigned_.clear();
                fail(1422,
                     QStringLiteral("exact fetch returns more than requested number of rows"));
            }
            execSql(core_->db, QStringLiteral("RELEASE zep_returning"));
        }
    }

    // Runs a query of a block; returns its rows' first values (at most two rows are read).
    std::vector<QVariantList> blockRows(sqlite3_stmt* st, const Translated& t,
                                        const QHash<QString, QVariant>& assigned, size_t limit) {
        // Stops after limit rows, so SELECT INTO reads a second row only to detect ORA-01422.
        bindAll(st, t, &assigned);
        std::vector<QVariantList> rows;
        for (;;) {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) {
                const EOracleError e = core_->error(rc, &t);
                sqlite3_reset(st);
                throw e;
            }
            QVariantList row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) row << sqlite::columnValue(st, i);
            rows.push_back(row);
            if (rows.size() >= limit) break;
        }
        sqlite3_reset(st);
        return rows;
    }

    // The value is visible both to later steps (assigned) and to the caller (out_, with assigned_
    // keeping the order of first assignment).
    void assign(const QString& var, const QVariant& v, QHash<QString, QVariant>& assigned) {
        assigned[var] = v;
        out_[var] = v;
        if (!assigned_.contains(var)) assigned_ << var;
    }

    // Runs the steps in order with one map of assigned variables, so each step binds the values of
    // earlier ones. An error stops the block, and the changes of earlier steps stay in the session
    // transaction.
    void runBlock() {
        QHash<QString, QVariant> assigned;
        for (size_t k = 0; k < tr_->steps.size(); ++k) {
            const BlockStep& s = tr_->steps[k];
            sqlite3_stmt* st = steps_[k];
            switch (s.kind) {
                case BlockStep::Null:
                    break;
                case BlockStep::Commit:
                    core_->commit();
                    break;
                case BlockStep::Rollback:
                    core_->rollback();
                    break;
                case BlockStep::Assign: {
                    const auto rows = blockRows(st, *s.sql, assigned, 1);
                    // An assignment takes the first column of the first row, or NULL when the
                    // query returns no row.
                    assign(s.target, rows.empty() ? QVariant() : rows[0].value(0), assigned);
                    break;
                }
                case BlockStep::SelectInto: {
                    const auto rows = blockRows(st, *s.sql, assigned, 2);
                    // SELECT INTO needs exactly one row: none gives ORA-01403 and two give
                    // ORA-01422.
                    if (rows.empty()) fail(1403, QStringLiteral("no data found"));
                    if (rows.size() > 1)
                        fail(1422, QStringLiteral(
                                       "exact fetch returns more than requested number of rows"));
                    for (qsizetype i = 0; i < s.into.size(); ++i)
                        assign(s.into[i], rows[0].value(i), assigned);
                    break;
                }
                case BlockStep::Sql: {
                    runDml(st, *s.sql, &assigned);
                    // The RETURNING values of a DML step are copied from out_ into the block's
                    // map, so later steps can bind them.
                    for (const QString& v : s.sql->returningInto) assigned[v] = out_.value(v);
                    break;
                }
                case BlockStep::Call: {
                    const auto rows = blockRows(st, *s.sql, assigned, 1);
                    // A call's arguments are the columns of one row; with no row the argument list
                    // is empty, and each missing argument reads as an invalid QVariant.
                    const QVariantList args = rows.empty() ? QVariantList() : rows[0];
                    call(s, args);
                    break;
                }
            }
        }
    }

    // Only INITPARAM and ACTIVATELARGERB are known; any other procedure fails with PLS-00201
    // inside ORA-06550. Example: INITPARAM with an empty first argument sets an empty stamp, so
    // stampUser falls back to the user name.
    void call(const BlockStep& s, const QVariantList& args) {
        if (s.procedure == QLatin1String("INITPARAM")) {
            // The session's stamp for rows written by the installation's routines.
            core_->setStampUser(args.value(0).toString());
            return;
        }
        if (s.procedure == QLatin1String("ACTIVATELARGERB")) {
            // The large rollback segment switch. The segments are rows of OLVA_LARGERB in
            // the utility schema; a switch is DDL and commits like it.
            const QString segment = args.value(0).toString().toUpper();
            const QString state = args.value(1).toString().toUpper();
            if (!core_->table(s.procedureDb, QStringLiteral("OLVA_LARGERB")))
                fail(6550,
                     QStringLiteral("PLS-00201: identifier '%1.ACTIVATELARGERB' must be declared")
                         .arg(core_->ownerOf(s.procedureDb)));
            if (state != QLatin1String("ONLINE") && state != QLatin1String("OFFLINE"))
                fail(2000, QStringLiteral("missing ONLINE or OFFLINE keyword"));
            // The switch commits the session's work, runs in a transaction of its own, and
            // commits; on any failure that transaction is rolled back and the error rethrown.
            core_->commit();
            core_->begin();
            try {
                Core::Helper h(
                    core_.get(),
                    QStringLiteral(
                        "UPDATE \"%1\".\"OLVA_LARGERB\" SET STATUS = ?2 WHERE SEGMENT_NAME = ?1")
                        .arg(s.procedureDb));
                h.bind(1, segment);
                h.bind(2, state);
                h.run();
                // No row for the segment fails with ORA-01534, and the catch then rolls back the
                // empty update.
                if (sqlite3_changes(core_->db) == 0)
                    fail(1534, QStringLiteral("rollback segment '%1' doesn't exist").arg(segment));
                core_->commit();
            } catch (...) {
                core_->rollback();
                throw;
            }
            return;
        }
        fail(6550, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(s.procedure));
    }
};

// ---------------------------------------------------------------------------- Connection

class SqliteConnection : public Connection {
  public:
    // Shares Core with every statement it prepares.
    explicit SqliteConnection(std::shared_ptr<Core> core) : core_(std::move(core)) {}
    // Closing Core here makes statements that outlive the connection fail with ORA-03114; the
    // handle itself closes when the last of them is gone.
    ~SqliteConnection() override { core_->close(); }

    QString user() const override { return core_->userName; }
    std::unique_ptr<Statement> prepare(const QString& sql) override {
        core_->ensureOpen();
        return std::make_unique<SqliteStatement>(core_, sql);
    }
    void commit() override {
        core_->ensureOpen();
        core_->commit();
    }
    void rollback() override {
        core_->ensureOpen();
        core_->rollback();
    }
    void shareReads(bool on) override {
        core_->ensureOpen();
        core_->shareReads(on);
    }
    // Writes text into the column and row named by a locator from RETURNING ... INTO, inside the
    // session transaction and without committing. A row deleted since gives zero changes and
    // ORA-22275.
    void writeLob(const LobRef& lob, const QString& text) override {
        core_->ensureOpen();
        if (!lob.isValid()) fail(22275, QStringLiteral("invalid LOB locator specified"));
        // Splits the locator at U+001F into database and table, as runDml joined them.
        const QString db = lob.object.section(u'\x1f', 0, 0);
        const QString table = lob.object.section(u'\x1f', 1);
        core_->begin();
        Core::Helper h(core_.get(), QStringLiteral("UPDATE \"%1\".%2 SET %3 = ?1 WHERE rowid = ?2")
                                        .arg(db, quoteIdent(table), quoteIdent(lob.column)));
        const QByteArray b = text.toUtf8();
        sqlite3_bind_text(h.st, 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(h.st, 2, lob.row);
        h.run();
        if (sqlite3_changes(core_->db) == 0)
            fail(22275, QStringLiteral("invalid LOB locator specified"));
    }

  private:
    std::shared_ptr<Core> core_;
};

// Builds the session's TEMP objects, which exist only for this connection: DUAL with its single
// row, ALL_USERS filled from the catalogue, DBA_USERS over it, and ALL_, DBA_ and USER_ views for
// tables, columns, triggers, sequences and objects. Each ALL_ view is a UNION ALL over main and
// every attached database.
void createSessionObjects(Core& c, const std::vector<CatalogueUser>& users) {
    QStringList schemas{QStringLiteral("main")};
    schemas += c.attached;
    auto owner = [&](const QString& d) { return quoteString(c.ownerOf(d)); };
    QStringList tables, columns, triggers, sequences, objects;
    for (const QString& d : schemas) {
        const QString q = u'"' + d + u'"';
        // Hides the driver's ZEP$ tables and SQLite's own sqlite_ tables from the table and column
        // views.
        const QString visible = QStringLiteral(
            "m.type = 'table' AND substr(m.name, 1, 4) <> 'ZEP$' AND substr(m.name, 1, 7) <> "
            "'sqlite_'");
        tables << QStringLiteral(
                      "SELECT %1 AS OWNER, m.name AS TABLE_NAME, NULL AS TABLESPACE_NAME, NULL AS "
                      "NUM_ROWS"
                      " FROM %2.sqlite_master m WHERE %3")
                      .arg(owner(d), q, visible);
        // zep_coltype splits the declared type into the four dictionary columns named here;
        // COLUMN_ID is cid + 1, so the first column is 1, and DATA_DEFAULT comes from
        // ZEP$DEFAULTS.
        columns << QStringLiteral(
                       "SELECT %1 AS OWNER, m.name AS TABLE_NAME, p.name AS COLUMN_NAME, "
                       "zep_coltype(p.type, 'T') AS DATA_TYPE,"
                       " zep_coltype(p.type, 'L') AS DATA_LENGTH, zep_coltype(p.type, 'P') AS "
                       "DATA_PRECISION,"
                       " zep_coltype(p.type, 'S') AS DATA_SCALE, CASE WHEN p.\"notnull\" THEN 'N' "
                       "ELSE 'Y' END AS NULLABLE,"
                       " p.cid + 1 AS COLUMN_ID, (SELECT f.DEFAULT_TEXT FROM %2.\"ZEP$DEFAULTS\" f "
                       "WHERE f.TABLE_NAME = m.name"
                       " AND f.COLUMN_NAME = p.name) AS DATA_DEFAULT"
                       " FROM %2.sqlite_master m JOIN pragma_table_info(m.name, %4) p WHERE %3")
                       .arg(owner(d), q, visible, quoteString(d));
        // A trigger keeps its stored OWNER, while TABLE_OWNER is the owner of the database that
        // holds it.
        triggers
            << QStringLiteral(
                   "SELECT OWNER, TRIGGER_NAME, TRIGGER_TYPE, TRIGGERING_EVENT, %1 AS TABLE_OWNER,"
                   " 'TABLE' AS BASE_OBJECT_TYPE, TABLE_NAME, STATUS, BODY AS TRIGGER_BODY FROM "
                   "%2.\"ZEP$TRIGGERS\"")
                   .arg(owner(d), q);
        sequences
            << QStringLiteral(
                   "SELECT %1 AS SEQUENCE_OWNER, SEQUENCE_NAME, MIN_VALUE, MAX_VALUE, INCREMENT_BY,"
                   " CYCLE_FLAG, NEXT_VALUE AS LAST_NUMBER FROM %2.\"ZEP$SEQUENCES\"")
                   .arg(owner(d), q);
        // Objects are the visible tables and indexes plus every sequence and trigger of each
        // database.
        objects << QStringLiteral(
                       "SELECT %1 AS OWNER, m.name AS OBJECT_NAME, upper(m.type) AS OBJECT_TYPE, "
                       "'VALID' AS STATUS"
                       " FROM %2.sqlite_master m WHERE m.type IN ('table', 'index') AND "
                       "substr(m.name, 1, 4) <> 'ZEP$'"
                       " AND substr(m.name, 1, 7) <> 'sqlite_'"
                       " UNION ALL SELECT %1, SEQUENCE_NAME, 'SEQUENCE', 'VALID' FROM "
                       "%2.\"ZEP$SEQUENCES\""
                       " UNION ALL SELECT OWNER, TRIGGER_NAME, 'TRIGGER', 'VALID' FROM "
                       "%2.\"ZEP$TRIGGERS\"")
                       .arg(owner(d), q);
    }
    const QString u = quoteString(c.userName);
    const QString all = QStringLiteral(" UNION ALL ");
    // DUAL holds the single row 'X'; ALL_USERS is a table because its rows come from the
    // catalogue, filled after the views exist.
    QString sql = QStringLiteral(
        "CREATE TEMP TABLE \"DUAL\" (\"DUMMY\" VARCHAR2(1)); INSERT INTO temp.\"DUAL\" VALUES "
        "('X');"
        "CREATE TEMP TABLE \"ALL_USERS\" (\"USERNAME\" VARCHAR2(30), \"USER_ID\" NUMBER, "
        "\"CREATED\" DATE);");
    // Each dictionary comes as ALL_x (every schema of the alias), DBA_x (the same) and
    // USER_x (the logged-on user's rows, with the columns Oracle shows there).
    const auto dictionary = [&](const char* name, const QStringList& parts,
                                const QString& userColumns, const char* ownerColumn) {
        const QString n = QLatin1String(name);
        sql += QStringLiteral("CREATE TEMP VIEW \"ALL_%1\" AS %2;").arg(n, parts.join(all));
        sql +=
            QStringLiteral("CREATE TEMP VIEW \"DBA_%1\" AS SELECT * FROM temp.\"ALL_%1\";").arg(n);
        // USER_x keeps the rows whose owner column equals the quoted user name and shows only the
        // listed columns.
        sql += QStringLiteral(
                   "CREATE TEMP VIEW \"USER_%1\" AS SELECT %2 FROM temp.\"ALL_%1\" WHERE %3 = %4;")
                   .arg(n, userColumns, QLatin1String(ownerColumn), u);
    };
    dictionary("TABLES", tables, QStringLiteral("TABLE_NAME, TABLESPACE_NAME, NUM_ROWS"), "OWNER");
    dictionary("TAB_COLUMNS", columns,
               QStringLiteral("TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, "
                              "DATA_SCALE, NULLABLE, COLUMN_ID, DATA_DEFAULT"),
               "OWNER");
    dictionary("TRIGGERS", triggers, QStringLiteral("*"), "OWNER");
    dictionary("SEQUENCES", sequences, QStringLiteral("*"), "SEQUENCE_OWNER");
    dictionary("OBJECTS", objects, QStringLiteral("OBJECT_NAME, OBJECT_TYPE, STATUS"), "OWNER");
    // DBA_USERS shows every catalogue user with ACCOUNT_STATUS 'OPEN'.
    sql += QStringLiteral(
        "CREATE TEMP VIEW \"DBA_USERS\" AS SELECT USERNAME, USER_ID, CREATED, 'OPEN' AS "
        "ACCOUNT_STATUS FROM temp.\"ALL_USERS\";");
    execSql(c.db, sql);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.db, "INSERT INTO temp.\"ALL_USERS\" VALUES (?1, ?2, ?3)", -1, &st,
                       nullptr);
    for (const CatalogueUser& user : users) {
        const QByteArray n = user.name.toUtf8();
        sqlite3_bind_text(st, 1, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, user.id);
        // CREATED is parsed as an ISO date; empty or unparsable text stores NULL.
        const QDateTime created = QDateTime::fromString(user.created, Qt::ISODate);
        if (created.isValid()) {
            const QByteArray b = encodeDate(created);
            sqlite3_bind_blob(st, 3, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(st, 3);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// The entry point of the embedded driver; root, when set, replaces databasesRoot() as the folder
// where aliases are looked up.
class SqliteDriver : public Driver {
  public:
    explicit SqliteDriver(const QString& root) : root_(root) {}

    // Resolves the alias (ORA-12154 when none), checks the logon, opens the user's schema file as
    // main, registers the SQL functions with Core as their host, ensures the bookkeeping tables in
    // main, attaches the other schemas and builds the session objects. Any failure throws before a
    // Connection exists, and Core then closes its handle as it is destroyed.
    std::unique_ptr<Connection> connect(const QString& userIn, const QString& password,
                                        const QString& database) override {
        const QString root = root_.isEmpty() ? databasesRoot() : root_;
        const QString aliasDir = findAliasDir(root, database.trimmed());
        if (aliasDir.isEmpty())
            fail(12154, QStringLiteral("TNS:could not resolve the connect identifier specified"));
        // The user name is trimmed and upper-cased, and the password is passed on exactly as
        // given.
        const QString user = userIn.trimmed().toUpper();
        checkLogon(aliasDir, user, password);
        auto core = std::make_shared<Core>();
        core->userName = user;
        core->aliasDir = aliasDir;
        core->db = openDatabase(schemaPath(aliasDir, user), false);
        registerFunctions(core->db, core.get());
        ensureBookkeeping(core->db, QStringLiteral("main"));
        const std::vector<CatalogueUser> users = catalogueUsers(aliasDir);
        QStringList others;
        for (const CatalogueUser& u : users)
            if (u.name != user && QFileInfo::exists(schemaPath(aliasDir, u.name))) others << u.name;
        // Sorted by schemaRank and then by name; with more than kMaxAttached candidates the rest
        // are not attached.
        std::stable_sort(others.begin(), others.end(), [](const QString& a, const QString& b) {
            return schemaRank(a) != schemaRank(b) ? schemaRank(a) < schemaRank(b) : a < b;
        });
        for (const QString& s : others) {
            if (core->attached.size() >= kMaxAttached) break;
            // Each schema is attached under its quoted name with synchronous=FULL, and the
            // driver's SQL later addresses it as "NAME".
            execSql(core->db,
                    QStringLiteral("ATTACH DATABASE %1 AS %2; PRAGMA %2.synchronous=FULL;")
                        .arg(quoteString(QDir::toNativeSeparators(schemaPath(aliasDir, s))),
                             quoteIdent(s)));
            core->attached << s;
        }
        createSessionObjects(*core, users);
        return std::make_unique<SqliteConnection>(core);
    }

  private:
    QString root_;

    // Opens the catalogue read-only and compares passwordHash(salt, password) with the stored
    // hash. An empty user or password, an unknown user, a wrong password, a failed prepare and a
    // missing schema file all give the same ORA-01017; a catalogue that cannot be opened gives
    // ORA-12154.
    static void checkLogon(const QString& aliasDir, const QString& user, const QString& password) {
        const EOracleError denied(1017, QStringLiteral("invalid username/password; logon denied"));
        if (user.isEmpty() || password.isEmpty()) throw denied;
        configureLibrary();
        sqlite3* cat = nullptr;
        if (sqlite3_open_v2(QDir::toNativeSeparators(cataloguePath(aliasDir)).toUtf8().constData(),
                            &cat, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(cat);
            fail(12154, QStringLiteral("TNS:could not resolve the connect identifier specified"));
        }
        // Waits up to ten seconds while another connection holds a lock on the catalogue.
        sqlite3_busy_timeout(cat, 10000);
        sqlite3_stmt* st = nullptr;
        bool ok = false;
        if (sqlite3_prepare_v2(cat, "SELECT SALT, PASSWORD_HASH FROM USERS WHERE USERNAME = ?1", -1,
                               &st, nullptr) == SQLITE_OK) {
            const QByteArray u = user.toUtf8();
            sqlite3_bind_text(st, 1, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                ok = passwordHash(utf8(sqlite3_column_text(st, 0)), password) ==
                     utf8(sqlite3_column_text(st, 1));
        }
        sqlite3_finalize(st);
        sqlite3_close_v2(cat);
        // The schema file is checked after the password, so a user without a file is refused
        // exactly like a wrong password.
        if (!ok || !QFileInfo::exists(schemaPath(aliasDir, user))) throw denied;
    }
};

}  // namespace
}  // namespace sqlite

// An empty root is kept as is, and connect then uses databasesRoot() on each call.
std::shared_ptr<Driver> makeEmbeddedDriver(const QString& root) {
    return std::make_shared<sqlite::SqliteDriver>(root);
}

}  // namespace zep
