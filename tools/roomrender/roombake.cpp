// Turns the renders of a room into the files the app paints with.
//
//   roombake list <rooms.json>                        the rooms, one a line ("<name> check" for the
//                                                     room that has a check render)
//   roombake inc <rooms.json> <room> [check]          POV-Ray include with the surfaces' base
//                                                     colours (and the check colour) on stdout
//   roombake bake <rooms.json> <room> <renders> <out>
//                                                     <renders>/<room>-base.exr (linear) and
//                                                     <room>-id.png (4x4 samples a pixel) to
//                                                     <out>/base.jpg, <surface>.png, room.json
//   roombake check <rooms.json> <room> <renders> <out> the check render as <out>/check.png
//   roombake preview <exr> <exposure> <png>            an sRGB look at a render
//
// Per surface <surface>.png is cropped to the surface's bounds: alpha is its coverage of each
// pixel (the coverages of all surfaces and of everything else add up to exactly 255), and RGB is
// its light: the linear colour the pixel takes per unit of reflectance, so a shade of linear
// reflectance r shows as light * r. The base render holds each surface in a flat base colour,
// so light = base / base colour; that keeps the bounce light the other surfaces give in their own
// colours. Light is stored with the sRGB curve over 0..lightMax (room.json) in 8 bits. The base
// picture (and the check render) show the light through the room's tone curve (toneKnee in
// rooms.json, 0.8 when not given), which the app applies to what it paints.
#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

constexpr int Samples = 4; // the id pass has Samples x Samples samples a pixel

[[noreturn]] void fail(const std::string &what)
{
    std::cerr << "roombake: " << what << '\n';
    std::exit(1);
}

double toLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double toSrgb(double l)
{
    l = std::clamp(l, 0.0, 1.0);
    return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
}
std::array<double, 3> hexLinear(const std::string &hex)
{
    if (hex.size() != 7 || hex[0] != '#')
        fail("bad colour " + hex);
    const unsigned v = unsigned(std::stoul(hex.substr(1), nullptr, 16));
    return {toLinear(((v >> 16) & 255) / 255.0), toLinear(((v >> 8) & 255) / 255.0), toLinear((v & 255) / 255.0)};
}

json loadRoom(const std::string &file, const std::string &room)
{
    std::ifstream in(file);
    if (!in)
        fail("cannot read " + file);
    const json all = json::parse(in);
    for (const json &r : all.at("rooms"))
        if (r.at("name") == room)
            return r;
    fail("no room " + room);
}

cv::Mat readExr(const std::string &path)
{
    cv::Mat m = cv::imread(path, cv::IMREAD_UNCHANGED);
    if (m.empty())
        fail("cannot read " + path + " (set OPENCV_IO_ENABLE_OPENEXR=1)");
    if (m.channels() == 4)
        cv::cvtColor(m, m, cv::COLOR_BGRA2BGR);
    m.convertTo(m, CV_32FC3);
    return m;
}

// What the camera adds to the scene's light: the room's exposure and a faint lens vignette
// (the corners a third of a stop darker). Both scale the light, so the light layers, taken
// from the developed render, carry them and a painted surface keeps them.
void develop(cv::Mat &linear, double exposure)
{
    const double cx = (linear.cols - 1) / 2.0, cy = (linear.rows - 1) / 2.0;
    const double r2max = cx * cx + cy * cy;
    for (int y = 0; y < linear.rows; ++y)
        for (int x = 0; x < linear.cols; ++x) {
            const double r2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r2max;
            linear.at<cv::Vec3f>(y, x) *= float(exposure * (1 - 0.2 * r2 * r2 - 0.05 * r2));
        }
}

// The camera's tone curve (ToneCurve in the app): linear up to the knee, then a shoulder.
double tone(double knee, double l)
{
    if (l <= knee)
        return std::max(l, 0.0);
    if (knee >= 1)
        return 1;
    const double soft = 1 - knee;
    return knee + soft * (1 - std::exp(-(l - knee) / soft));
}

double toneKnee(const json &room)
{
    return std::clamp(room.value("toneKnee", 0.8), 0.75, 1.0); // as the app takes it
}

// Linear BGR float to an 8-bit sRGB image through the tone curve.
cv::Mat toDisplay(const cv::Mat &linear, double knee)
{
    cv::Mat out(linear.size(), CV_8UC3);
    for (int y = 0; y < linear.rows; ++y)
        for (int x = 0; x < linear.cols; ++x) {
            const auto p = linear.at<cv::Vec3f>(y, x);
            for (int c = 0; c < 3; ++c)
                out.at<cv::Vec3b>(y, x)[c] = uchar(std::lround(255 * toSrgb(tone(knee, p[c]))));
        }
    return out;
}

