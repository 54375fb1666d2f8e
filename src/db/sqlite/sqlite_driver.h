#pragma once
// The embedded driver: Oracle-dialect SQL on SQLite files under a databases root (see
// admin.h for the layout). A connection opens the logged-on user's file and attaches the
// other schemas of the alias under their names (at most ten: SQLite's limit), so that
// SCHEMA.NAME reaches any of them while unqualified names belong to the user. Statement
// texts are translated once per text and connection (cached), prepared once and re-bound
// per execution; a query steps through its rows.
//
// What it runs:
//   SELECT [DISTINCT] ... FROM tables, (sub-queries) alias, [INNER|LEFT|CROSS] JOIN ... ON,
//     Oracle's (+) outer joins, WHERE, GROUP BY, HAVING, UNION [ALL], INTERSECT, MINUS,
//     ORDER BY (NULLs last ascending, first descending), FOR UPDATE, rowid,
//     "rownum <= n" without ORDER BY; DUAL and the dictionary views ALL_/DBA_/USER_ TABLES,
//     TAB_COLUMNS, TRIGGERS, SEQUENCES, OBJECTS, ALL_USERS, DBA_USERS.
//   INSERT ... VALUES | SELECT, UPDATE, DELETE, with RETURNING ... INTO :vars (a CLOB
//     variable gets a locator); the columns' types apply (NUMBER(p,s) rounds to s and
//     checks p, VARCHAR2/CHAR check the length and CHAR pads, DATE converts text in the
//     form DD.MM.YYYY[ HH24:MI[:SS]]), then defaults, then the enabled row triggers.
//   Expressions: || + - * / with Oracle's NULL, date and number rules; CASE, DECODE, NVL,
//     NVL2, COALESCE, NULLIF, SUBSTR, INSTR, LENGTH, UPPER, LOWER, INITCAP, TRIM, LTRIM,
//     RTRIM, REPLACE, LPAD, RPAD, CONCAT, CHR, ASCII, TO_CHAR, TO_DATE (format elements
//     YYYY YY RR MM MON MONTH DD DY DAY HH HH12 HH24 MI SS AM PM and literals), TO_NUMBER,
//     TRUNC, ROUND, ABS, SIGN, MOD, FLOOR, CEIL, POWER, SQRT, GREATEST, LEAST, ADD_MONTHS,
//     LAST_DAY, MONTHS_BETWEEN, COUNT, SUM, AVG, MIN, MAX, SYSDATE, USER, seq.NEXTVAL,
//     seq.CURRVAL, EMPTY_CLOB(), [schema.]getSequence(t), [schema.]pckLogParam.getUser.
//   Blocks BEGIN ... END; of ":var := expr;", "select ... into :vars from ...;", DML,
//     NULL, COMMIT, ROLLBACK and the calls [schema.]pckLogParam.initParam(p) and
//     [schema.]activateLARGERB(segment, 'ONLINE'|'OFFLINE').
//   DDL (commits before and after, as in Oracle): CREATE TABLE (VARCHAR2, CHAR, NUMBER,
//     NUMBER(p), NUMBER(p,s), INTEGER, FLOAT, DATE, CLOB, BLOB; DEFAULT, NOT NULL,
//     PRIMARY KEY, UNIQUE, CHECK; storage clauses are ignored), ALTER TABLE ADD / DROP
//     COLUMN, CREATE [UNIQUE] INDEX, CREATE SEQUENCE, CREATE [OR REPLACE] TRIGGER (BEFORE
//     row triggers that assign :new columns, with IF/ELSIF/ELSE and WHEN), ALTER TRIGGER
//     ENABLE|DISABLE, DROP TABLE|INDEX|SEQUENCE|TRIGGER, TRUNCATE TABLE; GRANT, REVOKE and
//     COMMENT are accepted and change nothing.
// Anything else raises an ORA- error (foreign keys, views, WITH, CONNECT BY, PL/SQL
// declarations and loops among them).
#include <QString>
#include <memory>

#include "db/driver.h"

namespace zep {

// root empty: databasesRoot() at each connect.
std::shared_ptr<Driver> makeEmbeddedDriver(const QString& root);

}  // namespace zep
