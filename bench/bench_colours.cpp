// The colour features' hot paths, each against a plain reference in the same run:
//   colour_match_de00_1500, colour_match_de00_100000
//                      a tap on the photo (pixel -> the five shades shown, nearest by CIEDE2000)
//                      over 1,500 and 100,000 shades, against a plain loop that computes the
//                      project's ΔE00 to every shade's CIELAB colour and keeps the best five with
//                      the same tie rule; the two must give the same five, checked first;
//   bank_search_keystroke
//                      the bank's search for "b", "bl", "blu", "blue" typed one after the other
//                      over 10,000 named shades, against a plain filter of the same rows with
//                      QString::contains (case-insensitive) on code and name per row;
//   bank_search_10000  a bank search keystroke that rebuilds the grid of 10,000 shades until the
//                      GridView has laid out its visible delegates, against a bare GridView on a
//                      plain string model of the same 10,000 codes, reset.
#include "BenchSupport.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorPickerManager.h"
#include "colours/ColourDifference.h"
#include "colours/ShadeMatcher.h"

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
#include <map>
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

// ---- colour_match_de00

struct Picker
{
    ColorCodesController shades{nullptr};
    std::unique_ptr<ColorPickerManager> picker;
    explicit Picker(int n)
    {
        shades.toviraColorCodes = MakeShadeList(catalogue(n));
        picker = std::make_unique<ColorPickerManager>(nullptr, &shades, nullptr, nullptr);
        picker->Start();
        picker->imageMap = photo();
    }
};

Picker &picker(int n)
{
    static std::map<int, std::unique_ptr<Picker>> pickers;
    auto &p = pickers[n];
    if (!p)
        p = std::make_unique<Picker>(n);
    return *p;
}

QPoint tap(int i) { return QPoint((i * 37) % 256, (i * 91) % 256); }

void BM_MatchDE00_Ours(benchmark::State &state)
{
    Picker &p = picker(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        auto five = p.picker->MatchPixel(tap(i++));
        benchmark::DoNotOptimize(five.data());
    }
}

// The reference: every shade's CIELAB colour worked out once, then per tap the sampled colour
// to CIELAB and ΔE00 to every shade, the best five kept.
struct Plain
{
    std::vector<ColourDifference::Lab> labs;
    explicit Plain(int n)
    {
        for (const auto &s : catalogue(n))
            labs.push_back(ShadeMatcher::LabOf(s.Color()));
    }
    std::vector<int> five(const ColorPickerManager &picker, QPoint at) const
    {
        return ColourDifference::NearestIndex::ClosestPlain(labs, ShadeMatcher::LabOf(picker.ReadPixel(at)), 5);
    }
};

const Plain &plain(int n)
{
    static std::map<int, std::unique_ptr<Plain>> plains;
    auto &p = plains[n];
    if (!p)
        p = std::make_unique<Plain>(n);
    return *p;
}

void BM_MatchDE00_PlainLoop(benchmark::State &state)
{
    const int n = int(state.range(0));
    const Plain &reference = plain(n);
    const ColorPickerManager &sampler = *picker(n).picker;
    int i = 0;
    for (auto _ : state) {
        auto five = reference.five(sampler, tap(i++));
        benchmark::DoNotOptimize(five.data());
    }
}

void checkSameMatch(int n, int taps)
{
    Picker &p = picker(n);
    const Plain &reference = plain(n);
    for (int i = 0; i < taps; ++i)
        if (p.picker->MatchPixel(tap(i)) != reference.five(*p.picker, tap(i))) {
            std::fprintf(stderr, "the two matches differ over %d shades at pixel %d,%d\n", n, tap(i).x(), tap(i).y());
            std::exit(3);
        }
}

// ---- bank_search_keystroke

std::vector<ToviraColorCodes> namedCatalogue(int n)
{
    static const char *words[] = {"Harbour", "Blue", "Dusty", "Rose", "Mist", "Sand", "Olive", "Bloom", "Slate",
                                  "Amber", "Café", "Lagoon", "Ivory", "Blush", "Fern", "Clay"};
    std::mt19937 rng(11);
    std::vector<ToviraColorCodes> list = catalogue(n);
    for (auto &s : list)
        s.name = QString::fromUtf8(words[rng() % 16]) + u' ' + QString::fromUtf8(words[rng() % 16]);
    return ToviraColorCodes::Prepare(std::move(list));
}

const QString kTyped[] = {QStringLiteral("b"), QStringLiteral("bl"), QStringLiteral("blu"), QStringLiteral("blue")};

void BM_Keystroke_Ours(benchmark::State &state)
{
    static const ShadeList shades = MakeShadeList(namedCatalogue(10000));
    size_t found = 0;
    for (auto _ : state) {
        ShadeSearch search; // a fresh search: the first keystroke walks the whole bank
        for (const QString &text : kTyped)
            found = search.Find(shades, text).size();
        benchmark::DoNotOptimize(found);
    }
}

void BM_Keystroke_PlainContains(benchmark::State &state)
{
    static const std::vector<ToviraColorCodes> shades = namedCatalogue(10000);
    size_t found = 0;
    for (auto _ : state) {
        for (const QString &text : kTyped) {
            std::vector<int> rows;
            for (int i = 0; i < int(shades.size()); ++i)
                if (shades[size_t(i)].shadeCode.contains(text, Qt::CaseInsensitive)
                    || shades[size_t(i)].name.contains(text, Qt::CaseInsensitive))
                    rows.push_back(i);
            found = rows.size();
        }
        benchmark::DoNotOptimize(found);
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

BENCHMARK(BM_MatchDE00_Ours)->Arg(1500)->Arg(100000)->Apply(matchArgs);
BENCHMARK(BM_MatchDE00_PlainLoop)->Arg(1500)->Arg(100000)->Apply(matchArgs);
BENCHMARK(BM_Keystroke_Ours)->Apply(matchArgs);
BENCHMARK(BM_Keystroke_PlainContains)->Apply(matchArgs);
BENCHMARK(BM_BankSearch_Ours)->Apply(args);
BENCHMARK(BM_BankSearch_BareGridView)->Apply(args);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    checkSameMatch(1500, 2000);
    checkSameMatch(100000, 300);
    const int rc = bench::runAndCompare(argc, argv,
                                {{"colour_match_de00_1500", "BM_MatchDE00_Ours/1500/min_time:0.200/real_time",
                                  "BM_MatchDE00_PlainLoop/1500/min_time:0.200/real_time", 4},
                                 {"colour_match_de00_100000", "BM_MatchDE00_Ours/100000/min_time:0.200/real_time",
                                  "BM_MatchDE00_PlainLoop/100000/min_time:0.200/real_time", 8},
                                 {"bank_search_keystroke", "BM_Keystroke_Ours/min_time:0.200/real_time",
                                  "BM_Keystroke_PlainContains/min_time:0.200/real_time", 1},
                                 {"bank_search_10000", "BM_BankSearch_Ours/real_time",
                                  "BM_BankSearch_BareGridView/real_time", 0.67}});
    g_stages.clear();
    return rc;
}
