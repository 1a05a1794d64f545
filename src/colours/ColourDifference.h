#pragma once
// How far apart two colours look: sRGB (D65) to CIELAB, and the CIEDE2000 difference with
// a plain-words band for people who don't read numbers like ΔE00.
#include <QString>

namespace ColourDifference {

struct Lab
{
    double L = 0, a = 0, b = 0;
};

// sRGB components 0..1 (gamma encoded) to CIELAB under D65 with the 2° observer.
Lab SrgbToLab(double r, double g, double b);

// CIEDE2000 with kL = kC = kH = 1. Symmetric in its arguments.
double CIEDE2000(const Lab &first, const Lab &second);

// ΔE00 rounded to one decimal ("2.4").
QString FormatDelta(double deltaE);
// The band of a difference: below 1 "same to the eye", 1-2 "very close", 2-3.5 "close",
// 3.5-5 "noticeably different", 5 and over "different". Bands are cut on the rounded value
// shown beside them, so "1.0" never reads "same to the eye".
QString Band(double deltaE);

} // namespace ColourDifference
