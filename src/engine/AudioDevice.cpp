#include "engine/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#include <AL/efx.h>
#endif

#include "platform/Log.h"

namespace engine {

namespace {

ALCcontext* MakeContext(ALCdevice* device, const ALCint* attributes) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context && alcMakeContextCurrent(context)) return context;
  if (context) alcDestroyContext(context);
  return nullptr;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Kind kind) {
  if (kind == Kind::Speakers) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
      Log::Warning("Audio: no sound device could be opened; the game runs silent");
      return nullptr;
    }
    ALCcontext* context = MakeContext(device, nullptr);
    if (!context) {
      alcCloseDevice(device);
      Log::Warning("Audio: the sound device refused a context; the game runs silent");
      return nullptr;
    }
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<AudioDevice>(new AudioDevice(kind, device, context, rate, nullptr));
  }

#ifdef __EMSCRIPTEN__
  // The browser's OpenAL plays through Web Audio only; nothing there mixes on request.
  Log::Warning("Audio: the browser has no loopback device; the game runs silent");
  return nullptr;
#else
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    Log::Warning("Audio: OpenAL has no loopback device (ALC_SOFT_loopback); the game runs silent");
    return nullptr;
  }
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoopback && render ? openLoopback(nullptr) : nullptr;
  if (!device) {
    Log::Warning("Audio: the OpenAL loopback device could not be opened; the game runs silent");
    return nullptr;
  }
  const ALCint attributes[] = {ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                               ALC_FREQUENCY, kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
  ALCcontext* context = MakeContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    Log::Warning("Audio: the loopback device refused 44100 Hz stereo 16-bit; the game runs silent");
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(kind, device, context, kLoopbackRate,
                                                      render));
#endif
}

AudioDevice::AudioDevice(Kind kind, ALCdevice* device, ALCcontext* context, int rate, RenderFn render)
    : kind_(kind), device_(device), context_(context), rate_(rate), render_(render) {}

AudioDevice::~AudioDevice() {
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AudioDevice::Render(int16_t* out, int frames) {
  if (render_ && frames > 0) render_(device_, out, frames);
}

}  // namespace engine
