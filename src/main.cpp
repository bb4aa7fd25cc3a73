#include "app/AppMain.h"

int main(int argc, char** argv) { return runApp(argc, argv, {TALLSTACK_VERSION, TALLSTACK_CONTENT_DIR, {}}); }
