#pragma once
#include <string>
#include <utility>
#include <vector>

namespace tovira {
using DocLines = std::vector<std::pair<std::string, std::string>>;
// A one-page A4 PDF (QPdfWriter) with a heading, label/value lines and a footer, written atomically.
bool writePdf(const std::string &path, const std::string &title, const std::string &subtitle, const DocLines &lines,
              const std::string &footer);
// A promotional banner picture (PNG, 1080 x 480).
bool writeBanner(const std::string &path, int index, const std::string &title, const std::string &subtitle);
} // namespace tovira
