/*
 * Sets the scene's sky from the list of backgrounds; both overloads check the index through Has
 * before using it.
 */
#include "core/VisualSettings.h"

#include "platform/Log.h"

void VisualSettings::SetSkybox() {
  if (!Has(backID)) return;
  RenderSettings::SetSkybox(backs[static_cast<size_t>(backID)]);
}

void VisualSettings::SetSkybox(int id) {
  if (!Has(id)) return;
  backID = id;
  SetSkybox();
}

bool VisualSettings::Has(int id) const {
  // With an empty list even the default index 0 is refused, so nothing is read from backs.
  if (id >= 0 && static_cast<size_t>(id) < backs.size()) return true;
  Log::Warning("No sky background {0} (this scene has {1}): the sky stays as it is", id, backs.size());
  return false;
}
