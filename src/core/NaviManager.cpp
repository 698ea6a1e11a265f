/*
 * Passes scene changes asked for by buttons on to Loader and keeps no state itself.
 */
#include "core/NaviManager.h"

#include "core/stuff/Loader.h"

using Quorvane::Stuff::Loader;

void NaviManager::ToMainMenu() { Loader::Load("MainMenu"); }
void NaviManager::Reload() { Loader::Reload(); }
void NaviManager::ToScene(std::string_view name) { Loader::Load(name); }
