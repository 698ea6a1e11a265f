/*
 * Forwards preference calls to the store that engine::CurrentPrefs() returns at that moment, so no
 * values are kept here and a newly installed store takes effect on the next call. The save group
 * differs: it holds on to one store from construction to destruction.
 */
#include "platform/PlayerPrefs.h"

#include "engine/PrefsStore.h"

int PlayerPrefs::GetInt(std::string_view key) { return engine::CurrentPrefs().GetInt(key); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return engine::CurrentPrefs().GetInt(key, defaultValue);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue, int min, int max) {
  return engine::CurrentPrefs().GetInt(key, defaultValue, min, max);
}
void PlayerPrefs::ReportUnusable(std::string_view key, std::string_view held, std::string_view wanted) {
  engine::CurrentPrefs().WarnUnusable(key, held, wanted);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { engine::CurrentPrefs().SetInt(key, value); }
std::string PlayerPrefs::GetString(std::string_view key) { return engine::CurrentPrefs().GetString(key); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return engine::CurrentPrefs().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  engine::CurrentPrefs().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) { return engine::CurrentPrefs().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { engine::CurrentPrefs().DeleteKey(key); }
void PlayerPrefs::Save() { engine::CurrentPrefs().Flush(); }
void PlayerPrefs::Pump() { engine::CurrentPrefs().Pump(); }
bool PlayerPrefs::SaveFailing() { return engine::CurrentPrefs().Failing(); }

// Keeping the pointer makes the release reach the store that was held, even if another is
// installed meanwhile. That store must outlive the group.
PlayerPrefs::SaveGroup::SaveGroup() : store_(&engine::CurrentPrefs()) { store_->Hold(); }
// Ending the group commits only if a save was asked for inside it; otherwise its writes wait for
// the pump.
PlayerPrefs::SaveGroup::~SaveGroup() { store_->Release(); }
void PlayerPrefs::SaveGroup::Drop() { store_->Drop(); }
