/*
 * Recursive-descent parser that turns one Oracle-dialect statement or standalone expression into
 * the Statement and Expr trees declared in parser.h. A Parser holds the tokens from tokenize and a
 * cursor i_. peek, next, accept and expect move that cursor, and fail turns the current token's
 * offset into a line and column before throwing EOracleError. statementBody dispatches on the
 * first keyword to the query, DML, block and DDL routines. Expressions descend from orExpr to
 * primary, so OR binds loosest. depth_ is shared by queries, expressions and trigger IFs to bound
 * recursion, and inTrigger_ with newName_/oldName_ turns row binds into row references while a
 * trigger is parsed.
 */
#include "db/sqlite/parser.h"

#include <QSet>

#include "db/oracle_error.h"
#include "db/sqlite/lexer.h"

namespace zep::sql {

namespace {

// Words that end an expression or a name list and therefore never serve as an alias.
const QSet<QString>& reservedWords() {
    // Built once on first use. aliasFollows uses it to decide whether a word is an alias, and
    // primary uses it to reject words that cannot start an expression, except LEFT and RIGHT.
    static const QSet<QString> words = {
        QStringLiteral("FROM"),     QStringLiteral("WHERE"),     QStringLiteral("GROUP"),
        QStringLiteral("ORDER"),    QStringLiteral("HAVING"),    QStringLiteral("UNION"),
        QStringLiteral("MINUS"),    QStringLiteral("INTERSECT"), QStringLiteral("CONNECT"),
        QStringLiteral("START"),    QStringLiteral("FOR"),       QStringLiteral("INTO"),
        QStringLiteral("VALUES"),   QStringLiteral("SET"),       QStringLiteral("ON"),
        QStringLiteral("JOIN"),     QStringLiteral("INNER"),     QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"),    QStringLiteral("FULL"),      QStringLiteral("CROSS"),
        QStringLiteral("NATURAL"),  QStringLiteral("USING"),     QStringLiteral("AND"),
        QStringLiteral("OR"),       QStringLiteral("NOT"),       QStringLiteral("IS"),
        QStringLiteral("IN"),       QStringLiteral("LIKE"),      QStringLiteral("BETWEEN"),
        QStringLiteral("AS"),       QStringLiteral("RETURNING"), QStringLiteral("RETURN"),
        QStringLiteral("WHEN"),     QStringLiteral("THEN"),      QStringLiteral("ELSE"),
        QStringLiteral("END"),      QStringLiteral("SELECT"),    QStringLiteral("WITH"),
        QStringLiteral("BY"),       QStringLiteral("ASC"),       QStringLiteral("DESC"),
        QStringLiteral("ESCAPE"),   QStringLiteral("NULL"),      QStringLiteral("OUTER"),
        QStringLiteral("DISTINCT"), QStringLiteral("ALL"),       QStringLiteral("PRIOR"),
        QStringLiteral("ELSIF"),    QStringLiteral("LOOP"),      QStringLiteral("NULLS"),
    };
    return words;
}

// Each instance parses one text once; the cursor, depth and trigger state are never reset for
// reuse.
class Parser {
  public:
    // Tokenizing happens in the constructor, so lexical errors are raised before any grammar rule
    // runs.
    explicit Parser(const QString& text) : src_(text), toks_(tokenize(text)) {}

    ExprP standaloneExpression() {
        ExprP e = expression();
        // The expression must use up the whole text; anything left over is reported at the first
        // unconsumed token.
        if (peek().type != Token::End) fail(933, "SQL command not properly ended");
        return e;
    }

    Statement statement() {
        Statement st = statementBody(false);
        if (peek().isOp(";")) ++i_;  // a trailing ";" is tolerated
        if (peek().type != Token::End) {
            // A block gets PL/SQL's ORA-06550/PLS-00103 text rather than ORA-00933, because extra
            // text after END is a PL/SQL error.
            if (st.kind == Statement::Block)
                fail(6550, "PLS-00103: Encountered the symbol after the end of the block");
            fail(933, "SQL command not properly ended");
        }
        return st;
    }

  private:
    // Kept so that fail can count lines and columns, and so that labels, default texts and trigger
    // text can be cut from the original spelling.
    const QString src_;
    std::vector<Token> toks_;
    size_t i_ = 0;
    bool inTrigger_ = false;
    // Upper-case so they compare equal to upper-cased bind and identifier texts; a trigger's
    // REFERENCING clause replaces them.
    QString newName_ = QStringLiteral("NEW"), oldName_ = QStringLiteral("OLD");

    const Token& peek(size_t k = 0) const {
        // Clamped to the last token, which is always End, so looking past the end keeps returning
        // End. For example, with the cursor on the token before End, peek(5) still returns End.
        const size_t j = std::min(i_ + k, toks_.size() - 1);
        return toks_[j];
    }
    const Token& next() {
        const Token& t = peek();
        // The cursor never moves past End; the returned reference stays valid because toks_ is not
        // changed after construction.
        if (i_ < toks_.size() - 1) ++i_;
        return t;
    }
    bool accept(const char* word) {
        if (peek().is(word)) {
            ++i_;
            return true;
        }
        return false;
    }
    bool acceptOp(const char* op) {
        if (peek().isOp(op)) {
            ++i_;
            return true;
        }
        return false;
    }

