#include <cstdio>
int main() { std::puts("tallstack"); return 0; }
