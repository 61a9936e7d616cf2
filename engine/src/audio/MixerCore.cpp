#include "MixerCore.h"

namespace engine::audio::detail {

MixerCore::MixerCore()
    : shared_(std::make_unique<SharedState>()), renderer_(std::make_unique<Renderer>(*shared_)) {
  for (auto& gain : shared_->groupGains) gain.store(1.0f, std::memory_order_relaxed);
}

MixerCore::~MixerCore() {
  // The device goes first, so no callback can touch the state freed after it.
  CloseDevice();
}

int MixerCore::Allocate() {
  for (int i = 0; i < Mixer::kMaxVoices; ++i) {
    VoiceMirror& v = voices_[i];
    if (v.used) continue;
    const uint32_t generation = v.generation + 1;
    v = VoiceMirror{};
    v.used = true;
    v.generation = generation;
    Command c;
    c.type = CommandType::CreateVoice;
    c.voice = i;
    const uint64_t seq = Push(c);
    v.positionSeq = seq;
    v.activeSeq = seq;
    return i;
  }
  return -1;
}

void MixerCore::Free(int index) {
  VoiceMirror& v = voices_[index];
  const bool hadFilter = v.filter != nullptr;
  const uint32_t generation = v.generation;
  v = VoiceMirror{};
  v.generation = generation;
  Command c;
  c.type = CommandType::DestroyVoice;
  c.voice = index;
  Push(c);
  // The owner may destroy the filter as soon as the voice is gone.
  if (hadFilter) Flush();
}

bool MixerCore::Valid(int index, uint32_t generation) const {
  return index >= 0 && index < Mixer::kMaxVoices && voices_[index].used &&
         voices_[index].generation == generation;
}

uint64_t MixerCore::Push(Command command) {
  DrainReturns();
  command.seq = ++nextSeq_;
  while (!shared_->commands.TryPush(command)) Flush();
  return command.seq;
}

uint64_t MixerCore::Retain(const AudioClipPtr& clip) {
  if (!clip) return 0;
  const uint64_t token = ++nextToken_;
  retained_.emplace(token, clip);
  return token;
}

double MixerCore::PublishedPosition(int index) const {
  return shared_->voices[index].position.load(std::memory_order_relaxed);
}

bool MixerCore::PublishedActive(int index) const {
  return shared_->voices[index].active.load(std::memory_order_relaxed);
}

void MixerCore::Flush() {
  // With the device locked its callback is not running, so the main thread may act as
  // the queue's consumer for a moment; the lock orders its work with the callback's.
  device_.Lock();
  renderer_->ApplyPendingCommands();
  device_.Unlock();
  DrainReturns();
}

void MixerCore::Render(float* out, int frames) {
  renderer_->Render(out, frames, true);
  DrainReturns();
}

bool MixerCore::OpenDevice() {
  return device_.Open(&MixerCore::DeviceCallback, renderer_.get());
}

void MixerCore::CloseDevice() {
  device_.Close();
}

void MixerCore::DeviceCallback(void* user, float* out, int frames) {
  static_cast<Renderer*>(user)->Render(out, frames, false);
}

void MixerCore::DrainReturns() {
  uint64_t token = 0;
  while (shared_->returns.TryPop(token)) retained_.erase(token);
}

}  // namespace engine::audio::detail
