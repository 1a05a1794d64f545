// The file server at /files: documents and banners from the assets folder, read from disk piece by
// piece as the answer is sent, so a large or slowly read file never sits whole in memory.
#include "Routes.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace tovira {

namespace {

const char *contentType(const std::string &name)
{
    static const std::pair<const char *, const char *> types[] = {
        {".pdf", "application/pdf"}, {".png", "image/png"},         {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},     {".webp", "image/webp"},       {".svg", "image/svg+xml"},
        {".json", "application/json"}, {".txt", "text/plain; charset=utf-8"},
    };
    for (const auto &[ext, type] : types) {
        const size_t n = std::char_traits<char>::length(ext);
        if (name.size() > n && name.compare(name.size() - n, n, ext) == 0)
            return type;
    }
    return "application/octet-stream";
}

// A path below the folder: no empty, hidden, "." or ".." segment, no backslash.
bool safeRelative(const std::string &rel)
{
    size_t i = 0;
    while (i <= rel.size()) {
        size_t slash = std::min(rel.find('/', i), rel.size());
        if (slash == i || rel[i] == '.')
            return false;
        i = slash + 1;
    }
    return rel.find('\\') == std::string::npos && rel.find('\0') == std::string::npos;
}

} // namespace

bool addFileRoutes(HardenedServer &svr, const std::string &dir)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return false;
    svr.Get(std::string(paths::kFiles) + "/(.+)", route([dir](const httplib::Request &req, httplib::Response &res) {
                const std::string rel = req.matches[1];
                const std::string path = dir + "/" + rel;
                struct stat st {};
                std::shared_ptr<std::FILE> file;
                if (safeRelative(rel) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                    file.reset(std::fopen(path.c_str(), "rb"), [](std::FILE *f) {
                        if (f)
                            std::fclose(f);
                    });
                if (!file)
                    throw HttpError(404, "There is nothing at this address");
                // One range at most: many small ones of one file would make an answer many times its size.
                auto &ranges = const_cast<httplib::Request &>(req).ranges;
                if (ranges.size() > 1)
                    ranges.clear();
                const auto size = ssize_t(st.st_size);
                if (!ranges.empty() && (ranges[0].first >= 0 ? ranges[0].first >= size : ranges[0].second <= 0)) {
                    ranges.clear();
                    res.set_header("Content-Range", "bytes */" + std::to_string(size));
                    throw HttpError(416, "The requested range is not in the file");
                }
                res.set_content_provider(size_t(st.st_size), contentType(rel),
                                         [file](size_t offset, size_t length, httplib::DataSink &sink) {
                                             char buf[64 * 1024];
                                             const size_t n = std::min(length, sizeof buf);
                                             if (::fseeko(file.get(), off_t(offset), SEEK_SET) != 0)
                                                 return false;
                                             const size_t got = std::fread(buf, 1, n, file.get());
                                             return got > 0 && sink.write(buf, got);
                                         });
            }));
    return true;
}

} // namespace tovira
