/*
 * Opens an OpenAL device with a current context, for speakers or for loopback, and converts
 * loopback output to 16-bit. Open releases whatever it had acquired when a later step fails and
 * returns null, so an existing AudioDevice has both a device and a context. Only loopback devices
 * carry a render_ function, and Render does nothing without one.
 */
#include "engine/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#include <AL/efx.h>
#endif

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/Log.h"

namespace engine {

namespace {

// Returns a context that is already current, or null with no context left behind; closing the
// device stays with the caller.
ALCcontext* MakeContext(ALCdevice* device, const ALCint* attributes) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context && alcMakeContextCurrent(context)) return context;
  if (context) alcDestroyContext(context);
  return nullptr;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Kind kind, [[maybe_unused]] int loopbackRate) {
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
    // The speakers' rate is chosen by OpenAL, so it is read back rather than requested.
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
  // Extension functions are looked up at run time; if either is missing, the device is not opened
  // at all.
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoopback && render ? openLoopback(nullptr) : nullptr;
  if (!device) {
    Log::Warning("Audio: the OpenAL loopback device could not be opened; the game runs silent");
    return nullptr;
  }
  // Key and value pairs closed by a single 0: the first of the two final zeros is the value of
  // ALC_MAX_AUXILIARY_SENDS. HRTF and the output limiter are off so that neither alters the mix.
  const ALCint attributes[] = {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                               ALC_FREQUENCY, loopbackRate, ALC_HRTF_SOFT, ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
  ALCcontext* context = MakeContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    Log::Warning("Audio: the loopback device refused {0} Hz stereo float; the game runs silent", loopbackRate);
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(kind, device, context, loopbackRate, render));
#endif
}

AudioDevice::AudioDevice(Kind kind, ALCdevice* device, ALCcontext* context, int rate, RenderFn render)
    : kind_(kind), device_(device), context_(context), rate_(rate), render_(render) {
  // At 44100 Hz this is 11025 frames, or 22050 floats. Dividing before multiplying by the channel
  // count keeps whole stereo frames.
  if (render_) scratch_.resize(static_cast<size_t>(rate_ / 4 * kLoopbackChannels));
}

AudioDevice::~AudioDevice() {
  // OpenAL requires this order: a context must not be current when destroyed, and a device closes
  // only once its contexts are gone.
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// `out` needs room for frames * kLoopbackChannels values; the method cannot check this.
void AudioDevice::Render(int16_t* out, int frames) {
  if (!render_ || frames <= 0) return;
  const auto samples = static_cast<size_t>(frames) * kLoopbackChannels;
  if (samples > scratch_.size()) scratch_.resize(samples);
  render_(device_, scratch_.data(), frames);
  const float* in = scratch_.data();
  size_t i = 0;
#ifdef __SSE2__
  // Rounded to nearest and saturated, eight samples at a time.
  const __m128 scale = _mm_set1_ps(32768.0f), low = _mm_set1_ps(-32768.0f), high = _mm_set1_ps(32767.0f);
  auto toInts = [&](const float* p) {
    // The clamp comes before the conversion because an out-of-range float would turn into the most
    // negative integer: 1.0 scales to 32768 and is held at 32767.
    return _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_loadu_ps(p), scale), low), high));
  };
  for (; i + 8 <= samples; i += 8)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(toInts(in + i), toInts(in + i + 4)));
#endif
  // Finishes the up to seven samples left by the SSE2 loop, or converts the whole buffer without
  // SSE2. lrint follows the current rounding mode, so by default both paths round alike.
  for (; i < samples; ++i)
    out[i] = static_cast<int16_t>(std::lrint(std::clamp(in[i] * 32768.0f, -32768.0f, 32767.0f)));
}

}  // namespace engine
