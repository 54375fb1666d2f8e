#pragma once
// The demo installation's scripts, compiled into the program (generated from the .sql
// files of this folder).
namespace zep {
// The UTF-8 text of the script with that file name ("zamo.sql", "zezeze.sql",
// "izvor.sql", "cilj.sql"), or nullptr for an unknown name.
const char* demoScriptText(const char* name);
}  // namespace zep