    [[noreturn]] void fail(int code, const char* text) const {
        const Token& t = peek();
        int line = 1, col = 1;
        for (int k = 0; k < t.pos && k < src_.size(); ++k) {
            if (src_[k] == u'\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        // At End there is no token text to quote, so only the end position is named.
        QString where = t.type == Token::End ? QStringLiteral(" (at the end of the statement)")
                                             : QStringLiteral(" (line %1, column %2, at \"%3\")")
                                                   .arg(line)
                                                   .arg(col)
                                                   .arg(src_.mid(t.pos, t.end - t.pos));
        throw EOracleError(code, QString::fromUtf8(text) + where);
    }
    void expect(const char* word, int code, const char* text) {
        if (!accept(word)) fail(code, text);
    }
    void expectOp(const char* op, int code, const char* text) {
        if (!acceptOp(op)) fail(code, text);
    }
    void expectClose() { expectOp(")", 907, "missing right parenthesis"); }
    void expectOpen() { expectOp("(", 906, "missing left parenthesis"); }

    bool isName(const Token& t) const {
        // Any identifier qualifies, reserved or not; callers that must exclude reserved words use
        // aliasFollows instead.
        return t.type == Token::QuotedIdent || (t.type == Token::Ident);
    }
    // Defaults give ORA-00904; callers pass codes like ORA-00903 or ORA-00902 so the error names
    // what kind of name was expected.
    QString name(int code = 904, const char* text = "invalid identifier") {
        const Token& t = peek();
        if (!isName(t)) fail(code, text);
        ++i_;
        return t.text;
    }
    // [schema.]name
    TableName tableName() {
        TableName n;
        // The first name is taken as the table; if a dot follows, it moves to schema and the
        // second name becomes the table.
        n.name = name(903, "invalid table name");
        if (acceptOp(".")) {
            n.schema = n.name;
            n.name = name(903, "invalid table name");
        }
        // A database link such as t@remote is refused here rather than being read as an alias.
        if (peek().isOp("@")) fail(2019, "connection description for remote database not found");
        return n;
    }
    bool aliasFollows() const {
        // A quoted name is always an alias. An unquoted word is one only if it is not reserved, so
        // in "FROM t WHERE x" the word WHERE ends the item instead of naming it.
        const Token& t = peek();
        if (t.type == Token::QuotedIdent) return true;
        return t.type == Token::Ident && !reservedWords().contains(t.text);
    }

    // ---------------------------------------------------------------- statements

    Statement statementBody(bool inBlock) {
        // inBlock is true when blockStep calls in for DML. Blocks, DDL, TRUNCATE, GRANT, REVOKE
        // and COMMENT are then refused with ORA-00900, because their branches require a top-level
        // call.
        Statement st;
        const Token& t = peek();
        // A leading "(" also starts a query, so a parenthesised first member of a compound query
        // is accepted.
        if (t.is("SELECT") || t.isOp("(")) {
            st.kind = Statement::Select;
            st.query = query();
        } else if (t.is("WITH")) {
            fail(900, "invalid SQL statement: WITH is not supported by the embedded database");
        } else if (t.is("INSERT")) {
            st.kind = Statement::Insert;
            st.insert = insert();
        } else if (t.is("UPDATE")) {
            st.kind = Statement::Update;
            st.update = update();
        } else if (t.is("DELETE")) {
            st.kind = Statement::Delete;
            st.del = del();
        } else if (!inBlock && (t.is("BEGIN") || t.is("DECLARE"))) {
            st.kind = Statement::Block;
            block(st);
        } else if (!inBlock && t.is("CREATE")) {
            create(st);
        } else if (!inBlock && t.is("ALTER")) {
            alter(st);
        } else if (!inBlock && t.is("DROP")) {
            drop(st);
        } else if (!inBlock && t.is("TRUNCATE")) {
            next();
            expect("TABLE", 905, "missing keyword");
            st.kind = Statement::Truncate;
            st.name = tableName();
        } else if (!inBlock && (t.is("GRANT") || t.is("REVOKE"))) {
            // Only the kind is kept; the remaining tokens up to ";" or the end are read past
            // without being checked.
            st.kind = Statement::Grant;
            while (peek().type != Token::End && !peek().isOp(";")) next();
        } else if (!inBlock && t.is("COMMENT")) {
            // The text after ON is skipped like GRANT's, but the ON keyword itself is required.
            st.kind = Statement::Comment;
            next();
            expect("ON", 905, "missing keyword");
            while (peek().type != Token::End && !peek().isOp(";")) next();
        } else if (t.is("COMMIT")) {
            next();
            accept("WORK");
            st.kind = Statement::Commit;
        } else if (t.is("ROLLBACK")) {
            next();
            accept("WORK");
            st.kind = Statement::Rollback;
        } else {
            fail(900, "invalid SQL statement");
        }
        return st;
    }

    // ---------------------------------------------------------------- queries

    QueryP query() {
        // depth_ is shared with expression nesting, so subqueries inside expressions count toward
        // the same limit. The Leave guard restores the count on both return and throw.
        if (++depth_ > kMaxDepth) fail(936, "missing expression: the query is nested too deeply");
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth_};
        auto q = std::make_shared<Query>();
        q->blocks.push_back(queryBlock());
        for (;;) {
            // setOps[k] joins blocks[k] and blocks[k+1]. For example, "a UNION ALL b MINUS c"
            // gives blocks a, b, c and setOps "UNION ALL", "EXCEPT". MINUS is stored under
            // SQLite's name EXCEPT.
            if (accept("UNION")) {
                q->setOps << (accept("ALL") ? QStringLiteral("UNION ALL")
                                            : QStringLiteral("UNION"));
            } else if (accept("INTERSECT")) {
                q->setOps << QStringLiteral("INTERSECT");
            } else if (accept("MINUS")) {
                q->setOps << QStringLiteral("EXCEPT");
            } else {
                break;
            }
            q->blocks.push_back(queryBlock());
        }
        // ORDER BY is read after every member, so it applies to the whole compound query and not
        // to its last block.
        if (accept("ORDER")) {
            expect("BY", 924, "missing BY keyword");
            q->orderBy = orderItems();
        }
        // Only the forUpdate flag is kept. The OF list is parsed so that its syntax is checked,
        // and NOWAIT, WAIT n and SKIP LOCKED are read past without effect.
        if (accept("FOR")) {
            expect("UPDATE", 905, "missing keyword");
            q->forUpdate = true;
            if (accept("OF")) {
                do {
                    expression();
                } while (acceptOp(","));
            }
            if (accept("NOWAIT")) {
            } else if (accept("WAIT")) {
                if (peek().type == Token::Number) next();
            } else if (accept("SKIP")) {
                expect("LOCKED", 905, "missing keyword");
            }
        }
        return q;
    }

    // Shared by ORDER BY and by CREATE INDEX column lists. nulls stays at its default unless NULLS
    // FIRST (1) or NULLS LAST (2) is given.
    std::vector<OrderItem> orderItems() {
        std::vector<OrderItem> items;
        do {
            OrderItem it;
            it.expr = expression();
            if (accept("DESC")) {
                it.desc = true;
            } else {
                accept("ASC");
            }
            if (accept("NULLS")) {
                if (accept("FIRST")) {
                    it.nulls = 1;
                } else {
                    expect("LAST", 905, "missing keyword");
                    it.nulls = 2;
                }
            }
            items.push_back(it);
        } while (acceptOp(","));
        return items;
    }

    QueryBlock queryBlock() {
        QueryBlock b;
        // For example, "(select a from t) union select b from u" gives a first block equal to
        // select * from (select a from t), which keeps every member a plain block.
        if (peek().isOp("(")) {
            // A parenthesised member of a compound query: select * from (member).
            next();
            FromItem f;
            f.sub = query();
            expectClose();
            SelectItem star;
            star.expr = std::make_shared<Expr>();
            star.expr->kind = Expr::Star;
            b.items.push_back(star);
            b.from.push_back(f);
            return b;
        }
        expect("SELECT", 928, "missing SELECT keyword");
        // UNIQUE is Oracle's synonym for DISTINCT. An explicit ALL is read past, since it is
        // already the default.
        if (accept("DISTINCT") || accept("UNIQUE")) {
            b.distinct = true;
        } else {
            accept("ALL");
        }
        do {
            b.items.push_back(selectItem());
        } while (acceptOp(","));
        // Checked before FROM is expected, so a bare SELECT ... INTO gets a message that names the
        // real cause.
        if (peek().is("INTO")) fail(905, "missing keyword: INTO is allowed only in PL/SQL blocks");
        expect("FROM", 923, "FROM keyword not found where expected");
        fromList(b.from);
        if (accept("WHERE")) b.where = expression();
        // Hierarchical queries are refused where they would appear, after WHERE and before GROUP
        // BY.
        if (peek().is("CONNECT") || peek().is("START"))
            fail(900,
                 "invalid SQL statement: CONNECT BY is not supported by the embedded database");
        if (accept("GROUP")) {
            expect("BY", 924, "missing BY keyword");
            do {
                b.groupBy.push_back(expression());
            } while (acceptOp(","));
        }
        if (accept("HAVING")) b.having = expression();
        return b;
    }

    // The label is chosen in order: an alias after AS, a bare alias, the last part of a column
    // reference, ROWID, otherwise the expression's source text. For example, t.name gets NAME and
    // a + 1 gets A+1.
    SelectItem selectItem() {
        SelectItem it;
        if (acceptOp("*")) {
            it.expr = make(Expr::Star);
            return it;
        }
        // first and last bracket the expression's tokens so that sourceLabel can rebuild its text.
        const size_t first = i_;
        it.expr = expression();
        const size_t last = i_;
        if (accept("AS")) {
            it.label = name();
            it.hasAlias = true;
        } else if (aliasFollows()) {
            it.label = name();
            it.hasAlias = true;
        } else if (it.expr->kind == Expr::Column) {
            it.label = it.expr->parts.last();
        } else if (it.expr->kind == Expr::Rowid) {
            it.label = QStringLiteral("ROWID");
        } else if (it.expr->kind != Expr::Star) {
            it.label = sourceLabel(first, last);
        }
        return it;
    }

    // The name Oracle gives an unaliased expression: its text in upper case, blanks removed.
    QString sourceLabel(size_t first, size_t last) const {
        // Each token's text is sliced from src_, so blanks and comments between tokens disappear.
        // String literals and quoted names keep their case and quotes, and everything else is
        // upper-cased. For example, nvl( x ,'n/a') becomes NVL(X,'n/a'). The result is cut to 30
        // characters.
        QString out;
        for (size_t k = first; k < last; ++k) {
            const Token& t = toks_[k];
            const QString raw = src_.mid(t.pos, t.end - t.pos);
            out += t.type == Token::String || t.type == Token::QuotedIdent ? raw : raw.toUpper();
        }
        return out.left(30);
    }

    void fromList(std::vector<FromItem>& from) {
        // Comma-separated items and ANSI joins go into one flat vector in source order. A joined
        // item records its join type and its ON or USING on itself; comma items keep FromItem's
        // default join.
        from.push_back(fromItem());
        for (;;) {
            if (acceptOp(",")) {
                from.push_back(fromItem());
                continue;
            }
            FromItem::Join join;
            if (accept("JOIN")) {
                join = FromItem::Inner;
            } else if (peek().is("INNER") && peek(1).is("JOIN")) {
                // Both INNER and JOIN are consumed once the two-token lookahead has matched.
                i_ += 2;
                join = FromItem::Inner;
            } else if (peek().is("LEFT") || peek().is("RIGHT") || peek().is("FULL")) {
                // OUTER is optional after LEFT, RIGHT or FULL; the saved keyword picks the join
                // type.
                const QString w = next().text;
                accept("OUTER");
                expect("JOIN", 905, "missing keyword");
                join = w == QLatin1String("LEFT")    ? FromItem::Left
                       : w == QLatin1String("RIGHT") ? FromItem::Right
                                                     : FromItem::Full;
            } else if (peek().is("CROSS")) {
                next();
                expect("JOIN", 905, "missing keyword");
                join = FromItem::Cross;
            } else if (peek().is("NATURAL")) {
                fail(900,
                     "invalid SQL statement: NATURAL JOIN is not supported by the embedded "
                     "database");
            } else {
                break;
            }
            FromItem f = fromItem();
            f.join = join;
            // Every join except CROSS needs ON or USING; a join without either fails with
            // ORA-00905.
            if (join != FromItem::Cross) {
                if (accept("ON")) {
                    f.on = expression();
                } else if (accept("USING")) {
                    expectOpen();
                    do {
                        f.usingColumns << name();
                    } while (acceptOp(","));
                    expectClose();
                } else {
                    fail(905, "missing keyword");
                }
            }
            from.push_back(f);
        }
    }

    FromItem fromItem() {
        FromItem f;
        // A "(" here always opens a subquery. Either form may be followed by an alias without AS.
        if (acceptOp("(")) {
            f.sub = query();
            expectClose();
        } else {
            TableName t = tableName();
            f.schema = t.schema;
            f.table = t.name;
        }
        if (aliasFollows()) f.alias = name();
        return f;
    }

    // ---------------------------------------------------------------- expressions

    ExprP make(Expr::Kind k, const QString& text = QString()) {
        // Fields other than kind and text keep Expr's defaults; callers fill args, parts or query
        // as needed.
        auto e = std::make_shared<Expr>();
        e->kind = k;
        e->text = text;
        return e;
    }
    ExprP binary(const QString& op, ExprP a, ExprP b) {
        // args[0] is the left operand and args[1] the right one; text holds the operator.
        auto e = make(Expr::Binary, op);
        e->args = {std::move(a), std::move(b)};
        return e;
    }

    // Nesting and chains are bounded, so that no statement, however long, can exhaust the
    // stack of the parser or of the code that walks the tree.
    static constexpr int kMaxDepth = 200;
    // Limits the terms of one chain loop: each loop level counts separately, so 2001 ORs at one
    // level fail.
    static constexpr int kMaxChain = 2000;
    // Incremented by expression, NOT, unary signs, queries and trigger IFs; it counts the current
    // nesting, not a total.
    int depth_ = 0;

    ExprP expression() {
        // The count is decremented only on normal return; after a throw the parse is over, so a
        // high count does no harm.
        if (++depth_ > kMaxDepth)
            fail(936, "missing expression: the expression is nested too deeply");
        ExprP e = orExpr();
        --depth_;
        return e;
    }
    void chainStep(int& n) {
        if (++n > kMaxChain) fail(936, "missing expression: the expression has too many terms");
    }

    ExprP orExpr() {
        // Left-associative: a OR b OR c becomes OR(OR(a, b), c). A long chain therefore builds a
        // deep left spine, which is why chainStep caps it.
        ExprP e = andExpr();
        int n = 0;
        while (accept("OR")) {
            chainStep(n);
            e = binary(QStringLiteral("OR"), e, andExpr());
        }
        return e;
    }
    ExprP andExpr() {
        ExprP e = notExpr();
        int n = 0;
        while (accept("AND")) {
            chainStep(n);
            e = binary(QStringLiteral("AND"), e, notExpr());
        }
        return e;
    }
    ExprP notExpr() {
        // The operand is parsed by notExpr again, so NOT NOT a nests, and each level counts toward
        // depth_.
        if (accept("NOT")) {
            if (++depth_ > kMaxDepth)
                fail(936, "missing expression: the expression is nested too deeply");
            auto e = make(Expr::Unary, QStringLiteral("NOT"));
            e->args.push_back(notExpr());
            --depth_;
            return e;
        }
        return comparison();
    }
    ExprP comparison() {
        // At most one comparison is parsed per level, with additive operands. In a = b = c the
        // second "=" is left unconsumed and the caller reports it.
        if (peek().is("EXISTS")) {
            next();
            expectOpen();
            auto e = make(Expr::Exists);
            e->query = query();
            expectClose();
            return e;
        }
        ExprP lhs = additive();
        const Token& t = peek();
        if (t.type == Token::Op &&
            (t.text == QLatin1String("=") || t.text == QLatin1String("<>") ||
             t.text == QLatin1String("<") || t.text == QLatin1String(">") ||
             t.text == QLatin1String("<=") || t.text == QLatin1String(">="))) {
            const QString op = next().text;
            // Quantified comparisons are refused as soon as the operator is seen.
            if (peek().is("ANY") || peek().is("SOME") || peek().is("ALL"))
                fail(900,
                     "invalid SQL statement: ANY/ALL comparisons are not supported by the embedded "
                     "database");
            return binary(op, lhs, additive());
        }
        if (accept("IS")) {
            auto e = make(Expr::IsNull);
            // Builds IsNull with the operand as args[0]; negated is set for IS NOT NULL.
            e->negated = accept("NOT");
            expect("NULL", 908, "missing NULL keyword");
            e->args.push_back(lhs);
            return e;
        }
        bool negated = false;
        // NOT is taken here only when LIKE, IN or BETWEEN follows; any other NOT is left for
        // notExpr.
        if (peek().is("NOT") && (peek(1).is("LIKE") || peek(1).is("IN") || peek(1).is("BETWEEN"))) {
            next();
            negated = true;
        }
        if (accept("LIKE")) {
            auto e = make(Expr::Like);
            e->negated = negated;
            e->args = {lhs, additive()};
            // An ESCAPE clause adds a third argument after the operand and the pattern.
            if (accept("ESCAPE")) e->args.push_back(additive());
            return e;
        }
        if (accept("BETWEEN")) {
            auto e = make(Expr::Between);
            e->negated = negated;
            // The lower bound is parsed at additive level so that the AND of BETWEEN is not taken
            // as a logical AND.
            ExprP lo = additive();
            expect("AND", 905, "missing keyword");
            e->args = {lhs, lo, additive()};
            return e;
        }
        if (accept("IN")) {
            expectOpen();
            // IN (SELECT ...) stores the query with the operand in args[0]; a value list instead
            // appends each value after the operand.
            if (peek().is("SELECT")) {
                auto e = make(Expr::InQuery);
                e->negated = negated;
                e->args.push_back(lhs);
                e->query = query();
                expectClose();
                return e;
            }
            auto e = make(Expr::InList);
            e->negated = negated;
            e->args.push_back(lhs);
            do {
                e->args.push_back(expression());
            } while (acceptOp(","));
            expectClose();
            return e;
        }
        // NOT was consumed but no LIKE, IN or BETWEEN followed.
        if (negated) fail(905, "missing keyword");
        return lhs;
    }
    ExprP additive() {
        // +, - and || share one precedence level and associate to the left, so a || b + c becomes
        // +(||(a, b), c).
        ExprP e = multiplicative();
        int n = 0;
        for (;;) {
            if (peek().isOp("+") || peek().isOp("-") || peek().isOp("||")) {
                chainStep(n);
                const QString op = next().text;
                e = binary(op, e, multiplicative());
            } else {
                return e;
            }
        }
    }
    ExprP multiplicative() {
        ExprP e = unary();
        int n = 0;
        for (;;) {
            if (peek().isOp("*") || peek().isOp("/")) {
                chainStep(n);
                const QString op = next().text;
                e = binary(op, e, unary());
            } else {
                return e;
            }
        }
    }
    ExprP unary() {
        // A leading + is dropped. A - in front of a numeric literal is folded into its text: for
        // "- -5", the inner level turns 5 into -5 and the outer level strips the sign back to 5.
        // Other operands get a Unary node.
        if (peek().isOp("-") || peek().isOp("+")) {
            const QString op = next().text;
            if (++depth_ > kMaxDepth)
                fail(936, "missing expression: the expression is nested too deeply");
            ExprP inner = unary();
            --depth_;
            if (op == QLatin1String("+")) return inner;
            if (inner->kind == Expr::Number) {
                inner->text =
                    inner->text.startsWith(u'-') ? inner->text.mid(1) : u'-' + inner->text;
                return inner;
            }
            auto e = make(Expr::Unary, op);
            e->args.push_back(inner);
            return e;
        }
        // PRIOR is refused here as well, because it belongs only to CONNECT BY.
        if (accept("PRIOR"))
            fail(900, "invalid SQL statement: PRIOR is not supported by the embedded database");
        return primary();
    }

    ExprP primary() {
        const Token& t = peek();
        switch (t.type) {
            case Token::Number:
                next();
                return make(Expr::Number, t.text);
            case Token::String:
                next();
                // Oracle has no empty text: '' is NULL.
                return t.text.isEmpty() ? make(Expr::Null) : make(Expr::String, t.text);
            case Token::Bind: {
                next();
                // Inside a trigger, :NEW.col and :OLD.col (or their REFERENCING names) become
                // NewOld nodes whose text is always NEW or OLD. Elsewhere the bind stays a plain
                // Bind, and any following "." is left for the caller.
                const bool isRow = inTrigger_ && (t.text == newName_ || t.text == oldName_);
                if (isRow && peek().isOp(".")) {
                    next();
                    auto e = make(Expr::NewOld, t.text == newName_ ? QStringLiteral("NEW")
                                                                   : QStringLiteral("OLD"));
                    e->parts << name();
                    return e;
                }
                return make(Expr::Bind, t.text);
            }
            case Token::Op:
                // A "(" opens either a scalar subquery or a grouped expression. A grouped
                // expression returns its inner node without a wrapper, and a list such as (a, b)
                // is refused.
                if (t.isOp("(")) {
                    next();
                    if (peek().is("SELECT")) {
                        auto e = make(Expr::Subquery);
                        e->query = query();
                        expectClose();
                        return e;
                    }
                    ExprP inner = expression();
                    if (peek().isOp(","))
                        fail(900, "invalid SQL statement: lists of values are not supported here");
                    expectClose();
                    return inner;
                }
                // fail never returns, so these cases cannot fall through to the name handling.
                fail(936, "missing expression");
            case Token::End:
                fail(936, "missing expression");
            case Token::Ident:
            case Token::QuotedIdent:
                break;
        }
        if (t.type == Token::Ident) {
            if (t.is("NULL")) {
                next();
                return make(Expr::Null);
            }
            if (t.is("CASE")) return caseExpr();
            // A DATE 'yyyy-mm-dd' literal becomes TO_DATE(text, 'YYYY-MM-DD'), so later stages see
            // an ordinary function call.
            if (t.is("DATE") && peek(1).type == Token::String) {
                next();
                auto e = make(Expr::Func, QString());
                e->parts << QStringLiteral("TO_DATE");
                e->args = {make(Expr::String, next().text),
                           make(Expr::String, QStringLiteral("YYYY-MM-DD"))};
                return e;
            }
            // Only unquoted words are checked, so a quoted reserved word still works as a name.
            // LEFT and RIGHT are let through to the name chain.
            if (reservedWords().contains(t.text) && !t.is("LEFT") && !t.is("RIGHT"))
                fail(936, "missing expression");
        }
        // A name chain: column, table.column, schema.table.column, t.*, seq.NEXTVAL,
        // package.function, function(args).
        QStringList parts;
        // Kept in step with parts so that quoted words such as "NEXTVAL" or "ROWID" are not
        // treated as keywords.
        QList<bool> quoted;
        parts << t.text;
        quoted << (t.type == Token::QuotedIdent);
        next();
        while (peek().isOp(".")) {
            next();
            // t.* ends the chain at once, with the qualifier kept in parts.
            if (acceptOp("*")) {
                auto e = make(Expr::Star);
                e->parts = parts;
                return e;
            }
            const Token& p = peek();
            if (!isName(p)) fail(904, "invalid identifier");
            parts << p.text;
            quoted << (p.type == Token::QuotedIdent);
            next();
        }
        const QString last = parts.last();
        const bool lastQuoted = quoted.last();
        // A "(" starts an argument list unless it begins the (+) outer-join marker.
        if (peek().isOp("(") && !(peek(1).isOp("+") && peek(2).isOp(")")))
            return functionCall(parts);
        // For example, s.seq.NEXTVAL gives text NEXTVAL and parts S, SEQ. A single bare NEXTVAL
        // stays a column.
        if (!lastQuoted && parts.size() >= 2 &&
            (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL"))) {
            auto e = make(Expr::SeqValue, last);
            parts.removeLast();
            e->parts = parts;
            return e;
        }
        // PCKLOGPARAM.GETUSER without parentheses is still a function call, with its full dotted
        // path in parts.
        if (!lastQuoted && parts.size() >= 2 && last == QLatin1String("GETUSER") &&
            parts[parts.size() - 2] == QLatin1String("PCKLOGPARAM")) {
            auto e = make(Expr::Func);
            e->parts = parts;
            return e;
        }
        // The ROWID part is removed, so t.ROWID gives parts containing only T.
        if (!lastQuoted && last == QLatin1String("ROWID")) {
            auto e = make(Expr::Rowid);
            parts.removeLast();
            e->parts = parts;
            return e;
        }
        // These pseudo-columns are recognised only as a bare, unquoted single name; t.sysdate
        // stays a column reference.
        if (parts.size() == 1 && !lastQuoted) {
            if (last == QLatin1String("SYSDATE") || last == QLatin1String("CURRENT_DATE") ||
                last == QLatin1String("SYSTIMESTAMP") || last == QLatin1String("CURRENT_TIMESTAMP"))
                return make(Expr::Sysdate);
            if (last == QLatin1String("USER")) return make(Expr::User);
        }
        // At most schema.table.column; longer chains are refused.
        if (parts.size() > 3) fail(904, "invalid identifier");
        auto e = make(Expr::Column);
        e->parts = parts;
        // The (+) marker is consumed here and recorded as outer on the column.
        if (peek().isOp("(") && peek(1).isOp("+") && peek(2).isOp(")")) {
            i_ += 3;
            e->outer = true;
        }
        return e;
    }

    ExprP functionCall(const QStringList& parts) {
        expectOpen();
        auto e = make(Expr::Func);
        e->parts = parts;
        const QString fn = parts.last();
        // Only TRIM's keyword form is handled here, found by LEADING, TRAILING or BOTH first, or
        // by FROM as the second token. TRIM(LEADING '0' FROM code) becomes LTRIM(code, '0'); a
        // plain trim(x) takes the general path.
        if (parts.size() == 1 && fn == QLatin1String("TRIM") &&
            (peek().is("LEADING") || peek().is("TRAILING") || peek().is("BOTH") ||
             (peek(1).is("FROM")))) {
            QString mode = QStringLiteral("BOTH");
            if (peek().is("LEADING") || peek().is("TRAILING") || peek().is("BOTH"))
                mode = next().text;
            ExprP set;
            if (!peek().is("FROM")) set = expression();
            expect("FROM", 923, "FROM keyword not found where expected");
            ExprP s = expression();
            expectClose();
            e->parts = QStringList{mode == QLatin1String("LEADING")    ? QStringLiteral("LTRIM")
                                   : mode == QLatin1String("TRAILING") ? QStringLiteral("RTRIM")
                                                                       : QStringLiteral("TRIM")};
            e->args.push_back(s);
            if (set) e->args.push_back(set);
            return e;
        }
        // CAST becomes a conversion call chosen by the target type: DATE, anything containing
        // CHAR, or the listed numeric types. Any length or precision in parentheses is skipped,
        // and other types fail with ORA-00902.
        if (parts.size() == 1 && fn == QLatin1String("CAST")) {
            ExprP v = expression();
            expect("AS", 905, "missing keyword");
            const QString type = name();
            if (acceptOp("(")) {
                while (!peek().isOp(")") && peek().type != Token::End) next();
                expectClose();
            }
            expectClose();
            e->args.push_back(v);
            if (type == QLatin1String("DATE")) {
                e->parts = QStringList{QStringLiteral("TO_DATE")};
            } else if (type.contains(QLatin1String("CHAR"))) {
                e->parts = QStringList{QStringLiteral("TO_CHAR")};
            } else if (type == QLatin1String("NUMBER") || type == QLatin1String("INTEGER") ||
                       type == QLatin1String("INT") || type == QLatin1String("FLOAT")) {
                e->parts = QStringList{QStringLiteral("TO_NUMBER")};
            } else {
                fail(902, "invalid datatype");
            }
            return e;
        }
        // Empty parentheses give a call with no arguments.
        if (acceptOp(")")) return e;
        // The COUNT(*) form: starArg is set and args stays empty.
        if (peek().isOp("*") && peek(1).isOp(")")) {
            i_ += 2;
            e->starArg = true;
            return e;
        }
        // DISTINCT is recorded for aggregates; ALL is the default and is read past.
        if (accept("DISTINCT")) {
            e->distinct = true;
        } else {
            accept("ALL");
        }
        do {
            // Only an identifier directly followed by => is detected as a named argument.
            if (peek().type == Token::Ident && peek(1).isOp("=>"))
                fail(900,
                     "invalid SQL statement: named arguments are not supported by the embedded "
                     "database");
            e->args.push_back(expression());
        } while (acceptOp(","));
        expectClose();
        return e;
    }

    ExprP caseExpr() {
        // args holds the optional operand, then WHEN/THEN pairs, then the optional ELSE value. For
        // example, CASE x WHEN 1 THEN 'a' ELSE 'b' END gives args x, 1, 'a', 'b' with hasOperand
        // and hasElse set.
        next();  // CASE
        auto e = make(Expr::Case);
        if (!peek().is("WHEN")) {
            e->hasOperand = true;
            e->args.push_back(expression());
        }
        // At least one WHEN is required, whether or not an operand was given.
        if (!peek().is("WHEN")) fail(905, "missing keyword");
        while (accept("WHEN")) {
            e->args.push_back(expression());
            expect("THEN", 905, "missing keyword");
            e->args.push_back(expression());
        }
        if (accept("ELSE")) {
            e->hasElse = true;
            e->args.push_back(expression());
        }
        expect("END", 905, "missing keyword");
        return e;
    }

    // ---------------------------------------------------------------- DML

    void returningInto(std::vector<ExprP>& returning, QStringList& into) {
        // RETURN is accepted as a synonym. Every target after INTO must be a bind variable, and
        // returning[k] pairs with into[k].
        if (!(accept("RETURNING") || accept("RETURN"))) return;
        do {
            returning.push_back(expression());
        } while (acceptOp(","));
        expect("INTO", 925, "missing INTO keyword");
        do {
            const Token& t = peek();
            if (t.type != Token::Bind) fail(1036, "illegal variable name/number");
            into << next().text;
        } while (acceptOp(","));
        // When the counts differ, the message says which side has more, still under ORA-00913.
        if (into.size() != static_cast<qsizetype>(returning.size()))
            fail(913, returning.size() > static_cast<size_t>(into.size()) ? "too many values"
                                                                          : "not enough values");
    }

    std::shared_ptr<Insert> insert() {
        next();  // INSERT
        expect("INTO", 925, "missing INTO keyword");
        auto ins = std::make_shared<Insert>();
        ins->table = tableName();
        if (aliasFollows() && !peek().is("VALUES")) ins->alias = name();
        // A "(" followed by SELECT opens a subquery source rather than a column list.
        if (peek().isOp("(") && !peek(1).is("SELECT")) {
            next();
            do {
                QString col = name();
                while (acceptOp(".")) col = name();  // t.col
                ins->columns << col;
            } while (acceptOp(","));
            expectClose();
        }
        if (accept("VALUES")) {
            expectOpen();
            do {
                ins->values.push_back(expression());
            } while (acceptOp(","));
            expectClose();
        } else if (peek().is("SELECT") || peek().isOp("(")) {
            ins->query = query();
        } else {
            fail(926, "missing VALUES keyword");
        }
        returningInto(ins->returning, ins->into);
        return ins;
    }

    std::shared_ptr<Update> update() {
        next();  // UPDATE
        auto up = std::make_shared<Update>();
        up->table = tableName();
        if (aliasFollows()) up->alias = name();
        expect("SET", 971, "missing SET keyword");
        // Each SET item becomes a (column, expression) pair in source order.
        do {
            if (peek().isOp("("))
                fail(900,
                     "invalid SQL statement: SET (a, b) = (...) is not supported by the embedded "
                     "database");
            QString col = name();
            while (acceptOp(".")) col = name();
            expectOp("=", 927, "missing equal sign");
            up->sets.emplace_back(col, expression());
        } while (acceptOp(","));
        if (accept("WHERE")) up->where = expression();
        returningInto(up->returning, up->into);
        return up;
    }

    std::shared_ptr<Delete> del() {
        next();  // DELETE
        // FROM is optional, as in Oracle.
        accept("FROM");
        auto d = std::make_shared<Delete>();
        d->table = tableName();
        if (aliasFollows()) d->alias = name();
        if (accept("WHERE")) d->where = expression();
        if (peek().is("RETURNING") || peek().is("RETURN"))
            fail(900,
                 "invalid SQL statement: DELETE ... RETURNING is not supported by the embedded "
                 "database");
        return d;
    }

    // ---------------------------------------------------------------- blocks

    void block(Statement& st) {
        // The body runs from BEGIN to END with an optional label and a required ";", and each step
        // is kept in order in st.block.
        if (peek().is("DECLARE"))
            fail(6550, "PLS-00103: declarations are not supported by the embedded database");
        expect("BEGIN", 6550, "PLS-00103: Encountered a symbol when expecting BEGIN");
        while (!peek().is("END")) {
            if (peek().type == Token::End)
                fail(6550, "PLS-00103: Encountered the end of input when expecting END");
            st.block.push_back(blockStep());
        }
        next();                                   // END
        // Any identifier right after END is taken as the block's label and skipped.
        if (peek().type == Token::Ident) next();  // END label
        expectOp(";", 6550, "PLS-00103: Encountered a symbol when expecting \";\"");
    }

    BlockStep blockStep() {
        BlockStep s;
        const Token& t = peek();
        // Assigns the value of an expression to a bind variable, as in :x := expr.
        if (t.type == Token::Bind) {
            s.kind = BlockStep::Assign;
            s.target = next().text;
            expectOp(":=", 6550, "PLS-00103: Encountered a symbol when expecting \":=\"");
            s.value = expression();
        } else if (t.is("NULL")) {
            next();
            s.kind = BlockStep::Null;
        } else if (t.is("COMMIT") || t.is("ROLLBACK")) {
            s.kind = t.is("COMMIT") ? BlockStep::Commit : BlockStep::Rollback;
            next();
            accept("WORK");
        } else if (t.is("SELECT")) {
            s.kind = BlockStep::SelectInto;
            s.query = selectInto(s.into);
        } else if (t.is("INSERT") || t.is("UPDATE") || t.is("DELETE")) {
            // Only INSERT, UPDATE and DELETE reach this branch, and statementBody is told it is
            // inside a block.
            s.kind = BlockStep::Sql;
            s.sql = std::make_shared<Statement>(statementBody(true));
        } else if (t.type == Token::Ident || t.type == Token::QuotedIdent) {
            // A procedure call with a dotted name; the parentheses are optional, so pkg.proc; with
            // no argument list is accepted.
            s.kind = BlockStep::Call;
            s.name << name();
            while (acceptOp(".")) s.name << name();
            // A name followed by := means a local variable, which blocks here cannot have.
            if (peek().isOp(":="))
                fail(6550, "PLS-00201: local variables are not supported by the embedded database");
            if (acceptOp("(")) {
                if (!acceptOp(")")) {
                    do {
                        s.args.push_back(expression());
                    } while (acceptOp(","));
                    expectClose();
                }
            }
        } else {
            fail(6550, "PLS-00103: Encountered an unexpected symbol");
        }
        expectOp(";", 6550, "PLS-00103: Encountered a symbol when expecting \";\"");
        return s;
    }

    QueryP selectInto(QStringList& into) {
        // select items into :a, :b from ...: the INTO list sits between the items and FROM.
        next();  // SELECT
        QueryBlock b;
        if (accept("DISTINCT")) b.distinct = true;
        do {
            b.items.push_back(selectItem());
        } while (acceptOp(","));
        expect("INTO", 925, "missing INTO keyword");
        do {
            if (peek().type == Token::Bind) {
                into << next().text;
            } else {
                fail(
                    6550,
                    "PLS-00201: only bind variables can be selected into by the embedded database");
            }
        } while (acceptOp(","));
        expect("FROM", 923, "FROM keyword not found where expected");
        fromList(b.from);
        if (accept("WHERE")) b.where = expression();
        if (accept("GROUP")) {
            expect("BY", 924, "missing BY keyword");
            do {
                b.groupBy.push_back(expression());
            } while (acceptOp(","));
        }
        if (accept("HAVING")) b.having = expression();
        auto q = std::make_shared<Query>();
        q->blocks.push_back(b);
        if (accept("ORDER")) {
            expect("BY", 924, "missing BY keyword");
            q->orderBy = orderItems();
        }
        // The INTO list must match the item count exactly, and each side is reported with its own
        // message.
        if (into.size() != static_cast<qsizetype>(b.items.size()))
            fail(6550, into.size() < static_cast<qsizetype>(b.items.size())
                           ? "PL/SQL: ORA-00947: not enough values"
                           : "PL/SQL: ORA-00913: too many values");
        return q;
    }

    // ---------------------------------------------------------------- DDL

    void create(Statement& st) {
        // OR REPLACE is refused for tables, passed on to triggers, and ignored for sequences and
        // indexes.
        next();  // CREATE
        bool orReplace = false;
        if (accept("OR")) {
            expect("REPLACE", 922, "missing or invalid option");
            orReplace = true;
        }
        const bool unique = accept("UNIQUE");
        // UNIQUE is accepted only before INDEX.
        if (unique && !peek().is("INDEX")) fail(901, "invalid CREATE command");
        if (accept("TABLE")) {
            if (orReplace) fail(922, "missing or invalid option");
            st.kind = Statement::CreateTable;
            st.createTable = std::make_shared<CreateTable>();
            st.createTable->table = tableName();
            expectOpen();
            do {
                tableElement(*st.createTable);
            } while (acceptOp(","));
            expectClose();
            // Storage clauses after the column list are read past; the same holds for indexes
            // below.
            physicalClauses();
        } else if (accept("SEQUENCE")) {
            st.kind = Statement::CreateSequence;
            st.createSequence = std::make_shared<CreateSequence>();
            sequenceOptions(*st.createSequence);
        } else if (accept("INDEX")) {
            st.kind = Statement::CreateIndex;
            auto ix = std::make_shared<CreateIndex>();
            ix->unique = unique;
            ix->index = tableName();
            expect("ON", 969, "missing ON keyword");
            ix->table = tableName();
            expectOpen();
            ix->columns = orderItems();
            expectClose();
            physicalClauses();
            st.createIndex = ix;
        } else if (accept("TRIGGER")) {
            st.kind = Statement::CreateTrigger;
            st.createTrigger = trigger(orReplace);
        } else {
            fail(901,
                 "invalid CREATE command: the embedded database creates tables, sequences, indexes "
                 "and triggers");
        }
    }

    // Storage and placement clauses of Oracle's DDL; they mean nothing here.
    void physicalClauses() {
        // Reads any number of clauses in any order and stops at the first word it does not know,
        // leaving that word for the caller.
        for (;;) {
            const Token& t = peek();
            if (t.is("TABLESPACE")) {
                next();
                name();
            } else if (t.is("PCTFREE") || t.is("PCTUSED") || t.is("INITRANS") || t.is("MAXTRANS")) {
                next();
                if (peek().type != Token::Number) fail(2143, "invalid STORAGE option");
                next();
            } else if (t.is("STORAGE") || t.is("PARALLEL")) {
                next();
                // Parameters of STORAGE and PARALLEL are skipped as a balanced parenthesised
                // group.
                skipParens();
            } else if (t.is("LOGGING") || t.is("NOLOGGING") || t.is("COMPRESS") ||
                       t.is("NOCOMPRESS") || t.is("CACHE") || t.is("NOCACHE") ||
                       t.is("MONITORING") || t.is("NOMONITORING") || t.is("NOPARALLEL") ||
                       t.is("COMPUTE")) {
                next();
                // COMPUTE may be followed by STATISTICS.
                if (t.is("COMPUTE")) accept("STATISTICS");
            } else if (t.is("LOB")) {
                // LOB (columns) STORE AS [segment] [(parameters)]; a segment name is skipped
                // unless the next word is TABLESPACE, which the next loop pass handles.
                next();
                skipParens();
                expect("STORE", 905, "missing keyword");
                expect("AS", 905, "missing keyword");
                if (isName(peek()) && !peek().isOp("(")) {
                    if (!peek().is("TABLESPACE")) next();
                }
                if (peek().isOp("(")) skipParens();
            } else {
                return;
            }
        }
    }
    void skipParens() {
        expectOpen();
        // Counts nested parentheses until the matching ")" closes; reaching End first fails with
        // ORA-00907.
        int depth = 1;
        while (depth > 0) {
            const Token& t = next();
            if (t.type == Token::End) fail(907, "missing right parenthesis");
            if (t.isOp("(")) ++depth;
            if (t.isOp(")")) --depth;
        }
    }

    void tableElement(CreateTable& ct) {
        // These leading keywords start a table constraint; anything else is a column definition
        // with its own inline constraints.
        if (peek().is("CONSTRAINT") || peek().is("PRIMARY") || peek().is("UNIQUE") ||
            peek().is("CHECK") || peek().is("FOREIGN")) {
            ct.constraints.push_back(tableConstraint());
            return;
        }
        ColumnDef c = columnDef();
        columnConstraints(c, ct);
        ct.columns.push_back(c);
    }

    Constraint tableConstraint() {
        // PRIMARY KEY and UNIQUE take a parenthesised list of column names, and CHECK takes a
        // parenthesised condition.
        Constraint k;
        if (accept("CONSTRAINT")) k.name = name();
        if (accept("PRIMARY")) {
            expect("KEY", 905, "missing keyword");
            k.kind = Constraint::PrimaryKey;
            k.columns = nameList();
        } else if (accept("UNIQUE")) {
            k.kind = Constraint::Unique;
            k.columns = nameList();
        } else if (accept("CHECK")) {
            k.kind = Constraint::Check;
            expectOpen();
            k.check = expression();
            expectClose();
        } else if (peek().is("FOREIGN") || peek().is("REFERENCES")) {
            fail(900,
                 "invalid SQL statement: foreign keys are not supported by the embedded database");
        } else {
            fail(902, "invalid datatype");
        }
        // Any trailing state or USING INDEX clause is read for every constraint kind.
        constraintState();
        return k;
    }
    void constraintState() {
        for (;;) {
            // The index clause is followed by physical clauses, which are skipped.
            if (accept("USING")) {
                expect("INDEX", 905, "missing keyword");
                physicalClauses();
            } else if (accept("ENABLE") || accept("VALIDATE") || accept("NOVALIDATE")) {
            } else if (peek().is("DISABLE")) {
                fail(900,
                     "invalid SQL statement: disabled constraints are not supported by the "
                     "embedded database");
            } else {
                return;
            }
        }
    }
    QStringList nameList() {
        QStringList out;
        expectOpen();
        do {
            out << name();
        } while (acceptOp(","));
        expectClose();
        return out;
    }

    int integer() {
        const Token& t = peek();
        bool ok = false;
        // "1.5" and values outside int make toInt fail, and the result is the same ORA-02017 as
        // for a token that is not a number.
        const int v = t.text.toInt(&ok);
        if (t.type != Token::Number || !ok) fail(2017, "integer value required");
        next();
        return v;
    }

    ColumnDef columnDef() {
        ColumnDef c;
        c.name = name();
        const QString type = name(902, "invalid datatype");
        if (type == QLatin1String("VARCHAR2") || type == QLatin1String("VARCHAR") ||
            type == QLatin1String("NVARCHAR2") || type == QLatin1String("CHAR") ||
            type == QLatin1String("NCHAR") || type == QLatin1String("RAW")) {
            // NCHAR maps to CHAR, RAW stays RAW, and VARCHAR, NVARCHAR2 and VARCHAR2 map to
            // VARCHAR2. For example, VARCHAR2(10 CHAR) gives length 10. CHAR may omit its length,
            // which then defaults to 1; the others need parentheses.
            c.type = type == QLatin1String("CHAR") || type == QLatin1String("NCHAR")
                         ? QStringLiteral("CHAR")
                     : type == QLatin1String("RAW") ? QStringLiteral("RAW")
                                                    : QStringLiteral("VARCHAR2");
            if (acceptOp("(")) {
                c.length = integer();
                if (!accept("BYTE")) accept("CHAR");
                expectClose();
            } else if (c.type == QLatin1String("CHAR")) {
                c.length = 1;
            } else {
                fail(906, "missing left parenthesis");
            }
            // Lengths must lie between 1 and 4000.
            if (c.length < 1 || c.length > 4000)
                fail(910, "specified length too long for its datatype");
        } else if (type == QLatin1String("NUMBER") || type == QLatin1String("NUMERIC") ||
                   type == QLatin1String("DECIMAL") || type == QLatin1String("DEC")) {
            c.type = QStringLiteral("NUMBER");
            if (acceptOp("(")) {
                // NUMBER(*) and NUMBER(*, s) are stored with precision -1.
                if (acceptOp("*")) {
                    c.precision = -1;
                } else {
                    c.precision = integer();
                    if (c.precision < 1 || c.precision > 38)
                        fail(1727, "numeric precision specifier is out of range (1 to 38)");
                }
                // When parentheses are given the scale defaults to 0, and a negative scale is
                // allowed, so NUMBER(10,-2) gives scale -2.
                c.scale = 0;
                if (acceptOp(",")) {
                    const bool neg = acceptOp("-");
                    c.scale = integer() * (neg ? -1 : 1);
                    if (c.scale < -84 || c.scale > 127)
                        fail(1728, "numeric scale specifier is out of range (-84 to 127)");
                }
                expectClose();
            } else if (type != QLatin1String("NUMBER")) {
                c.precision = 38;
                c.scale = 0;
            }
        } else if (type == QLatin1String("INTEGER") || type == QLatin1String("INT") ||
                   type == QLatin1String("SMALLINT")) {
            c.type = QStringLiteral("NUMBER");
            // Integer types are stored as NUMBER with precision -1 and scale 0.
            c.precision = -1;
            c.scale = 0;
        } else if (type == QLatin1String("FLOAT") || type == QLatin1String("REAL") ||
                   type == QLatin1String("DOUBLE")) {
            if (type == QLatin1String("DOUBLE")) expect("PRECISION", 902, "invalid datatype");
            c.type = QStringLiteral("FLOAT");
            // FLOAT and DOUBLE PRECISION default to 126 and REAL to 63; an explicit FLOAT(n)
            // replaces the default.
            c.precision = type == QLatin1String("REAL") ? 63 : 126;
            if (acceptOp("(")) {
                c.precision = integer();
                expectClose();
            }
        } else if (type == QLatin1String("DATE")) {
            c.type = QStringLiteral("DATE");
        } else if (type == QLatin1String("TIMESTAMP")) {
            // TIMESTAMP is stored as DATE, and any fractional-seconds precision is parsed and then
            // dropped.
            c.type = QStringLiteral("DATE");
            if (acceptOp("(")) {
                integer();
                expectClose();
            }
        } else if (type == QLatin1String("CLOB") || type == QLatin1String("NCLOB")) {
            c.type = QStringLiteral("CLOB");
        } else if (type == QLatin1String("LONG")) {
            // LONG RAW maps to BLOB and a plain LONG to CLOB.
            c.type = accept("RAW") ? QStringLiteral("BLOB") : QStringLiteral("CLOB");
        } else if (type == QLatin1String("BLOB")) {
            c.type = QStringLiteral("BLOB");
        } else {
            // Steps back onto the type name so that the error points at it rather than at the
            // token after it.
            --i_;
            fail(902, "invalid datatype");
        }
        if (accept("DEFAULT")) {
            const size_t first = i_;
            c.defaultExpr = expression();
            const Token& a = toks_[first];
            const Token& b = toks_[i_ - 1];
            // The exact source text from the first to the last token is kept. For DEFAULT sysdate
            // NOT NULL it is just "sysdate", since the expression stops before NOT.
            c.defaultText = src_.mid(a.pos, b.end - a.pos);
        }
        return c;
    }

    void columnConstraints(ColumnDef& c, CreateTable& ct) {
        // Reads inline clauses until an unknown word. PRIMARY KEY and UNIQUE become one-column
        // table constraints on this column. NULL is accepted without effect, and a CONSTRAINT name
        // followed by no known clause fails.
        for (;;) {
            QString cname;
            if (accept("CONSTRAINT")) cname = name();
            if (accept("NOT")) {
                expect("NULL", 908, "missing NULL keyword");
                c.notNull = true;
            } else if (accept("NULL")) {
            } else if (accept("PRIMARY")) {
                expect("KEY", 905, "missing keyword");
                Constraint k;
                k.kind = Constraint::PrimaryKey;
                k.name = cname;
                k.columns << c.name;
                ct.constraints.push_back(k);
            } else if (accept("UNIQUE")) {
                Constraint k;
                k.kind = Constraint::Unique;
                k.name = cname;
                k.columns << c.name;
                ct.constraints.push_back(k);
            } else if (accept("CHECK")) {
                Constraint k;
                k.kind = Constraint::Check;
                k.name = cname;
                expectOpen();
                k.check = expression();
                expectClose();
                ct.constraints.push_back(k);
            } else if (peek().is("REFERENCES")) {
                fail(900,
                     "invalid SQL statement: foreign keys are not supported by the embedded "
                     "database");
            } else if (accept("DEFAULT")) {
                const size_t first = i_;
                c.defaultExpr = expression();
                const Token& a = toks_[first];
                const Token& b = toks_[i_ - 1];
                c.defaultText = src_.mid(a.pos, b.end - a.pos);
            } else {
                if (!cname.isEmpty()) fail(902, "invalid datatype");
                return;
            }
            constraintState();
        }
    }

    qint64 signedNumber() {
        // Reads 64-bit values with an optional leading minus; a fraction or overflow fails with
        // ORA-02017.
        const bool neg = acceptOp("-");
        const Token& t = peek();
        bool ok = false;
        const qint64 v = t.text.toLongLong(&ok);
        if (t.type != Token::Number || !ok) fail(2017, "integer value required");
        next();
        return neg ? -v : v;
    }

    void sequenceOptions(CreateSequence& s) {
        // Options may come in any order, and a repeated option overwrites the earlier value. The
        // CACHE size is parsed and dropped.
        s.sequence = tableName();
        bool minGiven = false;
        for (;;) {
            if (accept("START")) {
                expect("WITH", 905, "missing keyword");
                s.start = signedNumber();
                s.startGiven = true;
            } else if (accept("INCREMENT")) {
                expect("BY", 924, "missing BY keyword");
                s.increment = signedNumber();
                if (s.increment == 0) fail(4002, "INCREMENT must be a non-zero integer");
            } else if (accept("MINVALUE")) {
                s.minValue = signedNumber();
                minGiven = true;
            } else if (accept("MAXVALUE")) {
                s.maxValue = signedNumber();
            } else if (accept("CACHE")) {
                signedNumber();
            } else if (accept("NOMINVALUE") || accept("NOMAXVALUE") || accept("NOCACHE") ||
                       accept("ORDER") || accept("NOORDER") || accept("NOCYCLE")) {
            } else if (accept("CYCLE")) {
                s.cycle = true;
            } else {
                break;
            }
        }
        // Without START WITH, an ascending sequence starts at minValue. A descending one starts at
        // maxValue, or at -1 when maxValue is 0.
        if (!s.startGiven) s.start = s.increment > 0 ? s.minValue : (s.maxValue ? s.maxValue : -1);
        // This check runs only when MINVALUE was given explicitly.
        if (minGiven && s.start < s.minValue) fail(4006, "START WITH cannot be less than MINVALUE");
    }

    std::shared_ptr<CreateTrigger> trigger(bool orReplace) {
        auto tr = std::make_shared<CreateTrigger>();
        tr->orReplace = orReplace;
        // The whole statement text is stored with the trigger.
        tr->text = src_;
        tr->trigger = tableName();
        if (accept("BEFORE")) {
            tr->before = true;
        } else if (accept("AFTER")) {
            tr->before = false;
        } else {
            fail(
                969,
                "missing ON keyword: the embedded database supports BEFORE and AFTER row triggers");
        }
        // Events are joined by OR; UPDATE OF lists the columns that the trigger watches.
        do {
            if (accept("INSERT")) {
                tr->onInsert = true;
            } else if (accept("UPDATE")) {
                tr->onUpdate = true;
                if (accept("OF")) {
                    do {
                        tr->updateColumns << name();
                    } while (acceptOp(","));
                }
            } else if (accept("DELETE")) {
                tr->onDelete = true;
            } else {
                fail(969, "missing ON keyword");
            }
        } while (accept("OR"));
        expect("ON", 969, "missing ON keyword");
        tr->table = tableName();
        // The new names replace newName_ and oldName_, so binds in the body are matched against
        // the renamed row names.
        if (accept("REFERENCING")) {
            for (;;) {
                if (accept("NEW")) {
                    accept("AS");
                    newName_ = name();
                } else if (accept("OLD")) {
                    accept("AS");
                    oldName_ = name();
                } else {
                    break;
                }
            }
        }
        if (!accept("FOR"))
            fail(900,
                 "invalid SQL statement: the embedded database supports row triggers (FOR EACH "
                 "ROW) only");
        expect("EACH", 905, "missing keyword");
        expect("ROW", 905, "missing keyword");
        // Set before WHEN and the body so that primary turns :NEW.x and :OLD.x binds into row
        // references.
        inTrigger_ = true;
        if (accept("WHEN")) {
            expectOpen();
            // In WHEN the row names are written without the colon.
            tr->when = triggerWhen();
            expectClose();
        }
        if (peek().is("DECLARE"))
            fail(6550, "PLS-00103: declarations are not supported by the embedded database");
        expect("BEGIN", 6550, "PLS-00103: Encountered a symbol when expecting BEGIN");
        // The steps end at END, which triggerSteps leaves in place for the expect that follows.
        tr->body = triggerSteps({"END"});
        expect("END", 6550, "PLS-00103: Encountered a symbol when expecting END");
        // An optional label, then an optional ";".
        if (peek().type == Token::Ident) next();
        acceptOp(";");
        inTrigger_ = false;
        return tr;
    }

    ExprP triggerWhen() {
        // Rewrite NEW.x / OLD.x (no colon in WHEN) into row references while parsing.
        const size_t start = i_;
        ExprP e = expression();
        (void)start;
        // The condition is parsed as ordinary columns and then rewritten in place.
        rewriteWhen(e);
        return e;
    }
    void rewriteWhen(const ExprP& e) {
        if (!e) return;
        // For example, new.status = 'A' turns the column new.status into NewOld text NEW with
        // parts STATUS. Only args are visited.
        if (e->kind == Expr::Column && e->parts.size() == 2 &&
            (e->parts[0] == newName_ || e->parts[0] == oldName_)) {
            e->kind = Expr::NewOld;
            e->text = e->parts[0] == newName_ ? QStringLiteral("NEW") : QStringLiteral("OLD");
            e->parts = QStringList{e->parts[1]};
        }
        for (const ExprP& a : e->args) rewriteWhen(a);
    }

    std::vector<TriggerAction> triggerSteps(std::initializer_list<const char*> enders) {
        std::vector<TriggerAction> out;
        for (;;) {
            // Returns at End or at any of the given ender words, without consuming it.
            bool end = peek().type == Token::End;
            for (const char* w : enders) end = end || peek().is(w);
            if (end) return out;
            out.push_back(triggerStep());
        }
    }

    TriggerAction triggerStep() {
        TriggerAction a;
        const Token& t = peek();
        // Only :NEW (or its REFERENCING name) can be assigned; :OLD.col := ... falls through to
        // the final error.
        if (t.type == Token::Bind && (t.text == newName_) && peek(1).isOp(".")) {
            i_ += 2;
            a.kind = TriggerAction::Assign;
            a.column = name();
            expectOp(":=", 6550, "PLS-00103: Encountered a symbol when expecting \":=\"");
            a.value = expression();
            expectOp(";", 6550, "PLS-00103: Encountered a symbol when expecting \";\"");
            return a;
        }
        // NULL; produces a default TriggerAction.
        if (t.is("NULL")) {
            next();
            expectOp(";", 6550, "PLS-00103: Encountered a symbol when expecting \";\"");
            return a;
        }
        if (t.is("IF")) {
            next();
            // IF nesting shares depth_ with expressions. conditions[k] guards branches[k], and a
            // branch beyond the last condition is the ELSE. For example, IF a THEN ... ELSIF b
            // THEN ... ELSE ... END IF gives two conditions and three branches.
            if (++depth_ > kMaxDepth) fail(6550, "PLS-00103: IF statements are nested too deeply");
            struct Leave {
                int& d;
                ~Leave() { --d; }
            } leave{depth_};
            a.kind = TriggerAction::If;
            a.conditions.push_back(expression());
            expect("THEN", 6550, "PLS-00103: Encountered a symbol when expecting THEN");
            a.branches.push_back(triggerSteps({"ELSIF", "ELSE", "END"}));
            while (accept("ELSIF")) {
                a.conditions.push_back(expression());
                expect("THEN", 6550, "PLS-00103: Encountered a symbol when expecting THEN");
                a.branches.push_back(triggerSteps({"ELSIF", "ELSE", "END"}));
            }
            if (accept("ELSE")) a.branches.push_back(triggerSteps({"END"}));
            expect("END", 6550, "PLS-00103: Encountered a symbol when expecting END IF");
            expect("IF", 6550, "PLS-00103: Encountered a symbol when expecting END IF");
            expectOp(";", 6550, "PLS-00103: Encountered a symbol when expecting \";\"");
            return a;
        }
        if (t.is("SELECT")) {
            // select expr into :new.col from dual;
            next();
            ExprP value = expression();
            expect("INTO", 925, "missing INTO keyword");
            if (!(peek().type == Token::Bind && peek().text == newName_ && peek(1).isOp(".")))
                fail(6550,
                     "PLS-00201: a trigger of the embedded database can select only into :new "
                     "columns");
            // Skips the :NEW bind and its dot, so that name reads the column.
            i_ += 2;
            a.kind = TriggerAction::Assign;
            a.column = name();
            expect("FROM", 923, "FROM keyword not found where expected");
            const TableName from = tableName();
            // The source must be DUAL with no WHERE, so the statement amounts to an assignment.
            if (from.name != QLatin1String("DUAL") || peek().is("WHERE"))
                fail(6550,
                     "PLS-00201: a trigger of the embedded database can select only from dual");
            a.value = value;
            expectOp(";", 6550, "PLS-00103: Encountered a symbol when expecting \";\"");
            return a;
        }
        fail(6550,
             "PLS-00103: a trigger of the embedded database may only assign :new columns (with IF, "
             "NULL or "
             "SELECT ... INTO :new.column FROM dual)");
    }

    void alter(Statement& st) {
        next();  // ALTER
        // ENABLE sets flag true and DISABLE false; COMPILE also sets flag true but marks
        // objectType as COMPILE so that it can be told apart.
        if (accept("TRIGGER")) {
            st.kind = Statement::AlterTrigger;
            st.name = tableName();
            if (accept("ENABLE")) {
                st.flag = true;
            } else if (accept("DISABLE")) {
                st.flag = false;
            } else if (accept("COMPILE")) {
                st.flag = true;
                st.objectType = QStringLiteral("COMPILE");
            } else {
                fail(922, "missing or invalid option");
            }
            return;
        }
        if (accept("TABLE")) {
            const TableName t = tableName();
            // ADD takes either one element or a parenthesised list, parsed with the same rules as
            // CREATE TABLE elements.
            if (accept("ADD")) {
                st.kind = Statement::AlterTableAdd;
                st.createTable = std::make_shared<CreateTable>();
                st.createTable->table = t;
                if (acceptOp("(")) {
                    do {
                        tableElement(*st.createTable);
                    } while (acceptOp(","));
                    expectClose();
                } else {
                    tableElement(*st.createTable);
                }
                return;
            }
            // DROP COLUMN c names one column, while a bare DROP takes a parenthesised list.
            if (accept("DROP")) {
                st.kind = Statement::AlterTableDropColumn;
                st.name = t;
                if (accept("COLUMN")) {
                    st.columns << name();
                } else {
                    st.columns = nameList();
                }
                return;
            }
            fail(900,
                 "invalid SQL statement: ALTER TABLE supports ADD and DROP COLUMN in the embedded "
                 "database");
        }
        fail(940, "invalid ALTER command");
    }

    void drop(Statement& st) {
        next();  // DROP
        st.kind = Statement::Drop;
        const Token& t = peek();
        if (t.is("TABLE") || t.is("SEQUENCE") || t.is("INDEX") || t.is("TRIGGER")) {
            // objectType holds the keyword as written in upper case: TABLE, SEQUENCE, INDEX or
            // TRIGGER.
            st.objectType = next().text;
        } else {
            fail(950, "invalid DROP option");
        }
        st.name = tableName();
        if (st.objectType == QLatin1String("TABLE")) {
            // CASCADE CONSTRAINTS and PURGE are accepted only after a table name and have no
            // effect.
            if (accept("CASCADE")) expect("CONSTRAINTS", 905, "missing keyword");
            accept("PURGE");
        }
    }
};

}  // namespace

Statement parseStatement(const QString& text) {
    // A fresh Parser for each call, so no trigger names or depth carry over between statements.
    Parser p(text);
    return p.statement();
}

ExprP parseExpression(const QString& text) {
    // Parses text that must consist of a single expression, such as a stored default.
    Parser p(text);
    return p.standaloneExpression();
}

}  // namespace zep::sql
