#pragma once
// Scene changes for buttons.

#include <string_view>

#include "core/StaticInstance.h"

class NaviManager : public StaticInstance<NaviManager> {
 public:
  void ToMainMenu();
  void Reload();
  void ToScene(std::string_view name);
  // Kept for the buttons that name it; does nothing.
  void ToGameScene() {}
};
