#pragma once
// Reading the start of a file without ever creating it, and replacing a set of files
// so that a failure leaves every one of them as it was.
#include <cstddef>
#include <string>
#include <vector>

namespace dorvek {

enum class FileReadStatus { Ok, Missing, Error };

// Reads at most `maxBytes` from the start of the regular file `path` into `out` (what
// follows is never read). Missing: no file of that name. Error: anything else that
// stops the read (a directory or device in the way, a read error); `out` is then empty.
FileReadStatus ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::string& out);

struct PendingFile {
    std::string path;
    std::string bytes;
};

// Writes every file to a temporary name in its own folder, then renames them into
// place, undoing the renames already made when one fails. Returns false on failure;
// the targets then hold what they held before and no temporary file is left.
bool CommitFiles(const std::vector<PendingFile>& files);

}  // namespace dorvek
