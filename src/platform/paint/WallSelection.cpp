#include "platform/paint/WallSelection.h"

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

namespace paint {

const std::array<float, 256> &srgbToLinear()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[size_t(i)] = float(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

namespace {

// The guided filter's window radius on the level and its regulariser (sRGB units, 0..1).
constexpr int GuideRadius = 2;
constexpr float GuideEps = 4e-4f;
// The largest step of chromaticity over two level pixels, as a share of the range.
constexpr float EdgeShare = 0.5f;
// Bins of the histogram the surface's reference luminance is the median of.
constexpr int ReferenceBins = 4096;
// The rings of level pixels around a grown region that may still join it, the largest step of
// luminance from the region's edge pixel behind them, and how much wider their colour range is.
constexpr int RimRings = 3;
constexpr float RimStep = 1.08f;
constexpr float RimChroma = 2.5f;
// The step of luminance that makes an edge strong.
constexpr float RimEdge = 1.6f;

// Which channel is largest and which smallest, as one number 0..8.
int channelOrder(int r, int g, int b)
{
    const int hi = r >= g && r >= b ? 0 : g >= b ? 1 : 2;
    const int lo = r <= g && r <= b ? 0 : g <= b ? 1 : 2;
    return hi * 3 + lo;
}

// Into `out`, which keeps its memory from one tap to the next.
void box(const cv::Mat &m, cv::Mat &out)
{
    cv::boxFilter(m, out, CV_32F, cv::Size(2 * GuideRadius + 1, 2 * GuideRadius + 1), cv::Point(-1, -1), true,
                  cv::BORDER_REFLECT);
}

// The same mean over four interleaved planes (CV_32FC4), as running sums across and then down:
// cv::boxFilter takes several times as long on four channels, and a tap runs two.
void box4(const cv::Mat &in, cv::Mat &out, cv::Mat &across)
{
    const int w = in.cols, h = in.rows, r = GuideRadius;
    out.create(h, w, CV_32FC4);
    across.create(h, w, CV_32FC4);
    // cv::BORDER_REFLECT: fedcba|abcdef.
    const auto mirror = [](int i, int n) { return std::clamp(i < 0 ? -i - 1 : i >= n ? 2 * n - i - 1 : i, 0, n - 1); };
    for (int y = 0; y < h; ++y) {
        const float *src = in.ptr<float>(y);
        float *dst = across.ptr<float>(y);
        float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (int k = -r; k <= r; ++k) {
            const float *q = src + 4 * mirror(k, w);
            s0 += q[0];
            s1 += q[1];
            s2 += q[2];
            s3 += q[3];
        }
        for (int x = 0; x < w; ++x) {
            float *o = dst + 4 * x;
            o[0] = s0;
            o[1] = s1;
            o[2] = s2;
            o[3] = s3;
            const float *add = src + 4 * mirror(x + r + 1, w), *sub = src + 4 * mirror(x - r, w);
            s0 += add[0] - sub[0];
            s1 += add[1] - sub[1];
            s2 += add[2] - sub[2];
            s3 += add[3] - sub[3];
        }
    }
    const int n = 4 * w;
    std::vector<float> sum(size_t(n), 0.0f);
    for (int k = -r; k <= r; ++k) {
        const float *q = across.ptr<float>(mirror(k, h));
        for (int i = 0; i < n; ++i)
            sum[size_t(i)] += q[i];
    }
    const float norm = 1.0f / float((2 * r + 1) * (2 * r + 1));
    for (int y = 0; y < h; ++y) {
        float *o = out.ptr<float>(y);
        const float *add = across.ptr<float>(mirror(y + r + 1, h)), *sub = across.ptr<float>(mirror(y - r, h));
        for (int i = 0; i < n; ++i) {
            o[i] = sum[size_t(i)] * norm;
            sum[size_t(i)] += add[i] - sub[i];
        }
    }
}

} // namespace

// The reduced level: its sRGB guide, the features the region grows on, and the guided filter's
// per-pixel terms that depend on the photo alone.
struct WallSelector::Level
{
    int w = 0, h = 0;
    std::vector<float> r, g, y; // chromaticity and linear luminance
    // How much wider the chromaticity range is at each pixel: noise weighs more on the
    // chromaticity of dark pixels.
    std::vector<float> widen;
    // Pixels where the camera clipped one or two channels (a bright wall by a window): their
    // chromaticity is not the paint's, the order of their channels still is. 0: not clipped;
    // else 1 + the channel order (which is largest, which smallest).
    std::vector<quint8> clipped;
    cv::Mat guide[3];           // B, G, R in 0..1
    // Per level pixel, the range of each channel over the photo pixels it averages (B, G, R
    // lowest, then highest, 0..255): where the guided filter's model over that range is sure,
    // the edge work skips the cell's pixels.
    std::vector<std::array<quint8, 6>> range;
    cv::Mat meanI[3];
    // (Σ + εI)⁻¹ of the guide's colours in each window: xx, xy, xz, yy, yz, zz.
    cv::Mat inv[6];
    // The histogram bin of the linear luminance of the photo pixel at each level pixel's
    // centre: the surface's reference is a median of them, counted without reading the photo.
    std::vector<quint16> centreBin;
    // What a tap works in, sized for this level once: a tap allocates (and the system maps in)
    // none of it again.
    struct Work
    {
        std::vector<quint8> in;
        std::vector<quint32> queue;
        cv::Mat holes, labels, stats, centroids;
        cv::Mat p, hard, grown, shrunk, band, sums, means, ab, merged, lowest, highest, verdict, across;
    };
    mutable Work work;
};

WallSelector::WallSelector() = default;
WallSelector::~WallSelector() = default;

void WallSelector::setPhoto(const QImage &photo)
{
    m_photo = photo.format() == QImage::Format_ARGB32 || photo.format() == QImage::Format_RGB32
                  ? photo
                  : photo.convertToFormat(QImage::Format_RGB32);
    m_level.reset();
    if (m_photo.isNull())
        return;
    const int w = m_photo.width(), h = m_photo.height();
    m_factor = std::max(1, (std::max(w, h) + LevelSide - 1) / LevelSide);
    auto level = std::make_unique<Level>();
    level->w = std::max(1, w / m_factor);
    level->h = std::max(1, h / m_factor);
    // An area average by a whole factor (the few pixels past the last whole cell belong to it).
    const cv::Mat full(h, w, CV_8UC4, const_cast<uchar *>(m_photo.constBits()), size_t(m_photo.bytesPerLine()));
    cv::Mat small;
    const cv::Rect crop(0, 0, std::min(w, level->w * m_factor), std::min(h, level->h * m_factor));
    cv::resize(full(crop), small, cv::Size(level->w, level->h), 0, 0, cv::INTER_AREA);
    const size_t n = size_t(level->w) * size_t(level->h);
    level->r.resize(n);
    level->g.resize(n);
    level->y.resize(n);
    level->clipped.resize(n);
    level->widen.resize(n);
    for (auto &c : level->guide)
        c.create(level->h, level->w, CV_32F);
    const auto &lin = srgbToLinear();
    // The features average the photo in linear light: an average of sRGB values straddling a
    // change of light (a corner) would have another chromaticity than either side.
    std::vector<float> sums(n * 3, 0.0f);
    level->range.assign(n, {255, 255, 255, 0, 0, 0});
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(m_photo.constScanLine(y));
        const size_t cellRow = size_t(std::min(level->h - 1, y / m_factor)) * size_t(level->w);
        float *row = sums.data() + cellRow * 3;
        for (int x = 0; x < w; ++x) {
            const quint32 px = line[x];
            const int cx = std::min(level->w - 1, x / m_factor);
            std::array<quint8, 6> &span = level->range[cellRow + size_t(cx)];
            for (int c = 0; c < 3; ++c) {
                const quint8 v = quint8(px >> (8 * c));
                span[size_t(c)] = std::min(span[size_t(c)], v);
                span[size_t(c) + 3] = std::max(span[size_t(c) + 3], v);
            }
            if (y >= crop.height || x >= crop.width)
                continue;
            float *cell = row + size_t(cx) * 3;
            cell[0] += lin[px & 0xff];
            cell[1] += lin[(px >> 8) & 0xff];
            cell[2] += lin[(px >> 16) & 0xff];
        }
    }
    const float perCell = 1.0f / float(m_factor * m_factor);
    for (int yy = 0; yy < level->h; ++yy) {
        const uchar *p = small.ptr<uchar>(yy);
        float *gb = level->guide[0].ptr<float>(yy), *gg = level->guide[1].ptr<float>(yy),
              *gr = level->guide[2].ptr<float>(yy);
        for (int x = 0; x < level->w; ++x, p += 4) {
            const size_t i = size_t(yy) * size_t(level->w) + size_t(x);
            const float B = sums[i * 3] * perCell, G = sums[i * 3 + 1] * perCell, R = sums[i * 3 + 2] * perCell;
            const float s = R + G + B + 1e-4f;
            level->r[i] = R / s;
            level->g[i] = G / s;
            level->y[i] = 0.2126f * R + 0.7152f * G + 0.0722f * B;
            level->widen[i] = 1.0f + 0.012f / std::sqrt(level->y[i] + 1e-3f);
            const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
            level->clipped[i] = hi >= 250 && lo <= 235 ? quint8(1 + channelOrder(p[2], p[1], p[0])) : 0;
            gb[x] = p[0] / 255.0f;
            gg[x] = p[1] / 255.0f;
            gr[x] = p[2] / 255.0f;
        }
    }
    level->centreBin.resize(n);
    const int half = m_factor / 2;
    for (int yy = 0; yy < level->h; ++yy) {
        const auto *line = reinterpret_cast<const quint32 *>(m_photo.constScanLine(std::min(h - 1, yy * m_factor + half)));
        for (int x = 0; x < level->w; ++x) {
            const float v = linearLuminance(line[std::min(w - 1, x * m_factor + half)]);
            level->centreBin[size_t(yy) * size_t(level->w) + size_t(x)] =
                quint16(std::min(ReferenceBins - 1, int(v * ReferenceBins)));
        }
    }
    for (int c = 0; c < 3; ++c)
        box(level->guide[c], level->meanI[c]);
    cv::Mat cov[6];
    const int pairs[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};
    for (int k = 0; k < 6; ++k) {
        const int a = pairs[k][0], b = pairs[k][1];
        box(level->guide[a].mul(level->guide[b]), cov[k]);
        cov[k] -= level->meanI[a].mul(level->meanI[b]);
        level->inv[k].create(level->h, level->w, CV_32F);
    }
    for (int yy = 0; yy < level->h; ++yy)
        for (int x = 0; x < level->w; ++x) {
            const double a = cov[0].at<float>(yy, x) + GuideEps, b = cov[1].at<float>(yy, x),
                         c = cov[2].at<float>(yy, x), d = cov[3].at<float>(yy, x) + GuideEps,
                         e = cov[4].at<float>(yy, x), f = cov[5].at<float>(yy, x) + GuideEps;
            // The inverse of the symmetric [[a b c] [b d e] [c e f]] by its cofactors.
            const double A = d * f - e * e, B = c * e - b * f, C = b * e - c * d;
            const double det = a * A + b * B + c * C;
            const double k = det != 0 ? 1.0 / det : 0.0;
            level->inv[0].at<float>(yy, x) = float(A * k);
            level->inv[1].at<float>(yy, x) = float(B * k);
            level->inv[2].at<float>(yy, x) = float(C * k);
            level->inv[3].at<float>(yy, x) = float((a * f - c * c) * k);
            level->inv[4].at<float>(yy, x) = float((b * c - a * e) * k);
            level->inv[5].at<float>(yy, x) = float((a * d - b * b) * k);
        }
    m_level = std::move(level);
}

const std::vector<quint8> &WallSelector::grow(QPoint seed, float tolerance, Region &result) const
{
    const Level &L = *m_level;
    const int w = L.w, h = L.h;
    std::vector<quint8> &in = L.work.in;
    in.assign(size_t(w) * size_t(h), 0);
    // The paint's chromaticity and luminance: medians around the tap, so a speck of noise or
    // texture under the finger does not decide them.
    std::vector<float> rs, gs, ys;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = std::clamp(seed.x() + dx, 0, w - 1), y = std::clamp(seed.y() + dy, 0, h - 1);
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            rs.push_back(L.r[i]);
            gs.push_back(L.g[i]);
            ys.push_back(L.y[i]);
        }
    const auto median = [](std::vector<float> &v) {
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const float r0 = median(rs), g0 = median(gs), y0 = std::max(median(ys), 1e-4f);
    result.r = r0;
    result.g = g0;
    const float tol = std::max(0.25f, tolerance) * ChromaPerStep;
    // Light changes luminance within a wide range, never by much from one level pixel to the next
    // except at a corner; very dark pixels carry no colour worth trusting.
    const float yLow = std::max(0.004f, y0 * 0.08f), yHigh = y0 * 6.0f;
    constexpr float stepLimit = 2.6f;
    // The noise of chromaticity over two pixels around the tap (a small level averages few
    // photo pixels): the edge test never takes noise for an edge.
    std::vector<float> jumps;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 2; ++dx) {
            const int x = std::clamp(seed.x() + dx, 0, w - 1), x2 = std::clamp(seed.x() + dx + 2, 0, w - 1);
            const int y = std::clamp(seed.y() + dy, 0, h - 1);
            const size_t i = size_t(y) * size_t(w), a = i + size_t(x), c = i + size_t(x2);
            jumps.push_back(std::hypot(L.r[c] - L.r[a], L.g[c] - L.g[a]));
        }
    std::nth_element(jumps.begin(), jumps.begin() + long(jumps.size() * 9 / 10), jumps.end());
    const float noiseJump = 2.0f * jumps[jumps.size() * 9 / 10];
    // The paint's channel order, for the pixels where the light clipped it.
    const int order0 = channelOrder(int(r0 * 1e4f), int(g0 * 1e4f), int((1 - r0 - g0) * 1e4f));
    const auto accepts = [&](size_t from, size_t to, size_t back) {
        const float y = L.y[to];
        if (y < yLow || y > yHigh)
            return false;
        const float yf = L.y[from];
        if (y > yf * stepLimit || yf > y * stepLimit)
            return false;
        if (L.clipped[to])
            return L.clipped[to] == order0 + 1 && y >= y0 * 0.9f;
        const float dr = L.r[to] - r0, dg = L.g[to] - g0;
        const float t = tol * L.widen[to];
        if (dr * dr + dg * dg >= t * t)
            return false;
        // A sharp step of chromaticity over two pixels is the edge of another material, even
        // one whose colour is within the range (a sofa of nearly the wall's colour): light
        // changes the colour of a surface only gradually.
        if (L.clipped[back])
            return true;
        const float jr = L.r[to] - L.r[back], jg = L.g[to] - L.g[back];
        const float jump = std::max(EdgeShare * t, noiseJump);
        return jr * jr + jg * jg < jump * jump;
    };
    // Queued as (y << 16) | x: no division per pixel to find where an index lies.
    std::vector<quint32> &queue = L.work.queue;
    queue.clear();
    queue.reserve(size_t(w) * size_t(h));
    const int s0 = seed.y() * w + seed.x();
    in[size_t(s0)] = 1;
    queue.push_back((quint32(seed.y()) << 16) | quint32(seed.x()));
    static constexpr int Step[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (size_t head = 0; head < queue.size(); ++head) {
        const int x = int(queue[head] & 0xffff), y = int(queue[head] >> 16);
        const int i = y * w + x;
        const int next[4] = {x > 0 ? i - 1 : -1, x + 1 < w ? i + 1 : -1, y > 0 ? i - w : -1, y + 1 < h ? i + w : -1};
        // The pixel behind `i` on the way to each neighbour (or `i` itself at the border).
        const int behind[4] = {x + 1 < w ? i + 1 : i, x > 0 ? i - 1 : i, y + 1 < h ? i + w : i, y > 0 ? i - w : i};
        for (int k = 0; k < 4; ++k)
            if (const int j = next[k]; j >= 0 && !in[size_t(j)] && accepts(size_t(i), size_t(j), size_t(behind[k]))) {
                in[size_t(j)] = 1;
                queue.push_back((quint32(y + Step[k][1]) << 16) | quint32(x + Step[k][0]));
            }
    }
    // A photo's compression smears colour (not luminance) a few pixels across a strong edge: the
    // wall by a dark leaf or the ceiling takes on some of their colour, fails the tests above,
    // and would be left out as a fringe of the old colour. A few rings around the region take
    // those back: the luminance of the region's edge pixel they lie beyond (not the ring before,
    // so small steps do not add up), within a wider colour range. Another material, even one of
    // nearly the wall's colour (a sofa), has another luminance at its edge.
    struct Rim
    {
        quint32 at;
        float anchor;
    };
    const auto rimColour = [&](size_t j) {
        const float dr = L.r[j] - r0, dg = L.g[j] - g0;
        const float t = RimChroma * tol * L.widen[j];
        return dr * dr + dg * dg < t * t;
    };
    std::vector<Rim> ring, next;
    for (const quint32 at : queue) {
        const int x = int(at & 0xffff), y = int(at >> 16), i = y * w + x;
        // Only the region's edge has anything outside beside it.
        if ((x > 0 && !in[size_t(i - 1)]) || (x + 1 < w && !in[size_t(i + 1)]) || (y > 0 && !in[size_t(i - w)]) ||
            (y + 1 < h && !in[size_t(i + w)]))
            ring.push_back({at, L.y[size_t(i)]});
    }
    for (int pass = 0; pass < RimRings && !ring.empty(); ++pass) {
        next.clear();
        for (const Rim &from : ring) {
            const int x = int(from.at & 0xffff), y = int(from.at >> 16);
            const int i = y * w + x;
            const int around[4] = {x > 0 ? i - 1 : -1, x + 1 < w ? i + 1 : -1, y > 0 ? i - w : -1, y + 1 < h ? i + w : -1};
            for (int k = 0; k < 4; ++k) {
                const int j = around[k];
                if (j < 0 || in[size_t(j)])
                    continue;
                const float yj = L.y[size_t(j)];
                if (yj < yLow || yj > yHigh || yj > from.anchor * RimStep || from.anchor > yj * RimStep ||
                    L.clipped[size_t(j)])
                    continue;
                if (!rimColour(size_t(j)))
                    continue;
                // Only by a strong edge: something of another colour or far other luminance
                // lies just beyond (a leaf, the ceiling), not more of the same (a speaker of
                // nearly the wall's colour, whose edge the grow stopped at).
                bool edge = false;
                for (int d = 1, xx = x + 2 * Step[k][0], yy = y + 2 * Step[k][1]; d <= RimRings && !edge;
                     ++d, xx += Step[k][0], yy += Step[k][1]) {
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h)
                        break;
                    const size_t b = size_t(yy * w + xx);
                    edge = !rimColour(b) || L.y[b] > from.anchor * RimEdge || from.anchor > L.y[b] * RimEdge;
                }
                if (!edge)
                    continue;
                in[size_t(j)] = 1;
                next.push_back({(quint32(y + Step[k][1]) << 16) | quint32(x + Step[k][0]), from.anchor});
            }
        }
        ring.swap(next);
    }
    // Holes of a few level pixels are noise or texture, not objects: filled.
    cv::Mat &holes = L.work.holes;
    holes.create(h, w, CV_8U);
    for (size_t i = 0; i < in.size(); ++i)
        holes.data[i] = in[i] ? 0 : 1;
    cv::Mat &labels = L.work.labels, &stats = L.work.stats;
    const int count = cv::connectedComponentsWithStats(holes, labels, stats, L.work.centroids, 4, CV_32S);
    const int holeMax = std::max(4, w * h / 2500);
    std::vector<char> fill(size_t(count), 0);
    for (int c = 1; c < count; ++c) {
        const int *st = stats.ptr<int>(c);
        const bool border = st[cv::CC_STAT_LEFT] == 0 || st[cv::CC_STAT_TOP] == 0 ||
                            st[cv::CC_STAT_LEFT] + st[cv::CC_STAT_WIDTH] == w ||
                            st[cv::CC_STAT_TOP] + st[cv::CC_STAT_HEIGHT] == h;
        fill[size_t(c)] = !border && st[cv::CC_STAT_AREA] <= holeMax;
    }
    for (size_t i = 0; i < in.size(); ++i)
        if (!in[i] && fill[size_t(reinterpret_cast<const int *>(labels.data)[i])])
            in[i] = 1;
    return in;
}

