#include "colours/ColourDifference.h"

#include <cmath>
#include <numbers>

namespace ColourDifference {

namespace {

constexpr double Pi = std::numbers::pi;

double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labF(double t)
{
    constexpr double delta = 6.0 / 29.0;
    // The cube root is too steep near black, so a straight line takes over there. Both give 6/29
    // at the joint, and t = 0 gives 4/29, which makes L exactly 116 · 4/29 − 16 = 0.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

double degrees(double radians) { return radians * 180.0 / Pi; }
double radians(double degrees) { return degrees * Pi / 180.0; }

} // namespace

Lab SrgbToLab(double r, double g, double b)
{
    const double lr = linear(r), lg = linear(g), lb = linear(b);
    // The sRGB matrix; the white point is its row sums (D65), so white maps to L 100, a = b = 0.
    const double X = 0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb;
    const double Y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
    const double Z = 0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb;
    constexpr double Xn = 0.4124564 + 0.3575761 + 0.1804375;
    constexpr double Yn = 0.2126729 + 0.7151522 + 0.0721750;
    constexpr double Zn = 0.0193339 + 0.1191920 + 0.9503041;
    const double fx = labF(X / Xn), fy = labF(Y / Yn), fz = labF(Z / Zn);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double CIEDE2000(const Lab &first, const Lab &second)
{
    const double C1 = std::hypot(first.a, first.b);
    const double C2 = std::hypot(second.a, second.b);
    const double Cbar = (C1 + C2) / 2;
    const double Cbar7 = std::pow(Cbar, 7);
    // G is close to 0.5 for greyish pairs and fades towards 0 for vivid ones, so the a axis is
    // stretched mainly near grey.
    const double G = 0.5 * (1 - std::sqrt(Cbar7 / (Cbar7 + std::pow(25.0, 7))));
    const double a1 = (1 + G) * first.a;
    const double a2 = (1 + G) * second.a;
    const double C1p = std::hypot(a1, first.b);
    const double C2p = std::hypot(a2, second.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        // atan2 answers from −180 to 180; the shift brings hues to 0..360, as the wrap tests below
        // expect.
        return h < 0 ? h + 360 : h;
    };
    const double h1p = hue(first.b, a1);
    const double h2p = hue(second.b, a2);

    const double dLp = second.L - first.L;
    const double dCp = C2p - C1p;
    double dhp = 0;
    if (C1p * C2p != 0) {
        dhp = h2p - h1p;
        // Takes the short way round the circle: from hue 350 to hue 10 the plain difference is
        // −340, which becomes 20.
        if (dhp > 180)
            dhp -= 360;
        else if (dhp < -180)
            dhp += 360;
    }
    const double dHp = 2 * std::sqrt(C1p * C2p) * std::sin(radians(dhp / 2));

    const double Lbarp = (first.L + second.L) / 2;
    const double Cbarp = (C1p + C2p) / 2;
    double hbarp = h1p + h2p;
    // The mean hue must wrap too: 350 and 10 average to 0, not 180. If either colour is grey its
    // hue is 0, so the plain sum is already the other one's hue.
    if (C1p * C2p != 0) {
        if (std::abs(h1p - h2p) <= 180)
            hbarp /= 2;
        else if (h1p + h2p < 360)
            hbarp = (hbarp + 360) / 2;
        else
            hbarp = (hbarp - 360) / 2;
    }
    const double T = 1 - 0.17 * std::cos(radians(hbarp - 30)) + 0.24 * std::cos(radians(2 * hbarp))
        + 0.32 * std::cos(radians(3 * hbarp + 6)) - 0.20 * std::cos(radians(4 * hbarp - 63));
    const double dTheta = 30 * std::exp(-std::pow((hbarp - 275) / 25, 2));
    const double Cbarp7 = std::pow(Cbarp, 7);
    const double RC = 2 * std::sqrt(Cbarp7 / (Cbarp7 + std::pow(25.0, 7)));
    const double Lm = (Lbarp - 50) * (Lbarp - 50);
    const double SL = 1 + 0.015 * Lm / std::sqrt(20 + Lm);
    const double SC = 1 + 0.045 * Cbarp;
    const double SH = 1 + 0.015 * Cbarp * T;
    // Couples chroma and hue differences in the blues: dTheta peaks at hue 275 and dies away
    // quickly on both sides.
    const double RT = -std::sin(radians(2 * dTheta)) * RC;

    const double l = dLp / SL, c = dCp / SC, h = dHp / SH;
    return std::sqrt(l * l + c * c + h * h + RT * c * h);
}

QString FormatDelta(double deltaE)
{
    return QString::number(std::round(deltaE * 10) / 10, 'f', 1);
}

QString Band(double deltaE)
{
    const double shown = std::round(deltaE * 10) / 10;
    if (shown < 1)
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "same to the eye"));
    if (shown < 2)
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "very close"));
    if (shown < 3.5)
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "close"));
    if (shown < 5)
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "noticeably different"));
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "different"));
}

} // namespace ColourDifference

