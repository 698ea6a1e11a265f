/*
 * Adds a "GoToShop" report to the usual opening of a screen.
 */
#include "rewards/ShopUI.h"

#include "profile/Analytics.h"

void ShopUI::Open() {
  ScreenUI::Open();
  Analytics::Custom("GoToShop");
}
