#pragma once
// The Daily Run's screen over the menu: the date and how hard its track is, the best time and stars of the day,
// the streak of days in a row with a finished run, the text to share, and PLAY, which says the track is being
// prepared until its proof is in. Attempts are unlimited; the first finish of a date pays DailyRecord's coins.

#include <array>

#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "profile/DailyOffer.h"
#include "ui/ScreenUI.h"

class DailyRunPanel : public ScreenUI {
 public:
  Ref<Label> date;
  Ref<Label> best;
  Ref<Label> streak;
  Ref<Label> share;
  Ref<Button> play;
  Ref<Label> playText;
  std::array<Ref<Image>, 3> stars;
  Color earned{1.0f, 0.82f, 0.2f, 1};
  Color missed{0.1f, 0.1f, 0.2f, 0.6f};

  // Opens on today's figures and asks for the day's track.
  void Open() override;
  // Starts the day's run straight in play once it is ready; nothing before.
  void Play();

  void Update() override;

 private:
  void Show();

  // What the labels show, so they are written again only when it changes.
  DailyOffer::Status shown_ = DailyOffer::Status::Idle;
  bool open_ = false;
};
