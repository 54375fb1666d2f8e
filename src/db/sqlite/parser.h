#pragma once
// Parses one Oracle-dialect statement (SQL or a PL/SQL block) into the tree of ast.h.
// A syntax error raises EOracleError with Oracle's number for it (ORA-00900, 00904,
// 00905, 00906, 00907, 00917, 00923, 00933, 00936, ...) and the line and column.
#include <QString>

#include "db/sqlite/ast.h"

namespace zep::sql {

Statement parseStatement(const QString& text);
// One expression (a column default as written in CREATE TABLE).
ExprP parseExpression(const QString& text);

}  // namespace zep::sql
