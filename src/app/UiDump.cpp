/*
 * Turns the interface on screen into JSON text. Each UiDumpJson call runs a new Dumper, which
 * sorts a copy of the active canvases, walks their objects depth first with a parent before its
 * children, and appends an entry for each one that has a RectTransform and a kind. Labels also get
 * their drawn size measured. WriteUiDump sends the same text to a file.
 */
#include "app/UiDump.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "frontend/TextMeasure.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace app {
namespace {

// What a player would call the widget: the control it operates, else what it shows.
const char* KindOf(const GameObject& obj) {
  // The order decides the kind: an object with both a Button and an Image is a "button". Controls
  // are matched by the component alone, while a label or image must also be enabled and not fully
  // transparent.
  if (obj.GetComponent<Button>()) return "button";
  if (obj.GetComponent<Toggle>()) return "toggle";
  if (obj.GetComponent<Slider>()) return "slider";
  if (obj.GetComponent<Dropdown>()) return "dropdown";
  if (obj.GetComponent<Scrollbar>()) return "scrollbar";
  if (obj.GetComponent<Joystick>()) return "joystick";
  if (auto* label = obj.GetComponent<Label>(); label && label->isActiveAndEnabled() && !label->text.empty() &&
                                               label->color.a > 0)
    return "label";
  if (auto* image = obj.GetComponent<Image>(); image && image->isActiveAndEnabled() && image->color.a > 0)
    return "image";
  // Null gives the object no entry, but Walk still goes on to its children.
  return nullptr;
}

class Dumper {
 public:
  nlohmann::ordered_json Run() {
    std::vector<Canvas*> canvases(Canvas::Active().begin(), Canvas::Active().end());
    // The sort is stable, so canvases with equal sortOrder keep their order in Canvas::Active().
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (const Canvas* c : canvases) Walk(c->gameObject(), c->gameObject().name(), c->scaleFactor());
    // Moves the result out, so a Dumper is good for one run.
    return std::move(out_);
  }

 private:
  void Walk(const GameObject& obj, const std::string& path, float scale) {
    // Returning here drops the whole subtree, not just this object.
    if (!obj.activeInHierarchy() || obj.isBeingDestroyed()) return;
    const auto* rt = obj.GetComponent<RectTransform>();
    if (const char* kind = rt ? KindOf(obj) : nullptr) {
      const Rect r = rt->WorldRect();
      const float screenHeight = static_cast<float>(Screen::height());
      // The world rect counts y upwards from its lower edge, so the top is flipped: on a
      // 1080-pixel screen at scale 2, y 100 and height 50 give 1080 - 150 * 2 = 780.
      nlohmann::ordered_json w = {{"path", path},
                          {"kind", kind},
                          {"rect", {r.x * scale, screenHeight - (r.y + r.height) * scale, r.width * scale,
                                    r.height * scale}}};
      if (std::string_view(kind) == "label") AddText(w, *obj.GetComponent<Label>(), *rt, scale);
      if (const auto* toggle = obj.GetComponent<Toggle>()) w["on"] = toggle->isOn();
      if (const auto* slider = obj.GetComponent<Slider>()) w["value"] = slider->value();
      out_.push_back(std::move(w));
    }
    for (const Transform* child : obj.transform().children())
      Walk(child->gameObject(), path + "/" + child->gameObject().name(), scale);
  }

  // Sized as the renderer draws it: the font at the label's on-screen scale and the player's text size,
  // wrapped at its box's width.
  void AddText(nlohmann::ordered_json& w, const Label& label, const RectTransform& rt, float scale) {
    const RectTransform::Frame f = rt.ComputeFrame();
    // The label's own stretch multiplies the canvas scale: scale 2 and an x axis of length 1.5
    // give 3, so font size 20 becomes 60 pixels, or 72 with a textScale of 1.2.
    const float s = scale * f.axisX.Magnitude();
    const Vec2 box{f.rect.width * s, f.rect.height * scale * f.axisY.Magnitude()};
    const int pixelSize = measure_.FitPixelSize(label.text, box, static_cast<int>(std::lround(label.fontSize * s)),
                                                static_cast<int>(std::lround(label.fontSize * s * Canvas::textScale)),
                                                label.bold);
    const Vec2 size = measure_.Measure(label.text, box.x, pixelSize, label.bold);
    w["text"] = label.text;
    w["textSize"] = {size.x, size.y};
    w["fontSize"] = pixelSize;
  }

  frontend::TextMeasure measure_;
  nlohmann::ordered_json out_ = nlohmann::ordered_json::array();
};

}  // namespace

// One widget a line: easy to read, to grep and to diff.
std::string UiDumpJson() {
  const nlohmann::ordered_json widgets = Dumper().Run();
  std::string text = "[";
  // The separator goes before each entry, which leaves no trailing comma; with no widgets the
  // result is still a valid empty array.
  for (size_t i = 0; i < widgets.size(); ++i) text += (i ? ",\n " : "\n ") + widgets[i].dump();
  return text + "\n]";
}

bool WriteUiDump(const std::string& path) {
  std::ofstream file(path);
  file << UiDumpJson() << '\n';
  // A file that did not open leaves the stream failed and the write without effect, so this one
  // test covers both.
  if (!file) {
    Log::Warning("Cannot write the interface dump {0}", path);
    return false;
  }
  Log::Info("Interface dump written to {0}", path);
  return true;
}

}  // namespace app
