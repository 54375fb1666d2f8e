/*
 * Translates parsed Oracle-dialect statements into SQLite SQL text, together with the bind names
 * each text reads and writes. Gen walks queries and expressions: it resolves schemas to attached
 * database names through Catalog, numbers bind variables as ?1, ?2 in order of first use, and maps
 * Oracle functions onto zep_ SQL functions. translate picks a path by statement kind. INSERT and
 * UPDATE first gather each target column's SQL text in a map, then let enabled BEFORE row triggers
 * rewrite that map, then wrap each value in a type-checking call. Blocks become steps that each
 * carry their own translated query. Failures are thrown as EOracleError with Oracle error numbers.
 */
#include "db/sqlite/codegen.h"

#include <QSet>
#include <algorithm>
#include <map>

#include "db/oracle_error.h"
#include "db/sqlite/parser.h"

namespace zep::sqlite {

using namespace sql;

// Linear search by exact, case-sensitive name; -1 when absent, which callers also use as the "no
// such column" test.
int TableInfo::indexOf(const QString& column) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == column) return static_cast<int>(i);
    return -1;
}

// Doubles any embedded double quote, so a"b becomes "a""b"; every generated identifier goes
// through this, which keeps upper-case Oracle names exact in SQLite.
QString quoteIdent(const QString& name) {
    QString n = name;
    n.replace(u'"', QLatin1String("\"\""));
    return u'"' + n + u'"';
}

// Doubles embedded single quotes, so O'Neil becomes 'O''Neil'; used for every literal the
// generator writes itself (values, database names, error locations).
QString quoteString(const QString& text) {
    QString t = text;
    t.replace(u'\'', QLatin1String("''"));
    return u'\'' + t + u'\'';
}

// Matched exactly as given, so only the upper-case names listed here count; tableRef sends them to
// the temp schema instead of a user's database.
bool isDictionaryView(const QString& name) {
    static const QSet<QString> views = {
        QStringLiteral("DUAL"),
        QStringLiteral("ALL_TAB_COLUMNS"),
        QStringLiteral("DBA_TAB_COLUMNS"),
        QStringLiteral("USER_TAB_COLUMNS"),
        QStringLiteral("ALL_USERS"),
        QStringLiteral("DBA_USERS"),
        QStringLiteral("ALL_TABLES"),
        QStringLiteral("DBA_TABLES"),
        QStringLiteral("USER_TABLES"),
        QStringLiteral("ALL_TRIGGERS"),
        QStringLiteral("DBA_TRIGGERS"),
        QStringLiteral("USER_TRIGGERS"),
        QStringLiteral("ALL_SEQUENCES"),
        QStringLiteral("DBA_SEQUENCES"),
        QStringLiteral("USER_SEQUENCES"),
        QStringLiteral("ALL_OBJECTS"),
        QStringLiteral("DBA_OBJECTS"),
        QStringLiteral("USER_OBJECTS"),
    };
    return views.contains(name);
}

// Builds the type name written into SQLite's column declaration, which columnFromDeclared reads
// back; e.g. VARCHAR2 of length 30 gives "VARCHAR2(30)", DATE, CLOB and BLOB give the bare name.
QString declaredType(const ColumnDef& c) {
    if (c.type == QLatin1String("VARCHAR2") || c.type == QLatin1String("CHAR") ||
        c.type == QLatin1String("RAW"))
        return QStringLiteral("%1(%2)").arg(c.type).arg(c.length);
    if (c.type == QLatin1String("NUMBER")) {
        if (c.precision < 0 && c.scale < 0) return QStringLiteral("NUMBER");
        // "NUMBER(-1,0)" stands for Oracle's NUMBER(*,0) (INTEGER): SQLite's type names take
        // numbers only.
        const QString p = QString::number(c.precision < 0 ? -1 : c.precision);
        if (c.scale == 0 && c.precision >= 0) return QStringLiteral("NUMBER(%1)").arg(p);
        return QStringLiteral("NUMBER(%1,%2)").arg(p).arg(c.scale);
    }
    // The precision is written as it stands, so a FLOAT without one becomes "FLOAT(-1)".
    if (c.type == QLatin1String("FLOAT")) return QStringLiteral("FLOAT(%1)").arg(c.precision);
    return c.type;
}

// Reads a declared type back into a ColumnInfo: the text is upper-cased, the name is what precedes
// the first "(", and the arguments are the comma-separated text up to the first ")". A declaration
// with no type at all is taken as VARCHAR2(4000); types not listed keep only their name.
ColumnInfo columnFromDeclared(const QString& name, const QString& declared, bool notNull) {
    ColumnInfo c;
    c.name = name;
    c.notNull = notNull;
    const QString d = declared.toUpper();
    const int open = d.indexOf(u'(');
    c.type = open < 0 ? d : d.left(open);
    QStringList args;
    if (open >= 0) args = d.mid(open + 1, d.indexOf(u')') - open - 1).split(u',');
    if (c.type == QLatin1String("VARCHAR2") || c.type == QLatin1String("CHAR") ||
        c.type == QLatin1String("RAW")) {
        c.length = args.value(0).toInt();
    } else if (c.type == QLatin1String("NUMBER")) {
        // NUMBER and FLOAT report length 22, DATE 7 and CLOB/BLOB 4000, whatever the declaration
        // says.
        c.length = 22;
        if (!args.isEmpty()) {
            // Any first argument below 1, which covers the -1 written for NUMBER(*,0) as well as 0
            // or unparsable text, reads back as no precision. A lone argument implies scale 0, so
            // "NUMBER(10)" gives precision 10, scale 0.
            c.precision = args[0].trimmed().toInt() < 1 ? -1 : args[0].trimmed().toInt();
            c.scale = args.size() > 1 ? args[1].toInt() : 0;
        }
    } else if (c.type == QLatin1String("FLOAT")) {
        c.length = 22;
        c.precision = args.value(0).toInt();
    } else if (c.type == QLatin1String("DATE")) {
        c.length = 7;
    } else if (c.type == QLatin1String("CLOB") || c.type == QLatin1String("BLOB")) {
        c.length = 4000;
    } else if (c.type.isEmpty()) {
        c.type = QStringLiteral("VARCHAR2");
        c.length = 4000;
    }
    return c;
}

namespace {

// Every translation error leaves through here as an EOracleError carrying the Oracle error number
// and message.
[[noreturn]] void fail(int code, const QString& text) {
    throw EOracleError(code, text);
}

QString invalidIdentifier(const QString& name) {
    return QStringLiteral("\"%1\": invalid identifier").arg(name);
}

// Flattens the tree of top-level ANDs into a list; a AND (b AND c) gives [a, b, c]. OR nodes stay
// whole, and a null where clause adds nothing.
void splitConjuncts(const ExprP& e, std::vector<ExprP>& out) {
    if (e && e->kind == Expr::Binary && e->text == QLatin1String("AND")) {
        splitConjuncts(e->args[0], out);
        splitConjuncts(e->args[1], out);
    } else if (e) {
        out.push_back(e);
    }
}

// Columns marked (+) in an expression (not looking into sub-queries).
void outerColumns(const ExprP& e, std::vector<ExprP>& out) {
    // Walks only args, never e->query, so (+) marks inside sub-queries are left to the sub-query's
    // own block.
    if (!e) return;
    if (e->kind == Expr::Column && e->outer) out.push_back(e);
    for (const ExprP& a : e->args) outerColumns(a, out);
}

// True when a (+)-marked column lies anywhere below an OR, IN-list or IN-query node; e.g. "a.x(+)
// = 1 OR b.y = 2" is true. The left operand of IN counts too, since it is args[0] of that node.
bool containsOuterUnderOr(const ExprP& e, bool underOr) {
    if (!e) return false;
    if (e->kind == Expr::Column && e->outer) return underOr;
    const bool orHere = e->kind == Expr::Binary && e->text == QLatin1String("OR");
    const bool inHere = e->kind == Expr::InList || e->kind == Expr::InQuery;
    for (const ExprP& a : e->args)
        if (containsOuterUnderOr(a, underOr || orHere || inHere)) return true;
    return false;
}

// Generates SQLite text for one statement or one block step; params and inputs accumulate across
// all calls on the same instance, so one Gen must not be shared between statements that are bound
// separately.
class Gen {
  public:
    explicit Gen(Catalog& c) : cat_(c) {}