#include <algorithm>
#include <limits>

namespace ColourDifference {

namespace {

// The hue angle of (a, b) in degrees, 0 to 360.
double hueOf(double a, double b)
{
    const double h = std::atan2(b, a) * 180 / Pi;
    return h < 0 ? h + 360 : h;
}

// SL of the lightness term for a mean lightness.
double lightnessWeight(double Lbar)
{
    const double m = (Lbar - 50) * (Lbar - 50);
    return 1 + 0.015 * m / std::sqrt(20 + m);
}

// The best `count` (ΔE00, index) pairs seen so far, in order; equal differences keep the lower
// index only.
struct Best
{
    int count;
    int held = 0;
    double delta[32];
    int index[32];

    double worst() const { return held < count ? std::numeric_limits<double>::infinity() : delta[held - 1]; }
    void offer(double d, int i)
    {
        if (held == count && d > delta[held - 1])
            return;
        int at = held;
        while (at > 0 && delta[at - 1] > d)
            --at;
        if (at > 0 && delta[at - 1] == d) {
            if (index[at - 1] <= i)
                return;
            index[at - 1] = i; // the same difference: the earlier entry stays
            return;
        }
        if (held == count && at == held)
            return;
        if (held < count)
            ++held;
        for (int k = held - 1; k > at; --k) {
            delta[k] = delta[k - 1];
            index[k] = index[k - 1];
        }
        delta[at] = d;
        index[at] = i;
    }
    std::vector<int> take(std::vector<double> *deltas) const
    {
        if (deltas)
            deltas->assign(delta, delta + held);
        return std::vector<int>(index, index + held);
    }
};

// A lower bound never above the ΔE00 computed, whatever the rounding: bounds are shrunk a little.
constexpr double Shrink = 1 - 1e-9;

} // namespace

NearestIndex::NearestIndex(const std::vector<Lab> &colours)
{
    m_entries.reserve(colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        const Lab &c = colours[i];
        const double h = hueOf(c.a, c.b), h15 = hueOf(1.5 * c.a, c.b);
        m_entries.push_back({c.L, c.a, c.b, std::hypot(c.a, c.b), std::min(h, h15), std::max(h, h15), int(i)});
    }
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry &x, const Entry &y) { return x.L < y.L || (x.L == y.L && x.index < y.index); });
}

std::vector<int> NearestIndex::ClosestPlain(const std::vector<Lab> &colours, const Lab &colour, int count,
                                            std::vector<double> *deltas)
{
    Best best{std::clamp(count, 0, 32)};
    if (best.count == 0)
        return {};
    for (size_t i = 0; i < colours.size(); ++i)
        best.offer(CIEDE2000(colour, colours[i]), int(i));
    return best.take(deltas);
}

