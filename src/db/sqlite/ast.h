#pragma once
// The parsed form of the Oracle-dialect statements the embedded driver runs: queries,
// DML, the DDL an installation uses, and PL/SQL blocks of simple statements.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace zep::sql {

struct Query;
struct Expr;
using ExprP = std::shared_ptr<Expr>;
using QueryP = std::shared_ptr<Query>;

struct Expr {
    enum Kind {
        Null,
        Number,    // text: the literal
        String,    // text: the value
        Bind,      // text: upper-case name
        Column,    // parts: [schema,] [table,] column; outer: marked (+)
        Star,      // parts: qualifier ([schema,] table) or empty for *
        Rowid,     // parts: qualifier or empty
        Func,      // parts: [schema,] [package,] name; args; distinct; starArg
        SeqValue,  // parts: [schema,] sequence; text: NEXTVAL or CURRVAL
        NewOld,    // text: NEW or OLD; parts: column (trigger bodies)
        Unary,     // text: "-", "+" or "NOT"; args[0]
        Binary,    // text: OR AND = <> < > <= >= || + - * /; args[0], args[1]
        Case,      // args: [operand,] when, then, when, then, ... [else]; hasOperand, hasElse
        Subquery,  // query
        Exists,    // query
        InList,    // args[0] in (args[1..]); negated
        InQuery,   // args[0] in (query); negated
        Between,   // args[0] between args[1] and args[2]; negated
        Like,      // args[0] like args[1] [escape args[2]]; negated
        IsNull,    // args[0] is [not] null; negated
        Sysdate,
        User,
    };
    Kind kind = Null;
    QString text;
    QStringList parts;
    std::vector<ExprP> args;
    QueryP query;
    bool negated = false;
    bool outer = false;
    bool distinct = false;
    bool starArg = false;
    bool hasOperand = false;
    bool hasElse = false;
};

struct SelectItem {
    ExprP expr;
    QString label;  // the output column's name (alias, column name or the expression's text)
    bool hasAlias = false;
};

struct FromItem {
    enum Join { Comma, Inner, Left, Right, Full, Cross };
    QString schema;  // empty: the logged-on user's, or a dictionary view
    QString table;
    QueryP sub;  // a derived table instead of schema.table
    QString alias;
    Join join = Comma;
    ExprP on;
    QStringList usingColumns;
};

struct QueryBlock {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<FromItem> from;
    ExprP where;
    std::vector<ExprP> groupBy;
    ExprP having;
};

struct OrderItem {
    ExprP expr;
    bool desc = false;
    int nulls = 0;  // 0 Oracle's default, 1 first, 2 last
};

struct Query {
    std::vector<QueryBlock> blocks;
    QStringList setOps;  // between blocks: UNION, UNION ALL, INTERSECT, MINUS
    std::vector<OrderItem> orderBy;
    bool forUpdate = false;
};

struct TableName {
    QString schema;  // empty: the logged-on user
    QString name;
};

struct Insert {
    TableName table;
    QString alias;
    QStringList columns;  // empty: all columns in order
    std::vector<ExprP> values;
    QueryP query;  // INSERT ... SELECT
    std::vector<ExprP> returning;
    QStringList into;  // bind names
};

struct Update {
    TableName table;
    QString alias;
    std::vector<std::pair<QString, ExprP>> sets;
    ExprP where;
    std::vector<ExprP> returning;
    QStringList into;
};

struct Delete {
    TableName table;
    QString alias;
    ExprP where;
};

struct ColumnDef {
    QString name;
    QString type;  // VARCHAR2, CHAR, NUMBER, DATE, CLOB, FLOAT, BLOB
    int length = -1;
    int precision = -1;  // -1: none
    int scale = -1;      // -1: none
    bool notNull = false;
    QString defaultText;  // the DEFAULT expression as written; empty when none
    ExprP defaultExpr;
};

struct Constraint {
    enum Kind { PrimaryKey, Unique, Check };
    Kind kind = PrimaryKey;
    QString name;  // empty: the system names it
    QStringList columns;
    ExprP check;
};

struct CreateTable {
    TableName table;
    std::vector<ColumnDef> columns;
    std::vector<Constraint> constraints;
};

struct CreateSequence {
    TableName sequence;
    qint64 start = 1;
    qint64 increment = 1;
    qint64 minValue = 1;
    qint64 maxValue = 0;  // 0: none
    bool cycle = false;
    bool startGiven = false;
};

struct CreateIndex {
    TableName index;
    TableName table;
    bool unique = false;
    std::vector<OrderItem> columns;
};

// A row trigger body, reduced to what it does to the new row.
struct TriggerAction {
    enum Kind { Assign, If, Nothing };
    Kind kind = Nothing;
    QString column;                                    // Assign: the :new column
    ExprP value;                                       // Assign
    std::vector<ExprP> conditions;                     // If: if/elsif conditions
    std::vector<std::vector<TriggerAction>> branches;  // If: one per condition, then else
};

struct CreateTrigger {
    TableName trigger;
    TableName table;
    bool orReplace = false;
    bool before = true;
    bool onInsert = false, onUpdate = false, onDelete = false;
    QStringList updateColumns;  // "update of A, B"
    ExprP when;
    std::vector<TriggerAction> body;
    QString text;  // the whole statement as written
};

struct Statement;
using StatementP = std::shared_ptr<Statement>;

// One statement of a PL/SQL block.
struct BlockStep {
    enum Kind { Assign, Call, Sql, SelectInto, Null, Commit, Rollback };
    Kind kind = Null;
    QString target;    // Assign: the bind variable
    ExprP value;       // Assign
    QStringList name;  // Call: [schema,] [package,] procedure
    std::vector<ExprP> args;
    StatementP sql;    // Sql
    QueryP query;      // SelectInto
    QStringList into;  // SelectInto: bind names
};

struct Statement {
    enum Kind {
        Select,
        Insert,
        Update,
        Delete,
        Block,
        CreateTable,
        CreateSequence,
        CreateIndex,
        CreateTrigger,
        AlterTrigger,   // name, flag (enable)
        AlterTableAdd,  // createTable holds the table and the new columns/constraints
        AlterTableDropColumn,
        Drop,  // objectType, name
        Truncate,
        Grant,    // accepted, changes nothing
        Comment,  // accepted, changes nothing
        Commit,
        Rollback,
    };
    Kind kind = Select;
    QueryP query;
    std::shared_ptr<sql::Insert> insert;
    std::shared_ptr<sql::Update> update;
    std::shared_ptr<sql::Delete> del;
    std::shared_ptr<sql::CreateTable> createTable;
    std::shared_ptr<sql::CreateSequence> createSequence;
    std::shared_ptr<sql::CreateIndex> createIndex;
    std::shared_ptr<sql::CreateTrigger> createTrigger;
    std::vector<BlockStep> block;
    TableName name;
    QString objectType;   // Drop: TABLE, SEQUENCE, INDEX, TRIGGER
    QStringList columns;  // AlterTableDropColumn
    bool flag = false;
};

}  // namespace zep::sql
