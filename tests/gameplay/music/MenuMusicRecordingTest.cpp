// One second of the menu track through the music manager, mixed frame by frame in pull
// mode and recorded to a WAV file: the recording must be audible and must not clip.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "MusicFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Mixer.h"
#include "gameplay/music/MusicManager.h"

using engine::audio::Mixer;

namespace {

// 16-bit PCM, interleaved stereo at the mixer's rate. Samples are clamped, so a clipped
// mix shows as full-scale values in the file.
bool WriteWav(const std::string& path, const std::vector<float>& samples) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(Mixer::kChannels);
  u32(Mixer::kSampleRate);
  u32(Mixer::kSampleRate * Mixer::kChannels * 2);
  u16(Mixer::kChannels * 2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (float s : samples) {
    const float c = std::fmax(-1.0f, std::fmin(1.0f, s));
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
  }
  return static_cast<bool>(f);
}

class MenuMusicRecording : public music_test::MusicTest {};

TEST_F(MenuMusicRecording, OneSecondOfTheMenuTrackIsAudibleAndDoesNotClip) {
  ASSERT_NE(MusicManager::Instance(), nullptr);
  auto track = MusicManager::MainTrack();
  ASSERT_TRUE(track);
  MusicManager::PlayMusic(track, true);
  ASSERT_TRUE(MusicManager::IsPlay());

  Mixer& mixer = engine::AudioListener::mixer();
  ASSERT_FALSE(mixer.deviceOpen());  // pull mode: the frame loop is the audio clock
  const int64_t mixedBefore = mixer.framesMixed();
  std::vector<float> recording;
  while (static_cast<int64_t>(recording.size()) < int64_t{Mixer::kSampleRate} * Mixer::kChannels) {
    ASSERT_TRUE(app.Step());
    const auto& block = mixer.output();
    recording.insert(recording.end(), block.begin(), block.end());
  }
  // Every mixed frame is in the recording, none twice.
  ASSERT_EQ(static_cast<int64_t>(recording.size()), (mixer.framesMixed() - mixedBefore) * Mixer::kChannels);

  const std::string path = app.dataDir() + "/menu_music.wav";
  ASSERT_TRUE(WriteWav(path, recording));
  auto clip = engine::audio::AudioClip::Load(path);
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->channels(), Mixer::kChannels);
  ASSERT_EQ(clip->frequency(), Mixer::kSampleRate);
  ASSERT_GE(clip->samples(), Mixer::kSampleRate);

  const float* data = clip->data();
  const int64_t n = clip->samples() * clip->channels();
  double sumSquares = 0;
  float peak = 0;
  int64_t fullScale = 0;
  for (int64_t i = 0; i < n; ++i) {
    sumSquares += static_cast<double>(data[i]) * data[i];
    peak = std::fmax(peak, std::fabs(data[i]));
    if (std::fabs(data[i]) >= 32766.0f / 32768.0f) ++fullScale;
  }
  const double rms = std::sqrt(sumSquares / static_cast<double>(n));
  EXPECT_GT(rms, 0.01) << "silent recording (-40 dBFS threshold)";  // ~ -40 dBFS
  EXPECT_EQ(fullScale, 0) << "clipped samples; peak " << peak;
  // The mix itself, before the file's clamp, stays inside full scale too.
  float rawPeak = 0;
  for (float s : recording) rawPeak = std::fmax(rawPeak, std::fabs(s));
  EXPECT_LT(rawPeak, 1.0f);
  RecordProperty("rms", std::to_string(rms));
  RecordProperty("peak", std::to_string(rawPeak));
}

}  // namespace
