#pragma once
// The selectable sky backgrounds and the one in use.

#include <memory>
#include <vector>

#include "platform/Material.h"

struct VisualSettings {
  std::vector<std::shared_ptr<Material>> backs;
  int backID = 0;

  // Makes backs[backID] the scene's sky. An index this scene has no sky for (a save from a build with more
  // skies) keeps the current sky, with a warning.
  void SetSkybox();
  // backID := id, then SetSkybox(); an id outside backs changes neither.
  void SetSkybox(int id);

 private:
  bool Has(int id) const;
};
