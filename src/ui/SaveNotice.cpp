/*
 * Polls for failing saves and times the notice from one timestamp, where a negative shownAt_ means
 * it is down.
 */
#include "ui/SaveNotice.h"

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"

void SaveNotice::Start() {
  if (notice) notice->SetActive(false);
}

void SaveNotice::Update() {
  if (shownAt_ >= 0) {
    if (Time::unscaledTime() - shownAt_ < showSeconds) return;
    shownAt_ = -1;
    if (notice) notice->SetActive(false);
    return;
  }
  if (told || !PlayerPrefs::SaveFailing()) return;
  // Static, so another instance created later in the run stays quiet too.
  told = true;
  Log::Warning(kText);
  shownAt_ = Time::unscaledTime();
  if (notice) notice->SetActive(true);
}
