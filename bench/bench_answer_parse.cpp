// Reading an 8 MiB list answer (small choice-list records) into its records: the entry-by-entry
// reader against the document reader it replaced (parse the whole envelope, then read `data`).
// Memory is counted at malloc: the peak of live heap bytes above what was live before the read,
// the answer's own bytes excluded (they exist before either reader runs).
#include "BenchSupport.h"
#include "location/ValueData.h"
#include "net/ReadData.h"

#include <benchmark/benchmark.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void grew(void *p)
{
    if (!p)
        return;
    const long long now = g_live += (long long)malloc_usable_size(p);
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

void shrinks(void *p)
{
    if (p)
        g_live -= (long long)malloc_usable_size(p);
}

} // namespace

// Every heap allocation of the process (C++ new, Qt's containers, the JSON library) goes
// through malloc: counting there sees all of it.
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);

void *malloc(size_t size)
{
    void *p = __libc_malloc(size);
    grew(p);
    return p;
}
void *calloc(size_t n, size_t size)
{
    void *p = __libc_calloc(n, size);
    grew(p);
    return p;
}
void *realloc(void *old, size_t size)
{
    const long long oldSize = old ? (long long)malloc_usable_size(old) : 0;
    void *p = __libc_realloc(old, size);
    if (p || !size) {
        g_live -= oldSize;
        grew(p);
    }
    return p;
}
void *memalign(size_t alignment, size_t size)
{
    void *p = __libc_memalign(alignment, size);
    grew(p);
    return p;
}
void *aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void **out, size_t alignment, size_t size)
{
    *out = memalign(alignment, size);
    return *out ? 0 : 12; // ENOMEM
}
void free(void *p)
{
    shrinks(p);
    __libc_free(p);
}
}

namespace {

// A success envelope around `bytes` of {"value":n,"text":"Item n"} entries.
const HttpResponse &answer()
{
    static const HttpResponse response = [] {
        const qsizetype bytes = 8 * 1024 * 1024;
        QByteArray body = R"({"status":"OK","statusCode":200,"data":[)";
        body.reserve(bytes + 64);
        const QByteArray tail = R"(],"message":"","errors":[]})";
        for (int n = 1; body.size() + tail.size() + 48 < bytes; ++n) {
            if (n > 1)
                body += ',';
            body += R"({"value":)" + QByteArray::number(n) + R"(,"text":"Item )" + QByteArray::number(n) + "\"}";
        }
        body += tail;
        return HttpResponse{200, QStringLiteral("OK"), body};
    }();
    return response;
}

// The reader before: a document of the whole answer, then the records from its `data`.
std::vector<ValueData> readThroughDocument(const HttpResponse &response)
{
    auto doc = Records::Parse(response.Content);
    std::vector<ValueData> list;
    if (!doc || !Records::Read((*doc)["data"], list))
        std::abort();
    return list;
}

std::vector<ValueData> readStreaming(const HttpResponse &response)
{
    auto read = ReadData<std::vector<ValueData>>(response);
    if (!read.received())
        std::abort();
    return std::move(read.data);
}

struct Cost
{
    long long peak = 0;    // live bytes above the start, at the worst moment
    long long records = 0; // what the finished records hold
};

template<class Fn>
Cost measure(Fn read)
{
    const long long before = g_live.load();
    g_peak = before;
    auto list = read(answer());
    Cost c;
    c.records = g_live.load() - before;
    c.peak = g_peak.load() - before;
    benchmark::DoNotOptimize(list.data());
    return c;
}

void BM_ReadList_Streaming(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readStreaming(answer()).size());
}

void BM_ReadList_Document(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readThroughDocument(answer()).size());
}

BENCHMARK(BM_ReadList_Streaming)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_ReadList_Document)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    const double size = double(answer().Content.size());
    const Cost streaming = measure(readStreaming);
    const Cost document = measure(readThroughDocument);
    const auto mib = [](long long b) { return double(b) / (1024 * 1024); };
    std::printf("answer: %.1f MiB, %zu entries\n", size / (1024 * 1024), readStreaming(answer()).size());
    std::printf("entry by entry: peak %.1f MiB (%.2fx the answer), of which the records %.1f MiB; "
                "reading work beyond the records %.2fx\n",
                mib(streaming.peak), streaming.peak / size, mib(streaming.records),
                (streaming.peak - streaming.records) / size);
    std::printf("whole document: peak %.1f MiB (%.2fx the answer), of which the records %.1f MiB\n",
                mib(document.peak), document.peak / size, mib(document.records));
    // Reading, records included, costs at most about twice the answer.
    bench::addMeasured({"answer_read_memory_8MiB", 2.2 * size / double(streaming.peak), 1.0});
    bench::addMeasured({"answer_read_memory_vs_document", double(document.peak) / double(streaming.peak), 2.0});
    return bench::runAndCompare(argc, argv,
                                {{"answer_read_8MiB_time", "BM_ReadList_Streaming/real_time",
                                  "BM_ReadList_Document/real_time", 0.9}});
}
