#pragma once
// Parameter files (".dft"): one 37-byte ParameterBlock at offset 0.
#include <string>

#include "model/records.h"

namespace dorvek {

constexpr int kParameterRecordLength = 37;
inline constexpr const char* kDftExtension = ".dft";

// Reads the record; a missing, unreadable or short (< 37 bytes) file gives false and
// leaves `out` unchanged. Never creates the file.
bool ReadParameterFile(const std::string& path, ParameterBlock& out);
// Writes the 37 bytes (atomically: temporary file, then rename). False on failure.
bool WriteParameterFile(const std::string& path, const ParameterBlock& in);
// The name a save or open dialog's path gives: a trailing ".dft" (exactly) cut off, then
// ".dft" appended.
std::string ParameterFilePath(const std::string& chosen);
// The defaults the parameters dialog offers (unit weight 2.323, fc' 173, ...), written
// into Default.dft beside the program at build time.
ParameterBlock DefaultParameters();

}  // namespace dorvek
