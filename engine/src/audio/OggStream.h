#pragma once
// A long Ogg Vorbis file decoded ahead of the mixer on a thread of its own, into a bounded
// ring of frames, so a soundtrack is neither decoded whole on the main thread nor held
// whole in memory. The first frames stay decoded for good, so a loop's seam and a play
// from the start never wait for the decoder.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::audio::detail {

class OggStream {
 public:
  // Streams only what is worth it: null (no error, bytes untouched) for a stream shorter
  // than minSeconds or one whose length its last page does not declare. Null with a
  // reason in error when the headers or the first frames do not read. Takes the bytes
  // when it streams.
  static std::unique_ptr<OggStream> Open(std::vector<uint8_t>& bytes, double minSeconds, std::string& error);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // As the last page declares it; frames past where the stream really ends read as silence.
  int64_t frames() const { return frames_; }

  // Copies frames [first, first + count) interleaved into out; every one must be below
  // frames(). Frames the decoder has not reached yet are waited for when wait is set (the
  // same samples every run), otherwise it returns false at once and asks the decoder to
  // get there. Any thread may read, one at a time: the stream keeps one reading position.
  bool Read(int64_t first, int count, float* out, bool wait);

  // The most a Read may ask for.
  static constexpr int kMaxRead = 1 << 14;

 private:
  OggStream() = default;
  void Run();

  std::vector<uint8_t> bytes_;
  int channels_ = 0;
  int frequency_ = 0;
  int64_t frames_ = 0;

  std::vector<float> head_;  // frames [0, headFrames_), decoded at open
  int64_t headFrames_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;   // the decoder: the reader moved or it is time to stop
  std::condition_variable ready_;  // a waiting reader: more frames are in
  std::vector<float> ring_;        // frame f at (f % ringFrames_) * channels_
  int64_t ringFrames_ = 0;
  int64_t lo_ = 0, hi_ = 0;  // the ring holds frames [lo_, hi_)
  int64_t want_ = 0;         // where the reader reads next
  int64_t end_ = INT64_MAX;  // where decoding stopped (the stream's end or damage)
  uint64_t moved_ = 0;       // counts repositionings, so a chunk decoded before one is dropped
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace engine::audio::detail
