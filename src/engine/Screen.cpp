#include "platform/Screen.h"

namespace Screen {
namespace {
// A portrait phone picture until the app says otherwise.
int w = 540, h = 960;
}  // namespace
int width() { return w; }
int height() { return h; }
void SetSize(int width_, int height_) {
  if (width_ > 0 && height_ > 0) { w = width_; h = height_; }
}
}  // namespace Screen
