/*
 * Gives each attached AudioSource a channel index and carries out its play, pause and stop
 * requests on an OpenAL source, or on a logical clock when no device is open. EndFrame drives
 * time: a loopback device renders the elapsed frames into mix_ and the WAV file, a silent mixer
 * advances its channel positions, and speakers need neither. Clip data is uploaded on first play
 * and shared by later plays through buffers_. Channel state and position count only without a
 * device; otherwise StateOf and Offset ask OpenAL.
 */
#include "engine/AudioMixer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>

#include "platform/AudioSource.h"
#include "platform/Log.h"

namespace engine {

namespace {

// An unheard mix runs at a whole fraction of the clips' rate: OpenAL gets every step-th sample, at the mixing
// rate itself, so a voice copies its samples instead of resampling them and ends on the same mixed sample
// (the clip's last one rounded up to a whole step) as the full clip would. 1 keeps the clip as it is.
int Decimation(int clipRate, int mixRate) {
  // A 44100 Hz clip in an 8820 Hz mix gives 5. A 48000 Hz clip does not divide evenly and gives 1,
  // leaving the resampling to OpenAL.
  if (mixRate >= clipRate || mixRate <= 0 || clipRate % mixRate != 0) return 1;
  return clipRate / mixRate;
}

AudioDevice::Kind DeviceKind(AudioSettings::Output output) {
  return output == AudioSettings::Output::Speakers ? AudioDevice::Kind::Speakers : AudioDevice::Kind::Loopback;
}

}  // namespace

AudioMixer::AudioMixer(AudioSettings settings) : settings_(std::move(settings)) {
  const int loopbackRate = settings_.wavPath.empty() ? AudioDevice::kUnheardRate : AudioDevice::kRecordingRate;
  if (settings_.output != AudioSettings::Output::None)
    device_ = AudioDevice::Open(DeviceKind(settings_.output), loopbackRate);
  if (!settings_.wavPath.empty()) {
    if (loopback()) {
      wav_.Open(settings_.wavPath, device_->sampleRate(), AudioDevice::kLoopbackChannels);
    } else {
      Log::Warning("Audio: '{0}' is not written: only the headless loopback mix can be recorded",
                   settings_.wavPath);
    }
  }
  // Enough for a quarter-second frame; a longer hitch grows the buffer once.
  if (loopback()) mix_.resize(static_cast<size_t>(device_->sampleRate() / 4 * AudioDevice::kLoopbackChannels));
}

AudioMixer::~AudioMixer() {
  for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
    if (AudioSource* owner = channels_[i].owner) {
      // Cuts the link from the owner's side too, since a source may outlive the mixer and would
      // otherwise keep a dangling pointer.
      owner->mixer_ = nullptr;
      owner->channel_ = -1;
      Detach(i);
    }
  }
  // Comes after the sources are deleted because OpenAL refuses to delete a buffer still attached
  // to one. device_ is a member, so its context still exists here.
  for (const ClipBuffer& b : buffers_) alDeleteBuffers(1, &b.buffer);
  wav_.Close();
}

void AudioMixer::EndFrame(float /*dt*/, float unscaledDt) {
  if (unscaledDt <= 0) return;
  if (loopback()) Mix(unscaledDt);
  else if (silent()) AdvanceClocks(unscaledDt);
}

void AudioMixer::Shutdown() { wav_.Close(); }

void AudioMixer::Mix(float seconds) {
  // The fraction of a frame is carried over so that rounding does not drift from game time. Steps
  // of 0.0167 s at 44100 Hz are 736.47 frames each, and are mixed as 736, 736 and then 737.
  pendingFrames_ += static_cast<double>(seconds) * device_->sampleRate();
  const auto frames = static_cast<size_t>(pendingFrames_);
  pendingFrames_ -= static_cast<double>(frames);
  mixSamples_ = frames * AudioDevice::kLoopbackChannels;
  if (mixSamples_ > mix_.size()) mix_.resize(mixSamples_);
  device_->Render(mix_.data(), static_cast<int>(frames));
  framesMixed_ += frames;
  wav_.Write(lastMix());
}

void AudioMixer::AdvanceClocks(float seconds) {
  for (Channel& c : channels_) {
    if (!c.owner || c.state != State::Playing) continue;
    // A missing clip counts as length 0, so its channel stops on this step.
    const float length = c.owner->clip_ ? c.owner->clip_->length() : 0.f;
    c.position += static_cast<double>(seconds) * c.owner->pitch_;
    if (c.position < length) continue;
    if (c.owner->loop_ && length > 0) {
      // Looping keeps the overshoot: position 2.2 in a 2 s clip becomes 0.2.
      c.position = std::fmod(c.position, static_cast<double>(length));
    } else {
      c.state = State::Stopped;
      c.position = 0;
    }
  }
}