    // Distinct bind names in order of first use; the name at index i is bound to placeholder ?i+1.
    QStringList params;
    // Filled together with params by param(); the list translate later merges across block steps.
    QStringList inputs;

    // The row a trigger body works on: current SQL text of each :new column.
    struct Row {
        // Points to the map of column name to the SQL text the statement will write for it;
        // trigger assignments update this map.
        std::map<QString, QString>* values = nullptr;
        // True for INSERT, false for UPDATE; decides what OLD and unassigned NEW columns read as.
        bool inserting = false;
        const TableInfo* table = nullptr;
    };
    // Non-null only while applyTriggers expands a trigger body; column() and rowValue() read it to
    // allow INSERTING, UPDATING, DELETING and :new/:old.
    Row* row = nullptr;

    // Repeated names share one number: :A, :B, :A give ?1, ?2, ?1 with params [A, B].
    QString param(const QString& name) {
        qsizetype idx = params.indexOf(name);
        if (idx < 0) {
            params << name;
            idx = params.size() - 1;
        }
        if (!inputs.contains(name)) inputs << name;
        return u'?' + QString::number(idx + 1);
    }

    // Maps a schema to its attached database name through Catalog::dbFor (an empty schema is the
    // logged-on user's). An unknown schema fails with 942 "table or view does not exist" by
    // default, or with the given code and "invalid identifier" naming the schema, as column() asks
    // with 904.
    QString db(const QString& schema, int code = 942) {
        const QString d = cat_.dbFor(schema);
        if (d.isEmpty()) {
            if (code == 942) fail(942, QStringLiteral("table or view does not exist"));
            fail(code, invalidIdentifier(schema));
        }
        return d;
    }

    // Dictionary views with no schema, SYS or PUBLIC are read from the temp schema, e.g. SYS.DUAL
    // gives temp."DUAL"; everything else is qualified by the schema's database name.
    QString tableRef(const QString& schema, const QString& table) {
        if ((schema.isEmpty() || schema == QLatin1String("SYS") ||
             schema == QLatin1String("PUBLIC")) &&
            isDictionaryView(table))
            return QStringLiteral("temp.") + quoteIdent(table);
        return quoteIdent(db(schema)) + u'.' + quoteIdent(table);
    }

    // ------------------------------------------------------------ queries

    QString query(const Query& q) {
        // Blocks are joined by their set operators, setOps[i-1] standing between block i-1 and
        // block i; the ORDER BY follows the last block and so sorts the whole compound result.
        QString out;
        // "rownum <= n" in a plain query (one block, no ORDER BY, which Oracle would apply
        // after counting) becomes LIMIT n.
        const bool rownumAllowed = q.blocks.size() == 1 && q.orderBy.empty();
        for (size_t i = 0; i < q.blocks.size(); ++i) {
            if (i > 0) out += u' ' + q.setOps[static_cast<qsizetype>(i - 1)] + u' ';
            out += block(q.blocks[i], rownumAllowed);
        }
        if (!q.orderBy.empty()) {
            out += QStringLiteral(" ORDER BY ");
            for (size_t i = 0; i < q.orderBy.size(); ++i) {
                const OrderItem& o = q.orderBy[i];
                if (i > 0) out += QStringLiteral(", ");
                out += expr(o.expr);
                out += o.desc ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
                // With no NULLS clause, Oracle treats NULL as the largest value: DESC gives NULLS
                // FIRST, ASC gives NULLS LAST. An explicit 1 or 2 wins.
                const int nulls = o.nulls ? o.nulls : (o.desc ? 1 : 2);
                out += nulls == 1 ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST");
            }
        }
        return out;
    }

    // The row limit of a top-level "rownum < n", "rownum <= n" or "rownum = 1" condition;
    // -1 when c is not one.
    static qint64 rownumLimit(const ExprP& c) {
        // Looks at one conjunct only; ROWNUM must be an unqualified column on one side and an
        // integer literal on the other.
        if (c->kind != Expr::Binary || c->args.size() != 2) return -1;
        const ExprP& a = c->args[0];
        const ExprP& b = c->args[1];
        QString op = c->text;
        const ExprP* col = &a;
        const ExprP* num = &b;
        auto isRownum = [](const ExprP& e) {
            return e->kind == Expr::Column && e->parts.size() == 1 &&
                   e->parts[0] == QLatin1String("ROWNUM");
        };
        // A reversed comparison is turned around so ROWNUM is on the left, e.g. "5 > rownum" is
        // read as "rownum < 5".
        if (!isRownum(a)) {
            if (!isRownum(b)) return -1;
            std::swap(col, num);
            if (op == QLatin1String("<"))
                op = QStringLiteral(">");
            else if (op == QLatin1String(">"))
                op = QStringLiteral("<");
            else if (op == QLatin1String("<="))
                op = QStringLiteral(">=");
            else if (op == QLatin1String(">="))
                op = QStringLiteral("<=");
        }
        if ((*num)->kind != Expr::Number) return -1;
        bool ok = false;
        const qint64 n = (*num)->text.toLongLong(&ok);
        if (!ok) return -1;
        // Traces: rownum < 5 gives 4, rownum <= 5 gives 5, rownum < 0 gives 0 rows. rownum = 1
        // gives 1, while rownum = 2, rownum > n or a literal like 5.5 that does not parse as an
        // integer give -1, so the conjunct stays and column() later rejects ROWNUM.
        if (op == QLatin1String("<")) return std::max<qint64>(n - 1, 0);
        if (op == QLatin1String("<=")) return std::max<qint64>(n, 0);
        if (op == QLatin1String("=") && n == 1) return 1;
        return -1;
    }

