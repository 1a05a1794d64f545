// The colour features' two hot paths, each against a plain reference in the same run:
//   colour_match_2000  a tap on the photo (pixel -> the five shades shown) over 2,000 shades,
//                      against a plain loop over the shades' colours that keeps the best five
//                      with the same tie rule;
//   bank_search_10000  a bank search keystroke that rebuilds the grid of 10,000 shades until the
//                      GridView has laid out its visible delegates, against a bare GridView on a
//                      plain string model of the same 10,000 codes, reset.
#include "BenchSupport.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorPickerManager.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

Q_IMPORT_QML_PLUGIN(Quellix_CorePlugin)
Q_IMPORT_QML_PLUGIN(QuellixPlugin)

namespace {

std::vector<ToviraColorCodes> catalogue(int n)
{
    std::mt19937 rng(n);
    std::vector<ToviraColorCodes> list;
    for (int i = 0; i < n; ++i) {
        ToviraColorCodes s;
        s.id = i + 1;
        s.shadeCode = QStringLiteral("GY%1").arg(i, 5, 10, QChar('0'));
        s.R = QString::number(rng() % 256);
        s.G = QString::number(rng() % 256);
        s.B = QString::number(rng() % 256);
        list.push_back(s);
    }
    return ToviraColorCodes::Prepare(std::move(list));
}

QImage photo()
{
    QImage image(256, 256, QImage::Format_RGBA8888);
    std::mt19937 rng(3);
    for (int y = 0; y < image.height(); ++y) {
        auto *p = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            p[x] = quint32(rng()) | 0xff000000u;
    }
    return image;
}

// ---- colour_match_2000

struct Picker
{
    ColorCodesController shades{nullptr};
    std::unique_ptr<ColorPickerManager> picker;
    Picker()
    {
        shades.toviraColorCodes = MakeShadeList(catalogue(2000));
        picker = std::make_unique<ColorPickerManager>(nullptr, &shades, nullptr, nullptr);
        picker->Start();
        picker->imageMap = photo();
    }
};

void BM_Match_Ours(benchmark::State &state)
{
    static Picker p;
    int i = 0;
    for (auto _ : state) {
        const QPoint at((i * 37) % 256, (i * 91) % 256);
        ++i;
        auto five = p.picker->MatchPixel(at);
        benchmark::DoNotOptimize(five.data());
    }
}

// The reference: the shades' colours in one array, one pass that keeps the best five.
struct Rgb { float r, g, b; };

std::vector<int> plainFive(const std::vector<Rgb> &colours, const QImage &image, QPoint at)
{
    const uchar *px = image.constScanLine(image.height() - 1 - at.y()) + 4 * at.x();
    const float r = px[0] / 255.0f, g = px[1] / 255.0f, b = px[2] / 255.0f;
    float best[5];
    int index[5];
    int held = 0;
    for (int i = 0; i < int(colours.size()); ++i) {
        const float dr = (r - colours[size_t(i)].r) * 0.3f, dg = (g - colours[size_t(i)].g) * 0.59f,
                    db = (b - colours[size_t(i)].b) * 0.11f;
        const float d = (dr * dr + dg * dg) + db * db;
        if (held == 5 && d >= best[4])
            continue;
        int at = held < 5 ? held : 4;
        bool tie = false;
        for (int k = 0; k < held; ++k)
            if (best[k] == d)
                tie = true;
        if (tie)
            continue;
        while (at > 0 && best[at - 1] > d) {
            best[at] = best[at - 1];
            index[at] = index[at - 1];
            --at;
        }
        best[at] = d;
        index[at] = i;
        if (held < 5)
            ++held;
    }
    return std::vector<int>(index, index + held);
}

void BM_Match_PlainLoop(benchmark::State &state)
{
    static const std::vector<ToviraColorCodes> shades = catalogue(2000);
    static const QImage image = photo();
    static const std::vector<Rgb> colours = [] {
        std::vector<Rgb> c;
        for (const auto &s : shades)
            c.push_back({s.Color().r, s.Color().g, s.Color().b});
        return c;
    }();
    int i = 0;
    for (auto _ : state) {
        const QPoint at((i * 37) % 256, (i * 91) % 256);
        ++i;
        auto five = plainFive(colours, image, at);
        benchmark::DoNotOptimize(five.data());
    }
}

void checkSameMatch()
{
    static Picker p;
    const std::vector<ToviraColorCodes> shades = catalogue(2000);
    std::vector<Rgb> colours;
    for (const auto &s : shades)
        colours.push_back({s.Color().r, s.Color().g, s.Color().b});
    for (int i = 0; i < 500; ++i) {
        const QPoint at((i * 37) % 256, (i * 91) % 256);
        if (p.picker->MatchPixel(at) != plainFive(colours, p.picker->imageMap, at)) {
            std::fprintf(stderr, "the two matches differ at pixel %d,%d\n", at.x(), at.y());
            std::exit(3);
        }
    }
}

// ---- bank_search_10000

const char *kGridQml = R"(
import QtQuick
import Quellix
Item {
    width: 412; height: 800
    property alias grid: grid
    ShadeGrid { id: grid; anchors.fill: parent; buttons: bank.ColorBankParent }
})";