// Reuses the first free slot before growing. Callers hold an index, not a pointer, because growing
// channels_ can move its elements.
int AudioMixer::Attach(AudioSource& owner) {
  int index = 0;
  while (index < static_cast<int>(channels_.size()) && channels_[index].owner) ++index;
  if (index == static_cast<int>(channels_.size())) channels_.emplace_back();
  Channel& c = channels_[index];
  c = Channel{};
  c.owner = &owner;
  if (device_) {
    // Clears any earlier error so that the check below reflects only alGenSources.
    alGetError();
    alGenSources(1, &c.source);
    if (alGetError() != AL_NO_ERROR) {
      Log::Warning("Audio: out of OpenAL sources; the sound on '{0}' stays silent", owner.gameObject().name());
      // The channel stays attached without a source: Play returns early and StateOf reports
      // Stopped.
      c.source = 0;
    } else {
      // Game sounds are not placed in the world: every channel plays straight to both speakers.
      alSourcei(c.source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(c.source, AL_POSITION, 0.f, 0.f, 0.f);
    }
  }
  Configure(index);
  return index;
}

void AudioMixer::Detach(int channel) {
  Channel& c = channels_[channel];
  if (c.source) {
    alSourceStop(c.source);
    alSourcei(c.source, AL_BUFFER, 0);
    alDeleteSources(1, &c.source);
  }
  // Clearing the owner is what frees the slot for Attach; the vector itself does not shrink, so
  // other indices stay valid.
  c = Channel{};
}

void AudioMixer::Configure(int channel) {
  const Channel& c = channels_[channel];
  if (!c.source) return;
  alSourcef(c.source, AL_GAIN, c.owner->volume_);
  alSourcef(c.source, AL_PITCH, c.owner->pitch_);
  alSourcei(c.source, AL_LOOPING, c.owner->loop_ ? AL_TRUE : AL_FALSE);
}

// Stops first because OpenAL rejects a buffer change on a playing or paused source. The zeroed
// buffer makes the next Play look up the new clip.
void AudioMixer::ClipChanged(int channel) {
  Stop(channel);
  Channel& c = channels_[channel];
  if (c.source) alSourcei(c.source, AL_BUFFER, 0);
  c.buffer = 0;
}

void AudioMixer::Play(int channel) {
  Channel& c = channels_[channel];
  const AudioClip* clip = c.owner->clip_.get();
  if (!clip || clip->sampleCount() == 0) {
    Log::Warning("Audio: the sound on '{0}' has no clip to play", c.owner->gameObject().name());
    return;
  }
  if (!device_) {
    // Mirrors OpenAL: a paused channel resumes where it was, while a playing or stopped one starts
    // from 0.
    if (c.state != State::Paused) c.position = 0;
    c.state = State::Playing;
    return;
  }
  if (!c.source) return;
  if (!c.buffer) {
    c.buffer = BufferFor(*clip);
    alSourcei(c.source, AL_BUFFER, static_cast<ALint>(c.buffer));
  }
  // OpenAL's own rule is the game's: stopped and playing sources start over, a paused one resumes.
  alSourcePlay(c.source);
}

void AudioMixer::Pause(int channel) {
  Channel& c = channels_[channel];
  if (c.source) alSourcePause(c.source);
  else if (!device_ && c.state == State::Playing) c.state = State::Paused;
}

void AudioMixer::UnPause(int channel) {
  // Only a paused channel reacts; calling Play directly would restart one that is stopped or
  // playing.
  if (StateOf(channel) == State::Paused) Play(channel);
}

void AudioMixer::Stop(int channel) {
  Channel& c = channels_[channel];
  if (c.source) alSourceStop(c.source);
  c.state = State::Stopped;
  c.position = 0;
}

// With a device OpenAL is asked each time, because a source reaches its end without telling the
// mixer. A source not yet played also counts as Stopped.
AudioMixer::State AudioMixer::StateOf(int channel) const {
  const Channel& c = channels_[channel];
  if (!device_) return c.state;
  if (!c.source) return State::Stopped;
  ALint state = AL_STOPPED;
  alGetSourcei(c.source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return State::Playing;
  if (state == AL_PAUSED) return State::Paused;
  return State::Stopped;
}

float AudioMixer::Offset(int channel) const {
  const Channel& c = channels_[channel];
  if (!device_) return static_cast<float>(c.position);
  if (!c.source || StateOf(channel) == State::Stopped) return 0.f;
  ALfloat seconds = 0;
  alGetSourcef(c.source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

// Looks buffers up by serial, not by address, since a new clip may reuse a freed clip's memory.
// Buffers live until the mixer is destroyed.
unsigned AudioMixer::BufferFor(const AudioClip& clip) {
  for (const ClipBuffer& b : buffers_)
    if (b.serial == clip.serial()) return b.buffer;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const std::vector<int16_t>& samples = clip.samples();
  // What speakers play or a file records is the whole clip; OpenAL resamples it itself.
  const bool unheard = loopback() && settings_.wavPath.empty();
  const int step = unheard ? Decimation(clip.frequency(), device_->sampleRate()) : 1;
  if (step == 1) {
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip.frequency());
  } else {
    // Rounds up so that the tail is kept: 11 samples at step 5 give 3, taken from positions 0, 5
    // and 10.
    std::vector<int16_t> kept((samples.size() + static_cast<size_t>(step) - 1) / static_cast<size_t>(step));
    for (size_t i = 0; i < kept.size(); ++i) kept[i] = samples[i * static_cast<size_t>(step)];
    alBufferData(buffer, AL_FORMAT_MONO16, kept.data(), static_cast<ALsizei>(kept.size() * sizeof(int16_t)),
                 clip.frequency() / step);
  }
  buffers_.push_back({clip.serial(), buffer});
  return buffer;
}

// Returns the World's existing mixer if there is one, so settings apply only when the mixer is
// added before the first call here.
AudioMixer& AudioOf(World& world) {
  if (auto* mixer = world.GetSystem<AudioMixer>()) return *mixer;
  return world.AddSystem<AudioMixer>();
}

}  // namespace engine
