// The program entry olva_zep.
//
//   olva_zep                 the window: connect, then work through the menus
//   olva_zep ARGS...         an unattended run (a command, or "@" and a script file)
//   olva_zep --version       the version text
//
// An unattended run needs no display: when there is none it runs on Qt's offscreen
// platform with a person who writes every message to standard error and answers every
// question with the dialog's default button. The exit status tells how the run went:
// 0 when it completed, non-zero when the connection failed, a script line failed or a
// transfer recorded errors; the reasons go to standard error.
#include "gui/program.h"

int main(int argc, char** argv) { return zep::runProgram(argc, argv); }
