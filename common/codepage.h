#pragma once
// Texts in files are single-byte Windows-874 (Thai); in memory they are UTF-8.
// Conversion happens only at the file edge.
#include <string>
#include <string_view>

namespace dorvek {

// Bytes 0x00..0x7F are ASCII, the Thai block and the punctuation of the code page map
// to their Unicode characters; a byte the code page leaves undefined maps to the private
// character U+F700 + byte so that it is written back unchanged.
std::string cp874ToUtf8(std::string_view bytes);
// Characters the code page cannot hold become '?'.
std::string utf8ToCp874(std::string_view utf8);

// A fixed-length text field: the text cut to `length` code-page characters or padded
// on the right with blanks, as stored (UTF-8 in memory).
std::string fixedText(std::string_view utf8, int length);
// A fixed-length text field as shown: without the blanks that pad it on the right.
std::string trimmedText(std::string_view utf8);
// Number of code-page characters of a UTF-8 text.
int cp874Length(std::string_view utf8);

}  // namespace dorvek
