#pragma once
// Sound made by the tests themselves: waveforms, and Ogg Vorbis encoded from them in memory, so no binary
// file is kept in the tree.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace clay::test {

/// A sine of `hz` at amplitude 0.5, `seconds` long, the same on every channel.
std::vector<float> Sine(double seconds, int channels, int rate, float hz);
/// Noise at amplitude 0.5 (many Ogg pages, unlike a pure tone), from a fixed seed.
std::vector<float> Noise(double seconds, int channels, int rate);
/// Encodes interleaved samples as Ogg Vorbis.
std::vector<std::byte> EncodeOgg(std::span<const float> samples, int channels, int rate);
/// This test process's own temporary folder.
std::filesystem::path TempFolder();
/// Writes bytes to a file below TempFolder() (its folders made as needed) and returns its path.
std::filesystem::path WriteTempFile(const std::string& name, std::span<const std::byte> bytes);

}  // namespace clay::test
