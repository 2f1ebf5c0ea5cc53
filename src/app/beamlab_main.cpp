#include <cstdio>

int main() {
  std::fputs("beamlab: the interactive program is not built yet\n", stderr);
  return 2;
}
