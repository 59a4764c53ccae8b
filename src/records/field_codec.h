// The building blocks of the player's files: fixed-width single-byte text
// fields (right-aligned, spaces on the left) and little-endian 16-bit Integers.
// Texts are Windows-1252 bytes throughout the game, one byte per character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The last `width` characters of `width` spaces followed by `text`: short
// texts stand right-aligned, long ones keep their end.
std::string LeftPaddedText(std::string_view text, std::size_t width);

// Appends the field to `out`, exactly `width` bytes.
void WriteTextField(Bytes& out, std::string_view text, std::size_t width);
// Appends a 16-bit signed Integer; values beyond its range are clamped.
void WriteInt16(Bytes& out, int value);

// A text field as the game reads it: control bytes dropped, then the spaces
// at both ends removed. A field the file does not wholly cover reads empty.
// `repairs`, when given, counts the fields that held control bytes.
std::string ReadTextField(std::span<const std::uint8_t> file, std::size_t offset, std::size_t width,
                          int* repairs = nullptr);
// The field's bytes as they are; empty when the file does not cover them.
std::string ReadRawField(std::span<const std::uint8_t> file, std::size_t offset, std::size_t width);
// A 16-bit signed Integer; 0 when the file does not cover both bytes.
int ReadInt16(std::span<const std::uint8_t> file, std::size_t offset);

// Both ends' spaces removed (spaces only, as the files pad with spaces).
std::string TrimSpaces(std::string_view text);
// Drops the bytes that draw nothing: C0 controls, DEL and the C1 bytes that
// Windows-1252 leaves undefined.
std::string DropControlBytes(std::string_view text);
// Lower case by a fixed Windows-1252 table, whatever the system's locale.
std::string LowerCp1252(std::string_view text);
