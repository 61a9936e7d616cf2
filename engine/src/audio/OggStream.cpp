#include "OggStream.h"

#include <algorithm>
#include <cstring>

#include "OggReader.h"

namespace engine::audio::detail {

namespace {
constexpr int kChunkFrames = 4096;
// About 1.5 s kept from the start and 3 s of ring at 44.1 kHz: far more than the mixer
// reads between two calls, and little beside a decoded soundtrack (tens of MB).
constexpr int64_t kHeadFrames = 1 << 16;
constexpr int64_t kRingFrames = 1 << 17;
static_assert(OggStream::kMaxRead * 2 <= kRingFrames);
}  // namespace

std::unique_ptr<OggStream> OggStream::Open(std::vector<uint8_t>& bytes, double minSeconds,
                                           std::string& error) {
  const int64_t declared = OggReader::DeclaredFrames(bytes.data(), bytes.size());
  if (declared <= 0) return nullptr;
  {
    OggDecoder probe;
    if (!probe.Open(bytes.data(), bytes.size(), error)) return nullptr;
    if (static_cast<double>(declared) < minSeconds * static_cast<double>(probe.rate())) return nullptr;
  }
  std::unique_ptr<OggStream> s(new OggStream());
  s->bytes_ = std::move(bytes);
  OggDecoder decoder;
  if (!decoder.Open(s->bytes_.data(), s->bytes_.size(), error)) return nullptr;
  s->channels_ = decoder.channels();
  s->frequency_ = static_cast<int>(decoder.rate());
  s->frames_ = declared;
  // The head is decoded here: a stream damaged at its very start is refused like a clip.
  s->headFrames_ = std::min(declared, kHeadFrames);
  s->head_.resize(static_cast<size_t>(s->headFrames_) * s->channels_);
  int64_t got = 0;
  while (got < s->headFrames_) {
    const int ask = static_cast<int>(std::min<int64_t>(kChunkFrames, s->headFrames_ - got));
    const long n = decoder.Next(s->head_.data() + got * s->channels_, ask, error);
    if (n < 0) return nullptr;
    if (n == 0) break;
    got += n;
  }
  if (got == 0) {
    error = "no audio in the stream";
    return nullptr;
  }
  if (got < s->headFrames_) {
    // Shorter than its last page says: what is missing reads as silence.
    std::fill(s->head_.begin() + got * s->channels_, s->head_.end(), 0.0f);
    s->end_ = got;
  }
  s->ringFrames_ = kRingFrames;
  s->ring_.assign(static_cast<size_t>(kRingFrames) * s->channels_, 0.0f);
  s->lo_ = s->hi_ = s->want_ = s->headFrames_;
  s->thread_ = std::thread([raw = s.get()] { raw->Run(); });
  return s;
}

OggStream::~OggStream() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool OggStream::Read(int64_t first, int count, float* out, bool wait) {
  if (count <= 0) return true;
  if (first < 0 || count > kMaxRead || first + count > frames_) return false;
  const size_t ch = static_cast<size_t>(channels_);
  // The head never changes after open: no lock needed for it.
  const int64_t fromHead = std::clamp<int64_t>(headFrames_ - first, 0, count);
  if (fromHead > 0)
    std::memcpy(out, head_.data() + first * ch, static_cast<size_t>(fromHead) * ch * sizeof(float));
  std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
  // The audio thread never waits for the lock: the decoder only holds it to copy a chunk.
  if (wait) {
    lock.lock();
  } else if (!lock.try_lock()) {
    return fromHead == count;
  }
  if (fromHead == count) {
    // Playing the head (after a loop or a restart): the decoder gets ready for what follows.
    if (want_ != headFrames_) {
      want_ = headFrames_;
      wake_.notify_one();
    }
    return true;
  }
  first += fromHead;
  count -= static_cast<int>(fromHead);
  out += fromHead * ch;
  if (want_ != first) {
    want_ = first;
    wake_.notify_one();
  }
  const int64_t last = first + count;
  auto inRing = [&] { return first >= lo_ && std::min(last, end_) <= hi_; };
  if (!inRing()) {
    if (!wait) return false;
    ready_.wait(lock, [&] { return inRing() || stop_; });
    if (stop_) return false;
  }
  const int64_t real = std::clamp<int64_t>(std::min(last, end_) - first, 0, count);
  for (int64_t f = 0; f < real; ++f) {
    const float* from = ring_.data() + static_cast<size_t>((first + f) % ringFrames_) * ch;
    std::memcpy(out + f * ch, from, ch * sizeof(float));
  }
  std::fill(out + real * ch, out + static_cast<size_t>(count) * ch, 0.0f);
  return true;
}

void OggStream::Run() {
  std::vector<float> chunk(static_cast<size_t>(kChunkFrames) * channels_);
  std::unique_ptr<OggDecoder> decoder;
  int64_t at = 0;  // the next frame the decoder gives
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (stop_) return;
    // A reader outside what the ring holds (a seek, a loop, a restart) moves the window.
    if (want_ < lo_ || want_ > hi_) {
      lo_ = hi_ = std::max(want_, headFrames_);
      ++moved_;
    }
    const bool full = hi_ >= want_ + ringFrames_ - kMaxRead;
    if (full || hi_ >= std::min(end_, frames_)) {
      wake_.wait(lock);
      continue;
    }
    const int64_t target = hi_;
    const uint64_t moved = moved_;
    lock.unlock();
    // Only forward: a window behind the decoder starts it again from the top (same
    // samples as one pass, and no seeking through a file that may be damaged).
    std::string error;
    bool failed = false;
    if (!decoder || at > target) {
      decoder = std::make_unique<OggDecoder>();
      at = 0;
      if (!decoder->Open(bytes_.data(), bytes_.size(), error)) failed = true;
    }
    long n = 0;
    while (!failed && at <= target) {
      const int ask = static_cast<int>(std::min<int64_t>(kChunkFrames, frames_ - at));
      n = ask > 0 ? decoder->Next(chunk.data(), ask, error) : 0;
      if (n <= 0) break;
      if (at + n > target) break;  // this chunk reaches the window
      at += n;
    }
    lock.lock();
    if (failed || n <= 0) {
      // The stream ends (or breaks) before its declared length: the rest is silence.
      if (moved == moved_) end_ = std::max(target, headFrames_);
      ready_.notify_all();
      decoder.reset();
      continue;
    }
    const int64_t chunkStart = at;
    at += n;
    if (moved != moved_) continue;  // the reader moved while this was decoded
    const size_t ch = static_cast<size_t>(channels_);
    for (int64_t f = target; f < at; ++f)
      std::memcpy(ring_.data() + static_cast<size_t>(f % ringFrames_) * ch,
                  chunk.data() + static_cast<size_t>(f - chunkStart) * ch, ch * sizeof(float));
    hi_ = at;
    lo_ = std::max(lo_, hi_ - ringFrames_);
    ready_.notify_all();
  }
}

}  // namespace engine::audio::detail
