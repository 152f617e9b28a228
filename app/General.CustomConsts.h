// The custom constants list and its file "customconsts.cfg" in the data folder.
//
// The list is an ordered list of text lines, each a name, "=" and a value text (name: the
// text before the first "=", value: the text after it; a line without "=" is all name).
// The file holds one list line per line of text, UTF-8, "\n" line ends, no header. Reading
// also accepts "\r\n" and "\r" line ends and UTF-8 byte-order marks at the start. Writing is
// atomic (temporary file beside it, flushed, renamed), so a failed write keeps the previous
// file.
//
// Limits, the same for reading and writing, so that every file written reads back whole: a
// line is at most MaxCustomConstantLineLength bytes (a longer one is cut, at a character
// boundary, when it is read or written) and the file at most MaxCustomConstantsFileSize
// bytes. A larger file is set aside as damaged ("customconsts.cfg.bad") at start, never read
// as empty and then overwritten; a list whose text would be larger is not written.
#pragma once

#include "Vexl.SysUtils.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

inline constexpr const char* CustomConstantsFileName = "customconsts.cfg";
// A loaded list is filled up to this many lines with placeholders.
inline constexpr int CustomConstantsPlaceholderCount = 10;
// A file larger than this is not read and not written.
inline constexpr size_t MaxCustomConstantsFileSize = 1024u * 1024u;
// The longest line of the list, in bytes.
inline constexpr size_t MaxCustomConstantLineLength = 1024;

// "Constant " + N + "=0".
std::string CustomConstantPlaceholder(int N);
// The placeholders for 1 to 10 (the custom constants dialog's "Clear").
std::vector<std::string> CustomConstantPlaceholders();

// Line cut to MaxCustomConstantLineLength bytes without splitting a UTF-8 character.
std::string FitCustomConstantLine(std::string Line);

// The lines of Text: byte-order marks at the start dropped, "\n", "\r\n" and "\r" end a
// line, the empty text after a final line end is no line, each line fitted.
std::vector<std::string> CustomConstantsFromText(std::string_view Text);
// One line per entry, each fitted and ended by "\n". A line break inside an entry becomes a
// blank, so that every entry reads back as one line.
std::string CustomConstantsToText(const std::vector<std::string>& Lines);

// The file's lines (none when it does not exist or cannot be read), then the placeholders
// for N from the number of lines + 1 up to 10.
std::vector<std::string> LoadCustomConstants(const std::string& FileName);
// Replaces the file with Lines, atomically. Raises vexl::EIniFileException when the file
// cannot be written or its text would be larger than MaxCustomConstantsFileSize; the previous
// file is then untouched.
void SaveCustomConstants(const std::string& FileName, const std::vector<std::string>& Lines);
// When FileName is a regular file that cannot be read whole (larger than
// MaxCustomConstantsFileSize, no permission), renames it to FileName + ".bad" (replacing an
// older one) and returns true, so that the constants it holds are not overwritten by the next
// save.
bool SetAsideUnreadableCustomConstants(const std::string& FileName);

// The name part and the value part of a line.
std::string CustomConstantName(const std::string& Line);
std::string CustomConstantValueText(const std::string& Line);

// Whether the line gives a menu item: its value text read by FloatFromText in the given
// number format is not zero (a text that is not a number reads as zero). Value receives
// the number when it does.
bool CustomConstantMenuValue(const std::string& Line, const vexl::TFormatSettings& Settings,
                             vexl::Extended& Value);
// The same in the system's number format (DefaultFormatSettings).
bool CustomConstantMenuValue(const std::string& Line, vexl::Extended& Value);

} // namespace quillon
