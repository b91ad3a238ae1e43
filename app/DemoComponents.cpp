// The engine demo's components (app/demo/), compiled as part of the app library: the build
// picks up app/*.cpp only, so this file brings the demo folder in.
#include "app/demo/DemoBounce.cpp"
#include "app/demo/DemoDrag.cpp"
#include "app/demo/DemoPinch.cpp"
#include "app/demo/DemoZone.cpp"
