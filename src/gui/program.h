#pragma once
// The program olva_zep: the window, or an unattended run on the offscreen platform when
// there is no display. Returns the process exit status.
namespace zep {

int runProgram(int argc, char** argv);

}  // namespace zep
