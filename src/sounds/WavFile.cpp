/*
 * Writes and reads minimal mono 16-bit PCM WAV files. wavBytes lays out the RIFF header, a fmt
 * chunk and a data chunk, then the samples. writeWavFile saves those bytes to disk. wavSamples
 * walks the chunks after the RIFF header, remembering whether a fmt chunk described PCM16 mono.
 * The first data chunk ends the walk, and its samples are returned only when that check passed.
 */
#include "sounds/WavFile.h"

#include <algorithm>
#include <fstream>

namespace corvane {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kHeaderBytesAfterRiffSize = 36;  // "WAVE", the 24-byte fmt chunk, the data chunk's 8

// Copies the tag's four characters and leaves out the literal's terminating null.
void appendTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Lowest byte first; the cast keeps only the low eight bits of each shift.
void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The caller keeps at + size inside bytes; nothing here checks the bounds.
std::uint32_t readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

// Like readLittleEndian, this expects four bytes to exist at at.
bool hasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
  return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Checks format tag 1 (PCM) at offset 0, channel count 1 at offset 2 and 16 bits a sample at
// offset 14; the sample rate is not checked.
bool isPcm16Mono(std::span<const std::uint8_t> format) {
  return format.size() >= 16 && readLittleEndian(format, 0, 2) == 1 && readLittleEndian(format, 2, 2) == 1 &&
         readLittleEndian(format, 14, 2) == 16;
}

std::vector<std::int16_t> samplesOf(std::span<const std::uint8_t> data) {
  // The integer division drops an odd trailing byte.
  std::vector<std::int16_t> samples(data.size() / kBytesPerSample);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(readLittleEndian(data, i * kBytesPerSample, 2));
  return samples;
}

}  // namespace

std::vector<std::uint8_t> wavBytes(std::span<const std::int16_t> samples, int sampleRate) {
  // Example: 1000 samples make 2000 data bytes, a RIFF size field of 2036 and a file of 2044
  // bytes.
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(8 + kHeaderBytesAfterRiffSize + dataSize);
  appendTag(bytes, "RIFF");
  // The RIFF size counts every byte after this field.
  appendLittleEndian(bytes, kHeaderBytesAfterRiffSize + dataSize, 4);
  appendTag(bytes, "WAVE");
  appendTag(bytes, "fmt ");
  appendLittleEndian(bytes, 16, 4);  // size of the fmt chunk
  appendLittleEndian(bytes, 1, 2);   // PCM
  appendLittleEndian(bytes, 1, 2);   // one channel
  appendLittleEndian(bytes, sampleRate, 4);
  appendLittleEndian(bytes, sampleRate * kBytesPerSample, 4);  // bytes a second
  appendLittleEndian(bytes, kBytesPerSample, 2);               // bytes a frame
  appendLittleEndian(bytes, 16, 2);                            // bits a sample
  appendTag(bytes, "data");
  appendLittleEndian(bytes, dataSize, 4);
  for (const std::int16_t sample : samples) appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

bool writeWavFile(const std::string& path, std::span<const std::int16_t> samples, int sampleRate) {
  const std::vector<std::uint8_t> bytes = wavBytes(samples, sampleRate);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // close flushes the buffered bytes, so a failure while flushing also shows in fail().
  return !file.fail();
}

std::vector<std::int16_t> wavSamples(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kRiffHeader = 12;
  constexpr std::size_t kChunkHeader = 8;
  if (bytes.size() < kRiffHeader || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) return {};
  bool pcm16Mono = false;
  for (std::size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
    const std::size_t size = readLittleEndian(bytes, at + 4, 4);
    // The chunk is cut to the bytes actually present, so a size field claiming more than the file
    // holds cannot read past its end.
    const std::span<const std::uint8_t> chunk = bytes.subspan(at + kChunkHeader, std::min(size, bytes.size() - at - kChunkHeader));
    if (hasTag(bytes, at, "fmt ")) pcm16Mono = isPcm16Mono(chunk);
    // With no PCM16 mono fmt chunk before the data chunk, the file gives no samples.
    if (hasTag(bytes, at, "data")) return pcm16Mono ? samplesOf(chunk) : std::vector<std::int16_t>{};
    // A chunk of odd size is followed by one pad byte: a 5-byte chunk advances 8 + 5 + 1 = 14
    // bytes.
    at += kChunkHeader + chunk.size() + chunk.size() % 2;  // chunks are padded to even sizes
  }
  return {};
}

}  // namespace corvane
