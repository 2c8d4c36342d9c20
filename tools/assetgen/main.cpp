// Asset generator entry: zm_assetgen --out <Resources dir> --font <ttf>
#include <cstdio>
int main() { return 0; }
