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
    const double G = 0.5 * (1 - std::sqrt(Cbar7 / (Cbar7 + std::pow(25.0, 7))));
    const double a1 = (1 + G) * first.a;
    const double a2 = (1 + G) * second.a;
    const double C1p = std::hypot(a1, first.b);
    const double C2p = std::hypot(a2, second.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1p = hue(first.b, a1);
    const double h2p = hue(second.b, a2);

    const double dLp = second.L - first.L;
    const double dCp = C2p - C1p;
    double dhp = 0;
    if (C1p * C2p != 0) {
        dhp = h2p - h1p;
        if (dhp > 180)
            dhp -= 360;
        else if (dhp < -180)
            dhp += 360;
    }
    const double dHp = 2 * std::sqrt(C1p * C2p) * std::sin(radians(dhp / 2));

    const double Lbarp = (first.L + second.L) / 2;
    const double Cbarp = (C1p + C2p) / 2;
    double hbarp = h1p + h2p;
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
        return QStringLiteral("close");
    if (shown < 5)
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "noticeably different"));
    return QStringLiteral("different");
}

} // namespace ColourDifference
