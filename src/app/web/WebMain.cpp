// The players' page: the game and nothing a test drives it with.
#include "app/web/WebPage.h"

int main() { return runWebPage(); }
