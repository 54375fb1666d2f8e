#pragma once
// Tokens of Oracle-dialect SQL and PL/SQL blocks. Unquoted identifiers are upper-cased
// (Oracle's names ignore case); quoted ones keep their text. Bind variables (":NAME",
// also ": NAME") are one token with the upper-cased name. Comments are dropped.
#include <QString>
#include <vector>

namespace zep::sql {

struct Token {
    enum Type { Ident, QuotedIdent, Number, String, Bind, Op, End };
    Type type = End;
    QString text;  // Ident: upper case; String: the value without quotes; Op: the operator
    int pos = 0;   // offset of the token's first character in the source
    int end = 0;   // offset after its last character
    bool is(const char* word) const { return type == Ident && text == QLatin1String(word); }
    bool isOp(const char* op) const { return type == Op && text == QLatin1String(op); }
};

// Splits text into tokens, the last one of type End. Raises EOracleError for an
// unterminated string (ORA-01756) or quoted name (ORA-01740) and a character that
// belongs to no token (ORA-00911).
std::vector<Token> tokenize(const QString& text);

}  // namespace zep::sql
