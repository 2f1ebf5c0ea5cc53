#include <cstdio>

int main() {
  std::fputs("beamlab-cli: no commands yet\n", stderr);
  return 2;
}
