// Placeholder entry until the engine core lands.
#include <cstdio>
int main() { std::puts("plimvora"); return 0; }