std::vector<int> NearestIndex::Closest(const Lab &colour, int count, std::vector<double> *deltas) const
{
    Best best{std::clamp(count, 0, 32)};
    const int n = size();
    if (best.count == 0 || n == 0)
        return best.take(deltas);
    const Entry *e = m_entries.data();
    const double L = colour.L, A = colour.a, B = colour.b, C = std::hypot(colour.a, colour.b);
    // The largest SL any entry can have with this colour: SL grows with |L̄ - 50|.
    const double SLmax = std::max(lightnessWeight((L + e[0].L) / 2), lightnessWeight((L + e[n - 1].L) / 2));

    // A lower bound. With c = ΔC'/SC, h = ΔH'/SH and |RT| <= 2 sin 60°, c² + h² + RT·c·h is at
    // least (1 - sin 60°)(c² + h²); SH <= SC as T < 3; ΔC'² + ΔH'² is the squared distance of the
    // two colours in the a'b plane, at least Δa² + Δb² since a' = (1 + G)a with G >= 0; and
    // SC <= 1 + 0.045 · 1.5 · C̄ since C' <= 1.5 C. With SL at most SLmax,
    //   ΔE00² >= (ΔL/SLmax)² + (1 - sin 60°) (Δa² + Δb²) / (1 + 0.0675 C̄)²,
    // tested multiplied out, without a division.
    constexpr double Kappa = 1 - 0.8660254037844387;
    const double invSL2 = 1 / (SLmax * SLmax);
    auto ruledOut = [&](const Entry &x, double worst) {
        const double dL = x.L - L, da = x.a - A, db = x.b - B;
        const double sc = 1 + 0.03375 * (x.C + C);
        const double sc2 = sc * sc;
        return (dL * dL * invSL2 * sc2 + Kappa * (da * da + db * db)) * Shrink > worst * worst * sc2;
    };
    // A second bound for what the first leaves in: the formula without its trigonometry. G,
    // C', ΔC', SL and SC are exact, ΔH'² is the squared a'b distance less ΔC'², and only SH
    // and RT are bounded: SH between 1 and 1 + 0.015 C̄' · 1.93 (T lies in 0.07 to 1.93), and
    // |RT| <= RC |sin 2Δθ|, where the rotation Δθ is large only for a mean hue h̄' near 275°.
    // h̄' lies between the two colours' hues h' when they are at most 180° apart, and each h'
    // between the hue of (a, b) and that of (1.5a, b).
    const double qHueLo = std::min(hueOf(A, B), hueOf(1.5 * A, B)), qHueHi = std::max(hueOf(A, B), hueOf(1.5 * A, B));
    auto ruledOutTightly = [&](const Entry &x, double worst) {
        const double cbar = (x.C + C) / 2, c2 = cbar * cbar, c7 = c2 * c2 * c2 * cbar;
        const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + 6103515625.0))); // 25⁷
        const double a1 = (1 + g) * A, a2 = (1 + g) * x.a;
        const double C1 = std::sqrt(a1 * a1 + B * B), C2 = std::sqrt(a2 * a2 + x.b * x.b);
        const double dC = C2 - C1, dA = a2 - a1, dB = x.b - B;
        const double dH2 = std::max(0.0, dA * dA + dB * dB - dC * dC);
        const double cbarp = (C1 + C2) / 2, cp2 = cbarp * cbarp, cp7 = cp2 * cp2 * cp2 * cbarp;
        const double rc = 2 * std::sqrt(cp7 / (cp7 + 6103515625.0));
        const double lo = std::min(qHueLo, x.hueLo), hi = std::max(qHueHi, x.hueHi);
        double turn = 0.8660254037844387; // the largest |sin 2Δθ|
        if (hi - lo <= 180) {
            const double away = lo > 275 ? lo - 275 : hi < 275 ? 275 - hi : 0;
            turn = away >= 75 ? 2e-4 : away >= 50 ? 0.02 : away >= 35 ? 0.15 : away >= 20 ? 0.53 : away >= 10 ? 0.78 : turn;
        }
        const double r = rc * turn;
        const double sl = lightnessWeight((x.L + L) / 2);
        const double l = (x.L - L) / sl;
        const double c = std::abs(dC) / (1 + 0.045 * cbarp);
        const double dH = std::sqrt(dH2);
        const double hLow = dH / (1 + 0.015 * cbarp * 1.93), hHigh = dH;
        // c² + h² - r·c·h is least at h = r·c/2, kept inside [hLow, hHigh].
        const double h = std::clamp(r * c / 2, hLow, hHigh);
        return (l * l + c * c + h * h - r * c * h) * Shrink > worst * worst;
    };

    // Start beside the colour's lightness and walk both ways, nearer lightness first; a side is
    // done once its lightness alone rules every further entry out.
    int hi = int(std::lower_bound(e, e + n, L, [](const Entry &x, double v) { return x.L < v; }) - e);
    int lo = hi - 1;
    while (lo >= 0 || hi < n) {
        const double worst = best.worst();
        const double dlo = lo >= 0 ? L - e[lo].L : std::numeric_limits<double>::infinity();
        const double dhi = hi < n ? e[hi].L - L : std::numeric_limits<double>::infinity();
        const bool takeLow = dlo <= dhi;
        const double d = takeLow ? dlo : dhi;
        if (d / SLmax * Shrink > worst)
            break; // the nearer side is out, so the other one is too
        const Entry &x = takeLow ? e[lo--] : e[hi++];
        if (worst != std::numeric_limits<double>::infinity() && (ruledOut(x, worst) || ruledOutTightly(x, worst)))
            continue;
        best.offer(CIEDE2000(colour, Lab{x.L, x.a, x.b}), x.index);
    }
    return best.take(deltas);
}

} // namespace ColourDifference