void writeInclude(const json &room, const std::string &check)
{
    std::printf("// Written by roombake from rooms.json.\n#declare SurfaceColour = array[32];\n");
    for (const json &s : room.at("surfaces")) {
        const auto c = hexLinear(s.at("colour"));
        std::printf("#declare SurfaceColour[%d] = <%.5f, %.5f, %.5f>;\n", s.at("id").get<int>(), c[0], c[1], c[2]);
    }
    std::array<double, 3> k{0, 0, 0};
    int checkId = 0;
    if (!check.empty()) {
        const json &c = room.at("check");
        k = hexLinear(c.at("colour"));
        for (const json &s : room.at("surfaces"))
            if (s.at("key") == c.at("surface"))
                checkId = s.at("id");
    }
    std::printf("#declare CheckId = %d;\n#declare CheckR = %.5f; #declare CheckG = %.5f; #declare CheckB = %.5f;\n", checkId,
                k[0], k[1], k[2]);
}

struct Surface
{
    int id;
    std::string key, name;
    std::array<double, 3> base;
    cv::Mat coverage; // CV_8U, full frame
    cv::Rect bounds;
};

void bake(const json &room, const std::string &renders, const std::string &out)
{
    const std::string name = room.at("name");
    cv::Mat base = readExr(renders + "/" + name + "-base.exr");
    develop(base, room.at("exposure"));
    const cv::Mat ids = cv::imread(renders + "/" + name + "-id.png", cv::IMREAD_COLOR);
    if (ids.empty())
        fail("cannot read the id pass");
    const int W = base.cols, H = base.rows;
    if (ids.cols != W * Samples || ids.rows != H * Samples)
        fail("the id pass is not 4x the base render");

    std::vector<Surface> surfaces;
    std::map<int, size_t> byId;
    for (const json &s : room.at("surfaces")) {
        byId[s.at("id").get<int>()] = surfaces.size();
        surfaces.push_back({s.at("id"), s.at("key"), s.at("name"), hexLinear(s.at("colour")), cv::Mat::zeros(H, W, CV_8U), {}});
    }

    // Coverage: samples of each id a pixel, rounded to 255ths by largest remainder so that the
    // surfaces' coverages add up to the rounded paintable share, and to 255 where all is paint.
    std::vector<int> count(surfaces.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::fill(count.begin(), count.end(), 0);
            int total = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const int id = ids.at<cv::Vec3b>(y * Samples + sy, x * Samples + sx)[2];
                    if (!id)
                        continue;
                    const auto it = byId.find(id);
                    if (it == byId.end())
                        fail("unknown surface id " + std::to_string(id));
                    ++count[it->second];
                    ++total;
                }
            if (!total)
                continue;
            constexpr int N = Samples * Samples;
            const int target = int(std::lround(255.0 * total / N));
            std::vector<std::pair<double, size_t>> rest;
            int given = 0;
            for (size_t i = 0; i < surfaces.size(); ++i)
                if (count[i]) {
                    const double exact = 255.0 * count[i] / N;
                    const int whole = int(exact);
                    surfaces[i].coverage.at<uchar>(y, x) = uchar(whole);
                    given += whole;
                    rest.push_back({exact - whole, i});
                }
            std::sort(rest.begin(), rest.end(), [](auto &a, auto &b) { return a.first > b.first; });
            for (size_t k = 0; given < target && k < rest.size(); ++k, ++given)
                ++surfaces[rest[k].second].coverage.at<uchar>(y, x);
        }

    const std::string dir = out + "/" + name;
    cv::imwrite(dir + "/base.jpg", toDisplay(base, toneKnee(room)), {cv::IMWRITE_JPEG_QUALITY, 92});

    json meta{{"name", name},   {"title", room.at("title")},   {"width", W}, {"height", H},
              {"toneKnee", toneKnee(room)}, {"surfaces", json::array()}};
    for (Surface &s : surfaces) {
        s.bounds = cv::boundingRect(s.coverage);
        if (s.bounds.empty()) {
            std::cerr << "roombake: surface " << s.key << " of " << name << " is not in view; left out\n";
            continue;
        }
        const cv::Rect r = s.bounds;
        // Light where the pixel and its neighbours are all this surface: base / base colour.
        // Elsewhere inside the surface the render mixes in its neighbours, so light spreads in
        // from the nearest pure pixels.
        cv::Mat light(r.size(), CV_32FC3, cv::Scalar::all(0));
        cv::Mat known(r.size(), CV_8U, cv::Scalar(0));
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                const int X = x + r.x, Y = y + r.y;
                bool pure = true;
                for (int dy = -1; dy <= 1 && pure; ++dy)
                    for (int dx = -1; dx <= 1 && pure; ++dx) {
                        const int xx = std::clamp(X + dx, 0, W - 1), yy = std::clamp(Y + dy, 0, H - 1);
                        pure = s.coverage.at<uchar>(yy, xx) == 255;
                    }
                if (!pure)
                    continue;
                const auto b = base.at<cv::Vec3f>(Y, X);
                // OpenCV keeps BGR; base colours are RGB.
                light.at<cv::Vec3f>(y, x) = cv::Vec3f(float(b[0] / s.base[2]), float(b[1] / s.base[1]),
                                                      float(b[2] / s.base[0]));
                known.at<uchar>(y, x) = 1;
            }
        for (int pass = 0; pass < 64; ++pass) {
            bool missing = false;
            cv::Mat next = known.clone();
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    if (known.at<uchar>(y, x) || !s.coverage.at<uchar>(y + r.y, x + r.x))
                        continue;
                    cv::Vec3f sum(0, 0, 0);
                    int n = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int xx = x + dx, yy = y + dy;
                            if (xx >= 0 && yy >= 0 && xx < r.width && yy < r.height && known.at<uchar>(yy, xx)) {
                                sum += light.at<cv::Vec3f>(yy, xx);
                                ++n;
                            }
                        }
                    if (n) {
                        light.at<cv::Vec3f>(y, x) = sum / n;
                        next.at<uchar>(y, x) = 1;
                    } else {
                        missing = true;
                    }
                }
            known = next;
            if (!missing)
                break;
        }
        // Thin parts with no pure pixel at all take the plain ratio.
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (!known.at<uchar>(y, x) && s.coverage.at<uchar>(y + r.y, x + r.x)) {
                    const auto b = base.at<cv::Vec3f>(y + r.y, x + r.x);
                    light.at<cv::Vec3f>(y, x) = cv::Vec3f(float(b[0] / s.base[2]), float(b[1] / s.base[1]),
                                                          float(b[2] / s.base[0]));
                }
        double lightMax = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (s.coverage.at<uchar>(y + r.y, x + r.x))
                    for (int c = 0; c < 3; ++c)
                        lightMax = std::max(lightMax, double(light.at<cv::Vec3f>(y, x)[c]));
        // Beyond 4 the pixel shows white whatever the shade.
        lightMax = std::clamp(lightMax, 1e-3, 4.0);
        cv::Mat png(r.size(), CV_8UC4, cv::Scalar::all(0));
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                const uchar a = s.coverage.at<uchar>(y + r.y, x + r.x);
                if (!a)
                    continue;
                const auto l = light.at<cv::Vec3f>(y, x);
                auto &o = png.at<cv::Vec4b>(y, x);
                for (int c = 0; c < 3; ++c)
                    o[c] = uchar(std::lround(255 * toSrgb(l[c] / lightMax)));
                o[3] = a;
            }
        cv::imwrite(dir + "/" + s.key + ".png", png, {cv::IMWRITE_PNG_COMPRESSION, 9});
        meta["surfaces"].push_back({{"key", s.key},
                                    {"name", s.name},
                                    {"base", {s.base[0], s.base[1], s.base[2]}},
                                    {"x", r.x},
                                    {"y", r.y},
                                    {"lightMax", lightMax}});
    }
    std::ofstream(dir + "/room.json") << meta.dump(1) << '\n';
}