const char *kBareQml = R"(
import QtQuick
Item {
    width: 412; height: 800
    property alias grid: grid
    GridView {
        id: grid; anchors.fill: parent; clip: true
        cellWidth: Math.floor(width / 4); cellHeight: Math.round(cellWidth * 0.8) + 24
        model: codes
        delegate: Text { width: GridView.view.cellWidth; height: GridView.view.cellHeight; text: display }
    }
})";

struct Stage
{
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QQuickItem *root = nullptr;
    QQuickItem *grid = nullptr;

    Stage(const char *qml, const char *name, QObject *model)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QString::fromLatin1(name), model);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Grid.qml")));
        root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(4);
        }
        window->resize(412, 800);
        root->setParentItem(window->contentItem());
        grid = root->property("grid").value<QQuickItem *>();
    }
    // Lays the grid out now: its visible delegates exist when this returns. The delegates the
    // reset let go are deleted as the next turn of the event loop would (no loop runs here, and
    // a pile of pending deletions would slow every later one).
    void layOut()
    {
        QMetaObject::invokeMethod(grid, "forceLayout");
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int delegates() const { return grid->property("contentItem").value<QQuickItem *>()->childItems().size(); }
};

struct Bank
{
    ColorCodesController shades{nullptr};
    ColorBankGenerator bank{nullptr, nullptr, &shades};
    Bank() { shades.toviraColorCodes = MakeShadeList(catalogue(10000)); }
};

// The grids and their engines must go before the application does (as function statics they
// would outlive it and crash the exit): they live here and are let go at the end of main.
struct Stages
{
    std::unique_ptr<Bank> bank;
    std::unique_ptr<Stage> ours;
    std::unique_ptr<QStringListModel> codes;
    std::unique_ptr<Stage> bare;
    void clear()
    {
        ours.reset();
        bank.reset();
        bare.reset();
        codes.reset();
    }
};
Stages g_stages;

void BM_BankSearch_Ours(benchmark::State &state)
{
    if (!g_stages.ours) {
        g_stages.bank = std::make_unique<Bank>();
        g_stages.ours = std::make_unique<Stage>(kGridQml, "bank", &g_stages.bank->bank);
    }
    Bank &b = *g_stages.bank;
    Stage &stage = *g_stages.ours;
    // Both texts match all 10,000 codes, so every keystroke rebuilds the whole grid.
    const QString texts[] = {QStringLiteral("gy0"), QStringLiteral("GY0")};
    int i = 0;
    for (auto _ : state) {
        b.bank.SearchColorCodeWithPrefixInBank(texts[i++ % 2]);
        stage.layOut();
    }
    if (b.bank.ColorBankParent->count() != 10000 || stage.delegates() < 20) {
        std::fprintf(stderr, "the bank grid was not built (%d rows, %d delegates)\n", b.bank.ColorBankParent->count(),
                     stage.delegates());
        std::exit(5);
    }
}

void BM_BankSearch_BareGridView(benchmark::State &state)
{
    if (!g_stages.codes)
        g_stages.codes = std::make_unique<QStringListModel>();
    QStringListModel &model = *g_stages.codes;
    static const QStringList codes = [] {
        QStringList list;
        for (const auto &s : catalogue(10000))
            list << s.shadeCode;
        return list;
    }();
    if (!g_stages.bare)
        g_stages.bare = std::make_unique<Stage>(kBareQml, "codes", &model);
    Stage &stage = *g_stages.bare;
    for (auto _ : state) {
        model.setStringList(codes);
        stage.layOut();
    }
}

void args(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

// A match takes microseconds: more and longer repetitions keep a busy machine's bursts out of
// the medians.
void matchArgs(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(15)->MinTime(0.2)->ReportAggregatesOnly(true)->UseRealTime();
}

BENCHMARK(BM_Match_Ours)->Apply(matchArgs);
BENCHMARK(BM_Match_PlainLoop)->Apply(matchArgs);
BENCHMARK(BM_BankSearch_Ours)->Apply(args);
BENCHMARK(BM_BankSearch_BareGridView)->Apply(args);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    checkSameMatch();
    const int rc = bench::runAndCompare(argc, argv,
                                {{"colour_match_2000", "BM_Match_Ours/min_time:0.200/real_time",
                                  "BM_Match_PlainLoop/min_time:0.200/real_time", 0.83},
                                 {"bank_search_10000", "BM_BankSearch_Ours/real_time",
                                  "BM_BankSearch_BareGridView/real_time", 0.67}});
    g_stages.clear();
    return rc;
}
