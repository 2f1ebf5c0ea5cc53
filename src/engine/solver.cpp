#include "engine/solver.hpp"

namespace beamlab {

namespace {

// Entry (i, j), i <= j, of the packed upper triangle.
struct PackedTriangle {
  ImpedanceMatrix& matrix;
  int n;
  Complex Get(int i, int j) const {
    const int index = PackedIndex(i, j, n);
    return {matrix.re[index], matrix.im[index]};
  }
  void Set(int i, int j, Complex value) {
    const int index = PackedIndex(i, j, n);
    matrix.re[index] = value.real();
    matrix.im[index] = value.imag();
  }
};

void Factorize(PackedTriangle& u) {
  const int n = u.n;
  const Complex u11 = ComplexSqrt(u.Get(1, 1));
  u.Set(1, 1, u11);
  for (int j = 2; j <= n; ++j) u.Set(1, j, Quotient(u.Get(1, j), u11));
  for (int i = 2; i <= n; ++i) {
    Complex pivot = u.Get(i, i);
    for (int k = 1; k < i; ++k) pivot -= Square(u.Get(k, i));
    const Complex uii = ComplexSqrt(pivot);
    u.Set(i, i, uii);
    for (int j = i + 1; j <= n; ++j) {
      Complex entry = u.Get(i, j);
      for (int k = 1; k < i; ++k) entry -= Product(u.Get(k, i), u.Get(k, j));
      u.Set(i, j, Quotient(entry, uii));
    }
  }
}

}  // namespace

void SolveCurrents(int count, EngineTables& tables) {
  std::vector<double>& re = tables.currentRe;
  std::vector<double>& im = tables.currentIm;
  for (int i = 1; i <= count; ++i) {
    re[i] = i == kDrivenElement ? 1 : 0;
    im[i] = 0;
  }
  PackedTriangle u{tables.matrix, count};
  Factorize(u);

  // U^T y = V, y overwriting V.
  auto current = [&](int i) { return Complex{re[i], im[i]}; };
  auto setCurrent = [&](int i, Complex value) {
    re[i] = value.real();
    im[i] = value.imag();
  };
  setCurrent(1, Quotient(current(1), u.Get(1, 1)));
  for (int i = 2; i <= count; ++i) {
    Complex sum = current(i);
    for (int k = 1; k < i; ++k) sum -= Product(u.Get(k, i), current(k));
    setCurrent(i, Quotient(sum, u.Get(i, i)));
  }
  // U I = y, I overwriting y.
  setCurrent(count, Quotient(current(count), u.Get(count, count)));
  for (int i = count - 1; i >= 1; --i) {
    Complex sum = current(i);
    for (int k = i + 1; k <= count; ++k) sum -= Product(u.Get(i, k), current(k));
    setCurrent(i, Quotient(sum, u.Get(i, i)));
  }
}

Complex FeedImpedance(const EngineTables& tables) {
  const Complex i2{tables.currentRe[kDrivenElement], tables.currentIm[kDrivenElement]};
  return Quotient(Complex{1, 0}, i2);
}

double DrivePower(const EngineTables& tables) { return tables.currentRe[kDrivenElement]; }

}  // namespace beamlab
