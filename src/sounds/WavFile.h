#pragma once

// The smallest WAV file a player accepts: 16-bit PCM, one channel, a
// 44-byte RIFF header ("RIFF", "fmt ", "data") and the samples little-endian.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace corvane {

std::vector<std::uint8_t> wavBytes(std::span<const std::int16_t> samples, int sampleRate);

// False when the file cannot be written.
bool writeWavFile(const std::string& path, std::span<const std::int16_t> samples, int sampleRate);

// The samples of a file laid out as above (chunks in any order, unknown ones
// skipped); empty for anything else, so a damaged file plays as silence.
std::vector<std::int16_t> wavSamples(std::span<const std::uint8_t> bytes);

}  // namespace corvane
