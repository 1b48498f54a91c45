#pragma once
// Reading back a PDF file that a test wrote: its bytes and its number of pages.
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace dorvek::test {

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Page objects of a PDF's text.
inline int pdfPages(const std::string& pdf) {
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

}  // namespace dorvek::test
