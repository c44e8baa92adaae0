// A WAV file holds the 44-byte header of 16-bit mono PCM with the right chunk
// sizes, then the samples little-endian, and reaches the disk unchanged; the
// game reads the samples back from such a file, and reads nothing from a
// file that is damaged or holds another format.
#include "sounds/WavFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace corvane {
namespace {

TEST(WavFile, HeaderAndSamplesAreLaidOutAsRiffWave) {
  const std::int16_t samples[] = {0, 1, -2};
  const std::vector<std::uint8_t> expected = {
      'R', 'I', 'F', 'F', 42, 0, 0, 0,          // 36 + 6 bytes follow
      'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',  //
      16, 0, 0, 0,                             // fmt chunk of 16 bytes
      1, 0,                                    // PCM
      1, 0,                                    // mono
      0x44, 0xAC, 0, 0,                        // 44100 frames a second
      0x88, 0x58, 0x01, 0,                     // 88200 bytes a second
      2, 0,                                    // 2 bytes a frame
      16, 0,                                   // 16 bits a sample
      'd', 'a', 't', 'a', 6, 0, 0, 0,          // 6 bytes of samples
      0, 0, 1, 0, 0xFE, 0xFF,                  // 0, 1, -2
  };
  EXPECT_EQ(wavBytes(samples, 44100), expected);
}

TEST(WavFile, WritesTheBytesOrReportsFailure) {
  const std::int16_t samples[] = {32767, -32768, 12345};
  const auto path = std::filesystem::temp_directory_path() / ("corvane-wav-" + std::to_string(getpid()) + ".wav");
  ASSERT_TRUE(writeWavFile(path.string(), samples, 44100));
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
  std::filesystem::remove(path);
  EXPECT_EQ(written, wavBytes(samples, 44100));

  EXPECT_FALSE(writeWavFile("/nonexistent-folder/corvane.wav", samples, 44100));
}

TEST(WavFile, ReadsBackTheSamplesItWrites) {
  const std::int16_t samples[] = {0, 1, -2, 32767, -32768};
  EXPECT_EQ(wavSamples(wavBytes(samples, 44100)), std::vector<std::int16_t>(std::begin(samples), std::end(samples)));
}

// A chunk the game does not know, of odd size and so padded, before the
// samples is skipped.
TEST(WavFile, SkipsChunksItDoesNotKnow) {
  const std::int16_t samples[] = {7, -7};
  std::vector<std::uint8_t> bytes = wavBytes(samples, 44100);
  const std::vector<std::uint8_t> note = {'n', 'o', 't', 'e', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  bytes.insert(bytes.begin() + 36, note.begin(), note.end());
  EXPECT_EQ(wavSamples(bytes), std::vector<std::int16_t>(std::begin(samples), std::end(samples)));
}

TEST(WavFile, ReadsNothingFromAFileItCannotPlay) {
  const std::int16_t samples[] = {1, 2, 3};
  const std::vector<std::uint8_t> good = wavBytes(samples, 44100);
  std::vector<std::uint8_t> stereo = good;
  stereo[22] = 2;
  std::vector<std::uint8_t> eightBit = good;
  eightBit[34] = 8;
  std::vector<std::uint8_t> notRiff = good;
  notRiff[0] = 'X';
  const std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 36);
  std::vector<std::uint8_t> hugeChunk = good;
  hugeChunk[16] = 0xFF;  // the fmt chunk claims more bytes than the file holds
  hugeChunk[19] = 0xFF;
  for (const auto& bytes : {stereo, eightBit, notRiff, headerOnly, hugeChunk, std::vector<std::uint8_t>{}})
    EXPECT_TRUE(wavSamples(bytes).empty());
  // Cut inside the samples, the file gives the whole samples it still holds.
  const std::vector<std::uint8_t> cut(good.begin(), good.end() - 3);
  EXPECT_EQ(wavSamples(cut), std::vector<std::int16_t>{1});
}

}  // namespace
}  // namespace corvane
