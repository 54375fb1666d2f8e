#pragma once
// The embedded driver: Oracle-dialect SQL on SQLite files under a databases root (see
// admin.h for the layout). A connection opens the logged-on user's file and attaches the
// other schemas of the alias under their names, so that SCHEMA.NAME reaches any of them
// and unqualified names belong to the user. Statement texts are translated once per text
// and connection (cached), prepared once, re-bound per execution.
#include <QString>

#include <memory>

#include "db/driver.h"

namespace zep {

// root empty: databasesRoot() at each connect.
std::shared_ptr<Driver> makeEmbeddedDriver(const QString& root);

}  // namespace zep
