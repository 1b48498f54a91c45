#include "model/fileio.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace dorvek {

namespace fs = std::filesystem;

FileReadStatus ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) return FileReadStatus::Missing;
    // Only a regular file is a data file: a directory or a device never reads as one.
    if (st.type() != fs::file_type::regular) return FileReadStatus::Error;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Error;
    // Never more than the file holds: a heading may ask for far more than is there.
    const std::uintmax_t size = fs::file_size(path, ec);
    std::string buf(ec ? maxBytes : std::min<std::uintmax_t>(size, maxBytes), '\0');
    const std::size_t got = std::fread(buf.data(), 1, buf.size(), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return FileReadStatus::Error;
    buf.resize(got);
    out = std::move(buf);
    return FileReadStatus::Ok;
}

namespace {

// A name beside `target` that nothing uses yet.
std::string FreeName(const std::string& target, const char* tag, int& counter) {
    for (;;) {
        std::string name = target + tag + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(name, ec))) return name;
    }
}

// Writes the bytes to a new temporary file beside `target`, flushed to the disk.
// Returns the temporary name, or an empty text on failure (nothing left behind).
std::string WriteTemporary(const PendingFile& file, int& counter) {
    std::FILE* f = nullptr;
    std::string name;
    for (int attempt = 0; attempt < 100 && !f; ++attempt) {
        name = FreeName(file.path, ".tmp~", counter);
        f = std::fopen(name.c_str(), "wbx");  // never opens a file that exists
        if (!f && errno != EEXIST) return {};
    }
    if (!f) return {};
    bool ok = std::fwrite(file.bytes.data(), 1, file.bytes.size(), f) == file.bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::error_code ec;
        fs::remove(name, ec);
        return {};
    }
    return name;
}

struct Slot {
    std::string target, temp, backup;
    bool placed = false;
};

}  // namespace

bool CommitFiles(const std::vector<PendingFile>& files) {
    std::vector<Slot> slots(files.size());
    int counter = 0;
    std::error_code ec;
    auto removeTemporaries = [&] {
        for (Slot& s : slots)
            if (!s.placed && !s.temp.empty()) fs::remove(s.temp, ec);
    };

    for (std::size_t i = 0; i < files.size(); ++i) {
        slots[i].target = files[i].path;
        slots[i].temp = WriteTemporary(files[i], counter);
        if (slots[i].temp.empty()) {
            removeTemporaries();
            return false;
        }
    }

    // Each old file is moved aside before the new one takes its name, so that a later
    // failure can put it back.
    auto place = [&](Slot& s) {
        const fs::file_status st = fs::status(s.target, ec);
        if (st.type() == fs::file_type::regular) {
            s.backup = FreeName(s.target, ".old~", counter);
            fs::rename(s.target, s.backup, ec);
            if (ec) {
                s.backup.clear();
                return false;
            }
        } else if (st.type() != fs::file_type::not_found) {
            return false;  // a directory or device in the way is never replaced
        }
        fs::rename(s.temp, s.target, ec);
        if (ec) return false;
        s.placed = true;
        return true;
    };
    for (Slot& s : slots) {
        if (place(s)) continue;
        for (Slot& back : slots) {
            std::error_code undo;
            if (back.placed) fs::remove(back.target, undo);
            if (!back.backup.empty()) fs::rename(back.backup, back.target, undo);
            back.placed = false;
        }
        removeTemporaries();
        return false;
    }
    for (Slot& s : slots)
        if (!s.backup.empty()) fs::remove(s.backup, ec);
    return true;
}

}  // namespace dorvek