    QString block(const QueryBlock& b, bool rownumAllowed = false) {
        // Oracle's (+) outer joins become LEFT JOINs: each condition that marks a table's
        // columns moves into that table's ON clause, and the table joins after the others.
        std::vector<ExprP> conjuncts;
        splitConjuncts(b.where, conjuncts);
        std::vector<std::vector<ExprP>> joinConds(b.from.size());
        std::vector<ExprP> where;
        bool anyOuter = false;
        qint64 limit = -1;
        // Each conjunct has one home: a row limit (several combine to the smallest, so rownum <= 5
        // AND rownum < 3 gives 2), the WHERE list when it has no (+) mark, or the join conditions
        // of the one FROM entry its marked columns belong to.
        for (const ExprP& c : conjuncts) {
            if (rownumAllowed) {
                const qint64 l = rownumLimit(c);
                if (l >= 0) {
                    limit = limit < 0 ? l : std::min(limit, l);
                    continue;
                }
            }
            std::vector<ExprP> marked;
            outerColumns(c, marked);
            if (marked.empty()) {
                if (containsOuterUnderOr(c, false))
                    fail(1719, QStringLiteral(
                                   "outer join operator (+) not allowed in operand of OR or IN"));
                where.push_back(c);
                continue;
            }
            // Marked columns may not sit below OR or IN anywhere in the conjunct, matching
            // Oracle's ORA-01719.
            if (containsOuterUnderOr(c, false))
                fail(1719,
                     QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
            // e.g. "e.dept = d.id(+)" targets d's FROM index; a second marked column of another
            // entry fails with 1468.
            int target = -1;
            for (const ExprP& m : marked) {
                const int t = fromIndexOf(b, m);
                if (target >= 0 && t != target)
                    fail(1468,
                         QStringLiteral("a predicate may reference only one outer-joined table"));
                target = t;
            }
            joinConds[static_cast<size_t>(target)].push_back(c);
            anyOuter = true;
        }
        if (anyOuter) {
            // With every table marked, the first one is the driving table after all.
            bool allOuter = true;
            for (const auto& c : joinConds) allOuter = allOuter && !c.empty();
            if (allOuter) {
                for (const ExprP& c : joinConds[0]) where.push_back(c);
                joinConds[0].clear();
            }
            // Any explicit JOIN entry in the same block rules out (+) conditions, as in Oracle's
            // ORA-25156.
            for (const FromItem& f : b.from)
                if (f.join != FromItem::Comma)
                    fail(25156,
                         QStringLiteral("old style outer join (+) cannot be used with ANSI joins"));
        }

        QString out = QStringLiteral("SELECT ");
        if (b.distinct) out += QStringLiteral("DISTINCT ");
        for (size_t i = 0; i < b.items.size(); ++i) {
            if (i > 0) out += QStringLiteral(", ");
            out += selectItem(b.items[i]);
        }
        out += QStringLiteral(" FROM ");
        bool first = true;
        // First pass: entries with no outer-join conditions, in FROM order, each with its own join
        // keyword; the first one written gets none, even when it was not the first in FROM.
        for (size_t i = 0; i < b.from.size(); ++i) {
            if (!joinConds[i].empty()) continue;
            const FromItem& f = b.from[i];
            if (!first) {
                switch (f.join) {
                    case FromItem::Comma:
                        out += QStringLiteral(", ");
                        break;
                    case FromItem::Inner:
                        out += QStringLiteral(" JOIN ");
                        break;
                    case FromItem::Left:
                        out += QStringLiteral(" LEFT JOIN ");
                        break;
                    case FromItem::Cross:
                        out += QStringLiteral(" CROSS JOIN ");
                        break;
                    // SQLite is given only inner, left and cross joins here; RIGHT and FULL are
                    // refused with 900.
                    case FromItem::Right:
                    case FromItem::Full:
                        fail(900,
                             QStringLiteral(
                                 "invalid SQL statement: RIGHT and FULL joins are not supported by "
                                 "the embedded database"));
                }
            }
            out += fromItem(f);
            if (f.on) out += QStringLiteral(" ON ") + expr(f.on);
            if (!f.usingColumns.isEmpty()) {
                QStringList cols;
                for (const QString& c : f.usingColumns) cols << quoteIdent(c);
                out += QStringLiteral(" USING (") + cols.join(QStringLiteral(", ")) + u')';
            }
            first = false;
        }
        // Second pass: every outer-joined entry follows as LEFT JOIN with its conditions ANDed in
        // its ON clause. E.g. FROM e, d WHERE e.dept = d.id(+) AND e.sal > 0 gives FROM e LEFT
        // JOIN d ON (...) WHERE (...).
        for (size_t i = 0; i < b.from.size(); ++i) {
            if (joinConds[i].empty()) continue;
            out += QStringLiteral(" LEFT JOIN ") + fromItem(b.from[i]) + QStringLiteral(" ON ");
            QStringList conds;
            for (const ExprP& c : joinConds[i]) conds << expr(c);
            out += conds.join(QStringLiteral(" AND "));
        }
        if (!where.empty()) {
            QStringList conds;
            for (const ExprP& c : where) conds << expr(c);
            out += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
        }
        if (!b.groupBy.empty()) {
            QStringList g;
            for (const ExprP& e : b.groupBy) g << expr(e);
            out += QStringLiteral(" GROUP BY ") + g.join(QStringLiteral(", "));
        }
        if (b.having) out += QStringLiteral(" HAVING ") + expr(b.having);
        // The limit goes last, after GROUP BY and HAVING, so with grouping it counts result
        // groups.
        if (limit >= 0) out += QStringLiteral(" LIMIT ") + QString::number(limit);
        return out;
    }

    // The FROM entry a (+)-marked column belongs to.
    int fromIndexOf(const QueryBlock& b, const ExprP& col) {
        // A qualified column matches on the part just before the column name: an entry's alias
        // when it has one, its table name only when it has none.
        if (col->parts.size() >= 2) {
            const QString q = col->parts[col->parts.size() - 2];
            for (size_t i = 0; i < b.from.size(); ++i) {
                const FromItem& f = b.from[i];
                if ((!f.alias.isEmpty() && f.alias == q) || (f.alias.isEmpty() && f.table == q))
                    return static_cast<int>(i);
            }
            fail(904, invalidIdentifier(col->parts.join(u'.')));
        }
        // An unqualified marked column is looked up in the catalog tables of the real FROM entries
        // (derived tables and dictionary views are skipped): found in two is 918, found in none is
        // 904.
        int found = -1;
        for (size_t i = 0; i < b.from.size(); ++i) {
            const FromItem& f = b.from[i];
            if (f.sub || isDictionaryView(f.table)) continue;
            const TableInfo* t = cat_.table(db(f.schema), f.table);
            if (t && t->indexOf(col->parts[0]) >= 0) {
                if (found >= 0) fail(918, QStringLiteral("column ambiguously defined"));
                found = static_cast<int>(i);
            }
        }
        if (found < 0) fail(904, invalidIdentifier(col->parts[0]));
        return found;
    }

    QString fromItem(const FromItem& f) {
        QString out;
        // A derived table is written as its parenthesised query; the alias, if any, follows with
        // AS.
        if (f.sub) {
            out = u'(' + query(*f.sub) + u')';
        } else {
            out = tableRef(f.schema, f.table);
        }
        if (!f.alias.isEmpty()) out += QStringLiteral(" AS ") + quoteIdent(f.alias);
        return out;
    }

    QString selectItem(const SelectItem& it) {
        const ExprP& e = it.expr;
        // A star passes through unchanged; a qualified star keeps only its last part, so HR.EMP.*
        // becomes "EMP".*.
        if (e->kind == Expr::Star) {
            if (e->parts.isEmpty()) return QStringLiteral("*");
            return quoteIdent(e->parts.last()) + QStringLiteral(".*");
        }
        // Every other item gets an explicit AS with the label, so result column names match what
        // Oracle would report.
        return expr(e) + QStringLiteral(" AS ") + quoteIdent(it.label);
    }

    // ------------------------------------------------------------ expressions

    QString expr(const ExprP& e) {
        switch (e->kind) {
            case Expr::Null:
                return QStringLiteral("NULL");
            case Expr::Number:
                return e->text;
            case Expr::String:
                return quoteString(e->text);
            case Expr::Bind:
                return param(e->text);
            case Expr::Column:
                return column(e);
            case Expr::Star:
                // A bare star outside the select list or COUNT(*) is Oracle's 936.
                fail(936, QStringLiteral("missing expression"));
            case Expr::Rowid:
                if (e->parts.isEmpty()) return QStringLiteral("rowid");
                return quoteIdent(e->parts.last()) + QStringLiteral(".rowid");
            case Expr::Func:
                return function(e);
            case Expr::SeqValue: {
                // The sequence's schema must resolve to a database (2289 otherwise); NEXTVAL
                // becomes zep_nextval('<db>', 'SEQ') and CURRVAL zep_currval with the same
                // arguments.
                const QString seq = e->parts.last();
                const QString schema = e->parts.size() > 1 ? e->parts[0] : QString();
                const QString d = cat_.dbFor(schema);
                if (d.isEmpty()) fail(2289, QStringLiteral("sequence does not exist"));
                return QStringLiteral("zep_%1(%2, %3)")
                    .arg(e->text == QLatin1String("NEXTVAL") ? QStringLiteral("nextval")
                                                             : QStringLiteral("currval"),
                         quoteString(d), quoteString(seq));
            }
            case Expr::NewOld:
                return rowValue(e);
            case Expr::Unary:
                // Predicates and NOT are parenthesised so they keep their meaning inside any
                // surrounding operator, whatever SQLite's precedence.
                if (e->text == QLatin1String("NOT"))
                    return QStringLiteral("(NOT ") + expr(e->args[0]) + u')';
                return QStringLiteral("zep_neg(") + expr(e->args[0]) + u')';
            case Expr::Binary:
                return binary(e);
            case Expr::Case: {
                QString out = QStringLiteral("CASE");
                // args hold the optional operand, then WHEN/THEN pairs, then the optional ELSE.
                // E.g. CASE x WHEN 1 THEN 'a' ELSE 'b' END has args [x, 1, 'a', 'b']: i starts at
                // 1, pairsEnd is 3, one pair is written.
                size_t i = 0;
                if (e->hasOperand) out += u' ' + expr(e->args[i++]);
                const size_t pairsEnd = e->args.size() - (e->hasElse ? 1 : 0);
                for (; i + 2 <= pairsEnd; i += 2)
                    out += QStringLiteral(" WHEN ") + expr(e->args[i]) + QStringLiteral(" THEN ") +
                           expr(e->args[i + 1]);
                if (e->hasElse) out += QStringLiteral(" ELSE ") + expr(e->args.back());
                return out + QStringLiteral(" END");
            }
            case Expr::Subquery:
                return u'(' + query(*e->query) + u')';
            case Expr::Exists:
                return QStringLiteral("EXISTS (") + query(*e->query) + u')';
            case Expr::InList: {
                QStringList items;
                for (size_t i = 1; i < e->args.size(); ++i) items << expr(e->args[i]);
                return u'(' + expr(e->args[0]) +
                       (e->negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
                       items.join(QStringLiteral(", ")) + QStringLiteral("))");
            }
            case Expr::InQuery:
                return u'(' + expr(e->args[0]) +
                       (e->negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
                       query(*e->query) + QStringLiteral("))");
            case Expr::Between:
                return u'(' + expr(e->args[0]) +
                       (e->negated ? QStringLiteral(" NOT BETWEEN ")
                                   : QStringLiteral(" BETWEEN ")) +
                       expr(e->args[1]) + QStringLiteral(" AND ") + expr(e->args[2]) + u')';
            case Expr::Like: {
                QString out =
                    u'(' + expr(e->args[0]) +
                    (e->negated ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE ")) +
                    expr(e->args[1]);
                if (e->args.size() > 2) out += QStringLiteral(" ESCAPE ") + expr(e->args[2]);
                return out + u')';
            }
            case Expr::IsNull:
                return u'(' + expr(e->args[0]) +
                       (e->negated ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)"));
            case Expr::Sysdate:
                return QStringLiteral("zep_sysdate()");
            case Expr::User:
                // The logged-on user's name is fixed into the SQL as a literal when the statement
                // is translated.
                return quoteString(cat_.user());
        }
        fail(936, QStringLiteral("missing expression"));
    }

    QString column(const ExprP& e) {
        const QStringList& p = e->parts;
        // Inside a trigger body these become constants: INSERTING and UPDATING follow
        // row->inserting, DELETING is always 0 because only insert and update triggers are
        // expanded.
        if (row && p.size() == 1) {
            if (p[0] == QLatin1String("INSERTING"))
                return row->inserting ? QStringLiteral("1") : QStringLiteral("0");
            if (p[0] == QLatin1String("UPDATING"))
                return row->inserting ? QStringLiteral("0") : QStringLiteral("1");
            if (p[0] == QLatin1String("DELETING")) return QStringLiteral("0");
        }
        // Any ROWNUM still here was not turned into LIMIT by block(), so it fails with 904.
        if (p.size() == 1 && p[0] == QLatin1String("ROWNUM"))
            fail(904,
                 QStringLiteral(
                     "\"ROWNUM\": invalid identifier (the embedded database knows ROWNUM only as"
                     " \"rownum <= n\" in a query without ORDER BY)"));
        // A three-part name has its schema replaced by the database name, failing with 904 for an
        // unknown schema; a two-part name keeps its qualifier as written.
        if (p.size() == 3)
            return quoteIdent(db(p[0], 904)) + u'.' + quoteIdent(p[1]) + u'.' + quoteIdent(p[2]);
        if (p.size() == 2) return quoteIdent(p[0]) + u'.' + quoteIdent(p[1]);
        return quoteIdent(p[0]);
    }

    // Outside trigger expansion NEW and OLD fail with 4082; a column the table lacks fails with
    // 904 naming e.g. NEW.COL.
    QString rowValue(const ExprP& e) {
        if (!row)
            fail(4082, QStringLiteral("NEW or OLD references not allowed in table level triggers"));
        const QString col = e->parts[0];
        if (row->table->indexOf(col) < 0) fail(904, invalidIdentifier(e->text + u'.' + col));
        // OLD on insert is NULL; on update it is the bare column, which the UPDATE itself reads as
        // the row's stored value.
        if (e->text == QLatin1String("OLD"))
            return row->inserting ? QStringLiteral("NULL") : quoteIdent(col);
        // NEW reads the current text from the values map, parenthesised so it nests safely; a
        // column not assigned is NULL on insert and the stored value on update.
        auto it = row->values->find(col);
        if (it != row->values->end()) return u'(' + it->second + u')';
        return row->inserting ? QStringLiteral("NULL") : quoteIdent(col);
    }

    // A chain of || or of + - or of * / becomes one call with all its operands (in groups
    // of at most 100, SQLite's limit being 127 arguments), so that a long chain does not
    // nest calls as deep as SQLite's parser can go.
    static bool sameLevel(const ExprP& e, const QString& op) {
        // + and - share one level and * and / another, so a - b + c is one chain; || only chains
        // with ||.
        if (e->kind != Expr::Binary) return false;
        if (op == QLatin1String("||")) return e->text == op;
        if (op == QLatin1String("+") || op == QLatin1String("-"))
            return e->text == QLatin1String("+") || e->text == QLatin1String("-");
        return e->text == QLatin1String("*") || e->text == QLatin1String("/");
    }
    void concatLeaves(const ExprP& e, std::vector<ExprP>& out) {
        // Collects the || operands left to right, so a || (b || c) gives [a, b, c].
        if (sameLevel(e, QStringLiteral("||"))) {
            concatLeaves(e->args[0], out);
            concatLeaves(e->args[1], out);
        } else {
            out.push_back(e);
        }
    }

    QString binary(const ExprP& e) {
        const QString& op = e->text;
        if (op == QLatin1String("||")) {
            std::vector<ExprP> leaves;
            concatLeaves(e, leaves);
            QString acc;
            size_t i = 0;
            // The first call takes up to 100 leaves; each later call takes the previous call plus
            // up to 99 more. Trace for 250 leaves: 100, then previous plus 99 (to 199), then
            // previous plus 51.
            while (i < leaves.size()) {
                QStringList items;
                if (!acc.isEmpty()) items << acc;
                for (; i < leaves.size() && items.size() < 100; ++i) items << expr(leaves[i]);
                acc = QStringLiteral("zep_concat(%1)").arg(items.join(QStringLiteral(", ")));
            }
            return acc;
        }
        if (op == QLatin1String("+") || op == QLatin1String("-") || op == QLatin1String("*") ||
            op == QLatin1String("/")) {
            // Left-deep: ((a op b) op c) op d.
            std::vector<ExprP> operands;
            QString ops;
            ExprP cur = e;
            // Walks the left spine while it stays on the same level, collecting right operands and
            // prepending operators. Trace for (a - b) + c: operands c, b, then a, reversed to [a,
            // b, c], ops "-+", giving zep_arith('-+', a, b, c). A parenthesised right operand is a
            // separate expr() call.
            while (sameLevel(cur, op)) {
                operands.push_back(cur->args[1]);
                ops.prepend(cur->text);
                cur = cur->args[0];
            }
            operands.push_back(cur);
            std::reverse(operands.begin(), operands.end());
            QString acc = expr(operands[0]);
            size_t i = 1;
            while (i < operands.size()) {
                QStringList items{acc};
                QString chunkOps;
                for (; i < operands.size() && items.size() < 100; ++i) {
                    items << expr(operands[i]);
                    // ops is indexed over the whole chain while chunkOps holds only this call's
                    // operators; from the second chunk on, the accumulated call is the first
                    // argument.
                    chunkOps += ops[static_cast<qsizetype>(i - 1)];
                }
                acc = QStringLiteral("zep_arith('%1', %2)")
                          .arg(chunkOps, items.join(QStringLiteral(", ")));
            }
            return acc;
        }
        // Comparisons, AND and OR stay infix and parenthesised.
        return u'(' + expr(e->args[0]) + u' ' + op + u' ' + expr(e->args[1]) + u')';
    }

    QStringList args(const ExprP& e) {
        QStringList out;
        for (const ExprP& a : e->args) out << expr(a);
        return out;
    }

    QString function(const ExprP& e) {
        const QStringList& p = e->parts;
        const QString fn = p.last();
        // Installation routines: [schema.]getSequence(t), [schema.]pckLogParam.getUser.
        if (fn == QLatin1String("GETUSER") && p.size() >= 2 &&
            p[p.size() - 2] == QLatin1String("PCKLOGPARAM")) {
            if (!e->args.empty())
                fail(6553, QStringLiteral(
                               "PLS-306: wrong number or types of arguments in call to 'GETUSER'"));
            return QStringLiteral("zep_getuser()");
        }
        // The schema, or the logged-on user when none is given, is resolved to its database name,
        // which is passed as the first argument; exactly one argument is required.
        if (fn == QLatin1String("GETSEQUENCE") && p.size() <= 2) {
            const QString d = cat_.dbFor(p.size() == 2 ? p[0] : QString());
            if (d.isEmpty()) fail(904, invalidIdentifier(p.join(u'.')));
            if (e->args.size() != 1)
                fail(6553,
                     QStringLiteral(
                         "PLS-306: wrong number or types of arguments in call to 'GETSEQUENCE'"));
            return QStringLiteral("zep_getsequence(%1, %2)").arg(quoteString(d), expr(e->args[0]));
        }
        // Any other qualified call is not a known function and fails with 904.
        if (p.size() > 1) fail(904, invalidIdentifier(p.join(u'.')));
        // Arguments are translated before the count is checked, so their binds are registered even
        // for the functions checked below.
        const QStringList a = args(e);
        const int n = static_cast<int>(a.size());
        auto need = [&](int lo, int hi) {
            if (n < lo || n > hi) fail(909, QStringLiteral("invalid number of arguments"));
        };
        auto call = [&](const char* name) {
            return QString::fromLatin1(name) + u'(' + a.join(QStringLiteral(", ")) + u')';
        };

        // MIN and MAX with at most one argument are aggregates; with two or more they fall through
        // to zep_least and zep_greatest in the table below.
        if (fn == QLatin1String("COUNT") || fn == QLatin1String("SUM") ||
            fn == QLatin1String("AVG") ||
            ((fn == QLatin1String("MIN") || fn == QLatin1String("MAX")) && n <= 1)) {
            // Only COUNT accepts *; SUM(*) and the like fail with 936, as does * in any
            // non-aggregate call below.
            if (e->starArg) {
                if (fn != QLatin1String("COUNT")) fail(936, QStringLiteral("missing expression"));
                return QStringLiteral("count(*)");
            }
            need(1, 1);
            return fn.toLower() + u'(' + (e->distinct ? QStringLiteral("DISTINCT ") : QString()) +
                   a[0] + u')';
        }
        if (e->starArg) fail(936, QStringLiteral("missing expression"));
        if (fn == QLatin1String("NVL")) {
            need(2, 2);
            return call("coalesce");
        }
        if (fn == QLatin1String("COALESCE")) {
            need(2, 100);
            return call("coalesce");
        }
        if (fn == QLatin1String("NVL2")) {
            need(3, 3);
            return QStringLiteral("CASE WHEN %1 IS NOT NULL THEN %2 ELSE %3 END")
                .arg(a[0], a[1], a[2]);
        }
        if (fn == QLatin1String("NULLIF")) {
            need(2, 2);
            return call("nullif");
        }
        if (fn == QLatin1String("DECODE")) {
            need(3, 255);
            QString out = QStringLiteral("CASE");
            int i = 1;
            // Compares with IS, so a NULL search value matches a NULL operand. Trace for DECODE(x,
            // 1, 'a', 2, 'b', 'z'): n is 6, pairs at i = 1 and 3, then i = 5 is left over and
            // becomes ELSE 'z'.
            for (; i + 1 < n; i += 2)
                out += QStringLiteral(" WHEN %1 IS %2 THEN %3").arg(a[0], a[i], a[i + 1]);
            if (i < n) out += QStringLiteral(" ELSE ") + a[i];
            return out + QStringLiteral(" END");
        }
        struct Simple {
            const char* oracle;
            const char* sqlite;
            int lo, hi;
        };
        // Matched by exact upper-case name, first entry wins; each entry's range bounds the
        // argument count (909 otherwise).
        static const Simple simple[] = {
            {"SUBSTR", "zep_substr", 2, 3},
            {"SUBSTRB", "zep_substr", 2, 3},
            {"INSTR", "zep_instr", 2, 4},
            {"INSTRB", "zep_instr", 2, 4},
            {"LENGTH", "zep_length", 1, 1},
            {"LENGTHB", "zep_length", 1, 1},
            {"UPPER", "zep_upper", 1, 1},
            {"LOWER", "zep_lower", 1, 1},
            {"INITCAP", "zep_initcap", 1, 1},
            {"TRIM", "zep_trim", 1, 2},
            {"LTRIM", "zep_ltrim", 1, 2},
            {"RTRIM", "zep_rtrim", 1, 2},
            {"REPLACE", "zep_replace", 2, 3},
            {"LPAD", "zep_lpad", 2, 3},
            {"RPAD", "zep_rpad", 2, 3},
            {"CONCAT", "zep_concat", 2, 2},
            {"TO_CHAR", "zep_to_char", 1, 3},
            {"TO_DATE", "zep_to_date", 1, 3},
            {"TO_NUMBER", "zep_to_number", 1, 3},
            {"TRUNC", "zep_trunc", 1, 2},
            {"ROUND", "zep_round", 1, 2},
            {"ABS", "zep_abs", 1, 1},
            {"SIGN", "zep_sign", 1, 1},
            {"MOD", "zep_mod", 2, 2},
            {"FLOOR", "zep_floor", 1, 1},
            {"CEIL", "zep_ceil", 1, 1},
            {"POWER", "zep_power", 2, 2},
            {"SQRT", "zep_sqrt", 1, 1},
            {"GREATEST", "zep_greatest", 1, 100},
            {"LEAST", "zep_least", 1, 100},
            {"ADD_MONTHS", "zep_add_months", 2, 2},
            {"LAST_DAY", "zep_last_day", 1, 1},
            {"MONTHS_BETWEEN", "zep_months_between", 2, 2},
            {"CHR", "zep_chr", 1, 1},
            {"ASCII", "zep_ascii", 1, 1},
            {"TO_CLOB", "zep_to_char", 1, 1},
            {"TO_NCHAR", "zep_to_char", 1, 3},
            {"MIN", "zep_least", 2, 100},
            {"MAX", "zep_greatest", 2, 100},
        };
        for (const Simple& s : simple) {
            if (fn == QLatin1String(s.oracle)) {
                need(s.lo, s.hi);
                return call(s.sqlite);
            }
        }
        // Empty LOBs become an empty string, and they take no arguments.
        if (fn == QLatin1String("EMPTY_CLOB") || fn == QLatin1String("EMPTY_BLOB")) {
            need(0, 0);
            return QStringLiteral("''");
        }
        if (fn == QLatin1String("SYSDATE")) return QStringLiteral("zep_sysdate()");
        fail(904, invalidIdentifier(fn));
    }

  private:
    Catalog& cat_;
};

// Whether an SQL text is one call of the function named by prefix ("name("), the whole
// text and nothing around it.
bool isWholeCall(const QString& sql, QLatin1String prefix) {
    if (!sql.startsWith(prefix) || !sql.endsWith(u')')) return false;
    int depth = 0;
    QChar quote;
    for (qsizetype i = prefix.size() - 1; i < sql.size(); ++i) {
        const QChar ch = sql[i];
        if (!quote.isNull()) {
            if (ch == quote) quote = QChar();  // a doubled quote reopens at once
        } else if (ch == u'\'' || ch == u'"') {
            quote = ch;
        } else if (ch == u'(') {
            ++depth;
        } else if (ch == u')' && --depth == 0) {
            return i == sql.size() - 1;
        }
    }
    return false;
}

// Wraps a value for its column in a zep_ call that converts it or raises an error naming the
// column. E.g. ?1 for VARCHAR2(30) column NAME of HR.EMP gives zep_text(?1, 30, 0,
// '"HR"."EMP"."NAME"'). A literal NULL and types other than those below (such as BLOB) pass
// unchanged.
QString coerce(const ColumnInfo& c, const TableInfo& t, const QString& value) {
    if (value == QLatin1String("NULL")) return value;
    const QString where =
        quoteString(QStringLiteral("\"%1\".\"%2\".\"%3\"").arg(t.owner, t.name, c.name));
    if (c.type == QLatin1String("VARCHAR2") || c.type == QLatin1String("CHAR"))
        return QStringLiteral("zep_text(%1, %2, %3, %4)")
            .arg(value)
            .arg(c.length)
            .arg(c.type == QLatin1String("CHAR") ? 1 : 0)
            .arg(where);
    if (c.type == QLatin1String("CLOB"))
        return QStringLiteral("zep_text(%1, -1, 0, %2)").arg(value, where);
    if (c.type == QLatin1String("NUMBER"))
        return QStringLiteral("zep_number(%1, %2, %3, %4)")
            .arg(value)
            .arg(c.precision)
            .arg(c.scale)
            .arg(where);
    if (c.type == QLatin1String("FLOAT"))
        return QStringLiteral("zep_number(%1, -1, -1, %2)").arg(value, where);
    if (c.type == QLatin1String("DATE")) {
        // What to_date gives is a date or NULL already.
        if (isWholeCall(value, QLatin1String("zep_to_date("))) return value;
        return QStringLiteral("zep_date(%1, %2)").arg(value, where);
    }
    return value;
}

// Runs the enabled triggers' bodies on the row being written: each ":new.X := v" replaces
// the SQL text that X will get, so the statement itself writes what the trigger made of
// the row.
void applyActions(Gen& g, const std::vector<TriggerAction>& actions,
                  std::map<QString, QString>& values) {
    // Actions run in order, so an assignment's value can read, through :new, what an earlier
    // assignment in the same body wrote.
    for (const TriggerAction& a : actions) {
        if (a.kind == TriggerAction::Assign) {
            if (g.row->table->indexOf(a.column) < 0)
                fail(904, QStringLiteral("\"NEW\".\"%1\": invalid identifier").arg(a.column));
            values[a.column] = g.expr(a.value);
        } else if (a.kind == TriggerAction::If) {
            // Conditions are translated against the values as they stand before any branch runs.
            std::vector<QString> conds;
            for (const ExprP& c : a.conditions) conds.push_back(g.expr(c));
            std::vector<std::map<QString, QString>> outcomes;
            QSet<QString> changed;
            // Each branch runs on its own copy of the map, with g.row pointed at that copy so :new
            // reads inside the branch see the branch's own assignments; the shared row is restored
            // afterwards.
            for (const auto& branch : a.branches) {
                std::map<QString, QString> copy = values;
                Gen::Row r = *g.row;
                r.values = &copy;
                Gen::Row* saved = g.row;
                g.row = &r;
                applyActions(g, branch, copy);
                g.row = saved;
                // A column counts as changed when any branch adds it or gives it different text.
                for (const auto& [k, v] : copy) {
                    auto it = values.find(k);
                    if (it == values.end() || it->second != v) changed.insert(k);
                }
                outcomes.push_back(std::move(copy));
            }
            for (const QString& col : changed) {
                auto current = [&](const std::map<QString, QString>& m) {
                    auto it = m.find(col);
                    if (it != m.end()) return it->second;
                    return g.row->inserting ? QStringLiteral("NULL") : quoteIdent(col);
                };
                // Each changed column becomes one CASE over all branches; without an ELSE branch
                // the fallback is its value before the IF. E.g. IF :new.A IS NULL THEN :new.A := 0
                // gives CASE WHEN (... IS NULL) THEN 0 ELSE <prior A> END.
                QString out = QStringLiteral("CASE");
                for (size_t i = 0; i < conds.size(); ++i)
                    out += QStringLiteral(" WHEN %1 THEN %2").arg(conds[i], current(outcomes[i]));
                out +=
                    QStringLiteral(" ELSE ") +
                    (outcomes.size() > conds.size() ? current(outcomes.back()) : current(values)) +
                    QStringLiteral(" END");
                values[col] = out;
            }
        }
    }
}

void applyTriggers(Gen& g, Catalog& cat, const TableInfo& t, bool inserting,
                   const QStringList& setColumns, std::map<QString, QString>& values) {
    // Triggers are expanded in the order the catalog returns them, each seeing the values left by
    // the ones before.
    for (const TriggerInfo& tr : cat.enabledTriggers(t.db, t.name)) {
        const CreateTrigger& def = *tr.def;
        if (!def.before) continue;
        if (inserting && !def.onInsert) continue;
        if (!inserting) {
            if (!def.onUpdate) continue;
            // An "update of" list lets the trigger run only when at least one listed column is in
            // the statement's SET.
            if (!def.updateColumns.isEmpty()) {
                bool hit = false;
                for (const QString& c : def.updateColumns) hit = hit || setColumns.contains(c);
                if (!hit) continue;
            }
        }
        Gen::Row r;
        r.values = &values;
        r.inserting = inserting;
        r.table = &t;
        g.row = &r;
        // A WHEN clause is handled as an IF with one branch and no ELSE, so columns keep their
        // prior text when it is false.
        if (def.when) {
            TriggerAction wrapper;
            wrapper.kind = TriggerAction::If;
            wrapper.conditions.push_back(def.when);
            wrapper.branches.push_back(def.body);
            applyActions(g, {wrapper}, values);
        } else {
            applyActions(g, def.body, values);
        }
        // Reset after each trigger so expressions translated later cannot use NEW, OLD or
        // INSERTING.
        g.row = nullptr;
    }
}

const TableInfo& targetTable(Catalog& cat, Gen& g, const TableName& n) {
    // An unqualified dictionary view as a DML target fails with 1031; an unknown schema or table
    // fails with 942.
    if (n.schema.isEmpty() && isDictionaryView(n.name))
        fail(1031, QStringLiteral("insufficient privileges"));
    const QString d = g.db(n.schema);
    const TableInfo* t = cat.table(d, n.name);
    if (!t) fail(942, QStringLiteral("table or view does not exist"));
    return *t;
}

void returning(Gen& g, const std::vector<ExprP>& exprs, const QStringList& into, Translated& out,
               QString& sql) {
    if (exprs.empty()) return;
    // The RETURNING list always starts with rowid, followed by each returning expression;
    // returningColumn keeps the column name for plain columns and an empty name otherwise, and
    // each INTO bind is added once to outputs.
    QStringList items{QStringLiteral("rowid")};
    for (const ExprP& e : exprs) {
        items << g.expr(e);
        out.returningColumn << (e->kind == Expr::Column ? e->parts.last() : QString());
    }
    out.returningInto = into;
    for (const QString& v : into)
        if (!out.outputs.contains(v)) out.outputs << v;
    sql += QStringLiteral(" RETURNING ") + items.join(QStringLiteral(", "));
}

Translated translateInsert(const Insert& ins, Catalog& cat) {
    Gen g(cat);
    Translated out;
    out.kind = Translated::Dml;
    out.isInsert = true;
    const TableInfo& t = targetTable(cat, g, ins.table);
    out.targetDb = t.db;
    out.targetTable = t.name;
    out.targetOwner = t.owner;
    // With no column list, every table column is meant, in table order.
    QStringList cols = ins.columns;
    if (cols.isEmpty())
        for (const ColumnInfo& c : t.columns) cols << c.name;
    for (qsizetype i = 0; i < cols.size(); ++i) {
        if (t.indexOf(cols[i]) < 0) fail(904, invalidIdentifier(cols[i]));
        // A repeated name is caught where its first index differs from the current one; e.g. [A,
        // B, A] fails at i = 2 because indexOf gives 0.
        if (cols.indexOf(cols[i]) != i) fail(957, QStringLiteral("duplicate column name"));
    }
    std::map<QString, QString> values;
    QString prefix, from;
    if (ins.query) {
        // The rows of the query reach the column rules through a common table expression
        // whose columns have fixed names.
        QStringList cte;
        for (qsizetype i = 0; i < cols.size(); ++i) {
            const QString name = QStringLiteral("ZEP$%1").arg(i + 1);
            cte << quoteIdent(name);
            values[cols[i]] = quoteIdent(QStringLiteral("ZEP$SRC")) + u'.' + quoteIdent(name);
        }
        prefix = QStringLiteral("WITH \"ZEP$SRC\"(%1) AS (%2) ")
                     .arg(cte.join(QStringLiteral(", ")), g.query(*ins.query));
        from = QStringLiteral(" FROM \"ZEP$SRC\"");
    } else {
        if (ins.values.size() < static_cast<size_t>(cols.size()))
            fail(947, QStringLiteral("not enough values"));
        if (ins.values.size() > static_cast<size_t>(cols.size()))
            fail(913, QStringLiteral("too many values"));
        for (qsizetype i = 0; i < cols.size(); ++i)
            values[cols[i]] = g.expr(ins.values[static_cast<size_t>(i)]);
    }
    // Columns left out get their defaults (kept as the text written in CREATE TABLE).
    for (const ColumnInfo& c : t.columns) {
        if (values.count(c.name) || c.defaultText.isEmpty()) continue;
        values[c.name] = g.expr(parseExpression(c.defaultText));
    }
    applyTriggers(g, cat, t, true, QStringList(), values);
    QStringList names, exprs;
    // Output is in table column order and lists only columns that have a value; any other column
    // is left to SQLite, and with none at all the insert becomes DEFAULT VALUES.
    for (const ColumnInfo& c : t.columns) {
        auto it = values.find(c.name);
        if (it == values.end()) continue;
        names << quoteIdent(c.name);
        exprs << coerce(c, t, it->second);
    }
    QString sql =
        prefix + QStringLiteral("INSERT INTO ") + quoteIdent(t.db) + u'.' + quoteIdent(t.name);
    if (names.isEmpty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        sql += QStringLiteral(" (") + names.join(QStringLiteral(", ")) + u')';
        if (ins.query) {
            sql += QStringLiteral(" SELECT ") + exprs.join(QStringLiteral(", ")) + from;
        } else {
            sql += QStringLiteral(" VALUES (") + exprs.join(QStringLiteral(", ")) + u')';
        }
    }
    returning(g, ins.returning, ins.into, out, sql);
    out.sql = sql;
    out.params = g.params;
    out.inputs = g.inputs;
    return out;
}

Translated translateUpdate(const Update& up, Catalog& cat) {
    Gen g(cat);
    Translated out;
    out.kind = Translated::Dml;
    out.isUpdate = true;
    const TableInfo& t = targetTable(cat, g, up.table);
    out.targetDb = t.db;
    out.targetTable = t.name;
    out.targetOwner = t.owner;
    std::map<QString, QString> values;
    QStringList setCols;
    // SET expressions are translated first and in SET order, so their binds take the lowest
    // numbers and the WHERE clause's binds follow.
    for (const auto& [col, e] : up.sets) {
        if (t.indexOf(col) < 0) fail(904, invalidIdentifier(col));
        if (setCols.contains(col)) fail(957, QStringLiteral("duplicate column name"));
        setCols << col;
        values[col] = g.expr(e);
    }
    // Columns a trigger assigns join the SET list even when the statement did not name them; the
    // list is rebuilt in table column order with each value coerced.
    applyTriggers(g, cat, t, false, setCols, values);
    QStringList sets;
    for (const ColumnInfo& c : t.columns) {
        auto it = values.find(c.name);
        if (it == values.end()) continue;
        sets << quoteIdent(c.name) + QStringLiteral(" = ") + coerce(c, t, it->second);
    }
    QString sql = QStringLiteral("UPDATE ") + quoteIdent(t.db) + u'.' + quoteIdent(t.name);
    if (!up.alias.isEmpty()) sql += QStringLiteral(" AS ") + quoteIdent(up.alias);
    sql += QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
    if (up.where) sql += QStringLiteral(" WHERE ") + g.expr(up.where);
    returning(g, up.returning, up.into, out, sql);
    out.sql = sql;
    out.params = g.params;
    out.inputs = g.inputs;
    return out;
}

}  // namespace

Translated translate(const Statement& st, Catalog& cat) {
    Translated out;
    switch (st.kind) {
        case Statement::Select: {
            Gen g(cat);
            out.kind = Translated::Query;
            out.sql = g.query(*st.query);
            out.params = g.params;
            out.inputs = g.inputs;
            // Only for a single-block FOR UPDATE query: the first ROWID item is matched to its
            // FROM entry by qualifier, or to the first non-derived entry when unqualified.
            if (st.query->forUpdate && st.query->blocks.size() == 1) {
                // The table whose rowid the query selects, for TOracleDataSet.Delete.
                const QueryBlock& b = st.query->blocks[0];
                for (const SelectItem& it : b.items) {
                    if (it.expr->kind != Expr::Rowid) continue;
                    const QString q = it.expr->parts.isEmpty() ? QString() : it.expr->parts.last();
                    for (const FromItem& f : b.from) {
                        if (f.sub) continue;
                        if (q.isEmpty() || f.alias == q || (f.alias.isEmpty() && f.table == q)) {
                            out.rowidDb = g.db(f.schema);
                            out.rowidTable = f.table;
                            break;
                        }
                    }
                    break;
                }
            }
            return out;
        }
        case Statement::Insert:
            return translateInsert(*st.insert, cat);
        case Statement::Update:
            return translateUpdate(*st.update, cat);
        case Statement::Delete: {
            Gen g(cat);
            out.kind = Translated::Dml;
            out.isDelete = true;
            const TableInfo& t = targetTable(cat, g, st.del->table);
            out.targetDb = t.db;
            out.targetTable = t.name;
            out.targetOwner = t.owner;
            QString sql =
                QStringLiteral("DELETE FROM ") + quoteIdent(t.db) + u'.' + quoteIdent(t.name);
            if (!st.del->alias.isEmpty()) sql += QStringLiteral(" AS ") + quoteIdent(st.del->alias);
            if (st.del->where) sql += QStringLiteral(" WHERE ") + g.expr(st.del->where);
            out.sql = sql;
            out.params = g.params;
            out.inputs = g.inputs;
            return out;
        }
        case Statement::Block: {
            out.kind = Translated::Block;
            // Each step gets its own Gen, so bind numbering starts again at ?1 in every step's
            // SQL.
            for (const sql::BlockStep& s : st.block) {
                BlockStep step;
                switch (s.kind) {
                    case sql::BlockStep::Null:
                        step.kind = BlockStep::Null;
                        break;
                    case sql::BlockStep::Commit:
                        step.kind = BlockStep::Commit;
                        break;
                    case sql::BlockStep::Rollback:
                        step.kind = BlockStep::Rollback;
                        break;
                    // An assignment is evaluated as "SELECT <value>" whose one result goes to the
                    // target bind.
                    case sql::BlockStep::Assign: {
                        step.kind = BlockStep::Assign;
                        step.target = s.target;
                        Gen g(cat);
                        auto sub = std::make_shared<Translated>();
                        sub->kind = Translated::Query;
                        sub->sql = QStringLiteral("SELECT ") + g.expr(s.value);
                        sub->params = g.params;
                        sub->inputs = g.inputs;
                        step.sql = sub;
                        break;
                    }
                    case sql::BlockStep::Call: {
                        step.kind = BlockStep::Call;
                        const QStringList& n = s.name;
                        const QString proc = n.last();
                        QString schema;
                        bool known = false;
                        // Only two procedures are known: PCKLOGPARAM.INITPARAM with one argument
                        // and an optional schema, and ACTIVATELARGERB with two; anything else
                        // fails with 6550 PLS-00201.
                        if (proc == QLatin1String("INITPARAM") && n.size() >= 2 &&
                            n[n.size() - 2] == QLatin1String("PCKLOGPARAM") && n.size() <= 3) {
                            schema = n.size() == 3 ? n[0] : QString();
                            known = s.args.size() == 1;
                        } else if (proc == QLatin1String("ACTIVATELARGERB") && n.size() <= 2) {
                            schema = n.size() == 2 ? n[0] : QString();
                            known = s.args.size() == 2;
                        } else {
                            fail(6550, QStringLiteral("PLS-00201: identifier '%1' must be declared")
                                           .arg(n.join(u'.')));
                        }
                        if (!known)
                            fail(
                                6550,
                                QStringLiteral(
                                    "PLS-00306: wrong number or types of arguments in call to '%1'")
                                    .arg(proc));
                        step.procedure = proc;
                        step.procedureDb = cat.dbFor(schema);
                        if (step.procedureDb.isEmpty())
                            fail(6550, QStringLiteral("PLS-00201: identifier '%1' must be declared")
                                           .arg(n.join(u'.')));
                        // All call arguments are evaluated by one SELECT, one result column per
                        // argument.
                        Gen g(cat);
                        QStringList a;
                        for (const ExprP& e : s.args) a << g.expr(e);
                        auto sub = std::make_shared<Translated>();
                        sub->kind = Translated::Query;
                        sub->sql = QStringLiteral("SELECT ") + a.join(QStringLiteral(", "));
                        sub->params = g.params;
                        sub->inputs = g.inputs;
                        step.sql = sub;
                        break;
                    }
                    case sql::BlockStep::Sql: {
                        step.kind = BlockStep::Sql;
                        // An SQL step is translated as a statement of its own, its bind lists
                        // merged below.
                        step.sql = std::make_shared<Translated>(translate(*s.sql, cat));
                        break;
                    }
                    case sql::BlockStep::SelectInto: {
                        step.kind = BlockStep::SelectInto;
                        Gen g(cat);
                        auto sub = std::make_shared<Translated>();
                        sub->kind = Translated::Query;
                        sub->sql = g.query(*s.query);
                        sub->params = g.params;
                        sub->inputs = g.inputs;
                        step.sql = sub;
                        step.into = s.into;
                        break;
                    }
                }
                // A bind written by an earlier step is not an input of the block; e.g. ":X := 1"
                // then a step reading :X leaves X only in outputs, while a read before any write
                // makes it an input.
                if (step.sql) {
                    for (const QString& v : step.sql->inputs)
                        if (!out.inputs.contains(v) && !out.outputs.contains(v)) out.inputs << v;
                    for (const QString& v : step.sql->outputs)
                        if (!out.outputs.contains(v)) out.outputs << v;
                }
                if (step.kind == BlockStep::Assign && !out.outputs.contains(step.target))
                    out.outputs << step.target;
                for (const QString& v : step.into)
                    if (!out.outputs.contains(v)) out.outputs << v;
                out.steps.push_back(step);
            }
            return out;
        }
        case Statement::Commit:
            out.kind = Translated::Commit;
            return out;
        case Statement::Rollback:
            out.kind = Translated::Rollback;
            return out;
        case Statement::Grant:
        case Statement::Comment:
            out.kind = Translated::Noop;
            return out;
        // Every DDL kind comes back as a copy of the parsed statement for the caller to carry out.
        default:
            out.kind = Translated::Ddl;
            out.ddl = std::make_shared<Statement>(st);
            return out;
    }
}

// Translates a DDL expression (a default or check) with a fresh Gen that has no trigger row, so
// NEW/OLD fail with 4082 and any bind variable fails with 1027.
QString translateColumnExpr(const ExprP& e, Catalog& catalog) {
    Gen g(catalog);
    const QString s = g.expr(e);
    if (!g.params.isEmpty())
        fail(1027, QStringLiteral("bind variables not allowed for data definition operations"));
    return s;
}

}  // namespace zep::sqlite
