/*
 * Converts Oracle-dialect SQL text into a flat token vector in one left-to-right pass. Each branch
 * of the loop recognises one token form starting at i, advances i past it and records the token's
 * source offsets. Parsers use those offsets to report line and column in errors and to cut source
 * text back out. Blanks and both comment styles produce no token. Every successful call ends the
 * vector with an End token at offset n.
 */
#include "db/sqlite/lexer.h"

#include "db/oracle_error.h"

namespace zep::sql {

namespace {
// Digits are excluded so that text starting with a digit goes to the number branch.
bool identStart(QChar c) {
    return c.isLetter() || c == u'_';
}
// Digits, $ and # may follow the first character, as in Oracle names such as A$B#1.
bool identPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}
}  // namespace

std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    const int n = s.size();
    int i = 0;
    // Captures out by reference; pos and end are source offsets, with end one past the last
    // character.
    auto push = [&](Token::Type t, const QString& text, int pos, int end) {
        Token tok;
        tok.type = t;
        tok.text = text;
        tok.pos = pos;
        tok.end = end;
        out.push_back(std::move(tok));
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Stops before the newline, which the blank branch then skips; a comment on the last line
        // simply ends the loop.
        if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const int close = s.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment consumes the rest of the text without raising an error.
            i = close < 0 ? n : close + 2;
            continue;
        }
        const int start = i;
        if (identStart(c)) {
            while (i < n && identPart(s[i])) ++i;
            push(Token::Ident, s.mid(start, i - start).toUpper(), start, i);
            continue;
        }
        // Also accepts a leading dot, so ".5" lexes as one Number.
        if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && s[i].isDigit()) ++i;
            // A dot followed by another dot is left alone, so "1..10" yields Number "1", Op "..",
            // Number "10".
            if (i < n && s[i] == u'.' && !(i + 1 < n && s[i + 1] == u'.')) {
                ++i;
                while (i < n && s[i].isDigit()) ++i;
            }
            // The exponent is taken only if a digit follows the optional sign; "2e+" yields Number
            // "2", then Ident "E", then Op "+".
            if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                int j = i + 1;
                if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
                if (j < n && s[j].isDigit()) {
                    i = j;
                    while (i < n && s[i].isDigit()) ++i;
                }
            }
            push(Token::Number, s.mid(start, i - start), start, i);
            continue;
        }
        // A doubled quote inside the literal becomes one quote, so 'it''s' gives the value it's,
        // while pos and end span the quoted source.
        if (c == u'\'') {
            QString value;
            ++i;
            bool closed = false;
            while (i < n) {
                if (s[i] == u'\'') {
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        value += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += s[i++];
            }
            if (!closed)
                throw EOracleError(1756, QStringLiteral("quoted string not properly terminated"));
            push(Token::String, value, start, i);
            continue;
        }
        if (c == u'"') {
            // Ends at the first following double quote; no doubled-quote escape exists here, and
            // the name keeps its case.
            const int close = s.indexOf(u'"', i + 1);
            if (close < 0)
                throw EOracleError(1740, QStringLiteral("missing double quote in identifier"));
            const QString name = s.mid(i + 1, close - i - 1);
            if (name.isEmpty())
                throw EOracleError(1741, QStringLiteral("illegal zero-length identifier"));
            i = close + 1;
            push(Token::QuotedIdent, name, start, i);
            continue;
        }
        if (c == u':') {
            if (i + 1 < n && s[i + 1] == u'=') {
                i += 2;
                push(Token::Op, QStringLiteral(":="), start, i);
                continue;
            }
            // ":NAME", ": NAME" (blanks allowed after the colon), ":1".
            int j = i + 1;
            while (j < n && (s[j] == u' ' || s[j] == u'\t')) ++j;
            if (j < n && s[j] == u'"') {
                const int close = s.indexOf(u'"', j + 1);
                if (close < 0)
                    throw EOracleError(1740, QStringLiteral("missing double quote in identifier"));
                // Unlike a quoted identifier, a quoted bind name is upper-cased, so :"x" and :X
                // name the same variable.
                push(Token::Bind, s.mid(j + 1, close - j - 1).toUpper(), start, close + 1);
                i = close + 1;
                continue;
            }
            // A digit is allowed right after the colon so positional binds like ":1" work; the
            // rest of the name uses identPart.
            if (j < n && (identStart(s[j]) || s[j].isDigit())) {
                int k = j;
                while (k < n && identPart(s[k])) ++k;
                push(Token::Bind, s.mid(j, k - j).toUpper(), start, k);
                i = k;
                continue;
            }
            // A colon followed by nothing usable as a name.
            throw EOracleError(911, QStringLiteral("invalid character"));
        }
        // Pairs are tried before single characters so "<=" is not split into "<" and "=". "!=" and
        // "^=" are stored as "<>", so the parser has only one spelling of inequality to check.
        static const char* const twoChar[] = {"||", "<=", ">=", "<>", "!=", "^=", "=>", "..", "**"};
        bool matched = false;
        for (const char* op : twoChar) {
            if (i + 1 < n && s[i] == QLatin1Char(op[0]) && s[i + 1] == QLatin1Char(op[1])) {
                QString text = QString::fromLatin1(op);
                if (text == QLatin1String("!=") || text == QLatin1String("^="))
                    text = QStringLiteral("<>");
                i += 2;
                push(Token::Op, text, start, i);
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (QStringLiteral("(),.;+-*/=<>%@").contains(c)) {
            ++i;
            push(Token::Op, QString(c), start, i);
            continue;
        }
        throw EOracleError(911, QStringLiteral("invalid character"));
    }
    push(Token::End, QString(), n, n);
    return out;
}

}  // namespace zep::sql