void check(const json &room, const std::string &renders, const std::string &out)
{
    const std::string name = room.at("name");
    cv::Mat render = readExr(renders + "/" + name + "-check.exr");
    develop(render, room.at("exposure"));
    const json &c = room.at("check");
    cv::imwrite(out + "/" + name + "/check.png", toDisplay(render, toneKnee(room)), {cv::IMWRITE_PNG_COMPRESSION, 9});
    std::ofstream(out + "/" + name + "/check.json") << json{{"surface", c.at("surface")}, {"colour", c.at("colour")}}.dump(1) << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 2 && a[0] == "list") {
        std::ifstream in(a[1]);
        const json all = json::parse(in);
        for (const json &r : all.at("rooms"))
            std::cout << r.at("name").get<std::string>() << (r.contains("check") ? " check" : "") << '\n';
    } else if (a.size() >= 3 && a[0] == "inc")
        writeInclude(loadRoom(a[1], a[2]), a.size() > 3 ? a[3] : "");
    else if (a.size() == 5 && a[0] == "bake")
        bake(loadRoom(a[1], a[2]), a[3], a[4]);
    else if (a.size() == 5 && a[0] == "check")
        check(loadRoom(a[1], a[2]), a[3], a[4]);
    else if (a.size() == 4 && a[0] == "preview")
    {
        cv::Mat m = readExr(a[1]);
        develop(m, std::stod(a[2]));
        cv::imwrite(a[3], toDisplay(m, 0.8));
    }
    else
        fail("usage: inc|bake|check|preview (see the top of roombake.cpp)");
}
