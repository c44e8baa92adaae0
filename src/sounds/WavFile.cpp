#include "sounds/WavFile.h"

#include <fstream>

namespace corvane {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kHeaderBytesAfterRiffSize = 36;  // "WAVE", the 24-byte fmt chunk, the data chunk's 8

void appendTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(tag[i]));
}

void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> wavBytes(std::span<const std::int16_t> samples, int sampleRate) {
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(8 + kHeaderBytesAfterRiffSize + dataSize);
  appendTag(bytes, "RIFF");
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
  return !file.fail();
}

}  // namespace corvane