float WallSelector::reference(const std::vector<quint8> &region) const
{
    // The median luminance of the region, sampled at the full-resolution pixel at each level
    // pixel's centre: robust to the texture, the highlights and the darkest shadows.
    const Level &L = *m_level;
    std::array<quint32, ReferenceBins> hist{};
    for (size_t i = 0; i < region.size(); ++i)
        hist[L.centreBin[i]] += region[i];
    quint32 total = 0;
    for (quint32 n : hist)
        total += n;
    if (!total)
        return 0.5f;
    quint32 seen = 0;
    for (int b = 0; b < ReferenceBins; ++b) {
        seen += hist[size_t(b)];
        if (seen * 2 >= total)
            return std::max(1e-3f, (float(b) + 0.5f) / ReferenceBins);
    }
    return 0.5f;
}

void WallSelector::refine(const std::vector<quint8> &region, Region &out) const
{
    const Level &L = *m_level;
    const int lw = L.w, lh = L.h, f = m_factor;
    const int w = m_photo.width(), h = m_photo.height();
    Level::Work &work = L.work;
    cv::Mat &p = work.p, &hard = work.hard;
    p.create(lh, lw, CV_32F);
    hard.create(lh, lw, CV_8U);
    int x0 = lw, y0 = lh, x1 = -1, y1 = -1;
    for (int y = 0; y < lh; ++y)
        for (int x = 0; x < lw; ++x) {
            const bool v = region[size_t(y) * size_t(lw) + size_t(x)];
            p.at<float>(y, x) = v ? 1.0f : 0.0f;
            hard.at<uchar>(y, x) = v ? 255 : 0;
            if (v) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = y;
            }
        }
    if (x1 < 0) {
        out.alpha = QImage(w, h, QImage::Format_Grayscale8);
        out.alpha.fill(0);
        return;
    }
    // The band along the border where the guided filter decides: within two windows of it.
    cv::Mat &grown = work.grown, &shrunk = work.shrunk, &band = work.band;
    const cv::Mat k3 = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    cv::dilate(hard, grown, k3);
    cv::erode(hard, shrunk, k3);
    cv::subtract(grown, shrunk, band);
    const int reach = 2 * GuideRadius + 1;
    cv::dilate(band, band, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * reach + 1, 2 * reach + 1)));

    // The guided filter's linear model q = a·I + b per window, then averaged over the windows;
    // taken to full resolution bilinearly and applied to the photo's own pixels (the fast guided
    // filter), so the edge follows the photo's edges and not the level's cells.
    // p and the guide's channels times p, boxed in one pass: the means the model needs.
    cv::Mat &sums = work.sums;
    sums.create(lh, lw, CV_32FC4);
    for (int y = 0; y < lh; ++y) {
        const float *pr = p.ptr<float>(y), *g0 = L.guide[0].ptr<float>(y), *g1 = L.guide[1].ptr<float>(y),
                    *g2 = L.guide[2].ptr<float>(y);
        float *o = sums.ptr<float>(y);
        for (int x = 0; x < lw; ++x, o += 4) {
            o[0] = pr[x];
            o[1] = g0[x] * pr[x];
            o[2] = g1[x] * pr[x];
            o[3] = g2[x] * pr[x];
        }
    }
    cv::Mat &means = work.means;
    box4(sums, means, work.across);
    // The model's a (for B, G, R) and b per window, side by side.
    cv::Mat &ab = work.ab;
    ab.create(lh, lw, CV_32FC4);
    for (int y = 0; y < lh; ++y) {
        const float *inv[6], *mean[3];
        for (int k = 0; k < 6; ++k)
            inv[k] = L.inv[k].ptr<float>(y);
        for (int c = 0; c < 3; ++c)
            mean[c] = L.meanI[c].ptr<float>(y);
        const float *m = means.ptr<float>(y);
        float *o = ab.ptr<float>(y);
        for (int x = 0; x < lw; ++x, m += 4, o += 4) {
            const float mp = m[0];
            const float c0 = m[1] - mean[0][x] * mp, c1 = m[2] - mean[1][x] * mp, c2 = m[3] - mean[2][x] * mp;
            const float i0 = inv[0][x], i1 = inv[1][x], i2 = inv[2][x], i3 = inv[3][x], i4 = inv[4][x], i5 = inv[5][x];
            const float a0 = i0 * c0 + i1 * c1 + i2 * c2, a1 = i1 * c0 + i3 * c1 + i4 * c2, a2 = i2 * c0 + i4 * c1 + i5 * c2;
            o[0] = a0;
            o[1] = a1;
            o[2] = a2;
            o[3] = mp - a0 * mean[0][x] - a1 * mean[1][x] - a2 * mean[2][x];
        }
    }
    // The model averaged over the windows (a for B, G, R, then b, side by side), and its least
    // and greatest over each level pixel's 3 × 3 neighbourhood: what bilinear sampling inside
    // that pixel can reach.
    cv::Mat &merged = work.merged, &lowest = work.lowest, &highest = work.highest;
    box4(ab, merged, work.across);
    cv::erode(merged, lowest, k3, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::dilate(merged, highest, k3, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    // 0 or 255 when the model gives one sure value over all the photo pixels of level pixel
    // (cx, cy) (their colours lie within the cell's range), else -1: only those left are
    // worked out pixel by pixel.
    const auto sure = [&](int cx, int cy) {
        const std::array<quint8, 6> &span = L.range[size_t(cy) * size_t(lw) + size_t(cx)];
        const float *least = lowest.ptr<float>(cy) + 4 * cx, *most = highest.ptr<float>(cy) + 4 * cx;
        float lo = least[3], hi = most[3];
        for (int c = 0; c < 3; ++c) {
            const float aLo = least[c], aHi = most[c];
            const float iLo = span[size_t(c)] / 255.0f, iHi = span[size_t(c) + 3] / 255.0f;
            const float p0 = aLo * iLo, p1 = aLo * iHi, p2 = aHi * iLo, p3 = aHi * iHi;
            lo += std::min({p0, p1, p2, p3});
            hi += std::max({p0, p1, p2, p3});
        }
        return hi < 0.06f ? 0 : lo > 0.94f ? 255 : -1;
    };

    // Only rows and columns near the region are written pixel by pixel; the rest is zero.
    const QRect box(QPoint(std::max(0, (x0 - reach - 1) * f), std::max(0, (y0 - reach - 1) * f)),
                    QPoint(x1 + reach + 2 >= lw ? w - 1 : std::min(w - 1, (x1 + reach + 2) * f - 1),
                           y1 + reach + 2 >= lh ? h - 1 : std::min(h - 1, (y1 + reach + 2) * f - 1)));
    // Rows are independent: they are written side by side, each stripe keeping its own box.
    std::vector<int> rowLeft(size_t(h), w), rowRight(size_t(h), -1);
    const float inv255 = 1.0f / 255.0f, invF = 1.0f / float(f);
    // The picture of the last region is written again when nobody holds it any more.
    if (m_alpha.size() != QSize(w, h))
        m_alpha = QImage(w, h, QImage::Format_Grayscale8);
    uchar *alphaBits = m_alpha.bits();
    const qsizetype alphaStride = m_alpha.bytesPerLine();
    std::memset(alphaBits, 0, size_t(alphaStride) * size_t(h));
    // Per level pixel: its one value for all its photo pixels, or -1 where the band needs them
    // worked out one by one.
    cv::Mat &verdict = work.verdict;
    verdict.create(lh, lw, CV_16S);
    for (int cy = 0; cy < lh; ++cy) {
        const uchar *bandRow = band.ptr<uchar>(cy), *hardRow = hard.ptr<uchar>(cy);
        auto *row = verdict.ptr<qint16>(cy);
        for (int cx = 0; cx < lw; ++cx)
            row[cx] = qint16(bandRow[cx] ? sure(cx, cy) : hardRow[cx] ? 255 : 0);
    }
    cv::parallel_for_(cv::Range(box.top(), box.bottom() + 1), [&](const cv::Range &rows) {
    for (int y = rows.start; y < rows.end; ++y) {
        const int cy = std::min(lh - 1, y / f);
        uchar *o = alphaBits + y * alphaStride;
        const auto *photo = reinterpret_cast<const quint32 *>(m_photo.constScanLine(y));
        const qint16 *verdictRow = verdict.ptr<qint16>(cy);
        // The level row pair and weight for bilinear sampling at this full-resolution row.
        const float v = std::clamp((float(y) + 0.5f) * invF - 0.5f, 0.0f, float(lh - 1));
        const int ya = int(v), yb = std::min(lh - 1, ya + 1);
        const float wy = v - float(ya);
        int &bx0 = rowLeft[size_t(y)], &bx1 = rowRight[size_t(y)];
        // Per plane, its value at the left level pixel of the current pair and the step to the
        // right one, both already taken down to this row: along a row the model is linear
        // between two level pixels' centres.
        float at[4] = {}, step[4] = {};
        int pairLeft = -1;
        for (int x = box.left(); x <= box.right();) {
            const int cx = std::min(lw - 1, x / f);
            int end = std::min(box.right(), cx == lw - 1 ? w - 1 : (cx + 1) * f - 1);
            if (const int value = verdictRow[cx]; value >= 0) {
                // The run of level pixels with the same sure value, in one go.
                int last = cx;
                while (last + 1 < lw && verdictRow[last + 1] == value && (last + 2) * f - 1 <= box.right())
                    ++last;
                if (last > cx)
                    end = std::min(box.right(), last == lw - 1 ? w - 1 : (last + 1) * f - 1);
                if (value) {
                    std::memset(o + x, 255, size_t(end - x + 1));
                    bx0 = std::min(bx0, x);
                    bx1 = std::max(bx1, end);
                }
                x = end + 1;
                continue;
            }
            for (; x <= end; ++x) {
                const float u = std::clamp((float(x) + 0.5f) * invF - 0.5f, 0.0f, float(lw - 1));
                const int xa = int(u);
                if (xa != pairLeft) {
                    pairLeft = xa;
                    const int xb = std::min(lw - 1, xa + 1);
                    for (int k = 0; k < 4; ++k) {
                        const float *ra = merged.ptr<float>(ya) + k, *rb = merged.ptr<float>(yb) + k;
                        const float left = ra[4 * xa] + (rb[4 * xa] - ra[4 * xa]) * wy,
                                    right = ra[4 * xb] + (rb[4 * xb] - ra[4 * xb]) * wy;
                        at[k] = left;
                        step[k] = right - left;
                    }
                }
                const float wx = u - float(xa);
                const quint32 px = photo[x];
                float q = ((at[0] + step[0] * wx) * float(px & 0xff) + (at[1] + step[1] * wx) * float((px >> 8) & 0xff) +
                           (at[2] + step[2] * wx) * float((px >> 16) & 0xff)) * inv255 + at[3] + step[3] * wx;
                // Near-certain values are certain: no faint veil outside, no pinholes inside.
                q = q < 0.06f ? 0.0f : q > 0.94f ? 1.0f : (q - 0.06f) / 0.88f;
                const uchar value = uchar(q * 255.0f + 0.5f);
                o[x] = value;
                if (value) {
                    bx0 = std::min(bx0, x);
                    bx1 = std::max(bx1, x);
                }
            }
        }
    }
    }, double(box.height()) / 64);
    int bx0 = w, by0 = h, bx1 = -1, by1 = -1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        if (rowRight[size_t(y)] >= 0) {
            bx0 = std::min(bx0, rowLeft[size_t(y)]);
            bx1 = std::max(bx1, rowRight[size_t(y)]);
            by0 = std::min(by0, y);
            by1 = y;
        }
    out.alpha = m_alpha;
    out.bounds = bx1 < 0 ? QRect() : QRect(QPoint(bx0, by0), QPoint(bx1, by1));
}

WallSelector::Region WallSelector::select(QPoint tap, float tolerance) const
{
    Region out;
    if (!m_level || !QRect(QPoint(), m_photo.size()).contains(tap))
        return out;
    const QPoint seed(std::min(m_level->w - 1, tap.x() / m_factor), std::min(m_level->h - 1, tap.y() / m_factor));
    const std::vector<quint8> &region = grow(seed, tolerance, out);
    out.reference = reference(region);
    refine(region, out);
    return out;
}

WallSelector::Region WallSelector::referenceAt(QPoint at, float tolerance) const
{
    Region out;
    if (!m_level || !QRect(QPoint(), m_photo.size()).contains(at))
        return out;
    const QPoint seed(std::min(m_level->w - 1, at.x() / m_factor), std::min(m_level->h - 1, at.y() / m_factor));
    out.reference = reference(grow(seed, tolerance, out));
    return out;
}

} // namespace paint
