// Entry point of the fumewick program; everything else is in App.
#include "platform/app/App.h"

int main(int argc, char** argv) { return fw::RunApp(argc, argv); }
