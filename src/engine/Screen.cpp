#include "platform/Screen.h"

namespace Screen {
namespace {
// A portrait phone picture until the app says otherwise.
int w = 540, h = 960;
Insets safe;
}  // namespace
int width() { return w; }
int height() { return h; }
void SetSize(int width_, int height_) {
  if (width_ > 0 && height_ > 0) { w = width_; h = height_; }
}
Insets safeInsets() { return safe; }
bool SetSafeInsets(Insets in) {
  in = {in.left > 0 ? in.left : 0, in.top > 0 ? in.top : 0, in.right > 0 ? in.right : 0, in.bottom > 0 ? in.bottom : 0};
  if (in.left + in.right >= static_cast<float>(w) || in.top + in.bottom >= static_cast<float>(h)) return false;
  safe = in;
  return true;
}
}  // namespace Screen
